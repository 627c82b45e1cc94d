/*
 * Turns a list of plates in space into a shaded perspective drawing on a picture box. The plates
 * pass through a rotation matrix and an eye distance into projected_, order_ then lists them by
 * depth, and painting walks that list, so projecting, sorting, fitting and painting have to run in
 * this order. The projection also leaves behind the colour scale and the axis length that later
 * steps read. Mouse moves change the matrix and the axes; the projected plates keep their places
 * until the next full drawing.
 */
#include "CViewMae.h"

#include <algorithm>
#include <cmath>

namespace FiMae {

namespace {

int viewMaeRoundEven(double v)
{
  return static_cast<int>(std::nearbyint(v));
}

// Ascending sort keys: the last element of a range is the pivot, so the
// order of equal keys is the one this scan gives.
void viewMaeQuickSort(std::vector<std::int32_t>& order, const std::vector<ProjectedPlate>& proj, int lo, int hi)
{
  while (lo < hi) {
    // The pivot stays at hi while the scans run, which stops the upward scan there at the latest.
    // Keys equal to the pivot stop both scans, so a range of equal keys still splits near its
    // middle.
    const float pivot = proj[order[hi]].SortKey;
    int i = lo, j = hi - 1;
    for (;;) {
      while (i < hi && proj[order[i]].SortKey < pivot)
        ++i;
      while (j > i && proj[order[j]].SortKey > pivot)
        --j;
      if (i >= j)
        break;
      std::swap(order[i], order[j]);
      ++i;
      --j;
    }
    std::swap(order[i], order[hi]);
    // the smaller side by recursion keeps the stack short on sorted input
    if (i - lo < hi - i) {
      viewMaeQuickSort(order, proj, lo, i - 1);
      lo = i + 1;
    } else {
      viewMaeQuickSort(order, proj, i + 1, hi);
      hi = i - 1;
    }
  }
}

} // namespace

CViewMae::CViewMae(bool manyColours, StatusText status) : manyColours_(manyColours), status_(std::move(status))
{
  EraseData();
  eye_ = 300000.0f;
  // RotateView works on the matrix it finds, and m_ starts as zeros, so the identity has to be set
  // before the default turns.
  ResetAngles();
  DefaultAngles();
  MakePalette();
}

// Entry 0 is the grey of plates with value 0. The others, 20 or 8 of them, run from the smallest
// value to the largest, and ProjectAndColour takes its scale from their number.
void CViewMae::MakePalette()
{
  if (manyColours_)
    palette_ = {{128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {0, 0, 255},     {255, 255, 0},   {255, 0, 255},   {0, 255, 255},
                {128, 0, 0},     {128, 255, 0}, {128, 0, 255}, {128, 255, 255}, {0, 128, 0},     {255, 128, 0},   {0, 128, 255},
                {255, 128, 255}, {0, 0, 128},   {255, 0, 128}, {0, 255, 128},   {255, 255, 128}, {128, 255, 128}, {255, 128, 128}};
  else
    palette_ = {{128, 128, 128}, {0, 0, 128},   {0, 0, 255}, {0, 128, 0}, {0, 255, 0},
                {255, 255, 0},   {128, 128, 0}, {128, 0, 0}, {255, 0, 0}};
  ShowEdges = FillPlates = ShowAxes = true;
}

void CViewMae::ResetAngles()
{
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      m_[r][c] = r == c ? 1.0f : 0.0f;
}

void CViewMae::DefaultAngles()
{
  RotateView(1, -40.0f);
  RotateView(0, -40.0f);
  RotateView(2, 8.4f);
}

void CViewMae::RotateView(int axis, float angle)
{
  if (axis < 0 || axis > 2)
    return;
  const float theta = angle * 3.141593f / 180.0f, s = std::sin(theta), c = std::cos(theta);
  // Column `axis` of m_ is the model axis as it lies in the view. R is the rotation about it
  // without the term in (1 - cos), which vanishes for the two other columns because they are
  // perpendicular to the axis. The axis column itself must be skipped, as R would shrink it.
  const float u0 = m_[0][axis], u1 = m_[1][axis], u2 = m_[2][axis];
  const float R[3][3] = {{c, -u2 * s, u1 * s}, {u2 * s, c, -u0 * s}, {-u1 * s, u0 * s, c}};
  for (int col = 0; col < 3; ++col) {
    if (col == axis)
      continue;
    const float v[3] = {m_[0][col], m_[1][col], m_[2][col]};
    for (int r = 0; r < 3; ++r)
      m_[r][col] = R[r][0] * v[0] + R[r][1] * v[1] + R[r][2] * v[2];
  }
}

PolyPoint CViewMae::ProjectPoint(const Point3& p, float& depth) const
{
  float q[3];
  for (int r = 0; r < 3; ++r)
    q[r] = m_[r][0] * p.x + m_[r][1] * p.y + m_[r][2] * p.z;
  depth = q[2];
  // A point at depth 0 keeps its size; with the eye at 300000, one lying 300000 deeper is drawn at
  // half size.
  const float f = eye_ / (q[2] + eye_);
  return {-q[0] * f, q[1] * f};
}

void CViewMae::ProjectAndColour()
{
  valueMax_ = -1e38f;
  valueMin_ = 1e38f;
  if (plates_.empty())
    return;
  float depthMax = -1e38f, depthMin = 1e38f;
  projected_.resize(plates_.size());
  bool anyValue = false;
  for (std::size_t i = 0; i < plates_.size(); ++i) {
    const ViewPlate& plate = plates_[i];
    ProjectedPlate& pp = projected_[i];
    pp.Corners.resize(plate.Corners.size());
    pp.Visible = true;
    double sum = 0.0;
    for (std::size_t k = 0; k < plate.Corners.size(); ++k) {
      float d = 0.0f;
      pp.Corners[k] = ProjectPoint(plate.Corners[k], d);
      // at or behind the eye the perspective has no image: the plate is left out
      if (d + eye_ <= 0.0f)
        pp.Visible = false;
      sum += d;
    }
    // Depth grows away from the eye, so the negated mean gives the farthest plate the smallest key
    // and the ascending sort puts it first.
    pp.SortKey = pp.ShadeDepth = plate.Corners.empty() ? 0.0f : static_cast<float>(-sum / double(plate.Corners.size()));
    depthMax = std::max(depthMax, pp.ShadeDepth);
    depthMin = std::min(depthMin, pp.ShadeDepth);
    if (plate.RealA != 0.0f) {
      anyValue = true;
      valueMax_ = std::max(valueMax_, plate.RealA);
      valueMin_ = std::min(valueMin_, plate.RealA);
    }
  }
  const float depthRange = depthMax - depthMin;
  axisLength_ = depthRange / 10.0f;
  // The value range is spread over entry 1 to the last. Values from 10 to 20 with 21 colours give
  // 19 / 10 = 1.9, so 10 takes entry 1, 15 entry 10 and 20 entry 20. Equal values would divide by
  // zero; with scale 1 they take entry 1.
  if (anyValue)
    colourScale_ = valueMax_ == valueMin_ ? 1.0f : float(palette_.size() - 2) / (valueMax_ - valueMin_);
  else
    valueMin_ = valueMax_ = 0.0f;
  for (std::size_t i = 0; i < plates_.size(); ++i) {
    ProjectedPlate& pp = projected_[i];
    const int index = std::clamp(ValueToColor(plates_[i].RealA), 0, int(palette_.size()) - 1);
    // plates all at one depth are shaded as the nearest
    double f = 1.0;
    // The farthest plate gets 0.3 of its colour and the nearest 1.3: a channel of 128 becomes 38
    // or 166, and 255 stays at the limit of 255.
    if (Shading && depthRange > 0.0f)
      f = (pp.ShadeDepth - depthMin) / double(depthRange) + 0.3;
    const auto& rgb = palette_[index];
    auto channel = [f](std::uint8_t c) { return static_cast<std::uint32_t>(std::min(255, viewMaeRoundEven(c * f))); };
    pp.Colour = channel(rgb[0]) | (channel(rgb[1]) << 8) | (channel(rgb[2]) << 16);
  }
}

int CViewMae::ValueToColor(float value) const
{
  if (value == 0.0f)
    return 0;
  return viewMaeRoundEven(double(value - valueMin_) * colourScale_ + 1.0);
}

void CViewMae::SortPlates()
{
  if (projected_.empty())
    return;
  order_.resize(projected_.size());
  for (std::size_t i = 0; i < order_.size(); ++i)
    order_[i] = static_cast<std::int32_t>(i);
  viewMaeQuickSort(order_, projected_, 0, int(order_.size()) - 1);
}

void CViewMae::FitScale(Draw::PictureBox& picture, bool recompute)
{
  if (recompute) {
    float xmin = 1e38f, ymin = 1e38f, xmax = -1e38f, ymax = -1e38f;
    for (const ProjectedPlate& pp : projected_) {
      if (!pp.Visible)
        continue;
      for (const PolyPoint& p : pp.Corners) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
      }
    }
    if (xmin > xmax)
      return; // nothing to fit
    boundsLeft_ = xmin;
    boundsBottom_ = ymin;
    boundsWidth_ = xmax - xmin;
    boundsHeight_ = ymax - ymin;
  }
  const float width = float(picture.pixelWidth()), height = float(picture.pixelHeight());
  if (width <= 0.0f || height <= 0.0f || (boundsWidth_ <= 0.0f && boundsHeight_ <= 0.0f))
    return;
  float W = boundsWidth_, H = boundsHeight_;
  // The side too short for the picture's proportions is lengthened: bounds of 100 x 100 in 400 x
  // 200 pixels give W = 200 and H = 100. Bounds without width go by the height, which also avoids
  // the division.
  if (W <= 0.0f || H * width / W > height)
    W = H * width / height;
  else
    H = W * height / width;
  if (picture.surface)
    picture.surface->setMapMode(Draw::MapMode::Text), picture.surface->setWindowOrg(0, 0);
  const float m = W / 40.0f;
  picture.ScaleWidth = W + 2.0f * m;
  // The negative height makes y grow upward. With those bounds starting at 0 the margin is 5, x
  // runs from -55 to 155 and y from 105 at the top down to -5.
  picture.ScaleHeight = -(H + 2.0f * m);
  picture.ScaleLeft = boundsLeft_ - m - (W - boundsWidth_) / 2.0f;
  picture.ScaleTop = boundsBottom_ + m + (H + boundsHeight_) / 2.0f;
}

void CViewMae::PaintPlates(Draw::PictureBox& picture, bool overlay)
{
  if (projected_.empty() || !picture.surface || picture.ScaleWidth == 0.0f || picture.ScaleHeight == 0.0f)
    return;
  if (!overlay)
    picture.Cls();
  Draw::DrawSurface& dc = *picture.surface;
  const float sx = float(picture.pixelWidth()) / picture.ScaleWidth, sy = float(picture.pixelHeight()) / picture.ScaleHeight;
  const Draw::Pen oldPen = dc.pen();
  const Draw::Brush oldBrush = dc.brush();
  const Draw::PenStyle edgeStyle = ShowEdges ? Draw::PenStyle::Solid : Draw::PenStyle::Null;
  // order_ holds indices into projected_, so it must come from a sort made after the last
  // projection.
  for (std::int32_t n : order_) {
    const ProjectedPlate& pp = projected_[n];
    if (!pp.Visible || pp.Corners.empty())
      continue;
    const std::uint32_t edge = FillPlates ? 0u : pp.Colour; // button text: black
    dc.selectPen({edge, 1, edgeStyle});
    dc.selectBrush({pp.Colour, FillPlates ? Draw::BrushStyle::Solid : Draw::BrushStyle::Null});
    poly::FillPolygon(pp.Corners, dc, sx, sy, picture.ScaleLeft, picture.ScaleTop);
  }
  dc.selectPen(oldPen);
  dc.selectBrush(oldBrush);
  if (ShowAxes)
    DrawAxes(picture);
}

void CViewMae::DrawAxes(Draw::PictureBox& picture, bool noLabels)
{
  if (!picture.surface || picture.ScaleWidth == 0.0f || picture.ScaleHeight == 0.0f)
    return;
  Draw::DrawSurface& dc = *picture.surface;
  const float sx = float(picture.pixelWidth()) / picture.ScaleWidth, sy = float(picture.pixelHeight()) / picture.ScaleHeight;
  auto px = [&](float x) { return viewMaeRoundEven((double(x) - picture.ScaleLeft) * sx); };
  auto py = [&](float y) { return viewMaeRoundEven((double(y) - picture.ScaleTop) * sy); };
  const Draw::Pen oldPen = dc.selectPen({0x00FFFF, 2, Draw::PenStyle::Solid});
  const std::uint32_t oldText = dc.setTextColor(0x00FFFF);
  const bool oldTransparent = dc.setTransparentBackground(true);
  // The model's origin projects to (0, 0) under any rotation, so each axis runs from there to the
  // image of its end. Before the first projection the length is 0.
  const Point3 ends[3] = {{axisLength_, 0, 0}, {0, axisLength_, 0}, {0, 0, axisLength_}};
  const char* names[3] = {"x", "y", "z"};
  for (int a = 0; a < 3; ++a) {
    float depth = 0.0f;
    const PolyPoint e = ProjectPoint(ends[a], depth);
    dc.moveTo(px(0.0f), py(0.0f));
    dc.lineTo(px(e.x), py(e.y));
    if (!noLabels)
      dc.textOut(px(e.x), py(e.y), names[a]);
  }
  dc.setTransparentBackground(oldTransparent);
  dc.setTextColor(oldText);
  dc.selectPen(oldPen);
}

void CViewMae::Draw(Draw::PictureBox& picture, bool overlay)
{
  Status("Projecting");
  ProjectAndColour();
  Status("Sorting");
  SortPlates();
  Status("Drawing");
  if (!overlay)
    FitScale(picture, true);
  PaintPlates(picture, overlay);
  Status("");
}

void CViewMae::EraseData()
{
  // Read before the lists are cleared, so that both messages go out or neither.
  const bool many = plates_.size() > 15000;
  if (many)
    Status("Freeing 3D memory");
  plates_.clear();
  projected_.clear();
  order_.clear();
  if (many)
    Status("");
}

void CViewMae::PictureMouseMove(Draw::PictureBox& picture, int buttons, float x, float y, int axis)
{
  if (buttons < 1)
    return;
  // 0 marks that no move has been seen; taking the present position makes dx 0.
  if (lastX_ == 0.0f)
    lastX_ = x;
  if (lastY_ == 0.0f)
    lastY_ = y;
  Draw::MixMode oldMix = Draw::MixMode::CopyPen;
  if (picture.surface)
    oldMix = picture.surface->setMixMode(Draw::MixMode::XorPen);
  DrawAxes(picture, true); // erases the previous move's axes
  const float dx = lastX_ - x;
  // Only the sign of the movement counts: from 100 to 110 dx is -10 and the turn -4 degrees. The
  // old axes must be drawn before this call, since XOR erases only what is drawn again in the same
  // place.
  RotateView(axis, 4.0f * float((dx > 0.0f) - (dx < 0.0f)));
  DrawAxes(picture, true);
  lastX_ = x;
  lastY_ = y;
  if (picture.surface)
    picture.surface->setMixMode(oldMix);
}

void CViewMae::AppendPlates(const std::vector<ViewPlate>& plates, bool clear)
{
  if (clear)
    EraseData();
  // projected_ and order_ still describe the earlier plates until the next projection and sort
  // rebuild them.
  plates_.insert(plates_.end(), plates.begin(), plates.end());
}

} // namespace FiMae

/*
 * Turns drawing calls given in a picture's own units into whole-pixel calls on its surface. The
 * constructor saves the surface's state and puts it into plain pixels, and the destructor puts
 * that state back. The public fields for colour, width and style reach the surface when a drawing
 * call selects its pen and brush, so a change shows from the next call on. Lines take one of two
 * paths: with a pen in pixels the surface makes the dash pattern, with a pen in millimetres
 * Polyline cuts the dashes itself.
 */
#include "TorCourbeCanvas.h"

#include <algorithm>
#include <cmath>

namespace {
double torCanvasPixelsPerUnit(float pixels, float units)
{
  // A negative extent gives a negative factor, which is what turns y upward: 200 pixels over a
  // height of -20 units give -10 pixels per unit.
  return units == 0.0f ? 0.0 : pixels / double(units);
}
Draw::PenStyle torCanvasPenStyle(TorCourbe::LineStyle style)
{
  switch (style) {
  case TorCourbe::LineStyle::Dash:
    return Draw::PenStyle::Dash;
  case TorCourbe::LineStyle::Dot:
    return Draw::PenStyle::Dot;
  default:
    return Draw::PenStyle::Solid;
  }
}
} // namespace

namespace TorCourbe {

Canvas::Canvas(Draw::PictureBox& picture, float fontSize) : myPicture(picture), myFontSize(fontSize)
{
  if (!myPicture.surface)
    return;
  Draw::DrawSurface& s = *myPicture.surface;
  mySavedMapping = s.mapping();
  mySavedPen = s.pen();
  mySavedBrush = s.brush();
  mySavedFont = s.font();
  mySavedTextColour = s.textColor();
  mySavedAlign = s.textAlign();
  s.setMapping(Draw::Mapping{});
  s.setTextAlign(Draw::AlignLeft | Draw::AlignTop);
  // The setter hands back the earlier setting, which the destructor passes in again.
  mySavedTransparent = s.setTransparentBackground(true);
  CurrentX = picture.ScaleLeft;
  CurrentY = picture.ScaleTop;
  applyFont();
}

Canvas::~Canvas()
{
  // The picture must keep the same surface while the canvas lives, since the state goes back to
  // whichever surface it has now. Canvases nested on one surface have to end in reverse order, or
  // an outer state is overwritten by an inner one.
  if (!myPicture.surface)
    return;
  Draw::DrawSurface& s = *myPicture.surface;
  s.selectPen(mySavedPen);
  s.selectBrush(mySavedBrush);
  s.selectFont(mySavedFont);
  s.setTextColor(mySavedTextColour);
  s.setTextAlign(mySavedAlign);
  s.setTransparentBackground(mySavedTransparent);
  s.setMapping(mySavedMapping);
}

void Canvas::applyFont()
{
  if (!myPicture.surface)
    return;
  Draw::Font font;
  font.face = myPicture.FontName;
  // A point is 1/72 inch: 8 points at 96 dots per inch are 10.67 pixels, rounded to a height of
  // -11.
  font.height = -static_cast<int>(std::lround(myFontSize * myPicture.surface->dotsPerInchY() / 72.0));
  if (font.height == 0)
    font.height = -1;
  font.bold = myBold;
  myPicture.surface->selectFont(font);
}

void Canvas::SetFontSize(float points)
{
  myFontSize = points;
  applyFont();
}
void Canvas::SetFontBold(bool bold)
{
  myBold = bold;
  applyFont();
}
void Canvas::SetFontName(const std::string& name)
{
  // The name is kept in the picture and outlives the canvas, while size and bold belong to the
  // canvas alone.
  myPicture.FontName = name;
  applyFont();
}

int Canvas::PixelX(float x) const
{
  return static_cast<int>(
      std::lround((x - double(myPicture.ScaleLeft)) * torCanvasPixelsPerUnit(myPicture.pixelWidth(), myPicture.ScaleWidth)));
}
int Canvas::PixelY(float y) const
{
  // With ScaleTop 10, ScaleHeight -20 and 200 pixels, y = 5 gives (5 - 10) * -10 = 50 pixels below
  // the top edge.
  return static_cast<int>(
      std::lround((y - double(myPicture.ScaleTop)) * torCanvasPixelsPerUnit(myPicture.pixelHeight(), myPicture.ScaleHeight)));
}
float Canvas::UnitX(int px) const
{
  const int w = myPicture.pixelWidth();
  // The inverse of PixelX up to its rounding; a picture without pixels answers with its left edge.
  return w == 0 ? myPicture.ScaleLeft : float(myPicture.ScaleLeft + double(px) * myPicture.ScaleWidth / w);
}
float Canvas::UnitY(int py) const
{
  const int h = myPicture.pixelHeight();
  return h == 0 ? myPicture.ScaleTop : float(myPicture.ScaleTop + double(py) * myPicture.ScaleHeight / h);
}

float Canvas::TextWidth(const std::string& text)
{
  if (!HasScale())
    return 0.0f;
  // The surface measures with the font selected on it, so the canvas's own font has to go in
  // first.
  applyFont();
  const double k = torCanvasPixelsPerUnit(myPicture.pixelWidth(), myPicture.ScaleWidth);
  return float(myPicture.surface->textExtent(text).cx / k);
}
float Canvas::TextHeight(const std::string& text)
{
  if (!HasScale())
    return 0.0f;
  applyFont();
  const double k = torCanvasPixelsPerUnit(myPicture.pixelHeight(), myPicture.ScaleHeight);
  // An empty text is measured as "A", so that an empty line still moves the print position. At -10
  // pixels per unit a text 16 pixels high gives -1.6.
  return float(myPicture.surface->textExtent(text.empty() ? std::string("A") : text).cy / k);
}

void Canvas::SelectOnSurface()
{
  if (!myPicture.surface)
    return;
  Draw::DrawSurface& s = *myPicture.surface;
  s.selectPen({ForeColor, DrawWidth <= 1 ? 0 : DrawWidth, torCanvasPenStyle(DrawStyle)});
  s.selectBrush({FillColor, FillSolid ? Draw::BrushStyle::Solid : Draw::BrushStyle::Null});
  s.setTextColor(ForeColor);
  applyFont();
}

void Canvas::Cls()
{
  myPicture.Cls();
  CurrentX = myPicture.ScaleLeft;
  CurrentY = myPicture.ScaleTop;
}

void Canvas::Line(float x1, float y1, float x2, float y2)
{
  if (!HasScale())
    return;
  // A page pen goes through Polyline, which cuts the pattern and moves the print position as well.
  if (PenMillimetres > 0.0f) {
    Polyline({{x1, y1}, {x2, y2}});
    return;
  }
  SelectOnSurface();
  myPicture.surface->line(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2));
  CurrentX = x2;
  CurrentY = y2;
}

double Canvas::pixelsPerMillimetre() const
{
  return myPicture.surface ? myPicture.surface->dotsPerInchX() / 25.4 : 0.0;
}

int Canvas::PagePenPixels() const
{
  // At 600 dots per inch 0.25 mm is 5.9 pixels, so 6; at 96 a line of 0.1 mm would round to 0 and
  // is kept at 1.
  return std::max(1, static_cast<int>(std::lround(PenMillimetres * pixelsPerMillimetre())));
}

std::pair<double, double> Canvas::DashPattern() const
{
  // Millimetres on and off; the round ends of the pen add half its width
  // to each mark, so a dot is a round spot as wide as the line.
  const double k = pixelsPerMillimetre();
  // At 254 dots per inch k is 10: a dash is 30 pixels on and 15 off, a dot 1.5 on and 11 off.
  switch (DrawStyle) {
  case LineStyle::Dash:
    return {3.0 * k, 1.5 * k};
  case LineStyle::Dot:
    return {0.15 * k, 1.1 * k};
  default:
    return {0.0, 0.0};
  }
}

void Canvas::Polyline(const std::vector<std::pair<float, float>>& points)
{
  if (!HasScale() || points.size() < 2)
    return;
  Draw::DrawSurface& s = *myPicture.surface;
  CurrentX = points.back().first;
  CurrentY = points.back().second;
  const bool page = PenMillimetres > 0.0f;
  if (!page) {
    SelectOnSurface();
    std::vector<Draw::Point> device;
    device.reserve(points.size());
    for (const auto& [x, y] : points)
      device.push_back({PixelX(x), PixelY(y)});
    s.polyline(device);
    return;
  }
  // The pen is solid even for dashes and dots, since the marks are cut below and a patterned pen
  // would break them up again.
  s.selectPen({ForeColor, PagePenPixels(), Draw::PenStyle::Solid});
  s.setTextColor(ForeColor);
  // The points in device pixels, kept fractional so that the pattern runs
  // on evenly along short steps.
  std::vector<std::pair<double, double>> path;
  path.reserve(points.size());
  for (const auto& [x, y] : points) {
    const double px = (x - double(myPicture.ScaleLeft)) * torCanvasPixelsPerUnit(myPicture.pixelWidth(), myPicture.ScaleWidth);
    const double py = (y - double(myPicture.ScaleTop)) * torCanvasPixelsPerUnit(myPicture.pixelHeight(), myPicture.ScaleHeight);
    path.emplace_back(px, py);
  }
  const auto devicePoint = [](double x, double y) { return Draw::Point{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))}; };
  const auto [on, off] = DashPattern();
  // With both lengths 0 the walk below would never advance, so a solid line is drawn whole here.
  if (on <= 0.0 || off <= 0.0) {
    std::vector<Draw::Point> device;
    for (const auto& [x, y] : path)
      device.push_back(devicePoint(x, y));
    s.polyline(device);
    return;
  }
  // Walk the line: a mark of `on` pixels, a gap of `off`, carried from one
  // step to the next; each mark is drawn as a line of its own points.
  bool drawing = true;
  double left = on; // what remains of the current mark or gap
  std::vector<Draw::Point> mark{devicePoint(path[0].first, path[0].second)};
  const auto endMark = [&] {
    if (mark.size() == 1)
      mark.push_back(mark.front()); // a dot where the mark fell on one pixel
    s.polyline(mark);
    mark.clear();
  };
  for (std::size_t i = 1; i < path.size(); ++i) {
    double x = path[i - 1].first, y = path[i - 1].second;
    const double dx = path[i].first - x, dy = path[i].second - y;
    double length = std::hypot(dx, dy);
    // A repeated point has no direction to divide out; skipping it leaves the pattern where it
    // stood.
    if (length <= 0.0)
      continue;
    const double ux = dx / length, uy = dy / length;
    // With 30 on and 15 off, a first step of 50 pixels gives a mark of 30, a gap of 15 and 5
    // pixels of the next mark; the 25 left over run on into the next step.
    while (length > 0.0) {
      const double step = std::min(left, length);
      x += ux * step;
      y += uy * step;
      length -= step;
      left -= step;
      // A mark that runs past a point of the path takes that point in, so it bends with the line.
      if (drawing)
        mark.push_back(devicePoint(x, y));
      // The tolerance lets a mark end where rounding leaves a tiny remainder, instead of adding a
      // sliver in the next step.
      if (left <= 1e-9) {
        if (drawing)
          endMark();
        else
          mark.assign(1, devicePoint(x, y));
        drawing = !drawing;
        left = drawing ? on : off;
      }
    }
  }
  // The path can end inside a mark, which is then drawn as far as it got.
  if (drawing && !mark.empty())
    endMark();
}

void Canvas::FilledBox(float x1, float y1, float x2, float y2)
{
  if (!HasScale())
    return;
  Draw::DrawSurface& s = *myPicture.surface;
  // The border is solid and DrawWidth pixels wide whatever DrawStyle and PenMillimetres say, and
  // FillColor is not used.
  s.selectPen({ForeColor, DrawWidth <= 1 ? 0 : DrawWidth, Draw::PenStyle::Solid});
  s.selectBrush({ForeColor, Draw::BrushStyle::Solid});
  s.rectangle(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2));
  CurrentX = x2;
  CurrentY = y2;
}

void Canvas::Polygon(const std::vector<std::pair<float, float>>& points)
{
  if (!HasScale() || points.empty())
    return;
  // The border follows DrawWidth, not PenMillimetres, and the print position stays where it was.
  SelectOnSurface();
  std::vector<Draw::Point> device;
  device.reserve(points.size());
  for (const auto& [x, y] : points)
    device.push_back({PixelX(x), PixelY(y)});
  myPicture.surface->polygon(device);
}

void Canvas::Print(const std::string& text, bool endLine)
{
  if (!HasScale())
    return;
  SelectOnSurface();
  myPicture.surface->textOut(PixelX(CurrentX), PixelY(CurrentY), text);
  if (endLine) {
    // TextHeight carries the sign of the scale, so adding it moves down the picture whichever way
    // y grows.
    CurrentY += TextHeight(text);
    CurrentX = myPicture.ScaleLeft;
  } else {
    CurrentX += TextWidth(text);
  }
}

} // namespace TorCourbe

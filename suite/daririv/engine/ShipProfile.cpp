/*
 * Draws the ship in profile on a picture box from the hold shapes and hull outline that
 * ComputeShipGeometry has prepared. DrawShip sets the scales of the profile and the plan if the
 * geometry changed, then hands over to DrawShipView, which lays down hull, scale, hold regions,
 * beams, names and, in kind 6, the stress curve and its markers, later steps covering earlier
 * ones. The object kind and the model's CurrentHold decide what is highlighted, and DrawShipView
 * may reset CurrentHold before the holds are drawn.
 */
#include "ShipProfile.h"

#include "FiBSD2000.h"
#include "TorCourbe.h"
#include "TorCourbeCanvas.h"
#include "TorModelMethods.h"
#include "TorPoly.h"
#include "Vbrt.h"
#include "WinSysColors.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kProfileWindowText = 8;
constexpr int kProfileHighlight = 13;
constexpr int kProfileHighlightText = 14;
constexpr int kProfileButtonHighlight = 20;
constexpr std::uint32_t kProfileLightBlue = WinSysColors::rgb(0, 0, 255);
constexpr std::uint32_t kProfileLightYellow = WinSysColors::rgb(255, 255, 0);
constexpr std::uint32_t kProfileGreen = WinSysColors::rgb(0, 128, 0);

std::uint32_t profileSys(int index)
{
  return WinSysColors::GetSysColor(index);
}

// The polygon routine gets the picture but no colours, so the canvas's pen and fill have to be
// selected on its surface first.
void profilePolygon(TorCourbe::Canvas& canvas, const PolyShape& shape)
{
  if (poly::IsEmpty(shape))
    return;
  canvas.SelectOnSurface();
  poly::DrawPolygon(canvas.Picture(), shape);
}

// Holds count from 1, entry 0 being no hold. The bound of 0 covers an empty vector, which would
// otherwise give -1.
int profileHoldCount(const DaririvModel& model)
{
  return std::max(0, static_cast<int>(model.Holds.size()) - 1);
}
} // namespace

namespace ShipDraw {

float ShipFontSize(int mainWindowWidth, int screenWidth)
{
  return screenWidth > 0 ? 8.0f * mainWindowWidth / screenWidth : 8.0f;
}

// Taking off k % 10 and adding 10 lifts the result above k, so a count from 0 up yields at least
// 10 and a loop stepping by it advances. A count of 250 gives k = 25 and a step of 30; 95 rounds
// half to even to k = 10 and gives 20.
int LabelStep(float count)
{
  const int k = static_cast<int>(Vbrt::roundHalfEven(count / 10.0));
  return k + 10 - (k % 10);
}

// Fits the width first: a range of 250 m with margins of 10 m makes 270 units, and 1000 by 200
// pixels then give 54 units of height. If that falls short of 1.25 times max(B, D), the height
// rules instead and the width follows from it, which keeps units equal both ways.
void SetShipScales(const BsdRecord& bsd, Draw::PictureBox& profile, Draw::PictureBox& plan, const ShipViewState& state)
{
  if (!FiBSD2000::IsBsdComplete(bsd))
    return;
  const float L = bsd.Sd[1], B = bsd.Sd[2], D = bsd.Sd[3];
  float x0 = 0.0f, x1 = L;
  if (state.FrameX.isDimensioned()) {
    x0 = state.FrameX(state.FrameX.lower);
    x1 = state.FrameX(state.FrameX.upper());
  }
  const float w = x1 - x0, m = w / 25.0f;
  const int pw = std::max(1, profile.pixelWidth()), ph = std::max(1, profile.pixelHeight());
  profile.ScaleWidth = w + 2.0f * m;
  profile.ScaleHeight = -(profile.ScaleWidth * ph / pw);
  const float h = std::max(B, D), q = h / 4.0f, h2 = h + q;
  if (-profile.ScaleHeight < h2) {
    profile.ScaleHeight = -h2;
    profile.ScaleWidth = pw * h2 / ph;
  }
  plan.ScaleWidth = profile.ScaleWidth;
  plan.ScaleHeight = -profile.ScaleHeight;
  profile.ScaleLeft = -m;
  plan.ScaleLeft = -m;
  // The lower edge comes out at -q: with a height of 54 and q = 8 the profile runs from 46 down to
  // -8. The plan starts at minus half its height, which puts 0 in the middle.
  profile.ScaleTop = -profile.ScaleHeight - q;
  plan.ScaleTop = -plan.ScaleHeight / 2.0f;
}

void DrawShip(DaririvModel& model, const BsdRecord& bsd, Draw::PictureBox& profile, Draw::PictureBox& plan, const ShipDrawOptions& options,
              const ShipViewState& state)
{
  if (state.ShipGeometryChanged)
    SetShipScales(bsd, profile, plan, state);
  DrawShipView(model, bsd, profile, ProfileView, options, state);
}

void DrawShipView(DaririvModel& model, const BsdRecord& bsd, Draw::PictureBox& picture, int view, const ShipDrawOptions& options,
                  const ShipViewState& state)
{
  TorCourbe::Canvas canvas(picture, options.FontSize);
  if (!FiBSD2000::IsBsdComplete(bsd)) {
    canvas.Cls();
    return;
  }
  const int kind = options.CurrentKind;
  float lower = 0.0f, upper = 0.0f;
  GetViewRange(bsd, view, lower, upper);
  // In kind 0 with unchanged geometry and no current hold the picture keeps its hull and scale,
  // and only the holds are drawn over them. The test must read CurrentHold before the reset below,
  // or a hold that has just lost its selection would not lead to a clean redraw.
  if (state.ShipGeometryChanged || kind != 0 || model.CurrentHold != 0) {
    canvas.Cls();
    canvas.DrawWidth = 1;
    canvas.FillSolid = true;
    canvas.DrawStyle = TorCourbe::LineStyle::Solid;
    canvas.ForeColor = profileSys(WinSysColors::ButtonText);
    canvas.FillColor = profileSys(WinSysColors::ButtonShadow);
    profilePolygon(canvas, state.HullOutline);
    // Changes lower from the base line to the height of the perpendiculars' names; the stress
    // markers further down start from that new value.
    DrawFrameScale(canvas, bsd, lower, upper, kind, state);
  }
  if (kind == 0 || kind == 4 || kind == 5 || kind == 6)
    model.CurrentHold = 0;
  DrawHoldsAndBeams(canvas, model, view, options);
  if (kind == 6) {
    TorCourbe::DrawCurveOnShip(picture, model, bsd, options.StressCase + 1, options.StressCurve + 1);
    DrawSectionMarker(canvas, options.StressX, lower, upper, true);
    DrawSectionMarker(canvas, options.StressSectionX, lower, upper, false);
  }
}

void DrawFrameScale(TorCourbe::Canvas& canvas, const BsdRecord& bsd, float& lower, float upper, int kind, const ShipViewState& state)
{
  canvas.DrawWidth = 1;
  canvas.DrawStyle = TorCourbe::LineStyle::Dot;
  const float xLab = -2.2f * canvas.TextWidth("A");
  if (kind != 6 && state.FrameX.isDimensioned()) {
    const int first = state.FrameX.lower, last = state.FrameX.upper();
    const int labelStep = LabelStep(float(last));
    const int lineStep = std::max(1, static_cast<int>(Vbrt::roundHalfEven(labelStep / 2.0)));
    const float yF = upper - canvas.TextHeight("A");
    canvas.ForeColor = profileSys(WinSysColors::ButtonFace);
    bool labelled = false;
    // With a last frame of 200, numbers come every 30 frames and lines every 15. Frames up to and
    // including the first numbered one get no line, nor does the last.
    for (int f = first; f <= last; ++f) {
      const float x = state.FrameX(f);
      if (f % lineStep == 0 && labelled && f != last)
        canvas.Line(x, lower, x, upper);
      if (f % labelStep == 0) {
        canvas.ForeColor = profileSys(WinSysColors::ButtonShadow);
        const std::string s = Vbrt::format(static_cast<std::int32_t>(f), "##0");
        canvas.CurrentX = x - canvas.TextWidth(s) / 2.0f;
        canvas.CurrentY = yF;
        canvas.Print(s);
        if (!labelled) {
          canvas.CurrentX = xLab;
          canvas.CurrentY = yF;
          canvas.Print("fr.");
        }
        labelled = true;
        canvas.ForeColor = profileSys(WinSysColors::ButtonFace);
      }
    }
  }

  const float L = bsd.Sd[1];
  const int step = LabelStep(L);
  const float yM = upper - 1.8f * canvas.TextHeight("A");
  canvas.ForeColor = profileSys(kProfileWindowText);
  float lastMark = 0.0f;
  std::string s;
  bool first = true;
  for (float xm = 0.0f; xm <= L; xm += float(step)) {
    s = Vbrt::generalNumber(xm);
    canvas.CurrentX = xm - canvas.TextWidth(s) / 2.0f;
    canvas.CurrentY = yM;
    canvas.Print(s);
    if (first) {
      canvas.CurrentX = xLab;
      canvas.CurrentY = yM;
      canvas.Print("m");
      first = false;
    }
    lastMark = xm;
  }
  // The length itself is printed only if the room after the last mark exceeds the width of that
  // mark's text, which s still holds. For L = 250 the step is 30, the last mark 240, and 10 m are
  // left.
  if (L - lastMark > std::fabs(canvas.TextWidth(s))) {
    s = Vbrt::format(L, "##0.0##");
    canvas.CurrentX = L - canvas.TextWidth(s) / 4.0f;
    canvas.CurrentY = yM;
    canvas.Print(s);
  }

  canvas.ForeColor = profileSys(kProfileButtonHighlight);
  canvas.Line(0.0f, lower, 0.0f, upper);
  canvas.Line(L, lower, L, upper);
  canvas.DrawStyle = TorCourbe::LineStyle::Solid;

  canvas.ForeColor = profileSys(WinSysColors::ButtonText);
  lower = canvas.TextHeight("APP") / 8.0f;
  canvas.CurrentX = -canvas.TextWidth("APP") / 2.0f;
  canvas.CurrentY = lower;
  canvas.Print("APP");
  canvas.CurrentX = L - canvas.TextWidth("FPP") / 2.0f;
  canvas.CurrentY = lower;
  canvas.Print("FPP");
}

// Three passes, regions, then beams, then names, keep the region of one hold from hiding the beams
// or the name of another. The view indexes PickShapes, so values outside 1 to 3 are refused.
void DrawHoldsAndBeams(TorCourbe::Canvas& canvas, DaririvModel& model, int view, const ShipDrawOptions& options)
{
  const int holds = profileHoldCount(model);
  if (holds == 0 || view < 1 || view > 3)
    return;
  const int kind = options.CurrentKind;
  const int current = model.CurrentHold;
  canvas.DrawStyle = TorCourbe::LineStyle::Solid;
  canvas.FillSolid = true;
  const float keptSize = canvas.FontSize();
  canvas.SetFontSize(keptSize - 2.0f);

  // Kind 6 matches by section ID, so holds that share a section are highlighted together.
  auto selected = [&](int h) {
    if (h < 1 || h > holds)
      return false;
    return kind == 6 ? model.Holds[h].SectionID == options.StressSectionID : h == current;
  };
  auto holdOf = [&](int j) { return j == 0 ? int(current) : j; };

  // With four holds and hold 2 current the order is 4, 3, 1, 2. Without a current hold, j = 0 maps
  // to hold 0, which the range check drops.
  for (int j = holds; j >= 0; --j) {
    // the current hold comes once, last (j = 0), on top of the others
    if (j != 0 && j == current)
      continue;
    const int h = holdOf(j);
    if (h < 1 || h > holds)
      continue;
    canvas.DrawWidth = 1;
    canvas.ForeColor = profileSys(WinSysColors::ButtonText);
    PolyShape& region = model.Holds[h].PickShapes[view].Region;
    {
      canvas.FillColor = selected(h) ? profileSys(kProfileHighlight) : profileSys(WinSysColors::ButtonFace);
      profilePolygon(canvas, region);
    }
    if (kind == 1 || kind == 6) {
      const float sx = model.Holds[h].Section.Main.SectX;
      DrawSectionTriangle(canvas, sx);
      if (kind == 1 && h == current && region.Points.size() >= 3)
        DrawSectionMarker(canvas, sx, region.Points[0].y, region.Points[2].y, false);
    }
  }

  const std::uint32_t selectedColour = options.View && options.View->Colors.Color.size() > 17 ? options.View->Colors.Color[17] : 0x0000FF;
  canvas.DrawWidth = 1;
  for (int h = 1; h <= holds; ++h) {
    const DaririvHold& hold = model.Holds[h];
    const int nT = std::max(0, static_cast<int>(hold.TransBeams.size()) - 1);
    const std::vector<PolyShape>& beams = hold.PickShapes[view].Beams;
    // Transverse beams come first from index 1, longitudinal ones after them: with nT = 3 the
    // second longitudinal beam is b = 5. The transverse selection counts from 0, so its -1 for
    // none becomes 0 and matches no shape.
    for (int b = 1; b < static_cast<int>(beams.size()); ++b) {
      canvas.FillColor = kProfileLightBlue;
      canvas.ForeColor = profileSys(WinSysColors::ButtonText);
      if (h == current && ((kind == 2 && b == options.SelectedTransBeam + 1) ||
                           (kind == 3 && options.SelectedLongBeam >= 1 && b - nT == options.SelectedLongBeam))) {
        canvas.FillColor = selectedColour;
        canvas.ForeColor = selectedColour;
      }
      profilePolygon(canvas, beams[b]);
    }
  }

  for (int j = holds; j >= 0; --j) {
    if (j == current)
      continue;
    const int h = holdOf(j);
    if (h < 1 || h > holds)
      continue;
    canvas.ForeColor = selected(h) ? profileSys(kProfileHighlightText) : profileSys(WinSysColors::ButtonText);
    canvas.SelectOnSurface();
    poly::LabelPolygon(canvas.Picture(), model.Holds[h].PickShapes[view].Region, TorMethod::HoldLabel(h), true);
  }
  canvas.SetFontSize(keptSize);
}

// The tip points up at the base line from d below it: with w = 5 and d = 2 it lies at -2 and the
// flat side at -7.
void DrawSectionTriangle(TorCourbe::Canvas& canvas, float x)
{
  const float w = canvas.TextWidth("M"), d = w / 2.5f;
  canvas.FillSolid = true;
  canvas.FillColor = kProfileLightYellow;
  canvas.Polygon({{x - w / 2.0f, -w - d}, {x + w / 2.0f, -w - d}, {x, -d}});
}

void DrawSectionMarker(TorCourbe::Canvas& canvas, float x, float lower, float upper, bool labelled)
{
  canvas.DrawWidth = 3;
  canvas.DrawStyle = TorCourbe::LineStyle::Solid;
  canvas.ForeColor = labelled ? kProfileGreen : kProfileLightYellow;
  canvas.Line(x, lower, x, upper);
  if (labelled) {
    const float w = canvas.TextWidth("S");
    const float keptSize = canvas.FontSize();
    canvas.SetFontSize(keptSize - 1.0f);
    canvas.CurrentX = x - w / 2.0f;
    canvas.CurrentY = upper + 2.0f * w;
    canvas.ForeColor = profileSys(kProfileWindowText);
    canvas.Print("S");
    canvas.SetFontSize(keptSize);
  }
  canvas.DrawWidth = 1;
}

} // namespace ShipDraw

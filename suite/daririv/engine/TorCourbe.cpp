/*
 * Plots shear force, torque and bimoment over the ship's length, either as a graph of its own with
 * axes and legend or as a single curve laid over the ship picture. BuildCurveList names the curves
 * of a mode, StationsOf supplies the abscissae and CurveValue the values, and UsedStations decides
 * which stations count. For the graph, ComputeCurveRange must have set each curve's range and
 * divisor before the common scale is formed; DrawCurvesGraph then borrows the picture's scale and
 * gives it back at the end. Over the ship, the picture's scale stays and the values are stretched
 * to the height of the hull instead.
 */
#include "TorCourbe.h"

#include "Outils.h"
#include "ShipGeometry.h"
#include "TorCourbeCanvas.h"
#include "TorModelMethods.h"
#include "TorRunHvr.h"
#include "Vbrt.h"
#include "WinSysColors.h"
#include "ZqUtil32Colors.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
constexpr int kCourbeWindowText = 8;
constexpr int kCourbeButtonFace = 15;

// One curve of the requested load case through the used stations, broken
// after the last station of every hold: each piece one line, so that a
// dashed or dotted pen runs on along it.
template <class ValueOf>
void courbeTraceCurve(TorCourbe::Canvas& canvas, const TorCourbe::Stations& stations, const std::vector<int>& used, ValueOf valueOf)
{
  std::vector<std::pair<float, float>> piece;
  const auto draw = [&] {
    if (piece.size() >= 2)
      canvas.Polyline(piece);
    piece.clear();
  };
  for (int i : used) {
    // An aXout of 1 marks the last station of a hold, so the piece is drawn before the next hold's
    // first station is added. A piece of a single station makes no line and is dropped.
    if (i > 1 && stations.aXout[i - 1] == 1)
      draw();
    piece.emplace_back(stations.Xout[i], valueOf(i));
  }
  draw();
}

// The printed curves' line width, mm: about a point, as a drawing's lines.
constexpr float CourbePrintedLineWidth = 0.35f;
} // namespace

namespace TorCourbe {

// The order matters: DrawCurveOnShip picks by position in this list, and the pen style on paper
// follows it too. Rule load curves carry no result kinds and choose their array by index, while
// the torque of the results is the sum of kinds 4 and 5.
std::vector<CurveDescriptor> BuildCurveList(const PlotOptions& options)
{
  const std::uint32_t blue = WinSysColors::rgb(0, 0, 192), red = WinSysColors::rgb(192, 0, 0), green = WinSysColors::rgb(0, 128, 0);
  std::vector<CurveDescriptor> list;
  if (options.Mode == RuleLoads) {
    list.push_back({0, 0, 1, {}, 0, "Horizontal Shear Force", "kN", blue});
    list.push_back({0, 0, 1, {}, 1, "Torque", "kN·m", red});
  } else {
    list.push_back({0, 0, 1, {2}, 0, "Horizontal Shear Force", "kN", blue});
    list.push_back({0, 0, 1, {4, 5}, 0, "Torque", "kN·m", red});
    list.push_back({0, 0, 1, {8}, 0, "Bimoment", "kN·m²", green});
  }
  return list;
}

// A station or case outside the arrays gives 0, and a kind outside them is left out of the sum.
float SumResultKinds(const ::TorResults& results, int station, const std::vector<int>& kinds, int loadCase)
{
  if (station < 1 || station > ::TorResults::Stations || loadCase < 1 || loadCase > ::TorResults::Cases)
    return 0.0f;
  float sum = 0.0f;
  for (int k : kinds)
    if (k >= 1 && k <= ::TorResults::Kinds)
      sum += results.Values[k][station][loadCase];
  return sum;
}

float CurveValue(const DaririvModel& model, const PlotOptions& options, int station, const CurveDescriptor& curve, int loadCase)
{
  if (options.Mode != RuleLoads)
    return SumResultKinds(model.TorResults, station, curve.Kinds, loadCase);
  if (station < 1 || station > ::TorResults::Stations || loadCase < 1 || loadCase > ::TorResults::Cases)
    return 0.0f;
  return curve.ArrayIndex == 0 ? model.RuleShearForce[station][loadCase] : model.RuleTorque[station][loadCase];
}

std::string LoadCaseName(int loadCase)
{
  switch (loadCase) {
  case 1:
    return "Wave 60°";
  case 2:
    return "Wave 120°";
  case 3:
    return "Containers";
  default:
    return {};
  }
}

// Rule loads are given at stations placed afresh from the model, not at those stored with the
// results, so values and abscissae must be taken in the same mode.
Stations StationsOf(const DaririvModel& model, const PlotOptions& options)
{
  Stations s;
  if (options.Mode == RuleLoads) {
    const TorRunHvr::OutputStations own = TorRunHvr::PlaceOutputStations(model);
    s.NX = own.NX;
    s.Xout = own.Xout;
    s.aXout = own.aXout;
  } else {
    s.NX = model.TorResults.NX;
    s.Xout = model.TorResults.Xout;
    s.aXout = model.TorResults.aXout;
  }
  return s;
}

// Station 1 may lie at 0, so only a later zero abscissa ends the list: 0, 12, 24, 0 give stations
// 1, 2 and 3 even if NX is larger. NX is held within the array size.
std::vector<int> UsedStations(const Stations& stations)
{
  std::vector<int> used;
  const int n = std::clamp(stations.NX, 0, ::TorResults::Stations);
  for (int i = 1; i <= n; ++i) {
    if (i > 1 && Outils::IsZero(stations.Xout[i]))
      break;
    used.push_back(i);
  }
  return used;
}

// Runs over all three load cases, not just the one shown, so that the graphs of the cases share
// one scale and can be compared.
void ComputeCurveRange(const DaririvModel& model, const PlotOptions& options, const Stations& stations, CurveDescriptor& curve)
{
  curve.Minimum = 1e38f;
  curve.Maximum = -1e38f;
  for (int i : UsedStations(stations))
    for (int c = 1; c <= 3; ++c) {
      const float v = CurveValue(model, options, i, curve, c);
      curve.Minimum = std::min(curve.Minimum, v);
      curve.Maximum = std::max(curve.Maximum, v);
    }
  if (curve.Minimum > curve.Maximum) // no station: nothing to spread but zeros
    curve.Minimum = curve.Maximum = 0.0f;
  // A flat curve would leave no height to scale by. A constant 100 gets the range -130 to 130; a
  // curve of zeros is still flat after that and gets -10 to 10 in the next step.
  if (Outils::IsZero(curve.Maximum - curve.Minimum)) {
    curve.Maximum *= 1.3f;
    curve.Minimum = -curve.Maximum;
  }
  if (Outils::IsZero(curve.Maximum - curve.Minimum)) {
    curve.Maximum = 10.0f;
    curve.Minimum = -10.0f;
  }
  const double m = std::fabs(std::max(curve.Maximum, -curve.Minimum));
  // Brings the largest magnitude to two digits before the point: 34567 has a logarithm of 4.54,
  // cut to 4, so the divisor is 10000 / 10 = 1000 and 34.567 is plotted. Below 1 the cut goes
  // toward zero: 0.5 gets the divisor 0.1 and is plotted as 5.
  curve.Divisor = float(std::pow(10.0, std::trunc(std::log10(m))) / 10.0);
}

std::string DivisorText(float divisor)
{
  if (divisor < 1.0f)
    return "×" + Vbrt::generalNumber(divisor);
  const std::string digits = Vbrt::format(divisor, "0");
  std::string grouped;
  // A blank goes in where the number of digits still to come is a multiple of 3, so 10000 becomes
  // 10 000.
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0)
      grouped += ' ';
    grouped += digits[i];
  }
  return "×" + grouped;
}

// Ticks run from 0 toward e, downward for a negative e, which is why step and end test both follow
// its sign. Whole steps of 5 stay exact, so the test for multiples of 10 holds: e = 36.3 gives
// ticks up to 35 and numbers at 10, 20 and 30.
void DrawValueTicks(Canvas& canvas, float x, float e)
{
  if (Outils::IsZero(e / 4.0f))
    return;
  const float keptSize = canvas.FontSize();
  canvas.SetFontSize(keptSize - keptSize / 6.0f);
  const float tw = canvas.TextWidth("_");
  const float step = e > 0 ? 5.0f : -5.0f;
  for (float y = 0.0f; e > 0 ? y <= e : y >= e; y += step) {
    canvas.Line(x, y, x + tw, y);
    const double r = Vbrt::roundHalfEven(y);
    if (std::fmod(r, 10.0) == 0.0 && y != 0.0f) {
      const std::string s = Vbrt::generalNumber(y);
      // Counts on Line having left the current position at the tick's end, at height y.
      canvas.CurrentY -= canvas.TextHeight(s) / 2.0f;
      canvas.CurrentX = x - canvas.TextWidth(" " + s);
      canvas.Print(s, true);
      canvas.Line(x, y, x + 2.0f * tw, y);
    }
  }
  canvas.SetFontSize(keptSize);
}

std::vector<int> LabelledStations(Canvas& canvas, const Stations& stations, int n)
{
  // The first and the last station, then every tenth of the count; where
  // two of those would come nearer than a blank's width, every second
  // tenth, and so on: stations crowd at the ends of the holds, and labels
  // there ran into one another. One that would run into the first or the
  // last is left out.
  std::vector<int> labelled;
  if (n < 1)
    return labelled;
  // For n = 47 the base is 5, which proposes stations 1, 5, 10 and so on to 45, and 47; if these
  // crowd, the step becomes 10, then 15. Once it reaches n, no station is left between the ends
  // and the search stops.
  const int base = std::max(1, int(Vbrt::roundHalfEven(n / 10.0)));
  const float gap = std::fabs(canvas.TextWidth(" "));
  struct Box
  {
    float left, right;
  };
  const auto boxOf = [&](int i) {
    const float w = std::fabs(canvas.TextWidth(Vbrt::format(stations.Xout[i], "##0")));
    return Box{stations.Xout[i] - w / 2.0f, stations.Xout[i] + w / 2.0f};
  };
  const auto apart = [gap](const Box& a, const Box& b) { return a.right + gap <= b.left || b.right + gap <= a.left; };
  const Box first = boxOf(1), last = boxOf(n);
  // If the last label would run into the first, it is left out and no longer keeps its neighbours
  // away.
  const bool withLast = n > 1 && apart(first, last);
  for (int step = base;; step += base) {
    labelled.assign(1, 1);
    bool fits = true;
    std::optional<Box> previous;
    for (int i = step; i < n && fits; i += step) {
      if (i == 1)
        continue;
      const Box box = boxOf(i);
      if (!apart(box, first) || (withLast && !apart(box, last)))
        continue;
      if (previous && !apart(*previous, box)) {
        fits = false;
        break;
      }
      labelled.push_back(i);
      // Only labels that were kept count here; one skipped beside the first or last station does
      // not force a wider step.
      previous = box;
    }
    if (fits || step >= n)
      break;
  }
  if (withLast)
    labelled.push_back(n);
  return labelled;
}

// The bands of the holds come first, because the filled boxes would cover ticks and labels. Each
// hold's name takes the shade of its neighbours' bands, so that it stands out from its own.
void DrawStationAxis(Canvas& canvas, const Stations& stations, const DaririvModel& model, float lower, float upper)
{
  const std::uint32_t keptFore = canvas.ForeColor;
  const std::uint32_t face = WinSysColors::GetSysColor(kCourbeButtonFace);
  const std::uint32_t c1 = ZqUtil32::LightColor(face, 1.27), c2 = ZqUtil32::LightColor(face, 1.12);
  const int holds = static_cast<int>(model.Holds.size()) - 1;
  for (int h = 1; h <= holds; ++h) {
    canvas.ForeColor = h % 2 ? c2 : c1;
    canvas.FilledBox(model.Holds[h].Xst, lower, model.Holds[h].Xend, upper);
  }
  canvas.ForeColor = keptFore;
  const float keptSize = canvas.FontSize();
  canvas.SetFontSize(keptSize - keptSize / 6.0f);
  const float th = canvas.TextHeight("1") / 2.0f;
  int n = 0;
  // Finds the highest station with a nonzero abscissa over the whole array, without regard to NX;
  // a station 1 at 0 is included as soon as a later one counts.
  for (int i = 1; i <= ::TorResults::Stations; ++i)
    if (!Outils::IsZero(stations.Xout[i]))
      n = i;
  canvas.DrawWidth = 1;
  canvas.DrawStyle = LineStyle::Solid;
  for (int i = 1; i <= n; ++i)
    canvas.Line(stations.Xout[i], 0.0f, stations.Xout[i], th);
  for (int i : LabelledStations(canvas, stations, n)) {
    const std::string s = Vbrt::format(stations.Xout[i], "##0");
    canvas.CurrentX = stations.Xout[i] - canvas.TextWidth(s) / 2.0f;
    canvas.CurrentY = th + th / 2.0f;
    canvas.Print(s, true);
  }
  canvas.SetFontSize(keptSize);
  canvas.SetFontBold(true);
  for (int h = 1; h <= holds; ++h) {
    canvas.ForeColor = h % 2 ? c1 : c2;
    const std::string s = TorMethod::HoldLabel(h);
    canvas.CurrentX = (model.Holds[h].Xst + model.Holds[h].Xend - canvas.TextWidth(s)) / 2.0f;
    canvas.CurrentY = lower - 1.2f * canvas.TextHeight(s);
    canvas.Print(s);
  }
  canvas.ForeColor = keptFore;
  canvas.SetFontBold(false);
}

// The rectangle is given in the picture's own units. While the curves are drawn the picture is
// scaled in metres and divided values, and the copy taken at the start restores it; the early
// returns come before the scale is touched.
void DrawCurvesGraph(Draw::PictureBox& picture, const DaririvModel& model, const BsdRecord& bsd, float left, float top, float width,
                     float height, int loadCase, const PlotOptions& options, const Draw::PictureBox* shipPicture, bool printer)
{
  if (!picture.surface || width == 0.0f || height == 0.0f)
    return;
  const Draw::PictureBox kept = picture;
  Canvas canvas(picture);
  const std::string title = std::string(options.Mode == RuleLoads ? "Integrated Forces and Moments" : "Forces and Moments") + " - (" +
                            LoadCaseName(loadCase) + ")";

  const Stations stations = StationsOf(model, options);
  std::vector<CurveDescriptor> curves = BuildCurveList(options);
  for (CurveDescriptor& c : curves)
    ComputeCurveRange(model, options, stations, c);
  // One vertical range serves all curves, each divided by its own divisor. The factor 1.05 then
  // leaves a margin on both sides of a range that spans 0.
  float upper = -1e38f, lower = 1e38f;
  for (const CurveDescriptor& c : curves)
    if (!Outils::IsZero(c.Divisor)) {
      upper = std::max(upper, c.Maximum / c.Divisor);
      lower = std::min(lower, c.Minimum / c.Divisor);
    }
  upper *= 1.05f;
  lower *= 1.05f;
  const float L = bsd.Sd[1];
  float xmin = 0.0f, xmax = 1.05f * L;
  if (shipPicture && shipPicture->pixelWidth() > 0 && kept.ScaleWidth != 0.0f) {
    // the abscissae of the ship picture at the rectangle's edges, both
    // pictures being as wide and starting at the same left edge
    const auto shipX = [&](float u) {
      // Goes from graph units to pixels to metres. With both pictures 1000 pixels wide, a graph
      // scale of 100 units from 0 puts u = 10 at pixel 100, where a ship scale of 270 m from -10
      // reads 17.
      const double px = (u - kept.ScaleLeft) / double(kept.ScaleWidth) * picture.pixelWidth();
      return float(shipPicture->ScaleLeft + px * shipPicture->ScaleWidth / shipPicture->pixelWidth());
    };
    xmin = shipX(left);
    xmax = shipX(left + width);
  }
  if (xmax == xmin || upper == lower)
    return;

  const float SW = kept.ScaleWidth, SH = kept.ScaleHeight, SL = kept.ScaleLeft, ST = kept.ScaleTop;
  // Rescales the whole picture so that the rectangle spans xmin to xmax and upper to lower. With
  // SW = 100, SL = 0, left = 10, width = 80 and abscissae 0 to 240, ScaleWidth becomes 300 and
  // ScaleLeft -30, so the old 10 reads 0 and the old 90 reads 240.
  picture.ScaleWidth = SW * (xmax - xmin) / width;
  picture.ScaleHeight = SH * (lower - upper) / height;
  picture.ScaleLeft = xmin + (SL - left) * picture.ScaleWidth / SW;
  picture.ScaleTop = upper + (ST - top) * picture.ScaleHeight / SH;

  canvas.SetFontName(picture.FontName.empty() ? std::string("Arial") : picture.FontName);
  canvas.ForeColor = printer ? 0u : WinSysColors::GetSysColor(kCourbeWindowText);
  canvas.DrawWidth = 1;
  canvas.DrawStyle = LineStyle::Solid;

  DrawValueTicks(canvas, xmin, upper);
  DrawValueTicks(canvas, xmin, lower);
  DrawStationAxis(canvas, stations, model, lower, upper);
  canvas.DrawWidth = 1;
  canvas.DrawStyle = LineStyle::Solid;
  canvas.Line(xmin, 0.0f, xmax, 0.0f);
  canvas.Line(xmin, upper, xmax, upper);
  canvas.Line(xmax, upper, xmax, lower);
  canvas.Line(xmax, lower, xmin, lower);
  canvas.Line(xmin, lower, xmin, upper);

  const float w = canvas.TextWidth("M"), t = canvas.TextHeight("1");
  canvas.CurrentY = upper;
  canvas.CurrentX = w;
  canvas.Print(title, true);

  float xL = xmin - 2.0f * w;
  const float keptSize = canvas.FontSize();
  canvas.SetFontSize(keptSize - 1.0f);
  const std::vector<int> used = UsedStations(stations);
  for (std::size_t k = 0; k < curves.size(); ++k) {
    const CurveDescriptor& c = curves[k];
    if (Outils::IsZero(c.Maximum - c.Minimum))
      continue;
    if (printer) {
      // Told apart by their style on paper, in page units, the legend's
      // sample drawn with the same pen.
      canvas.DrawWidth = 1;
      canvas.DrawStyle = static_cast<LineStyle>(std::min<int>(int(k), 2));
      canvas.PenMillimetres = CourbePrintedLineWidth;
      canvas.ForeColor = 0;
    } else {
      canvas.DrawWidth = 2;
      canvas.DrawStyle = LineStyle::Solid;
      canvas.ForeColor = c.Colour;
    }
    const float yL = lower + t / 1.7f;
    canvas.Line(xL, yL, xL + 3.2f * w, yL);
    canvas.CurrentY -= t / 2.0f;
    canvas.Print(" " + c.Title + " " + DivisorText(c.Divisor) + " " + c.Unit);
    // Print leaves CurrentX behind the text, so the next legend entry starts one letter width
    // after this one, however long its title.
    xL = canvas.CurrentX + w;
    courbeTraceCurve(canvas, stations, used, [&](int i) { return CurveValue(model, options, i, c, loadCase) / c.Divisor; });
  }
  canvas.SetFontSize(keptSize);
  canvas.ForeColor = 0;
  canvas.PenMillimetres = 0.0f;
  picture = kept; // scale and font name as they were
}

void PlotCurveOverShip(Canvas& canvas, const ::TorResults& results, const std::vector<int>& kinds, int loadCase, std::uint32_t colour,
                       float L, float lower, float upper)
{
  if (kinds.empty() || !(upper > lower))
    return;
  // A twentieth of the band's height in from either side.
  const float bottom = lower + (upper - lower) / 20.0f;
  const float top = upper - (upper - lower) / 20.0f;
  Stations stations;
  stations.NX = results.NX;
  stations.Xout = results.Xout;
  stations.aXout = results.aXout;
  const std::vector<int> used = UsedStations(stations);
  // Unlike in ComputeCurveRange, only the requested load case counts, so heights over the ship
  // cannot be compared between cases.
  float mn = 1e38f, mx = -1e38f;
  for (int i : used) {
    const float v = SumResultKinds(results, i, kinds, loadCase);
    mn = std::min(mn, v);
    mx = std::max(mx, v);
  }
  if (used.empty() || Outils::IsZero(mx - mn))
    return;
  // Maps mn to bottom and mx to top, with offset as the height of the value 0, where the reference
  // line goes. For a band from 0 to 20 and values from -100 to 200, the factor is 18 / 300 = 0.06
  // and the offset 7, so 200 lands at 19.
  const float factor = (bottom - top) / (mn - mx);
  const float offset = bottom - mn * factor;
  canvas.DrawStyle = LineStyle::Solid;
  canvas.DrawWidth = 1;
  canvas.ForeColor = WinSysColors::GetSysColor(WinSysColors::Window);
  canvas.Line(0.0f, offset, L, offset);
  canvas.DrawWidth = 2;
  canvas.ForeColor = colour;
  courbeTraceCurve(canvas, stations, used, [&](int i) { return SumResultKinds(results, i, kinds, loadCase) * factor + offset; });
}

// The curve number counts from 1 in the list of calculated forces and moments, whatever mode the
// graph is in; a number outside the list draws nothing.
void DrawCurveOnShip(Draw::PictureBox& shipPicture, const DaririvModel& model, const BsdRecord& bsd, int loadCase, int curve)
{
  const std::vector<CurveDescriptor> list = BuildCurveList(PlotOptions{ForcesAndMoments});
  if (curve < 1 || curve > static_cast<int>(list.size()))
    return;
  // Over the hull, from its keel to its deck: the metre scale stands above
  // it, the perpendiculars' names below, the picture's edges beyond both.
  float lower = 0.0f, upper = 0.0f;
  ShipDraw::GetViewRange(bsd, ShipDraw::ProfileView, lower, upper);
  Canvas canvas(shipPicture);
  PlotCurveOverShip(canvas, model.TorResults, list[curve - 1].Kinds, loadCase, list[curve - 1].Colour, bsd.Sd[1], lower, upper);
}

} // namespace TorCourbe

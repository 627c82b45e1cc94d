/*
 * Draws three load-curve plots by handing the shared drawPlot the abscissae, the largest value,
 * the legend and a callback for the curves. drawPlot sizes a UserScale so that the plot area holds
 * the data with a margin, draws frame and scales, then runs the callback. The order matters,
 * because the scale is shifted between steps and later drawing lands in the shifted place. Text
 * heights are negative in this scale, so adding one moves down the page. Guard objects give font
 * and pen back at the end.
 */
#include "GRLow.h"

#include "CalcPoint.h"
#include "DrawSurface.h"
#include "FiBSD2000.h"
#include "MPrintResults.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "Outils_Yarb.h"
#include "PrintUtilities.h"
#include "YarbPrintBlocks.h"

#include <algorithm>
#include <cmath>

namespace {
using PrintUtilities::Value;

// The user scale of a plot over the target's centimetres, y growing
// upwards, with a print position of its own.
class UserScale
{
public:
  // Solved so that user x 0 falls on area.left and xr on area.left + area.extent: with xr = 1.2
  // and an extent of 12 cm, one user unit covers 10 cm. The caller must rule out a zero xr, yr,
  // extent or height, since they end up as divisors here or in cmX and cmY.
  UserScale(PrintTarget& target, const GRLow::PlotArea& area, double xr, double yr, bool twoSided)
    : myTarget(target), myOldLeft(target.ScaleLeft()), myOldTop(target.ScaleTop()), myOldWidth(target.ScaleWidth()),
      myOldHeight(target.ScaleHeight())
  {
    myWidth = myOldWidth * xr / area.extent;
    myLeft = (myOldLeft - area.left) * myWidth / myOldWidth;
    if (twoSided) {
      // The negative height turns the axis round: yr lands on area.top, 0 on the middle of the
      // area and -yr on its lower edge.
      myHeight = myOldHeight * (-2.0 * yr) / area.height;
      myTop = (myOldTop - area.top - area.height / 2.0) * myHeight / myOldHeight;
    } else {
      myHeight = myOldHeight * (-yr) / area.height;
      myTop = (myOldTop - area.top - area.height) * myHeight / myOldHeight;
    }
  }

  // Lowering the scale's left edge moves what follows to the right, and
  // lowering its top edge lifts it (y grows upwards).
  void lowerLeft(double by) { myLeft -= by; }
  void lowerTop(double by) { myTop -= by; }

  double cmX(double x) const { return myOldLeft + (x - myLeft) / myWidth * myOldWidth; }
  double cmY(double y) const { return myOldTop + (y - myTop) / myHeight * myOldHeight; }
  // Measured in the target's current font, so a width taken before a font change does not fit text
  // printed after it.
  double textWidth(const QString& text) const { return myTarget.TextWidth(text) * myWidth / myOldWidth; }
  // Negative: y grows upwards here.
  double textHeight(const QString& text) const { return myTarget.TextHeight(text) * myHeight / myOldHeight; }

  // Leaves the print position at the line's end, where the legend goes on with its text.
  void line(double x1, double y1, double x2, double y2)
  {
    myTarget.Line(cmX(x1), cmY(y1), cmX(x2), cmY(y2));
    x = x2;
    y = y2;
  }
  void box(double x1, double y1, double x2, double y2) { Outils::DrawBox(myTarget, cmX(x1), cmY(y1), cmX(x2), cmY(y2)); }
  // Prints at the print position and leaves it after the text.
  void print(const QString& text)
  {
    myTarget.CurrentX = cmX(x);
    myTarget.CurrentY = cmY(y);
    PrintUtilities::PrintRichText(myTarget, text);
    x += textWidth(text);
  }
  void printCentred(const QString& text, double at)
  {
    x = at - textWidth(text) / 2.0;
    print(text);
  }

  double x = 0.0; // the print position
  double y = 0.0;

private:
  PrintTarget& myTarget;
  double myOldLeft, myOldTop, myOldWidth, myOldHeight;
  double myLeft = 0.0, myTop = 0.0, myWidth = 1.0, myHeight = 1.0;
};

// The target's position, font and pen, given back when the plot ends.
class TargetState
{
public:
  // Must be created before the first change of font or pen, since it hands back what it finds at
  // that moment.
  explicit TargetState(PrintTarget& target)
    : myTarget(target), myX(target.CurrentX), myY(target.CurrentY), mySize(target.FontSize), myBold(target.FontBold),
      myPen(target.surface().pen())
  {
  }
  ~TargetState()
  {
    myTarget.CurrentX = myX;
    myTarget.CurrentY = myY;
    myTarget.FontSize = mySize;
    myTarget.FontBold = myBold;
    myTarget.surface().selectPen(myPen);
  }
  TargetState(const TargetState&) = delete;
  TargetState& operator=(const TargetState&) = delete;

private:
  PrintTarget& myTarget;
  double myX, myY, mySize;
  bool myBold;
  Draw::Pen myPen;
};

// The font five sixths of its size for a scale's texts.
class SmallFont
{
public:
  // A size of 12 becomes 10. Texts must be measured after this object exists, so that offsets
  // derived from them match the smaller font.
  explicit SmallFont(PrintTarget& target) : myTarget(target), mySize(target.FontSize) { target.FontSize -= target.FontSize / 6.0; }
  ~SmallFont() { myTarget.FontSize = mySize; }
  SmallFont(const SmallFont&) = delete;
  SmallFont& operator=(const SmallFont&) = delete;

private:
  PrintTarget& myTarget;
  double mySize;
};

void setPen(PrintTarget& target, Draw::PenStyle style)
{
  Draw::Pen pen = target.surface().pen();
  pen.style = style;
  target.surface().selectPen(pen);
}

double largest(const std::vector<float>& values)
{
  int index = 0;
  return Outils::MaxSingle(values, index);
}

template <std::size_t N> double largest(const std::array<float, N>& values)
{
  return largest(std::vector<float>(values.begin(), values.end()));
}

// h is half a text height and negative, so subtracting it starts the label above the tick and
// centres it there. Ticks are in plot units; multiplying by factor brings the label back to the
// unit of the curves, 200 with a factor of 1000 standing for 200000.
void drawValueScale(PrintTarget& target, UserScale& scale, double range, int direction, double factor)
{
  const SmallFont small(target);
  const double t = scale.textWidth("_");
  const double h = scale.textHeight("1") / 2.0;
  for (const GRLow::Tick& tick : GRLow::ValueScaleTicks(range, direction)) {
    scale.line(0.0, tick.value, t, tick.value);
    scale.y = tick.value - h;
    scale.x = 1.5 * t;
    if (tick.labelled)
      scale.print(Value(std::fabs(tick.value) * factor).text());
  }
}

// h is negative, so marks and labels hang below the zero line. AE ends at x = 0 and FE starts at x
// = 1, which is why breakpoints at these two places get no mark.
void drawLengthScale(PrintTarget& target, UserScale& scale, const std::vector<float>& a)
{
  const SmallFont small(target);
  const double h = scale.textHeight("1") / 2.0;
  scale.x = -scale.textWidth("AE ");
  scale.y = h;
  scale.print("AE ");
  scale.x = 1.0;
  scale.y = h;
  scale.print(" FE");
  // Elements 2 to n - 1 of the 1-based array.
  for (std::size_t i = 2; i + 1 < a.size(); ++i) {
    const double p = a[i];
    if (std::fabs(p) >= 0.0001 && !Outils::IsZero(p - 1.0)) {
      scale.line(p, 0.0, p, h);
      scale.y = 1.5 * h;
      scale.printCentred(Value(p).formatted("0.0#"), p);
    }
  }
}

void drawFrameScale(PrintTarget& target, UserScale& scale, const HullGirderCurves& curves, float L)
{
  const SmallFont small(target);
  const double T = -scale.textHeight("1");
  // Far from any fraction of the length, so the first frame point passes the spacing test.
  double last = 1000.0;
  // The sizes are cast to int before 1 is taken off for the unused element 0. An empty vector then
  // gives -1 and no loop pass, instead of a wrapped unsigned count.
  const int n = std::min<int>(curves.NbPoints, static_cast<int>(std::min(curves.PointX.size(), curves.PointFrame.size())) - 1);
  if (L == 0.0f)
    return;
  for (std::size_t i = 1; static_cast<int>(i) <= n; ++i) {
    if (curves.PointFrame[i] == CalcPoint::NoFrame)
      continue;
    const double p = curves.PointX[i] / L;
    // The distance counts from the last frame drawn, not from the last point looked at, so in a
    // dense row a mark appears again once more than three digits' width is free.
    if (std::fabs(p - last) > scale.textWidth("000")) {
      scale.line(p, 0.0, p, T);
      scale.y = 2.0 * T;
      scale.printCentred(Value(static_cast<int>(curves.PointFrame[i])).formatted("##0"), p);
      last = p;
    }
  }
}

// A polyline through the points, in plot units.
void polyline(UserScale& scale, const std::vector<std::pair<double, double>>& points)
{
  for (std::size_t k = 1; k < points.size(); ++k)
    scale.line(points[k - 1].first, points[k - 1].second, points[k].first, points[k].second);
}

struct Legend
{
  Draw::PenStyle style;
  QString text;
};

// Everything the three plots share: the frame, zero line, half names, value
// scale, length and frame scales and the legend; then `curves` draws the
// curves. Nothing at all when the abscissae or the values are all 0.
template <class Curves>
void drawPlot(PrintTarget& target, const BsdRecord& bsd, const HullGirderCurves& loads, const GRLow::PlotArea& area, double xmax,
              double vmax, double factor, bool twoSided, const QString& upper, const QString& lower,
              const std::vector<const std::vector<float>*>& lengthScales, const std::vector<Legend>& legend, Curves curves)
{
  const TargetState saved(target);
  if (xmax == 0.0)
    return;
  // A largest moment of 2,000,000 kN.m with a factor of 1000 gives 2000 plot units and yr = 2600;
  // abscissae up to 1 give xr = 1.2.
  const double xr = 1.2 * xmax, yr = 1.3 * vmax / factor;
  if (yr == 0.0 || area.extent == 0.0 || area.height == 0.0)
    return;
  UserScale scale(target, area, xr, yr, twoSided);
  setPen(target, Draw::PenStyle::Solid);
  if (twoSided)
    scale.box(0.0, yr, xr, -yr);
  else
    scale.box(0.0, yr, xr, 0.0);
  // The frame is already drawn, so only what follows rises by a tenth of yr. That leaves room
  // inside the frame for the length scale under the zero line.
  if (!twoSided)
    scale.lowerTop(0.1 * yr);
  scale.line(0.0, 0.0, xr, 0.0);
  const double one = scale.textHeight("1");
  if (twoSided) {
    QString name = "_";
    name += upper;
    scale.x = xr - scale.textWidth(name);
    scale.y = yr + one;
    scale.print(upper);
    name = "_";
    name += lower;
    scale.x = xr - scale.textWidth(name);
    scale.y = -yr - 2.0 * one;
    scale.print(lower);
  }
  // 0.8 times yr is 1.04 times the largest value, so the scale runs just past the peak of the
  // curves.
  drawValueScale(target, scale, 0.8 * yr, 1, factor);
  if (twoSided)
    drawValueScale(target, scale, 0.8 * yr, -1, factor);
  // The value scale stays at the frame's left edge and everything from here on moves clear of it.
  // With xr = 1.2 the shift is 0.144, so x = 1 comes to 1.144 and still fits in the frame.
  scale.lowerLeft(0.12 * xr);
  for (const std::vector<float>* points : lengthScales)
    drawLengthScale(target, scale, *points);
  drawFrameScale(target, scale, loads, bsd.Sd[1]);

  const double x0 = xr / 10.0;
  // A one-sided plot takes off the earlier lift, so the legend starts one text height under the
  // frame's top in both cases.
  double y = yr + one - (twoSided ? 0.0 : 0.1 * yr);
  target.FontBold = true;
  for (const Legend& entry : legend) {
    setPen(target, entry.style);
    scale.line(x0, y, x0 + xr / 10.0, y);
    scale.y = y - one / 2.0;
    scale.print(entry.text);
    y += scale.textHeight("Ég");
  }
  target.FontBold = false;
  curves(scale);
}

// Breakpoint abscissae with values, from element 1, as points; `from` and
// `to` close the curve on the zero line.
std::vector<std::pair<double, double>> curvePoints(const std::vector<float>& abscissae, const float* values, std::size_t count, double sign,
                                                   double factor, bool closeStart, bool closeEnd)
{
  std::vector<std::pair<double, double>> points;
  if (closeStart)
    points.emplace_back(0.0, 0.0);
  // Only the abscissae are checked for length, so values must reach up to element count. A sign of
  // -1 puts stored magnitudes below the zero line: 1500000 with a factor of 1000 becomes -1500.
  for (std::size_t i = 1; i <= count && i < abscissae.size(); ++i)
    points.emplace_back(abscissae[i], sign * values[i] / factor);
  if (closeEnd)
    points.emplace_back(1.0, 0.0);
  return points;
}
} // namespace

// For a range of 2080, range / 5 is 416, the decade 100, the step 50 and the label step 200: ticks
// run from 0 to 2050 and every fourth one after 0 is labelled. A direction of -1 gives the same
// ticks as negative values.
std::vector<GRLow::Tick> GRLow::ValueScaleTicks(double range, int direction)
{
  const NearestRounding nearest;
  std::vector<Tick> ticks;
  // Written as a negation so that a NaN range returns here too, ahead of the logarithm.
  if (!(range > 0.0))
    return ticks;
  const double decade = std::pow(10.0, std::trunc(std::log10(range / 5.0)));
  const double step = decade / 2.0;
  // Becomes 0 for a decade of 0.1 or less, where the modulo below would divide by zero; labels
  // then go by tick count. A range of 0.4 gives ticks 0.05 apart and labels at 0.1, 0.2, 0.3 and
  // 0.4.
  const long labelStep = std::lround(2.0 * decade);
  // Steps counted, not added up, so that the last tick is not lost to
  // rounding.
  for (long i = 0; i * step <= range * (1.0 + 1e-9); ++i) {
    const double value = direction * i * step;
    bool labelled = false;
    if (i != 0) {
      if (labelStep > 0)
        labelled = std::nearbyint(value) == 0.0 ? false : static_cast<long>(std::nearbyint(value)) % labelStep == 0;
      else
        labelled = i % 2 == 0; // below a range of 0.5: every second tick
    }
    // A tick rounded to 0 is a multiple of the label step too.
    if (i != 0 && labelStep > 0 && std::nearbyint(value) == 0.0)
      labelled = true;
    ticks.push_back({value, labelled});
  }
  return ticks;
}

void GRLow::DrawBendingMoments(PrintTarget& target, const HullGirderCurves& c, const BsdRecord& bsd, const PlotArea& area,
                               std::int16_t swbmChoice)
{
  const double xmax = std::max({largest(c.BpWave), largest(c.BpWave2), largest(c.BpSw), largest(c.BpSw2)});
  const double vmax = std::max({largest(c.WaveHogBp), largest(c.WaveSagBp), largest(c.SwHogBp), largest(c.SwSagBp)});
  const double F = 1000.0;
  QString still = " ";
  still += QString::fromStdString(MPrintResults::SwbmChoiceText(swbmChoice));
  still += " ";
  still += YarbPrint::Label(75);
  QString wave = " ";
  wave += YarbPrint::Label(88);
  wave += " ";
  wave += YarbPrint::Label(75);
  drawPlot(target, bsd, c, area, xmax, vmax, F, true, YarbPrint::Label(89), YarbPrint::Label(90), {&c.BpWave, &c.BpSw},
           {{Draw::PenStyle::Solid, still}, {Draw::PenStyle::Dot, wave}}, [&](UserScale& scale) {
             // The wave curves run only between their own breakpoints, while the still-water
             // curves are also joined to the zero line at x = 0 and x = 1. The counts 5 and 4 are
             // the sizes of the value arrays.
             setPen(target, Draw::PenStyle::Dot);
             polyline(scale, curvePoints(c.BpWave, c.WaveHogBp.data(), 5, 1.0, F, false, false));
             polyline(scale, curvePoints(c.BpWave2, c.WaveSagBp.data(), 5, -1.0, F, false, false));
             setPen(target, Draw::PenStyle::Solid);
             polyline(scale, curvePoints(c.BpSw, c.SwHogBp.data(), 4, 1.0, F, true, true));
             polyline(scale, curvePoints(c.BpSw2, c.SwSagBp.data(), 4, -1.0, F, true, true));
           });
}

void GRLow::DrawWaveShearForces(PrintTarget& target, const HullGirderCurves& c, const BsdRecord& bsd, const PlotArea& area)
{
  // A dredger's shear curves end at the fore end; the curves themselves
  // keep their computed breakpoints.
  std::vector<float> positive = c.BpShear, negative = c.BpShear2;
  if (FiBSD2000::IsDredger(bsd)) {
    // The size test keeps the unused element 0 from being taken for the last breakpoint.
    if (positive.size() > 1)
      positive.back() = 1.0f;
    if (negative.size() > 1)
      negative.back() = 1.0f;
  }
  const double xmax = std::max(largest(positive), largest(negative));
  const double vmax = std::max(largest(c.ShearPosBp), largest(c.ShearNegBp));
  const double F = 100.0;
  QString text = " Wave Shear Force ";
  text += YarbPrint::Label(86);
  drawPlot(target, bsd, c, area, xmax, vmax, F, true, YarbPrint::Label(82), YarbPrint::Label(83), {&positive, &negative}, {{Draw::PenStyle::Solid, text}},
           [&](UserScale& scale) {
             setPen(target, Draw::PenStyle::Solid);
             // An empty vector must not reach size() - 1, which would wrap round. The cap of 8 is
             // the size of the value arrays, which curvePoints reads unchecked.
             const std::size_t np = std::min<std::size_t>(positive.empty() ? 0 : positive.size() - 1, 8);
             const std::size_t nn = std::min<std::size_t>(negative.empty() ? 0 : negative.size() - 1, 8);
             polyline(scale, curvePoints(positive, c.ShearPosBp.data(), np, 1.0, F, true, false));
             polyline(scale, curvePoints(negative, c.ShearNegBp.data(), nn, -1.0, F, true, false));
           });
}

void GRLow::DrawHorizontalMoments(PrintTarget& target, const HullGirderCurves& c, const BsdRecord& bsd, const PlotArea& area)
{
  const double xmax = largest(c.BpWaveHoriz);
  const double vmax = largest(c.WaveHorizBp);
  const double F = 1000.0;
  QString text = " ";
  text += YarbPrint::Label(91);
  text += " ";
  text += YarbPrint::Label(75);
  drawPlot(target, bsd, c, area, xmax, vmax, F, false, QString(), QString(), {&c.BpWaveHoriz}, {{Draw::PenStyle::Solid, text}},
           [&](UserScale& scale) {
             setPen(target, Draw::PenStyle::Solid);
             const std::size_t n = std::min<std::size_t>(c.BpWaveHoriz.empty() ? 0 : c.BpWaveHoriz.size() - 1, 5);
             polyline(scale, curvePoints(c.BpWaveHoriz, c.WaveHorizBp.data(), n, 1.0, F, true, false));
           });
}

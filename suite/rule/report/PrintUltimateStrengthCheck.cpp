/*
 * Prints the ultimate strength chapter of a report: the calculation options, a table setting the
 * hogging and sagging capacities against the applied moments, and a plot of moment against
 * curvature. PrintChapter prints the table first, because the print position it leaves becomes the
 * plot's top edge. Both parts take figures through CheckValuesOf, while the curves come from the
 * step arrays of the TY_UltResult. The plot is drawn through a PlotFrame, which maps -110 to 110
 * across and -yMax to yMax upwards onto a rectangle of the target; text heights are therefore
 * negative there, and adding one moves down a line.
 */
#include "PrintUltimateStrengthCheck.h"

#include "BsdRecord.h"
#include "CManagerGlo.h"
#include "DrawSurface.h"
#include "Ergon2000.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "ReportFormat.h"
#include "RuleRunRecord.h"
#include "Vbrt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <QStringList>

namespace PrintUltimateStrengthCheck {
namespace {
using PrintUtilities::TabToX;

// The report's table format and the ratios' one.
constexpr const char* TableFormat = ReportFormat::FormatNumber;
constexpr const char* RatioFormat = "#0.00";
// Half the plot's width in plot units. The curves use at most 100 of them on each side, which
// leaves 10 free before the frame.
constexpr double XHalf = 110.0;

// The check's values are formatted in double, whatever their type.
QString fmt(double value, const char* pattern)
{
  return ReportFormat::Number(value, pattern);
}

// A moment of the table in whole kN.m, by the rule the window and the test
// driver follow.
QString momentText(float value)
{
  return fmt(KespRule::CManagerGlo::UltMomentFigure(value), TableFormat);
}

std::uint32_t rgb(int r, int g, int b)
{
  // Red goes in the low byte and blue in the third, so rgb(0, 0, 255) is 0xFF0000 and not
  // 0x0000FF.
  return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

// A pen of `pixels` device pixels on the target's surface.
void setPen(PrintTarget& target, int pixels, Draw::PenStyle style, std::uint32_t colour)
{
  Draw::DrawSurface& dc = target.surface();
  // The horizontal scale can be negative, and only its size matters for a line width. A scale of 0
  // would divide by zero below, so it gives width 0 instead.
  const double perUnit = std::fabs(dc.scaleX());
  Draw::Pen pen;
  pen.colour = colour;
  pen.style = style;
  // Converts device pixels to the surface's own units: 2 pixels at a scale of 0.5 become a width
  // of 4.
  pen.width = perUnit > 0.0 ? static_cast<int>(std::lround(pixels / perUnit)) : 0;
  dc.selectPen(pen);
  // Text follows the pen's colour, so a legend printed after this call matches the curve drawn
  // with the same pen.
  dc.setTextColor(colour);
}

// The legend's text and, on the printer, a sample of the line beside it.
void legend(const PlotFrame& frame, const QString& text, double y)
{
  frame.print(text, -XHalf, y);
  if (frame.target().isPrinter()) {
    // textHeight is negative, so this is the middle of the text line whose top is at y.
    const double ys = y + frame.textHeight() / 2.0;
    // Every sample starts after the width of this one name, whichever text is printed, so the
    // samples line up in a column. The screen needs none, since there the text's colour identifies
    // the curve.
    const double x0 = -XHalf + frame.textWidth(QStringLiteral(" Horizontal  "));
    frame.line(x0, ys, x0 + XHalf / 8.0, ys);
  }
}
// A note in the plot from (x, y), its words wrapped within `width` plot
// units; returns where the next line would stand.
double printNote(const PlotFrame& frame, const QString& text, double x, double y, double width)
{
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QString line;
  for (const QString& word : words) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    // The test for an empty line lets a word wider than `width` stand alone and run over, instead
    // of printing a blank line before it.
    if (!line.isEmpty() && frame.plainTextWidth(longer) > width) {
      frame.print(line, x, y);
      y += frame.textHeight();
      line = word;
    } else {
      line = longer;
    }
  }
  // The loop prints a line only when the next word overflows it, so the last one is still pending
  // here. Text without words prints nothing and returns y unchanged.
  if (!line.isEmpty()) {
    frame.print(line, x, y);
    y += frame.textHeight();
  }
  return y;
}
} // namespace

int PrintedLinePixels(int dotsPerInch)
{
  // One pixel for each 150 dots per inch, and at least one: 600 gives 4, while 72 rounds to 0 and
  // is raised to 1.
  return std::max(1, static_cast<int>(std::lround(dotsPerInch / 150.0)));
}

CheckValues CheckValuesOf(const KespRule::RuleRunResults& results)
{
  // In the arrays of the check and the loads, index 1 is hogging and index 2 is sagging.
  const KespRule::HullGirderCheck& c = results.Global.Check;
  CheckValues v;
  v.HogMu = c.UltMoment[1];
  v.SagMu = c.UltMoment[2];
  v.HogUltimate = c.UltDesignMoment[1];
  v.SagUltimate = c.UltDesignMoment[2];
  v.HogApplied = results.Global.Loads.Factored[1];
  v.SagApplied = results.Global.Loads.Factored[2];
  v.HogRatio = c.UltRatio[1];
  v.SagRatio = c.UltRatio[2];
  v.HogFound = c.UltFound[1];
  v.SagFound = c.UltFound[2];
  v.HogNoMaximum = c.UltOutcome[1] == KespRule::UltNoMaximum;
  v.SagNoMaximum = c.UltOutcome[2] == KespRule::UltNoMaximum;
  v.HogLargest = c.UltLargest[1];
  v.SagLargest = c.UltLargest[2];
  v.HogCause = c.UltCause[1];
  v.SagCause = c.UltCause[2];
  v.HogRange = c.UltRange[1];
  v.SagRange = c.UltRange[2];
  return v;
}

PlotRect PlotRectangle(const PrintTarget& target)
{
  // std::nearbyint follows the current rounding mode, so this object has to live until the height
  // below is computed.
  const NearestRounding nearest;
  const double sl = target.ScaleLeft(), sw = target.ScaleWidth(), sh = target.ScaleHeight();
  PlotRect r;
  // With ScaleLeft 0 and ScaleWidth 18 the plot starts at 0.45 and is 17.1 wide, which leaves the
  // same 0.45 on the right.
  r.Left = 0.025 * sw;
  // Read at the time of the call, so the table and any page break must already be done.
  r.Top = target.CurrentY;
  r.Width = sl + sw - 0.05 * sw;
  // The height is a whole number, and may come out above the limit it is taken from: a ScaleHeight
  // of 9.4 gives 9, anything from 11.5 up gives 12.
  r.Height = std::nearbyint(std::min(11.5, sh)); // half to even: 11.5 gives 12
  return r;
}

QString SolutionText(std::int32_t number)
{
  static const std::array<const char*, 6> texts = {
      "Elastic ideally plastic behaviour", "Standard control",        "Plate failure mode", "Beam-column failure mode",
      "Flexural-torsional failure mode",   "Local (web) failure mode"};
  // The options count from 1 and the array from 0. A number outside 1 to 6 gives an empty string,
  // which leaves the value cell blank instead of reading past the array.
  return number >= 1 && number <= 6 ? QString::fromLatin1(texts[std::size_t(number - 1)]) : QString();
}

QString MomentText(std::int32_t number)
{
  static const std::array<const char*, 6> texts = {"Fixed vertical   bending moment",
                                                   "Fixed horizontal bending moment",
                                                   "Fixed horizontal/vertical bending moments ratio",
                                                   "Fixed vertical/horizontal bending moments ratio",
                                                   "Fixed horizontal/vertical curvatures ratio",
                                                   "Fixed vertical/horizontal curvatures ratio"};
  // The same rule as in SolutionText: 1 to 6 select a text, any other number gives an empty one.
  return number >= 1 && number <= 6 ? QString::fromLatin1(texts[std::size_t(number - 1)]) : QString();
}

void PrintTableHeader(PrintTarget& target, PrintSettings& settings, const std::vector<int>&, double)
{
  // Checked before anything is printed, so that a break cannot fall between the headings and the
  // rule under them.
  PrintUtilities::CheckPageBreak(target, settings, 3);
  target.FontBold = true;
  const QString caption = QStringLiteral("Bending moment (kN.m)");
  // Print starts at the current position, so the caption's width is taken off to make it end at
  // column 27. Bold is switched on first because the width is measured in the font in use.
  target.CurrentX = TabToX(target, 27) - target.TextWidth(caption);
  target.Print(caption);
  target.FontBold = false;
  PrintUtilities::PrintCellCentered(target, 46, "Mu");
  PrintUtilities::PrintCellCentered(target, 63, "Ultimate");
  PrintUtilities::PrintCellCentered(target, 79, "Applied");
  PrintUtilities::PrintCellCentered(target, 95, "%");
  PrintUtilities::NewLine(target);
  PrintUtilities::PrintRule(target, TabToX(target, 99));
}

void PrintCheckTable(PrintTarget& target, PrintSettings& settings, const KespRule::RuleRunResults& results,
                     const Ergon2000::TY_UltOptions& options, const std::vector<int>& columns, double tableWidth)
{
  const NearestRounding nearest;
  // A run kind other than 1, 2 or 3 prints no title, but the options and the table still follow.
  switch (results.Options.RunKind) {
  case 1:
    PrintUtilities::PrintTitle(target, QStringLiteral("Ultimate strength check"), tableWidth, 1.0);
    break;
  case 2:
    PrintUtilities::PrintTitle(target, QStringLiteral("Ultimate strength check - Corroded scantling"), tableWidth, 1.0);
    break;
  case 3:
    PrintUtilities::PrintTitle(target, QStringLiteral("Ultimate strength check - Corroded scantling - Vodu"), tableWidth, 1.0);
    break;
  default:
    break;
  }
  // All four options must match: standard control, a fixed horizontal/vertical curvatures ratio,
  // that ratio exactly 0, and net scantling. A ratio of 0.01 already drops the subtitle.
  if (options.Solution == 2 && options.MomentOption == 5 && options.Ratio == 0.0f && options.NetScantling != 0)
    PrintUtilities::PrintTitle(target, QStringLiteral("( rule calculation )"), tableWidth, 1.0);
  PrintUtilities::NewLine(target);

  PrintUtilities::PrintTitle(target, QStringLiteral("Calculation options"), std::nullopt, 0.0);
  PrintUtilities::PrintRule(target, TabToX(target, 53));
  const int valueColumn = 16; // between the first two columns
  PrintUtilities::PrintCellLeft(target, 1, "Scantling:");
  PrintUtilities::PrintCellLeft(target, valueColumn, options.NetScantling != 0 ? "Net" : "Gross");
  PrintUtilities::PrintCellLeft(target, 1, "Solution:");
  PrintUtilities::PrintCellLeft(target, valueColumn, SolutionText(options.Solution));
  PrintUtilities::PrintCellLeft(target, 1, "Moment:");
  PrintUtilities::PrintCellLeft(target, valueColumn, MomentText(options.MomentOption));
  PrintUtilities::PrintCellLeft(target, 1, "Ratio:");
  PrintUtilities::PrintCellLeft(target, valueColumn, fmt(options.Ratio, RatioFormat));
  PrintUtilities::NewLine(target);
  PrintUtilities::NewLine(target);

  PrintTableHeader(target, settings, columns, tableWidth);
  const CheckValues v = CheckValuesOf(results);
  // A moment the run did not find has no capacity and no ratio: said so,
  // not printed as 0 and a ratio of 0.00 % that reads as a pass.
  const QString notComputed = QStringLiteral("N.C.");
  // `growing` matters only when `found` is false, and changes only the Mu cell to "no maximum".
  // The applied moment is printed in either case, since it comes from the loads and not from the
  // capacity run. The ratio is held as a fraction: 0.853 prints as 85.30.
  const auto row = [&](const char* label, bool found, bool growing, float mu, float ultimate, float applied, float ratio) {
    PrintUtilities::PrintCellLeft(target, 1, label);
    PrintUtilities::PrintDotsRight(target, 51, found ? momentText(mu) : growing ? QStringLiteral("no maximum") : notComputed);
    PrintUtilities::PrintCellRight(target, 67, found ? momentText(ultimate) : notComputed);
    PrintUtilities::PrintCellRight(target, 83, momentText(applied));
    PrintUtilities::PrintCellCentered(target, 95, found ? fmt(double(ratio) * 100.0, RatioFormat) : notComputed);
  };
  row("Hogging", v.HogFound, v.HogNoMaximum, v.HogMu, v.HogUltimate, v.HogApplied, v.HogRatio);
  PrintUtilities::NewLine(target);
  row("Sagging", v.SagFound, v.SagNoMaximum, v.SagMu, v.SagUltimate, v.SagApplied, v.SagRatio);
  // A null name marks a side that did reach a maximum, and the loop skips it. The names point to
  // string literals, so they outlive the array.
  const std::pair<const char*, float> growing[] = {{v.HogNoMaximum ? "Hogging" : nullptr, v.HogLargest},
                                                   {v.SagNoMaximum ? "Sagging" : nullptr, v.SagLargest}};
  for (const auto& [side, largest] : growing) {
    if (!side)
      continue;
    PrintUtilities::NewLine(target);
    std::string note = "* ";
    note += side;
    note += ": ";
    note += KespRule::UltNoMaximumText;
    note += "; largest moment reached ";
    note += momentText(largest).toStdString();
    note += " kN.m";
    PrintUtilities::PrintCellLeft(target, 1, QString::fromStdString(note));
  }
  // Each side without a moment says why, a moment found by a run that
  // stopped after its maximum says where it stopped, and a run whose
  // curvature range was extended says how far.
  const KespRule::HullGirderCheck& check = results.Global.Check;
  for (std::size_t i = 1; i <= 2; ++i) {
    // Goes through pointers so that the body can tell by address which of the two texts it holds:
    // only a cause, and only on a side without a moment, gets the words "not computed". An empty
    // text prints no line.
    for (const std::string* text : {&check.UltCause[i], &check.UltRange[i]}) {
      if (text->empty())
        continue;
      PrintUtilities::NewLine(target);
      std::string note = i == 1 ? "* Hogging: " : "* Sagging: ";
      if (text == &check.UltCause[i] && !check.UltFound[i])
        note += "not computed: ";
      note += *text;
      note += ".";
      PrintUtilities::PrintCellLeft(target, 1, QString::fromStdString(note));
    }
  }
}

void PrintChapter(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const KespRule::RuleRunResults& results,
                  const Ergon2000::TY_UltResult& ultimate, const Ergon2000::TY_UltOptions& options)
{
  // PrintCheckTable uses the width derived from the last of these tabs for its titles. The cells
  // give their column numbers directly, so moving a tab here does not move a cell.
  const std::vector<int> columns = {1, 30, 41, 47, 53, 63, 67, 79, 83, 95, 99, 100};
  const double tableWidth = PrintUtilities::LastTabX(target, columns);
  PrintCheckTable(target, settings, results, options, columns, tableWidth);
  // On the printer the plot stays below the table after five blank lines.
  if (target.isPrinter()) {
    for (int i = 0; i < 5; ++i)
      PrintUtilities::NewLine(target);
  } else {
    // Never fits: the plot begins on a new preview page.
    PrintUtilities::CheckPageBreak(target, settings, PrintUtilities::ForcedBreak);
  }
  // Must come after the break above, since the rectangle's top is the current print position.
  const PlotRect r = PlotRectangle(target);
  PlotUltimateStrength(target, ultimate, bsd, CheckValuesOf(results), r.Left, r.Top, r.Width, r.Height);
}

// ---------------------------------------------------------------------------

PlotFrame::PlotFrame(PrintTarget& target, double yMax, const PlotRect& rect) : myTarget(target), myYMax(yMax), myRect(rect) {}

double PlotFrame::toCmX(double x) const
{
  // Plot x -110 falls on the left edge, 0 on the middle and 110 on the right edge.
  return myRect.Left + (x + XHalf) * myRect.Width / (2.0 * XHalf);
}

double PlotFrame::toCmY(double y) const
{
  // Plot y grows upwards and the target's downwards, hence the minus sign. With Top 8, Height 12
  // and yMax 6500, the y values 6500, 0 and -6500 land on 8, 14 and 20. yMax must not be 0.
  return myRect.Top + myRect.Height / 2.0 - y * myRect.Height / (2.0 * myYMax);
}

double PlotFrame::textWidth(const QString& text) const
{
  // Measures through PrintRichText, so that marks such as ^ and _ count as they do when a title is
  // printed that way. The result is turned into plot units and needs a rectangle with a width.
  return PrintUtilities::PrintRichText(myTarget, text, true) * 2.0 * XHalf / myRect.Width;
}

double PlotFrame::plainTextWidth(const QString& text) const
{
  // For text that goes out through Print, where marks are ordinary characters; printNote wraps by
  // this width.
  return myTarget.TextWidth(text) * 2.0 * XHalf / myRect.Width;
}

double PlotFrame::textHeight(const QString& text) const
{
  // Negative because plot y grows upwards: adding the result to a y moves one line down,
  // subtracting it moves one line up.
  return -myTarget.TextHeight(text) * 2.0 * myYMax / myRect.Height;
}

void PlotFrame::line(double x1, double y1, double x2, double y2) const
{
  myTarget.Line(toCmX(x1), toCmY(y1), toCmX(x2), toCmY(y2));
}

void PlotFrame::moveTo(double x, double y) const
{
  myTarget.CurrentX = toCmX(x);
  myTarget.CurrentY = toCmY(y);
}

void PlotFrame::print(const QString& text, double x, double y) const
{
  moveTo(x, y);
  myTarget.Print(text);
}

double Log10(double value)
{
  // Needs a positive value, which both axis functions' callers ensure. The quotient can fall a
  // hair beside a whole number, so round the result to nearest and do not truncate it.
  return std::log(value) / std::log(10.0);
}

void DrawCurvatureAxis(const PlotFrame& frame, double kappa, double yMax, double xHalf)
{
  PrintTarget& target = frame.target();
  const double xm = Outils::RoundTo(static_cast<float>(kappa * 1.0e6), 1) + 0.1;
  // A tick every 10 units, and none outside the frame whatever the scale.
  const int inFrame = static_cast<int>(std::floor(xHalf / 10.0));
  // A kappa of 3e-6 asks for about 31 ticks on each side. With xHalf 110 the limit is 11, whose
  // last tick lies on the frame.
  const int n = std::min(static_cast<int>(10.0 * xm), inFrame);
  const double savedSize = target.FontSize;
  target.FontSize = 11.0;
  target.FontSize -= target.FontSize / 6.0;
  // Half a text line, and negative. The sign makes no difference to the ticks but decides the side
  // of the labels below.
  const double t = frame.textHeight(QStringLiteral("1")) / 2.0;
  for (int j = -n; j <= n; ++j) {
    frame.line(10.0 * j, -t, 10.0 * j, t);
    // Only every fifth tick has a label, and the origin has none: j = 5 stands at x = 50 and reads
    // 0.5.
    if (j != 0 && j % 5 == 0) {
      const QString label = fmt(j / 10.0, "0.0#");
      // As t is negative, labels right of the origin hang below the axis and those on the left
      // stand above it. Both keep the same gap and stay in the quarters that the hogging and
      // sagging headings do not use.
      frame.print(label, 10.0 * j - frame.textWidth(label) / 2.0, j > 0 ? 1.5 * t : -3.5 * t);
    }
  }
  target.FontSize = 12.0;
  target.FontBold = true;
  const QString title = QStringLiteral("10^-^6 m^-^1");
  frame.moveTo(xHalf - 2.0 * frame.textWidth(title), -yMax / 9.0);
  PrintUtilities::PrintRichText(target, title);
  target.FontBold = false;
  target.FontSize = savedSize;
}

void DrawMomentAxis(const PlotFrame& frame, double yMax)
{
  PrintTarget& target = frame.target();
  const double savedSize = target.FontSize;
  target.FontSize = 11.0;
  // One power below the nearest one to yMax, so that the axis gets several steps: a yMax of 1300
  // gives e = 2 and steps of 100.
  const int e = static_cast<int>(std::nearbyint(Log10(yMax))) - 1;
  const double step = std::pow(10.0, e);
  // One step fewer than fit, so that the half-step ticks, which reach n + 0.5, stay inside the
  // frame. For yMax 1300 and step 100, n is 12 and the highest half tick is at 1250.
  const int n = static_cast<int>(Outils::RoundTo(static_cast<float>(yMax / step), 0)) - 1;
  for (int t = -n; t <= n; ++t)
    frame.line(-3.0, (t + 0.5) * step, 3.0, (t + 0.5) * step);
  const double h = frame.textHeight();
  for (int t = -n; t <= n; ++t) {
    if (t == 0)
      continue;
    frame.line(-4.5, t * step, 4.5, t * step);
    // Moved up by half a line: the label stands centred on its tick.
    frame.print(fmt(t, "0.#"), t < 0 ? 6.0 : -9.0, t * step - h / 2.0);
  }
  target.FontSize = 12.0;
  target.FontBold = true;
  const QString title = QStringLiteral("10^") + QString::number(e) + QStringLiteral(" kN.m");
  frame.moveTo(-1.7 * frame.textWidth(title), 0.9 * yMax);
  PrintUtilities::PrintRichText(target, title);
  target.FontBold = false;
  target.FontSize = savedSize;
}

void DrawMomentAxisScaled(const PlotFrame& frame, double yMax, int n)
{
  PrintTarget& target = frame.target();
  const double savedSize = target.FontSize;
  target.FontSize = 9.0;
  const double a = 1.5 * frame.textWidth(QStringLiteral("__")) / 2.0; // "_" alone is a subscript mark
  // The width of "__" sets the half length of the main ticks, so they follow the font size.
  const double h = frame.textHeight() / 2.0;
  const double power = std::pow(10.0, n);
  const double r = yMax / power;
  // Coarser steps for a taller scale keep the number of labels down. With yMax 6500 and n = 4, r
  // is 0.65 and s is 0.25, a step of 2500.
  const double s = r <= 3.0 ? 0.25 : (r <= 6.0 ? 0.5 : 0.75);
  const double step = s * power;
  int m = 0;
  // Stops a third of a step below the frame, so that no label touches it. For yMax 6500 and step
  // 2500 the limit is about 5667: ticks at 2500 and 5000, and m ends as 2.
  for (int i = 1; i * step <= yMax - step / 3.0; ++i) {
    frame.line(-a, i * step, a, i * step);
    frame.print(fmt(i * s, "0.00"), -14.0, i * step - h);
    m = i;
  }
  // Repeats below the axis exactly the ticks that fitted above it, with the labels on the right
  // side. If none fitted, m is 0 and neither this loop nor the next one runs.
  for (int j = -m; j <= -1; ++j) {
    frame.line(-a, j * step, a, j * step);
    frame.print(fmt(j * s, "0.00"), 9.0, j * step - h);
  }
  // Half ticks from -(m - 0.5) to m - 0.5 steps, so none lies beyond the outermost labelled tick.
  for (int j = -m; j <= m - 1; ++j)
    frame.line(-3.0, (j + 0.5) * step, 3.0, (j + 0.5) * step);
  target.FontSize = 12.0;
  target.FontBold = true;
  const QString title = QStringLiteral("10^") + QString::number(n) + QStringLiteral(" kN.m");
  frame.moveTo(-2.0 * frame.textWidth(title), 0.9 * yMax);
  PrintUtilities::PrintRichText(target, title);
  target.FontBold = false;
  target.FontSize = savedSize;
}

void PlotUltimateStrength(PrintTarget& target, const Ergon2000::TY_UltResult& ultimate, const BsdRecord& bsd, const CheckValues& check,
                          double left, double top, double width, double height)
{
  // The rounding of the powers of ten below uses std::nearbyint, which follows the current
  // rounding mode.
  const NearestRounding nearest;
  const double savedX = target.CurrentX, savedY = target.CurrentY, savedSize = target.FontSize;
  Draw::DrawSurface& dc = target.surface();
  const Draw::Pen savedPen = dc.pen();
  // Each curve over the steps its run computed: a run that stopped early
  // ends there, and is not drawn on as moments of 0.
  const int hogSteps = std::clamp(int(ultimate.HogLastStep), 0, Ergon2000::StepLimit);
  const int sagSteps = std::clamp(int(ultimate.SagLastStep), 0, Ergon2000::StepLimit);
  // The scale from both computed maxima, whichever sign a maximum comes
  // with, and the applied moments within the frame.
  double largest = 0.0;
  // The maximum of a side without steps is left out, so it cannot stretch the scale for a curve
  // that is not drawn.
  if (hogSteps > 0)
    largest = std::max(largest, std::fabs(double(ultimate.HogMaximum)));
  if (sagSteps > 0)
    largest = std::max(largest, std::fabs(double(ultimate.SagMaximum)));
  const double applied = std::max(std::fabs(double(check.HogApplied)), std::fabs(double(check.SagApplied)));
  // The factor leaves headroom: a largest moment of 5000 gives yMax 6500. An infinite moment gives
  // 0, and the block below is then skipped.
  const double yMax = std::isfinite(largest) && std::isfinite(applied) ? 1.3 * std::max(largest, applied) : 0.0;
  // 100 steps across each half, or the longer run of a range extended
  // beyond them.
  const double xPerStep = 100.0 / std::max({Ergon2000::StepCount, hogSteps, sagSteps});
  // PlotFrame divides by yMax, width and height, and the axis functions take a logarithm, so all
  // three must be positive. Without them only the saved state is put back.
  if (yMax > 0.0 && width > 0.0 && height > 0.0) {
    const PlotFrame frame(target, yMax, {left, top, width, height});
    const bool printer = target.isPrinter();
    setPen(target, 1, Draw::PenStyle::Solid, 0);
    frame.line(-XHalf, yMax, XHalf, yMax);
    frame.line(XHalf, yMax, XHalf, -yMax);
    frame.line(XHalf, -yMax, -XHalf, -yMax);
    frame.line(-XHalf, -yMax, -XHalf, yMax);
    frame.line(-XHalf, 0.0, XHalf, 0.0);
    frame.line(0.0, -yMax, 0.0, yMax);

    // The curvature scale is kept in 1/mm by the ultimate strength library.
    DrawCurvatureAxis(frame, double(ultimate.CurvatureMax) * 1000.0, yMax, XHalf);
    // A scale by the ultimate moment's power of ten needs a positive moment.
    if (check.HogMu <= 0.0f)
      DrawMomentAxis(frame, yMax);
    else
      DrawMomentAxisScaled(frame, yMax, static_cast<int>(std::nearbyint(Log10(check.HogMu))));

    target.FontSize = 13.0;
    target.FontBold = true;
    frame.print(QStringLiteral("HOGGING"), XHalf - frame.textWidth(QStringLiteral("HOGGING")), yMax);
    // Subtracting the negative height puts the top of the text one line above the lower edge, so
    // the word stands inside the frame.
    frame.print(QStringLiteral("SAGGING"), -XHalf, -yMax - frame.textHeight(QStringLiteral("SAGGING")));
    target.FontSize = savedSize;

    if (bsd.Sd[1] < 150.0f) {
      const QString first = QStringLiteral("The ultimate bending moment capacity");
      const double x = XHalf - frame.textWidth(first);
      // Starts two lines above the lower edge, so the second line ends on the frame. Both lines
      // share the left edge set by the first, longer one.
      const double y = -yMax - 2.0 * frame.textHeight(first);
      frame.print(first, x, y);
      frame.print(QStringLiteral("is not a rule requirement"), x, y + frame.textHeight());
    }

    // These arrays go together by index: entry k of the curves, names, printer styles and screen
    // colours must describe the same curve.
    const std::array<const Ergon2000::StepValues*, 3> hog = {&ultimate.HogVertical, &ultimate.HogHorizontal, &ultimate.HogMoment};
    const std::array<const Ergon2000::StepValues*, 3> sag = {&ultimate.SagVertical, &ultimate.SagHorizontal, &ultimate.SagMoment};
    const std::array<const char*, 3> names = {" Vertical ", " Horizontal  ", " Resultant "};
    const std::array<Draw::PenStyle, 3> printerStyles = {Draw::PenStyle::Solid, Draw::PenStyle::Dash, Draw::PenStyle::Dot};
    const std::array<std::uint32_t, 3> screenColours = {rgb(0, 0, 255), rgb(0, 255, 0), rgb(255, 0, 0)};
    const int printerPixels = PrintedLinePixels(dc.dotsPerInchX());
    const double lineHeight = frame.textHeight();
    for (std::size_t k = 0; k < 3; ++k) {
      if (printer)
        setPen(target, printerPixels, printerStyles[k], 0);
      else
        setPen(target, 2, Draw::PenStyle::Solid, screenColours[k]);
      legend(frame, QString::fromLatin1(names[k]), yMax + double(k) * lineHeight);
      const Ergon2000::StepValues& h = *hog[k];
      const Ergon2000::StepValues& s = *sag[k];
      // Joins point i - 1 to point i, so a run of n steps draws n segments from n + 1 values, the
      // first one on the moment axis.
      for (int i = 1; i <= hogSteps; ++i)
        frame.line((i - 1) * xPerStep, h[std::size_t(i - 1)], i * xPerStep, h[std::size_t(i)]);
      // Only x is mirrored to put sagging in the left half; the moments keep the sign they are
      // stored with.
      for (int i = 1; i <= sagSteps; ++i)
        frame.line(-(i - 1) * xPerStep, s[std::size_t(i - 1)], -i * xPerStep, s[std::size_t(i)]);
    }

    if (printer)
      setPen(target, printerPixels, Draw::PenStyle::DashDotDot, 0);
    else
      setPen(target, 1, Draw::PenStyle::DashDot, rgb(225, 0, 225));
    legend(frame, QStringLiteral(" Applied "), yMax + 3.0 * lineHeight);
    // Each applied moment is a level line across its own half only, to be compared with the curve
    // there.
    frame.line(0.0, check.HogApplied, XHalf, check.HogApplied);
    frame.line(-XHalf, check.SagApplied, 0.0, check.SagApplied);

    // What a person must know to read the curves: a side without a curve
    // and why, in its own half; how far an extended range went, in the
    // free quarter below the hogging side's axis, clear of the moment
    // scale's labels.
    setPen(target, 1, Draw::PenStyle::Solid, 0);
    // Each note runs from x to 5 units short of the frame or the axis.
    const auto note = [&](const std::string& text, double x, double y) {
      return printNote(frame, QString::fromStdString(text), x, y, (x < 0.0 ? 0.0 : XHalf) - 5.0 - x);
    };
    if (hogSteps == 0)
      note("No hogging curve: " + (check.HogCause.empty() ? std::string("no step was computed") : check.HogCause) + ".", 5.0,
           0.6 * yMax);
    if (sagSteps == 0)
      note("No sagging curve: " + (check.SagCause.empty() ? std::string("no step was computed") : check.SagCause) + ".",
           -XHalf + 5.0, -0.3 * yMax);
    // Shared by the two range notes: the sagging one goes below the hogging one, however many
    // lines that took, or takes its place if there is none.
    double y = -0.3 * yMax;
    if (!check.HogRange.empty())
      y = note("Hogging: " + check.HogRange + ".", 30.0, y);
    if (!check.SagRange.empty())
      note("Sagging: " + check.SagRange + ".", 30.0, y);
  }
  // The earlier pen comes back with its width and style but in colour 0, and the text colour is
  // set to match, so no curve colour carries over into later output.
  Draw::Pen restored = savedPen;
  restored.colour = 0;
  dc.selectPen(restored);
  dc.setTextColor(0);
  target.FontSize = savedSize;
  target.CurrentX = savedX;
  target.CurrentY = savedY;
}

} // namespace PrintUltimateStrengthCheck

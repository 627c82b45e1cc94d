#pragma once
// The ultimate strength chapter of the section rule program's result report
// (its entry PrintChapter is declared with the other chapters in
// ReportChapters.h) and its moment-curvature plot, which the main window's
// plot command also draws on a page of the report preview.
//
// The plot is drawn in its own coordinates: x from -110 (sagging side) to
// +110 (hogging side), point i of the curve tables at x = ±i; y from -yMax
// to +yMax upward, in kN.m. Text heights measured in these coordinates are
// negative, as the vertical axis points upward.

#include "ReportChapters.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace PrintUltimateStrengthCheck {

// The values of the hull girder ultimate check that the chapter prints and
// the plot reads, kN.m; ratios as fractions.
struct CheckValues
{
  float HogMu = 0.0f, SagMu = 0.0f;
  float HogUltimate = 0.0f, SagUltimate = 0.0f;
  float HogApplied = 0.0f, SagApplied = 0.0f;
  float HogRatio = 0.0f, SagRatio = 0.0f;
  // Whether the run found each side's ultimate moment; for a side whose
  // moment still grew at the end of the curvature range, the largest it
  // reached (0 otherwise).
  bool HogFound = true, SagFound = true;
  bool HogNoMaximum = false, SagNoMaximum = false;
  float HogLargest = 0.0f, SagLargest = 0.0f;
  // Why a side has no moment, or where its run stopped after it; how far a
  // run whose curvature range was extended went (empty otherwise).
  std::string HogCause, SagCause;
  std::string HogRange, SagRange;
};
CheckValues CheckValuesOf(const KespRule::RuleRunResults& results);

// The width in device pixels of the printed curves and applied moments:
// a 150th of an inch. A pen of one pixel of a 600 dpi page draws dashes and
// dots so short that they merge into a solid line on any coarser output.
int PrintedLinePixels(int dotsPerInch);

// The rectangle of the plot below the current position, in the target's
// centimetres: nearly the whole width, and a height of 11.5 cm or the
// page's height when smaller, rounded half to even (12 on a full page).
struct PlotRect
{
  double Left = 0.0, Top = 0.0, Width = 0.0, Height = 0.0;
};
PlotRect PlotRectangle(const PrintTarget& target);

// The options' lists, 1-based; an empty text outside them.
QString SolutionText(std::int32_t number);
QString MomentText(std::int32_t number);

void PrintTableHeader(PrintTarget& target, PrintSettings& settings, const std::vector<int>& columns, double tableWidth);
void PrintCheckTable(PrintTarget& target, PrintSettings& settings, const KespRule::RuleRunResults& results,
                     const Ergon2000::TY_UltOptions& options, const std::vector<int>& columns, double tableWidth);

// The plot in the rectangle (target's centimetres). The target's position,
// pen and font size are as they were when it returns; the pen and text
// colour black. Its vertical scale comes from the larger of both computed
// maxima (as magnitudes: the sagging one may come either way), and takes
// the applied moments in; its horizontal scale from the longer run, 100
// steps or the steps of a range extended beyond them. Each curve ends at
// its last computed step; a side without a step says so with its cause,
// and a range that was extended says how far. Without any step nor applied
// moment nothing is drawn.
void PlotUltimateStrength(PrintTarget& target, const Ergon2000::TY_UltResult& ultimate, const BsdRecord& bsd, const CheckValues& check,
                          double left, double top, double width, double height);

// The plot's coordinates on the target, for the axis procedures.
class PlotFrame
{
public:
  PlotFrame(PrintTarget& target, double yMax, const PlotRect& rect);
  PrintTarget& target() const { return myTarget; }
  double yMax() const { return myYMax; }
  double toCmX(double x) const;
  double toCmY(double y) const;
  // Text sizes in plot units (heights negative).
  double textWidth(const QString& text) const;
  double textHeight(const QString& text = QString()) const;
  // The width of a plain text (no rich-text marks) in plot units.
  double plainTextWidth(const QString& text) const;
  void line(double x1, double y1, double x2, double y2) const;
  // Moves the print position to the point (the text's upper left corner).
  void moveTo(double x, double y) const;
  void print(const QString& text, double x, double y) const;

private:
  PrintTarget& myTarget;
  double myYMax;
  PlotRect myRect;
};

// The curvature scale κ in 1/m. Ticks every 10 units, those of the
// frame's range only.
void DrawCurvatureAxis(const PlotFrame& frame, double kappa, double yMax, double xHalf);
void DrawMomentAxis(const PlotFrame& frame, double yMax);
void DrawMomentAxisScaled(const PlotFrame& frame, double yMax, int n);
double Log10(double value);

} // namespace PrintUltimateStrengthCheck

// The risk-of-resonance chapter: for every compartment with free surfaces,
// the sloshing periods of each filling level against the ship's roll, pitch
// and sway periods, computed from the basic ship data when printed and
// never stored.

#include "CRuleKernel.h"
#include "FIke2_Extent.h"
#include "PrintUtilities.h"
#include "report/PrDataCells.h"
#include "report/PrDataChapters.h"

#include <algorithm>

using namespace PrintUtilities;

namespace {
// Prints, for each compartment that has filling levels, a table that sets its sloshing periods
// against the ship's own motion periods. PrintResonanceChapter computes the figures with
// ComputeResonanceData and hands them to PrintResonanceRisk, which walks the entries and draws
// title, label lines, heading and one row per level. An entry holds bulkhead and side numbers
// instead of a copy of the compartment, so the data must be printed with the same arrangement it
// was computed from. Columns, bulkheads, sides and levels all count from 1.
const PrData::ColumnSet ResonanceColumns{2, 6, 20, 30, 40, 50, 65, 75, 85, 88};
constexpr const char* ResonanceLengthFormat = "#0.000";
constexpr const char* ResonancePeriodFormat = "#0.00";

// A period of 0 is none: no free surface that way, or no liquid.
QString resonancePeriod(float value)
{
  // The comparison is exact: only a true zero becomes dashes, and a tiny nonzero period still goes
  // through the number format.
  return value == 0.0f ? QStringLiteral("--") : PrDataCells::Formatted(value, ResonancePeriodFormat);
}

const char* resonanceRisk(bool yes)
{
  return yes ? "YES" : "NO";
}

const CompartmentRecord& resonanceCompartment(const BhaRecord& bha, const PrData::ResonanceEntry& entry)
{
  // Side indexes the array directly with 1 or 2, as ComputeResonanceData stored it.
  return PrDataCells::Item(bha.Bulkheads, entry.Bulkhead).Compartments[static_cast<std::size_t>(entry.Side)];
}

QString resonanceChapterTitle()
{
  return QStringLiteral("Evaluation of ") + PrDataCells::ChapterName(PrData::ChapterResonance);
}

void printResonanceTitle(PrintTarget& target, const QString& title, double width)
{
  PrintTitle(target, title, width);
  PrDataCells::CloseTable(target, width);
}

// The compartment's title and caption, printed again at the top of a new page.
void printResonanceEntryTitle(PrintTarget& target, const PrData::ResonanceEntry& entry, double width)
{
  QString title = resonanceChapterTitle();
  title += QStringLiteral(" - ");
  title += QStringLiteral("Bulkead n° ");
  title += PrDataCells::Formatted(static_cast<int>(entry.Bulkhead), "#0");
  printResonanceTitle(target, title, width);
  PrData::PrintCompartmentCaption(target, entry.Side == 1 ? QStringLiteral("Forward") : QStringLiteral("Aftward"), ResonanceColumns(2));
  NewLine(target);
}

// Label, leader dots up to column 8, the value's point three characters
// further and its unit from eight characters after column 8.
void printResonanceLabelLine(PrintTarget& target, const char* label, float value, const char* format, const char* unit)
{
  PrintLabelValue(target, ResonanceColumns(1), ResonanceColumns(8), label, value, format);
  // Column 8 stands at 75, so the units start at 83 on each label line and line up below each
  // other.
  PrintCellLeft(target, ResonanceColumns(8) + 8, unit);
  NewLine(target);
}
} // namespace

PrData::ResonanceData PrData::ComputeResonanceData(const BhaRecord& bha, const BsdRecord& bsd)
{
  // The rule parameters write the ballast draught used and the hull's
  // modulus into the record they read: a copy keeps the program's ship as read.
  BsdRecord ship = bsd;
  RuleParameters rp;
  // Must run before the ship motions, which take both the filled parameters and the same ship
  // copy.
  CRuleKernel::ComputeRuleParameters(ship, rp);
  ShipMotions motions;
  CRuleKernel::ComputeShipMotions(ship, motions, rp);
  ResonanceData data;
  // Pitch and roll periods exist for two loading conditions, at indexes 1 and 2; sway has a single
  // period. All must be in place before the loop below, which passes them to each sloshing
  // calculation.
  for (std::size_t lc = 1; lc <= 2; ++lc) {
    data.Periods.PitchPeriod[lc] = motions.PitchPeriod[lc];
    data.Periods.RollPeriod[lc] = motions.RollPeriod[lc];
  }
  data.Periods.SwayPeriod = motions.SwayPeriod;
  for (int b = 1; b <= PrDataCells::Count(bha.Bulkheads); ++b) {
    for (int side = 1; side <= 2; ++side) {
      const CompartmentRecord& compartment = PrDataCells::Item(bha.Bulkheads, b).Compartments[static_cast<std::size_t>(side)];
      // A compartment without levels gets no entry, so if none has any the list stays empty and
      // the chapter prints its one-sentence notice.
      if (PrDataCells::Count(compartment.Levels) < 1)
        continue;
      ResonanceEntry& entry = data.Entries.emplace_back();
      entry.Side = static_cast<std::int16_t>(side);
      entry.Bulkhead = static_cast<std::int16_t>(b);
      CRuleKernel::ResonanceEntry results;
      CRuleKernel::SloshingResonance(compartment, results, data.Periods);
      // The results are local to this pass, so their levels can be moved into the entry instead of
      // copied.
      entry.Results = std::move(results.Levels);
    }
  }
  return data;
}

void PrData::PrintResonanceChapter(PrintTarget& target, ReportContext& context, StartHeight start)
{
  // Checked before the computation, so that a cancelled print does not pay for it.
  // PrintResonanceRisk checks again because it can be called with data already computed.
  if (PrintCancelled(target))
    return;
  PrintResonanceRisk(target, context, ComputeResonanceData(context.bha, context.bsd), start);
}

void PrData::PrintCompartmentCaption(PrintTarget& target, const QString& side, int column)
{
  const double y = target.CurrentY;
  // The sample has an accented capital and a descender, so the height covers the full extent of a
  // line.
  const double h = target.TextHeight(QStringLiteral("\u00C9g"));
  PrintCellLeft(target, column, side + QStringLiteral(" compartment :"));
  const double start = TabToX(target, column);
  const double end = target.CurrentX;
  // The distance between the two rules is a twelfth of the text height but at least two pen
  // widths, so that thick pens do not merge them. A height of 0.48 cm gives 0.04 cm, unless the
  // pen is wider than 0.02 cm.
  const double gap = std::max(target.PixelsToCm(target.DrawWidth()) * 2.0, h / 12.0);
  target.Line(start, y + h, end, y + h);
  target.Line(start, y + h + gap, end, y + h + gap);
  // The line end that follows the caption clears the two rules.
  target.CurrentX = 0.0;
  target.CurrentY = y + 2.0 * gap;
}

void PrData::PrintResonanceHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  PrDataCells::PrintHeading(target, width, [&] {
    PrintCellCentered(target, columns(2), "Filling");
    // 35 is the middle of columns 3 to 6 (20 to 50), the group for the inclined ship. The upright
    // group spans columns 7 to 9 (65 to 85), and its middle is column 8 itself.
    PrintCellCentered(target, 35, "Inclined ship cond.");
    PrintCellCentered(target, columns(8), "Upright ship cond.");
    NewLine(target);
    const char* const second[] = {"level", "Free surface", "Ty", "Risk", "Risk", "Free surface", "Tx", "Risk"};
    // Caption k belongs to column k + 2, so the eight captions fill columns 2 to 9. Their order
    // must match the cells PrintResonanceRisk prints in each row.
    for (int k = 0; k < 8; ++k)
      PrintCellCentered(target, columns(k + 2), second[k]);
    NewLine(target);
    const char* const third[] = {"(m)", "breadth (m)", "(s)", "roll", "sway", "length (m)", "(s)", "pitch"};
    for (int k = 0; k < 8; ++k)
      PrintCellCentered(target, columns(k + 2), third[k]);
    NewLine(target);
  });
}

void PrData::PrintResonanceRisk(PrintTarget& target, ReportContext& context, const ResonanceData& data, StartHeight start)
{
  if (PrintCancelled(target))
    return;
  const double width = ResonanceColumns.width(target);
  PrDataCells::StartChapter(target, context.settings, 29, start);
  if (data.Entries.empty()) {
    printResonanceTitle(target, resonanceChapterTitle(), width);
    PrintCellLeft(target, ResonanceColumns(1), "No compartments for risk computation!");
    NewLine(target);
    return;
  }
  for (const ResonanceEntry& entry : data.Entries) {
    const CompartmentRecord& c = resonanceCompartment(context.bha, entry);
    // The answer is not needed here: title and heading follow whether or not a new page was begun.
    CheckPageBreak(target, context.settings, 26);
    printResonanceEntryTitle(target, entry, width);

    const QString destination = PrDataCells::Text(FIke2::MainDestinationText(c.MainDest));
    PrintCellLeft(target, ResonanceColumns(1), "Main destination");
    // The start column is moved left by the length of the text so that it ends near column 9: ten
    // characters give 85 - 10 = 75.
    PrintDotsLeft(target, ResonanceColumns(9) - static_cast<int>(destination.size()), destination);
    NewLine(target);
    // A ballast tank is compared with the ballast condition's periods.
    const std::size_t lc = static_cast<std::size_t>(CRuleKernel::OtherSide(c.MainDest));
    printResonanceLabelLine(target, "Effective length", c.VcoG[2], ResonanceLengthFormat, " m");
    printResonanceLabelLine(target, "Effective breadth", c.VcoG[4], ResonanceLengthFormat, " m");
    // The index lc has to be 1 or 2, the two conditions ComputeResonanceData filled in. The sway
    // period below takes no index.
    printResonanceLabelLine(target, "Roll period (Tr)", data.Periods.RollPeriod[lc], ResonancePeriodFormat, " s");
    printResonanceLabelLine(target, "Pitch period (Tp)", data.Periods.PitchPeriod[lc], ResonancePeriodFormat, " s");
    printResonanceLabelLine(target, "Sway period (Tsw)", data.Periods.SwayPeriod, ResonancePeriodFormat, " s");
    NewLine(target);
    PrintResonanceHeader(target, ResonanceColumns, width);

    // Levels and results are read side by side, so the shorter list sets the number of rows and
    // neither is read past its end.
    const int rows = std::min<int>(PrDataCells::Count(entry.Results), PrDataCells::Count(c.Levels));
    for (int f = 1; f <= rows; ++f) {
      // When the table runs on to a new page, the compartment title and the column heading are
      // repeated before the row.
      if (CheckPageBreak(target, context.settings, 2)) {
        printResonanceEntryTitle(target, entry, width);
        PrintResonanceHeader(target, ResonanceColumns, width);
      }
      const FillingLevelRecord& level = PrDataCells::Item(c.Levels, f);
      const CRuleKernel::SloshingLevelResult& result = PrDataCells::Item(entry.Results, f);
      PrintCellCentered(target, ResonanceColumns(2), PrDataCells::Formatted(level.Level, ResonanceLengthFormat));
      PrintCellCentered(target, ResonanceColumns(3), PrDataCells::Formatted(level.FreeBreadth, ResonanceLengthFormat));
      PrintCellCentered(target, ResonanceColumns(4), resonancePeriod(result.Ty));
      PrintCellCentered(target, ResonanceColumns(5), resonanceRisk(result.RollRisk));
      PrintCellCentered(target, ResonanceColumns(6), resonanceRisk(result.SwayRisk));
      PrintCellCentered(target, ResonanceColumns(7), PrDataCells::Formatted(level.FreeLength, ResonanceLengthFormat));
      PrintCellCentered(target, ResonanceColumns(8), resonancePeriod(result.Tx));
      PrintCellCentered(target, ResonanceColumns(9), resonanceRisk(result.PitchRisk));
      NewLine(target);
    }
    NewLine(target);
  }
}

// The risk-of-resonance chapter: the sloshing periods of every compartment
// with free surfaces against the ship's periods, evaluated when printed.

#include "report/MPrintData_Resonance.h"

#include "FIke2_Extent.h"
#include "PrintUtilities.h"

#include <algorithm>

using namespace PrintUtilities;

namespace {
// Columns numbered from 1 by resonanceLevelTab: tab 1 carries the labels, tabs 2 to 9 the eight
// table columns. Nothing is printed at tab 10 (column 88), which only widens the chapter.
const std::vector<int> ResonanceLevelTabs{2, 6, 20, 30, 40, 50, 65, 75, 85, 88};
constexpr const char* ResonanceLengthFormat = "#0.000";
constexpr const char* ResonancePeriodFormat = "#0.00";

// Takes a tab number from 1 to 10 and gives its column, so tab 8 is column 75. The index is
// unchecked: 0 would wrap round to a huge one.
int resonanceLevelTab(int n)
{
  return ResonanceLevelTabs[static_cast<std::size_t>(n - 1)];
}

void endResonanceLine(PrintTarget& target)
{
  target.Print(QString(), true);
}

QString resonanceNumber(float value, const char* format)
{
  return Value(value).formatted(format);
}

// A period of 0 is none: no free surface there, or no liquid.
QString resonancePeriod(float value)
{
  // The comparison is exact, so only a true 0 becomes dashes; a tiny period such as 0.001 still
  // goes through the two-decimal format.
  return value == 0.0f ? QStringLiteral("--") : resonanceNumber(value, ResonancePeriodFormat);
}

const char* resonanceRisk(bool yes)
{
  return yes ? "YES" : "NO";
}

void printResonanceTitle(PrintTarget& target, double width)
{
  std::string title = "Evaluation of ";
  title += MPrintData::ChapterTitle(MPrintData::ChapterResonance);
  PrintTitle(target, QString::fromStdString(title), width);
  PrintRule(target, width);
  endResonanceLine(target);
}

// Label, leader dots up to tab 8, the value on its decimal point three
// columns further and the unit five columns after that.
void printResonanceLabelLine(PrintTarget& target, const char* label, float value, const char* format, const char* unit)
{
  PrintLabelValue(target, resonanceLevelTab(1), resonanceLevelTab(8), label, value, format);
  // Tab 8 is column 75, so the unit starts at column 83 and stays within the right edge at 88.
  PrintCellLeft(target, resonanceLevelTab(8) + 8, unit);
  endResonanceLine(target);
}
} // namespace

namespace MPrintData {

// Checks for cancelling before it evaluates, so a cancelled print does not pay for the
// computation. The three-argument call below reaches the other overload through its defaulted
// start height.
void PrintResonance(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  PrintResonance(target, context, CRuleKernel::EvaluateResonance(context.bsd, context.section));
}

// The evaluation must belong to the section in the context, because its entries refer to
// compartments by their index there. A given start height replaces the current vertical position
// before the first page check.
void PrintResonance(PrintTarget& target, ReportContext& context, const CRuleKernel::ResonanceEvaluation& evaluation, StartHeight start)
{
  if (PrintCancelled(target))
    return;
  if (start)
    target.CurrentY = *start;
  const double width = LastTabX(target, ResonanceLevelTabs);
  CheckPageBreak(target, context.settings, 29);
  printResonanceTitle(target, width);
  // Without entries the chapter still gets its title and one sentence, so the reader sees that it
  // was not left out.
  if (evaluation.Entries.empty()) {
    PrintCellLeft(target, resonanceLevelTab(1), "No compartments for risk computation!");
    endResonanceLine(target);
    return;
  }
  for (const CRuleKernel::ResonanceEntry& entry : evaluation.Entries) {
    // The checked at() throws std::out_of_range for an index outside the list; a negative number
    // becomes a huge one through the cast and is caught as well.
    const CompartmentRecord& compartment = context.section.Compartments.at(static_cast<std::size_t>(entry.Compartment));
    // Roll and pitch periods are kept per loading condition and picked with this index; the sway
    // period is a single value for all compartments.
    const std::size_t lc = static_cast<std::size_t>(CRuleKernel::ResonanceLoadingCondition(compartment));
    if (CheckPageBreak(target, context.settings, 26))
      printResonanceTitle(target, width);
    PrintResonanceCompartmentTitle(target, entry.Compartment, resonanceLevelTab(1));
    endResonanceLine(target);

    const QString destination = QString::fromStdString(FIke2::MainDestinationText(compartment.MainDest));
    PrintCellLeft(target, resonanceLevelTab(1), "Main destination");
    // Subtracting the text's length makes it end at tab 9, column 85: a destination of 10
    // characters starts at column 75.
    PrintDotsLeft(target, resonanceLevelTab(9) - static_cast<int>(destination.size()), destination);
    endResonanceLine(target);
    printResonanceLabelLine(target, "Effective length", compartment.VcoG[2], ResonanceLengthFormat, " m");
    printResonanceLabelLine(target, "Effective breadth", compartment.VcoG[4], ResonanceLengthFormat, " m");
    printResonanceLabelLine(target, "Roll period (Tr)", evaluation.RollPeriod[lc], ResonancePeriodFormat, " s");
    printResonanceLabelLine(target, "Pitch period (Tp)", evaluation.PitchPeriod[lc], ResonancePeriodFormat, " s");
    printResonanceLabelLine(target, "Sway period (Tsw)", evaluation.SwayPeriod, ResonancePeriodFormat, " s");
    endResonanceLine(target);
    PrintResonanceLevelHeader(target, ResonanceLevelTabs, width);

    // Both lists are read at the same index, so the shorter one sets the limit: upper bounds of 5
    // and 3 print levels 1 to 3. Element 0 is not printed.
    const int levels = std::min<int>(SuiteList::upperBound(entry.Levels), SuiteList::upperBound(compartment.Levels));
    for (int j = 1; j <= levels; ++j) {
      // A table continued on a new page repeats the chapter title, the compartment and the
      // headings, as its lines could not be told apart otherwise.
      if (CheckPageBreak(target, context.settings, 2)) {
        printResonanceTitle(target, width);
        PrintResonanceCompartmentTitle(target, entry.Compartment, resonanceLevelTab(1));
        PrintResonanceLevelHeader(target, ResonanceLevelTabs, width);
      }
      const FillingLevelRecord& level = compartment.Levels[static_cast<std::size_t>(j)];
      const CRuleKernel::SloshingLevelResult& result = entry.Levels[static_cast<std::size_t>(j)];
      PrintCellCentered(target, resonanceLevelTab(2), resonanceNumber(level.Level, ResonanceLengthFormat));
      PrintCellCentered(target, resonanceLevelTab(3), resonanceNumber(level.FreeBreadth, ResonanceLengthFormat));
      // Tabs 4 to 6 belong to the inclined ship (Ty against roll and sway), tabs 7 to 9 to the
      // upright ship (Tx against pitch). The order has to follow the headings of
      // PrintResonanceLevelHeader.
      PrintCellCentered(target, resonanceLevelTab(4), resonancePeriod(result.Ty));
      PrintCellCentered(target, resonanceLevelTab(5), resonanceRisk(result.RollRisk));
      PrintCellCentered(target, resonanceLevelTab(6), resonanceRisk(result.SwayRisk));
      PrintCellCentered(target, resonanceLevelTab(7), resonanceNumber(level.FreeLength, ResonanceLengthFormat));
      PrintCellCentered(target, resonanceLevelTab(8), resonancePeriod(result.Tx));
      PrintCellCentered(target, resonanceLevelTab(9), resonanceRisk(result.PitchRisk));
      endResonanceLine(target);
    }
    endResonanceLine(target);
    endResonanceLine(target);
  }
}

void PrintResonanceCompartmentTitle(PrintTarget& target, int compartment, int tab)
{
  QString title = QStringLiteral("Compartment n° ");
  title += Value(compartment).formatted("#0");
  PrintCellLeft(target, tab, title);
  // Taken right after the text is printed, so that both rules end where the title ends.
  const double end = target.CurrentX;
  SkipLine(target, 1.5);
  PrintRule(target, end);
  // A negative skip moves back up for the second rule. The two skips add up to half a line
  // upwards, so changing one alone shifts all that follows.
  SkipLine(target, -2.0);
  PrintRule(target, end);
  target.CurrentX = 0.0;
}

// Needs at least nine tabs, since the loops below reach at(9). The first tab is not used here.
void PrintResonanceLevelHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  auto at = [&tabs](int n) { return tabs[static_cast<std::size_t>(n - 1)]; };
  PrintRule(target, width);
  PrintCellCentered(target, at(2), "Filling");
  // Column 35 is the middle between tabs 3 and 6 of the resonance table (20 and 50), the span of
  // the inclined-ship columns. It is fixed, so it does not follow when other tabs are passed.
  PrintCellCentered(target, 35, "Inclined ship cond.");
  PrintCellCentered(target, at(8), "Upright ship cond.");
  endResonanceLine(target);
  // Entry k stands at tab k + 2, so "Ty" with k = 2 stands at tab 4. This array and the third
  // line's must both keep eight entries in the order of the table's cells.
  const char* const second[] = {"level", "Free surface", "Ty", "Risk", "Risk", "Free surface", "Tx", "Risk"};
  for (int k = 0; k < 8; ++k)
    PrintCellCentered(target, at(k + 2), second[k]);
  endResonanceLine(target);
  const char* const third[] = {"(m)", "breadth (m)", "(s)", "roll", "sway", "length (m)", "(s)", "pitch"};
  for (int k = 0; k < 8; ++k)
    PrintCellCentered(target, at(k + 2), third[k]);
  endResonanceLine(target);
  PrintRule(target, width);
}

} // namespace MPrintData

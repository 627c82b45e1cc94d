// The risk-of-resonance chapter: the sloshing periods of every compartment
// with free surfaces against the ship's periods, evaluated when printed.

#include "report/MPrintData_Resonance.h"

#include "FIke2_Extent.h"
#include "PrintUtilities.h"

#include <algorithm>

using namespace PrintUtilities;

namespace {
const std::vector<int> LevelTabs{2, 6, 20, 30, 40, 50, 65, 75, 85, 88};
constexpr const char* LengthFormat = "#0.000";
constexpr const char* PeriodFormat = "#0.00";

int levelTab(int n)
{
  return LevelTabs[static_cast<std::size_t>(n - 1)];
}

void newLine(PrintTarget& target)
{
  target.Print(QString(), true);
}

QString formatted(float value, const char* format)
{
  return Value(value).formatted(format);
}

// A period of 0 is none: no free surface there, or no liquid.
QString period(float value)
{
  return value == 0.0f ? QStringLiteral("--") : formatted(value, PeriodFormat);
}

const char* risk(bool yes)
{
  return yes ? "YES" : "NO";
}

void printChapterTitle(PrintTarget& target, double width)
{
  std::string title = "Evaluation of ";
  title += MPrintData::ChapterTitle(MPrintData::ChapterResonance);
  PrintTitle(target, QString::fromStdString(title), width);
  PrintRule(target, width);
  newLine(target);
}

// Label, leader dots up to tab 8, the value on its decimal point three
// columns further and the unit five columns after that.
void printPeriodLine(PrintTarget& target, const char* label, float value, const char* format, const char* unit)
{
  PrintLabelValue(target, levelTab(1), levelTab(8), label, value, format);
  PrintCellLeft(target, levelTab(8) + 8, unit);
  newLine(target);
}
} // namespace

namespace MPrintData {

void PrintResonance(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  PrintResonance(target, context, CRuleKernel::EvaluateResonance(context.bsd, context.section));
}

void PrintResonance(PrintTarget& target, ReportContext& context, const CRuleKernel::ResonanceEvaluation& evaluation, StartHeight start)
{
  if (PrintCancelled(target))
    return;
  if (start)
    target.CurrentY = *start;
  const double width = LastTabX(target, LevelTabs);
  CheckPageBreak(target, context.settings, 29);
  printChapterTitle(target, width);
  if (evaluation.Entries.empty()) {
    PrintCellLeft(target, levelTab(1), "No compartments for risk computation!");
    newLine(target);
    return;
  }
  for (const CRuleKernel::ResonanceEntry& entry : evaluation.Entries) {
    const CompartmentRecord& compartment = context.section.Compartments.at(static_cast<std::size_t>(entry.Compartment));
    const std::size_t lc = static_cast<std::size_t>(CRuleKernel::ResonanceLoadingCondition(compartment));
    if (CheckPageBreak(target, context.settings, 26))
      printChapterTitle(target, width);
    PrintResonanceCompartmentTitle(target, entry.Compartment, levelTab(1));
    newLine(target);

    const QString destination = QString::fromStdString(FIke2::MainDestinationText(compartment.MainDest));
    PrintCellLeft(target, levelTab(1), "Main destination");
    PrintDotsLeft(target, levelTab(9) - static_cast<int>(destination.size()), destination);
    newLine(target);
    printPeriodLine(target, "Effective length", compartment.VcoG[2], LengthFormat, " m");
    printPeriodLine(target, "Effective breadth", compartment.VcoG[4], LengthFormat, " m");
    printPeriodLine(target, "Roll period (Tr)", evaluation.RollPeriod[lc], PeriodFormat, " s");
    printPeriodLine(target, "Pitch period (Tp)", evaluation.PitchPeriod[lc], PeriodFormat, " s");
    printPeriodLine(target, "Sway period (Tsw)", evaluation.SwayPeriod, PeriodFormat, " s");
    newLine(target);
    PrintResonanceLevelHeader(target, LevelTabs, width);

    const int levels = std::min<int>(SuiteList::upperBound(entry.Levels), SuiteList::upperBound(compartment.Levels));
    for (int j = 1; j <= levels; ++j) {
      if (CheckPageBreak(target, context.settings, 2)) {
        printChapterTitle(target, width);
        PrintResonanceCompartmentTitle(target, entry.Compartment, levelTab(1));
        PrintResonanceLevelHeader(target, LevelTabs, width);
      }
      const FillingLevelRecord& level = compartment.Levels[static_cast<std::size_t>(j)];
      const CRuleKernel::SloshingLevelResult& result = entry.Levels[static_cast<std::size_t>(j)];
      PrintCellCentered(target, levelTab(2), formatted(level.Level, LengthFormat));
      PrintCellCentered(target, levelTab(3), formatted(level.FreeBreadth, LengthFormat));
      PrintCellCentered(target, levelTab(4), period(result.Ty));
      PrintCellCentered(target, levelTab(5), risk(result.RollRisk));
      PrintCellCentered(target, levelTab(6), risk(result.SwayRisk));
      PrintCellCentered(target, levelTab(7), formatted(level.FreeLength, LengthFormat));
      PrintCellCentered(target, levelTab(8), period(result.Tx));
      PrintCellCentered(target, levelTab(9), risk(result.PitchRisk));
      newLine(target);
    }
    newLine(target);
    newLine(target);
  }
}

void PrintResonanceCompartmentTitle(PrintTarget& target, int compartment, int tab)
{
  QString title = QStringLiteral("Compartment n° ");
  title += Value(compartment).formatted("#0");
  PrintCellLeft(target, tab, title);
  const double end = target.CurrentX;
  SkipLine(target, 1.5);
  PrintRule(target, end);
  SkipLine(target, -2.0);
  PrintRule(target, end);
  target.CurrentX = 0.0;
}

void PrintResonanceLevelHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  auto at = [&tabs](int n) { return tabs[static_cast<std::size_t>(n - 1)]; };
  PrintRule(target, width);
  PrintCellCentered(target, at(2), "Filling");
  PrintCellCentered(target, 35, "Inclined ship cond.");
  PrintCellCentered(target, at(8), "Upright ship cond.");
  newLine(target);
  const char* const second[] = {"level", "Free surface", "Ty", "Risk", "Risk", "Free surface", "Tx", "Risk"};
  for (int k = 0; k < 8; ++k)
    PrintCellCentered(target, at(k + 2), second[k]);
  newLine(target);
  const char* const third[] = {"(m)", "breadth (m)", "(s)", "roll", "sway", "length (m)", "(s)", "pitch"};
  for (int k = 0; k < 8; ++k)
    PrintCellCentered(target, at(k + 2), third[k]);
  newLine(target);
  PrintRule(target, width);
}

} // namespace MPrintData

// The stresses chapter: for each load case, the stresses that the
// horizontal shear force, the total internal torque and the warping moment
// induce at the start and the end of every element of the chosen panels of
// the stresses window's section.

#include "Occur.h"
#include "PrintUtilities.h"
#include "RuleRunRecord.h"
#include "TorPrint.h"

#include <algorithm>
#include <array>
#include <vector>

namespace TorPrint {
namespace {
using PrintUtilities::PrintCellCentered;
using PrintUtilities::PrintCellLeft;

// The table's columns: panel, object, Y, Z, the three components, the end.
constexpr int StressPanelColumn = 4;
constexpr int StressObjectColumn = 9;
constexpr int StressYColumn = 23;
constexpr int StressZColumn = 33;
constexpr std::array<int, 3> StressComponentColumns = {47, 67, 87};
constexpr std::array<int, 3> StressComponents = {10, 11, 12};
const std::vector<int> StressTableColumns = {4, 9, 23, 33, 47, 67, 87, 95};

QString stressCaseName(int loadCase)
{
  switch (loadCase) {
  case 1:
    return QStringLiteral("Wave 60°");
  case 2:
    return QStringLiteral("Wave 120°");
  default:
    return QStringLiteral("Container");
  }
}

void stressRule(PrintTarget& target)
{
  PrintUtilities::PrintRule(target, PrintUtilities::LastTabX(target, StressTableColumns));
}

void stressHeading(PrintTarget& target, const Daririv::TorsionBlock& block, int loadCase)
{
  stressRule(target);
  PrintCellCentered(target, StressComponentColumns[1], QStringLiteral("Stresses induced by:"));
  PrintUtilities::NewLine(target);
  PrintCellCentered(target, StressPanelColumn, QStringLiteral("Panel"));
  PrintCellLeft(target, StressObjectColumn, QStringLiteral("Object"));
  PrintCellCentered(target, StressYColumn, QStringLiteral("Y"));
  PrintCellCentered(target, StressZColumn, QStringLiteral("Z"));
  PrintCellCentered(target, StressComponentColumns[0], QStringLiteral("Horiz. Shear Force"));
  PrintCellCentered(target, StressComponentColumns[1], QStringLiteral("Total Int. Torque"));
  PrintCellCentered(target, StressComponentColumns[2], QStringLiteral("Warping moment"));
  PrintUtilities::NewLine(target);
  PrintCellCentered(target, StressPanelColumn, QStringLiteral("N°"));
  for (std::size_t i = 0; i < StressComponents.size(); ++i)
    PrintCellCentered(target, StressComponentColumns[i],
                      QStringLiteral("(") + LoadComponentText(StressComponents[i], block, loadCase) + QStringLiteral(")"));
  PrintUtilities::NewLine(target);
  PrintCellCentered(target, StressYColumn, QStringLiteral("(m)"));
  PrintCellCentered(target, StressZColumn, QStringLiteral("(m)"));
  for (const int column : StressComponentColumns)
    PrintCellCentered(target, column, QStringLiteral("(N/mm²)"));
  PrintUtilities::NewLine(target);
  stressRule(target);
}

// Y, Z and the three stresses of one end of an element, N/mm².
void stressValues(PrintTarget& target, const OccurrenceRecord& occurrence, int side, const HullGirderResults& globals, float factor)
{
  PrintCellCentered(target, StressYColumn, PrintUtilities::FormatNumber(occurrence.Y));
  PrintCellCentered(target, StressZColumn, PrintUtilities::FormatNumber(occurrence.Z));
  for (std::size_t i = 0; i < StressComponents.size(); ++i) {
    const double stress = Daririv::OccurrenceStress(occurrence, StressComponents[i], side, globals, factor);
    PrintCellCentered(target, StressComponentColumns[i], PrintUtilities::FormatNumber(stress));
  }
  PrintUtilities::NewLine(target);
}

bool stressPanelChosen(const StressInputs& stresses, std::size_t panel)
{
  if (stresses.ResultDetail == 3)
    return true;
  return panel < stresses.PanelSelection.size() && stresses.PanelSelection[panel] != 0;
}
} // namespace

void PrintStresses(PrintTarget& target, PrintSettings& settings, const StressInputs& stresses)
{
  if (!stresses.Section || !stresses.Data)
    return;
  const SectionRecord& section = *stresses.Section;
  const Daririv::ShearSectionData& data = *stresses.Data;

  // The coefficients the drawing reads, built from the run as the window
  // builds them; the case is chosen on this copy, so the window keeps its own.
  ::RuleRunResults drawing;
  Daririv::FillShearDrawing(data, drawing);
  HullGirderResults globals = drawing.HullGirder;

  // Every panel of the section for the third result type, else the chosen ones.
  const std::size_t lastPanel =
      stresses.ResultDetail == 3 ? data.Occurrences.size() : std::min(stresses.PanelSelection.size(), data.Occurrences.size());

  PrintUtilities::NewLine(target);
  for (int loadCase = 1; loadCase <= ::TorResults::Cases; ++loadCase) {
    PrintUtilities::CheckPageBreak(target, settings, 7);
    PrintUtilities::PrintTitle(target,
                               QStringLiteral("Stresses - Case: ") + stressCaseName(loadCase) + QStringLiteral(" - X = ") +
                                   PrintUtilities::Value(stresses.X).text() + QStringLiteral(" m"),
                               PrintUtilities::LastTabX(target, StressTableColumns), 1.0);
    globals.TypeCode = static_cast<std::int16_t>(loadCase);
    stressHeading(target, data.GlobalsAtX, loadCase);

    for (std::size_t p = 1; p < lastPanel; ++p) {
      const OccurrenceList& list = data.Occurrences[p];
      if (!stressPanelChosen(stresses, p) || list.size() < 2)
        continue;
      for (int k = 1; k < static_cast<int>(list.size()); ++k) {
        if (PrintUtilities::CheckPageBreak(target, settings, 2))
          stressHeading(target, data.GlobalsAtX, loadCase);
        const int s = Daririv::CShear::PreviousShearElement(list, k);
        const OccurrenceRecord& start = list[static_cast<std::size_t>(s)];
        const OccurrenceRecord& occurrence = list[static_cast<std::size_t>(k)];
        const float factor = Daririv::StressFactor(data, section, p, occurrence);
        PrintCellCentered(target, StressPanelColumn, static_cast<int>(p));
        PrintCellLeft(target, StressObjectColumn, ElementName(start));
        stressValues(target, start, 1, globals, factor);
        stressValues(target, occurrence, 0, globals, factor);
      }
    }
    PrintUtilities::NewLine(target);
    PrintUtilities::NewLine(target);
  }
}

} // namespace TorPrint

// The chapters that print the model itself: the input data (holds,
// transversal and longitudinal girders) and the geometric properties of
// each distinct section of the holds.

#include "Outils.h"
#include "PrintUtilities.h"
#include "ReportText.h"
#include "TorPrint.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace TorPrint {
namespace {
using PrintUtilities::PrintCellCentered;
using PrintUtilities::PrintCellNumber;
using PrintUtilities::PrintCellRight;

// The midpoint of two tab columns, to the nearest whole column, a half going
// to the even one.
constexpr int inputMidColumn(int a, int b)
{
  const int sum = a + b;
  const int low = sum / 2;
  if (sum % 2 == 0)
    return low;
  return low % 2 == 0 ? low : low + 1;
}

// The hold table's columns; the last is the table's width.
const std::vector<int> InputHoldColumns{5, 15, 28, 50, 60, 75, 88, 95};
constexpr int InputLimitsColumn = inputMidColumn(15, 28);
constexpr int InputGirdersColumn = inputMidColumn(75, 88);
static_assert(InputLimitsColumn == 22 && InputGirdersColumn == 82);

// The girder tables' columns.
const std::vector<int> InputGirderColumns{5, 20, 40, 55, 70, 85, 95};
// The clamping of a transverse girder's ends into the hold's structure.
constexpr float InputClampingCoefficient = 0.7f;

constexpr int InputTitleColumn = 95;

// The section properties' columns: label, symbol, value, unit; the title is
// centred over the unit column.
constexpr int InputPropertySymbolColumn = 70;
constexpr int InputPropertyValueColumn = 85;
constexpr int InputPropertyUnitColumn = 90;

QString inputSectionName(const DaririvHold& hold)
{
  return ReportText::Plain(Outils::Trim(hold.Section.Main.Name));
}

// The section's name ends at its column; a name too long for the room
// after the abscissae starts a blank after them instead of running into
// them.
void inputSectionCell(PrintTarget& target, const QString& name)
{
  const double blank = target.TextWidth(QStringLiteral(" "));
  const double room = PrintUtilities::TabToX(target, 60) - target.CurrentX - blank;
  if (PrintUtilities::PrintRichText(target, name, true) <= room) {
    PrintUtilities::PrintCellRight(target, 60, name);
    return;
  }
  target.CurrentX += blank;
  PrintUtilities::PrintRichText(target, name);
}

void inputRule(PrintTarget& target, const std::vector<int>& columns)
{
  PrintUtilities::PrintRule(target, PrintUtilities::LastTabX(target, columns));
}

// One heading line of centred cells, then the line's end.
void inputHeadingLine(PrintTarget& target, const std::vector<std::pair<int, const char*>>& cells)
{
  for (const auto& [column, text] : cells)
    PrintCellCentered(target, column, text);
  PrintUtilities::NewLine(target);
}

void inputHoldHeading(PrintTarget& target)
{
  inputRule(target, InputHoldColumns);
  inputHeadingLine(target, {{5, "Hold"}, {InputLimitsColumn, "Limits (m)"}, {50, "Section"}, {InputGirdersColumn, "Girders"}});
  inputHeadingLine(target, {{15, "X_s_t_a_r_t"}, {28, "X_e_n_d"}, {75, "Transv."}, {88, "Longit."}});
  inputRule(target, InputHoldColumns);
}

void inputTransHeading(PrintTarget& target)
{
  inputRule(target, InputGirderColumns);
  inputHeadingLine(target, {{5, "Hold"}, {20, "Transv."}, {40, "Moment of"}, {55, "Shear"}, {70, "Torsional"}, {85, "Clamping"}});
  inputHeadingLine(target, {{20, "Girder"}, {40, "Inertia"}, {55, "Sect. Area"}, {70, "Constant"}, {85, "Coefficient"}});
  inputHeadingLine(target, {{40, "(m^4)"}, {55, "(m^2)"}, {70, "(m^4)"}});
  inputRule(target, InputGirderColumns);
}

void inputLongHeading(PrintTarget& target)
{
  inputRule(target, InputGirderColumns);
  inputHeadingLine(target, {{5, "Hold"}, {20, "Long."}, {40, "Y"}, {55, "Z"}, {70, "Cross"}, {85, "Efficiency"}});
  inputHeadingLine(target, {{20, "Girder"}, {70, "Sect. Area"}, {85, "Coefficient"}});
  inputHeadingLine(target, {{40, "(m)"}, {55, "(m)"}, {70, "(m^2)"}, {85, "(%)"}});
  inputRule(target, InputGirderColumns);
}

void inputHoldTable(PrintTarget& target, PrintSettings& settings, const DaririvModel& model)
{
  PrintUtilities::CheckPageBreak(target, settings, 5);
  PrintUtilities::PrintTitle(target, "Hold Data Properties", std::nullopt, 0.0);
  inputHoldHeading(target);
  for (int k = 1; k <= SuiteList::upperBound(model.Holds); ++k) {
    const DaririvHold& hold = model.Holds[static_cast<std::size_t>(k)];
    if (PrintUtilities::CheckPageBreak(target, settings, 3))
      inputHoldHeading(target);
    PrintCellRight(target, 5, k);
    PrintCellNumber(target, 15, hold.Xst);
    PrintCellNumber(target, 28, hold.Xend);
    inputSectionCell(target, inputSectionName(hold));
    PrintCellCentered(target, 75, int(SuiteList::upperBound(hold.TransBeams)));
    PrintCellCentered(target, 88, int(SuiteList::upperBound(hold.LongBeams)));
    PrintUtilities::NewLine(target);
  }
  inputRule(target, InputHoldColumns);
}

// The rows of one girder table: per hold with girders, the hold's number
// and girder count, then one line per girder.
template <class Girder, class Heading, class Row>
void inputGirderRows(PrintTarget& target, PrintSettings& settings, const DaririvModel& model, std::vector<Girder> DaririvHold::*girders,
                   Heading heading, Row row)
{
  for (int k = 1; k <= SuiteList::upperBound(model.Holds); ++k) {
    const std::vector<Girder>& list = model.Holds[static_cast<std::size_t>(k)].*girders;
    const int count = SuiteList::upperBound(list);
    if (count == 0)
      continue;
    if (PrintUtilities::CheckPageBreak(target, settings, 1))
      heading(target);
    PrintCellRight(target, 5, k);
    PrintCellCentered(target, 20, count);
    for (int g = 1; g <= count; ++g) {
      if (g > 1)
        PrintUtilities::NewLine(target);
      row(list[static_cast<std::size_t>(g)]);
    }
    PrintUtilities::NewLine(target);
  }
  inputRule(target, InputGirderColumns);
}

void inputTransTable(PrintTarget& target, PrintSettings& settings, const DaririvModel& model)
{
  PrintUtilities::CheckPageBreak(target, settings, 7);
  PrintUtilities::PrintTitle(target, "Transversal Girders Properties", std::nullopt, 0.0);
  inputTransHeading(target);
  inputGirderRows(target, settings, model, &DaririvHold::TransBeams, inputTransHeading, [&](const TransBeam& beam) {
    // A beam whose model is not in the library has no properties to print.
    if (beam.Model >= 1 && beam.Model <= SuiteList::upperBound(model.BeamModels)) {
      const BeamModel& properties = model.BeamModels[static_cast<std::size_t>(beam.Model)];
      PrintCellNumber(target, 40, properties.Inr);
      PrintCellNumber(target, 55, properties.Shear);
      PrintCellNumber(target, 70, properties.Tors);
    }
    PrintCellNumber(target, 85, InputClampingCoefficient);
  });
}

void inputLongTable(PrintTarget& target, PrintSettings& settings, const DaririvModel& model)
{
  PrintUtilities::CheckPageBreak(target, settings, 7);
  PrintUtilities::PrintTitle(target, "Longitudinal Girders Properties", std::nullopt, 0.0);
  inputLongHeading(target);
  inputGirderRows(target, settings, model, &DaririvHold::LongBeams, inputLongHeading, [&](const LongBeam& beam) {
    PrintCellNumber(target, 40, beam.Y);
    PrintCellNumber(target, 55, beam.Z);
    PrintCellNumber(target, 70, beam.Area);
    PrintCellCentered(target, 85, int(beam.Eff));
  });
}

template <class Girder> bool inputAnyGirder(const DaririvModel& model, std::vector<Girder> DaririvHold::*girders)
{
  for (int k = 1; k <= SuiteList::upperBound(model.Holds); ++k)
    if (SuiteList::upperBound(model.Holds[static_cast<std::size_t>(k)].*girders) > 0)
      return true;
  return false;
}

// One property line: label, leader dots to the symbol (when there is one)
// and to the value, the unit.
struct InputPropertyLine
{
  const char* label;
  const char* symbol; // empty: none
  OneBased<float, 20> HvrGlobalOutput::*values;
  const char* format;
  const char* unit;
};

struct InputPropertyGroup
{
  int room; // lines the group needs on the page, 0: no check
  std::vector<InputPropertyLine> lines;
};

const std::vector<InputPropertyGroup>& inputPropertyGroups()
{
  static const std::vector<InputPropertyGroup> groups{
      {0, {{"Geometric area of cross-section", "", &HvrGlobalOutput::Area, "##0.000000", "m^2"}}},
      {3,
       {{"Moment of inertia / G_y axis", "(IG_y)", &HvrGlobalOutput::InertiaGy, "##0.000000", "m^4"},
        {"Moment of inertia / G_z axis", "(IG_z)", &HvrGlobalOutput::InertiaGz, "##0.000000", "m^4"},
        {"Product of inertia / G_y,G_z", "(IG_y_z)", &HvrGlobalOutput::ProductOfInertia, "##0.000000", "m^4"}}},
      {2,
       {{"Position of neutral axis", "", &HvrGlobalOutput::NeutralAxis, "##0.00000", "m "},
        {"Center of gravity transversal coordinate Y", "", &HvrGlobalOutput::YG, "##0.00000", "m "}}},
      {4,
       {{"Daririv center transversal coordinate Y", "", &HvrGlobalOutput::TorsionY, "##0.000000", "m "},
        {"Daririv center transversal coordinate Z", "", &HvrGlobalOutput::TorsionZ, "##0.000000", "m "},
        {"Shear center transversal coordinate Y", "", &HvrGlobalOutput::ShearY, "##0.000000", "m "},
        {"Shear center transversal coordinate Z", "", &HvrGlobalOutput::ShearZ, "##0.000000", "m "}}},
      {2,
       {{"De Saint Venant Daririv constant", "", &HvrGlobalOutput::SaintVenant, "##0.000000", "m^4"},
        {"Warping moment of inertia", "", &HvrGlobalOutput::Warping, "##0.000000", "m^4"}}},
  };
  return groups;
}

void inputPropertyBlock(PrintTarget& target, PrintSettings& settings, const DaririvHold& hold, const HvrGlobalOutput& output,
                      std::size_t section)
{
  PrintUtilities::CheckPageBreak(target, settings, 5);
  PrintUtilities::PrintTitle(target, QStringLiteral("Geometric Properties for the section : ") + inputSectionName(hold),
                             PrintUtilities::TabToX(target, InputPropertyUnitColumn), 1.0);
  PrintUtilities::NewLine(target);
  for (const InputPropertyGroup& group : inputPropertyGroups()) {
    if (group.room > 0)
      PrintUtilities::CheckPageBreak(target, settings, group.room);
    for (const InputPropertyLine& line : group.lines) {
      PrintUtilities::PrintCellLeft(target, 0, line.label);
      if (*line.symbol != '\0')
        PrintUtilities::PrintDotsRight(target, InputPropertySymbolColumn, line.symbol);
      const float value = (output.*line.values)[section];
      PrintUtilities::PrintDotsRight(target, InputPropertyValueColumn, PrintUtilities::Value(value).formatted(line.format));
      PrintCellRight(target, InputPropertyUnitColumn, line.unit);
      PrintUtilities::NewLine(target);
    }
    PrintUtilities::NewLine(target);
  }
}
} // namespace

void PrintInputData(PrintTarget& target, PrintSettings& settings, const DaririvModel& model)
{
  PrintUtilities::PrintTitle(target, "Input Data for Daririv calculations", PrintUtilities::TabToX(target, InputTitleColumn), 1.0);
  PrintUtilities::NewLine(target);
  inputHoldTable(target, settings, model);
  if (inputAnyGirder(model, &DaririvHold::TransBeams)) {
    PrintUtilities::NewLine(target);
    PrintUtilities::NewLine(target);
    inputTransTable(target, settings, model);
  }
  if (inputAnyGirder(model, &DaririvHold::LongBeams)) {
    PrintUtilities::NewLine(target);
    PrintUtilities::NewLine(target);
    inputLongTable(target, settings, model);
  }
}

const std::vector<const char*>& SectionModelNote()
{
  static const std::vector<const char*> lines{
      "Section model of the torsion analysis: every panel is straight walls between its",
      "nodes, strake ends and stiffeners, an arc the chords between those on it (a bilge",
      "without longitudinals is one chord). Area, inertias and the Saint Venant constant",
      "come out smaller than those of the curved outline, J by a few per cent."};
  return lines;
}

void PrintSectionProperties(PrintTarget& target, PrintSettings& settings, const DaririvModel& model, const Hvr32::TY_BeamModel& beamModel)
{
  // Holds on the same section share one block, printed for the first.
  const int holds = std::min<int>(beamModel.NHolds, static_cast<int>(beamModel.HoldSection.size()));
  if (holds >= 1) {
    // The properties are those of the analysis's own thin-walled section,
    // not of the section's curved outline: said once, before the blocks.
    PrintUtilities::CheckPageBreak(target, settings, static_cast<int>(SectionModelNote().size()) + 1);
    for (const char* line : SectionModelNote()) {
      PrintUtilities::PrintCellLeft(target, 0, line, true);
      PrintUtilities::NewLine(target);
    }
    PrintUtilities::NewLine(target);
  }
  std::vector<std::int16_t> printed;
  for (int k = 1; k <= holds; ++k) {
    const std::int16_t section = beamModel.HoldSection[static_cast<std::size_t>(k - 1)];
    if (std::find(printed.begin(), printed.end(), section) != printed.end())
      continue;
    printed.push_back(section);
    // The analysis keeps the properties of at most 20 sections; a hold the
    // model no longer has, or a section beyond them, has none to print.
    if (k > SuiteList::upperBound(model.Holds) || section < 1 || section > 20)
      continue;
    inputPropertyBlock(target, settings, model.Holds[static_cast<std::size_t>(k)], model.HvrGlobalOutput, static_cast<std::size_t>(section));
  }
}

} // namespace TorPrint

#include "PrintRenewal.h"

#include "CManagerGlo.h"
#include "DLL_GrKesp.h"
#include "FIResultText.h"
#include "MHyperShared.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "PanelSelection.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "ReportNotes.h"
#include "RuleRunRecord.h"

#include <algorithm>

namespace PrintRenewal {
namespace {
using PrintUtilities::PrintCellCentered;
using PrintUtilities::PrintCellNumber;

constexpr const char* ThicknessFormat = "#0.00";
constexpr const char* StrakeNumberFormat = "#0";
// What stands in a thickness column where there is no thickness.
const QString NoThickness = QStringLiteral(" - ");

template <class T> const T* itemAt(const std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// Items 1..n of a list whose count and vector the record keeps side by side;
// the smaller of the two, so that a count the vector does not hold is never
// read.
template <class T> int itemCount(std::int16_t count, const std::vector<T>& list)
{
  return std::clamp<int>(count, 0, SuiteList::upperBound(list));
}

int panelCount(const SectionRecord& section)
{
  return itemCount(section.NPanels, section.Panels);
}

// The panels the strake and longitudinal tables print: those flagged in the
// panel choice, or every panel of the section when the detailed level was
// chosen without a flag (PrintManagerResult::PrintsEveryPanel). Flags beyond
// the section's panels are passed over.
bool panelChosen(const ReportPanelChoice& panels, int p)
{
  if (PrintManagerResult::PrintsEveryPanel(panels))
    return true;
  const std::int16_t* flag = itemAt(panels.Selection, p);
  return flag && *flag != 0;
}

int lastChosenPanel(const SectionRecord& section, const ReportPanelChoice& panels)
{
  const int panelsHeld = panelCount(section);
  if (PrintManagerResult::PrintsEveryPanel(panels))
    return panelsHeld;
  return std::min<int>(panelsHeld, SuiteList::upperBound(panels.Selection));
}

// A new page when fewer than `lines` text lines remain: the transverse
// table asks for counts that are not whole, which the page-break test of
// the printing library does not take, so the test is made here and the
// library only asked for a break that always happens.
bool newPageIfShort(PrintTarget& target, PrintSettings& settings, double lines)
{
  const double bottomMargin = target.isPrinter() ? settings.BottomMargin : PrintUtilities::PreviewBottomMargin;
  if (PrintUtilities::FitsOnPage(target, bottomMargin, lines))
    return false;
  return PrintUtilities::CheckPageBreak(target, settings, PrintUtilities::ForcedBreak);
}

// A thickness, or " - " ending at the column when `none`.
void thicknessCell(PrintTarget& target, int column, float value, bool none)
{
  if (none)
    PrintUtilities::PrintCellRight(target, column, NoThickness);
  else
    PrintCellNumber(target, column, value, ThicknessFormat);
}

// The longitudinal table blanks only a thickness that is exactly 0; the
// transverse table any below 0.001 mm.
void longitudinalThickness(PrintTarget& target, int column, float value)
{
  thicknessCell(target, column, value, value == 0.0f);
}

void transverseThickness(PrintTarget& target, int column, float value)
{
  thicknessCell(target, column, value, Outils::IsZero(value));
}

const KespRule::PanelResultSet* panelResults(const KespRule::RuleRunResults& results, int p)
{
  return p >= 1 && static_cast<std::size_t>(p) < results.PanelResults.size() ? &results.PanelResults[static_cast<std::size_t>(p)] : nullptr;
}

const KespRule::PanelNetScantlings* panelNet(const KespRule::RuleRunResults& results, int p)
{
  return p >= 1 && static_cast<std::size_t>(p) < results.Net.size() ? &results.Net[static_cast<std::size_t>(p)] : nullptr;
}

const OccurrenceRecord* occurrenceOf(const KespRule::RuleRunResults& results, int p, int occurrence)
{
  const OccurrenceList* list =
      p >= 0 && static_cast<std::size_t>(p) < results.Occurrences.size() ? &results.Occurrences[static_cast<std::size_t>(p)] : nullptr;
  return list ? itemAt(*list, occurrence) : nullptr;
}

// The scantling of a longitudinal result: for a corrugation the panel's
// corrugation stiffener of the occurrence's absolute number, otherwise the
// group's stiffener the occurrence names; null when the result leads to
// neither.
const StiffenerRecord* scantlingOf(const SectionRecord& section, const KespRule::RuleRunResults& results, int p,
                                   const KespRule::StiffResult& result, const OccurrenceRecord* occurrence)
{
  if (!occurrence)
    return nullptr;
  if (result.Kind == 2) {
    const KespRule::PanelNetScantlings* net = panelNet(results, p);
    const KespRule::CorrugationStiffener* corrugation = net ? itemAt(net->Corrugations, occurrence->AbsNu) : nullptr;
    return corrugation ? &corrugation->Record : nullptr;
  }
  const PanelRecord* panel = itemAt(section.Panels, p);
  const StiffGroupRecord* group = panel ? itemAt(panel->Groups, occurrence->I1) : nullptr;
  return group ? itemAt(group->Stiffeners, occurrence->I2) : nullptr;
}

// A panel with neither stiffener groups nor corrugations has no place in
// the longitudinal table, not even its title.
bool hasLongitudinals(const SectionRecord& section, const KespRule::RuleRunResults& results, int p)
{
  const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
  if (itemCount(panel.Nstigr, panel.Groups) > 0)
    return true;
  const KespRule::PanelNetScantlings* net = panelNet(results, p);
  if (net && SuiteList::upperBound(net->Corrugations) > 0)
    return true;
  return std::any_of(panel.Nodes.begin(), panel.Nodes.end(), [](const NodeRecord& node) { return node.Shape.Corr.has_value(); });
}

QString profileTypeName(std::int32_t type)
{
  return QString::fromStdString(MHyperShared::ProfileTypeName(type));
}

void printLongitudinalRow(PrintTarget& target, const std::vector<int>& c, const SectionRecord& section,
                          const KespRule::RuleRunResults& results, int p, const KespRule::StiffResult& result)
{
  const OccurrenceRecord* occurrence = occurrenceOf(results, p, result.Occur);
  QString number = result.Kind == 2 ? QStringLiteral("C ") : QStringLiteral(" ");
  if (occurrence)
    number += QString::number(occurrence->AbsNu);
  const StiffenerRecord* found = scantlingOf(section, results, p, result, occurrence);
  const StiffenerRecord none;
  const ScantlingRecord& scantling = (found ? *found : none).Scant;
  PrintCellCentered(target, c[0], number);
  PrintCellCentered(target, c[1], profileTypeName(scantling.Type));
  longitudinalThickness(target, c[2], scantling.tweb);
  longitudinalThickness(target, c[4], result.WebRenewal.Thickness);
  longitudinalThickness(target, c[5], scantling.tflan);
  longitudinalThickness(target, c[7], result.FlangeRenewal.Thickness);
}

void printTransverseRow(PrintTarget& target, const std::vector<int>& c, int t, const TransStiffRecord& stiffening,
                        const KespRule::TransResult& result)
{
  const ScantlingRecord& line = stiffening.Scant[1];
  PrintCellCentered(target, c[0], t);
  PrintCellCentered(target, c[1], profileTypeName(line.Type));
  transverseThickness(target, c[2], line.tweb);
  transverseThickness(target, c[4], result.WebRenewal.Thickness);
  transverseThickness(target, c[5], line.tflan);
  transverseThickness(target, c[7], result.FlangeRenewal.Thickness);
}
} // namespace

const std::vector<int>& StrakeColumns()
{
  static const std::vector<int> columns = {5, 15, 25, 35, 40};
  return columns;
}

const std::vector<int>& StiffenerColumns()
{
  static const std::vector<int> columns = {5, 15, 25, 30, 35, 45, 50, 55, 60};
  return columns;
}

void PrintStrakeHeadings(PrintTarget& target, const std::vector<int>& c, double rightEdge)
{
  PrintUtilities::PrintRule(target, rightEdge);
  PrintCellCentered(target, c[0], " Nb.");
  PrintCellCentered(target, c[1], "t Actual");
  PrintCellCentered(target, c[2], "t Renewal");
  PrintCellCentered(target, c[3], "t G");
  PrintUtilities::NewLine(target);
  for (const int column : {c[1], c[2], c[3]})
    PrintCellCentered(target, column, "(mm)");
  PrintUtilities::NewLine(target);
  PrintUtilities::PrintRule(target, rightEdge);
}

void PrintStiffenerHeadings(PrintTarget& target, const std::vector<int>& c, double rightEdge)
{
  PrintUtilities::PrintRule(target, rightEdge);
  PrintCellCentered(target, c[3], "Web");
  PrintCellCentered(target, c[6], "Flange");
  PrintUtilities::NewLine(target);
  PrintCellCentered(target, c[0], "Nb.");
  PrintCellCentered(target, c[1], "Type");
  PrintCellCentered(target, c[2], "Actual");
  PrintCellCentered(target, c[4], "Renewal");
  PrintCellCentered(target, c[5], "Actual");
  PrintCellCentered(target, c[7], "Renewal");
  PrintUtilities::NewLine(target);
  for (const int column : {c[2], c[4], c[5], c[7]})
    PrintCellCentered(target, column, "(mm)");
  PrintUtilities::NewLine(target);
  PrintUtilities::PrintRule(target, rightEdge);
}

void PrintPanelTitle(PrintTarget& target, const SectionRecord& section, int p)
{
  const PanelRecord* panel = itemAt(section.Panels, p);
  QString text = QString::number(p);
  text += QString::fromStdString(DLL_GrKesp::GetResString(113));
  if (panel)
    text += QString::fromStdString(Outils::Trim(panel->Name));
  const double x0 = PrintUtilities::TabToX(target, 1);
  PrintUtilities::PrintCellLeft(target, 1, text);
  const double width = PrintUtilities::PrintRichText(target, text, true);
  // Two rules under the title, half a line apart.
  PrintUtilities::SkipLine(target, 1.5);
  PrintUtilities::PrintRule(target, x0 + width, x0);
  PrintUtilities::SkipLine(target, -2.0);
  PrintUtilities::PrintRule(target, x0 + width, x0);
  target.CurrentX = 0.0;
}

void PrintStrakes(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const KespRule::RuleRunResults& results,
                  const ReportPanelChoice& panels)
{
  const NearestRounding nearest;
  const std::vector<int>& c = StrakeColumns();
  const double rightEdge = PrintUtilities::LastTabX(target, c);
  PrintUtilities::CheckPageBreak(target, settings, 10);
  PrintUtilities::PrintTitle(target, QStringLiteral("Renewal Thickness - Strake"), rightEdge);
  // The renewal thickness of plating rests on the hull girder stress:
  // without it the table says "N.C." and why, not a floor value.
  const std::string noStress = KespRule::CManagerGlo::HullGirderStressNotComputed(results);
  if (ReportNotes::PrintNotes(target, settings, {{"the renewal thicknesses", noStress}}, rightEdge) > 0)
    PrintUtilities::NewLine(target);
  PrintStrakeHeadings(target, c, rightEdge);

  // The strakes are numbered on through the panels printed, so the number
  // is the strake's absolute one only when every panel is printed.
  int number = 0;
  const int last = lastChosenPanel(section, panels);
  for (int p = 1; p <= last; ++p) {
    if (!panelChosen(panels, p))
      continue;
    if (PrintUtilities::PrintCancelled(target))
      return;
    PrintUtilities::NewLine(target);
    if (PrintUtilities::CheckPageBreak(target, settings, 4)) {
      PrintStrakeHeadings(target, c, rightEdge);
      PrintUtilities::NewLine(target);
    }
    PrintPanelTitle(target, section, p);
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    const KespRule::PanelResultSet* set = panelResults(results, p);
    const int strakes = itemCount(panel.NStrake, panel.Strakes);
    for (int j = 1; j <= strakes; ++j) {
      if (PrintUtilities::CheckPageBreak(target, settings, 1))
        PrintStrakeHeadings(target, c, rightEdge);
      PrintCellNumber(target, c[0], ++number, StrakeNumberFormat);
      PrintCellNumber(target, c[1], panel.Strakes[static_cast<std::size_t>(j)].Th, ThicknessFormat);
      // A strake the run left without a result has no renewal to show.
      if (const KespRule::StrakeResult* r = set ? itemAt(set->Strakes, j) : nullptr) {
        if (noStress.empty() && !r->NoPositionCode) {
          PrintCellNumber(target, c[2], r->RenewalNet, ThicknessFormat);
          PrintCellNumber(target, c[3], r->RenewalGross, ThicknessFormat);
        } else {
          PrintUtilities::PrintCellNumber(target, c[2], PrintUtilities::Value(KespRule::FIResult::NotComputed));
          PrintUtilities::PrintCellNumber(target, c[3], PrintUtilities::Value(KespRule::FIResult::NotComputed));
        }
      }
      PrintUtilities::NewLine(target);
    }
  }
  PrintUtilities::NewLine(target);
  PrintUtilities::NewLine(target);
}

void PrintLongitudinals(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const KespRule::RuleRunResults& results,
                        const ReportPanelChoice& panels)
{
  const NearestRounding nearest;
  const std::vector<int>& c = StiffenerColumns();
  const double rightEdge = PrintUtilities::LastTabX(target, c);
  PrintUtilities::CheckPageBreak(target, settings, 15);
  PrintUtilities::PrintTitle(target, QStringLiteral("Renewal Thickness - Longitudinal Stiffener"), rightEdge);
  PrintStiffenerHeadings(target, c, rightEdge);

  const int last = lastChosenPanel(section, panels);
  for (int p = 1; p <= last; ++p) {
    if (!panelChosen(panels, p) || !hasLongitudinals(section, results, p))
      continue;
    if (PrintUtilities::PrintCancelled(target))
      return;
    PrintUtilities::NewLine(target);
    if (PrintUtilities::CheckPageBreak(target, settings, 5)) {
      PrintStiffenerHeadings(target, c, rightEdge);
      PrintUtilities::NewLine(target);
    }
    PrintPanelTitle(target, section, p);
    const KespRule::PanelResultSet* set = panelResults(results, p);
    const int count = set ? SuiteList::upperBound(set->Stiffeners) : 0;
    for (int j = 1; j <= count; ++j) {
      // Rows in groups of five, an empty line between groups.
      if (j > 1 && (j - 1) % 5 == 0)
        PrintUtilities::NewLine(target);
      if (PrintUtilities::CheckPageBreak(target, settings, 1)) {
        PrintStiffenerHeadings(target, c, rightEdge);
        PrintUtilities::NewLine(target);
      }
      printLongitudinalRow(target, c, section, results, p, set->Stiffeners[static_cast<std::size_t>(j)]);
      PrintUtilities::NewLine(target);
    }
  }
  PrintUtilities::NewLine(target);
  PrintUtilities::NewLine(target);
}

void PrintTransverses(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const KespRule::RuleRunResults& results)
{
  const NearestRounding nearest;
  const std::vector<int>& c = StiffenerColumns();
  const double rightEdge = PrintUtilities::LastTabX(target, c);
  PrintUtilities::CheckPageBreak(target, settings, 15);
  PrintUtilities::PrintTitle(target, QStringLiteral("Renewal Thickness - Transverse Stiffener"), rightEdge);
  PrintStiffenerHeadings(target, c, rightEdge);

  // Every panel, whatever panels were chosen for the other two tables.
  const int panelsHeld = panelCount(section);
  for (int p = 1; p <= panelsHeld; ++p) {
    if (PrintUtilities::PrintCancelled(target))
      return;
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    const int count = itemCount(panel.NTrans, panel.Trans);
    if (count > 0) {
      if (newPageIfShort(target, settings, 7.7))
        PrintStiffenerHeadings(target, c, rightEdge);
      PrintUtilities::NewLine(target);
      PrintPanelTitle(target, section, p);
    }
    const KespRule::PanelResultSet* set = panelResults(results, p);
    for (int t = 1; t <= count; ++t) {
      if (newPageIfShort(target, settings, 2.1)) {
        PrintStiffenerHeadings(target, c, rightEdge);
        PrintPanelTitle(target, section, p);
      }
      // A stiffening the run did not reach shows no renewal thickness.
      const KespRule::TransResult* found = set ? itemAt(set->Transverses, t) : nullptr;
      const KespRule::TransResult none;
      printTransverseRow(target, c, t, panel.Trans[static_cast<std::size_t>(t)], found ? *found : none);
      PrintUtilities::NewLine(target);
    }
  }
  PrintUtilities::NewLine(target);
  PrintUtilities::NewLine(target);
}

} // namespace PrintRenewal

/*
 * Prints three report chapters on the longitudinal stiffeners of a section: the placing of their
 * groups, their scantlings and their brackets. Each chapter stops if printing is cancelled, prints
 * an empty chapter if no panel has a group, and otherwise reserves room, prints title and headings
 * and walks the panels from index 1. The location chapter gives one line to each group. The other
 * two flatten a panel's groups into one list and join neighbours with equal descriptions into a
 * "from – to" line. Variables holding the previous line's texts decide where a repeat mark
 * replaces a value.
 */
#include "report/MPrintData.h"

#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "Minul.h"
#include "NearestRounding.h"
#include "report/ReportCells.h"
#include "ReportPicture.h"

#include <functional>
#include <vector>

using namespace PrintUtilities;
using ReportCells::EndLine;

namespace {
// These lists only supply the width of the rules, through LastTabX. The cells use literal columns
// in the header and row code, so a column that moves has to be changed in all of these places.
const std::vector<int> StiffLocationTabs{7, 13, 16, 31, 38, 48, 57, 66, 75, 83, 89, 100};
const std::vector<int> StiffScantlingTabs{7, 15, 22, 26, 45, 61, 64, 84, 96, 104};
const std::vector<int> StiffBracketTabs{7, 15, 22, 26, 42, 63, 77, 90, 96};

// No real direction code: the first group of a page always shows its own.
constexpr std::int32_t NoDirection = -20;

// The number of groups of panel i, or 0 when there is no such panel. This lets the chapters ask
// for panel 1 when reserving room without testing the list first.
std::int16_t groupCount(const SectionRecord& section, std::size_t i)
{
  return i < section.Panels.size() ? SuiteList::upperBound(section.Panels[i].Groups) : 0;
}

// A stiffener of a panel by its group and its index in the group.
struct StiffenerAt
{
  std::int16_t g = 0, n = 0;
  // Points into the section's own records, so it holds only as long as those lists are neither
  // changed nor destroyed.
  const StiffenerRecord* record = nullptr;
};

// Flattens the panel in group order and, within a group, in index order, both from 1. Groups
// without stiffeners add nothing, so the last stiffener of one group and the first of the next
// become neighbours and can share a run.
std::vector<StiffenerAt> panelStiffeners(const PanelRecord& panel)
{
  std::vector<StiffenerAt> result;
  for (std::int16_t g = 1; g <= SuiteList::upperBound(panel.Groups); ++g) {
    const StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(g)];
    for (std::int16_t n = 1; n <= SuiteList::upperBound(group.Stiffeners); ++n)
      result.push_back({g, n, &group.Stiffeners[static_cast<std::size_t>(n)]});
  }
  return result;
}

// Runs of consecutive stiffeners of a panel, across groups, whose
// descriptions are equal: each as the indexes of its first and last one.
std::vector<std::pair<std::size_t, std::size_t>> stiffenerRuns(const std::vector<StiffenerAt>& stiffeners,
                                                               const std::function<std::string(const StiffenerAt&)>& describe)
{
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  std::string previous;
  for (std::size_t k = 0; k < stiffeners.size(); ++k) {
    const std::string description = describe(stiffeners[k]);
    // Descriptions A, A, B, A give the runs (0,1), (2,2) and (3,3): only neighbours are joined.
    // The test for an empty list is needed because a first description that is empty would equal
    // the initial previous text, and back() would then be called on an empty vector.
    if (runs.empty() || description != previous)
      runs.emplace_back(k, k);
    else
      runs.back().second = k;
    previous = description;
  }
  return runs;
}

std::string stiffMaterialText(const MPrintData::ReportContext& context, std::int16_t i, const StiffenerAt& at)
{
  std::string text = FiBSD2000::GetMaterialName(MCompute::GetStiffMaterial(context.section, i, at.g, at.n), context.bsd);
  // A stiffener with a material code of its own gets a suffix. As this text is part of the
  // scantling description, two stiffeners of the same material fall into separate runs if only one
  // of them has its own code.
  if (at.record->Mater != 0)
    text += DLL_GrKesp::GetResString(3737);
  return text;
}

// The web and flange cells of a profile, right-aligned at the two columns.
void printProfileCells(PrintTarget& target, const ScantlingRecord& scant, int webColumn, int flangeColumn)
{
  // A cell stays blank when the profile type has no such part, so dimensions stored for an absent
  // web or flange do not reach the report.
  if (ReportCells::HasWeb(scant.Type))
    PrintCellRight(target, webColumn, ReportCells::Dimensions(scant.hweb, scant.tweb));
  if (ReportCells::HasFlange(scant.Type))
    PrintCellRight(target, flangeColumn, ReportCells::Dimensions(scant.hflan, scant.tflan));
}

// A text from its column when it differs from the previous line's, else the
// repeat mark two columns further.
void printUnlessRepeated(PrintTarget& target, int column, const std::string& text, std::string& previous)
{
  // The caller keeps one previous text per column. With column 26, a new text starts at 26 and a
  // repeat mark at 28. Clearing the previous text makes the next non-empty text appear in full.
  if (text != previous)
    PrintCellLeft(target, column, text);
  else
    PrintCellLeft(target, column + 2, DLL_GrKesp::GetResString(3635));
  previous = text;
}

std::string lowerFlange()
{
  // QString lowers whole Unicode letters, where lowering the UTF-8 bytes one by one would leave
  // accented letters unchanged.
  return QString::fromStdString(DLL_GrKesp::GetResString(3719)).toLower().toStdString();
}
} // namespace

namespace {
// Chooses between the empty chapter and the full one. It looks at groups, not at stiffeners, so a
// single group with an empty stiffener list is enough for true.
bool anyStiffener(const SectionRecord& section)
{
  for (std::int16_t i = 1; i <= SuiteList::upperBound(section.Panels); ++i)
    if (groupCount(section, static_cast<std::size_t>(i)) > 0)
      return true;
  return false;
}
} // namespace

namespace MPrintData {
namespace {
// The columns must match those of the rows in PrintStiffLocation, which prints this block at the
// start and again when a panel is moved to a new page.
void PrintStiffLocationHeader(PrintTarget& target, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, 7, "Pan.");
  PrintCellRight(target, 13, DLL_GrKesp::GetResString(3715));
  PrintCellCentered(target, 38, "Start");
  PrintCellCentered(target, 48, "Spacing");
  PrintCellCentered(target, 66, "Direc-");
  PrintCellCentered(target, 83, "Flange");
  EndLine(target);
  PrintCellRight(target, 7, "n°");
  PrintCellRight(target, 13, "n°");
  PrintCellLeft(target, 16, "from");
  PrintCellRight(target, 31, "Nb");
  PrintCellCentered(target, 38, "(m)");
  PrintCellCentered(target, 48, "(m)");
  PrintCellCentered(target, 57, "Along");
  PrintCellCentered(target, 66, "tion");
  PrintCellCentered(target, 75, "Side");
  PrintCellCentered(target, 83, "dir.");
  PrintCellLeft(target, 89, "n°");
  EndLine(target);
  PrintRule(target, width);
}
} // namespace

// Prints one line per group, with the panel number only beside the panel's first group.
void PrintStiffLocation(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  // Has to be a named local: it then lives until the chapter returns, while an unnamed temporary
  // would be destroyed at the end of this statement.
  const NearestRounding nearest;
  const SectionRecord& section = context.section;
  const double width = LastTabX(target, StiffLocationTabs);
  if (!anyStiffener(section)) {
    PrintEmptyChapter(target, context, QString::fromStdString(ChapterTitle(ChapterStiffLocation)), QStringLiteral("none: the section has no longitudinal stiffeners"), width);
    return;
  }
  StartChapter(target, context);
  // Asks for the first panel's groups and five lines more, so that title and headings are not left
  // alone at the foot of a page. Four groups ask for 9.
  CheckPageBreak(target, context.settings, groupCount(section, 1) + 5);
  PrintChapterTitle(target, ChapterStiffLocation, width);
  PrintStiffLocationHeader(target, width);

  std::int32_t previousDirection = NoDirection;
  for (std::int16_t i = 1; i <= SuiteList::upperBound(section.Panels); ++i) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(i)];
    if (CheckPageBreak(target, context.settings, SuiteList::upperBound(panel.Groups))) {
      PrintStiffLocationHeader(target, width);
      // A repeat mark must not point back to a line on the page before, so the first group here
      // spells out its direction again.
      previousDirection = NoDirection;
    }
    for (std::int16_t g = 1; g <= SuiteList::upperBound(panel.Groups); ++g) {
      const StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(g)];
      if (g == 1)
        PrintCellRight(target, 7, static_cast<int>(i));
      PrintCellRight(target, 13, static_cast<int>(g));
      const NodeRef start = MCompute::MakeNodeRef(group.Ipan, group.Inod);
      // Both parts of the reference must be non-zero to name a node. If either is 0, a fixed text
      // takes the place of the absolute node number.
      if (start.Ipan != 0 && start.Inod != 0)
        PrintCellLeft(target, 16, DLL_GrKesp::FormatRes(3634, {static_cast<int>(MCompute::AbsNode(start, section))}));
      else
        PrintCellLeft(target, 16, DLL_GrKesp::GetResString(3633));
      const std::int16_t count = SuiteList::upperBound(group.Stiffeners);
      PrintCellRight(target, 31, static_cast<int>(count));
      PrintCellNumber(target, 38, group.Start);
      PrintCellNumber(target, 48, group.Spac);
      PrintCellCentered(target, 57, MCompute::AxisText(group.Cot));
      // The previous direction is carried from panel to panel. A panel's first group therefore
      // shows the repeat mark too if it runs the same way as the last group printed before it.
      PrintCellCentered(target, 66, group.Dir != previousDirection ? MCompute::DirectionText(group.Dir) : DLL_GrKesp::GetResString(3635));
      PrintCellCentered(target, 75, MCompute::SideText(group.Side));
      PrintCellCentered(target, 83, MCompute::FlangeText(group.Flange));
      // Absolute numbers of the first and last stiffener in the group. A group of 5 shows those of
      // stiffeners 1 and 5 with a separator, a group of 1 a single number, and an empty group
      // leaves the cell blank.
      if (count >= 1) {
        std::string numbers = ReportCells::ListItem(GrKesp::AbsStiff(panel, g, 1));
        if (count >= 2) {
          numbers += DLL_GrKesp::GetResString(113);
          numbers += ReportCells::ListItem(GrKesp::AbsStiff(panel, g, count));
        }
        PrintCellLeft(target, 89, numbers);
      }
      EndLine(target);
      CheckPageBreak(target, context.settings, 0);
      previousDirection = group.Dir;
    }
  }
  PrintRule(target, width);
  EndLine(target);
}

namespace {
void PrintStiffScantlingHeader(PrintTarget& target, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, 7, "Pan.");
  PrintCellRight(target, 15, "from");
  PrintCellRight(target, 22, "to");
  PrintCellRight(target, 61, DLL_GrKesp::GetResString(3724));
  PrintCellRight(target, 84, "Efficiency");
  PrintCellCentered(target, 96, "Span");
  EndLine(target);
  PrintCellRight(target, 7, "n°");
  PrintCellRight(target, 15, "n°");
  PrintCellRight(target, 22, "n°");
  PrintCellLeft(target, 26, "Type");
  PrintCellRight(target, 45, DLL_GrKesp::GetResString(3725));
  PrintCellRight(target, 61, lowerFlange());
  PrintCellLeft(target, 64, "Material");
  PrintCellRight(target, 84, "%");
  PrintCellCentered(target, 96, "red.");
  EndLine(target);
  PrintRule(target, width);
}
} // namespace

// Prints one line per run of equal stiffeners, then the picture explaining the dimensions. Runs
// are formed panel by panel, so none of them crosses from one panel to the next.
void PrintStiffScantling(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  const NearestRounding nearest;
  const SectionRecord& section = context.section;
  const double width = LastTabX(target, StiffScantlingTabs);
  if (!anyStiffener(section)) {
    PrintEmptyChapter(target, context, QString::fromStdString(ChapterTitle(ChapterStiffScantling)), QStringLiteral("none: the section has no longitudinal stiffeners"), width);
    return;
  }
  StartChapter(target, context);
  CheckPageBreak(target, context.settings, groupCount(section, 1) + 5);
  PrintChapterTitle(target, ChapterStiffScantling, width);
  PrintStiffScantlingHeader(target, width);

  std::string previousType, previousMaterial;
  for (std::int16_t i = 1; i <= SuiteList::upperBound(section.Panels); ++i) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(i)];
    const std::vector<StiffenerAt> stiffeners = panelStiffeners(panel);
    // Builds the key by which stiffeners are joined. It has to contain every value of the line
    // that can differ within a panel: a column added to the line but not to this text would show
    // one stiffener's value for the whole run.
    const auto describe = [&](const StiffenerAt& at) {
      const StiffenerRecord& st = *at.record;
      std::string text = MHyperShared::ProfileTypeName(st.Scant.Type);
      text += MHyperShared::ProfileToText(st.Scant, context.bsd);
      text += stiffMaterialText(context, i, at);
      text += ReportCells::Plain(static_cast<int>(st.Beff));
      text += ReportCells::Plain(st.SpanR);
      return text;
    };
    bool panelShown = false;
    for (const auto& [first, last] : stiffenerRuns(stiffeners, describe)) {
      if (CheckPageBreak(target, context.settings, 1)) {
        PrintStiffScantlingHeader(target, width);
        previousMaterial.clear();
        // Makes the panel number appear again on the first line of the new page, even in the
        // middle of a panel.
        panelShown = false;
      }
      // The values come from the last stiffener of the run; any other would print the same, as
      // their descriptions are equal. The first one is needed only for the "from" number.
      const StiffenerAt& at = stiffeners[last];
      const StiffenerRecord& st = *at.record;
      if (!panelShown)
        PrintCellRight(target, 7, static_cast<int>(i));
      panelShown = true;
      PrintCellRight(target, 15, static_cast<int>(GrKesp::AbsStiff(panel, stiffeners[first].g, stiffeners[first].n)));
      PrintCellRight(target, 22, static_cast<int>(GrKesp::AbsStiff(panel, at.g, at.n)));
      printUnlessRepeated(target, 26, MHyperShared::ProfileTypeName(st.Scant.Type), previousType);
      printProfileCells(target, st.Scant, 45, 61);
      printUnlessRepeated(target, 64, stiffMaterialText(context, i, at), previousMaterial);
      // A stored efficiency of -1 stands for "as the panel", so the panel's own value is printed.
      // Any other value is printed as it is.
      if (st.Beff == -1)
        PrintCellRight(target, 84, panel.Bending);
      else
        PrintCellRight(target, 84, static_cast<int>(st.Beff));
      PrintCellNumber(target, 96, st.SpanR);
      EndLine(target);
    }
  }
  PrintRule(target, width);
  // The picture is six lines high, so six lines are asked for first to keep it on one page.
  CheckPageBreak(target, context.settings, 6);
  const double h = 6.0 * ReportCells::LineHeight(target);
  // The picture is three times as wide as high, that is 18 line heights by 6. It is painted at
  // given coordinates, and the print position is then moved below it by hand.
  ReportPicture::Paint(target, {FM_Pic::Set::PIC_Scant, 0}, 0.0, target.CurrentY, 3.0 * h, h);
  target.CurrentY += h;
  target.CurrentX = 0.0;
  EndLine(target);
}

namespace {
void PrintStiffBracketsHeader(PrintTarget& target, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, 7, "Pan.");
  PrintCellRight(target, 15, "from");
  PrintCellRight(target, 22, "to");
  PrintCellRight(target, 77, DLL_GrKesp::GetResString(3724));
  PrintCellCentered(target, 90, "Length");
  EndLine(target);
  PrintCellRight(target, 7, "n°");
  PrintCellRight(target, 15, "n°");
  PrintCellRight(target, 22, "n°");
  PrintCellLeft(target, 26, "Bracket");
  PrintCellLeft(target, 42, "Type");
  PrintCellRight(target, 63, DLL_GrKesp::GetResString(3725));
  PrintCellRight(target, 77, lowerFlange());
  PrintCellCentered(target, 90, "(m)");
  EndLine(target);
  PrintRule(target, width);
}
} // namespace

// Works like the scantling chapter, with the bracket's values as the key for joining stiffeners.
void PrintStiffBrackets(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  const NearestRounding nearest;
  const SectionRecord& section = context.section;
  const double width = LastTabX(target, StiffBracketTabs);
  if (!anyStiffener(section)) {
    PrintEmptyChapter(target, context, QString::fromStdString(ChapterTitle(ChapterStiffBrackets)), QStringLiteral("none: the section has no longitudinal stiffeners"), width);
    return;
  }
  StartChapter(target, context);
  CheckPageBreak(target, context.settings, groupCount(section, 1) + 4);
  PrintChapterTitle(target, ChapterStiffBrackets, width);
  PrintStiffBracketsHeader(target, width);

  std::string previousBracket, previousType;
  for (std::int16_t i = 1; i <= SuiteList::upperBound(section.Panels); ++i) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(i)];
    const std::vector<StiffenerAt> stiffeners = panelStiffeners(panel);
    // The key covers the bracket's text, profile type, dimensions and length, the values a line
    // with a bracket shows. What is printed and what is compared have to be changed together.
    const auto describe = [&](const StiffenerAt& at) {
      const StiffenerRecord& st = *at.record;
      std::string text = Minul::BracketText(st.Bracket);
      text += MHyperShared::ProfileTypeName(st.BrScant.Type);
      text += MHyperShared::ProfileToText(st.BrScant, context.bsd);
      text += ReportCells::Plain(st.BrLen);
      return text;
    };
    bool panelShown = false;
    for (const auto& [first, last] : stiffenerRuns(stiffeners, describe)) {
      if (CheckPageBreak(target, context.settings, 1)) {
        PrintStiffBracketsHeader(target, width);
        panelShown = false;
      }
      const StiffenerAt& at = stiffeners[last];
      const StiffenerRecord& st = *at.record;
      if (!panelShown)
        PrintCellRight(target, 7, static_cast<int>(i));
      panelShown = true;
      PrintCellRight(target, 15, static_cast<int>(GrKesp::AbsStiff(panel, stiffeners[first].g, stiffeners[first].n)));
      PrintCellRight(target, 22, static_cast<int>(GrKesp::AbsStiff(panel, at.g, at.n)));
      printUnlessRepeated(target, 26, Minul::BracketText(st.Bracket), previousBracket);
      // Without a bracket the type, dimensions and length stay blank. The previous type is left
      // untouched as well, so the next bracket is compared with the last type that was really
      // printed.
      if (st.Bracket != 0) {
        printUnlessRepeated(target, 42, MHyperShared::ProfileTypeName(st.BrScant.Type), previousType);
        printProfileCells(target, st.BrScant, 63, 77);
        PrintCellNumber(target, 90, st.BrLen);
      }
      EndLine(target);
    }
  }
  PrintRule(target, width);
  EndLine(target);
}
} // namespace MPrintData

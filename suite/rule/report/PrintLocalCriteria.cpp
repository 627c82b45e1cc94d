// The chapter of the local rule requirements: its flow over the chosen
// panels, the page breaks, the title and heading blocks and the frames.

#include "PrintLocalCriteria.h"

#include "LocalResultCause.h"

#include "CManagerGlo.h"
#include "CRuleKernel.h"
#include "DLL_GrKesp.h"
#include "FIResultText.h"
#include "KespulRes.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "PanelSelection.h"
#include "PrintLocalCriteriaParts.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "ReportNotes.h"
#include "RuleRunRecord.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace PrintLocalCriteria {
namespace {
using PrintUtilities::PrintCellCentered;
using PrintUtilities::PrintCellLeft;

// Measures an accented capital and a letter with a descender together, so the height covers a text
// line from its highest to its lowest ink. The strokes of the frames are scaled from it.
double localLineHeight(const PrintTarget& target)
{
  return target.TextHeight(QStringLiteral("\u00C9g"));
}

// One frame: a rule, the first text line, a rule, the other text lines, a
// closing rule; the column marks of each line, and what a line adds to
// them. The print position ends on the first text line.
void localDrawFrame(const Chapter& chapter, const std::vector<std::vector<int>>& marks,
                    const std::function<void(std::size_t line, double top)>& extra = {})
{
  // The frame is drawn before its text. Each heading block relies on this: it calls the frame
  // first and then prints its lines from the position left here.
  PrintTarget& target = chapter.target;
  const double pen = target.PixelsToCm(target.DrawWidth());
  // The rules run one pen width past the right edge, so that they also cover the thickness of the
  // last column stroke.
  const double end = chapter.right + pen;
  PrintUtilities::PrintRule(target, end);
  // Taken after the opening rule, so it is the top of the first text line inside the frame and not
  // the frame's own top edge.
  const double first = target.CurrentY;
  for (std::size_t line = 0; line < marks.size(); ++line) {
    for (int column : marks[line])
      PrintUtilities::DrawColumnLine(target, column);
    // Called before the line is ended, so `top` is the top of the line numbered `line`, counted
    // from 0. An empty function, the default, tests false and adds nothing.
    if (extra)
      extra(line, target.CurrentY);
    PrintUtilities::NewLine(target);
    if (line == 0)
      PrintUtilities::PrintRule(target, end);
  }
  PrintUtilities::PrintRule(target, end);
  target.CurrentX = 0.0;
  // Takes the position back up to the first text line. Without this the headings would be printed
  // below the closing rule.
  target.CurrentY = first;
}

// The stroke at c9 down from the line's top and the line along its top to
// `to`: it closes off the buckling columns.
void localBoxStart(const Chapter& chapter, double top, int to)
{
  PrintTarget& target = chapter.target;
  const double h = localLineHeight(target);
  const double x9 = PrintUtilities::TabToX(target, chapter.col(9));
  // The stroke is a third longer than the text height: with h = 0.3 cm it reaches 0.4 cm down from
  // the top of the line.
  target.Line(x9, top, x9, top + 4.0 * h / 3.0);
  target.Line(x9, top, PrintUtilities::TabToX(target, to), top);
}

// Joins the chapter's name, a separator and the element's name. The two corroded layouts add a
// suffix, which names Vodu for run kind 3 and is the plain wording for any other kind.
QString localTitle(const Chapter& chapter)
{
  QString text = RuleText(115);
  // This 113 is an id in the strings of DLL_GrKesp. The same number passed to RuleText reads
  // another table, where it gives the start of the longitudinals' modulus headings.
  text += QString::fromStdString(DLL_GrKesp::GetResString(113));
  text += RuleText(chapter.elementId);
  if (chapter.layout == Layout::CorrodedStrakes || chapter.layout == Layout::CorrodedLongitudinals) {
    text += QString::fromStdString(DLL_GrKesp::GetResString(113));
    text += chapter.results.Options.RunKind == 3 ? QStringLiteral("Corroded scantling - Vodu") : QStringLiteral("Corroded scantling");
  }
  return text;
}

// A heading line: (column, text) pairs, each centred.
using LocalHeadingLine = std::vector<std::pair<int, QString>>;

// Prints the heading texts into a frame already drawn, line by line from the current position. The
// number of lines given must match the number of mark lines of the layout's frame, or the texts
// and the column strokes drift apart.
void localHeadingLines(const Chapter& chapter, const std::vector<LocalHeadingLine>& lines)
{
  PrintTarget& target = chapter.target;
  const QString mat = RuleText(111);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const auto& [column, text] : lines[i]) {
      // The cell is recognised by its text and not by its column: whichever cell holds rule string
      // 111 is set from the left, and the others are centred.
      if (text == mat)
        PrintCellLeft(target, column, text);
      else
        PrintCellCentered(target, column, text);
    }
    if (i == 0) {
      PrintUtilities::NewLine(target);
      // The first line is followed by a rule of the frame, so the second one needs more room than
      // a plain new line gives.
      PrintUtilities::SkipLine(target, 1.5);
    } else if (i + 1 < lines.size() || chapter.layout != Layout::AsBuiltLongitudinals) {
      PrintUtilities::NewLine(target); // the as-built longitudinals' fifth line is not ended
    }
  }
}

void localPrintTitle(const Chapter& chapter)
{
  PrintUtilities::PrintTitle(chapter.target, localTitle(chapter), chapter.right);
}

// The element count of the panel: its strakes, or its stiffener results.
int localElementCount(const Chapter& chapter, int panel)
{
  // Elements are numbered from 1 and slot 0 of the lists is not an element, so a list of 5
  // stiffener results means 4 stiffeners. The empty list is tested apart because it would
  // otherwise give -1.
  if (chapter.longitudinals()) {
    const KespRule::PanelResultSet* set = Item(chapter.results.PanelResults, panel);
    return set == nullptr || set->Stiffeners.empty() ? 0 : static_cast<int>(set->Stiffeners.size()) - 1;
  }
  const PanelRecord* record = Item(chapter.section.Panels, panel);
  // Strakes are counted from the section, not from the results, and the count is held to the
  // records that exist: NStrake = 6 with a list of 5 entries gives 4. Code that looks up a result
  // by this number must therefore still test for null.
  return record == nullptr ? 0 : std::min<int>(record->NStrake, static_cast<int>(record->Strakes.size()) - 1);
}
} // namespace

// --- Shared cells ------------------------------------------------------------

QString RuleText(int id)
{
  return QString::fromStdString(KespulRes::LoadRuleString(id));
}

void NumberCell(PrintTarget& target, int column, float value, const char* pattern)
{
  PrintUtilities::PrintCellNumber(target, column, PrintUtilities::Value(value), pattern);
}

// Puts an asterisk in the column when the ratio is above 1: 1.02 is marked, 1.00 is not. Nothing
// is printed otherwise.
void RatioMark(PrintTarget& target, int column, float ratio)
{
  if (RatioExceeds(ratio))
    PrintCellCentered(target, column, "*");
}

// Here `why` works only as a switch: any text in it replaces the value by the not-computed figure,
// and the pattern is then not used. The text itself reaches the reader through
// localNotComputedNotes.
void ValueCell(PrintTarget& target, int column, float value, const char* pattern, const std::string& why)
{
  if (why.empty())
    NumberCell(target, column, value, pattern);
  else
    PrintUtilities::PrintCellNumber(target, column, PrintUtilities::Value(KespRule::FIResult::NotComputed));
}

// Finds the causes that hold for the whole chapter. An empty text means that the figure was worked
// out. For the shear buckling the first cause that applies wins: the plating not checked, then no
// hull girder stress, then no shear flow when PsfKind is 1.
Missing MissingOf(const KespRule::RuleRunResults& results)
{
  const KespRule::RunOptions& options = results.Options;
  Missing m;
  // The strakes print after a yielding check alone, the longitudinals after
  // the fatigue alone: the local requirements were then not worked out.
  if (!options.RunFlags[5])
    m.plating = "the plating and longitudinal stiffeners were not checked in this run";
  m.stress = KespRule::CManagerGlo::HullGirderStressNotComputed(results);
  // The hull girder criteria as the windows decide them.
  m.normal = KespRule::LocalResultCause::YieldingCriterion(results, 1);
  // The last argument selects the criterion and does not follow the order of the fields: 1 is the
  // normal stress, 2 the compression and 3 the shear.
  m.shear = KespRule::LocalResultCause::YieldingCriterion(results, 3);
  m.compression = KespRule::LocalResultCause::YieldingCriterion(results, 2);
  // A short ship's plating has no hull girder shear stress by the rule.
  if (!m.plating.empty())
    m.shearBuckling = m.plating;
  else if (!m.stress.empty())
    m.shearBuckling = m.stress;
  else if (options.PsfKind == 1 && !options.NetShearDone)
    m.shearBuckling = options.UseDesignShear ? "the shear flow could not be computed"
                                             : "the design still water shear force was not taken into account, so no shear flow was computed";
  return m;
}

// The cause that empties a strake's whole block, or an empty text. The notes ask this first, so
// that a strake named here is not named again for a single figure.
std::string ElementNotComputed(const KespRule::StrakeResult& result)
{
  return result.NoPositionCode ? KespRule::NoPositionCodeText : std::string();
}

// A stiffener has two such causes, and the missing position code comes before the failed check, so
// an element with both is listed under the position code alone.
std::string ElementNotComputed(const KespRule::StiffResult& result)
{
  if (result.NoPositionCode)
    return KespRule::NoPositionCodeText;
  if (result.Status == 1)
    return "the stiffener could not be checked (the message list says why)";
  return {};
}

// The chapter's cause goes before the strake's own. The missing hull girder stress is not looked
// at here; the notes test it before they ask for this cause.
std::string LoadThicknessNotComputed(const Missing& missing, const KespRule::RuleRunResults& results, const KespRule::StrakeResult& result)
{
  if (!missing.plating.empty())
    return missing.plating;
  return KespRule::LocalResultCause::PlatingLoad(results, result);
}

// Joins the case's own label, without its outer spaces, and the kernel's name for the kind and
// variant, with a hyphen between them: a label " a " starts the text with "a-".
QString CaseLabel(const KespRule::LoadCaseResult& loadCase)
{
  std::string text = Outils::Trim(loadCase.Label);
  text += "-";
  text += CRuleKernel::LoadCaseName(loadCase.Kind, loadCase.Variant);
  return QString::fromStdString(text);
}

QString BucklingCaseName(int kind)
{
  return QString::fromStdString(CRuleKernel::LoadCaseName(kind, 0));
}

// --- Layout ---------------------------------------------------------------------

Columns ColumnsOf(Layout layout)
{
  // Entry 0 is a placeholder, so that column numbers count from 1: column 1 stands at 5 and column
  // 14, the right edge, at 100. The corroded strakes differ only in columns 7 and 8, at 51 and 61
  // instead of 50 and 57.
  if (layout == Layout::CorrodedStrakes)
    return {0, 5, 17, 23, 25, 31, 41, 51, 61, 64, 71, 78, 84, 94, 100};
  return {0, 5, 17, 23, 25, 31, 41, 50, 57, 64, 71, 78, 84, 94, 100};
}

// The middle of two tab positions as a whole number, where a half goes to the even neighbour. 78
// and 84 give 81; 71 and 78 give 74.5, so 74; 5 and 6 give 5.5, so 6.
int Midway(int a, int b)
{
  const int sum = a + b;
  if (sum % 2 == 0)
    return sum / 2;
  const int low = (sum - 1) / 2;
  return low % 2 == 0 ? low : low + 1;
}

bool RatioExceeds(float ratio)
{
  return ratio > 1.0f; // a NaN marks nothing
}

// --- Frames -----------------------------------------------------------------------

void DrawBlockFrame(const Chapter& chapter)
{
  // The strakes have four text lines. The third has no mark at column 9, because localBoxStart
  // draws that stroke itself together with the top edge of the buckling box; the fourth then
  // carries column 9 as an ordinary mark.
  const int c3 = chapter.col(3), c4 = chapter.col(4), c9 = chapter.col(9), c11 = chapter.col(11), c14 = chapter.col(14);
  if (!chapter.longitudinals()) {
    localDrawFrame(chapter, {{0, c3, c14}, {0, c3, c4, c14}, {0, c3, c4, c14}, {0, c3, c4, c9, c14}}, [&](std::size_t line, double top) {
      if (line == 2)
        localBoxStart(chapter, top, c14);
    });
    return;
  }
  // The longitudinals have five text lines, with column 11 marked on the second and third only. On
  // the last two lines the strokes that differ from plain column marks are added by the function
  // below.
  localDrawFrame(chapter, {{0, c3, c14}, {0, c3, c4, c11, c14}, {0, c3, c4, c11, c14}, {0, c3, c4, c14}, {0, c3, c4, c14}},
                 [&](std::size_t line, double top) {
                   PrintTarget& target = chapter.target;
                   if (line == 3) {
                     // The area's load-case column closes at the top of the SigU line.
                     const double h = localLineHeight(target);
                     const double pen = target.PixelsToCm(target.DrawWidth());
                     const double x = PrintUtilities::TabToX(target, c11);
                     // A short piece of column 11 in place of a full mark: it starts a third of
                     // the text height above the line, less one pen width, and ends one text
                     // height below the line's top.
                     target.Line(x, top - h / 3.0 + pen, x, top + h);
                   } else if (line == 4) {
                     // The box ends at column 11 here and not at the right edge as for the
                     // strakes, because columns 12 and 13 of this line hold the buckling figures
                     // under headings of their own.
                     localBoxStart(chapter, top, c11);
                   }
                 });
}

// Four text lines as in the as-built frame, but without the buckling box: columns 5 to 13 stay
// open. PrintStrakeHeadingsCorroded fills the same four lines.
void DrawStrakeFrameCorroded(const Chapter& chapter)
{
  const int c3 = chapter.col(3), c4 = chapter.col(4), c14 = chapter.col(14);
  localDrawFrame(chapter, {{0, c3, c14}, {0, c3, c4, c14}, {0, c3, c4, c14}, {0, c3, c4, c14}});
}

// Three text lines, matching the three of PrintLongitudinalHeadingsCorroded. Column 11 is marked
// on the last two and so sets the stress columns apart.
void DrawLongitudinalFrameCorroded(const Chapter& chapter)
{
  const int c3 = chapter.col(3), c4 = chapter.col(4), c11 = chapter.col(11), c14 = chapter.col(14);
  localDrawFrame(chapter, {{0, c3, c14}, {0, c3, c4, c11, c14}, {0, c3, c4, c11, c14}});
}

// Draws the frame that suits the chapter's layout. The default case serves both as-built layouts,
// since DrawBlockFrame tells strakes from longitudinals by itself.
void DrawLayoutFrame(const Chapter& chapter)
{
  switch (chapter.layout) {
  case Layout::CorrodedStrakes:
    DrawStrakeFrameCorroded(chapter);
    break;
  case Layout::CorrodedLongitudinals:
    DrawLongitudinalFrameCorroded(chapter);
    break;
  default:
    DrawBlockFrame(chapter);
    break;
  }
}

// --- Headings -------------------------------------------------------------------

namespace {
// The as-built title and heading block, of strakes or of longitudinals.
void PrintHeadings(const Chapter& chapter)
{
  // The order matters: the title takes its own space, the frame is drawn under it and leaves the
  // position on its first text line, and only then can the heading texts be printed.
  PrintTarget& target = chapter.target;
  localPrintTitle(chapter);
  DrawBlockFrame(chapter);
  const auto c = [&](int i) { return chapter.col(i); };
  const QString actu = RuleText(104), rule = RuleText(105), net = RuleText(186), buck = RuleText(109), caseText = RuleText(188);
  const QString bendEff = RuleText(110) + RuleText(114);
  // The strakes give four heading lines and the longitudinals five, the same numbers as the mark
  // lines in DrawBlockFrame. A line added to one must be added to the other.
  if (!chapter.longitudinals()) {
    const QString t = RuleText(187);
    localHeadingLines(chapter, {
                                   {{c(1), RuleText(112)},
                                    {c(2), t + RuleText(185) + actu},
                                    {c(4), RuleText(111)},
                                    {chapter.mid(10, 11), "Spac"},
                                    {chapter.mid(11, 12), "Span"},
                                    {c(13), bendEff}},
                                   {{c(2), t + net + actu},
                                    {c(5), t + RuleText(125)},
                                    {c(6), RuleText(191)},
                                    {c(7), RuleText(189)},
                                    {c(8), RuleText(190)},
                                    {c(10), caseText},
                                    {c(12), RuleText(192)}},
                                   {{c(5), t + RuleText(127)},
                                    {c(6), "~s_N" + actu},
                                    {c(7), "~s_N" + rule},
                                    {c(10), caseText},
                                    {c(12), "~s_A_p" + buck},
                                    {c(13), RuleText(108) + buck}},
                                   {{c(1), "C_M_A_R"},
                                    {c(6), "~t_N" + actu},
                                    {c(7), "~t_N" + rule},
                                    {c(10), caseText},
                                    {c(12), RuleText(194) + buck},
                                    {c(13), RuleText(193) + buck}},
                               });
  } else {
    const QString w = RuleText(113);
    // The outer spaces are taken off because the net and actual or net and rule wording is joined
    // directly to this text.
    const QString a = RuleText(155).trimmed();
    localHeadingLines(chapter,
                      {
                          {{c(1), RuleText(112)},
                           {c(2), w + RuleText(185) + actu},
                           {c(4), RuleText(111)},
                           {c(6), RuleText(148)},
                           {c(7), RuleText(149)},
                           {c(8), RuleText(150)},
                           {c(9), RuleText(151)},
                           {chapter.mid(10, 11), "Spac"},
                           {chapter.mid(11, 12), "Span"},
                           {c(13), bendEff}},
                          {{c(2), w + net + actu},
                           {c(5), w + net + rule},
                           {c(6), RuleText(191)},
                           {c(7), RuleText(189)},
                           {c(8), RuleText(190)},
                           {c(10), caseText},
                           {c(12), "~s_N" + actu},
                           {c(13), "~s_N" + rule}},
                          {{c(2), a + net + actu},
                           {c(5), a + net + rule},
                           {c(7), RuleText(189)},
                           {c(8), RuleText(190)},
                           {c(10), caseText},
                           {c(12), "~s_C" + actu},
                           {c(13), "~s_C" + rule}},
                          {{c(5), "SigU"}, {c(6), RuleText(191)}, {c(7), RuleText(189)}, {c(8), RuleText(190)}, {c(10), caseText}},
                          {{c(1), "C_M_A_R"},
                           {c(2), "W_F_a_t" + actu},
                           {c(5), "W_F_a_t" + rule},
                           {c(10), caseText},
                           {c(12), "~s_A_p" + buck},
                           {c(13), RuleText(108) + buck}},
                      });
  }
  // Moves from the last heading line to below the frame, where the notes or the first panel title
  // follow.
  PrintUtilities::SkipLine(target);
  PrintUtilities::NewLine(target);
  PrintUtilities::SkipLine(target);
}

// The reassessment titles exist for the corroded run kinds only.
void localCorrodedTitle(const Chapter& chapter)
{
  // With any other run kind the headings begin with the frame itself and no title is printed,
  // although the layout is a corroded one.
  const std::int32_t kind = chapter.results.Options.RunKind;
  if (kind == 2 || kind == 3)
    localPrintTitle(chapter);
}

// The headings of the strakes' renewal figures. Unlike the as-built block, the last line sets
// actual and renewal stresses side by side, normal in columns 5 and 6 and shear in 7 and 8.
void PrintStrakeHeadingsCorroded(const Chapter& chapter)
{
  PrintTarget& target = chapter.target;
  localCorrodedTitle(chapter);
  DrawStrakeFrameCorroded(chapter);
  const auto c = [&](int i) { return chapter.col(i); };
  const QString actu = RuleText(104), t = RuleText(187);
  localHeadingLines(chapter, {
                                 {{c(1), RuleText(112)},
                                  {c(2), t + actu},
                                  {c(4), RuleText(111)},
                                  {chapter.mid(10, 11), "Spac"},
                                  {chapter.mid(11, 12), "Span"},
                                  {c(13), RuleText(110) + RuleText(114)}},
                                 {{c(2), "tRenew"},
                                  {c(5), t + RuleText(125)},
                                  {c(6), RuleText(191)},
                                  {c(7), RuleText(189)},
                                  {c(8), RuleText(190)},
                                  {c(10), RuleText(188)},
                                  {c(12), RuleText(192)}},
                                 {{c(5), "t_R" + RuleText(127)}, {c(6), "t_RBuComp."}, {c(7), "t_RBuShear"}},
                                 {{c(5), "~s_N" + actu}, {c(6), "~s_NRen"}, {c(7), "~t_N" + actu}, {c(8), "~t_NRen"}},
                             });
  PrintUtilities::SkipLine(target);
  PrintUtilities::NewLine(target);
  PrintUtilities::SkipLine(target);
}

// The headings of the longitudinals' renewal figures, in three lines: the scantlings, then the
// renewal modulus with the normal stresses, then the renewal thicknesses of web and flange with
// the compression stresses.
void PrintLongitudinalHeadingsCorroded(const Chapter& chapter)
{
  localCorrodedTitle(chapter);
  DrawLongitudinalFrameCorroded(chapter);
  const auto c = [&](int i) { return chapter.col(i); };
  const QString actu = RuleText(104);
  localHeadingLines(chapter, {
                                 {{c(1), RuleText(112)},
                                  {c(2), RuleText(113) + actu},
                                  {c(4), RuleText(111)},
                                  {c(6), RuleText(148)},
                                  {c(7), RuleText(149)},
                                  {c(8), RuleText(150)},
                                  {c(9), RuleText(151)},
                                  {chapter.mid(10, 11), "Spac"},
                                  {chapter.mid(11, 12), "Span"},
                                  {c(13), RuleText(110) + RuleText(114)}},
                                 {{c(5), "WRen"},
                                  {c(6), RuleText(191)},
                                  {c(7), RuleText(189)},
                                  {c(8), RuleText(190)},
                                  {c(10), RuleText(188)},
                                  {c(12), "~s_N" + actu},
                                  {c(13), "~s_NRen"}},
                                 {{c(7), "tWeb_R"}, {c(9), "tFlan_R"}, {c(12), "~s_C" + actu}, {c(13), "~s_CRen"}},
                             });
  // One skip alone, where the strakes' headings add a new line and a second skip, so the text
  // below follows more closely here.
  PrintUtilities::SkipLine(chapter.target);
}

// Prints the title, where there is one, the frame and the headings of the layout. It is called at
// the start of the chapter and again after each page break, so it must not depend on what was
// printed before.
void localLayoutHeadings(const Chapter& chapter)
{
  switch (chapter.layout) {
  case Layout::CorrodedStrakes:
    PrintStrakeHeadingsCorroded(chapter);
    break;
  case Layout::CorrodedLongitudinals:
    PrintLongitudinalHeadingsCorroded(chapter);
    break;
  default:
    PrintHeadings(chapter);
    break;
  }
}

// The fatigue of a longitudinal whose check stopped before its required
// modulus (the causes every longitudinal shares are noted apart).
std::string fatigueStop(const KespRule::StiffResult& r)
{
  // Both a fatigue that was not checked and one that was completed give an empty text. Only a
  // check that was begun and not finished passes its cause on.
  return r.FatigueChecked && !r.FatigueComputed ? r.FatigueCause : std::string();
}

// The elements of the printed panels whose figures `causeOf` says were not
// computed, by cause: the cause, then the elements' numbers as the blocks
// print them. A number that stands under several panels (the example's
// coaming stiffeners are each number 1) is followed by its panel.
std::vector<std::pair<std::string, QString>> localElementCauses(
    const Chapter& chapter, const ReportPanelChoice& panels, const std::function<std::string(const KespRule::StrakeResult&)>& strakeCause,
    const std::function<std::string(const KespRule::StiffResult&)>& stiffenerCause)
{
  struct Named
  {
    QString number;
    int panel;
  };
  // A list and not a sorted map, so the causes come out in the order in which the panels first
  // meet them. The search through it is linear, which suits a handful of different texts.
  std::vector<std::pair<std::string, std::vector<Named>>> found;
  const auto add = [&found](const std::string& why, const QString& number, int panel) {
    if (why.empty())
      return;
    for (auto& [cause, names] : found)
      if (cause == why) {
        names.push_back({number, panel});
        return;
      }
    found.emplace_back(why, std::vector<Named>{{number, panel}});
  };
  const bool stiffeners = chapter.longitudinals();
  const int last = PrintManagerResult::LastChosenPanel(panels, chapter.section);
  for (int p = 1; p <= last; ++p) {
    // The same test as in localRunChapter, so the notes name elements of the printed panels only.
    if (!PrintManagerResult::PanelIsPrinted(panels, chapter.section, p, stiffeners))
      continue;
    const KespRule::PanelResultSet* set = Item(chapter.results.PanelResults, p);
    if (set == nullptr)
      continue;
    const int n = localElementCount(chapter, p);
    for (int j = 1; j <= n; ++j) {
      if (stiffeners) {
        // Elements are taken by number from 1. One without a result is passed over and appears in
        // no note.
        if (const KespRule::StiffResult* r = Item(set->Stiffeners, j))
          add(stiffenerCause(*r), LongitudinalNumber(chapter, p, j), p);
      } else if (const KespRule::StrakeResult* r = Item(set->Strakes, j)) {
        add(strakeCause(*r), StrakeNumber(chapter, p, j), p);
      }
    }
  }
  std::vector<std::pair<std::string, QString>> causes;
  for (const auto& [cause, names] : found) {
    QString numbers;
    for (const Named& name : names) {
      // Repeats are looked for among the elements of the same cause only. Numbers 1 in panel 2, 1
      // in panel 3 and 4 in panel 3 are written "1 (panel 2), 1 (panel 3), 4".
      const bool repeated = std::count_if(names.begin(), names.end(), [&name](const Named& other) { return other.number == name.number; }) > 1;
      if (!numbers.isEmpty())
        numbers += QStringLiteral(", ");
      numbers += name.number;
      if (repeated)
        numbers += QStringLiteral(" (panel %1)").arg(name.panel);
    }
    causes.emplace_back(cause, numbers);
  }
  return causes;
}

// Under the first headings, why the "N.C." of the chapter's blocks were not
// computed: one line for each cause, naming the values.
void localNotComputedNotes(const Chapter& chapter, const ReportPanelChoice& panels)
{
  const Missing& m = chapter.missing;
  std::vector<ReportNotes::Note> notes;
  // An empty cause adds no note, so the calls below can pass each cause without testing it first.
  const auto note = [&notes](const std::string& what, const std::string& why) {
    if (!why.empty())
      notes.emplace_back(what, why);
  };
  // First the causes that hold for the whole chapter. Where the plating cause is set, the line for
  // the missing hull girder stress is left out, because the plating line already covers those
  // values.
  switch (chapter.layout) {
  case Layout::AsBuiltStrakes:
    // The net thickness is printed whenever the net scantlings were worked
    // out (the yielding check does): the note names it only when its
    // column is "N.C." too.
    note(std::any_of(chapter.results.Net.begin(), chapter.results.Net.end(),
                     [](const KespRule::PanelNetScantlings& net) { return net.Strakes.size() > 1; })
             ? "the thickness for the loads, the minimum thickness and the buckling"
             : "the thicknesses, the net thickness and the buckling",
         m.plating);
    if (m.plating.empty())
      note("the thickness for the loads and the compression buckling", m.stress);
    note("the normal stress criterion", m.normal);
    note("the shear stress criterion", m.shear);
    // MissingOf copies the plating or stress cause into this field when one of them applies. Only
    // a cause that belongs to the shear buckling alone gets a line of its own.
    if (m.shearBuckling != m.plating && m.shearBuckling != m.stress)
      note("the shear buckling", m.shearBuckling);
    break;
  case Layout::AsBuiltLongitudinals:
    // The fatigue works out the stiffeners' own moduli and shear area too.
    note(chapter.results.Options.RunFlags[7] ? "the required modulus and shear area, the ultimate strength (SigU) and the buckling"
                                             : "the moduli and shear areas, actual and required, the ultimate strength (SigU) and the buckling",
         m.plating);
    if (m.plating.empty())
      note("the required modulus, the ultimate strength (SigU) and the buckling", m.stress);
    if (chapter.results.Options.RunFlags[7])
      note("the fatigue", m.stress);
    note("the normal stress criterion", m.normal);
    note("the compression criterion", m.compression);
    break;
  case Layout::CorrodedStrakes:
    note("the renewal thicknesses", m.plating);
    if (m.plating.empty())
      note("the renewal thicknesses for the loads and for buckling", m.stress);
    note("the normal stress criterion", m.normal);
    note("the shear stress criterion", m.shear);
    break;
  case Layout::CorrodedLongitudinals:
    note("the moduli, spacings and spans, and the renewals", m.plating);
    if (m.plating.empty())
      note("the modulus after renewal", m.stress);
    note("the normal stress criterion", m.normal);
    note("the compression criterion", m.compression);
    break;
  }
  // The elements' own causes, when the chapter's results were computed.
  if (m.plating.empty()) {
    const bool strakes = !chapter.longitudinals();
    // A comma in the list means several elements: "12" becomes "strake 12", and "12, 13" becomes
    // "strakes 12, 13". A single number with its panel has no comma and stays singular.
    const auto elements = [strakes](const QString& numbers) {
      const bool several = numbers.contains(u',');
      std::string text = strakes ? "strake" : "longitudinal";
      text += several ? "s " : " ";
      return text + numbers.toStdString();
    };
    namespace Cause = KespRule::LocalResultCause;
    const KespRule::RuleRunResults& run = chapter.results;
    // Only the causes the elements' own figures meet: the others are the
    // chapter's, said above.
    const auto only = [](const std::string& cause, const char* text) { return cause == text ? cause : std::string(); };
    // Fills the place of the element kind that the chapter does not print. Its generic parameter
    // lets it stand for the strakes' function as well as the stiffeners'.
    const auto none = [](const auto&) { return std::string(); };
    for (const auto& [why, numbers] : localElementCauses(
             chapter, panels, [](const KespRule::StrakeResult& r) { return ElementNotComputed(r); },
             [](const KespRule::StiffResult& r) { return ElementNotComputed(r); }))
      note("the local results of " + elements(numbers), why);
    // Left out when the hull girder stress is missing, since the whole column is then not computed
    // and one line above has said so.
    if (strakes && m.stress.empty() && chapter.layout == Layout::AsBuiltStrakes)
      for (const auto& [why, numbers] : localElementCauses(
               chapter, panels,
               [&](const KespRule::StrakeResult& r) {
                 // A strake without any local results is already listed above, so it gives no
                 // second cause here. Of the rest only the missing pressure is let through.
                 return ElementNotComputed(r).empty() ? only(LoadThicknessNotComputed(m, run, r), KespRule::NoPressureText) : std::string();
               },
               none))
        note("the thickness for the loads of " + elements(numbers), why);
    if (strakes)
      for (const auto& [why, numbers] : localElementCauses(
               chapter, panels,
               [&](const KespRule::StrakeResult& r) {
                 // The rule minimum does not depend on the hull girder stress, so this note is
                 // written with or without it, and for both strake layouts.
                 return ElementNotComputed(r).empty() ? only(Cause::PlatingRuleMinimum(run, r), KespRule::NoRuleMinimumText) : std::string();
               },
               none))
        note((chapter.layout == Layout::CorrodedStrakes ? "the renewal of the minimum thickness of " : "the minimum thickness of ") +
                 elements(numbers),
             why);
    if (!strakes && chapter.layout == Layout::AsBuiltLongitudinals)
      for (const auto& [why, numbers] : localElementCauses(chapter, panels, none, [&](const KespRule::StiffResult& r) {
             // The shear area stands for the other figures too: without a pressure the modulus and
             // the ultimate strength are also missing. When the hull girder stress is absent,
             // those two are already explained and the note names the shear area alone.
             return ElementNotComputed(r).empty() ? only(Cause::StiffenerShearArea(run, r), KespRule::NoPressureOnStiffenerText) : std::string();
           }))
        note((m.stress.empty() ? "the required modulus, the required shear area and the ultimate strength (SigU) of "
                               : "the required shear area of ") +
                 elements(numbers),
             why);
    // A stiffener's own figure its check could not work out (a capacity of
    // 0, a requirement no scantling meets): the cause, once for the
    // stiffeners that share it.
    if (!strakes && chapter.layout == Layout::AsBuiltLongitudinals && m.stress.empty()) {
      using StiffCause = std::string (*)(const KespRule::RuleRunResults&, const KespRule::StiffResult&);
      // Pairs the wording of each figure with the function that gives its cause. A further figure
      // needs only a new entry here.
      const std::pair<const char*, StiffCause> figures[] = {{"the required modulus of ", Cause::StiffenerModulus},
                                                            {"the ultimate strength (SigU) of ", Cause::StiffenerUltimate},
                                                            {"the buckling of ", Cause::StiffenerBuckling}};
      // The names `what` and `cause` are structured bindings, which a lambda cannot capture
      // directly before C++20. The function is therefore copied into a capture of the same name.
      for (const auto& [what, cause] : figures)
        for (const auto& [why, numbers] : localElementCauses(chapter, panels, none, [&, cause = cause](const KespRule::StiffResult& r) {
               if (!ElementNotComputed(r).empty())
                 return std::string();
               const std::string c = cause(run, r);
               // No pressure on the stiffener is said above.
               return c == KespRule::NoPressureOnStiffenerText ? std::string() : c;
             }))
          note(what + elements(numbers), why);
    }
  }
  // A fatigue alone leaves the plating's causes out, not the fatigue's.
  if (chapter.layout == Layout::AsBuiltLongitudinals && chapter.results.Options.RunFlags[7] && m.stress.empty())
    for (const auto& [why, numbers] :
         localElementCauses(chapter, panels, [](const KespRule::StrakeResult&) { return std::string(); }, fatigueStop))
      note("the fatigue of longitudinal" + std::string(numbers.contains(u',') ? "s " : " ") + numbers.toStdString(), why);
  // When no note was printed the position stays as the headings left it, and the extra space below
  // is not added.
  if (ReportNotes::PrintNotes(chapter.target, chapter.settings, notes, chapter.right) == 0)
    return;
  PrintTarget& target = chapter.target;
  // Apart from the first panel's title.
  PrintUtilities::SkipLine(target, 1.5);
}

// Hands one element to the block of its layout. The element's number is already on the current
// line, so a block must start on that same line.
void localPrintElement(const Chapter& chapter, int panel, int j)
{
  switch (chapter.layout) {
  case Layout::AsBuiltStrakes:
    PrintStrake(chapter, panel, j);
    break;
  case Layout::AsBuiltLongitudinals:
    PrintLongitudinal(chapter, panel, j);
    break;
  case Layout::CorrodedStrakes:
    PrintStrakeCorroded(chapter, panel, j);
    break;
  case Layout::CorrodedLongitudinals:
    PrintLongitudinalCorroded(chapter, panel, j);
    break;
  }
}

// Runs one chapter for all four entries: headings, notes, then each chosen panel with its title
// and elements. The layout decides the columns, the element kind and the block functions.
void localRunChapter(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                     const KespRule::RuleRunResults& results, Layout layout, const std::vector<int>& ids, const ReportPanelChoice& panels)
{
  // Tested before anything is printed or changed on the target, so a cancelled report does not
  // even get the headings.
  if (PrintUtilities::PrintCancelled(target))
    return;
  const NearestRounding nearest;
  target.FontBold = false;
  // Worked out from the layout because it is needed for the default element name before the
  // Chapter exists.
  const bool stiffeners = layout == Layout::AsBuiltLongitudinals || layout == Layout::CorrodedLongitudinals;
  const Columns columns = ColumnsOf(layout);
  // Entry 0 of the columns is the placeholder and is left out of the tab list from which the right
  // edge is found.
  const double right = PrintUtilities::LastTabX(target, std::vector<int>(columns.begin() + 1, columns.end()));
  // Without ids the element is named by the chapter itself.
  const int elementId = ids.empty() ? (stiffeners ? 116 : 102) : ids.front();
  // Only the first id is used, as the element's name in the title; without ids it is 116 for
  // longitudinals and 102 for strakes. The missing causes are found once here, so the blocks and
  // the notes agree. The record refers to the target, settings and results, which must outlive it.
  const Chapter chapter{target, settings, section, bsd, results, layout, columns, right, elementId, MissingOf(results)};

  // Asks for room for the heading block. The answer is not needed, because the headings are
  // printed next in either case.
  PrintUtilities::CheckPageBreak(target, settings, 15);
  localLayoutHeadings(chapter);
  // The notes come once, under the first headings. The headings repeated after a page break do not
  // bring them back.
  localNotComputedNotes(chapter, panels);
  const int last = PrintManagerResult::LastChosenPanel(panels, section);
  for (int p = 1; p <= last; ++p) {
    if (!PrintManagerResult::PanelIsPrinted(panels, section, p, stiffeners))
      continue;
    // Cancelling is looked at once for each printed panel, so a panel already begun is printed to
    // its end.
    if (PrintUtilities::PrintCancelled(target))
      return;
    // A panel without elements prints its title alone and no block tests
    // the page for it: the title tests it, so that titles in a row never
    // run onto the footer.
    if (PrintUtilities::CheckPageBreak(target, settings, 3))
      localLayoutHeadings(chapter);
    PrintPanelTitle(target, section, p, 1);
    const int n = localElementCount(chapter, p);
    // A panel without elements says so under its title, in one line.
    if (n == 0) {
      PrintUtilities::SkipLine(target, 1.5);
      PrintCellLeft(target, 1, stiffeners ? QStringLiteral("none: the panel has no longitudinal stiffeners")
                                          : QStringLiteral("none: the panel has no strakes"));
    }
    for (int j = 1; j <= n; ++j) {
      PrintUtilities::SkipLine(target, 1.5);
      // The number is set against the right side of column 1 without ending the line. The block of
      // figures then continues on it.
      PrintUtilities::PrintCellRight(target, columns[1], stiffeners ? LongitudinalNumber(chapter, p, j) : StrakeNumber(chapter, p, j));
      localPrintElement(chapter, p, j);
      // Not tested after the last element: with 4 elements the test runs after 1, 2 and 3. What
      // follows the last one is settled by the panel change below, so no sheet is begun with
      // headings and a title that have no element under them.
      if (j < n && PrintUtilities::CheckPageBreak(target, settings, 6)) {
        localLayoutHeadings(chapter);
        PrintPanelTitle(target, section, p, 1);
      }
    }
    PrintUtilities::NewLine(target);
    // A panel with elements starts a sheet of its own; a panel without any
    // (its title and its one line) shares the sheet in hand, before and
    // after it.
    int next = p + 1;
    // Looks past panels that are not printed: after panel 3, with 4 left out, it stops at 5. If
    // none is left, `next` ends above `last` and no new sheet is started.
    while (next <= last && !PrintManagerResult::PanelIsPrinted(panels, section, next, stiffeners))
      ++next;
    const bool nextHasElements = next <= last && localElementCount(chapter, next) > 0;
    // Both the panel in hand and the next printed one must have elements. With 4, 0 and 3 elements
    // in three panels no sheet is forced: the first is followed by an empty one, and the second is
    // itself empty.
    if (n > 0 && nextHasElements && PrintManagerResult::HasSelectedPanel(panels, section, stiffeners, p + 1)) {
      PrintUtilities::CheckPageBreak(target, settings, PrintUtilities::ForcedBreak);
      localLayoutHeadings(chapter);
    }
  }
}
} // namespace

// --- Panel title ------------------------------------------------------------------

QString PanelTitleText(const SectionRecord& section, int panel)
{
  // The separator is added even when the section has no record for the panel, so the title is then
  // the number and the separator alone.
  QString text = QString::number(panel);
  text += QString::fromStdString(DLL_GrKesp::GetResString(113));
  if (const PanelRecord* record = Item(section.Panels, panel))
    text += QString::fromStdString(Outils::Trim(record->Name));
  return text;
}

// Prints the title in normal weight with two rules under it. The page must have been tested by the
// caller, as no page break is made here.
void PrintPanelTitle(PrintTarget& target, const SectionRecord& section, int panel, int column)
{
  const QString text = PanelTitleText(section, panel);
  target.FontBold = false;
  PrintCellLeft(target, column, text);
  const double x0 = PrintUtilities::TabToX(target, column);
  // Gives the width of the text, so the two rules end where the title ends and not at the
  // chapter's right edge.
  const double w = PrintUtilities::PrintRichText(target, text, true);
  PrintUtilities::SkipLine(target, 1.5);
  PrintUtilities::PrintRule(target, x0 + w, x0);
  PrintUtilities::SkipLine(target, -2.0);
  PrintUtilities::PrintRule(target, x0 + w, x0);
  // Only the horizontal position is reset. The vertical one stays below the rules, and the caller
  // adds the space before the first element.
  target.CurrentX = 0.0;
}

// Finds the buckling record from which a strake's printed compression value comes and returns its
// mark as 1 or 0. It also returns 0 when no record matches.
std::int16_t BucklingMinimumFlag(const KespRule::StrakeResult& result, float value)
{
  for (std::size_t e = 1; e < result.Epps.size(); ++e) {
    const KespRule::EppRecord& epp = result.Epps[e];
    const int k = epp.CompCase;
    // CompCase is checked for 1 to 4 before it is used as an index. The comparison is exact, so
    // `value` must be the stored figure itself, not a rounded or recomputed one. The first match
    // decides, even if a later record holds the same value with another mark.
    if (k >= 1 && k <= 4 && epp.CompApplied[static_cast<std::size_t>(k)] == value)
      return epp.CompMark ? 1 : 0;
  }
  return 0;
}

// --- Entries ------------------------------------------------------------------------

void PrintAsBuilt(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                  const KespRule::RuleRunResults& results, int kind, const std::vector<int>& ids, const ReportPanelChoice& panels)
{
  // Kind 1 selects the longitudinals; any other value prints the strakes.
  localRunChapter(target, settings, section, bsd, results, kind == 1 ? Layout::AsBuiltLongitudinals : Layout::AsBuiltStrakes, ids, panels);
}

// The corroded layout is chosen by this entry and not by the run kind, which affects only the
// title and its suffix.
void PrintStrakesCorroded(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                          const KespRule::RuleRunResults& results, const std::vector<int>& ids, const ReportPanelChoice& panels)
{
  localRunChapter(target, settings, section, bsd, results, Layout::CorrodedStrakes, ids, panels);
}

void PrintLongitudinalsCorroded(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                                const KespRule::RuleRunResults& results, const std::vector<int>& ids, const ReportPanelChoice& panels)
{
  localRunChapter(target, settings, section, bsd, results, Layout::CorrodedLongitudinals, ids, panels);
}

} // namespace PrintLocalCriteria

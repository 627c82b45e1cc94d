/*
 * Prints the report table of the transverse stiffenings in two variants, as built and corroded,
 * from the section record and the results of one rule run. Each public entry fills a Variant with
 * its columns and print functions, and printChapter walks panels, stiffenings and spans through
 * it. The target's current position is the state they share: a frame is drawn first and puts the
 * position back at its top, then the text rows are printed into it and move past it. A frame's row
 * count must therefore match the lines printed after it. Headings and rows meet only because they
 * use the same tab numbers, so a column moved in one must move in the other.
 */
#include "PrintTransverse.h"

#include "BsdRecord.h"
#include "CRuleKernel.h"
#include "DLL_GrKesp.h"
#include "FiBSD2000.h"
#include "KespulRes.h"
#include "Outils.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"

#include <algorithm>
#include <string>

namespace PrintTransverse {
namespace {
using PrintUtilities::PrintCellCentered;
using PrintUtilities::PrintCellLeft;
using PrintUtilities::PrintCellNumber;
using PrintUtilities::PrintCellRight;

constexpr const char* DimensionFormat = "#0.0";
constexpr const char* ValueFormat = "#0.00"; // moduli, areas, pressures, moments, forces, thicknesses
constexpr const char* LengthFormat = "###0.00";
constexpr int LeftEdge = 0; // the column of the table's left edge

// Column Tn of the variant's list.
int tab(const std::vector<int>& tabs, int n)
{
  // Tab numbers start at 1 and the vector at 0, so T1 is element 0. The number is not checked
  // against the list: T16 exists in the as-built list but not in the corroded one, which ends at
  // T14.
  return tabs[static_cast<std::size_t>(n - 1)];
}

QString rule(int id)
{
  return QString::fromStdString(KespulRes::LoadRuleString(id));
}

// The sample pairs an accented capital with a letter that has a descender, so the height covers a
// full line of text in the current font.
double lineHeight(const PrintTarget& target)
{
  return target.TextHeight(QStringLiteral("\u00C9g"));
}

// Asks for a new page unless `lines` text lines (a fraction allowed) still
// fit above the bottom margin; true when a page was begun.
bool breakUnlessFits(PrintTarget& target, PrintSettings& settings, double lines)
{
  // The settings' bottom margin counts only on a printer; any other target uses the fixed preview
  // margin.
  const double margin = target.isPrinter() ? settings.BottomMargin : PrintUtilities::PreviewBottomMargin;
  if (PrintUtilities::FitsOnPage(target, margin, lines))
    return false;
  // The fit has already been decided above, so the library is asked for a break that does not
  // depend on a line count. Its answer goes back to the caller, which has to print the headings
  // again on the new page.
  return PrintUtilities::CheckPageBreak(target, settings, PrintUtilities::ForcedBreak);
}

// The record lists are counted from 1 and element 0 is never handed out. Zero, a negative index or
// one past the end gives null, so callers can pass a number from the results unchecked and test
// the pointer.
template <class T> const T* item(const std::vector<T>& list, int index)
{
  return index >= 1 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

std::string trimmedRight(std::string text)
{
  // For a text that is empty or all blanks the search returns npos, and npos + 1 wraps to 0, so
  // the whole text is erased. "SEA  " becomes "SEA".
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The load entry a span names, when it is one of the span's entries.
const KespRule::TransLoadResult* entryOf(const KespRule::TransSpanResult& span, int entry)
{
  // Two limits apply: the entry count the span keeps and the length of the vector. Entry 0 gives
  // null through item, and the load case cells then stay blank.
  return entry <= span.EntryCount ? item(span.Entries, entry) : nullptr;
}

// The three positions along a span that index Minimum, LoadRequired and Points. Test a position
// with this before it is used as an index.
bool isLine(int line)
{
  return line >= 1 && line <= 3;
}

// Positions 1 and 2 are the span's two ends; every other value falls to the maximum modulus.
// Callers test isLine first, so in practice the default stands for position 3.
float netModulusOfLine(const KespRule::TransSpanResult& span, int line)
{
  switch (line) {
  case 1:
    return span.NetModulusStart;
  case 2:
    return span.NetModulusEnd;
  default:
    return span.MaxModulus;
  }
}

// The governing entry's loading condition and load case, "SEA a".
QString caseText(const KespRule::TransLoadResult& entry, const char* separator)
{
  // Only the trailing blanks of the kind are cut, so that exactly one separator stands between it
  // and the load case name.
  std::string text = trimmedRight(entry.Kind);
  text += separator;
  text += CRuleKernel::LoadCaseName(entry.LoadCase, entry.Variant);
  return QString::fromStdString(text);
}

QString materialName(const TransStiffRecord& record, const BsdRecord& bsd)
{
  return QString::fromStdString(FiBSD2000::GetMaterialName(record.Mater, bsd));
}

// The right edge of a frame: its last column's position and the pen's width.
double frameRight(PrintTarget& target, int lastColumn)
{
  // The pen's width is added so that the horizontal rules reach the outer side of the last
  // vertical line instead of stopping at its middle or inner side.
  return PrintUtilities::TabToX(target, lastColumn) + target.PixelsToCm(target.DrawWidth());
}

// Draws a box one text line high with a vertical line at each mark, then returns to the start of
// that line so that the caller can print into it. The caller's own NewLine has to carry the output
// past the box.
void stiffenerFrame(PrintTarget& target, const std::vector<int>& marks)
{
  const double right = frameRight(target, marks.back());
  PrintUtilities::PrintRule(target, right);
  const double row = target.CurrentY;
  PrintUtilities::DrawColumnLine(target, LeftEdge);
  for (int column : marks)
    PrintUtilities::DrawColumnLine(target, column);
  PrintUtilities::NewLine(target);
  PrintUtilities::PrintRule(target, right);
  target.CurrentX = 0.0;
  target.CurrentY = row;
}

// Draws only verticals and a closing rule, with no rule on top, because it continues the frame
// above it. With leaveBelow false the position returns to the first row for the text; with true it
// stays under the frame, for a caller that prints no further rows.
void spanFrame(PrintTarget& target, const std::vector<int>& marks, int rows, bool leaveBelow)
{
  const double right = frameRight(target, marks.back());
  const double first = target.CurrentY;
  for (int r = 0; r < rows; ++r) {
    PrintUtilities::DrawColumnLine(target, LeftEdge);
    for (int column : marks)
      PrintUtilities::DrawColumnLine(target, column);
    PrintUtilities::NewLine(target);
  }
  PrintUtilities::PrintRule(target, right);
  if (!leaveBelow) {
    target.CurrentX = 0.0;
    target.CurrentY = first;
  }
}

// What the two variants print differently: their columns, headings,
// stiffener line and span frame.
struct Variant
{
  // A reference, not a copy: the lists passed in are the function-local statics of AsBuiltColumns
  // and CorrodedColumns, which outlive the Variant.
  const std::vector<int>& tabs;
  double tableWidth;
  // The last two arguments are the run kind and the title ids, which only the corroded heading
  // reads.
  void (*heading)(PrintTarget&, const std::vector<int>&, double, std::int32_t, const std::vector<int>&);
  void (*stiffenerLine)(PrintTarget&, const std::vector<int>&, int, const TransStiffRecord&, const BsdRecord&);
  void (*spanFrame)(PrintTarget&, const std::vector<int>&, bool);
  // Decides what the function pointers do not cover: the extra space before a stiffener line and
  // which of the two span printers is called, since these take different arguments.
  bool corroded;
};

// Adapts PrintHeading to the pointer type in Variant by dropping the run kind and the ids.
void asBuiltHeading(PrintTarget& target, const std::vector<int>& tabs, double width, std::int32_t, const std::vector<int>&)
{
  PrintHeading(target, tabs, width);
}

// Panel by panel, each stiffening's line, then its spans, each with its
// frame; after a page break the headings come again, then the panel line,
// and inside the spans the stiffener line too.
void printChapter(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                  const KespRule::RuleRunResults& results, const Variant& v, const std::vector<int>& ids)
{
  const std::int32_t kind = results.Options.RunKind;
  const auto heading = [&] { v.heading(target, v.tabs, v.tableWidth, kind, ids); };
  // The room asked for shrinks from 15 lines here to 7.7 for a panel, 5.8 for a stiffening and 3.4
  // for a span, as less has to stay together at each level.
  breakUnlessFits(target, settings, 15.0);
  heading();
  // Stands in for a panel without an occurrence list. Every lookup in it gives null, so the span's
  // end labels are left blank.
  static const OccurrenceList noOccurrences;
  bool anyStiffening = false;
  for (int p = 1; p <= section.NPanels; ++p) {
    if (PrintUtilities::PrintCancelled(target))
      break;
    const PanelRecord* panel = item(section.Panels, p);
    if (panel == nullptr)
      break;
    // The count and the vector are kept separately, so the smaller one limits the loop. The size
    // is made signed before 1 is taken off: an empty vector gives -1 and the panel is passed over,
    // where an unsigned size would wrap to a huge count.
    const int count = std::min<int>(panel->NTrans, static_cast<int>(panel->Trans.size()) - 1);
    if (count < 1)
      continue;
    // Set before any result is looked at, so a stiffening that was not calculated still counts as
    // one and keeps the closing text away.
    anyStiffening = true;
    const KespRule::PanelResultSet* set = item(results.PanelResults, p);
    const OccurrenceList* found = item(results.Occurrences, p);
    const OccurrenceList& occurrences = found ? *found : noOccurrences;

    // Only the heading is repeated here because the panel line follows in either case; the breaks
    // further in must also repeat the lines already printed.
    if (breakUnlessFits(target, settings, 7.7))
      heading();
    PrintPanelLine(target, p, *panel);
    for (int t = 1; t <= count; ++t) {
      const TransStiffRecord& stiffening = panel->Trans[static_cast<std::size_t>(t)];
      if (breakUnlessFits(target, settings, 5.8)) {
        heading();
        PrintPanelLine(target, p, *panel);
      }
      if (v.corroded)
        PrintUtilities::SkipLine(target, 1.5);
      v.stiffenerLine(target, v.tabs, t, stiffening, bsd);
      // A stiffening the run left without results is shown as not computed.
      const KespRule::TransResult* result = set ? item(set->Transverses, t) : nullptr;
      // A missing result and one marked with Skip are treated alike: one line of text in place of
      // the spans.
      if (result == nullptr || result->Skip >= 1) {
        PrintCellLeft(target, tab(v.tabs, 1), "stiff not calculated");
        // No span rows follow to move the position past the frame, so the frame itself has to
        // leave it below; with false the next stiffening would be printed over this one.
        v.spanFrame(target, v.tabs, true);
        continue;
      }
      for (int s = 1; s <= result->SpanCount; ++s) {
        const KespRule::TransSpanResult* span = item(result->Spans, s);
        if (span == nullptr)
          break;
        if (breakUnlessFits(target, settings, 3.4)) {
          heading();
          PrintPanelLine(target, p, *panel);
          v.stiffenerLine(target, v.tabs, t, stiffening, bsd);
        }
        // The frame comes before the text because it returns to its first row, and after the page
        // break test so that frame and text land on the same page.
        v.spanFrame(target, v.tabs, false);
        if (v.corroded)
          PrintSpanLinesCorroded(target, v.tabs, s, *result, *span);
        else
          PrintSpanLines(target, v.tabs, s, *result, *span, occurrences);
      }
    }
  }
  // Headings over nothing would read as a table lost in printing.
  if (!anyStiffening && !PrintUtilities::PrintCancelled(target)) {
    // A cancelled print does not get this text, since the loop may have stopped before it reached
    // a panel that has stiffenings.
    PrintCellLeft(target, tab(v.tabs, 1), NoTransverseText);
    PrintUtilities::NewLine(target);
  }
}
} // namespace

const std::vector<int>& AsBuiltColumns()
{
  // Sixteen tabs, T1 to T16. The last one, column 100, gives both the title's width and the right
  // edge of the frames.
  static const std::vector<int> columns = {2, 5, 13, 21, 23, 31, 38, 42, 49, 57, 65, 75, 84, 91, 98, 100};
  return columns;
}

const std::vector<int>& CorrodedColumns()
{
  // Fourteen tabs. T3 and T4, columns 23 and 25, enclose the narrow column for the asterisk; the
  // frames end at T11, column 78, while the title's width is taken from T14, column 100.
  static const std::vector<int> columns = {3, 18, 23, 25, 31, 41, 50, 57, 64, 71, 78, 84, 94, 100};
  return columns;
}

// Joins a kind word and the absolute number, so a knuckle numbered 12 reads "NdCor 12". A type
// outside the three cases leaves the word empty and the label starts with the blank.
QString OccurrenceLabel(const OccurrenceRecord& occurrence)
{
  QString kind;
  switch (occurrence.Type) {
  case OccurNode:
    kind = rule(170);
    break;
  case OccurStiffener:
    kind = rule(171);
    break;
  case OccurKnuckle:
    kind = QStringLiteral("NdCor");
    break;
  default:
    break;
  }
  return kind + u' ' + QString::number(occurrence.AbsNu);
}

void DrawStiffenerFrame(PrintTarget& target, const std::vector<int>& tabs)
{
  stiffenerFrame(target, {tab(tabs, 7), tab(tabs, 16)});
}

// Three rows, matching the three lines that PrintHeading and PrintSpanLines each print into it.
void DrawSpanFrame(PrintTarget& target, const std::vector<int>& tabs, bool leaveBelow)
{
  spanFrame(target, {tab(tabs, 7), tab(tabs, 9), tab(tabs, 11), tab(tabs, 13), tab(tabs, 16)}, 3, leaveBelow);
}

void DrawStiffenerFrameCorroded(PrintTarget& target, const std::vector<int>& tabs)
{
  stiffenerFrame(target, {tab(tabs, 3), tab(tabs, 11)});
}

// Two rows here, since the corroded variant prints two lines for a span.
void DrawSpanFrameCorroded(PrintTarget& target, const std::vector<int>& tabs, bool leaveBelow)
{
  spanFrame(target, {tab(tabs, 3), tab(tabs, 4), tab(tabs, 11)}, 2, leaveBelow);
}

void PrintHeading(PrintTarget& target, const std::vector<int>& tabs, double tableWidth)
{
  PrintUtilities::PrintTitle(target, rule(115) + QStringLiteral(" - ") + rule(181), tableWidth);

  DrawStiffenerFrame(target, tabs);
  PrintCellCentered(target, tab(tabs, 2), rule(112));
  PrintCellLeft(target, tab(tabs, 5), rule(111));
  for (int i = 0; i < 4; ++i)
    PrintCellCentered(target, tab(tabs, 8 + i), rule(148 + i));
  PrintUtilities::NewLine(target);
  PrintUtilities::SkipLine(target, 1.5);
  DrawSpanFrame(target, tabs);

  const QString modulus = rule(113), area = rule(155).trimmed();
  PrintCellLeft(target, tab(tabs, 1), QStringLiteral("Span n\u00B0"));
  PrintCellCentered(target, tab(tabs, 4), modulus + rule(185) + rule(104));
  PrintCellCentered(target, tab(tabs, 10), rule(157));
  PrintCellCentered(target, tab(tabs, 12), rule(158));
  PrintCellCentered(target, tab(tabs, 14), QStringLiteral("Span"));
  PrintUtilities::NewLine(target);
  // The second and third heading rows differ only in the symbol and the force name; the bending
  // row and the shear row of a span are printed under them in the same order.
  const auto valueRow = [&](const QString& symbol, const QString& force) {
    PrintCellCentered(target, tab(tabs, 3), symbol + rule(186) + rule(104));
    PrintCellCentered(target, tab(tabs, 6), symbol + rule(186) + rule(105));
    PrintCellCentered(target, tab(tabs, 8), rule(189));
    PrintCellCentered(target, tab(tabs, 10), rule(190));
    PrintCellCentered(target, tab(tabs, 12), force);
    PrintCellCentered(target, tab(tabs, 14), rule(188));
  };
  valueRow(modulus, QStringLiteral("Moment"));
  PrintUtilities::NewLine(target);
  valueRow(area, QStringLiteral("Shear force"));
  PrintUtilities::SkipLine(target);
  PrintUtilities::NewLine(target);
  PrintUtilities::SkipLine(target);
}

void PrintHeadingCorroded(PrintTarget& target, const std::vector<int>& tabs, double tableWidth, std::int32_t runKind,
                          const std::vector<int>& ids)
{
  QString title = rule(115) + QStringLiteral(" - ");
  // Only run kinds 2 and 3 have a title. With any other kind the heading starts directly with its
  // frame.
  switch (runKind) {
  case 2:
    PrintUtilities::PrintTitle(target, title + rule(181) + QStringLiteral(" - Corroded scantling"), tableWidth);
    break;
  case 3:
    // The part's own title when no id came with the chapter.
    title += rule(ids.empty() ? 181 : ids.front());
    PrintUtilities::PrintTitle(target, title + QStringLiteral(" - Corroded scantling - Vodu"), tableWidth);
    break;
  default:
    break;
  }

  DrawStiffenerFrameCorroded(target, tabs);
  PrintCellCentered(target, tab(tabs, 2), rule(112));
  PrintCellCentered(target, tab(tabs, 5), rule(111));
  // Over the dimensions as the stiffener lines print them.
  for (int i = 0; i < 4; ++i)
    PrintCellCentered(target, tab(tabs, 7 + i), rule(148 + i));
  PrintUtilities::NewLine(target);
  PrintUtilities::SkipLine(target, 1.5);
  DrawSpanFrameCorroded(target, tabs);

  PrintCellLeft(target, tab(tabs, 1), QStringLiteral("Span n\u00B0"));
  PrintCellCentered(target, tab(tabs, 2), QStringLiteral("WActu."));
  PrintCellCentered(target, tab(tabs, 5), QStringLiteral("WRen"));
  PrintCellCentered(target, tab(tabs, 6), rule(189));
  PrintCellCentered(target, tab(tabs, 7), rule(190));
  PrintCellCentered(target, tab(tabs, 9), rule(188));
  PrintUtilities::NewLine(target);
  // This second row heads the web and flange thicknesses, at the same T6 and T8 where
  // PrintSpanLinesCorroded puts the values.
  PrintCellCentered(target, tab(tabs, 6), QStringLiteral("tWeb_R"));
  PrintCellCentered(target, tab(tabs, 8), QStringLiteral("tFlan_R"));
  PrintUtilities::SkipLine(target);
  PrintUtilities::NewLine(target);
  PrintUtilities::SkipLine(target);
}

void PrintPanelLine(PrintTarget& target, int panel, const PanelRecord& record)
{
  PrintUtilities::SkipLine(target);
  // The name is the user's own text: printed as it stands, marks and all.
  const QString text =
      QString::number(panel) + QString::fromStdString(DLL_GrKesp::GetResString(113)) + QString::fromStdString(Outils::Trim(record.Name));
  target.CurrentX = 0.0;
  // Measured on the very string that is printed, so both rules end where the text ends.
  const double width = target.TextWidth(text);
  target.Print(text);
  target.CurrentX = 0.0;
  target.CurrentY += 2.0 * lineHeight(target) / 3.0;
  PrintUtilities::PrintRule(target, width);
  // A negative skip moves back up, so the second rule does not fall where the first one left the
  // position.
  PrintUtilities::SkipLine(target, -2.0);
  PrintUtilities::PrintRule(target, width);
}

void PrintStiffenerLine(PrintTarget& target, const std::vector<int>& tabs, int stiffening, const TransStiffRecord& record,
                        const BsdRecord& bsd)
{
  DrawStiffenerFrame(target, tabs);
  PrintCellRight(target, tab(tabs, 2), stiffening);
  PrintCellLeft(target, tab(tabs, 5), materialName(record, bsd));
  // The dimensions come from element 1 of the scantlings, the same one the renewal table of the
  // transverse stiffeners reads.
  const ScantlingRecord& s = record.Scant[1];
  const float dimensions[] = {s.hweb, s.tweb, s.hflan, s.tflan};
  // Web height, web thickness, flange width and flange thickness go to T8 to T11, under the four
  // headings PrintHeading centres there.
  for (int i = 0; i < 4; ++i)
    PrintCellNumber(target, tab(tabs, 8 + i), dimensions[i], DimensionFormat);
  PrintUtilities::NewLine(target);
  PrintUtilities::SkipLine(target, 1.5);
}

void PrintStiffenerLineCorroded(PrintTarget& target, const std::vector<int>& tabs, int stiffening, const TransStiffRecord& record,
                                const BsdRecord& bsd)
{
  DrawStiffenerFrameCorroded(target, tabs);
  PrintCellRight(target, tab(tabs, 2), stiffening);
  PrintCellLeft(target, tab(tabs, 5), materialName(record, bsd));
  const ScantlingRecord& s = record.Scant[1];
  const float dimensions[] = {s.hweb, s.tweb, s.hflan, s.tflan};
  // One tab to the left of the as-built line: T7 to T10, as in PrintHeadingCorroded.
  for (int i = 0; i < 4; ++i)
    PrintCellNumber(target, tab(tabs, 7 + i), dimensions[i], DimensionFormat);
  PrintUtilities::NewLine(target);
  PrintUtilities::SkipLine(target, 1.5);
}

void PrintSpanLines(PrintTarget& target, const std::vector<int>& tabs, int span, const KespRule::TransResult& result,
                    const KespRule::TransSpanResult& s, const OccurrenceList& occurrences)
{
  // With a single span the span number and the moment and shear force cells are left out.
  const bool detail = result.MultiSpan;
  // Row 1: the span, its actual modulus, its ends and its length.
  if (detail)
    PrintCellLeft(target, tab(tabs, 1), QStringLiteral("Span ") + QString::number(span));
  PrintCellNumber(target, tab(tabs, 4), s.GrossModulus, ValueFormat);
  // An occurrence number that leads nowhere leaves its cell blank; the rest of the row is still
  // printed.
  if (const OccurrenceRecord* start = item(occurrences, s.StartOccurrence))
    PrintCellCentered(target, tab(tabs, 10), OccurrenceLabel(*start));
  if (const OccurrenceRecord* end = item(occurrences, s.EndOccurrence))
    PrintCellCentered(target, tab(tabs, 12), OccurrenceLabel(*end));
  PrintCellNumber(target, tab(tabs, 14), s.Length, LengthFormat);
  PrintUtilities::NewLine(target);

  // Row 2: the modulus with its governing load case.
  const int n = s.ModulusPosition;
  // A position outside 1 to 3 leaves the net modulus blank and, by the test further down, the load
  // case cells too. The required modulus is printed regardless.
  if (isLine(n))
    PrintCellNumber(target, tab(tabs, 3), netModulusOfLine(s, n), ValueFormat);
  PrintCellNumber(target, tab(tabs, 6), s.RequiredModulus, ValueFormat);
  const KespRule::TransLoadResult* bending = entryOf(s, s.ModulusEntry);
  if (bending != nullptr && isLine(n)) {
    const auto k = static_cast<std::size_t>(n);
    // The minimum governs when it is not below the modulus the load requires. With a minimum of
    // 120 and 150 from the load, the load governs and its case is named; with 150 and 150 the row
    // says "MIN".
    const bool minimum = !(bending->Minimum[k] < bending->LoadRequired[k]);
    if (!minimum) {
      PrintCellNumber(target, tab(tabs, 8), bending->Points[k][3], ValueFormat);
      PrintCellNumber(target, tab(tabs, 10), bending->Points[k][4], ValueFormat);
    }
    // Printed under "MIN" as well: the moment at the position is shown even when it does not set
    // the modulus.
    if (detail)
      PrintCellNumber(target, tab(tabs, 12), bending->Points[k][1], ValueFormat);
    PrintCellCentered(target, tab(tabs, 14), minimum ? QStringLiteral("MIN") : caseText(*bending, " "));
  }
  PrintUtilities::NewLine(target);

  // Row 3: the shear area with its governing load case.
  PrintCellNumber(target, tab(tabs, 3), s.NetShearArea, ValueFormat);
  PrintCellNumber(target, tab(tabs, 6), s.RequiredShearArea, ValueFormat);
  // The shear area has its own governing entry and position, which may differ from those of the
  // modulus in the row above. There is no minimum case here, so the load case is named whenever
  // the entry is found.
  const KespRule::TransLoadResult* shear = entryOf(s, s.ShearEntry);
  if (shear != nullptr && isLine(s.ShearPosition)) {
    const auto k = static_cast<std::size_t>(s.ShearPosition);
    PrintCellNumber(target, tab(tabs, 8), shear->Points[k][3], ValueFormat);
    PrintCellNumber(target, tab(tabs, 10), shear->Points[k][4], ValueFormat);
    if (detail)
      PrintCellNumber(target, tab(tabs, 12), shear->Points[k][2], ValueFormat);
    PrintCellCentered(target, tab(tabs, 14), caseText(*shear, " "));
  }
  PrintUtilities::SkipLine(target);
  PrintUtilities::NewLine(target);
}

void PrintSpanLinesCorroded(PrintTarget& target, const std::vector<int>& tabs, int span, const KespRule::TransResult& result,
                            const KespRule::TransSpanResult& s)
{
  // On a cancel the span's frame may already be drawn; it then stays without text, and
  // printChapter stops at the next panel.
  if (PrintUtilities::PrintCancelled(target))
    return;
  // Row 1: the actual and renewal moduli with the governing load case.
  if (result.MultiSpan)
    PrintCellLeft(target, tab(tabs, 1), QStringLiteral("Span ") + QString::number(span));
  PrintCellNumber(target, tab(tabs, 2), s.GrossModulus, ValueFormat);
  // Midway between T3 and T4, in the narrow column the frame keeps for it.
  if (s.ModulusRatio > 1.0f)
    PrintCellCentered(target, (tab(tabs, 3) + tab(tabs, 4)) / 2, "*");
  PrintCellNumber(target, tab(tabs, 5), s.RenewalModulus, ValueFormat);
  if (const KespRule::TransLoadResult* bending = entryOf(s, s.ModulusEntry)) {
    // The position is taken from the load entry itself, whereas PrintSpanLines uses the one kept
    // on the span.
    const int n = bending->ModulusPosition;
    if (isLine(n)) {
      PrintCellNumber(target, tab(tabs, 6), bending->Points[static_cast<std::size_t>(n)][3], ValueFormat);
      PrintCellNumber(target, tab(tabs, 7), bending->Points[static_cast<std::size_t>(n)][4], ValueFormat);
    }
    // Outside the position test, so the load case is named even when the two values before it are
    // blank. The separator is a hyphen here, as in "SEA-a".
    PrintCellCentered(target, tab(tabs, 9), caseText(*bending, "-"));
  }
  PrintUtilities::NewLine(target);

  // Row 2: the required web and flange thicknesses of the stiffening.
  PrintCellNumber(target, tab(tabs, 6), result.WebRenewal.Thickness, ValueFormat);
  // The thicknesses and ratios belong to the whole stiffening, so this row is the same for each of
  // its spans. A ratio of exactly 1 gets no asterisk. The mark stands at column 50 - 5 = 45,
  // between the value at 41 and the next tab.
  if (result.WebRenewal.Ratio > 1.0f)
    PrintCellCentered(target, tab(tabs, 7) - 5, "*");
  PrintCellNumber(target, tab(tabs, 8), result.FlangeRenewal.Thickness, ValueFormat);
  // Here the mark stands at column 64 - 3 = 61, between T8 at 57 and T9 at 64.
  if (result.FlangeRenewal.Ratio > 1.0f)
    PrintCellCentered(target, tab(tabs, 9) - 3, "*");
  PrintUtilities::SkipLine(target);
  PrintUtilities::NewLine(target);
}

void PrintAsBuilt(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                  const KespRule::RuleRunResults& results)
{
  const std::vector<int>& tabs = AsBuiltColumns();
  const Variant variant{tabs, PrintUtilities::LastTabX(target, tabs), asBuiltHeading, PrintStiffenerLine, DrawSpanFrame, false};
  // The empty id list is only there to fill the parameter; the as-built heading ignores it.
  printChapter(target, settings, section, bsd, results, variant, {});
}

void PrintCorroded(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                   const KespRule::RuleRunResults& results, const std::vector<int>& ids)
{
  // Tested before printChapter, which prints its heading before its own first cancel test.
  if (PrintUtilities::PrintCancelled(target))
    return;
  const std::vector<int>& tabs = CorrodedColumns();
  const Variant variant{
      tabs, PrintUtilities::LastTabX(target, tabs), PrintHeadingCorroded, PrintStiffenerLineCorroded, DrawSpanFrameCorroded, true};
  printChapter(target, settings, section, bsd, results, variant, ids);
}

} // namespace PrintTransverse

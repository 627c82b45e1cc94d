// The two result chapters: the strakes' thicknesses with their governing
// loads, and the ordinary stiffeners with the moduli and shear areas of
// their spans. Each row sits in a frame of rules and column marks; values
// sit on the tables' tab columns. Every line of a row is begun explicitly:
// a centred cell never moves on to the next line by itself, so two lines
// would otherwise print over each other.
#include "BhaProgram.h"
#include "CRuleKernel.h"
#include "FiBSD2000.h"
#include "PrintUtilities.h"
#include "report/PrBhaResult.h"

#include <algorithm>

using namespace PrintUtilities;

// The chapters' own names, apart from those of the other files of the
// library (its files are compiled together).
namespace PrBhaResultTables {
using Septrule::PrintResult::StiffenerTabs;
using Septrule::PrintResult::StrakeTabs;

// Tab column n (from 1) of a table.
int tab(const std::vector<int>& tabs, int n)
{
  // n must lie between 1 and the size of the list, as nothing is checked here. tab(StrakeTabs, 3)
  // is 23.
  return tabs[static_cast<std::size_t>(n - 1)];
}

// Item i of a list whose element 0 is unused: a list of size 4 holds items 1 to 3. Index 0, a
// negative one or one past the end gives null, which the callers take as "not there" and leave the
// cells blank. The pointer is into the list itself and lasts only as long as the list is
// unchanged.
template <class T> const T* item(const std::vector<T>& list, int i)
{
  return i >= 1 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// The right edge of a table's frame, cm.
double rightEdge(PrintTarget& target, const std::vector<int>& tabs)
{
  // The edge lies one pen width beyond the last tab.
  return TabToX(target, 0) + LastTabX(target, tabs) + target.PixelsToCm(target.DrawWidth());
}

// A new page (with its footer) when fewer than `lines` text lines are left;
// true when one was started.
bool breakUnless(PrintTarget& target, PrintSettings& settings, double lines)
{
  // The bottom margin of the settings applies to the printer only; the preview has a fixed one of
  // its own.
  const double bottomMargin = target.isPrinter() ? settings.BottomMargin : PreviewBottomMargin;
  if (FitsOnPage(target, bottomMargin, lines))
    return false;
  // The fit was already judged above with a fractional line count, so the break is forced. A
  // caller that gets true must print its heading again, since the new sheet holds none of it.
  CheckPageBreak(target, settings, ForcedBreak);
  return true;
}

// These are character columns as tab() returns them, not tab numbers; 0 is the left edge of the
// frame.
void columnMarks(PrintTarget& target, std::initializer_list<int> columns)
{
  for (const int column : columns)
    DrawColumnLine(target, column);
}

// The bulkhead's index and name, underlined twice.
void printBulkheadTitle(PrintTarget& target, const BhaRecord& bha, int b, int column = 0)
{
  SkipLine(target);
  // The number comes from the results and the name from the arrangement. If the arrangement has no
  // such bulkhead, the title still appears with an empty name, as in "3 - ".
  const BulkheadRecord* bulkhead = item(bha.Bulkheads, b);
  const QString text = QString::number(b) + QStringLiteral(" - ") + QString::fromStdString(bulkhead ? bulkhead->Name : std::string());
  PrintCellLeft(target, column, text);
  // The width is measured on the very text printed, so both rules end where the title ends.
  // PrintRule takes the right end first.
  const double x = TabToX(target, column), width = target.TextWidth(text);
  SkipLine(target, 1.5);
  PrintRule(target, x + width, x);
  SkipLine(target, -2.0);
  PrintRule(target, x + width, x);
}

// --- Strakes ---------------------------------------------------------------------

void drawStrakeFrame(PrintTarget& target)
{
  // Draws the empty frame of one strake, three lines high, and then returns to the line below its
  // top rule so that the caller prints the cells into it. Heading and rows share this frame, which
  // keeps the titles above their values.
  const std::vector<int>& t = StrakeTabs;
  const double right = rightEdge(target, t);
  PrintRule(target, right);
  const double top = target.CurrentY;
  columnMarks(target, {0, tab(t, 3), tab(t, 14)});
  NewLine(target);
  PrintRule(target, right);
  for (int line = 0; line < 2; ++line) {
    // The marks at 23 and 25 on the two lower lines enclose the narrow column where the "*" at 24
    // goes.
    columnMarks(target, {0, tab(t, 3), tab(t, 4), tab(t, 14)});
    NewLine(target);
  }
  PrintRule(target, right);
  // Without this step back the cells would be printed below the frame.
  target.CurrentY = top;
}

void printStrakeHeading(PrintTarget& target)
{
  const std::vector<int>& t = StrakeTabs;
  // The three title lines follow the three value lines of printStrakeRow: gross thickness, then
  // net thickness with the load requirement, then the minimum thickness. A column moved here must
  // be moved there too.
  PrintTitle(target, QStringLiteral("Local Rule Requirements - Strake - Normal Results"));
  drawStrakeFrame(target);
  PrintCellCentered(target, tab(t, 1), "N°");
  PrintCellCentered(target, tab(t, 2), "tGActu.");
  PrintCellCentered(target, tab(t, 5), "Mat");
  NewLine(target);
  SkipLine(target, 1.5);
  PrintCellCentered(target, tab(t, 2), "tNetActu.");
  PrintCellCentered(target, tab(t, 5), "tLoad");
  PrintCellCentered(target, tab(t, 7), "ps");
  PrintCellCentered(target, tab(t, 8), "pw");
  PrintCellCentered(target, tab(t, 10), "Case");
  NewLine(target);
  PrintCellCentered(target, tab(t, 5), "tMini");
  SkipLine(target);
  NewLine(target);
  SkipLine(target);
}

// The column of the ratio marks, halfway between T3 and T4.
constexpr int StarColumn = 24;

// Strake result `strake` (null when the results hold no strake of that
// number: its thicknesses alone are printed).
void printStrakeRow(PrintTarget& target, const BhaStrakeRecord& record, const BhaStrakeResult* strake, const BhaBulkheadResult& bulkhead)
{
  if (PrintCancelled(target))
    return;
  const std::vector<int>& t = StrakeTabs;
  // The governing load is found in two steps, first the strake's governing E.P.P. and then the
  // load that governs it. GovEpp of 0 means there is none, and the pressure and case cells then
  // stay blank.
  const BhaEppResult* governing = strake && strake->GovEpp > 0 ? item(strake->Epp, strake->GovEpp) : nullptr;
  SkipLine(target, -0.85);
  SkipLine(target);
  drawStrakeFrame(target);
  PrintCellNumber(target, tab(t, 2), record.Th, "#0.00");
  SkipLine(target, 1.5);
  NewLine(target);
  PrintCellNumber(target, tab(t, 2), record.NetThickness, "#0.00");
  if (strake) {
    // A ratio of exactly 1 is sufficient.
    if (strake->TLoadRatio > 1.0f)
      PrintCellCentered(target, StarColumn, "*");
    PrintCellNumber(target, tab(t, 5), strake->TLoad, "#0.00");
    // GovLoad indexes two lists in step: the loads of this E.P.P. for the pressures and the
    // bulkhead's load cases for the text.
    const BhaEppLoad* load = governing ? item(governing->Loads, governing->GovLoad) : nullptr;
    if (load) {
      PrintCellNumber(target, tab(t, 7), load->Ps, "#0.00");
      PrintCellNumber(target, tab(t, 8), load->Pw, "#0.00");
      PrintCellCentered(target, tab(t, 10), QString::fromStdString(Septrule::PrintResult::CaseText(bulkhead, governing->GovLoad)));
    }
    NewLine(target);
    if (strake->TMiniRatio > 1.0f)
      PrintCellCentered(target, StarColumn, "*");
    PrintCellNumber(target, tab(t, 5), strake->TMini, "#0.00");
  } else {
    // Moves to the third line as the other branch does, so that a row without results is as high
    // as a full one and the next frame does not overlap it.
    NewLine(target);
  }
  SkipLine(target);
  NewLine(target);
}

// --- Ordinary stiffeners ---------------------------------------------------------

void drawStiffenerFrame(PrintTarget& target)
{
  // One line high and, like the strake frame, left with the position back at its top. The left
  // part, up to 39, takes the number and material, the right part the section's dimensions.
  const std::vector<int>& t = StiffenerTabs;
  const double right = rightEdge(target, t);
  PrintRule(target, right);
  const double top = target.CurrentY;
  columnMarks(target, {0, tab(t, 7), tab(t, 16)});
  NewLine(target);
  PrintRule(target, right);
  target.CurrentY = top;
}

// Has no top rule of its own: it hangs from the bottom rule of the stiffener row or span drawn
// just before. With stayBelow the position remains under the frame, for a caller that has no more
// cells to print in it.
void drawSpanFrame(PrintTarget& target, bool stayBelow = false)
{
  const std::vector<int>& t = StiffenerTabs;
  const double top = target.CurrentY;
  for (int line = 0; line < 3; ++line) {
    // The marks fall at 0, 39, 55, 71, 90 and 108, and the centred cells sit between them: 47 lies
    // midway between 39 and 55, 63 between 55 and 71, and 99 between 90 and 108.
    columnMarks(target, {0, tab(t, 7), tab(t, 9), tab(t, 11), tab(t, 13), tab(t, 16)});
    NewLine(target);
  }
  PrintRule(target, rightEdge(target, t));
  if (!stayBelow)
    target.CurrentY = top;
}

void printStiffenerHeading(PrintTarget& target)
{
  const std::vector<int>& t = StiffenerTabs;
  // The heading shows one stiffener line and one span block of three lines, in the frames the rows
  // use. The same tab therefore carries different titles by line: T8 is H_1 on the stiffener line,
  // then the span's material, then a pressure.
  PrintTitle(target, QStringLiteral("Local Rule Requirements - Ordinary Stiffeners"));
  drawStiffenerFrame(target);
  PrintCellCentered(target, tab(t, 2), "N°");
  PrintCellLeft(target, tab(t, 5), "Mat");
  PrintCellCentered(target, tab(t, 8), "H_1");
  PrintCellCentered(target, tab(t, 9), "E_1");
  PrintCellCentered(target, tab(t, 10), "H_2");
  PrintCellCentered(target, tab(t, 11), "E_2");
  NewLine(target);
  SkipLine(target, 1.5);
  drawSpanFrame(target);
  PrintCellLeft(target, tab(t, 1), "Span n°");
  PrintCellCentered(target, tab(t, 4), "WGActu.");
  PrintCellCentered(target, tab(t, 8), "Mat");
  PrintCellCentered(target, tab(t, 14), "Span");
  NewLine(target);
  PrintCellCentered(target, tab(t, 3), "WNetActu.");
  PrintCellCentered(target, tab(t, 6), "WNetRule");
  PrintCellCentered(target, tab(t, 8), "ps");
  PrintCellCentered(target, tab(t, 10), "pw");
  PrintCellCentered(target, tab(t, 12), "Moment");
  PrintCellCentered(target, tab(t, 14), "Case");
  NewLine(target);
  PrintCellCentered(target, tab(t, 3), "ANetActu.");
  PrintCellCentered(target, tab(t, 6), "ANetRule");
  PrintCellCentered(target, tab(t, 8), "ps");
  PrintCellCentered(target, tab(t, 10), "pw");
  PrintCellCentered(target, tab(t, 12), "Shear force");
  PrintCellCentered(target, tab(t, 14), "Case");
  SkipLine(target);
  NewLine(target);
  SkipLine(target);
}

// A null stiffener, for a result whose stiffener the arrangement does not hold, prints its number
// alone. The row ends below its own rule, where the first span frame is attached.
void printStiffenerRow(PrintTarget& target, const BsdRecord& bsd, const SecondaryStiffRecord* stiffener, int j)
{
  const std::vector<int>& t = StiffenerTabs;
  drawStiffenerFrame(target);
  PrintCellRight(target, tab(t, 2), j);
  if (stiffener) {
    PrintCellLeft(target, tab(t, 5), QString::fromStdString(FiBSD2000::GetMaterialName(stiffener->Material, bsd)));
    PrintCellNumber(target, tab(t, 8), stiffener->Scant.hweb, "#0.0");
    PrintCellNumber(target, tab(t, 9), stiffener->Scant.tweb, "#0.0");
    PrintCellNumber(target, tab(t, 10), stiffener->Scant.hflan, "#0.0");
    PrintCellNumber(target, tab(t, 11), stiffener->Scant.tflan, "#0.0");
  }
  NewLine(target);
  SkipLine(target, 1.5);
}

// Prints into the frame the caller has just drawn by drawSpanFrame, on three lines: gross modulus,
// material and length, then the modulus check, then the shear check.
void printSpanRow(PrintTarget& target, const BsdRecord& bsd, const BhaBulkheadResult& bulkhead, const BhaStiffenerResult& result,
                  const BhaSpanResult& span, int k, int material)
{
  const std::vector<int>& t = StiffenerTabs;
  const bool multi = result.MultiSpan;
  // The modulus and the shear area each have their own governing point and load, so the two lines
  // may show different pressures and cases for one span.
  const int p = span.GovWPoint, q = span.GovAPoint;
  // A stiffener with a single span gets no span number, and its moment and shear force cells stay
  // empty further down.
  if (multi)
    PrintCellLeft(target, tab(t, 1), "Span " + QString::number(k));
  PrintCellNumber(target, tab(t, 4), span.WGross, "#0.00");
  PrintCellCentered(target, tab(t, 8), QString::fromStdString(FiBSD2000::GetMaterialName(material, bsd)));
  PrintCellNumber(target, tab(t, 14), span.Span, "###0.000");
  NewLine(target);

  // The net modulus is held per point, so the one at the governing point is shown. A point outside
  // 1 to 3 leaves the cell blank instead of indexing the array with it. The net shear area below
  // is a single value and needs no such check.
  if (p >= 1 && p <= 3)
    PrintCellNumber(target, tab(t, 3), span.WNet[p], "#0.00");
  PrintCellNumber(target, tab(t, 6), span.WReq, "#0.00");
  const BhaSpanLoad* wLoad = span.GovWLoad != 0 ? item(span.Loads, span.GovWLoad) : nullptr;
  // Pressures, moment and case text stand or fall together: a missing load or point leaves them
  // all out, while the required modulus is still printed.
  if (wLoad && p >= 1 && p <= 3) {
    const BhaSpanPointLoad& at = wLoad->Point[p];
    PrintCellNumber(target, tab(t, 8), at.Ps, "#0.00");
    PrintCellNumber(target, tab(t, 10), at.Pw, "#0.00");
    if (multi)
      PrintCellNumber(target, tab(t, 12), at.Moment, "#0.00");
    PrintCellCentered(target, tab(t, 14), QString::fromStdString(Septrule::PrintResult::CaseText(bulkhead, span.GovWLoad)));
  }
  NewLine(target);

  PrintCellNumber(target, tab(t, 3), span.ANet, "#0.00");
  PrintCellNumber(target, tab(t, 6), span.AReq, "#0.00");
  const BhaSpanLoad* aLoad = span.GovALoad != 0 ? item(span.Loads, span.GovALoad) : nullptr;
  if (aLoad && q >= 1 && q <= 3) {
    const BhaSpanPointLoad& at = aLoad->Point[q];
    PrintCellNumber(target, tab(t, 8), at.Ps, "#0.00");
    PrintCellNumber(target, tab(t, 10), at.Pw, "#0.00");
    if (multi)
      PrintCellNumber(target, tab(t, 12), at.Shear, "#0.00");
    PrintCellCentered(target, tab(t, 14), QString::fromStdString(Septrule::PrintResult::CaseText(bulkhead, span.GovALoad)));
  }
  SkipLine(target);
  NewLine(target);
}
} // namespace PrBhaResultTables

namespace Septrule {
namespace PrintResult {

void PrintStrakes(PrintTarget& target, PrintSettings& settings, const BhaRecord& bha, const BhaResults& results)
{
  using namespace PrBhaResultTables;
  if (PrintCancelled(target))
    return;
  // The answer is ignored because the heading is printed next on either sheet.
  CheckPageBreak(target, settings, 15);
  printStrakeHeading(target);
  // Bulkheads are walked by the results, from 1, and looked up in the arrangement by the same
  // number. Results without bulkheads leave a chapter with its heading only.
  for (int b = 1; b < static_cast<int>(results.Bulkheads.size()); ++b) {
    if (!BulkheadChosen(b))
      continue;
    if (PrintCancelled(target))
      return;
    const BhaBulkheadResult& bulkheadResult = results.Bulkheads[static_cast<std::size_t>(b)];
    const BulkheadRecord* bulkhead = item(bha.Bulkheads, b);
    // The bulkhead's title keeps its first row with it: a sheet never ends
    // on a title, nor holds the table's head and a title alone.
    int strakeCount = 0;
    if (bulkhead)
      for (std::size_t band = 1; band < bulkhead->Bands.size(); ++band)
        strakeCount += std::max(0, static_cast<int>(bulkhead->Bands[band].Strakes.size()) - 1);
    // Nine lines make room for the title and a first strake row, four for the title and the "none"
    // line.
    if (CheckPageBreak(target, settings, strakeCount == 0 ? 4 : 9))
      printStrakeHeading(target);
    printBulkheadTitle(target, bha, b);
    // This also catches a bulkhead the arrangement does not hold, whose count stayed 0, so the
    // loops below can use the pointer without a check.
    if (strakeCount == 0) {
      SkipLine(target, 1.5);
      PrintCellLeft(target, tab(StrakeTabs, 1), "none: the bulkhead has no strakes");
      NewLine(target);
      continue;
    }
    // Strakes are numbered across the bands, as their results are.
    int n = 0;
    // The room for the first row was reserved together with the title. A break check before it
    // could part the two.
    bool first = true;
    for (std::size_t band = 1; band < bulkhead->Bands.size(); ++band) {
      const std::vector<BhaStrakeRecord>& strakes = bulkhead->Bands[band].Strakes;
      for (std::size_t s = 1; s < strakes.size(); ++s) {
        if (PrintCancelled(target))
          return;
        // A new sheet only for a row that follows.
        if (!first && CheckPageBreak(target, settings, 6)) {
          printStrakeHeading(target);
          printBulkheadTitle(target, bha, b);
        }
        first = false;
        // The count runs on over the bands: after a first band of three strakes, the second band
        // begins with number 4, and item n of the results belongs to it.
        ++n;
        SkipLine(target, 1.5);
        PrintCellRight(target, tab(StrakeTabs, 1), n);
        printStrakeRow(target, strakes[s], item(bulkheadResult.Strakes, n), bulkheadResult);
      }
    }
  }
}

void PrintStiffeners(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const BhaRecord& bha, const BhaResults& results)
{
  using namespace PrBhaResultTables;
  if (PrintCancelled(target))
    return;
  CheckPageBreak(target, settings, 15);
  printStiffenerHeading(target);
  for (int b = 1; b < static_cast<int>(results.Bulkheads.size()); ++b) {
    if (!BulkheadChosen(b))
      continue;
    if (PrintCancelled(target))
      return;
    const BhaBulkheadResult& bulkheadResult = results.Bulkheads[static_cast<std::size_t>(b)];
    const BulkheadRecord* bulkhead = item(bha.Bulkheads, b);
    // A bulkhead without stiffeners says so in one line under its title.
    const bool none = bulkheadResult.Stiffeners.size() <= 1;
    if (breakUnless(target, settings, none ? 3.5 : 7.7))
      printStiffenerHeading(target);
    printBulkheadTitle(target, bha, b);
    if (none) {
      SkipLine(target, 1.5);
      PrintCellLeft(target, tab(StiffenerTabs, 1), "none: the bulkhead has no ordinary stiffeners");
      NewLine(target);
      continue;
    }
    for (int j = 1; j < static_cast<int>(bulkheadResult.Stiffeners.size()); ++j) {
      // May be null, and the row and its spans are then printed without the data of the
      // arrangement.
      const SecondaryStiffRecord* stiffener = bulkhead ? item(bulkhead->Stiffeners, j) : nullptr;
      if (CheckPageBreak(target, settings, 5)) {
        printStiffenerHeading(target);
        printBulkheadTitle(target, bha, b);
      }
      printStiffenerRow(target, bsd, stiffener, j);
      const BhaStiffenerResult& result = bulkheadResult.Stiffeners[static_cast<std::size_t>(j)];
      if (result.NotCalc < 1) {
        for (int k = 1; k <= result.NbSpan; ++k) {
          const BhaSpanResult* span = item(result.Spans, k);
          // NbSpan may exceed the spans held; the loop ends at the first one missing.
          if (!span)
            break;
          // The three lines of a span stay on one sheet. A span that opens a new sheet gets the
          // heading, the title and its stiffener's row again, since its frame needs that row's
          // rule above it and the reader needs to know whose span it is.
          if (breakUnless(target, settings, 3.4)) {
            printStiffenerHeading(target);
            printBulkheadTitle(target, bha, b);
            printStiffenerRow(target, bsd, stiffener, j);
          }
          const BhaSpanRecord* spanRecord = stiffener ? item(stiffener->Spans, k) : nullptr;
          // The span's own material goes first and 0 means it has none: a span with 0 on a
          // stiffener with material 2 is shown with 2. Without a stiffener record the number stays
          // 0.
          const int material = spanRecord && spanRecord->Material != 0 ? spanRecord->Material : (stiffener ? stiffener->Material : 0);
          // The frame comes first and steps back to its top, and printSpanRow then fills it and
          // moves below it.
          drawSpanFrame(target);
          printSpanRow(target, bsd, bulkheadResult, result, *span, k, material);
        }
      } else {
        PrintCellLeft(target, tab(StiffenerTabs, 1), "stiff not calculated");
        // Nothing more is printed in this frame, so the position must stay below it or the next
        // stiffener would be drawn over it.
        drawSpanFrame(target, true);
      }
    }
  }
}

} // namespace PrintResult
} // namespace Septrule

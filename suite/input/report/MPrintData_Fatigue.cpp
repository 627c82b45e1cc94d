/*
 * Prints the fatigue chapter of the report. PrintFatigue is the entry: it flattens the section's
 * stiffeners that carry fatigue data into one list, prints a table row for each, then calls the
 * relative deflection table, paints a picture and ends with the legend of connection types. With
 * no such stiffener it prints an empty chapter and the legend is left out. Everything is drawn at
 * the target's CurrentX and CurrentY, so the order of the calls is the order on the page. Both
 * tables print their header again when a row's page break check reports a new page.
 */
#include "report/MPrintData.h"

#include "NearestRounding.h"
#include "report/MPrintData_Fatigue.h"
#include "report/ReportCells.h"
#include "ReportPicture.h"

#include <set>
#include <vector>

using namespace PrintUtilities;
using ReportCells::EndLine;

namespace {
// These lists only give the table width through LastTabX. The cells are placed with literal column
// numbers, so moving a column means changing the header and row code as well as the list.
const std::vector<int> FatigueTabs{6, 11, 18, 31, 33, 47, 49, 53, 61, 73, 88, 98, 100};
const std::vector<int> DeflectionTabs{6, 11, 20, 30, 40, 50, 60, 70, 80, 90, 100};
// The legend's columns: the frame's left edge, its right edge for the
// narrow and the wide rows.
constexpr int LegendLeft = 50, LegendNarrow = 65, LegendWide = 82;

// A stiffener with fatigue data, with its panel.
struct FatigueStiffener
{
  // `i` is the panel's index in the section, `number` the stiffener number that AbsStiff returns.
  // `record` points into the section, so the list must not outlive it or be used after its vectors
  // are resized.
  std::int16_t i = 0, number = 0;
  const StiffenerRecord* record = nullptr;
};

// Panel by panel, group by group, in stiffener order.
std::vector<FatigueStiffener> fatigueStiffeners(const SectionRecord& section)
{
  // All three lists are walked from 1 up to and including the upper bound, so slot 0 is passed
  // over at each level.
  std::vector<FatigueStiffener> result;
  for (std::int16_t i = 1; i <= SuiteList::upperBound(section.Panels); ++i) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(i)];
    for (std::int16_t g = 1; g <= SuiteList::upperBound(panel.Groups); ++g) {
      const StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(g)];
      for (std::int16_t n = 1; n <= SuiteList::upperBound(group.Stiffeners); ++n) {
        const StiffenerRecord& st = group.Stiffeners[static_cast<std::size_t>(n)];
        // This test is what lets the printing code dereference `Fatigue` without checking it
        // again.
        if (st.Fatigue)
          result.push_back({i, GrKesp::AbsStiff(panel, g, n), &st});
      }
    }
  }
  return result;
}

// Types 0 and 5 share one letter. A type not listed gives an empty text, so the row keeps a blank
// type cell.
std::string profileLetter(std::int32_t type)
{
  switch (type) {
  case 0:
  case 5:
    return "N";
  case 1:
    return "F";
  case 2:
    return "B";
  case 3:
    return "A";
  case 4:
    return "T";
  case 20:
    return "C";
  default:
    return "";
  }
}

QString chapterTitle()
{
  return QString::fromStdString(MPrintData::ChapterTitle(MPrintData::ChapterFatigue));
}

// "No Fatigue" over the page width and two empty lines.
void printNoFatigue(PrintTarget& target)
{
  QString text = QStringLiteral("No ");
  text += chapterTitle();
  PrintTitle(target, text);
  EndLine(target);
  EndLine(target);
}

// Called at the start of the table and again after a page break, so it must stay free of anything
// that belongs to the first page only.
void printFatigueHeader(PrintTarget& target, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, 6, "Pan.");
  PrintCellCentered(target, 11, "Stiff.");
  PrintCellCentered(target, 18, "Stiff.");
  // Column 39 is the middle between 31 and 47, the columns of the two sub-headings on the next
  // line, so this heading spans both.
  PrintCellCentered(target, 39, DLL_GrKesp::GetResString(3724));
  PrintCellCentered(target, 53, DLL_GrKesp::GetResString(3726));
  PrintCellCentered(target, 61, "Conn.");
  PrintCellCentered(target, 73, "Lambda");
  PrintCellCentered(target, 88, "Toe angle");
  PrintCellCentered(target, 98, DLL_GrKesp::GetResString(3730));
  EndLine(target);
  PrintCellRight(target, 6, "N°");
  PrintCellCentered(target, 11, "N°");
  PrintCellCentered(target, 18, "type");
  PrintCellRight(target, 31, DLL_GrKesp::GetResString(3725));
  PrintCellRight(target, 47, QString::fromStdString(DLL_GrKesp::GetResString(3719)).toLower());
  PrintCellCentered(target, 53, "(mm)");
  PrintCellCentered(target, 61, "type");
  std::string degrees = DLL_GrKesp::GetResString(3622);
  // One leading blank is dropped so that the brackets close tightly around the unit. The empty
  // test has to come first, because front() on an empty string is undefined.
  if (!degrees.empty() && degrees.front() == ' ')
    degrees.erase(0, 1);
  std::string unit = "(";
  unit += degrees;
  unit += ")";
  PrintCellCentered(target, 88, unit);
  EndLine(target);
  PrintRule(target, width);
}

// The two group headings sit over the middle of their four value columns: 35 for columns 20 to 50,
// 85 for columns 70 to 100.
void printDeflectionHeader(PrintTarget& target, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, 6, "Pan.");
  PrintCellCentered(target, 11, "Stiff.");
  PrintCellCentered(target, 35, "Full Load (mm)");
  PrintCellCentered(target, 85, "Ballast (mm)");
  EndLine(target);
  PrintCellRight(target, 6, "N°");
  PrintCellCentered(target, 11, "N°");
  const char* const letters[4] = {"a", "b", "c", "d"};
  // The letters are centred at 18, 28, 38 and 48, two columns left of the right edges 20 to 50 at
  // which the rows align their values. The second group does the same from 68.
  for (int k = 0; k < 4; ++k)
    PrintCellCentered(target, 18 + 10 * k, letters[k]);
  for (int k = 0; k < 4; ++k)
    PrintCellCentered(target, 68 + 10 * k, letters[k]);
  EndLine(target);
  PrintRule(target, width);
}

// The condition under which a connection type applies, in the symbol-font
// markup; empty for a type that has none.
std::string conditionText(int type, int row, bool kvb)
{
  // In a legend pair the even type comes first, so parity picks the text. Type 6 in row 3, for
  // example, gets the first form and type 7 the second.
  const bool first = type % 2 == 0;
  // Under KVB only the type decides and `row` is ignored. Types 1, 15 and 16 upwards get no
  // condition.
  if (kvb) {
    if (first && type >= 2 && type <= 14)
      return " (dw ~£ d ~< 1.5 dw)";
    if (!first && type >= 3 && type <= 13)
      return " (1.5 dw ~£ d)";
    return "";
  }
  // Rows 1 to 4 hold types 2 to 9 and rows 5 and 6 hold types 10 to 13. Row 0 falls through to the
  // empty text.
  if (row >= 1 && row <= 4)
    return first ? " (2 ~£ ~a ~< 2.5)" : " (~a ~³ 2.5)";
  if (row >= 5 && row <= 6)
    return first ? " (2 ~£ ~a ~< 2.5 and 1 ~£ ~b ~< 1.5)" : " (~a ~³ 2.5 and ~b ~³ 1.5)";
  return "";
}

// The watertight flags the section's stiffeners of a connection type hold.
std::set<bool> watertightFlags(const SectionRecord& section, int type)
{
  // The set holds no, one or two values; it is empty when no stiffener uses the type. Each call
  // walks the whole section again.
  std::set<bool> flags;
  for (const FatigueStiffener& st : fatigueStiffeners(section))
    if (st.record->Fatigue->CoTyp == type)
      flags.insert(st.record->Fatigue->Watertight != 0);
  return flags;
}

void printFramed(PrintTarget& target, int right, const std::string& text, bool bold = false)
{
  DrawColumnLine(target, LegendLeft);
  // The column is that of the normal font: a bold "x" is wider.
  target.CurrentX = TabToX(target, LegendLeft);
  // Bold covers the text alone and is switched off before the right edge and the next line are
  // drawn.
  target.FontBold = bold;
  PrintRichText(target, QString::fromStdString(text));
  target.FontBold = false;
  DrawColumnLine(target, right);
  EndLine(target);
}

// The frame block of connection type t: its number, its condition, and its
// two stress concentration factors. Under "/KVB" they are the factors of
// the 21 types, K_gl for the watertight flag the section's stiffeners of
// that type hold (both values when they hold both).
void printTypeBlock(PrintTarget& target, const SectionRecord& section, int type, int row, int right, bool kvb)
{
  std::string heading = " Type: ";
  heading += std::to_string(type);
  printFramed(target, right, heading, true);
  const std::string condition = conditionText(type, row, kvb);
  // A block is therefore three framed lines, or four when the type has a condition.
  if (!condition.empty())
    printFramed(target, right, condition);
  std::string kh, kl;
  if (kvb) {
    float h = 0.0f, dry = 0.0f, watertight = 0.0f;
    // The two calls differ in the watertight flag and share `h`, so the first factor printed is
    // the one left by the second call.
    MCompute::DetailStressFactors21(type, h, dry, false);
    MCompute::DetailStressFactors21(type, h, watertight, true);
    const std::set<bool> flags = watertightFlags(section, type);
    kh = " K_g_h = ";
    kh += ReportCells::Plain(h);
    kl = " K_g_l = ";
    // Two values appear only when both flags occur and the factors differ; equal factors are
    // printed once.
    if (flags.size() == 2 && dry != watertight) {
      kl += ReportCells::Plain(dry);
      kl += " / ";
      kl += ReportCells::Plain(watertight);
      kl += " (watertight)";
    } else {
      // With no stiffener of this type the count is 0 and the factor for the flag false is shown.
      kl += ReportCells::Plain(flags.count(true) != 0 ? watertight : dry);
    }
  } else {
    float h = 0.0f, l = 0.0f;
    MCompute::DetailStressFactors(type, h, l);
    kh = " K_h = ";
    kh += ReportCells::Plain(h);
    kl = " K_l = ";
    kl += ReportCells::Plain(l);
  }
  printFramed(target, right, kh);
  printFramed(target, right, kl);
  // This rule closes the block and also serves as the top edge of a second block printed under it.
  PrintRule(target, TabToX(target, right), TabToX(target, LegendLeft));
}
} // namespace

void MPrintData::ConnectionTypePair(int row, int& first, int& second)
{
  // Row 0 needs its own case since doubling it would give types 0 and 1. Row 3 gives 6 and 7.
  first = row <= 0 ? 1 : 2 * row;
  second = row <= 0 ? 0 : 2 * row + 1;
}

void MPrintData::ConnectionTypePair21(int row, int& first, int& second)
{
  if (row <= 7) {
    ConnectionTypePair(row, first, second);
  } else {
    // The pairs end with row 7, types 14 and 15. Row 8 then gives 16 and row 13 gives 21.
    first = row + 8;
    second = 0;
  }
}

void MPrintData::PrintConnectionTypes(PrintTarget& target, ReportContext& context)
{
  const NearestRounding nearest;
  const bool kvb = context.kvb;
  const FM_Pic::Set set = kvb ? FM_Pic::Set::IM_vrim_kvb : FM_Pic::Set::IM_vrim;
  CheckPageBreak(target, context.settings, 12);
  PrintTitle(target, QString::fromStdString(DLL_GrKesp::GetResString(3631)), std::nullopt, 0);
  SkipLine(target);
  for (int row = 0; row < FM_Pic::Count(set); ++row) {
    CheckPageBreak(target, context.settings, 10);
    // The row's top is kept because the picture and the frame are both placed from it, side by
    // side.
    const double y0 = target.CurrentY;
    const double top = y0 + ReportCells::LineHeight(target);
    ReportPicture::Paint(target, {set, row}, target.CurrentX, top, 7.0, 4.0);
    // Set after the picture is painted and before the frame is written, so the text has the
    // report's size whatever the painting left behind.
    target.FontSize = ReportCells::SettingsFontSize(context.settings);
    int first = 0, second = 0;
    if (kvb)
      ConnectionTypePair21(row, first, second);
    else
      ConnectionTypePair(row, first, second);
    // The first type decides the width for both blocks so that their edges line up. Under KVB rows
    // 1 to 7 are wide; otherwise only rows 5 and 6, with the two-part conditions, are.
    const bool wide = kvb ? !conditionText(first, row, kvb).empty() : row >= 5;
    const int right = wide ? LegendWide : LegendNarrow;
    SkipLine(target);
    PrintRule(target, TabToX(target, right), TabToX(target, LegendLeft));
    printTypeBlock(target, context.section, first, row, right, kvb);
    if (second != 0)
      printTypeBlock(target, context.section, second, row, right, kvb);
    // Rows advance by a fixed 4.5 from their top, which leaves room for the picture's height of
    // 4.0, however many lines the frame took.
    target.CurrentY = y0 + 4.5;
    target.CurrentX = 0.0;
  }
  EndLine(target);
}

void MPrintData::PrintRelativeDeflections(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  const NearestRounding nearest;
  const std::vector<FatigueStiffener> stiffeners = fatigueStiffeners(context.section);
  // PrintFatigue has already returned when the list is empty, so this branch serves a direct call.
  if (stiffeners.empty()) {
    printNoFatigue(target);
    return;
  }
  const double width = LastTabX(target, DeflectionTabs);
  CheckPageBreak(target, context.settings, 6);
  EndLine(target);
  EndLine(target);
  PrintTitle(target, "Relative Deflection Range", width);
  printDeflectionHeader(target, width);
  for (const FatigueStiffener& st : stiffeners) {
    const FatigueDataRecord& fatigue = *st.record->Fatigue;
    PrintCellRight(target, 6, static_cast<int>(st.i));
    PrintCellRight(target, 11, static_cast<int>(st.number));
    // The values are stored from index 1. The columns come out as 20, 30, 40, 50 here and 70, 80,
    // 90, 100 in the next loop.
    for (std::size_t k = 1; k <= 4; ++k)
      PrintCellRight(target, 10 + 10 * static_cast<int>(k), fatigue.DeflFL[k]);
    for (std::size_t k = 1; k <= 4; ++k)
      PrintCellRight(target, 60 + 10 * static_cast<int>(k), fatigue.DeflBa[k]);
    EndLine(target);
    if (CheckPageBreak(target, context.settings, 0))
      printDeflectionHeader(target, width);
  }
  PrintRule(target, width);
}

void MPrintData::PrintFatigue(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  const NearestRounding nearest;
  const SectionRecord& section = context.section;
  const std::vector<FatigueStiffener> stiffeners = fatigueStiffeners(section);
  // Needed before the empty test, because the empty chapter is printed to the same width.
  const double width = LastTabX(target, FatigueTabs);
  if (stiffeners.empty()) {
    PrintEmptyChapter(target, context, chapterTitle(), QStringLiteral("none: no stiffener has fatigue data"), width);
    return;
  }
  StartChapter(target, context);
  CheckPageBreak(target, context.settings, 3);
  PrintChapterTitle(target, ChapterFatigue, width);
  printFatigueHeader(target, width);
  for (const FatigueStiffener& st : stiffeners) {
    const StiffenerRecord& stiffener = *st.record;
    const FatigueDataRecord& fatigue = *stiffener.Fatigue;
    PrintCellRight(target, 6, static_cast<int>(st.i));
    PrintCellRight(target, 11, static_cast<int>(st.number));
    PrintCellCentered(target, 18, profileLetter(stiffener.Scant.Type));
    // A profile without a web or a flange leaves that cell blank instead of printing zero
    // dimensions.
    if (ReportCells::HasWeb(stiffener.Scant.Type))
      PrintCellRight(target, 33, ReportCells::Dimensions(stiffener.Scant.hweb, stiffener.Scant.tweb));
    if (ReportCells::HasFlange(stiffener.Scant.Type))
      PrintCellRight(target, 49, ReportCells::Dimensions(stiffener.Scant.hflan, stiffener.Scant.tflan));
    PrintCellNumber(target, 53, fatigue.b);
    PrintCellCentered(target, 61, static_cast<int>(fatigue.CoTyp));
    // The factor takes the stiffener's own weld options together with the section's.
    PrintCellCentered(target, 73, MCompute::WeldClassFactor(fatigue.OptFull, fatigue.OptGrind, section.Main.OptFull, section.Main.OptGrind));
    PrintCellCentered(target, 88, MCompute::WeldToeAngle(fatigue.OptFull, section));
    PrintCellCentered(target, 98, fatigue.Km);
    EndLine(target);
    if (CheckPageBreak(target, context.settings, 0))
      printFatigueHeader(target, width);
  }
  PrintRule(target, width);
  PrintRelativeDeflections(target, context);

  CheckPageBreak(target, context.settings, 6);
  // The square is six lines high, matching the six lines asked for in the page break check above.
  const double side = 6.0 * ReportCells::LineHeight(target);
  ReportPicture::Paint(target, {FM_Pic::Set::Pic_b, 0}, 0.0, target.CurrentY, side, side);
  // The picture is painted at explicit coordinates, so the cursor is moved past it by hand;
  // otherwise the legend would start on top of it.
  target.CurrentY += side;
  target.CurrentX = 0.0;
  EndLine(target);
  PrintConnectionTypes(target, context);
}

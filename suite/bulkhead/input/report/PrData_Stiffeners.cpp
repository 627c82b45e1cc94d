// The ordinary stiffeners chapter: per bulkhead each stiffener with its
// position, material and profile and below it its spans; the sketch of the
// profile dimensions; then the table of the stiffeners' end brackets.

#include "BhaConstantes.h"
#include "DLL_GrKesp.h"
#include "FM_Pic.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "PrintUtilities.h"
#include "ProfileCells.h"
#include "ReportPicture.h"
#include "report/PrDataCells.h"
#include "report/PrDataChapters.h"

// The chapter's own names, apart from those of the report's other files
// (the files of a library are compiled together).
namespace PrDataStiffenerChapter {
using namespace PrintUtilities;
using PrData::ReportContext;
using PrData::StartHeight;
using namespace PrDataCells;

// Prints two tables and a sketch: the stiffeners of each bulkhead with their spans, the picture of
// the profile dimensions, then the brackets at the stiffener ends. The PrData functions at the end
// are the entry points and forward to the functions of this namespace, while printStiffeners
// itself goes back through PrData::PrintBrackets for the last table. Both tables take their
// profile texts from the same three PrData functions. Each hands its heading over as a callable,
// so that it can be printed again after a page break.
const ColumnSet StiffenerColumns{5, 10, 18, 30, 40, 43, 50, 65, 80, 83, 90, 93};
const ColumnSet BracketColumns{5, 13, 22, 32, 42, 55, 69, 82, 84, 88};
constexpr const char* LengthFormat = "###0.000";

// The type's name as the stiffener table has room for it.
QString shortProfileType(const ScantlingRecord& scantling)
{
  // Names longer than eight characters are cut here; the bracket table prints the same name in
  // full.
  return Text(PrData::ProfileTypeText(scantling)).left(8);
}

// The web and flange of a profile, at columns 7 and 8 of the table.
void printWebAndFlange(PrintTarget& target, const ColumnSet& c, const ScantlingRecord& scantling)
{
  // Either text is empty when the profile type has no such part, which leaves its cell blank.
  PrintCellCentered(target, c(7), Text(PrData::ProfileWebText(scantling)));
  PrintCellCentered(target, c(8), Text(PrData::ProfileFlangeText(scantling)));
}

QString bulkheadTitle(int b)
{
  return QStringLiteral("Bulkhead n° ") + QString::number(b);
}

void printStiffenerHeader(PrintTarget& target, const ColumnSet& c, double width, std::int32_t orientation)
{
  PrintHeading(target, width, [&] {
    PrintCellRight(target, c(1), "Stif.");
    PrintCellCentered(target, c(2), "Span");
    // The caption of the position column depends on the bulkhead's orientation; any value other
    // than Vertical takes the second text.
    PrintCellCentered(target, c(3), Res(orientation == BhaConstantes::Vertical ? 3669 : 3670));
    PrintCellCentered(target, c(4), "Material");
    PrintCellCentered(target, c(5), Res(3679));
    // 58 is about the middle of columns 7 and 8 of StiffenerColumns, (50 + 65) / 2 = 57.5. It is
    // fixed, so it does not follow another column set, whereas the bracket caption below is worked
    // out from the set: (80 + 90) / 2 = 85.
    PrintCellCentered(target, 58, Res(3724));
    PrintCellCentered(target, (c(9) + c(11)) / 2, "Bracket Length");
    EndLine(target);
    PrintCellRight(target, c(1), Res(3650));
    PrintCellCentered(target, c(2), Res(3650));
    PrintCellCentered(target, c(3), Res(3651));
    PrintCellCentered(target, c(7), Res(3725));
    PrintCellCentered(target, c(8), Res(3719));
    PrintCellCentered(target, c(9), "Lower");
    PrintCellCentered(target, c(11), "Upper");
    EndLine(target);
  });
}

void printStiffeners(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  if (NothingToPrint(target, bha))
    return;
  const ColumnSet& c = StiffenerColumns;
  const double width = c.width(target);
  OpenChapter(target, context.settings, "Ordinary Stiffeners - Location and scantling", width, 8, start);
  for (int b = 1; b <= Count(bha.Bulkheads); ++b) {
    const BulkheadRecord& bulkhead = Item(bha.Bulkheads, b);
    const int stiffeners = Count(bulkhead.Stiffeners);
    // A bulkhead without stiffeners gets neither heading nor title.
    if (stiffeners < 1)
      continue;
    // The heading is bound to this bulkhead because its position caption follows HV; a page break
    // within the bulkhead then repeats the right one.
    const auto heading = [&] { printStiffenerHeader(target, c, width, bulkhead.HV); };
    heading();
    PrintTitle(target, bulkheadTitle(b), width, 0.0);
    for (int s = 1; s <= stiffeners; ++s) {
      const SecondaryStiffRecord& stiffener = Item(bulkhead.Stiffeners, s);
      const int spans = Count(stiffener.Spans);
      // A stiffener takes one line plus one for each span, so two spans ask for three lines.
      // Asking for them together keeps the spans on the page of their stiffener.
      BreakBeforeRows(target, context.settings, spans + 1, heading);
      PrintCellRight(target, c(1), s);
      PrintCellNumber(target, c(3), stiffener.Pos, LengthFormat);
      PrintCellCentered(target, c(4), Text(FiBSD2000::GetMaterialName(stiffener.Material, context.bsd)));
      PrintCellRight(target, c(6), shortProfileType(stiffener.Scant));
      printWebAndFlange(target, c, stiffener.Scant);
      for (int p = 1; p <= spans; ++p) {
        const BhaSpanRecord& span = Item(stiffener.Spans, p);
        // The line is ended before each span, not after it: the first pass closes the stiffener's
        // own line, and the line end after the loop closes the last span, or the stiffener's line
        // if it has no spans.
        EndLine(target);
        PrintCellCentered(target, c(2), p);
        // Type, web and flange are printed only for a span with a scantling of its own. Other
        // spans show just their number and bracket lengths.
        if (span.OwnScant != 0) {
          PrintDotsRight(target, c(6), shortProfileType(span.Scant));
          printWebAndFlange(target, c, span.Scant);
        }
        PrintDotsRight(target, c(10), Formatted(span.LowerBrackLen, LengthFormat));
        PrintDotsRight(target, c(12), Formatted(span.UpperBrackLen, LengthFormat));
      }
      EndLine(target);
    }
  }
  CloseTable(target, width, false);

  // Asks for the six lines the sketch takes, so that it is not split from its place by the foot of
  // the page.
  CheckPageBreak(target, context.settings, 6);
  // The sketch of the profile dimensions, six lines high and three times as wide.
  const double h = 6.0 * target.TextHeight(QStringLiteral("\u00C9g"));
  ReportPicture::Paint(target, {FM_Pic::Set::PIC_Scant, 0}, 0.0, target.CurrentY, 3.0 * h, h);
  // The position is moved down by the height of the picture so that the bracket table starts below
  // it.
  target.CurrentY += h;
  EndLine(target);
  EndLine(target);
  // No start height is passed, so the default of PrintBrackets applies.
  PrData::PrintBrackets(target, context);
  EndLine(target);
}

void printBracketHeader(PrintTarget& target, const ColumnSet& c, double width)
{
  PrintHeading(target, width, [&] {
    PrintCellRight(target, c(1), "Stif.");
    PrintCellCentered(target, c(3), "Fixed");
    PrintCellCentered(target, c(4), "Bracket");
    PrintCellCentered(target, c(5), Res(3679));
    // Centred over web and flange: (55 + 69) / 2 = 62. Column 2, which holds the name of the end,
    // has no caption.
    PrintCellCentered(target, (c(6) + c(7)) / 2, Res(3724));
    PrintCellCentered(target, c(8), Res(3762));
    EndLine(target);
    PrintCellRight(target, c(1), Res(3650));
    PrintCellCentered(target, c(3), "Supp.");
    PrintCellCentered(target, c(6), Res(3725));
    PrintCellCentered(target, c(7), Res(3719).toLower());
    PrintCellCentered(target, c(8), Res(3651));
    EndLine(target);
  });
}

void printBrackets(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  if (PrintCancelled(target))
    return;
  const ColumnSet& c = BracketColumns;
  const double width = c.width(target);
  // Nothing in this heading depends on the bulkhead, so one callable serves the whole table,
  // unlike in the stiffener table.
  const auto heading = [&] { printBracketHeader(target, c, width); };
  OpenTable(target, context.settings, "Lower and Upper Ends - Brackets", width, 8, start, heading, TitleKind::Left);
  for (int b = 1; b <= Count(bha.Bulkheads); ++b) {
    const BulkheadRecord& bulkhead = Item(bha.Bulkheads, b);
    const int stiffeners = Count(bulkhead.Stiffeners);
    if (stiffeners > 0) {
      PrintTitle(target, bulkheadTitle(b), width, 0.0);
      BreakBeforeRows(target, context.settings, 6, heading);
    }
    for (int s = 1; s <= stiffeners; ++s) {
      const SecondaryStiffRecord& stiffener = Item(bulkhead.Stiffeners, s);
      // Both ends of a stiffener are asked for at once so that its two lines stay on one page.
      BreakBeforeRows(target, context.settings, 2, heading);
      for (int end = 1; end <= 2; ++end) {
        // Index 1 is the lower end and index 2 the upper one.
        const BhaBracketRecord& bracket = stiffener.Brackets[static_cast<std::size_t>(end)];
        // The stiffener's number stands on the first of its two lines only.
        if (end == 1)
          PrintCellRight(target, c(1), s);
        PrintCellCentered(target, c(2), end == 1 ? "LowEnd" : "UppEnd");
        PrintCellCentered(target, c(3), YesNo(bracket.Fixed));
        PrintCellCentered(target, c(4), YesNo(bracket.Enabled));
        // The record of a disabled bracket may still hold dimensions. They are not printed: with
        // Enabled at 0 and a length of 0.7, the line shows the end and the two yes/no cells and
        // nothing more.
        if (bracket.Enabled != 0) {
          PrintCellCentered(target, c(5), Text(PrData::ProfileTypeText(bracket.Scant)));
          PrintCellCentered(target, c(6), Text(PrData::ProfileWebText(bracket.Scant)));
          PrintCellCentered(target, c(7), Text(PrData::ProfileFlangeText(bracket.Scant)));
          PrintCellNumber(target, c(8), bracket.Length, LengthFormat);
        }
        EndLine(target);
      }
    }
  }
  CloseTable(target, width, false);
}
} // namespace PrDataStiffenerChapter

std::string PrData::ProfileTypeText(const ScantlingRecord& scantling)
{
  return MHyperShared::ProfileTypeName(scantling.Type);
}

std::string PrData::ProfileWebText(const ScantlingRecord& scantling)
{
  // The type decides, not the numbers: web dimensions left in a record whose type has no web do
  // not reach the report.
  if (!ProfileCells::HasWeb(scantling.Type))
    return {};
  return ProfileCells::Dimensions(scantling.hweb, scantling.tweb);
}

std::string PrData::ProfileFlangeText(const ScantlingRecord& scantling)
{
  // As for the web, a flange height and thickness count only if the type has a flange.
  if (!ProfileCells::HasFlange(scantling.Type))
    return {};
  return ProfileCells::Dimensions(scantling.hflan, scantling.tflan);
}

void PrData::PrintStiffenerHeader(PrintTarget& target, const ColumnSet& columns, double width, std::int32_t orientation)
{
  PrDataStiffenerChapter::printStiffenerHeader(target, columns, width, orientation);
}

void PrData::PrintStiffeners(PrintTarget& target, ReportContext& context, StartHeight start)
{
  PrDataStiffenerChapter::printStiffeners(target, context, start);
}

void PrData::PrintBracketHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  PrDataStiffenerChapter::printBracketHeader(target, columns, width);
}

void PrData::PrintBrackets(PrintTarget& target, ReportContext& context, StartHeight start)
{
  PrDataStiffenerChapter::printBrackets(target, context, start);
}

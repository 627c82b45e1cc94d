// The chapters that list one kind of object per bulkhead in a single table:
// primary supporting members, strake bands and corrugation.

#include "BhaConstantes.h"
#include "FiBSD2000.h"
#include "PrintUtilities.h"
#include "report/PrDataCells.h"
#include "report/PrDataChapters.h"

// The chapters' own names, apart from those of the report's other files
// (the files of a library are compiled together).
namespace PrDataMemberChapters {
using namespace PrintUtilities;
using PrData::ReportContext;
using PrData::StartHeight;
using namespace PrDataCells;

// Each set serves both the heading and the rows of its table, which keeps titles and values
// aligned when a position is changed. Cells here use c(1) to c(6) of the seven positions; the two
// sets below have eight and use c(1) to c(7).
const ColumnSet PrimaryColumns{7, 13, 18, 23, 35, 45, 50};
const ColumnSet StrakeBandColumns{7, 15, 25, 35, 45, 57, 69, 73};
const ColumnSet CorrugationColumns{7, 15, 27, 39, 51, 65, 75, 78};

// Two heading lines. "Position" is centred at column 4, which the rows leave unused: they print
// the orientation left-aligned from column 3, so with positions 18 and 23 the title sits over that
// text.
void printPrimaryHeader(PrintTarget& target, const ColumnSet& c, double width)
{
  PrintHeading(target, width, [&] {
    PrintCellRight(target, c(1), "Bulk.");
    PrintCellCentered(target, c(4), "Position");
    PrintCellCentered(target, c(5), Res(3669));
    PrintCellCentered(target, c(6), Res(3670));
    EndLine(target);
    PrintCellRight(target, c(1), Res(3650));
    PrintCellRight(target, c(2), Res(3650));
    PrintCellCentered(target, c(5), Res(3651));
    PrintCellCentered(target, c(6), Res(3651));
    EndLine(target);
  });
}

// Lists the members grouped by bulkhead. Each member has a single position, so one of the two
// coordinate columns stays blank in its row.
void printPrimaryMembers(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  if (NothingToPrint(target, bha))
    return;
  const ColumnSet& c = PrimaryColumns;
  const double width = c.width(target);
  // Room for the first bulkhead that has members, with the title and heading.
  int reserve = 0;
  // The loop stops at the first bulkhead with a member. With member counts 0, 4 and 9 it ends at
  // the second and reserves 4 + 5 = 9 lines. If no bulkhead has members the reserve stays 0.
  for (int b = 1; b <= Count(bha.Bulkheads) && reserve == 0; ++b) {
    const int members = Count(Item(bha.Bulkheads, b).Members);
    if (members > 0)
      reserve = members + 5;
  }
  const auto heading = [&] { printPrimaryHeader(target, c, width); };
  OpenTable(target, context.settings, ChapterName(PrData::ChapterPrimaryMembers), width, reserve, start, heading);
  // The first callback tells how many rows a bulkhead has, the second prints one of them, with p
  // counting from 1 as Item expects. The row callback leaves column 1 alone, as the group printer
  // is given that column for the bulkhead, and it has to end its own line.
  PrintBulkheadGroups(
      target, context.settings, bha, c(1), heading, [](const BulkheadRecord& bulkhead) { return Count(bulkhead.Members); },
      [&](const BulkheadRecord& bulkhead, int p) {
        const PrimaryMemberRecord& member = Item(bulkhead.Members, p);
        PrintCellRight(target, c(2), p);
        // An orientation without a name leaves this cell empty. The position below still prints:
        // anything that is not Vertical goes to the z column.
        PrintCellLeft(target, c(3), Text(BhaConstantes::OrientationName(member.HV).value_or("")));
        // A vertical member stands at a y, a horizontal one at a z.
        PrintCellNumber(target, c(member.HV == BhaConstantes::Vertical ? 5 : 6), member.Pos);
        EndLine(target);
      });
  CloseTable(target, width);
}

void printStrakeBandHeader(PrintTarget& target, const ColumnSet& c, double width)
{
  PrintHeading(target, width, [&] {
    PrintCellRight(target, c(1), "Bulk.");
    PrintCellCentered(target, c(2), "Vert.");
    PrintCellCentered(target, c(3), Res(3670));
    PrintCellCentered(target, c(4), "Horiz.");
    PrintCellCentered(target, c(5), Res(3669));
    PrintCellCentered(target, c(6), Res(507));
    PrintCellCentered(target, c(7), Res(3692));
    EndLine(target);
    PrintCellRight(target, c(1), Res(3650));
    PrintCellCentered(target, c(2), "Distr.");
    PrintCellCentered(target, c(3), Res(3651));
    PrintCellCentered(target, c(4), "Distr.");
    PrintCellCentered(target, c(5), "(m)");
    PrintCellCentered(target, c(6), Res(3690));
    EndLine(target);
  });
}

// Prints a two-level list, bands within a bulkhead and strakes within a band. The group printer
// walks the bands, and the row callback walks the strakes itself.
void printStrakeBands(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  if (NothingToPrint(target, bha))
    return;
  const ColumnSet& c = StrakeBandColumns;
  const double width = c.width(target);
  const auto heading = [&] { printStrakeBandHeader(target, c, width); };
  OpenTable(target, context.settings, ChapterName(PrData::ChapterStrakeBands), width, 7, start, heading);
  // A bulkhead without bands still takes its empty line.
  PrintBulkheadGroups(
      target, context.settings, bha, c(1), heading, [](const BulkheadRecord& bulkhead) { return Count(bulkhead.Bands); },
      [&](const BulkheadRecord& bulkhead, int k) {
        // The band's number and z are printed without ending the line, so that the first strake
        // can complete it. Further strakes leave columns 2 and 3 blank, which shows that they
        // belong to the same band.
        const StrakeBandRecord& band = Item(bulkhead.Bands, k);
        PrintCellRight(target, c(2), k);
        PrintCellNumber(target, c(3), band.z);
        // The first strake shares the band's line, each further one has its own.
        const int strakes = Count(band.Strakes);
        // A band with three strakes therefore takes three lines, although it counts as one row for
        // the group printer.
        for (int s = 1; s <= strakes; ++s) {
          const BhaStrakeRecord& strake = Item(band.Strakes, s);
          PrintCellRight(target, c(4), s);
          PrintCellNumber(target, c(5), strake.y);
          PrintCellNumber(target, c(6), strake.Th);
          PrintCellCentered(target, c(7), Text(FiBSD2000::GetMaterialName(strake.Material, context.bsd)));
          EndLine(target);
        }
        // Without strakes the loop above never ends the line, and the next band would print onto
        // this one.
        if (strakes < 1)
          EndLine(target);
      },
      true);
  CloseTable(target, width);
}

void printCorrugationHeader(PrintTarget& target, const ColumnSet& c, double width)
{
  PrintHeading(target, width, [&] {
    PrintCellRight(target, c(1), "Bulk.");
    // Centred over the four columns from "Start" to "Depth": positions 15 and 51 give 33. "Fixed
    // Support" is placed the same way over its two columns, at 70.
    PrintCellCentered(target, (c(2) + c(5)) / 2, "Geometry (m)");
    PrintCellCentered(target, (c(6) + c(7)) / 2, "Fixed Support");
    EndLine(target);
    PrintCellRight(target, c(1), Res(3650));
    PrintCellCentered(target, c(2), "Start");
    PrintCellCentered(target, c(3), "Spacing");
    PrintCellCentered(target, c(4), "Flange Width");
    PrintCellCentered(target, c(5), "Depth");
    PrintCellCentered(target, c(6), "Lower");
    PrintCellCentered(target, c(7), "Upper");
    EndLine(target);
  });
}

// Lists corrugated bulkheads only, one row each, so it loops over the bulkheads directly instead
// of using the group printer.
void printCorrugations(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  if (NothingToPrint(target, bha))
    return;
  const ColumnSet& c = CorrugationColumns;
  const double width = c.width(target);
  // This search has to use the same type test as the row loop below. If the two differed, the
  // chapter could open with no rows or leave out rows that exist.
  bool anyCorrugated = false;
  for (int b = 1; b <= Count(bha.Bulkheads); ++b)
    anyCorrugated = anyCorrugated || Item(bha.Bulkheads, b).Type == Corrugated;
  // Nothing to list: no page of its own, which would stay empty.
  if (!anyCorrugated)
    return;
  // The chapter starts on a page of its own.
  PrDataCells::StartChapter(target, context.settings, 100, start);
  const auto heading = [&] { printCorrugationHeader(target, c, width); };
  // The start height was already handed to StartChapter, so the table gets none and follows on
  // from where that call left the position.
  OpenTable(target, context.settings, ChapterName(PrData::ChapterCorrugations), width, 7, std::nullopt, heading);
  for (int b = 1; b <= Count(bha.Bulkheads); ++b) {
    const BulkheadRecord& bulkhead = Item(bha.Bulkheads, b);
    if (bulkhead.Type != Corrugated)
      continue;
    // Comes after the type test, so skipped bulkheads ask for no room. The number printed is the
    // place in the whole list: if only the second and third bulkheads are corrugated, the rows
    // read 2 and 3.
    BreakBeforeRows(target, context.settings, 1, heading);
    PrintCellRight(target, c(1), b);
    PrintCellNumber(target, c(2), bulkhead.CorrStart);
    PrintCellNumber(target, c(3), bulkhead.CorrS1);
    PrintCellNumber(target, c(4), bulkhead.CorrA);
    PrintCellNumber(target, c(5), bulkhead.CorrD);
    PrintCellCentered(target, c(6), YesNo(bulkhead.FixedLower));
    PrintCellCentered(target, c(7), YesNo(bulkhead.FixedUpper));
    EndLine(target);
  }
  CloseTable(target, width);
}
} // namespace PrDataMemberChapters

void PrData::PrintPrimaryHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  PrDataMemberChapters::printPrimaryHeader(target, columns, width);
}

void PrData::PrintPrimaryMembers(PrintTarget& target, ReportContext& context, StartHeight start)
{
  PrDataMemberChapters::printPrimaryMembers(target, context, start);
}

// The heading reads columns 1 to 7, so a set passed from elsewhere needs at least those, in the
// order of StrakeBandColumns.
void PrData::PrintStrakeBandHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  PrDataMemberChapters::printStrakeBandHeader(target, columns, width);
}

void PrData::PrintStrakeBands(PrintTarget& target, ReportContext& context, StartHeight start)
{
  PrDataMemberChapters::printStrakeBands(target, context, start);
}

void PrData::PrintCorrugationHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  PrDataMemberChapters::printCorrugationHeader(target, columns, width);
}

// May print nothing at all, not even a title, when no bulkhead is corrugated, so a caller can't
// count on the position having moved.
void PrData::PrintCorrugations(PrintTarget& target, ReportContext& context, StartHeight start)
{
  PrDataMemberChapters::printCorrugations(target, context, start);
}

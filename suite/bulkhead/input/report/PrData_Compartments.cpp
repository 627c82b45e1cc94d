// The compartments chapter: the two compartments of every bulkhead as an
// overview, then, for the forward ones and again for the aftward ones, the
// tables of their dimensions, highest points, loading, dynamic-pressure
// requests and free surfaces, as stored; nothing is computed here.

#include "FIke2_Extent.h"
#include "FM_ResKesp.h"
#include "MCCComp.h"
#include "PrintUtilities.h"
#include "report/PrDataCells.h"
#include "report/PrDataChapters.h"

#include <QRadioButton>

using namespace PrintUtilities;
using namespace PrDataCells;

namespace {
// The side itself is the index (1 forward, 2 aftward), so nothing is subtracted from it. Neither b
// nor side is checked here: b must lie in 1..Count(bha.Bulkheads). The reference points into the
// arrangement and holds only as long as that list is unchanged.
const CompartmentRecord& sideCompartment(const BhaRecord& bha, int b, int side)
{
  return Item(bha.Bulkheads, b).Compartments[static_cast<std::size_t>(side)];
}

using SideTableHeading = void (*)(PrintTarget&, const PrData::ColumnSet&, double);
// Where a side table checks for a page break: after each bulkhead's rows,
// or before them.
enum class SideBreak { After, Before };

// What the five tables of one side share: the start height, the room for
// its first lines, the left title, the heading; the rows of each bulkhead's
// compartment of the side after the bulkhead's number, with the page-break
// test that repeats the heading; a closing rule and an empty line. The row
// prints its own line ends and is given the heading for breaks of its own.
template <class Row>
void printSideTable(PrintTarget& target, PrData::ReportContext& context, int side, PrData::StartHeight start, const PrData::ColumnSet& c,
                    int reserve, const QString& title, SideTableHeading printHeading, Row row, SideBreak check = SideBreak::After)
{
  // Tested anew for each table, so a preview closed in the middle of the chapter stops the tables
  // that follow without the caller having to look.
  if (PrintCancelled(target))
    return;
  const double width = c.width(target);
  // Captures the target, columns and width by reference. That holds because the heading is called
  // only while this function runs, by OpenTable, by the break checks and by the row; a row must
  // not keep it for later.
  const std::function<void()> heading = [&] { printHeading(target, c, width); };
  OpenTable(target, context.settings, title, width, reserve, start, heading, TitleKind::Left);
  for (int b = 1; b <= Count(context.bha.Bulkheads); ++b) {
    if (check == SideBreak::Before)
      BreakBeforeRows(target, context.settings, 0, heading);
    // Leaves the line open: the row goes on from here on the same line and has to end it, or the
    // next bulkhead would print over it.
    PrintCellRight(target, c(1), b);
    row(sideCompartment(context.bha, b, side), heading);
    // Checking after the rows means that a new page gets its heading before the next bulkhead's
    // number is printed, never between the number and its row.
    if (check == SideBreak::After)
      BreakBeforeRows(target, context.settings, 0, heading);
  }
  CloseTable(target, width);
}

// In each set the last number is no cell but the right edge, from which width() takes the length
// of the rules. DimensionColumns, for example, has the bulkhead number at 5, nine values at 10 to
// 95 and its edge at 98. Some headings below use fixed positions worked out from these numbers, so
// a change here has to be carried over there.
const PrData::ColumnSet OverviewColumns{7, 10, 45, 70, 90};
const PrData::ColumnSet DimensionColumns{5, 10, 21, 31, 43, 53, 63, 75, 85, 95, 98};
const PrData::ColumnSet HighestPointColumns{5, 12, 23, 36, 47, 60, 71, 84, 95, 99};
const PrData::ColumnSet LoadingColumns{5, 7, 35, 45, 55, 65, 75, 85, 95, 100};
const PrData::ColumnSet DynamicPressureColumns{5, 13, 25, 34, 41, 48, 52, 102};
const PrData::ColumnSet FreeSurfaceColumns{5, 10, 30, 45, 55, 73, 91, 102};
} // namespace

void PrData::PrintCompartmentHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  PrintHeading(target, width, [&] {
    PrintCellRight(target, columns(1), "Bulk.");
    PrintCellLeft(target, columns(2), Res(3667));
    PrintCellLeft(target, columns(3), Res(3747));
    PrintCellLeft(target, columns(4), Res(3679));
    EndLine(target);
    // The second heading line fills only the number column, below "Bulk."; the other three
    // headings take one line.
    PrintCellRight(target, columns(1), Res(3650));
    EndLine(target);
  });
}

void PrData::PrintCompartments(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  if (PrintCancelled(target))
    return;
  // Set before the count is looked at, so that the lone title of an arrangement without bulkheads
  // also starts at the given height. OpenTable below therefore gets no height of its own.
  if (start)
    target.CurrentY = *start;
  const int count = Count(bha.Bulkheads);
  if (count < 1) {
    PrintTitle(target, Res(3638));
    return;
  }
  const ColumnSet& columns = OverviewColumns;
  const double width = columns.width(target);
  const auto heading = [&] { PrintCompartmentHeader(target, columns, width); };
  // Room for the whole overview: two rows for each bulkhead and six lines for what surrounds them.
  // Five bulkheads ask for 2 * 5 + 6 = 16 lines.
  OpenTable(target, context.settings, ChapterName(ChapterCompartments), width, 2 * count + 6, std::nullopt, heading);
  for (int b = 1; b <= count; ++b) {
    for (int side = 1; side <= 2; ++side) {
      const CompartmentRecord& compartment = sideCompartment(bha, b, side);
      // The bulkhead number stands on the forward row only; the aftward row below it belongs to
      // the same bulkhead.
      if (side == 1)
        PrintCellRight(target, columns(1), b);
      // The name is the user's and goes through UserText, so that markers typed in it print as
      // they are. The two texts after it come from the program's lists and keep their markers
      // working.
      PrintCellLeft(target, columns(2), UserText(compartment.Name));
      PrintCellLeft(target, columns(3), Text(FIke2::MainDestinationText(compartment.MainDest)));
      PrintCellLeft(target, columns(4), Text(FIke2::CompartmentTypeText(compartment.Type)));
      EndLine(target);
      BreakBeforeRows(target, context.settings, 0, heading);
    }
  }
  CloseTable(target, width);

  // All five tables are finished for the forward side before the aftward side begins. None is
  // given a start height, so each goes on where the one before it ended, and their order here is
  // their order on paper.
  for (int side = 1; side <= 2; ++side) {
    if (side == 2)
      EndLine(target);
    // Asks for room for the side's title together with the lines after it, so that the title is
    // not left alone at the foot of a page.
    CheckPageBreak(target, context.settings, 8);
    PrintTitle(target, side == 1 ? "Foreward compartments" : "Aftward compartments");
    EndLine(target);
    PrintCompartmentDimensions(target, context, side);
    PrintHighestPoint(target, context, side);
    PrintCompartmentLoading(target, context, side);
    PrintDynamicPressure(target, context, side);
    PrintFreeSurfaces(target, context, side);
  }
}

void PrData::PrintDimensionHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  PrintHeading(target, width, [&] {
    PrintCellRight(target, columns(1), Res(3650));
    const int headings[] = {3694, 3689, 3695, 3750, 3696, 3697, 3698, 3749, 3699};
    // Heading k stands over value k of PrintCompartmentDimensions: both use column k + 2, so the
    // two lists must keep the same order and length.
    for (int k = 0; k < 9; ++k)
      PrintCellCentered(target, columns(k + 2), Res(headings[k]));
    EndLine(target);
    // Fixed positions, each midway between two columns: 48 between columns 5 and 6 (43 and 53), 90
    // between columns 9 and 10 (85 and 95).
    PrintCellCentered(target, 48, Res(3748));
    PrintCellCentered(target, 90, Res(3700));
    EndLine(target);
  });
}

void PrData::PrintCompartmentDimensions(PrintTarget& target, ReportContext& context, int side, StartHeight start)
{
  const ColumnSet& columns = DimensionColumns;
  printSideTable(target, context, side, start, columns, Count(context.bha.Bulkheads) + 4, Res(3637), PrintDimensionHeader,
                 [&](const CompartmentRecord& c, const std::function<void()>&) {
                   // Length, breadth, height, start and X_G as entered; the
                   // centre's Y and Z and the heights may be computed ones.
                   const int entries[] = {1, 3, 10, 19, 5, 6, 7, 8, 9};
                   // The list gives the place in VcoG for each printed column, as the stored order
                   // differs from the printed one: k = 0 prints VcoG[1] in column 2, k = 3 prints
                   // VcoG[19] in column 5.
                   for (int k = 0; k < 9; ++k) {
                     // Only the last four values (VcoG[6] to VcoG[9], columns 7 to 10) can be
                     // marked as computed, and they are marked together by the one flag of the
                     // compartment.
                     const bool computed = k >= 5 && c.UseCalcYZ != 0;
                     PrintCellNumber(target, columns(k + 2), c.VcoG[static_cast<std::size_t>(entries[k])], "", computed);
                   }
                   EndLine(target);
                 });
}

void PrData::PrintHighestPointHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  PrintHeading(target, width, [&] {
    PrintCellRight(target, columns(1), Res(3650));
    // The heading narrows in three steps over the eight value columns: two halves at 30 and 78,
    // four pairs at 18, 42, 66 and 90, then single columns. Each fixed position is about the
    // middle of what it covers: columns 2 and 3 at 12 and 23 give 17.5, hence 18.
    PrintCellCentered(target, 30, Res(3753));
    PrintCellCentered(target, 78, Res(3754));
    EndLine(target);
    PrintCellCentered(target, 18, Res(3759));
    PrintCellCentered(target, 42, Res(3760));
    PrintCellCentered(target, 66, Res(3759));
    PrintCellCentered(target, 90, Res(3760));
    EndLine(target);
    // Within each pair the even column takes text 271 and the odd one text 272.
    for (int k = 2; k <= 9; ++k)
      PrintCellCentered(target, columns(k), Res(k % 2 == 0 ? 271 : 272));
    EndLine(target);
  });
}

void PrData::PrintHighestPoint(PrintTarget& target, ReportContext& context, int side, StartHeight start)
{
  const ColumnSet& columns = HighestPointColumns;
  printSideTable(target, context, side, start, columns, Count(context.bha.Bulkheads) + 5, Res(3751), PrintHighestPointHeader,
                 [&](const CompartmentRecord& c, const std::function<void()>&) {
                   // When the flag is set, one text takes the place of the eight numbers, so the
                   // stored values are not shown. Otherwise columns 2 to 9 print VcoG[11] to
                   // VcoG[18], the index being k + 9.
                   if (c.UseCalcRoll != 0)
                     PrintCellLeft(target, columns(2), Res(3752));
                   else
                     for (int k = 2; k <= 9; ++k)
                       PrintCellNumber(target, columns(k), c.VcoG[static_cast<std::size_t>(k + 9)]);
                   EndLine(target);
                 });
}

void PrData::PrintLoadingHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  PrintHeading(target, width, [&] {
    PrintCellRight(target, columns(1), Res(3650));
    PrintCellLeft(target, columns(2), Res(3679));
    // The first two heading lines are lists over columns 3 to 9, read downwards in pairs: entry 0
    // of both lists belongs to column 3. The third line is set cell by cell because column 5 has
    // nothing there.
    const int first[] = {3701, 3702, 3703, 3704, 3684, 3703, 3706};
    for (int k = 0; k < 7; ++k)
      PrintCellCentered(target, columns(k + 3), Res(first[k]));
    EndLine(target);
    const int second[] = {3695, 3707, 3708, 3709, 3710, 3705, 284};
    for (int k = 0; k < 7; ++k)
      PrintCellCentered(target, columns(k + 3), Res(second[k]));
    EndLine(target);
    PrintCellCentered(target, columns(3), Res(3712));
    PrintCellCentered(target, columns(4), Res(3712));
    PrintCellCentered(target, columns(6), Res(3713));
    PrintCellCentered(target, columns(7), Res(3714));
    PrintCellCentered(target, columns(8), Res(3711));
    PrintCellCentered(target, columns(9), Res(3622));
    EndLine(target);
  });
}

void PrData::PrintCompartmentLoading(PrintTarget& target, ReportContext& context, int side, StartHeight start)
{
  const ColumnSet& columns = LoadingColumns;
  printSideTable(target, context, side, start, columns, Count(context.bha.Bulkheads) + 5, Res(3636), PrintLoadingHeader,
                 [&](const CompartmentRecord& c, const std::function<void()>&) {
                   PrintCellLeft(target, columns(2), Text(MCCComp::CargoTypeName(c.VloaT)));
                   // The cargo type is printed for every compartment, but the seven values
                   // (Vload[1] to Vload[7], columns 3 to 9) only for a type above 0. Otherwise the
                   // cells stay blank and the line still ends.
                   if (c.VloaT > 0)
                     for (int k = 1; k <= 7; ++k)
                       PrintCellNumber(target, columns(k + 2), c.Vload[static_cast<std::size_t>(k)]);
                   EndLine(target);
                 });
}

void PrData::PrintDynamicPressureHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  // The vertical lines framing the roll, sway and pitch columns, three characters outside them: 34
  // - 3 = 31 and 48 + 3 = 51. They are drawn again on each of the three heading lines.
  const int before = columns(4) - 3, after = columns(6) + 3;
  PrintHeading(target, width, [&] {
    PrintCellRight(target, columns(1), Res(3650));
    PrintCellCentered(target, columns(2), "Effective");
    PrintCellCentered(target, columns(3), "Effective");
    DrawColumnLine(target, before);
    PrintCellCentered(target, columns(5), "Dynamic pressure");
    DrawColumnLine(target, after);
    PrintCellLeft(target, columns(7) + 5, "Tank geometry");
    EndLine(target);
    PrintCellCentered(target, columns(2), "length");
    PrintCellCentered(target, columns(3), "breadth");
    DrawColumnLine(target, before);
    DrawColumnLine(target, after);
    PrintCellCentered(target, columns(5), "due to");
    EndLine(target);
    PrintCellCentered(target, columns(2), "(m)");
    PrintCellCentered(target, columns(3), "(m)");
    DrawColumnLine(target, before);
    PrintCellCentered(target, columns(4), "roll");
    PrintCellCentered(target, columns(5), "sway");
    PrintCellCentered(target, columns(6), "pitch");
    DrawColumnLine(target, after);
    EndLine(target);
  });
}

void PrData::PrintDynamicPressure(PrintTarget& target, ReportContext& context, int side, StartHeight start)
{
  // printSideTable makes the same test, but here it comes before the dialog is built, which a
  // closed preview does not need.
  if (PrintCancelled(target))
    return;
  const ColumnSet& columns = DynamicPressureColumns;
  // The tank-geometry texts are the captions of the resonance dialog's
  // options, read from an instance that is never shown.
  const FM_ResKesp dialog{CompartmentEditing{}};
  // Each bulkhead takes two lines here, and the break check comes only before them. The two
  // geometry texts are thus never parted by a check, and no heading is repeated after the last
  // bulkhead.
  printSideTable(
      target, context, side, start, columns, 8, "Request for calculation of dynamic pressure (no restrictions on the filling level)",
      PrintDynamicPressureHeader,
      [&](const CompartmentRecord& c, const std::function<void()>&) {
        // The effective length and breadth are VcoG[2] and VcoG[4]; the dimension table prints
        // their neighbours VcoG[1] and VcoG[3].
        PrintCellNumber(target, columns(2), c.VcoG[2]);
        PrintCellNumber(target, columns(3), c.VcoG[4]);
        // The requests are stored pitch, roll, sway.
        PrintCellCentered(target, columns(4), YesNo(c.LoadFlag[2]));
        PrintCellCentered(target, columns(5), YesNo(c.LoadFlag[3]));
        PrintCellCentered(target, columns(6), YesNo(c.LoadFlag[1]));
        // A flag that is not 0 selects the first option's caption, 0 the second's. The transverse
        // text follows alone on the next line, in the same column.
        PrintCellLeft(target, columns(7), dialog.OP_LongiSmooth[c.LoadFlag4 != 0 ? 0 : 1]->text());
        EndLine(target);
        PrintCellLeft(target, columns(7), dialog.OP_TransSmooth[c.LoadFlag5 != 0 ? 0 : 1]->text());
        EndLine(target);
      },
      SideBreak::Before);
}

void PrData::PrintFreeSurfaceHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  PrintHeading(target, width, [&] {
    PrintCellLeft(target, 8, "Compartment");
    DrawColumnLine(target, 38);
    PrintCellCentered(target, columns(4), Res(3650));
    PrintCellCentered(target, columns(5), "Filling level");
    // Centred over both surface columns: (73 + 91) / 2 = 82. The vertical line at 38 parts the
    // name from the filling levels.
    PrintCellCentered(target, 82, "Free surface");
    EndLine(target);
    PrintCellRight(target, columns(1), Res(3650));
    PrintCellLeft(target, columns(2), "Name");
    DrawColumnLine(target, 38);
    PrintCellCentered(target, columns(5), "(m)");
    PrintCellCentered(target, columns(6), "length (m)");
    PrintCellCentered(target, columns(7), "breadth (m)");
    EndLine(target);
  });
}

void PrData::PrintFreeSurfaces(PrintTarget& target, ReportContext& context, int side, StartHeight start)
{
  const ColumnSet& columns = FreeSurfaceColumns;
  // The room asked for does not grow with the bulkheads, since their numbers of levels differ. A
  // long table runs on over several pages, its heading repeated by the checks.
  printSideTable(target, context, side, start, columns, 6, "Free surface dimensions for evaluation of risk of resonance",
                 PrintFreeSurfaceHeader, [&](const CompartmentRecord& c, const std::function<void()>& heading) {
                   PrintCellLeft(target, columns(2), UserText(c.Name));
                   const int rows = Count(c.Levels);
                   // The first row shares the name's line, each further one has its own.
                   for (int f = 1; f <= rows; ++f) {
                     const FillingLevelRecord& level = Item(c.Levels, f);
                     PrintCellRight(target, columns(4), f);
                     PrintCellNumber(target, columns(5), level.Level);
                     PrintCellNumber(target, columns(6), level.FreeLength);
                     PrintCellNumber(target, columns(7), level.FreeBreadth);
                     EndLine(target);
                     // The row checks after each level, as one compartment may have more levels
                     // than the page has room for. Rows carried over to a new page show the
                     // level's number but not the bulkhead or the name again.
                     BreakBeforeRows(target, context.settings, 0, heading);
                   }
                   // Without levels the loop has ended no line, so this branch ends the one
                   // holding the bulkhead's number and name.
                   if (rows < 1) {
                     PrintCellLeft(target, columns(4), "nothing");
                     EndLine(target);
                   }
                 });
}

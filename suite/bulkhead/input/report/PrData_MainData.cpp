// The report's first chapters: the arrangement's main data and the
// description of its bulkheads.
#include "BhaConstantes.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "PrintUtilities.h"
#include "report/PrData.h"
#include "report/PrDataCells.h"
#include "report/PrDataChapters.h"

// The chapters' own names, apart from those of the report's other files
// (the files of a library are compiled together).
namespace PrDataMainChapters {
using namespace PrintUtilities;
using PrData::ReportContext;
using PrData::StartHeight;
using namespace PrDataCells;

// A lookup that finds no name prints as an empty cell, so the row keeps its other columns and the
// chapter goes on.
QString nameOrEmpty(const std::optional<std::string>& name)
{
  return Text(name.value_or(std::string()));
}

// The two lines of a hopper: breadth and top height, labelled at column 2.
void printHopper(PrintTarget& target, const ColumnSet& c, const QString& name, float breadth, float top)
{
  // The hopper's name stands on the breadth line only, and the height line below leaves column 1
  // blank. Both lines are ended here, so the caller has to start on a fresh line and gets one
  // back.
  PrintCellLeft(target, c(1), name);
  PrintCellRight(target, c(2), "Breadth:");
  PrintDotsRight(target, c(4), Metres(breadth));
  EndLine(target);
  PrintCellRight(target, c(2), "Ztop/BL:");
  PrintDotsRight(target, c(4), Metres(top));
  EndLine(target);
}
void printMainData(PrintTarget& target, ReportContext& context, StartHeight start)
{
  // Only cancellation is tested here, not the bulkhead list, so the main data prints for an
  // arrangement without bulkheads too.
  if (PrintCancelled(target))
    return;
  const BhaRecord& bha = context.bha;
  const ColumnSet c{1, 50, 55, 80, 82};
  const double width = c.width(target);
  // No room is reserved: the chapter prints where the previous output ended.
  OpenChapter(target, context.settings, "Bulkhead Arrangement", width, 0, start);
  PrintRule(target, width);

  PrintCellLeft(target, c(1), "Bulkhead identification:");
  PrintDotsRight(target, c(4), UserText(bha.Name));
  EndLine(target);
  PrintCellLeft(target, c(1), "Longitudinal location:");
  PrintDotsRight(target, c(4), Metres(bha.X));
  EndLine(target);
  // Label and symmetry text are joined into one left-aligned string, unlike the lines above, which
  // set their value apart at column 4.
  PrintCellLeft(target, c(1), "Input of: " + Text(MHyperShared::SymmetryText(bha.SymFlag)));
  EndLine(target);
  SkipLine(target);

  PrintTitle(target, "Hold Data", width, 0);
  PrintRule(target, width);
  printHopper(target, c, "Fore Hold Hopper", bha.ForeHopBreadth, bha.ForeHopTop);
  printHopper(target, c, "Aft Hold Hopper", bha.AftHopBreadth, bha.AftHopTop);
  SkipLine(target);
  PrintCellLeft(target, c(1), "Stool");
  PrintDotsRight(target, c(2), "Volume:");
  // The resource text is joined directly to the number, so any space between them has to come from
  // one of the two texts.
  PrintDotsRight(target, c(4), FormatNumber(bha.StoolVol) + Res(3744));
  EndLine(target);
  EndLine(target);
  EndLine(target);
}

// Prints the four heading lines of the bulkhead table. The fixed offsets shift centred titles over
// cells that the rows print left-aligned, so they belong to the column positions chosen in
// printBulkheads and need checking when those change.
void printBulkheadHeader(PrintTarget& target, const ColumnSet& c, double width)
{
  PrintHeading(target, width, [&] {
    PrintCellCentered(target, c(7) + 5, "Ordinary");
    // Centred between the two stool columns: positions 90 and 100 give 95, above both "Lower" and
    // "Upper".
    PrintCellCentered(target, (c(8) + c(9)) / 2, "stool");
    EndLine(target);
    PrintCellCentered(target, c(6) + 9, "Stiffeners");
    PrintCellCentered(target, c(7) + 5, "Stiffeners");
    PrintCellCentered(target, c(8), "Lower");
    PrintCellCentered(target, c(9), "Upper");
    EndLine(target);
    PrintCellRight(target, c(2), Res(3650));
    PrintCellCentered(target, c(3) + 5, Res(3667));
    // This title is placed from column 3, not column 4 where the rows print the type: 5 + 25 = 30,
    // a little right of the type's left edge at 25. Moving column 4 alone would leave the title
    // behind.
    PrintCellCentered(target, c(3) + 25, "Type");
    PrintCellCentered(target, c(5), "Material");
    PrintCellCentered(target, c(6) + 9, "Location");
    PrintCellCentered(target, c(7) + 5, "direction");
    PrintCellCentered(target, c(8), "Ztop/BL");
    PrintCellCentered(target, c(9), "Ztop/BL");
    EndLine(target);
    PrintCellCentered(target, c(8), "(m)");
    PrintCellCentered(target, c(9), "(m)");
    EndLine(target);
  });
}

// Prints one row per bulkhead, numbered by its place in the list. The cells of a row may stay
// empty, but EndLine closes each row, so the next one starts on its own line.
void printBulkheads(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  const int bulkheads = Count(bha.Bulkheads);
  if (NothingToPrint(target, bha))
    return;
  const ColumnSet c{1, 3, 5, 25, 43, 50, 72, 90, 100, 105};
  const double width = c.width(target);
  // Kept as a callable because it is handed on twice: to OpenTable for the start of the table and
  // to BreakBeforeRows for the rows.
  const auto heading = [&] { printBulkheadHeader(target, c, width); };
  OpenTable(target, context.settings, ChapterName(PrData::ChapterBulkheads), width, 7, start, heading);
  for (int b = 1; b <= bulkheads; ++b) {
    const BulkheadRecord& bulkhead = Item(bha.Bulkheads, b);
    // Has to come before the row's first cell, since a break after it would split the row between
    // two pages.
    BreakBeforeRows(target, context.settings, 1, heading);
    PrintCellRight(target, c(2), b);
    PrintCellLeft(target, c(3), UserText(bulkhead.Name));
    PrintCellLeft(target, c(4), nameOrEmpty(BhaConstantes::BulkheadTypeName(bulkhead.Type)));
    PrintCellCentered(target, c(5), Text(FiBSD2000::GetMaterialName(bulkhead.Material, context.bsd)));
    PrintCellLeft(target, c(6), nameOrEmpty(BhaConstantes::CompartmentSideName(bulkhead.Side)));
    PrintCellLeft(target, c(7), nameOrEmpty(BhaConstantes::OrientationName(bulkhead.HV)));
    // Any value other than SuiteFalse counts as on. A stool that is off leaves its cell blank
    // instead of showing a height, and the two stools are tested separately. The unit stands in
    // the heading, so the number is printed bare.
    if (bulkhead.Stool1On != SuiteFalse)
      PrintCellRight(target, c(8), General(bulkhead.Stool1Z));
    if (bulkhead.Stool2On != SuiteFalse)
      PrintCellRight(target, c(9), General(bulkhead.Stool2Z));
    EndLine(target);
  }
  CloseTable(target, width);
}
} // namespace PrDataMainChapters

// The driver holds this function in its table of chapters, so its parameters have to stay the same
// as those of the other chapters there.
void PrData::PrintMainData(PrintTarget& target, ReportContext& context, StartHeight start)
{
  PrDataMainChapters::printMainData(target, context, start);
}

// The heading reads columns up to number 9, so the set passed in needs at least that many, spaced
// like the one in printBulkheads.
void PrData::PrintBulkheadHeader(PrintTarget& target, const PrDataCells::ColumnSet& columns, double width)
{
  PrDataMainChapters::printBulkheadHeader(target, columns, width);
}

void PrData::PrintBulkheads(PrintTarget& target, ReportContext& context, StartHeight start)
{
  PrDataMainChapters::printBulkheads(target, context, start);
}

// The compartments chapter: the two compartments of every bulkhead as an
// overview, then, for the forward ones and again for the aftward ones, the
// tables of their dimensions, highest points, loading, dynamic-pressure
// requests and free surfaces, as stored; nothing is computed here.

#include "DLL_GrKesp.h"
#include "FIke2_Extent.h"
#include "FM_ResKesp.h"
#include "MCCComp.h"
#include "PrintUtilities.h"
#include "report/PrDataTables.h"

#include <QRadioButton>

using namespace PrintUtilities;
using PrData::BulkheadAt;
using PrData::BulkheadCount;
using PrData::PlainName;
using PrData::ResText;
using PrData::Text;

namespace {
const CompartmentRecord& sideCompartment(const BhaRecord& bha, int b, int side)
{
  return bha.Bulkheads[static_cast<std::size_t>(b)].Compartments[static_cast<std::size_t>(side)];
}

using SideTableHeading = void (*)(PrintTarget&, const PrData::ColumnSet&, double);

// What the five tables of one side share: the start height, the room for
// the opening lines, the left title, the heading; one row per bulkhead for
// its compartment of the side, each followed by the page-break test that
// repeats the heading; a closing rule and an empty line.
template <class Row>
void printSideTable(PrintTarget& target, PrData::ReportContext& context, int side, PrData::StartHeight start,
                    const PrData::ColumnSet& columns, int reserve, const QString& title, SideTableHeading heading, Row row)
{
  if (PrintCancelled(target))
    return;
  const double width = LastTabX(target, columns);
  if (start)
    target.CurrentY = *start;
  CheckPageBreak(target, context.settings, reserve);
  PrintTitle(target, title, width, 0.0);
  heading(target, columns, width);
  for (int b = 1; b <= BulkheadCount(context.bha); ++b) {
    PrintCellRight(target, PrData::Column(columns, 1), b);
    row(sideCompartment(context.bha, b, side), width);
    NewLine(target);
    if (CheckPageBreak(target, context.settings))
      heading(target, columns, width);
  }
  PrintRule(target, width);
  NewLine(target);
}

const PrData::ColumnSet OverviewColumns{7, 10, 45, 70, 90};
const PrData::ColumnSet DimensionColumns{5, 10, 21, 31, 43, 53, 63, 75, 85, 95, 98};
const PrData::ColumnSet HighestPointColumns{5, 12, 23, 36, 47, 60, 71, 84, 95, 99};
const PrData::ColumnSet LoadingColumns{5, 7, 35, 45, 55, 65, 75, 85, 95, 100};
const PrData::ColumnSet DynamicPressureColumns{5, 13, 25, 34, 41, 48, 52, 102};
const PrData::ColumnSet FreeSurfaceColumns{5, 10, 30, 45, 55, 73, 91, 102};
// The chapter's name in the report's chapter list.
constexpr const char* CompartmentChapterName = "Compartment";
} // namespace

void PrData::PrintCompartmentHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  target.CurrentX = 0.0;
  PrintRule(target, width);
  PrintCellRight(target, Column(columns, 1), "Bulk.");
  PrintCellLeft(target, Column(columns, 2), ResText(3667));
  PrintCellLeft(target, Column(columns, 3), ResText(3747));
  PrintCellLeft(target, Column(columns, 4), ResText(3679));
  NewLine(target);
  PrintCellRight(target, Column(columns, 1), ResText(3650));
  NewLine(target);
  PrintRule(target, width);
}

void PrData::PrintCompartments(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  if (PrintCancelled(target))
    return;
  if (start)
    target.CurrentY = *start;
  const int count = BulkheadCount(bha);
  if (count < 1) {
    PrintTitle(target, ResText(3638));
    return;
  }
  const ColumnSet& columns = OverviewColumns;
  const double width = LastTabX(target, columns);
  CheckPageBreak(target, context.settings, 2 * count + 6);
  PrintTitle(target, CompartmentChapterName, width);
  PrintCompartmentHeader(target, columns, width);
  for (int b = 1; b <= count; ++b) {
    for (int side = 1; side <= 2; ++side) {
      const CompartmentRecord& compartment = sideCompartment(bha, b, side);
      if (side == 1)
        PrintCellRight(target, Column(columns, 1), b);
      PrintCellLeft(target, Column(columns, 2), PlainName(compartment.Name));
      PrintCellLeft(target, Column(columns, 3), Text(FIke2::MainDestinationText(compartment.MainDest)));
      PrintCellLeft(target, Column(columns, 4), Text(FIke2::CompartmentTypeText(compartment.Type)));
      NewLine(target);
      if (CheckPageBreak(target, context.settings))
        PrintCompartmentHeader(target, columns, width);
    }
  }
  PrintRule(target, width);
  NewLine(target);

  for (int side = 1; side <= 2; ++side) {
    if (side == 2)
      NewLine(target);
    CheckPageBreak(target, context.settings, 8);
    PrintTitle(target, side == 1 ? "Foreward compartments" : "Aftward compartments");
    NewLine(target);
    PrintCompartmentDimensions(target, context, side);
    PrintHighestPoint(target, context, side);
    PrintCompartmentLoading(target, context, side);
    PrintDynamicPressure(target, context, side);
    PrintFreeSurfaces(target, context, side);
  }
}

void PrData::PrintDimensionHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  target.CurrentX = 0.0;
  PrintRule(target, width);
  PrintCellRight(target, Column(columns, 1), ResText(3650));
  const int headings[] = {3694, 3689, 3695, 3750, 3696, 3697, 3698, 3749, 3699};
  for (int k = 0; k < 9; ++k)
    PrintCellCentered(target, Column(columns, k + 2), ResText(headings[k]));
  NewLine(target);
  PrintCellCentered(target, 48, ResText(3748));
  PrintCellCentered(target, 90, ResText(3700));
  NewLine(target);
  PrintRule(target, width);
}

void PrData::PrintCompartmentDimensions(PrintTarget& target, ReportContext& context, int side, StartHeight start)
{
  const ColumnSet& columns = DimensionColumns;
  printSideTable(target, context, side, start, columns, BulkheadCount(context.bha) + 4, ResText(3637), PrintDimensionHeader,
                 [&](const CompartmentRecord& c, double) {
                   // Length, breadth, height, start and X_G as entered; the
                   // centre's Y and Z and the heights may be computed ones.
                   const int entries[] = {1, 3, 10, 19, 5, 6, 7, 8, 9};
                   for (int k = 0; k < 9; ++k) {
                     const bool computed = k >= 5 && c.UseCalcYZ != 0;
                     PrintCellNumber(target, Column(columns, k + 2), c.VcoG[static_cast<std::size_t>(entries[k])], "", computed);
                   }
                 });
}

void PrData::PrintHighestPointHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  target.CurrentX = 0.0;
  PrintRule(target, width);
  PrintCellRight(target, Column(columns, 1), ResText(3650));
  PrintCellCentered(target, 30, ResText(3753));
  PrintCellCentered(target, 78, ResText(3754));
  NewLine(target);
  PrintCellCentered(target, 18, ResText(3759));
  PrintCellCentered(target, 42, ResText(3760));
  PrintCellCentered(target, 66, ResText(3759));
  PrintCellCentered(target, 90, ResText(3760));
  NewLine(target);
  for (int k = 2; k <= 9; ++k)
    PrintCellCentered(target, Column(columns, k), ResText(k % 2 == 0 ? 271 : 272));
  NewLine(target);
  PrintRule(target, width);
}

void PrData::PrintHighestPoint(PrintTarget& target, ReportContext& context, int side, StartHeight start)
{
  const ColumnSet& columns = HighestPointColumns;
  printSideTable(target, context, side, start, columns, BulkheadCount(context.bha) + 5, ResText(3751), PrintHighestPointHeader,
                 [&](const CompartmentRecord& c, double) {
                   if (c.UseCalcRoll != 0) {
                     PrintCellLeft(target, Column(columns, 2), ResText(3752));
                     return;
                   }
                   for (int k = 2; k <= 9; ++k)
                     PrintCellNumber(target, Column(columns, k), c.VcoG[static_cast<std::size_t>(k + 9)]);
                 });
}

void PrData::PrintLoadingHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  target.CurrentX = 0.0;
  PrintRule(target, width);
  PrintCellRight(target, Column(columns, 1), ResText(3650));
  PrintCellLeft(target, Column(columns, 2), ResText(3679));
  const int first[] = {3701, 3702, 3703, 3704, 3684, 3703, 3706};
  for (int k = 0; k < 7; ++k)
    PrintCellCentered(target, Column(columns, k + 3), ResText(first[k]));
  NewLine(target);
  const int second[] = {3695, 3707, 3708, 3709, 3710, 3705, 284};
  for (int k = 0; k < 7; ++k)
    PrintCellCentered(target, Column(columns, k + 3), ResText(second[k]));
  NewLine(target);
  PrintCellCentered(target, Column(columns, 3), ResText(3712));
  PrintCellCentered(target, Column(columns, 4), ResText(3712));
  PrintCellCentered(target, Column(columns, 6), ResText(3713));
  PrintCellCentered(target, Column(columns, 7), ResText(3714));
  PrintCellCentered(target, Column(columns, 8), ResText(3711));
  PrintCellCentered(target, Column(columns, 9), ResText(3622));
  NewLine(target);
  PrintRule(target, width);
}

void PrData::PrintCompartmentLoading(PrintTarget& target, ReportContext& context, int side, StartHeight start)
{
  const ColumnSet& columns = LoadingColumns;
  printSideTable(target, context, side, start, columns, BulkheadCount(context.bha) + 5, ResText(3636), PrintLoadingHeader,
                 [&](const CompartmentRecord& c, double) {
                   PrintCellLeft(target, Column(columns, 2), Text(MCCComp::CargoTypeName(c.VloaT)));
                   if (c.VloaT <= 0)
                     return;
                   for (int k = 1; k <= 7; ++k)
                     PrintCellNumber(target, Column(columns, k + 2), c.Vload[static_cast<std::size_t>(k)]);
                 });
}

void PrData::PrintDynamicPressureHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  const int before = Column(columns, 4) - 3, after = Column(columns, 6) + 3;
  target.CurrentX = 0.0;
  PrintRule(target, width);
  PrintCellRight(target, Column(columns, 1), ResText(3650));
  PrintCellCentered(target, Column(columns, 2), "Effective");
  PrintCellCentered(target, Column(columns, 3), "Effective");
  DrawColumnLine(target, before);
  PrintCellCentered(target, Column(columns, 5), "Dynamic pressure");
  DrawColumnLine(target, after);
  PrintCellLeft(target, Column(columns, 7) + 5, "Tank geometry");
  NewLine(target);
  PrintCellCentered(target, Column(columns, 2), "length");
  PrintCellCentered(target, Column(columns, 3), "breadth");
  DrawColumnLine(target, before);
  DrawColumnLine(target, after);
  PrintCellCentered(target, Column(columns, 5), "due to");
  NewLine(target);
  PrintCellCentered(target, Column(columns, 2), "(m)");
  PrintCellCentered(target, Column(columns, 3), "(m)");
  DrawColumnLine(target, before);
  PrintCellCentered(target, Column(columns, 4), "roll");
  PrintCellCentered(target, Column(columns, 5), "sway");
  PrintCellCentered(target, Column(columns, 6), "pitch");
  DrawColumnLine(target, after);
  NewLine(target);
  PrintRule(target, width);
}

void PrData::PrintDynamicPressure(PrintTarget& target, ReportContext& context, int side, StartHeight start)
{
  if (PrintCancelled(target))
    return;
  const ColumnSet& columns = DynamicPressureColumns;
  const double width = LastTabX(target, columns);
  if (start)
    target.CurrentY = *start;
  // The tank-geometry texts are the captions of the resonance dialog's
  // options, read from an instance that is never shown.
  const FM_ResKesp dialog{CompartmentEditing{}};
  CheckPageBreak(target, context.settings, 8);
  PrintTitle(target, "Request for calculation of dynamic pressure (no restrictions on the filling level)", width, 0.0);
  PrintDynamicPressureHeader(target, columns, width);
  for (int b = 1; b <= BulkheadCount(context.bha); ++b) {
    const CompartmentRecord& c = sideCompartment(context.bha, b, side);
    if (CheckPageBreak(target, context.settings))
      PrintDynamicPressureHeader(target, columns, width);
    PrintCellRight(target, Column(columns, 1), b);
    PrintCellNumber(target, Column(columns, 2), c.VcoG[2]);
    PrintCellNumber(target, Column(columns, 3), c.VcoG[4]);
    // The requests are stored pitch, roll, sway.
    PrintCellCentered(target, Column(columns, 4), YesNo(c.LoadFlag[2]));
    PrintCellCentered(target, Column(columns, 5), YesNo(c.LoadFlag[3]));
    PrintCellCentered(target, Column(columns, 6), YesNo(c.LoadFlag[1]));
    PrintCellLeft(target, Column(columns, 7), dialog.OP_LongiSmooth[c.LoadFlag4 != 0 ? 0 : 1]->text());
    NewLine(target);
    PrintCellLeft(target, Column(columns, 7), dialog.OP_TransSmooth[c.LoadFlag5 != 0 ? 0 : 1]->text());
    NewLine(target);
  }
  PrintRule(target, width);
  NewLine(target);
}

void PrData::PrintFreeSurfaceHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  target.CurrentX = 0.0;
  PrintRule(target, width);
  PrintCellLeft(target, 8, "Compartment");
  DrawColumnLine(target, 38);
  PrintCellCentered(target, Column(columns, 4), ResText(3650));
  PrintCellCentered(target, Column(columns, 5), "Filling level");
  PrintCellCentered(target, 82, "Free surface");
  NewLine(target);
  PrintCellRight(target, Column(columns, 1), ResText(3650));
  PrintCellLeft(target, Column(columns, 2), "Name");
  DrawColumnLine(target, 38);
  PrintCellCentered(target, Column(columns, 5), "(m)");
  PrintCellCentered(target, Column(columns, 6), "length (m)");
  PrintCellCentered(target, Column(columns, 7), "breadth (m)");
  NewLine(target);
  PrintRule(target, width);
}

void PrData::PrintFreeSurfaces(PrintTarget& target, ReportContext& context, int side, StartHeight start)
{
  if (PrintCancelled(target))
    return;
  const ColumnSet& columns = FreeSurfaceColumns;
  const double width = LastTabX(target, columns);
  if (start)
    target.CurrentY = *start;
  CheckPageBreak(target, context.settings, 6);
  PrintTitle(target, "Free surface dimensions for evaluation of risk of resonance", width, 0.0);
  PrintFreeSurfaceHeader(target, columns, width);
  for (int b = 1; b <= BulkheadCount(context.bha); ++b) {
    const CompartmentRecord& c = sideCompartment(context.bha, b, side);
    PrintCellRight(target, Column(columns, 1), b);
    PrintCellLeft(target, Column(columns, 2), PlainName(c.Name));
    const int rows = SuiteList::upperBound(c.Levels);
    // The first row shares the name's line, each further one has its own.
    for (int f = 1; f <= rows; ++f) {
      const FillingLevelRecord& level = c.Levels[static_cast<std::size_t>(f)];
      PrintCellRight(target, Column(columns, 4), f);
      PrintCellNumber(target, Column(columns, 5), level.Level);
      PrintCellNumber(target, Column(columns, 6), level.FreeLength);
      PrintCellNumber(target, Column(columns, 7), level.FreeBreadth);
      NewLine(target);
      if (CheckPageBreak(target, context.settings))
        PrintFreeSurfaceHeader(target, columns, width);
    }
    if (rows < 1) {
      PrintCellLeft(target, Column(columns, 4), "nothing");
      NewLine(target);
    }
    if (CheckPageBreak(target, context.settings))
      PrintFreeSurfaceHeader(target, columns, width);
  }
  PrintRule(target, width);
  NewLine(target);
}

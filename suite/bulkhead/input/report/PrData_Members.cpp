// The chapters that list one kind of object per bulkhead in a single table:
// primary supporting members, strake bands and corrugation.

#include "BhaConstantes.h"
#include "DLL_GrKesp.h"
#include "FiBSD2000.h"
#include "PrintUtilities.h"
#include "report/PrDataTables.h"

#include <algorithm>

using namespace PrintUtilities;
using PrData::BulkheadAt;
using PrData::BulkheadCount;
using PrData::PlainName;
using PrData::ResText;
using PrData::Text;

namespace {
const PrData::ColumnSet PrimaryColumns{7, 13, 18, 23, 35, 45, 50};
const PrData::ColumnSet StrakeBandColumns{7, 15, 25, 35, 45, 57, 69, 73};
const PrData::ColumnSet CorrugationColumns{7, 15, 27, 39, 51, 65, 75, 78};
} // namespace

std::string PrData::YesNo(std::int16_t value)
{
  return value != 0 ? "Yes" : "No";
}

void PrData::PrintPrimaryHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  target.CurrentX = 0.0;
  PrintRule(target, width);
  PrintCellRight(target, Column(columns, 1), "Bulk.");
  PrintCellCentered(target, Column(columns, 4), "Position");
  PrintCellCentered(target, Column(columns, 5), ResText(3669));
  PrintCellCentered(target, Column(columns, 6), ResText(3670));
  NewLine(target);
  PrintCellRight(target, Column(columns, 1), ResText(3650));
  PrintCellRight(target, Column(columns, 2), ResText(3650));
  PrintCellCentered(target, Column(columns, 5), ResText(3651));
  PrintCellCentered(target, Column(columns, 6), ResText(3651));
  NewLine(target);
  PrintRule(target, width);
}

void PrData::PrintPrimaryMembers(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  if (PrintCancelled(target) || BulkheadCount(bha) < 1)
    return;
  const ColumnSet& columns = PrimaryColumns;
  const double width = LastTabX(target, columns);
  if (start)
    target.CurrentY = *start;
  // Room for the first bulkhead that has members, with the title and heading.
  for (int b = 1; b <= BulkheadCount(bha); ++b) {
    const int members = SuiteList::upperBound(BulkheadAt(bha, b).Members);
    if (members > 0) {
      CheckPageBreak(target, context.settings, members + 5);
      break;
    }
  }
  PrintTitle(target, "Primary supporting members", width);
  PrintPrimaryHeader(target, columns, width);
  for (int b = 1; b <= BulkheadCount(bha); ++b) {
    const BulkheadRecord& bulkhead = BulkheadAt(bha, b);
    const int members = SuiteList::upperBound(bulkhead.Members);
    if (members < 1)
      continue;
    if (CheckPageBreak(target, context.settings, members))
      PrintPrimaryHeader(target, columns, width);
    for (int p = 1; p <= members; ++p) {
      const PrimaryMemberRecord& member = bulkhead.Members[static_cast<std::size_t>(p)];
      if (p == 1)
        PrintCellRight(target, Column(columns, 1), b);
      PrintCellRight(target, Column(columns, 2), p);
      PrintCellLeft(target, Column(columns, 3), Text(BhaConstantes::OrientationName(member.HV).value_or("")));
      // A vertical member stands at a y, a horizontal one at a z.
      PrintCellNumber(target, Column(columns, member.HV == BhaConstantes::Vertical ? 5 : 6), member.Pos);
      NewLine(target);
      CheckPageBreak(target, context.settings);
    }
    SkipLine(target);
  }
  SkipLine(target);
  PrintRule(target, width);
  NewLine(target);
}

void PrData::PrintStrakeBandHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  target.CurrentX = 0.0;
  PrintRule(target, width);
  PrintCellRight(target, Column(columns, 1), "Bulk.");
  PrintCellCentered(target, Column(columns, 2), "Vert.");
  PrintCellCentered(target, Column(columns, 3), ResText(3670));
  PrintCellCentered(target, Column(columns, 4), "Horiz.");
  PrintCellCentered(target, Column(columns, 5), ResText(3669));
  PrintCellCentered(target, Column(columns, 6), ResText(507));
  PrintCellCentered(target, Column(columns, 7), ResText(3692));
  NewLine(target);
  PrintCellRight(target, Column(columns, 1), ResText(3650));
  PrintCellCentered(target, Column(columns, 2), "Distr.");
  PrintCellCentered(target, Column(columns, 3), ResText(3651));
  PrintCellCentered(target, Column(columns, 4), "Distr.");
  PrintCellCentered(target, Column(columns, 5), "(m)");
  PrintCellCentered(target, Column(columns, 6), ResText(3690));
  NewLine(target);
  PrintRule(target, width);
}

void PrData::PrintStrakeBands(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  if (PrintCancelled(target) || BulkheadCount(bha) < 1)
    return;
  const ColumnSet& columns = StrakeBandColumns;
  const double width = LastTabX(target, columns);
  if (start)
    target.CurrentY = *start;
  CheckPageBreak(target, context.settings, 7);
  PrintTitle(target, "Strake Bands", width);
  PrintStrakeBandHeader(target, columns, width);
  for (int b = 1; b <= BulkheadCount(bha); ++b) {
    const BulkheadRecord& bulkhead = BulkheadAt(bha, b);
    const int bands = SuiteList::upperBound(bulkhead.Bands);
    if (CheckPageBreak(target, context.settings, bands))
      PrintStrakeBandHeader(target, columns, width);
    for (int k = 1; k <= bands; ++k) {
      const StrakeBandRecord& band = bulkhead.Bands[static_cast<std::size_t>(k)];
      if (k == 1)
        PrintCellRight(target, Column(columns, 1), b);
      PrintCellRight(target, Column(columns, 2), k);
      PrintCellNumber(target, Column(columns, 3), band.z);
      // The first strake shares the band's line, each further one has its own.
      const int strakes = SuiteList::upperBound(band.Strakes);
      for (int s = 1; s <= strakes; ++s) {
        const BhaStrakeRecord& strake = band.Strakes[static_cast<std::size_t>(s)];
        PrintCellRight(target, Column(columns, 4), s);
        PrintCellNumber(target, Column(columns, 5), strake.y);
        PrintCellNumber(target, Column(columns, 6), strake.Th);
        PrintCellCentered(target, Column(columns, 7), Text(FiBSD2000::GetMaterialName(strake.Material, context.bsd)));
        NewLine(target);
      }
      if (strakes < 1)
        NewLine(target);
      CheckPageBreak(target, context.settings);
    }
    SkipLine(target);
  }
  SkipLine(target);
  PrintRule(target, width);
  NewLine(target);
}

void PrData::PrintCorrugationHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  target.CurrentX = 0.0;
  PrintRule(target, width);
  PrintCellRight(target, Column(columns, 1), "Bulk.");
  PrintCellCentered(target, (Column(columns, 2) + Column(columns, 5)) / 2, "Geometry (m)");
  PrintCellCentered(target, (Column(columns, 6) + Column(columns, 7)) / 2, "Fixed Support");
  NewLine(target);
  PrintCellRight(target, Column(columns, 1), ResText(3650));
  PrintCellCentered(target, Column(columns, 2), "Start");
  PrintCellCentered(target, Column(columns, 3), "Spacing");
  PrintCellCentered(target, Column(columns, 4), "Flange Width");
  PrintCellCentered(target, Column(columns, 5), "Depth");
  PrintCellCentered(target, Column(columns, 6), "Lower");
  PrintCellCentered(target, Column(columns, 7), "Upper");
  NewLine(target);
  PrintRule(target, width);
}

void PrData::PrintCorrugations(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  if (PrintCancelled(target) || BulkheadCount(bha) < 1)
    return;
  const ColumnSet& columns = CorrugationColumns;
  const double width = LastTabX(target, columns);
  if (start)
    target.CurrentY = *start;
  // The chapter always starts on a page of its own.
  CheckPageBreak(target, context.settings, 100);
  bool anyCorrugated = false;
  for (int b = 1; b <= BulkheadCount(bha); ++b)
    anyCorrugated = anyCorrugated || BulkheadAt(bha, b).Type == Corrugated;
  if (!anyCorrugated)
    return;
  CheckPageBreak(target, context.settings, 7);
  PrintTitle(target, "Corrugation", width);
  PrintCorrugationHeader(target, columns, width);
  for (int b = 1; b <= BulkheadCount(bha); ++b) {
    const BulkheadRecord& bulkhead = BulkheadAt(bha, b);
    if (bulkhead.Type != Corrugated)
      continue;
    if (CheckPageBreak(target, context.settings, 1))
      PrintCorrugationHeader(target, columns, width);
    PrintCellRight(target, Column(columns, 1), b);
    PrintCellNumber(target, Column(columns, 2), bulkhead.CorrStart);
    PrintCellNumber(target, Column(columns, 3), bulkhead.CorrS1);
    PrintCellNumber(target, Column(columns, 4), bulkhead.CorrA);
    PrintCellNumber(target, Column(columns, 5), bulkhead.CorrD);
    PrintCellCentered(target, Column(columns, 6), YesNo(bulkhead.FixedLower));
    PrintCellCentered(target, Column(columns, 7), YesNo(bulkhead.FixedUpper));
    NewLine(target);
  }
  PrintRule(target, width);
  NewLine(target);
}

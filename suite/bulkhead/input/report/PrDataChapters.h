#pragma once
// What makes up the report's chapters beyond their entry points: the column
// headings, the tables a chapter is made of, the profile texts, the circle
// nodes and the resonance data computed for the report.

#include "BhaRecord.h"
#include "CRuleKernel.h"
#include "PrintTarget.h"
#include "SectionRecord.h"
#include "report/PrData.h"
#include "report/PrDataCells.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace PrData {
using PrDataCells::ColumnSet;
using PrDataCells::YesNo;

// Chapters 2 and 3: the column headings of the bulkhead description and of
// the node table, the count of circle nodes (those of all bulkheads whose
// curve is a circle or a tangent circle) and the circle table with the
// sketch that explains its columns beside it.
void PrintBulkheadHeader(PrintTarget& target, const ColumnSet& columns, double width);
void PrintNodeHeader(PrintTarget& target, const ColumnSet& columns, double width);
int CountCircleNodes(const BhaRecord& bha);
void PrintCircles(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);

// The profile texts of the tables: the type's name, the web's height and
// thickness, the flange's width and thickness ("200.0×12.0"); the web and
// flange texts are empty for profiles that have none.
std::string ProfileTypeText(const ScantlingRecord& scantling);
std::string ProfileWebText(const ScantlingRecord& scantling);
std::string ProfileFlangeText(const ScantlingRecord& scantling);

// Chapters 4, 6 and 9 and their headings.
void PrintPrimaryHeader(PrintTarget& target, const ColumnSet& columns, double width);
void PrintStrakeBandHeader(PrintTarget& target, const ColumnSet& columns, double width);
void PrintCorrugationHeader(PrintTarget& target, const ColumnSet& columns, double width);

// Chapter 5: the stiffener heading follows the bulkhead's stiffener
// direction; the bracket table ends the chapter.
void PrintStiffenerHeader(PrintTarget& target, const ColumnSet& columns, double width, std::int32_t orientation);
void PrintBrackets(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintBracketHeader(PrintTarget& target, const ColumnSet& columns, double width);

// Chapter 7: the overview, then five tables for the compartments of one
// side (1 forward, 2 aftward).
void PrintCompartmentHeader(PrintTarget& target, const ColumnSet& columns, double width);
void PrintCompartmentDimensions(PrintTarget& target, ReportContext& context, int side, StartHeight start = std::nullopt);
void PrintHighestPoint(PrintTarget& target, ReportContext& context, int side, StartHeight start = std::nullopt);
void PrintCompartmentLoading(PrintTarget& target, ReportContext& context, int side, StartHeight start = std::nullopt);
void PrintDynamicPressure(PrintTarget& target, ReportContext& context, int side, StartHeight start = std::nullopt);
void PrintFreeSurfaces(PrintTarget& target, ReportContext& context, int side, StartHeight start = std::nullopt);
void PrintDimensionHeader(PrintTarget& target, const ColumnSet& columns, double width);
void PrintHighestPointHeader(PrintTarget& target, const ColumnSet& columns, double width);
void PrintLoadingHeader(PrintTarget& target, const ColumnSet& columns, double width);
void PrintDynamicPressureHeader(PrintTarget& target, const ColumnSet& columns, double width);
void PrintFreeSurfaceHeader(PrintTarget& target, const ColumnSet& columns, double width);

// Chapter 8. One compartment with free surfaces: its side (1 forward, 2
// aftward), its bulkhead and the results of its free-surface rows (1..n,
// element 0 unused, in the order of the rows).
struct ResonanceEntry
{
  std::int16_t Side = 0;
  std::int16_t Bulkhead = 0;
  std::vector<CRuleKernel::SloshingLevelResult> Results;
};

// The ship's periods of both loading conditions, and one entry per
// compartment with free surfaces, in bulkhead order, forward before aftward.
struct ResonanceData
{
  CRuleKernel::ResonanceEvaluation Periods; // its own entries stay empty
  std::vector<ResonanceEntry> Entries;
};

// The periods of the ship's basic data and the sloshing results of every
// compartment of the arrangement that has free-surface rows.
ResonanceData ComputeResonanceData(const BhaRecord& bha, const BsdRecord& bsd);
void PrintResonanceRisk(PrintTarget& target, ReportContext& context, const ResonanceData& data, StartHeight start = std::nullopt);
void PrintResonanceHeader(PrintTarget& target, const ColumnSet& columns, double width);
// "<side> compartment :" from the column, underlined twice as wide as the
// text; the print position returns to the left margin.
void PrintCompartmentCaption(PrintTarget& target, const QString& side, int column = 2);
} // namespace PrData

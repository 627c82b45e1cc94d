#pragma once
// The input data report's chapters on the bulkheads' objects (primary
// members, strake bands, corrugation, ordinary stiffeners and brackets,
// compartments, risk of resonance): their headings, the tables they are
// made of, the resonance data computed for the report and the small texts
// they share.

#include "CRuleKernel.h"
#include "DLL_GrKesp.h"
#include "PrintTarget.h"
#include "SectionRecord.h"
#include "report/PrData.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace PrData {
// A table's tab columns, column k the k-th number (from 1).
using ColumnSet = std::vector<int>;

// A catalogue text, and a text of the record, as the report prints them.
inline QString ResText(int number)
{
  return QString::fromStdString(DLL_GrKesp::GetResString(number));
}
inline QString Text(const std::string& value)
{
  return QString::fromStdString(value);
}
// A name of the user's prints as typed: its "_", "^" and "~" are no
// rich-text markers.
inline QString PlainName(const std::string& name)
{
  QString escaped;
  for (const QChar c : QString::fromStdString(name)) {
    if (c == u'_' || c == u'^' || c == u'~')
      escaped += c;
    escaped += c;
  }
  return escaped;
}

inline int BulkheadCount(const BhaRecord& bha)
{
  return SuiteList::upperBound(bha.Bulkheads);
}
inline const BulkheadRecord& BulkheadAt(const BhaRecord& bha, int b)
{
  return bha.Bulkheads[static_cast<std::size_t>(b)];
}

// "Yes" for a value that is not 0, else "No".
std::string YesNo(std::int16_t value);

// Column k of the set (k from 1).
inline int Column(const ColumnSet& columns, int k)
{
  return columns[static_cast<std::size_t>(k - 1)];
}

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

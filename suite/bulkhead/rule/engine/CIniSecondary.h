#pragma once
// Gross to net: the corrosion additions of every plate panel and the net
// thickness of every strake; the spans of the ordinary stiffeners with their
// lengths, load breadths, governing strakes and corrosion additions (the
// criteria take the end brackets' net thicknesses from the span's addition,
// the arrangement having no place for them). On corrugated bulkheads the
// ordinary stiffeners are rebuilt, one per corrugation.

#include "BhaRecord.h"
#include "BhaResultRecord.h"
#include "BsdRecord.h"

#include <cstdint>
#include <vector>

namespace Septrule::CIniSecondary {

// Corrosion additions of the EPPs, CorrMax of the strakes, net thickness of
// every strake of the arrangement.
void ComputeStrakeNetThickness(BhaRecord& bha, BhaResults& results, const BsdRecord& bsd);
// The corrosion addition of one side (kind 1 plating, 2 stiffeners) at z.
float SideCorrosionAddition(int kind, int materialKind, float z, const CompartmentRecord& compartment, float halfDepth);
// Spans and net scantlings of the ordinary stiffeners of every bulkhead.
void ComputeStiffenerScantlings(const BsdRecord& bsd, BhaRecord& bha, BhaResults& results);

// The steps of ComputeStiffenerScantlings.

// A corrugated bulkhead's ordinary stiffeners become one per corrugation,
// halfway between each pair of corrugation lines (none under two lines),
// with their span limits and spans.
void MakeCorrugationStiffeners(BulkheadRecord& bulkhead);
// The spans of every ordinary stiffener of the bulkhead (number
// `bulkheadNumber`, for the messages) into `stiffenerResults` (1..n): their
// lengths less the span reduction, load breadths and abscissae; a stiffener
// that cannot be calculated is marked NotCalc.
void ComputeStiffenerSpans(std::vector<BhaStiffenerResult>& stiffenerResults, const BhaCellGrid& grid, const BulkheadRecord& bulkhead,
                           int bulkheadNumber);
// The load breadth of span j: half the cells on both sides of the
// stiffener at the span's start.
float SpanLoadBreadth(const SecondaryStiffRecord& stiffener, int j, const BhaCellGrid& grid, std::int32_t direction, bool endsMeet);
// Governing strakes, profiles of corrugations and corrosion additions of
// every span of every ordinary stiffener.
void ComputeStiffenerNetScantlings(const BsdRecord& bsd, BhaRecord& bha, BhaResults& results);
// The governing strake of every span of stiffener s: the one that holds
// the span's longest part, the thinner one on equal parts.
void AssignSpanStrakes(int s, BhaStiffenerResult& stiffenerResult, const BulkheadRecord& bulkhead);
// The part of the span in `band`/`strake` up to `endCoordinate` (z for
// vertical stiffeners, y for horizontal ones) taken as the span's governing
// strake when longer than `bestLength` (which it then becomes), or as long
// and thinner. True when the span ends in this band or strake.
bool UpdateGoverningStrake(float& bestLength, int band, int strake, float endCoordinate, const BulkheadRecord& bulkhead,
                           BhaSpanResult& spanResult);
// Every span of corrugation stiffener s gets the corrugation's own profile
// from the given strake's thickness, and the stiffener the profile and
// material of its first span and the corrugation's end supports.
void SetCorrugationSpanProfiles(BulkheadRecord& bulkhead, int band, int strake, int s);

} // namespace Septrule::CIniSecondary

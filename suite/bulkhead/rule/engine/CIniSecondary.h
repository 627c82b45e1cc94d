#pragma once
// Gross to net: the corrosion additions of every plate panel and the net
// thickness of every strake; the spans of the ordinary stiffeners with their
// lengths, load breadths, governing strakes and corrosion additions, and the
// net thicknesses of their end brackets. On corrugated bulkheads the
// ordinary stiffeners are rebuilt, one per corrugation.

#include "BhaRecord.h"
#include "BhaResultRecord.h"
#include "BsdRecord.h"

namespace Septrule::CIniSecondary {

// Corrosion additions of the EPPs, CorrMax of the strakes, net thickness of
// every strake of the arrangement.
void ComputeStrakeNetThickness(BhaRecord& bha, BhaResults& results, const BsdRecord& bsd);
// The corrosion addition of one side (kind 1 plating, 2 stiffeners) at z.
float SideCorrosionAddition(int kind, int materialKind, float z, const CompartmentRecord& compartment, float halfDepth);
// Spans and net scantlings of the ordinary stiffeners of every bulkhead.
void ComputeStiffenerScantlings(const BsdRecord& bsd, BhaRecord& bha, BhaResults& results);

} // namespace Septrule::CIniSecondary

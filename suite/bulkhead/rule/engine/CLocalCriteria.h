#pragma once
// The local criteria of the chosen bulkheads: the loads of every plate panel
// and ordinary stiffener by load case, the required thicknesses of the
// strakes, the required section moduli and shear areas of the stiffener
// spans (continuous stiffeners as beams through ZqBeam) and the renewal
// values of a reassessment.

#include "BhaElement.h"
#include "BhaRecord.h"
#include "BhaResultRecord.h"
#include "BsdRecord.h"
#include "FIBulbData.h"
#include "ZqBeam.h"

namespace Septrule::CLocalCriteria {

// --- Element loads -------------------------------------------------------------

// Liquid, bulk and flooding loads of the element on both sides of bulkhead
// b, appended to the element's results (the EPP eppIndex of `strake`, or
// every span of `stiffener`) and their descriptions to the bulkhead's
// LoadCases. The beam is a multi-span stiffener's (unused otherwise).
void AddCargoLoads(BhaResults& results, int eppIndex, int bulkhead, const ElementData& element, LoadPoints& points,
                   TY_TransverseBeam& beam, const BsdRecord& bsd, const BhaRecord& bha, BhaStrakeResult* strake,
                   BhaStiffenerResult* stiffener);
// Sloshing and impact loads, the same way.
void AddSloshingLoads(BhaResults& results, int eppIndex, int bulkhead, const ElementData& element, LoadPoints& points,
                      TY_TransverseBeam& beam, const BsdRecord& bsd, const BhaRecord& bha, BhaStrakeResult* strake,
                      BhaStiffenerResult* stiffener);

// --- The three steps of the manager ------------------------------------------------

// Strake criteria of every chosen bulkhead.
void ComputeAllStrakes(const BhaRecord& bha, BhaResults& results, const BsdRecord& bsd);
// Ordinary stiffener criteria of every chosen bulkhead.
void ComputeAllStiffeners(const BhaRecord& bha, BhaResults& results, const BsdRecord& bsd, const BulbTable& bulbs);
// Renewal values of every chosen bulkhead (strakes, then stiffeners).
void ComputeRenewal(const BhaRecord& bha, BhaResults& results, const BsdRecord& bsd, const BhaRecord& asBuilt);

} // namespace Septrule::CLocalCriteria

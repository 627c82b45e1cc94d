#pragma once
// The ultimate strength of a longitudinal stiffener as a beam-column under
// the hull girder compression and the lateral pressure of one pressure case.
//
// Stresses and E in N/mm², pressures in kN/m², s and l in m, plate
// thickness in mm, section properties in cm, cm², cm⁴.

#include "FIBulbData.h"
#include "RuleRunRecord.h"

namespace KespRule::CUltimateStrength {
// Result 3 of the record: the capacity divided by γm γR of `psf` (the
// ultimate check's group: γS1, γW1, γS2, γW2, γm, γR). A record without
// stress is left as it was; a check that cannot be computed gives 0.
// `side` is True when the pressure acts on the stiffener's side.
void CheckStiffener(LoadCaseResult& record, const EppCalcContext& context, const OneBased<float, 6>& psf, bool side,
                    const BulbTable& bulbs);
// The effective width of the attached plating under σ (m).
double EffectiveWidth(const EppCalcContext& context, double sigma);
} // namespace KespRule::CUltimateStrength

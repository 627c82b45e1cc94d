#pragma once
// The occurrences of a panel as the drawing library and the rule kernel
// address them: one shear element per occurrence, with its stiffener, its
// point, the directions of its ends, its unit shear results and the
// stretch of plating it closes. The renewal step hands them to the kernel;
// the program's picture draws the shear-flow diagram from them.

#include "Occur.h"
#include "RuleResultRecord.h"
#include "RuleRunRecord.h"

#include <vector>

namespace KespRule {
// The shear element of one occurrence. Its unit values are the net
// scantlings' ten, then the gross ones, as ShearValue reads them. Mid-points
// between corrugation knuckles are no part of the wall the shear flow is
// computed on, and an occurrence chained to a coincident one (a strake
// junction on a node) carries no values: the chain's end holds them. Both
// are skipped, so the diagram does not drop to zero there.
ShearElement ShearElementOf(const OccurrenceRecord& occurrence);
// The elements of a whole list, element k for occurrence k (element 0
// unused); `into` is overwritten and keeps its storage.
void ShearElementsOf(const OccurrenceList& occurrences, std::vector<ShearElement>& into);
// The occurrence that closes the strake's governing plate panel, else the
// strake's last occurrence.
int GoverningOccurrence(const StrakeResult& strake);

// The factor the stresses of an element are shown with: the panel's
// bending efficiency over 100 times the modulus factor of the strake the
// occurrence closing the element lies on; 0 when either is missing.
float ShearStressFactor(const SectionRecord& section, const RuleRunResults& run, int panel, const OccurrenceRecord& occurrence);
// The shear (or warping) stress, N/mm2, at one end (0 first, 1 second) of
// an occurrence's element under the unit inducing load of component 0 to 9
// (net, then gross: vertical and horizontal shear force 10 000 kN, Saint
// Venant and warping torque 10 000 kN.m, warping moment 10 000 kN.m2), as
// the stresses window shows it: ten times the stored unit value, with the
// factor above.
double UnitLoadStress(const RuleRunResults& run, const OccurrenceRecord& occurrence, std::int32_t component, std::int32_t end, float factor);
} // namespace KespRule

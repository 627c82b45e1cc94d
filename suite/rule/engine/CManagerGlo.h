#pragma once
// The hull girder checks at the section after the loads are known: rule
// section moduli and inertia against the actual ones, the bending stress,
// net (or corroded) moduli against a reference, and the ultimate moments
// against the design moments.

#include "BsdRecord.h"
#include "Ergon2000.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <array>
#include <string>

namespace KespRule::CManagerGlo {
// ModulusDeck .. TopPointZ of a properties record, in that order.
std::array<float, 9> ModulusGroup(const HullGirderResults& properties);

void ComputeRequirements(const BsdRecord& bsd, const SectionRecord& section, GlobalResults& global, const RunOptions& options);
// The requirements, HullGirderDone, and in a corroded run the moduli
// requirements at 90 %. Without the gross geometric properties nothing is
// checked: a TextException of NotComputedText, HullGirderDone unset.
void HullGirderCheck(const BsdRecord& bsd, const SectionRecord& section, GlobalResults& global, RunOptions& options);
// What a properties record the geometric properties step could not
// compute lacks: no area, no effective area, or properties not computed.
std::string GeometricPropertiesNotComputed(const HullGirderResults& properties);
// Why the hull girder check of the section cannot be made: the section
// named, and what its gross properties lack.
std::string NotComputedText(const SectionRecord& section, const HullGirderResults& gross);
// Why the run has no hull girder stresses for the local checks: empty when
// the section's gross geometric properties and the hull girder loads were
// computed; else the cause.
// The results that rest on those stresses (the hull girder criteria of
// strakes and longitudinals, the plating's thickness for the loads, the
// stiffeners' ultimate strength ratios) are then not computed: a stress of
// 0 would pass them all.
std::string HullGirderStressNotComputed(const RuleRunResults& run);
// Why the run has no moduli of the net section to set against the gross
// ones (after a reassessment: of the corroded section against the as-built
// one); empty when it has them.
std::string NetModuliNotComputed(const RuleRunResults& run);
// Why the run has no ship motions and compartment accelerations; empty
// when it has them.
std::string MotionsNotComputed(const RuleRunResults& run);
void ModulusRatios(GlobalResults& global, const std::array<float, 9>& reference);
// A reassessment whose moduli stand against the as-built section: a
// corroded run whose loads step computed the as-built section's moduli.
bool ComparedWithAsBuilt(const RuleRunResults& run);
// Where a run of the ultimate strength stopped: the curvature step at which
// no equilibrium was found, why (Ergon 2000's cause, when it gave one), and
// whether the moment had passed its maximum before it.
std::string UltStoppedText(std::int32_t step, bool afterMaximum, const std::string& cause = {});
// How far a run whose range was extended went: its last step and that
// step's curvature as a multiple of the yield curvature.
std::string UltRangeText(std::int32_t lastStep);
// An ultimate, design or applied moment as the window, the report and the
// test driver show it: in whole kN.m, the nearest to the moment's exact
// value, a half to the even neighbour.
double UltMomentFigure(float moment);
void UltimateStrengthCheck(const Ergon2000::TY_UltResult& result, GlobalResults& global, const SectionRecord& section,
                           const Ergon2000::TY_UltOptions& options);
} // namespace KespRule::CManagerGlo

#pragma once
// Why a local result of a run was not computed, asked in one place by the
// result windows, the test driver and the message list, so that a figure
// shown computed in one of them is never "N.C." in another. Each function
// returns the cause in the words a window's tooltip and a "not computed"
// line carry, or an empty text when the figure was computed.
//
// A local result rests on what the run computed before it: the plate
// panel's position code (its loads and minimum), the hull girder stress
// (the yielding and buckling criteria, the modulus a stiffener's loads ask,
// the fatigue's stress ranges) and the net shear flow (the shear stress
// that buckles the plating).

#include "RuleRunRecord.h"

#include <string>

namespace KespRule {
// Why a strake, or one of its plate panels, has no thickness for the loads
// although its plating was checked: no load case puts a pressure on it (a
// wall inside one tank, a girder between two spaces of the same kind).
inline constexpr const char* NoPressureText = "no pressure acts on its plate panels";
inline constexpr const char* NoPressureOnPanelText = "no pressure acts on the plate panel";
// Why no fatigue figure of a run stands when its fatigue step stopped
// before the end (the message list says what stopped it).
inline constexpr const char* FatigueStepStoppedText = "the fatigue step stopped before its end";
// Why a strake shows no minimum thickness: the rule's table has none for
// the position of its plating.
inline constexpr const char* NoRuleMinimumText = "the rule gives no minimum thickness for the position of this plating";
// Why a longitudinal has no required modulus, shear area or ultimate
// strength check although it was checked: the rule gives its position no
// load case (a stiffener on a coaming), or none puts a pressure on it.
inline constexpr const char* NoPressureOnStiffenerText = "no load case of the rule puts a pressure on the stiffener";
} // namespace KespRule

namespace KespRule::LocalResultCause {
// The hull girder criteria of a strake or a longitudinal: they rest on the
// hull girder stress, and the shear criteria on the gross shear flow too.
std::string HullGirderCriterion(const RuleRunResults& run, bool shear);

// A hull girder criterion of a strake or a longitudinal as the yielding
// check works it out (1 normal stress, 2 normal stress with the torque's,
// 3 shear stress, 4 shear stress with the torque's): its stress and its
// allowable rest on the yielding check, the hull girder stress, the gross
// shear flow (3, 4) and the torsion results (2, 4).
std::string YieldingCriterion(const RuleRunResults& run, int criterion);

// The plating (each cause first asks that the plating was part of the
// run). The required thickness: the larger of the minimum and the
// thickness for the loads, the minimum alone where no pressure acts.
std::string PlatingRequired(const RuleRunResults& run, bool noPositionCode);
// The required thickness of a strake as a figure: as PlatingRequired, then
// what the minimum rests on, and not computed where neither a load case nor
// the rule's minimum gives the plating a thickness (a 0 would be met).
std::string PlatingRequiredThickness(const RuleRunResults& run, const StrakeResult& strake);
// The thickness for the loads of a strake, and of one of its plate panels.
std::string PlatingLoad(const RuleRunResults& run, const StrakeResult& strake);
std::string PlatingLoad(const RuleRunResults& run, const StrakeResult& strake, const EppRecord& epp);
// The rule's minimum thickness of a strake (and of its plate panels): the
// position code, and where the grab allowance is part of it, the gross
// section's neutral axis.
std::string PlatingMinimum(const RuleRunResults& run, const StrakeResult& strake);
// The minimum thickness itself as a figure (and its ratio), of a strake and
// of one of its plate panels: computed, and yet a 0 where the rule gives
// the plating no minimum (a coaming), which would read as a minimum met.
// The required thickness still stands then: the thickness for the loads.
std::string PlatingRuleMinimum(const RuleRunResults& run, const StrakeResult& strake);
std::string PlatingRuleMinimum(const RuleRunResults& run, const StrakeResult& strake, const EppRecord& epp);
// The compression buckling of a strake's plating (its stresses and ratio)
// and the thickness it asks: not computed either where the plating has no
// critical stress (it buckles under any compression) or where no thickness
// reaches the stress the compression asks.
std::string PlatingCompression(const RuleRunResults& run, const StrakeResult& strake);
// The shear buckling of the plating and the thickness it asks: not computed
// either where plating under shear has no critical shear stress or where no
// thickness reaches the stress the shear asks.
std::string PlatingShear(const RuleRunResults& run, const StrakeResult& strake);

// A longitudinal's own net modulus, as the plating check works it out:
// the check of the longitudinals (or the fatigue) and a stiffener it could
// check.
std::string StiffenerActualModulus(const RuleRunResults& run, const StiffResult& result);
// A longitudinal's required modulus and its ratio (and the gross modulus
// the rule asks): the hull girder stress and a pressure on the stiffener.
std::string StiffenerModulus(const RuleRunResults& run, const StiffResult& result);
// Its required shear area: the pressures alone.
std::string StiffenerShearArea(const RuleRunResults& run, const StiffResult& result);
// Its minimum web thickness: the position code alone.
std::string StiffenerMinimumWeb(const StiffResult& result);
// Its buckling.
std::string StiffenerBuckling(const RuleRunResults& run, const StiffResult& result);
// Its ultimate strength: the hull girder stress and a load case to check.
std::string StiffenerUltimate(const RuleRunResults& run, const StiffResult& result);
// Its fatigue: the required fatigue modulus, the ratio to the net modulus,
// the fatigue life. Each rests on the position code, the hull girder
// stress ranges and, for a detail the rule checked, on the check reaching
// that figure.
std::string StiffenerFatigue(const RuleRunResults& run, const StiffResult& result);
// Whether a longitudinal has fatigue figures to show, computed or "N.C.":
// the run's fatigue gave it a governing pressure entry, or a cause keeps
// its fatigue from being computed. One without either has no detail the
// rule checks (or nothing the fatigue acts on), and shows nothing.
bool HasFatigueFigures(const RuleRunResults& run, const StiffResult& result);
std::string StiffenerFatigueRatio(const RuleRunResults& run, const StiffResult& result);
std::string StiffenerFatigueLife(const RuleRunResults& run, const StiffResult& result);

// The criteria of a transverse stiffener (its modulus, shear area and
// minimum web, on every span): the cause the transverse step could not
// check it, when it gave up on it.
std::string TransverseStiffener(const TransResult& result);

// The renewal thicknesses of a strake: those of the minimum, the yielding
// and the compression, and the largest of all, rest on the criteria of the
// plating (the minimum's renewal takes the position code of the plate panel
// the thickness for the loads decides). The largest, and the renewal for
// compression, rest on a thickness for compression too.
std::string StrakeRenewal(const RuleRunResults& run, const StrakeResult& result);
// The renewal of the compression buckling.
std::string StrakeCompressionRenewal(const RuleRunResults& run, const StrakeResult& result);
// The renewal of the minimum thickness: none where the rule gives none.
std::string StrakeMinimumRenewal(const RuleRunResults& run, const StrakeResult& result);
// The renewal of the yielding, which rests on the thickness for the loads.
std::string StrakeYieldingRenewal(const RuleRunResults& run, const StrakeResult& result);
// The renewal of the shear buckling, which rests on a thickness for shear.
std::string StrakeShearRenewal(const RuleRunResults& run, const StrakeResult& result);
// The renewal thicknesses of a stiffener's web and flange (longitudinal or
// transverse): the renewal step and the position code.
std::string ScantlingRenewal(const RuleRunResults& run, bool noPositionCode);
// The renewal of a transverse stiffener (its modulus, web and flange),
// which a survey section's transverse step and the replacement step of a
// run on the as-built scantlings work out: that step part of the run and a
// stiffener the criteria could check.
std::string TransverseRenewal(const RuleRunResults& run, const TransResult& result);
// A longitudinal's renewal modulus.
std::string StiffenerRenewal(const RuleRunResults& run, const StiffResult& result);
} // namespace KespRule::LocalResultCause

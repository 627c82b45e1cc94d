#pragma once
// The fatigue criteria of the longitudinal stiffeners.

#include "BsdRecord.h"
#include "FIBulbData.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

namespace KespRule::CFatLocalCriteria {
// Why the check of a detail stops short (StiffResult::FatigueCause): the
// hull girder stress range takes the whole allowable stress range, or the
// S-N curve leaves none; W_f has no span or spacing to rest on, or no
// deflection pressures where the supports deflect; the net modulus the
// ratio and the life divide by is 0; no stress range at the weld toe, so
// no damage to take the life from.
inline constexpr const char* FatigueNoAllowableRangeText =
    "the hull girder stress range leaves no allowable stress range for the pressures";
inline constexpr const char* FatigueNoCurveRangeText = "the S-N curve leaves no allowable stress range";
inline constexpr const char* FatigueNoModulusText = "its net section modulus is 0";
inline constexpr const char* FatigueNoSpanText = "its span or spacing is 0";
inline constexpr const char* FatigueNoDeflectionText = "its deflection pressures need a net section modulus, which is 0";
inline constexpr const char* FatigueNoToeRangeText = "no stress range at the weld toe";

// The step: every longitudinal's fatigue block cleared, the details the
// rule applies to checked; the longitudinals whose check stopped short
// named in the message list, one line for each cause.
void Run(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, const BulbTable& bulbs);

// The welded end detail of one stiffener, built from a run-level template.
struct FatigueDetail
{
  bool DataPresent = false;
  FatigueDataRecord Data; // the stiffener's first fatigue data element, d corrected
  float K1 = 0.0f, K2 = 0.0f; // factors of the detail code
  float Theta = 0.0f;         // weld toe angle, degrees
  double Mu = 0.0;            // stress coefficient of the long-term distribution
  float Alpha = 0.0f;         // fraction of time at the scantling draught
  double LnNR = 0.0;          // ln(10^5)
  double Xi = 0.0;            // Weibull shape at the stiffener (run level: at the ship)
  float T = 0.0f;             // thickness for the S-N curve, mm

  bool operator==(const FatigueDetail&) const = default;
};

// α, ln(10^5) and the ship's Weibull shape into the template.
void InitRunData(FatigueDetail& templ, const BsdRecord& bsd);
// K1, K2 of a detail code 1..13; other codes leave them.
void DetailFactors(int code, float& K1, float& K2);
// The stiffener's detail; false when it has no fatigue data.
bool DetailRecord(FatigueDetail& detail, const FatigueDetail& templ, const EppCalcContext& context, const PanelRecord& panel,
                  const StiffResult& result, const SectionRecord& section, const BsdRecord& bsd, const OccurrenceList& occurrences);
bool IsNotApplicable(const FatigueDetail& detail, const EppCalcContext& context, const StiffResult& result);
void FatigueCheck(StiffResult& result, const FatigueDetail& detail, const BsdRecord& bsd, const EppCalcContext& context,
                  const RunOptions& options, const GlobalResults& global, const BulbTable& bulbs);

// The deflection values of both draughts into the result (its span, spacing
// and net modulus; E and the net inertia with plating of the context).
void DeflectionPressures(StiffResult& result, const FatigueDetail& detail, const EppCalcContext& context);
// p_eq of the pressure list; the governing entries into the result.
double EquivalentPressureRange(StiffResult& result, const FatigueDetail& detail);
float AsymmetryFactor(const FatigueDetail& detail, const EppCalcContext& context, const BulbTable& bulbs);
} // namespace KespRule::CFatLocalCriteria

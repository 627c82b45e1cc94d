#pragma once
// The hull girder criteria of every strake and longitudinal stiffener, and
// the admissible vertical shear forces of the section.

#include "BsdRecord.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <string>
#include <vector>

namespace KespRule::CHulGirdLocalCriteria {
// The criteria of every strake and stiffener; the admissible shear forces
// only when the gross shear flow and the hull girder stress were computed
// (AdmissibleShearDone), else all three 0 and not computed.
void Run(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run);
// The admissible shear forces alone, as Run derives them, for a shear flow
// chosen without the yielding check: the strakes' criteria are not kept.
void AdmissibleShearForces(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run);
// Why the admissible shear forces of the run were not computed, for the
// report and the test driver; empty when they were.
std::string AdmissibleShearNotComputed(const RuleRunResults& run);

// Criteria 1 to 4 of every strake of panel p; returns the panel's
// admissible vertical shear force, the smallest of its strakes' (kN).
float StrakeCriteria(int p, const BsdRecord& bsd, const SectionRecord& section, const RuleRunResults& run,
                     const OccurrenceList& occurrences, std::vector<StrakeResult>& strakes);
// Criteria 1 and 2 of every ordinary longitudinal stiffener of panel p.
void StiffenerCriteria(int p, const BsdRecord& bsd, const SectionRecord& section, const RuleRunResults& run,
                       const OccurrenceList& occurrences, std::vector<StiffResult>& stiffeners);
// The ratio of the stress to its allowable; criterion 1 accepts a ratio
// above 1 as 1 for an element above the fibre of the bending stress check
// when that check passed and the element is at least as strong as its
// material.
void Ratio(int criterion, const BsdRecord& bsd, const GlobalResults& global, const EppCalcContext& context, CriterionValues& values);
// The vertical shear force the strake admits at shear stress tauAll (kN);
// 0 without a shear flow or a normal stress.
float AdmissibleShearForce(const BsdRecord& bsd, const RuleRunResults& run, const OccurrenceList& occurrences,
                           const EppCalcContext& context, const StrakeResult& strake, double k, double rho, double tauAll);
} // namespace KespRule::CHulGirdLocalCriteria

#pragma once
// The shear flow step: the unit shear flows and warping stresses of the
// section's thin-walled analysis, kept in the occurrences of every panel.

#include "BsdRecord.h"
#include "FIBulbData.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <string>

namespace KespRule::CShear {
// On net (net true) or gross scantlings; `done` is cleared first and set
// only when the results were stored.
void RunShear(bool net, const SectionRecord& section, const BsdRecord& bsd, RuleRunResults& run, const BulbTable& bulbs, bool& done);
// Why the run has no net shear flow for the plating's shear buckling:
// empty when it has one.
std::string NetShearNotComputed(const RunOptions& options);
// Why the run has no shear flow on gross scantlings (the shear stresses
// of the "Shear (gross scantling)" calculation): empty when it has one.
std::string GrossShearNotComputed(const RunOptions& options);
// Why the run has no stresses of the torque moment for the combined hull
// girder criteria: empty when it took the torsion results into account.
std::string TorqueStressNotComputed(const RunOptions& options);
// Navigation of the shear results: an occurrence that is no opening end and
// not linked to a coincident one.
bool IsShearElement(const OccurrenceRecord& occurrence);
int PreviousShearElement(const OccurrenceList& list, int index);
int NextShearElement(const OccurrenceList& list, int index);
} // namespace KespRule::CShear

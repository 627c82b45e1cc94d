#pragma once
// The elementary plate panels ("Epps") of every panel, the longitudinal and
// corrugation stiffeners with the Epps beside them, and the net scantlings.

#include "BsdRecord.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <vector>

namespace KespRule::CIniEPP {
// The whole step of a run: returns at once when EppDone is set; otherwise
// the Epps and stiffener lists of run.PanelResults, the corrugation
// stiffeners and, when the section has compartments, the net scantlings of
// run.Net; then EppDone.
void IniEpp(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, bool swap);
// The Epps, stiffener lists and corrugation stiffeners alone, into lists
// the caller owns (the ultimate strength step builds its own, swap true).
void BuildAllEpps(const BsdRecord& bsd, const SectionRecord& section, const std::vector<OccurrenceList>& occurrences,
                  std::vector<PanelResultSet>& results, std::vector<PanelNetScantlings>& net, bool swap);
} // namespace KespRule::CIniEPP

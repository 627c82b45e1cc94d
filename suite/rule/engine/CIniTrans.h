#pragma once
// The transverse stiffeners of every panel: their spans, loads and
// result records, once per run.

#include "BsdRecord.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

namespace KespRule::CIniTrans {
// Returns at once while TransverseInitDone is set; sets it when done.
void InitialiseTransverses(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run);

// The TransResult list of panel p from its occurrences: redimensioned 0 to
// the panel's stiffening count; a panel without stiffenings is left alone.
void BuildTransverseSpans(int panel, const SectionRecord& section, const OccurrenceList& occurrences, std::vector<TransResult>& results);
// The occurrence indexes of the two limits of stiffening t of panel p; a
// limit not found keeps its value (0 for the first at the start).
void FindZoneLimits(const SectionRecord& section, int panel, int t, const OccurrenceList& occurrences, OneBased<std::int16_t, 2>& limits);
// The occurrence supports a transverse stiffener: a knuckle or inner node,
// a longitudinal stiffener with a profile (a "null" one only without an
// effective breadth), a corrugation knuckle.
bool IsSpanSupport(const OccurrenceRecord& occurrence, const PanelRecord& panel);
// Notes compartment c met on one side into the slot; true when the slot
// already holds another loaded compartment (which it keeps).
bool NoteSideCompartment(const std::vector<CompartmentRecord>& compartments, int c, std::int16_t& slot);
// Plating strake, corrosion addition and net thicknesses of every span, and
// the brackets' net thicknesses. A stiffening whose material is not one of
// the six of the basic ship data is not computed, with a message.
void ComputeNetScantlings(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run);
// The strake of the longest run of plating between two occurrences; the
// earlier run wins a tie.
int SpanStrake(int start, int end, const OccurrenceList& occurrences);
} // namespace KespRule::CIniTrans

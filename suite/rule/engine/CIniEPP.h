#pragma once
// The elementary plate panels ("Epps") of every panel, the longitudinal and
// corrugation stiffeners with the Epps beside them, and the net scantlings.
//
// An Epp is the plating between two consecutive members that support it;
// one Epp crossing a strake junction is listed under every strake it
// covers. The section record is never changed: the net thicknesses and the
// corrugation stiffeners go to the caller's PanelNetScantlings.

#include "BsdRecord.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace KespRule::CIniEPP {
// The whole step of a run: returns at once when EppDone is set; otherwise
// the Epps and stiffener lists of run.PanelResults, the corrugation
// stiffeners and, when the section has compartments, the net scantlings of
// run.Net; then EppDone.
void IniEpp(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, bool swap);
// The Epps, stiffener lists and corrugation stiffeners alone, into lists
// the caller owns (the ultimate strength step builds its own, swap true).
// Every build starts the Epp, stiffener and corrugation lists afresh, and
// `net` holds the gross scantlings until ComputeNetScantlings runs.
void BuildAllEpps(const BsdRecord& bsd, const SectionRecord& section, const std::vector<OccurrenceList>& occurrences,
                  std::vector<PanelResultSet>& results, std::vector<PanelNetScantlings>& net, bool swap);

// --- The steps, for the step above, the other steps and the tests ----------

// What one panel's build carries from one closing of an Epp to the next.
struct EppBuildState
{
  int Strake = 1;        // the current strake
  int OpenStart = 0;     // the occurrence the open Epp starts at
  int Crossed = 0;       // strake junctions the open Epp has crossed
  bool Advance = false;  // move on to the next strake after the next closing
};

// The occurrence that stands for occurrence i (the end of its chain of
// coincident occurrences); i itself when the chain cannot be followed.
int ChainEnd(const OccurrenceList& occurrences, int i);

// Occurrence i bounds an Epp. `stiffenerRule`: a stiffener of bending
// efficiency 0 bounds nothing, whatever its type; `nodecRule`: corrugation
// mid-points bound Epps instead of the knuckles.
bool IsEppBoundary(int i, const OccurrenceList& occurrences, const SectionRecord& section, int panel, bool stiffenerRule,
                   bool nodecRule);

// Panel p's strake results (Epps, first and last occurrences) and its
// stiffener list; "Probleme in StiffL data on panel " and the panel number
// in a warning box when the stiffeners met differ from the panel's count.
void BuildPanelEpps(const SectionRecord& section, int panel, const OccurrenceList& occurrences, PanelResultSet& results, bool swap);

// Closes the open Epp at occurrence i, or, for a strake junction at i
// (`junction` set), decides whether the junction closes nothing (the flag
// is cleared) or the open Epp runs on across it.
void CloseEpp(EppBuildState& state, int i, bool& junction, const SectionRecord& section, int panel, const OccurrenceList& occurrences,
              std::vector<StrakeResult>& strakes, bool swap);

// The Epp from occurrence a to occurrence b.
EppRecord FillEpp(int a, int b, const SectionRecord& section, int panel, const OccurrenceList& occurrences, bool swap);

// Spacing of the longitudinal stiffener at occurrence i (m): the mean of
// the nominal distances to the nearest boundaries on either side.
float StiffenerSpacing(int i, const OccurrenceList& occurrences, const SectionRecord& section, int panel);
// The Epp's spacing when longitudinally framed, 0 in a transverse zone.
float EppSpacing(const EppRecord& epp);

// The two reference heights of a compartment that the corrosion table
// compares with, m: H1 the top of the compartment; H2 the top of the lower
// zone of a hold, where the cargo wears the plating most: the section's
// hopper height above the base line when it gives one above the
// compartment's bottom, else the bottom itself (no lower zone).
struct ReferenceHeights
{
  float H1 = 0.0f;
  float H2 = 0.0f;
};
ReferenceHeights CompartmentReferenceHeights(const CompartmentRecord& compartment, float hopperHeight);

// The corrosion addition of one face, mm: kind 1 plating, 2 stiffener;
// `compartment` null when no compartment lies on that face; `hopperHeight`
// the section's (0 when it gives none).
float FaceCorrosionAddition(int kind, float materialType, float zTop, float zBottom, bool horizontal, std::int32_t nodePosition,
                            const CompartmentRecord* compartment, const BsdRecord& bsd, float hopperHeight);
// CMRight and CMleft of one Epp of panel p, whose member has the given
// material type.
void ComputeEppCorrosion(const SectionRecord& section, int panel, float materialType, EppRecord& epp, const OccurrenceList& occurrences,
                         const BsdRecord& bsd);

// `net` sized to the section, every strake and stiffener at its gross
// scantlings; the corrugation stiffeners are kept, their net values reset
// to their gross ones.
void ResetNetToGross(const SectionRecord& section, std::vector<PanelNetScantlings>& net);
// The corrosion additions of every Epp and stiffener entry and the net
// scantlings into `net`; without `applyCorrosion` every addition is 0 and
// net equals gross.
void ComputeNetScantlings(bool applyCorrosion, const BsdRecord& bsd, const SectionRecord& section,
                          const std::vector<OccurrenceList>& occurrences, std::vector<PanelResultSet>& results,
                          std::vector<PanelNetScantlings>& net);

// Panel p's corrugation stiffeners, one per corrugation entry of its
// stiffener list, as a new list (the k-th of the k-th mid-point).
void AddCorrugationStiffeners(const SectionRecord& section, int panel, const OccurrenceList& occurrences,
                              const PanelResultSet& results, PanelNetScantlings& net);

// Builds everything afresh on a scratch run record and writes panel p's
// Epps and stiffener entries to EPP.txt in the temporary folder (replacing
// an earlier one); returns its path for the caller to open. "No EPP" in a
// warning box, and an empty path, when strake 1 of the panel has no Epp; a
// file that cannot be written gives a warning and an empty path.
std::string WriteEppDebugFile(const BsdRecord& bsd, const SectionRecord& section, int panel);
} // namespace KespRule::CIniEPP

#pragma once
// The local criteria of strakes and longitudinal ordinary stiffeners:
// required thicknesses and moduli under lateral pressure and wheel loads,
// the rule minimum thicknesses, and (through the buckling checks) buckling.

#include "BsdRecord.h"
#include "FIBulbData.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <cstdint>
#include <vector>

namespace KespRule::CLocalCriteria {
// The step "Local Criteria" of a run.
void Run(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, const BulbTable& bulbs);
// One message line naming the panels whose plating or stiffeners stand
// without a position code; nothing when there are none.
void TellNoPositionCode(const SectionRecord& section, const RuleRunResults& run);

// Per side of the context (1 the right compartment, 2 the left, as the
// context lists them): the compartment's load type, and the draught index
// 2 for a ballast compartment (main destination 1), else 1; a side without
// compartment keeps load type 0 and draught 1.
void SetSideData(EppCalcContext& context, const SectionRecord& section);

// --- What every criterion of one panel works on ------------------------------

struct PanelInput
{
  const BsdRecord& Bsd;
  const SectionRecord& Section;
  RuleRunResults& Run;
  int Panel;
  const BulbTable& Bulbs;

  const PanelRecord& panel() const;
  const OccurrenceList& occurrences() const;
};

// The record list a criterion fills: an Epp's, or a stiffener's two lists
// (the pressure cases, and the copies of the ultimate check).
struct CaseOwner
{
  EppRecord* Epp = nullptr;
  StiffResult* Stiffener = nullptr;
};

// One pressure case found by a criterion, before its stresses and formula:
// the load case kind its stresses are taken for, the side flag of the
// stresses, the flooding group of safety factors, and whether a stiffener's
// ultimate check takes a copy of it.
struct PendingCase
{
  LoadCaseResult Record;
  int Case = 0;
  bool Side = false;
  bool Group = false;
  bool Ultimate = false;
};

// --- Strakes -------------------------------------------------------------------

void CheckPanelStrakes(const PanelInput& in);

// The context of Epp `epp` of strake `strake`; P1 and P2 the strake's end
// points (y, z).
void BuildPlateContext(EppCalcContext& context, const PanelInput& in, int strake, const EppRecord& epp, float y1, float z1, float y2,
                       float z2);
void SetLoadPoint(const OccurrenceList& occurrences, EppCalcContext& context);
// The radius of curvature of the plating between the context's bounding
// occurrences, 0 for flat plating or a radius of 0.2 depth or more.
void CurvatureRadius(EppCalcContext& context, const OccurrenceList& occurrences, const PanelRecord& panel, float depth);

// The deck flag of an Epp or a stiffener: False with compartments on both
// sides; otherwise True, or, with a deck load zone, whether that zone's
// load is carried as on an exposed deck.
bool DeckFlag(const EppCalcContext& context, const PanelRecord& panel);

// The four pressure criteria; each appends its cases to the owner.
void SeaPressureCriterion(const PanelInput& in, bool deck, const EppCalcContext& context, CaseOwner& owner);
void InternalPressureCriterion(const PanelInput& in, bool deck, const EppCalcContext& context, CaseOwner& owner);
void ResonancePressureCriterion(const PanelInput& in, bool deck, const EppCalcContext& context, CaseOwner& owner);
void DeckLoadCriterion(const PanelInput& in, bool deck, const EppCalcContext& context, CaseOwner& owner);
// The calls of one position code, in their order, as 1 sea, 2 internal,
// 3 resonance, 4 deck load; `deck` receives the deck flag they take.
// `stiffener` leaves out code 22, which only plating is checked for.
std::vector<int> CriteriaOfPosition(std::int32_t position, bool exposed, bool stiffener, bool& deck);

// The criteria of the context's position code, in their order.
void ApplyCriteria(const PanelInput& in, const EppCalcContext& context, bool exposed, CaseOwner& owner);

// The stresses and the formula of every pending case, then the cases
// appended to the owner's lists (and a stiffener's ultimate-check copies).
void AppendLoadCaseResults(const PanelInput& in, const EppCalcContext& context, std::vector<PendingCase>& pending, CaseOwner& owner,
                           bool wheel);

// The load-case pairs (kind, variant) of a selection matrix that the run's
// `LoadCaseChoice` keeps, in the order kind 1..4, variant 1..2.
std::vector<std::pair<int, int>> UsedPairs(std::int16_t loadingKind, const SectionRecord& section, const RunOptions& options,
                                           std::int32_t deckLoadType);

// --- Plating formulas ------------------------------------------------------------

// Result 1 of a plating record under lateral pressure; `group` the flooding
// group of safety factors.
void CRThickLoad(LoadCaseResult& record, const EppCalcContext& context, const PartialSafetyFactors& psf, bool group);
// Result 1 of a plating record under wheels; tc the Epp's corrosion addition.
void CRThickWhLoad(LoadCaseResult& record, const EppCalcContext& context, const DeckLoadRecord& wheel, float tc);
float CurvatureCoefficient(float radius, float spacing);

// g the grab addition; the strake's corrosion addition and net thickness.
void SummariseEpp(EppRecord& epp, float g, float tc, float tNet);
void SummariseStrake(StrakeResult& result, float tNet);

// --- Longitudinal stiffeners -----------------------------------------------------

void CheckPanelStiffeners(const PanelInput& in);
// False when the stiffener is not checked (no scantling, no spacing, an
// unknown end connection).
bool BuildStiffenerContext(EppCalcContext& context, const PanelInput& in, StiffResult& result);
void StiffenerModulusLoad(LoadCaseResult& record, const EppCalcContext& context, const PartialSafetyFactors& psf, bool group);
void StiffenerModulusWheelLoad(LoadCaseResult& record, const EppCalcContext& context, const PartialSafetyFactors& psf,
                               const DeckLoadRecord& wheel);
void WheelLoadCoefficients(const EppCalcContext& context, const DeckLoadRecord& wheel, float& alphaS, float& alphaT);
void SummariseStiffener(StiffResult& result, const EppCalcContext& context);

// The third pass: plate panels slightly over 1 between two sound supports
// are accepted (ships of 65 m and more).
void BucklingTolerance(const PanelInput& in);
// The stiffener result at occurrence `occurrence` of the panel, following
// its chain of coincident occurrences; null when none.
const StiffResult* StiffenerAtOccurrence(const std::vector<StiffResult>& stiffeners, const OccurrenceList& occurrences,
                                         int occurrence);
} // namespace KespRule::CLocalCriteria

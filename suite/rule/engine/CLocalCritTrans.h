#pragma once
// The criteria of the transverse stiffeners.
//
// A stiffener of one span is a beam with its own end conditions and the
// rule's closed-form requirements; one of several spans is solved as a
// continuous beam over its supports (ZqBeam). Every span gets its load
// entries, its actual net moduli and shear area, and its governing entry.

#include "BsdRecord.h"
#include "CGeoStiff.h"
#include "FIBulbData.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"
#include "ZqBeam.h"

#include <vector>

namespace KespRule {

// The working record of one stiffener, rebuilt for each.
struct TransCritData
{
  float BeamModel = 0.0f;     // 3 one span, 4 several
  std::int16_t Material = 0;  // 1..6
  float ReH = 0.0f;           // N/mm²
  float Ry = 0.0f;            // 235 / k
  std::int32_t Position = 0;  // position code at the end of the first span
  std::int16_t RightComp = 0, LeftComp = 0;
  OneBased<std::int16_t, 2> Draught{};  // right, left: 2 for a ballast compartment, else 1
  OneBased<std::int32_t, 2> LoadType{}; // right, left
  float Spacing = 0.0f; // s, m
  float Span = 0.0f;    // length of the first span, m
  std::int32_t Connection = 0;
  std::int32_t ProfileType = 0;
  StiffenerGeometry Geometry;
  // One span only: the net profile alone (cm⁴, cm², cm) and the bracket
  // coefficients of the modulus and of the shear area.
  float NetInertia = 0.0f, NetArea = 0.0f, NeutralAxis = 0.0f;
  float ModulusCoefficient = 1.0f, ShearCoefficient = 1.0f;

  bool operator==(const TransCritData&) const = default;
};

// A point where the loads of a stiffener are evaluated.
struct BeamPoint
{
  float Y = 0.0f, Z = 0.0f;
  float UY = 0.0f, UZ = 0.0f;
  OneBased<PressureValues, 2> Compartment{}; // pressure kinds 1 and 2 of the loaded side's compartment
  PressureValues Sea;
  std::int16_t RightComp = 0, LeftComp = 0;

  bool operator==(const BeamPoint&) const = default;
};

// The net profile of one span with its plating strake's thicknesses.
struct TransSpanGeometry
{
  StiffenerGeometry Geometry;
  float PlateGross = 0.0f, PlateNet = 0.0f; // mm

  bool operator==(const TransSpanGeometry&) const = default;
};

namespace CLocalCritTrans {
void CheckAllPanels(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, const BulbTable& bulbs);

// Every stiffening of the panel: its entries are reset, then one not to be
// computed is passed over; one that cannot be is reported and marked so.
void CheckPanelTransverses(int panel, const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, const BulbTable& bulbs);
void InitialiseCriteriaData(TransCritData& data, const TransResult& result, const OccurrenceList& occurrences,
                            const TransStiffRecord& trans, const BsdRecord& bsd, const BulbTable& bulbs);
// 3 points for one span (1 the lower end, 2 the other, 3 the middle),
// otherwise one per support.
void BuildBeamPoints(std::vector<BeamPoint>& points, const TransCritData& data, const TransResult& result, const OccurrenceList& occurrences);
// The span geometries, the single span's net profile and bracket
// coefficients, or the continuous beam's model. A net inertia of about 0
// sets the skip flag.
void PrepareBeamModel(TY_TransverseBeam& beam, const TransStiffRecord& trans, TransResult& result, std::vector<TransSpanGeometry>& spans,
                      TransCritData& data, const std::vector<float>& netStrakes, const std::vector<StrakeRecord>& strakes,
                      const BulbTable& bulbs);
// The modulus and shear coefficients of the end brackets (1.0 without),
// the modulus one never below 0.55.
void BracketCoefficients(const TransStiffRecord& trans, TransCritData& data, float plateNet, const BulbTable& bulbs);

// Net section modulus (cm³) of the span's net profile with plating of the
// given thickness (mm) and width (mm); the net web shear area (cm²) into
// shearArea when given.
float SpanNetModulus(TransSpanGeometry& span, float plateThickness, float plateWidth, const BulbTable& bulbs, float* shearArea = nullptr);
// Gross section modulus (cm³) and sectional area (cm²) of the gross
// profile with plating of the given gross thickness and width.
float SpanGrossProperties(TransSpanGeometry& span, float plateThickness, float plateWidth, float& area, const BulbTable& bulbs);

// The loads of entry n over the continuous beam, the call, and the results
// copied into entry n of every span. False when the beam cannot be solved;
// the entries then keep no moments.
bool SolveContinuousBeam(const std::vector<BeamPoint>& points, TY_TransverseBeam& beam, int compartment, int side, int kind, int slot, int n,
                         std::vector<std::vector<TransLoadResult>>& entries, const PartialSafetyFactors& psf, bool seaOn, bool compartmentOn,
                         bool flooding, float spacing);
// Actual net moduli at the span ends and where each entry's moment is
// largest, then the entries' required values.
void ComputeMultiSpanModuli(const TransCritData& data, int panel, int t, std::vector<TransSpanGeometry>& spans, const OccurrenceList& occurrences,
                            const PartialSafetyFactors& psf, const SectionRecord& section, const BsdRecord& bsd,
                            const std::vector<float>& netStrakes, TransResult& result, const BulbTable& bulbs);
void ComputeBeamStressRatios(TransLoadResult& entry, const PartialSafetyFactors& psf, bool flooding, float ry);
// The governing entries of every span. A single span whose connection code
// gives no end factor has none (the caller does not compute it).
void SelectGoverningResults(TransResult& result, std::vector<TransSpanGeometry>& spans, const TransCritData& data,
                            const SectionRecord& section, int panel, const BulbTable& bulbs, const BsdRecord& bsd);

// The load parts: entries of every applicable pressure kind, load case and
// variant. False when the continuous beam could not be solved.
bool ComputeOuterLoads(const RunOptions& options, bool deck, TransCritData& data, std::vector<BeamPoint>& points, TY_TransverseBeam& beam,
                       const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, TransResult& result,
                       const OccurrenceList& occurrences, int panel);
bool ComputeInnerLoads(const RunOptions& options, bool deck, TransCritData& data, std::vector<BeamPoint>& points, TY_TransverseBeam& beam,
                       const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, TransResult& result,
                       const OccurrenceList& occurrences, int panel);
} // namespace CLocalCritTrans
} // namespace KespRule

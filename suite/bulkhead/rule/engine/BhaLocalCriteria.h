#pragma once
// The local criteria of the chosen bulkheads: the loads of every plate panel
// and ordinary stiffener by load case, the required thicknesses of the
// strakes, the required section moduli and shear areas of the stiffener
// spans (continuous stiffeners as beams through ZqBeam) and the renewal
// values of a reassessment.

#include "BhaElement.h"
#include "BhaRecord.h"
#include "BhaResultRecord.h"
#include "BsdRecord.h"
#include "FIBulbData.h"
#include "ZqBeam.h"

#include <functional>
#include <vector>

namespace Septrule::CLocalCriteria {

// --- Element loads -------------------------------------------------------------

// Liquid, bulk and flooding loads of the element on both sides of bulkhead
// b, appended to the element's results (the EPP eppIndex of `strake`, or
// every span of `stiffener`) and their descriptions to the bulkhead's
// LoadCases. The beam is a multi-span stiffener's (unused otherwise).
void AddCargoLoads(BhaResults& results, int eppIndex, int bulkhead, const ElementData& element, LoadPoints& points, TY_TransverseBeam& beam,
                   const BsdRecord& bsd, const BhaRecord& bha, BhaStrakeResult* strake, BhaStiffenerResult* stiffener);
// Sloshing and impact loads, the same way.
void AddSloshingLoads(BhaResults& results, int eppIndex, int bulkhead, const ElementData& element, LoadPoints& points,
                      TY_TransverseBeam& beam, const BsdRecord& bsd, const BhaRecord& bha, BhaStrakeResult* strake,
                      BhaStiffenerResult* stiffener);

// The pressure sources of one side at one point: the tank routine (the
// liquid, bulk and flooding switches) and the sloshing routine. Each fills
// the point's blocks and returns how many it filled. The loads take them from
// the bulkhead's compartments (DefaultPressures); a test may give its own.
struct PressureSource
{
  std::function<int(bool liquid, bool bulk, bool flooding, int side, LoadPoint& point)> Tank;
  std::function<int(int side, LoadPoint& point)> Sloshing;
};
PressureSource DefaultPressures(const BhaResults& results, int bulkhead, const ElementData& element, const BsdRecord& bsd,
                                const BhaRecord& bha);

// AddCargoLoads and AddSloshingLoads with the given pressures.
void AddCargoLoadsFrom(const PressureSource& pressures, BhaResults& results, int eppIndex, int bulkhead, const ElementData& element,
                       LoadPoints& points, TY_TransverseBeam& beam, const BsdRecord& bsd, const BhaRecord& bha, BhaStrakeResult* strake,
                       BhaStiffenerResult* stiffener);
void AddSloshingLoadsFrom(const PressureSource& pressures, BhaResults& results, int eppIndex, int bulkhead, const ElementData& element,
                          LoadPoints& points, TY_TransverseBeam& beam, const BsdRecord& bsd, const BhaRecord& bha, BhaStrakeResult* strake,
                          BhaStiffenerResult* stiffener);

// The required net thickness of an EPP under one load (its TReq): the
// plating factors of group 1, or of group 2 for a flooding load.
void PlateThicknessForLoad(BhaEppLoad& load, const ElementData& element, const PartialSafetyFactors& factors, bool flooding);

// Appends the `count` new loads of one call (lists 1..count) to the element:
// the EPP's loads, or every span's loads of the stiffener; the bulkhead's
// LoadCases grows to the new count with the descriptions of the entries it
// did not hold yet.
void AppendLoads(const ElementData& element, BhaEppResult* epp, BhaStiffenerResult* stiffener, std::vector<BhaLoadCase>& loadCases,
                 const std::vector<BhaEppLoad>& eppLoads, const std::vector<std::vector<BhaSpanLoad>>& spanLoads,
                 const std::vector<BhaLoadCase>& descriptions, int count);

// --- Beam model of a stiffener of several spans ----------------------------------------

// Puts load n (pressure block `block`, pressure index `index` of the load
// points, one per span limit) on the beam, solves it and copies the end
// moments, the largest span moment with its position and the end shear forces
// into span load n of every span (spanLoads[span][n]). A load from the side
// without the stiffener (onSide false) loads the beam with nothing. Returns
// false when the beam cannot be solved: the moments and forces of the load
// stay 0.
bool SolveBeamModel(const LoadPoints& points, TY_TransverseBeam& beam, bool onSide, int block, int index, int n,
                    std::vector<std::vector<BhaSpanLoad>>& spanLoads, const PartialSafetyFactors& factors, bool flooding,
                    const BhaStiffenerResult& stiffener);

// --- Strakes ---------------------------------------------------------------------

void ComputeBulkheadStrakes(int bulkhead, const BsdRecord& bsd, const BhaRecord& bha, BhaResults& results);
// The governing values of EPP e of the strake.
void EppRequirements(BhaStrakeResult& strake, int epp, const BhaStrakeRecord& record);
// The strake's values from those of its EPPs; sets Done.
void StrakeRequirements(BhaStrakeResult& strake, const BhaStrakeRecord& record);
// A ratio of a required value to the actual one; 1e38 when the actual value
// is zero.
float RatioOf(float required, float actual);

// --- Ordinary stiffeners --------------------------------------------------------

// What the criteria compute one span of a stiffener with: its profile code
// and the profile-and-plating set (the plate thicknesses of its governing
// strake, the net profile, a corrugation's attached width).
struct SpanGeometry
{
  std::int32_t ProfileType = 0;
  ElementGeometry Geometry;

  bool operator==(const SpanGeometry&) const = default;
};
// Spans 1..NbSpan (element 0 unused).
using SpanGeometries = std::vector<SpanGeometry>;

// Loads and requirements of every calculable stiffener of bulkhead b.
void ComputeBulkheadStiffeners(int bulkhead, const BsdRecord& bsd, const BhaRecord& bha, BhaResults& results, const BulbTable& bulbs);
// The same with the pressures the factory gives for each stiffener's
// element (the bulkhead's own compartments: DefaultPressures).
using PressureFactory = std::function<PressureSource(const ElementData& element)>;
void ComputeBulkheadStiffenersFrom(const PressureFactory& pressures, int bulkhead, const BsdRecord& bsd, const BhaRecord& bha,
                                   BhaResults& results, const BulbTable& bulbs);
// The points the stiffener is loaded at: its span limits, and for a single
// span its middle as point 3.
void StiffenerLoadPoints(LoadPoints& points, const ElementData& element, const BhaStiffenerResult& result,
                         const SecondaryStiffRecord& stiffener, std::int32_t direction);
// The beam model of a continuous stiffener, the profile-and-plating set of
// every span and, for a single span, the element's bare net profile and
// bracket coefficients.
void StiffenerGeometry(TY_TransverseBeam& beam, int stiffener, const BulkheadRecord& bulkhead, const BhaStiffenerResult& result,
                       SpanGeometries& spans, ElementData& element, const BulbTable& bulbs);
// The section modulus (cm3) of the span's profile with a plate of the given
// thickness (mm, stored in the set as its net or gross plate) and width
// (mm); its shear area (cm2) to shearArea when given. 0 where the section
// cannot be computed.
float SectionModulusWithPlate(bool net, SpanGeometry& span, float plateThickness, float plateWidth, const BulbTable& bulbs,
                              float* shearArea = nullptr);
// The attached plate width (mm) of a span: its load breadth, or the
// corrugation's own width.
float AttachedWidth(const SpanGeometry& span, float spacing);
// The actual net moduli at both ends and at the largest span moment of every
// span of a continuous stiffener, and each load's requirements.
void MultiSpanRequirements(const BulkheadRecord& bulkhead, int stiffener, SpanGeometries& spans, const PartialSafetyFactors& psf,
                           const BsdRecord& bsd, BhaStiffenerResult& result, const std::vector<BhaLoadCase>& loadCases,
                           const BulbTable& bulbs);
// Required net moduli at the three points and shear areas at both ends of
// one span load; materials 1..3 are those of the three points.
void BeamLoadRequirements(BhaSpanLoad& load, const PartialSafetyFactors& psf, bool flooding, const OneBased<std::int16_t, 3>& materials,
                          const BsdRecord& bsd);
// The governing load and point of every span, its gross modulus and shear
// area and the required gross modulus.
void SpanRequirements(BhaStiffenerResult& result, SpanGeometries& spans, const ElementData& element, const BulkheadRecord& bulkhead,
                      const BulbTable& bulbs);

// --- Renewal -----------------------------------------------------------------

// Renewal thicknesses of the strakes of bulkhead b; in a reassessment their
// ratios against the present thicknesses.
void StrakeRenewal(int bulkhead, const BsdRecord& bsd, const BhaRecord& bha, BhaResults& results);
// Renewal moduli and web and flange thicknesses of the stiffener spans of
// bulkhead b; the as-built scantlings come from asBuilt in a full
// reassessment.
void StiffenerRenewal(int bulkhead, const BsdRecord& bsd, const BhaRecord& bha, BhaResults& results, const BhaRecord& asBuilt);

// --- The three steps of the manager ------------------------------------------------

// Strake criteria of every chosen bulkhead.
void ComputeAllStrakes(const BhaRecord& bha, BhaResults& results, const BsdRecord& bsd);
// Ordinary stiffener criteria of every chosen bulkhead.
void ComputeAllStiffeners(const BhaRecord& bha, BhaResults& results, const BsdRecord& bsd, const BulbTable& bulbs);
// Renewal values of every chosen bulkhead (strakes, then stiffeners).
void ComputeRenewal(const BhaRecord& bha, BhaResults& results, const BsdRecord& bsd, const BhaRecord& asBuilt);

} // namespace Septrule::CLocalCriteria

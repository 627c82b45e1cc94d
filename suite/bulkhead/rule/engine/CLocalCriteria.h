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

namespace Septrule::CLocalCriteria {

// --- Element loads -------------------------------------------------------------

// Liquid, bulk and flooding loads of the element on both sides of bulkhead
// b, appended to the element's results (the EPP eppIndex of `strake`, or
// every span of `stiffener`) and their descriptions to the bulkhead's
// LoadCases. The beam is a multi-span stiffener's (unused otherwise).
void AddCargoLoads(BhaResults& results, int eppIndex, int bulkhead, const ElementData& element, LoadPoints& points,
                   TY_TransverseBeam& beam, const BsdRecord& bsd, const BhaRecord& bha, BhaStrakeResult* strake,
                   BhaStiffenerResult* stiffener);
// Sloshing and impact loads, the same way.
void AddSloshingLoads(BhaResults& results, int eppIndex, int bulkhead, const ElementData& element, LoadPoints& points,
                      TY_TransverseBeam& beam, const BsdRecord& bsd, const BhaRecord& bha, BhaStrakeResult* strake,
                      BhaStiffenerResult* stiffener);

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

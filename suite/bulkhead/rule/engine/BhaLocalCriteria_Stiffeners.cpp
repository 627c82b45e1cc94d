// The ordinary stiffener criteria of a bulkhead: a stiffener of one span by
// the rule formulas at its middle, a continuous one as a beam over its
// supports, checked at both ends of every span and at its largest span
// moment with a factor of 1.1 on its requirements.

#include "BhaLocalCriteria.h"
#include "BhaMethod.h"
#include "CGeoStiffSpans.h"
#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "FiBhaResult.h"
#include "MComputeBulkhead.h"
#include "MHyperShared.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Septrule::CLocalCriteria {
namespace {
// For each stiffener an element, its load points and its span geometry are built, then the cargo
// and sloshing loads are added, and the resulting needs are compared with the net sections to find
// what governs each span. The order matters: loads need the finished geometry, and the final
// requirements need both the loads and the net moduli. NotCalc on the result is the shared stop
// sign; once it is set, the remaining steps are skipped for that stiffener. Lists are counted from
// 1, slot 0 being unused.
constexpr float StiffHugeRatio = 1.0E+38f; // a ratio whose actual value is zero
constexpr float ContinuousFactor = 1.1f;

template <class T> T* stiffItem(std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}
template <class T> const T* stiffItem(const std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

bool stiffIsZero(double value)
{
  return std::fabs(value) < 0.001;
}

// Required over actual. Nothing required is never insufficient; a
// requirement against no actual value is.
float stiffRatio(double required, double actual)
{
  // A requirement of 120 against 100 gives 1.2, so above 1 means insufficient. The zero test comes
  // first so that nothing required against nothing present gives 0 and not the huge ratio.
  if (required == 0.0)
    return 0.0f;
  return stiffIsZero(actual) ? StiffHugeRatio : static_cast<float>(required / actual);
}

// 235 / k of a material of the ship, 0 for a material the ship does not
// have or one without a yield stress.
double stiffYield(const BsdRecord& bsd, int material)
{
  if (material < 1 || material > 6)
    return 0.0;
  const float yield = bsd.MatProps[static_cast<std::size_t>(material)][1];
  // Callers treat 0 as no usable material, so a yield of zero or less must not reach the
  // conversion.
  return yield > 0.0f ? CRuleKernel::EquivalentYield(yield) : 0.0;
}

// A profile of the arrangement with its net thicknesses: c2 off the web and,
// where the profile has a flange of its own, off the flange. A corrosion
// addition larger than the thickness leaves nothing.
ProfileDimensions netProfileOf(const ScantlingRecord& scantling, double c2, bool corrugationFlange)
{
  ProfileDimensions d;
  d.ProfileType = scantling.Type;
  d.WebHeight = scantling.hweb;
  d.WebThicknessGross = scantling.tweb;
  // A web of 12 with c2 = 2 keeps 10; with c2 = 14 it stops at 0 instead of turning negative.
  d.WebThicknessNet = static_cast<float>(std::max(0.0, scantling.tweb - c2));
  d.FlangeBreadth = scantling.hflan;
  d.FlangeThicknessGross = scantling.tflan;
  d.FlangeThicknessNet = scantling.tflan;
  // Other types keep their flange thickness unreduced. Type 20 loses c2 only if the caller asks
  // for it, as the span profiles do and the brackets do not.
  const bool flanged = scantling.Type == 3 || scantling.Type == 4 || (corrugationFlange && scantling.Type == 20);
  if (flanged)
    d.FlangeThicknessNet = static_cast<float>(std::max(0.0, scantling.tflan - c2));
  return d;
}

void setSpanPlate(SpanGeometry& span, float gross, float net)
{
  // The thicknesses are held twice, in the geometry and in its profile. The section properties are
  // computed from the profile while the bracket check reads the geometry, so the two must be set
  // together.
  span.Geometry.PlateThicknessGross = gross;
  span.Geometry.PlateThicknessNet = net;
  span.Geometry.Profile.PlateThicknessGross = gross;
  span.Geometry.Profile.PlateThicknessNet = net;
}

const BhaStrakeRecord* spanStrakeOf(const BulkheadRecord& bulkhead, int band, int strake)
{
  const StrakeBandRecord* b = stiffItem(bulkhead.Bands, band);
  return b ? stiffItem(b->Strakes, strake) : nullptr;
}

// The net thickness of the strake at (y, z), 0 where none is found.
float netThicknessOfStrakeAt(const BulkheadRecord& bulkhead, float y, float z)
{
  int band = 0, strake = 0;
  // Band and strake start at 0, an index the lookup refuses, so a search that leaves them
  // untouched ends in a thickness of 0.
  BhaMethod::FindStrakeAt(bulkhead, y, z, band, strake);
  const BhaStrakeRecord* found = spanStrakeOf(bulkhead, band, strake);
  return found ? found->NetThickness : 0.0f;
}

std::string stiffenerBulkheadName(const BhaRecord& bha, int b)
{
  const BulkheadRecord* bulkhead = stiffItem(bha.Bulkheads, b);
  return bulkhead ? bulkhead->Name : std::string();
}

void stiffenerNotCalculated(BhaStiffenerResult& result, const BhaRecord& bha, int b, int st, const std::string& reason)
{
  // This flag makes the later steps, the renewal included, pass the stiffener over. The trace
  // message gives the user the reason.
  result.NotCalc = 1;
  MHyperShared::TraceMessage("Bulkhead ¤ (¤), stiffener ¤: ¤; the stiffener is not calculated.",
                             {b, stiffenerBulkheadName(bha, b), st, reason});
}

// The bracket coefficients of one end: the bracket's own net section
// with the span's net plating against the stiffener's bare net profile.
void endBracketCoefficients(float& m, float& n, const ElementData& element, const BhaBracketRecord& bracket, int count, float corr,
                            const BulbTable& bulbs)
{
  // The element must already hold the net properties of the bare stiffener, which
  // StiffenerGeometry fills in just before calling this. The corrosion addition counts twice, once
  // for each face of the bracket.
  BracketedStiffener stiffener;
  stiffener.Span = element.L;
  stiffener.Area = element.Area;
  stiffener.Inertia = element.Inertia;
  stiffener.NeutralAxis = element.NeutralAxis;
  stiffener.PlateThickness = element.Geometry.PlateThicknessNet;
  CRuleShared::EndBracketFactors(m, n, stiffener, netProfileOf(bracket.Scant, 2.0 * corr, false), bracket.Length, count, bulbs);
}
} // namespace

void ComputeAllStiffeners(const BhaRecord& bha, BhaResults& results, const BsdRecord& bsd, const BulbTable& bulbs)
{
  const int count = static_cast<int>(bha.Bulkheads.size()) - 1;
  for (int b = 1; b <= count; ++b) {
    // Bulkheads outside the run's choice keep whatever results they have.
    if (!results.Run.chosen(b))
      continue;
    MHyperShared::SetStatusText("Ordinary stiffeners Local Criteria bulkhead " + std::to_string(b));
    ComputeBulkheadStiffeners(b, bsd, bha, results, bulbs);
  }
}

void ComputeBulkheadStiffeners(int b, const BsdRecord& bsd, const BhaRecord& bha, BhaResults& results, const BulbTable& bulbs)
{
  // The factory captures local references, which is sound because it is used only during the call
  // below and does not outlive it.
  const PressureFactory pressures = [&](const ElementData& element) { return DefaultPressures(results, b, element, bsd, bha); };
  ComputeBulkheadStiffenersFrom(pressures, b, bsd, bha, results, bulbs);
}

void ComputeBulkheadStiffenersFrom(const PressureFactory& pressures, int b, const BsdRecord& bsd, const BhaRecord& bha, BhaResults& results,
                                   const BulbTable& bulbs)
{
  // The caller supplies the pressures through a factory, called once per stiffener with its
  // finished element, so that other pressures can be used with the same criteria.
  const BulkheadRecord* bulkhead = stiffItem(bha.Bulkheads, b);
  BhaBulkheadResult* bulkheadResult = stiffItem(results.Bulkheads, b);
  if (!bulkhead || !bulkheadResult)
    return;

  // What lies on the two sides is the same for all stiffeners of the bulkhead, so it is set once
  // here and copied into each element.
  ElementData blank;
  for (std::size_t j = 1; j <= 2; ++j) {
    const CompartmentRecord& compartment = bulkhead->Compartments[j];
    blank.SideCargo[j] = static_cast<std::int16_t>(compartment.VloaT);
    blank.SideCond[j] = compartment.MainDest == 1 ? 2 : 1;
  }

  const int count = static_cast<int>(bulkheadResult->Stiffeners.size()) - 1;
  for (int st = 1; st <= count; ++st) {
    BhaStiffenerResult& result = bulkheadResult->Stiffeners[static_cast<std::size_t>(st)];
    const SecondaryStiffRecord* stiffener = stiffItem(bulkhead->Stiffeners, st);
    if (result.NotCalc > 0 || !stiffener)
      continue;
    // Slot 0 is unused, so one span needs a list of at least two entries. Later steps read
    // Spans[1] without a further check and rely on this test.
    if (result.NbSpan < 1 || static_cast<int>(result.Spans.size()) <= result.NbSpan) {
      stiffenerNotCalculated(result, bha, b, st, "it has no spans");
      continue;
    }

    ElementData element = blank;
    element.Kind = result.MultiSpan ? KindMultiSpan : KindSingleSpan;
    element.S = result.Spans[1].Spacing;
    element.L = result.Spans[1].Span;
    element.Mat = stiffener->Material;
    element.Ry = static_cast<float>(stiffYield(bsd, stiffener->Material));
    element.Connection = stiffener->TypeConn;
    element.StiffenerSide = bulkhead->Side == 0 ? 1 : 2;
    // Without a yield stress no requirement can be formed, so the stiffener is reported here,
    // before any geometry or load is computed for it.
    if (element.Ry <= 0.0f) {
      stiffenerNotCalculated(result, bha, b, st, "its material " + std::to_string(stiffener->Material) + " has no yield stress");
      continue;
    }
    // The rule formulas know end connections 0 and 1 only: any other would
    // show a zero requirement as if the span needed nothing.
    if (element.Kind == KindSingleSpan && MCompute::CoefficientByCode(element.Connection) == 0.0f) {
      stiffenerNotCalculated(result, bha, b, st, "its connection type " + std::to_string(element.Connection) + " is neither 0 nor 1");
      continue;
    }

    LoadPoints points;
    StiffenerLoadPoints(points, element, result, *stiffener, bulkhead->HV);
    TY_TransverseBeam beam;
    SpanGeometries spans;
    // Must come before the pressures and the loads: it completes the element with its section and
    // bracket coefficients and, for a continuous stiffener, sets up the beam that the loads are
    // applied to.
    StiffenerGeometry(beam, st, *bulkhead, result, spans, element, bulbs);

    BhaStrakeResult* strake = stiffItem(bulkheadResult->Strakes, 1);
    const PressureSource source = pressures(element);
    AddCargoLoadsFrom(source, results, 1, b, element, points, beam, bsd, bha, strake, &result);
    AddSloshingLoadsFrom(source, results, 1, b, element, points, beam, bsd, bha, strake, &result);
    // A beam that could not be solved has already been reported.
    if (result.NotCalc > 0)
      continue;

    if (element.Kind == KindSingleSpan) {
      BhaSpanResult& span = result.Spans[1];
      const float width = AttachedWidth(spans[1], element.S);
      // The plate thickness passed in is the one StiffenerGeometry has just stored, that of the
      // span's own strake. Only point 1 is filled, as a single span is checked at one place.
      span.WNet[1] = SectionModulusWithPlate(true, spans[1], spans[1].Geometry.PlateThicknessNet, width, bulbs, &span.ANet);
    } else {
      MultiSpanRequirements(*bulkhead, st, spans, results.Psf, bsd, result, bulkheadResult->LoadCases, bulbs);
    }
    // Comes after both branches because it divides by the net moduli and the shear area they have
    // just stored.
    SpanRequirements(result, spans, element, *bulkhead, bulbs);
    FiBhaResult::WriteStiffenerTrace(b, st, result, bulkheadResult->LoadCases);
  }
}

void StiffenerLoadPoints(LoadPoints& points, const ElementData& element, const BhaStiffenerResult& result,
                         const SecondaryStiffRecord& stiffener, std::int32_t direction)
{
  // Spans share their limits, so three spans have four limit points. A single span has two and
  // needs a third place for its middle, hence the minimum of 3.
  const int limits = std::max<int>(result.NbSpan, 0) + 1;
  const int last = element.Kind == KindSingleSpan ? std::max(3, limits) : limits;
  points.assign(static_cast<std::size_t>(last) + 1, LoadPoint{});
  for (int i = 1; i <= limits; ++i) {
    LoadPoint& point = points[static_cast<std::size_t>(i)];
    CGeoStiff::SpanLimitPoint(i, stiffener, point.Y, point.Z, direction);
  }
  if (element.Kind == KindSingleSpan) {
    // Point 3 is the mean of the two ends: ends at z = 2 and z = 5 put it at 3.5.
    points[3].Y = (points[1].Y + points[2].Y) / 2.0f;
    points[3].Z = (points[1].Z + points[2].Z) / 2.0f;
  }
}

float AttachedWidth(const SpanGeometry& span, float spacing)
{
  // The spacing is scaled by 1000, so 0.6 becomes 600. A corrugation's width was copied straight
  // from its profile dimension and is not scaled.
  return span.ProfileType == 20 ? span.Geometry.CorrugationWidth : spacing * 1000.0f;
}

void StiffenerGeometry(TY_TransverseBeam& beam, int st, const BulkheadRecord& bulkhead, const BhaStiffenerResult& result,
                       SpanGeometries& spans, ElementData& element, const BulbTable& bulbs)
{
  // Beam and spans are reset before the early return, so a caller never sees those of the previous
  // stiffener.
  beam = TY_TransverseBeam{};
  const SecondaryStiffRecord* stiffener = stiffItem(bulkhead.Stiffeners, st);
  const int count = std::min<int>(result.NbSpan, static_cast<int>(result.Spans.size()) - 1);
  spans.assign(static_cast<std::size_t>(std::max(count, 0)) + 1, SpanGeometry{});
  if (!stiffener || count < 1)
    return;
  const bool continuous = element.Kind == KindMultiSpan;
  // Only a continuous stiffener gets a beam. For a single span it stays empty, and the brackets
  // enter through coefficients further down.
  if (continuous) {
    beam.SpanCount = static_cast<std::int16_t>(count);
    beam.Spans.assign(static_cast<std::size_t>(count) + 1, TransBeamSpan{});
    beam.BracketAtStart = stiffener->Brackets[1].Fixed != SuiteFalse;
    beam.BracketAtEnd = stiffener->Brackets[2].Fixed != SuiteFalse;
  }

  for (int sp = 1; sp <= count; ++sp) {
    const BhaSpanResult& spanResult = result.Spans[static_cast<std::size_t>(sp)];
    const BhaSpanRecord* record = stiffItem(stiffener->Spans, sp);
    SpanGeometry& span = spans[static_cast<std::size_t>(sp)];

    const ScantlingRecord profile = CGeoStiff::SpanProfile(sp, *stiffener);
    // The profile is stored with both faces corroded. This has to precede the plating and the
    // properties below, which build on the same profile.
    span.ProfileType = CGeoStiff::SetProfile(netProfileOf(profile, 2.0 * spanResult.Corr, true), span.Geometry.Profile, bulbs);
    // A corrugation acts with its own flange as plating.
    if (profile.Type == 20)
      span.Geometry.CorrugationWidth = profile.hflan;
    // If the span has no strake record, the plate thicknesses stay at their defaults.
    if (const BhaStrakeRecord* strake = spanStrakeOf(bulkhead, spanResult.Band, spanResult.StrakeNo))
      setSpanPlate(span, strake->Th, strake->NetThickness);

    if (continuous) {
      TransBeamSpan& beamSpan = beam.Spans[static_cast<std::size_t>(sp)];
      beamSpan.Length = spanResult.Span;
      // The beam clamps a flagged end; its bracket gives the rigid zone there.
      if (sp == 1 && beam.BracketAtStart && record)
        beamSpan.BracketStart = record->LowerBrackLen;
      // Only the outermost ends can carry a rigid zone; brackets at intermediate supports are not
      // passed to the beam. With a single span in the beam, both tests can apply to it.
      if (sp == count && beam.BracketAtEnd && record)
        beamSpan.BracketEnd = record->UpperBrackLen;
      NetProperties properties;
      // The inertia includes the attached plating. The divisor is the step from cm4 to m4, so 5000
      // becomes 0.00005. If the properties cannot be computed, the beam span keeps its default
      // inertia.
      if (CGeoStiff::ComputeNetProperties(true, span.Geometry.Profile, AttachedWidth(span, spanResult.Spacing), bulbs, properties))
        beamSpan.Inertia = properties.Inertia / 100000000.0f;
    }
  }

  if (element.Kind != KindSingleSpan)
    return;
  element.Geometry = spans[1].Geometry;
  element.ProfileType = spans[1].ProfileType;
  NetProperties bare;
  // A plate width of 0 leaves the plating out, giving the bare profile that the bracket
  // coefficients are based on. The element's geometry has to be set first because the profile is
  // taken from it.
  if (CGeoStiff::ComputeNetProperties(true, element.Geometry.Profile, 0.0, bulbs, bare)) {
    element.Inertia = bare.Inertia;
    element.Area = bare.TotalArea;
    element.NeutralAxis = bare.NeutralAxis;
  }

  const BhaBracketRecord& lower = stiffener->Brackets[1];
  const BhaBracketRecord& upper = stiffener->Brackets[2];
  const bool atLower = lower.Length > 0.0f, atUpper = upper.Length > 0.0f;
  const float corr = result.Spans[1].Corr;
  // 1 is neutral: without brackets the coefficients change nothing.
  element.BracketW = element.BracketA = 1.0f;
  if (atLower && atUpper) {
    float m1 = 1.0f, n1 = 1.0f, m2 = 1.0f, n2 = 1.0f;
    endBracketCoefficients(m1, n1, element, lower, 2, corr, bulbs);
    endBracketCoefficients(m2, n2, element, upper, 2, corr, bulbs);
    // Each end is evaluated on its own with a count of 2, and the larger coefficient is kept, so
    // the end with the smaller reduction decides.
    element.BracketW = std::max(m1, m2);
    element.BracketA = std::max(n1, n2);
  } else if (atLower || atUpper) {
    // The results go straight into the element that is also passed for reading. This works because
    // the helper reads only its span, section and plate values, not the two coefficients.
    endBracketCoefficients(element.BracketW, element.BracketA, element, atLower ? lower : upper, 1, corr, bulbs);
  }
  // The modulus coefficient has a floor of 0.55 once there is a bracket: 0.50 and 0.48 at the two
  // ends give 0.50 above and 0.55 here. The area coefficient has no floor.
  if (atLower || atUpper)
    element.BracketW = std::max(element.BracketW, 0.55f);
}

float SectionModulusWithPlate(bool net, SpanGeometry& span, float plateThickness, float plateWidth, const BulbTable& bulbs,
                              float* shearArea)
{
  // The thickness passed in stays stored in the span after the call, in the net or the gross
  // fields only. A caller moving from point to point must therefore pass the plate thickness each
  // time and not rely on the stored one.
  if (net) {
    span.Geometry.PlateThicknessNet = plateThickness;
    span.Geometry.Profile.PlateThicknessNet = plateThickness;
  } else {
    span.Geometry.PlateThicknessGross = plateThickness;
    span.Geometry.Profile.PlateThicknessGross = plateThickness;
  }
  NetProperties properties;
  CGeoStiff::ComputeNetProperties(net, span.Geometry.Profile, plateWidth, bulbs, properties);
  // The shear area is optional; callers that want only the modulus leave the pointer null.
  if (shearArea)
    *shearArea = properties.WebArea;
  return properties.Modulus;
}

void MultiSpanRequirements(const BulkheadRecord& bulkhead, int st, SpanGeometries& spans, const PartialSafetyFactors& psf,
                           const BsdRecord& bsd, BhaStiffenerResult& result, const std::vector<BhaLoadCase>& loadCases,
                           const BulbTable& bulbs)
{
  const SecondaryStiffRecord* stiffener = stiffItem(bulkhead.Stiffeners, st);
  if (!stiffener)
    return;
  const std::int32_t direction = bulkhead.HV;
  const std::int16_t material = stiffener->Material;
  // A stiffener has one material along its length, so both ends and the middle share it; slot 0 is
  // a filler.
  const OneBased<std::int16_t, 3> materials{0, material, material, material};
  // The smallest of the three lengths is taken, so the loop stays inside both lists even if they
  // disagree with NbSpan.
  const int count = std::min<int>({result.NbSpan, static_cast<int>(result.Spans.size()) - 1, static_cast<int>(spans.size()) - 1});
  for (int sp = 1; sp <= count; ++sp) {
    BhaSpanResult& span = result.Spans[static_cast<std::size_t>(sp)];
    SpanGeometry& geometry = spans[static_cast<std::size_t>(sp)];
    const float width = AttachedWidth(geometry, span.Spacing);
    for (int e = 1; e <= 2; ++e) {
      float y = 0.0f, z = 0.0f;
      // Span sp runs from limit sp to limit sp + 1, so span 2 is checked at limits 2 and 3. The
      // strake may differ between the ends, hence a modulus for each.
      CGeoStiff::SpanLimitPoint(sp + e - 1, *stiffener, y, z, direction);
      span.WNet[static_cast<std::size_t>(e)] =
          SectionModulusWithPlate(true, geometry, netThicknessOfStrakeAt(bulkhead, y, z), width, bulbs, &span.ANet);
    }
    const int loads = std::min<int>(result.NbLoads, static_cast<int>(span.Loads.size()) - 1);
    for (int ld = 1; ld <= loads; ++ld) {
      BhaSpanLoad& load = span.Loads[static_cast<std::size_t>(ld)];
      float y = 0.0f, z = 0.0f;
      // MidPos is a fraction of the span: 0.4 on a span of 3 is a point 1.2 from its first limit.
      // It belongs to the load, so the strake there and the modulus are found anew for each load.
      CGeoStiff::SpanLimitPoint(sp, *stiffener, y, z, direction, load.MidPos * span.Span);
      // No shear area is requested, so the one stored for the span ends is kept.
      load.WNetMid = SectionModulusWithPlate(true, geometry, netThicknessOfStrakeAt(bulkhead, y, z), width, bulbs);
      const BhaLoadCase* loadCase = stiffItem(loadCases, ld);
      // Flooding is recognised by the first five characters of the label. A shorter label or a
      // missing load case simply counts as not flooding.
      const bool flooding = loadCase && loadCase->Label.compare(0, 5, "FLOOD") == 0;
      BeamLoadRequirements(load, psf, flooding, materials, bsd);
    }
  }
}

void BeamLoadRequirements(BhaSpanLoad& load, const PartialSafetyFactors& psf, bool flooding, const OneBased<std::int16_t, 3>& materials,
                          const BsdRecord& bsd)
{
  // The group selects the pair of safety factors whose product lowers the allowable stress.
  const int group = flooding ? 5 : 4;
  const double factors = static_cast<double>(psf.factor(group, 5)) * psf.factor(group, 6);
  OneBased<double, 3> sigma{};
  for (std::size_t k = 1; k <= 3; ++k) {
    sigma[k] = factors != 0.0 ? stiffYield(bsd, materials[k]) / factors : 0.0;
    // A point without allowable stress cannot carry its moment: nothing
    // divides by zero, the requirement is left at 0 only when there is no
    // moment to carry.
    const double moment = std::fabs(load.Point[k].Moment);
    // With a yield of 235 and factors of 1.224 the stress is 192, and a moment of 96 needs 96 *
    // 1000 / 192 = 500, as from kNm and N/mm2 to cm3.
    load.WReq[k] = sigma[k] > 0.0 ? static_cast<float>(moment * 1000.0 / sigma[k]) : (moment > 0.0 ? StiffHugeRatio : 0.0f);
  }
  for (std::size_t e = 1; e <= 2; ++e) {
    const double shear = std::fabs(load.Point[e].Shear);
    // Shear is checked at the two ends only, against half the allowable stress: a shear of 96 at
    // 192 needs 960 / 96 = 10.
    load.AReq[e] = sigma[e] > 0.0 ? static_cast<float>(shear * 10.0 / (0.5 * sigma[e])) : (shear > 0.0 ? StiffHugeRatio : 0.0f);
  }
}

void SpanRequirements(BhaStiffenerResult& result, SpanGeometries& spans, const ElementData& element, const BulkheadRecord& bulkhead,
                      const BulbTable& bulbs)
{
  // Without loads the spans are left as they are; neither the governing values nor the gross
  // modulus are written.
  if (result.NbLoads == 0)
    return;
  const bool single = element.Kind == KindSingleSpan;
  const int count = std::min<int>({result.NbSpan, static_cast<int>(result.Spans.size()) - 1, static_cast<int>(spans.size()) - 1});
  for (int sp = 1; sp <= count; ++sp) {
    BhaSpanResult& span = result.Spans[static_cast<std::size_t>(sp)];
    // The loop below only ever raises these values, so they must start from zero or an earlier run
    // could still govern.
    span.WRatio = span.WReq = span.ARatio = span.AReq = 0.0f;
    span.GovWPoint = span.GovWLoad = span.GovAPoint = span.GovALoad = 0;

    const int loads = std::min<int>(result.NbLoads, static_cast<int>(span.Loads.size()) - 1);
    for (int ld = 1; ld <= loads; ++ld) {
      BhaSpanLoad& load = span.Loads[static_cast<std::size_t>(ld)];
      OneBased<float, 3> r{};
      if (single) {
        // Entries 2 and 3 stay 0 for a single span, so point 1 is always its best.
        r[1] = stiffRatio(load.WReq[1], span.WNet[1]);
      } else {
        r[1] = stiffRatio(ContinuousFactor * load.WReq[1], span.WNet[1]);
        r[2] = stiffRatio(ContinuousFactor * load.WReq[2], span.WNet[2]);
        r[3] = stiffRatio(ContinuousFactor * load.WReq[3], load.WNetMid);
      }
      std::size_t best = 1;
      // The comparison is strict, so on a tie the lower point number is kept.
      for (std::size_t k = 2; k <= 3; ++k)
        if (r[k] > r[best])
          best = k;
      load.GovW = static_cast<std::int16_t>(best);
      // The largest ratio governs, not the largest requirement. An end needing 100 with 125
      // present gives 110 / 125 = 0.88, while a middle needing 90 with 100 present gives 0.99, so
      // the middle governs and WReq becomes 99. If no ratio is above 0, the governing point and
      // load stay 0.
      if (span.WRatio < r[best]) {
        span.GovWPoint = load.GovW;
        span.WRatio = r[best];
        span.GovWLoad = static_cast<std::int16_t>(ld);
        // The connection reduces a single span's requirement, not its ratio.
        const float factor = single ? MCompute::CoefficientByCode(element.Connection) : ContinuousFactor;
        span.WReq = load.WReq[best] * factor;
      }

      load.GovA = load.AReq[2] > load.AReq[1] ? 2 : 1;
      const float area = load.AReq[static_cast<std::size_t>(load.GovA)];
      // All loads of the span share one net shear area, so the largest required area also has the
      // largest ratio and can be compared directly.
      if (span.AReq < area) {
        span.GovAPoint = load.GovA;
        span.GovALoad = static_cast<std::int16_t>(ld);
        span.ARatio = stiffRatio(area, span.ANet);
        span.AReq = area;
      }
    }

    // The net modulus at the largest span moment differs from load to load, so only the governing
    // one is copied to the span. The renewal ratio later reads WNet by GovWPoint and depends on
    // this entry.
    if (span.GovWPoint == 3)
      if (const BhaSpanLoad* governing = stiffItem(span.Loads, span.GovWLoad))
        span.WNet[3] = governing->WNetMid;

    SpanGeometry& geometry = spans[static_cast<std::size_t>(sp)];
    const BhaStrakeRecord* strake = spanStrakeOf(bulkhead, span.Band, span.StrakeNo);
    // Uses the span's own strake at its gross thickness, or no plating if it has none, and leaves
    // the stored net thicknesses alone.
    span.WGross =
        SectionModulusWithPlate(false, geometry, strake ? strake->Th : 0.0f, AttachedWidth(geometry, span.Spacing), bulbs, &span.AGross);
    // Has to come last, since it takes the final WReq and WRatio over all loads together with the
    // gross modulus just computed.
    span.WLimit = CRuleShared::RequiredGrossModulus(span.WReq, span.Corr, geometry.ProfileType, span.WRatio, span.WGross);
  }
}

} // namespace Septrule::CLocalCriteria

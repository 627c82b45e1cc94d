/*
 * Turns the scantlings and supports of a transverse stiffener into a beam model and picks the load
 * entry that governs each span. The working record is filled first, then the points where
 * pressures are taken, then either the net profile of a single span or the model of the continuous
 * beam. Load entries are solved on that model, and their required moduli and shear areas are
 * compared with the actual section. No state is kept between calls: data, result, spans and beam
 * carry it, so each step relies on the earlier ones. Lists of spans, points, strakes and entries
 * run from index 1, with slot 0 a filler.
 */
#include "CLocalCritTrans.h"

#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "MCompute.h"
#include "Occur.h"
#include "Outils.h"
#include "ZqUtil32.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace KespRule::CLocalCritTrans {
namespace {
// Null stands for "no such occurrence": index 0, a negative index or one past the end. A list of
// size 4 therefore accepts 1 to 3, and callers test the pointer instead of the index.
const OccurrenceRecord* occurrenceOf(const OccurrenceList& list, int i)
{
  return i >= 1 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// A material outside 1 to 6 gives a yield stress of 0 rather than an out-of-range read of the
// table.
float yieldOf(const BsdRecord& bsd, int material)
{
  return material >= 1 && material <= 6 ? bsd.MatProps[static_cast<std::size_t>(material)][1] : 0.0f;
}

// An unknown strake counts as plating of thickness 0, so a failed strake search still gives a
// defined value to compute with.
float strakeValue(const std::vector<float>& values, int strake)
{
  return strake >= 1 && strake < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(strake)] : 0.0f;
}

float grossOf(const std::vector<StrakeRecord>& strakes, int strake)
{
  return strake >= 1 && strake < static_cast<int>(strakes.size()) ? strakes[static_cast<std::size_t>(strake)].Th : 0.0f;
}

// The initialiser is positional: type, then height, gross and net thickness of the web, then the
// same three for the flange. Swapping a gross and a net argument would compile without complaint.
ProfileDimensions profileOf(const ScantlingRecord& line, float netWeb, float netFlange)
{
  return {line.Type, line.hweb, line.tweb, netWeb, line.hflan, line.tflan, netFlange};
}

// The governing values of a span back to none.
void clearGoverning(TransSpanResult& span)
{
  // The selection keeps an entry only when it exceeds the value held, so these must be back at 0
  // before a span's entries are compared. Otherwise a larger result of an earlier run would
  // survive.
  span.ModulusEntry = span.ModulusPosition = 0;
  span.RequiredModulus = span.MinimumModulus = span.LoadModulus = span.ModulusRatio = 0.0f;
  span.ShearEntry = span.ShearPosition = 0;
  span.RequiredShearArea = span.ShearRatio = 0.0f;
  span.ProfileLimit = 0.0f;
}
} // namespace

// Starts from a fresh record, so the load types, draughts and bracket coefficients are at their
// defaults until later steps set them. The profile is entered here with its gross thicknesses as
// the net ones; the corrosion deduction is made span by span in PrepareBeamModel.
void InitialiseCriteriaData(TransCritData& data, const TransResult& result, const OccurrenceList& occurrences, const TransStiffRecord& trans,
                            const BsdRecord& bsd, const BulbTable& bulbs)
{
  data = TransCritData{};
  data.BeamModel = result.MultiSpan ? 4.0f : 3.0f;
  data.RightComp = result.RightComp;
  data.LeftComp = result.LeftComp;
  // Slot 0 is a filler, so a size above 1 means that a first span exists. Without one, the
  // position and span length stay 0.
  if (result.Spans.size() > 1) {
    if (const OccurrenceRecord* end = occurrenceOf(occurrences, result.Spans[1].EndOccurrence))
      data.Position = end->Position;
    data.Span = result.Spans[1].Length;
  }
  data.Spacing = result.Spacing;
  data.Material = trans.Mater;
  data.ReH = yieldOf(bsd, trans.Mater);
  data.Ry = static_cast<float>(CRuleKernel::EquivalentYield(data.ReH));
  data.Connection = trans.TypeConn;
  data.ProfileType = trans.Scant[1].Type;
  CGeoStiff::SetProfile(profileOf(trans.Scant[1], trans.Scant[1].tweb, trans.Scant[1].tflan), data.Geometry, bulbs);
}

// Fills position, direction and compartments only; the pressures are added to the points by the
// load functions. A point whose occurrence is not found keeps its zeros.
void BuildBeamPoints(std::vector<BeamPoint>& points, const TransCritData& data, const TransResult& result, const OccurrenceList& occurrences)
{
  (void)data;
  const int spans = std::max<int>(1, result.SpanCount);
  // One slot is added for the unused index 0. Three spans have 4 supports and so 5 slots; a single
  // span has 3 points and 4 slots.
  points.assign(static_cast<std::size_t>(result.MultiSpan ? spans + 1 : 3) + 1, BeamPoint{});
  // Position and compartments may come from different occurrences, which is why two indices are
  // passed.
  const auto place = [&](BeamPoint& point, int at, int compartmentsAt) {
    if (const OccurrenceRecord* o = occurrenceOf(occurrences, at)) {
      point.Y = o->Y;
      point.Z = o->Z;
      point.UY = o->TangentY[2];
      point.UZ = o->TangentZ[2];
    }
    if (const OccurrenceRecord* o = occurrenceOf(occurrences, compartmentsAt)) {
      point.RightComp = o->RightComp;
      point.LeftComp = o->LeftComp;
    }
  };
  if (result.Spans.size() < 2)
    return;
  const int firstEnd = result.Spans[1].EndOccurrence;
  // The first support takes its compartments from the end of the first span, since that is the
  // occurrence describing what lies beside the span.
  place(points[1], result.Spans[1].StartOccurrence, firstEnd);
  if (result.MultiSpan) {
    // Support i is the end of span i - 1, so support 2 closes span 1. The second bound guards
    // against a span count larger than the stored list.
    for (int i = 2; i <= spans + 1 && i - 1 < static_cast<int>(result.Spans.size()); ++i) {
      const int end = result.Spans[static_cast<std::size_t>(i - 1)].EndOccurrence;
      place(points[static_cast<std::size_t>(i)], end, end);
    }
    return;
  }
  place(points[2], firstEnd, firstEnd);
  // The lower end first; at one height the one nearer the centre line.
  if (points[2].Z < points[1].Z || (points[2].Z == points[1].Z && points[2].Y < points[1].Y))
    std::swap(points[1], points[2]);
  // The swap above must come first, as the direction computed here runs from the lower end to the
  // upper. Ends at (2, 0) and (5, 4) give the middle (3.5, 2), a distance of 5 and the unit vector
  // (0.6, 0.8).
  BeamPoint& middle = points[3];
  middle.Y = (points[1].Y + points[2].Y) / 2.0f;
  middle.Z = (points[1].Z + points[2].Z) / 2.0f;
  const float d = ZqUtil32::Distance(points[1].Y, points[1].Z, points[2].Y, points[2].Z);
  // Two coinciding ends would divide by 0; the direction then stays (0, 0).
  if (d > 0.0f) {
    middle.UY = (points[2].Y - points[1].Y) / d;
    middle.UZ = (points[2].Z - points[1].Z) / d;
  }
  if (const OccurrenceRecord* o = occurrenceOf(occurrences, firstEnd)) {
    middle.RightComp = o->RightComp;
    middle.LeftComp = o->LeftComp;
  }
}

// Index 2 is the bracket at the start and 3 the one at the end, in both BrackLen and Scant. The
// net area, inertia and neutral axis are read from data, so they must have been computed for the
// bare profile before this call.
void BracketCoefficients(const TransStiffRecord& trans, TransCritData& data, float plateNet, const BulbTable& bulbs)
{
  const BracketedStiffener stiffener{data.Span, data.NetArea, data.NetInertia, data.NeutralAxis, 0.0f, 0.0f, plateNet};
  const bool atStart = trans.BrackLen[2] > 0.0f, atEnd = trans.BrackLen[3] > 0.0f;
  const int count = (atStart ? 1 : 0) + (atEnd ? 1 : 0);
  float m = 1.0f, n = 1.0f;
  for (int end = 2; end <= 3; ++end) {
    if (!(trans.BrackLen[static_cast<std::size_t>(end)] > 0.0f))
      continue;
    const ScantlingRecord& line = trans.Scant[static_cast<std::size_t>(end)];
    // Each bracket starts from neutral factors of its own, so the result for the first does not
    // leak into the second.
    float mb = 1.0f, nb = 1.0f;
    CRuleShared::EndBracketFactors(mb, nb, stiffener, profileOf(line, line.tweb, line.tflan), trans.BrackLen[static_cast<std::size_t>(end)],
                                   count, bulbs);
    if (count == 1) {
      m = mb;
      n = nb;
    } else {
      // With two brackets the larger of their coefficients is kept (the first
      // bracket's seeds the comparison).
      m = end == 2 ? mb : std::max(m, mb);
      // Comparing the first bracket with the initial 1.0 instead would hide every pair of
      // coefficients below 1: 0.7 and 0.8 must give 0.8, not 1.0.
      n = end == 2 ? nb : std::max(n, nb);
    }
  }
  // A computed 0.42 is raised to 0.55. The shear coefficient has no such floor.
  data.ModulusCoefficient = std::max(m, 0.55f);
  data.ShearCoefficient = n;
}

// The first loop builds a geometry for every span in both cases. After it a single span needs its
// bare net profile and bracket coefficients, while several spans need inertias with attached
// plating for the beam solver.
void PrepareBeamModel(TY_TransverseBeam& beam, const TransStiffRecord& trans, TransResult& result, std::vector<TransSpanGeometry>& spans,
                      TransCritData& data, const std::vector<float>& netStrakes, const std::vector<StrakeRecord>& strakes, const BulbTable& bulbs)
{
  beam = TY_TransverseBeam{};
  // Bounded by the stored spans as well as by the count. An empty list gives -1 here, which the
  // max in the next statement turns into 0.
  const int count = std::min<int>(result.SpanCount, static_cast<int>(result.Spans.size()) - 1);
  spans.assign(static_cast<std::size_t>(std::max(count, 0)) + 1, TransSpanGeometry{});
  for (int s = 1; s <= count; ++s) {
    const TransSpanResult& span = result.Spans[static_cast<std::size_t>(s)];
    const ScantlingRecord& line = trans.Scant[1];
    TransSpanGeometry& geometry = spans[static_cast<std::size_t>(s)];
    // Corrosion is a thickness per face, so it is deducted twice: a 10 mm web with 0.5 mm per face
    // has 9 mm net.
    CGeoStiff::SetProfile(profileOf(line, line.tweb - 2.0f * span.Corrosion, line.tflan - 2.0f * span.Corrosion), geometry.Geometry, bulbs);
    geometry.PlateGross = grossOf(strakes, span.Strake);
    geometry.PlateNet = strakeValue(netStrakes, span.Strake);
    geometry.Geometry.PlateThicknessGross = geometry.PlateGross;
    geometry.Geometry.PlateThicknessNet = geometry.PlateNet;
  }
  // The beam was reset above, so its span count is 0 and SolveContinuousBeam will refuse it.
  if (count < 1)
    return;
  if (!result.MultiSpan) {
    NetProperties alone;
    // A plate width of 0 leaves the plating out: the bracket formulas work on the profile alone.
    // The three values must be in data before BracketCoefficients reads them.
    CGeoStiff::ComputeNetProperties(true, spans[1].Geometry, 0.0, bulbs, alone);
    data.NetInertia = alone.Inertia;
    data.NetArea = alone.TotalArea;
    data.NeutralAxis = alone.NeutralAxis;
    BracketCoefficients(trans, data, spans[1].PlateNet, bulbs);
    return;
  }
  beam.SpanCount = static_cast<std::int16_t>(count);
  beam.Spans.assign(static_cast<std::size_t>(count) + 1, TransBeamSpan{});
  beam.BracketAtStart = trans.BrackLen[2] > 0.0f;
  beam.BracketAtEnd = trans.BrackLen[3] > 0.0f;
  // Only the outer ends of the beam can carry brackets: the start of span 1 and the end of the
  // last span.
  beam.Spans[1].BracketStart = trans.BrackLen[2];
  beam.Spans[static_cast<std::size_t>(count)].BracketEnd = trans.BrackLen[3];
  for (int s = 1; s <= count; ++s) {
    TransSpanGeometry& geometry = spans[static_cast<std::size_t>(s)];
    NetProperties withPlate;
    // Spacing is in metres and the plate width in millimetres, so 0.7 becomes 700.
    CGeoStiff::ComputeNetProperties(true, geometry.Geometry, data.Spacing * 1000.0, bulbs, withPlate);
    // The continuous beam cannot be solved with a span of no stiffness. The stiffener is marked as
    // skipped with its cause and the beam is left partly filled, so the caller has to look at Skip
    // before using it.
    if (Outils::IsZero(withPlate.Inertia)) {
      result.Skip = 1;
      result.SkipCause = "the net inertia of span " + std::to_string(s) + " is 0";
      return;
    }
    // From cm⁴ to m⁴, to go with span lengths in metres: 5000 cm⁴ becomes 0.00005 m⁴.
    beam.Spans[static_cast<std::size_t>(s)].Inertia = withPlate.Inertia / 100000000.0f;
    beam.Spans[static_cast<std::size_t>(s)].Length = result.Spans[static_cast<std::size_t>(s)].Length;
  }
}

// The plate thickness given stays in the span's geometry after the call. The next call overwrites
// it, so no caller may rely on the geometry still holding the thickness of the span's own strake.
float SpanNetModulus(TransSpanGeometry& span, float plateThickness, float plateWidth, const BulbTable& bulbs, float* shearArea)
{
  span.Geometry.PlateThicknessNet = plateThickness;
  NetProperties properties;
  CGeoStiff::ComputeNetProperties(true, span.Geometry, plateWidth, bulbs, properties);
  if (shearArea)
    *shearArea = properties.WebArea;
  return properties.Modulus;
}

// The false passed on selects the gross thicknesses. As with the net modulus, the plate thickness
// is written into the geometry and remains there.
float SpanGrossProperties(TransSpanGeometry& span, float plateThickness, float plateWidth, float& area, const BulbTable& bulbs)
{
  span.Geometry.PlateThicknessGross = plateThickness;
  NetProperties properties;
  CGeoStiff::ComputeNetProperties(false, span.Geometry, plateWidth, bulbs, properties);
  area = properties.TotalArea;
  return properties.Modulus;
}

// Reads the pressures already stored in the points, turns them into line loads, solves the beam
// and writes its results to entry n of every span. The beam's inertias and lengths must come from
// PrepareBeamModel.
bool SolveContinuousBeam(const std::vector<BeamPoint>& points, TY_TransverseBeam& beam, int compartment, int side, int kind, int slot, int n,
                         std::vector<std::vector<TransLoadResult>>& entries, const PartialSafetyFactors& psf, bool seaOn, bool compartmentOn,
                         bool flooding, float spacing)
{
  // Sea and compartment press on opposite faces, so when both act the sea is deducted: 60 from the
  // compartment and 25 from the sea leave 35. Acting alone, either one is positive.
  const double sign = seaOn && compartmentOn ? -1.0 : 1.0;
  const int group = flooding ? 5 : 4;
  // Flooding uses its own group of partial safety factors; index 3 applies to the static part and
  // index 4 to the wave part.
  const double gS = psf.factor(group, 3), gW = psf.factor(group, 4);
  const std::size_t k = static_cast<std::size_t>(std::clamp(kind, 1, 2));
  const std::size_t sl = static_cast<std::size_t>(std::clamp(slot, 1, 8));
  const int count = beam.SpanCount;
  // Span s needs points s and s + 1. With the filler slot, 3 spans need at least 5 points and 4
  // entry lists.
  if (count < 1 || static_cast<int>(points.size()) < count + 2 || static_cast<int>(entries.size()) < count + 1)
    return false;
  const auto loadedSide = [&](const BeamPoint& p) { return side == 1 ? p.RightComp : p.LeftComp; };
  for (int s = 1; s <= count; ++s) {
    const BeamPoint& a = points[static_cast<std::size_t>(s)];
    const BeamPoint& b = points[static_cast<std::size_t>(s) + 1];
    // A and B are the static and wave pressures at the start of the span, C and D those at its
    // end; suffix 1 is the compartment and 2 the sea. A part that does not act stays 0.
    double A1 = 0, B1 = 0, C1 = 0, D1 = 0, A2 = 0, B2 = 0, C2 = 0, D2 = 0;
    if (compartmentOn && loadedSide(a) == compartment) {
      A1 = a.Compartment[k].Static;
      B1 = a.Compartment[k].Slots[sl];
      C1 = b.Compartment[k].Static;
      D1 = b.Compartment[k].Slots[sl];
    }
    if (seaOn) {
      A2 = sign * a.Sea.Static;
      B2 = sign * a.Sea.Slots[sl];
      C2 = sign * b.Sea.Static;
      D2 = sign * b.Sea.Slots[sl];
    }
    std::vector<TransLoadResult>& list = entries[static_cast<std::size_t>(s)];
    if (static_cast<int>(list.size()) <= n)
      list.resize(static_cast<std::size_t>(n) + 1);
    TransLoadResult& entry = list[static_cast<std::size_t>(n)];
    // The entry records the pressures before factors and spacing are applied; columns 3 and 4 are
    // the static and the wave part.
    entry.Points[1][3] = static_cast<float>(A1 + A2);
    entry.Points[1][4] = static_cast<float>(B1 + B2);
    entry.Points[2][3] = static_cast<float>(C1 + C2);
    entry.Points[2][4] = static_cast<float>(D1 + D2);
    TransBeamSpan& span = beam.Spans[static_cast<std::size_t>(s)];
    const double start[] = {A1, A2}, wave[] = {B1, B2}, endStatic[] = {C1, C2}, endWave[] = {D1, D2};
    // Compartment and sea go to the solver as two separate load components. With factors 1.0 and
    // 1.2, a static 50, a wave 20 and a spacing of 0.7 give (50 + 24) × 0.7 = 51.8 per metre.
    for (std::size_t c = 0; c < 2; ++c) {
      span.LoadStart[c] = static_cast<float>((gS * start[c] + gW * wave[c]) * spacing);
      span.LoadEnd[c] = static_cast<float>((gS * endStatic[c] + gW * endWave[c]) * spacing);
      if (span.LoadEnd[c] == 0.0f)
        span.ZeroEndLoad[c] = 1.0f;
    }
  }
  // On failure the pressures are already in the entries, but no moments or shear forces are
  // copied.
  if (ZqBeam(beam) == 0)
    return false;
  for (int s = 1; s <= count; ++s) {
    const TransBeamSpan& span = beam.Spans[static_cast<std::size_t>(s)];
    TransLoadResult& entry = entries[static_cast<std::size_t>(s)][static_cast<std::size_t>(n)];
    // Rows 1, 2 and 3 are the start, the end and the place of the largest moment; columns 1 and 2
    // are moment and shear force. No shear is recorded for row 3.
    entry.Points[1][1] = span.MomentStart;
    entry.Points[2][1] = span.MomentEnd;
    entry.Points[3][1] = span.MomentMax;
    entry.MaxPosition = span.MaxPosition;
    entry.Points[1][2] = span.ShearStart;
    entry.Points[2][2] = span.ShearEnd;
  }
  return true;
}

// Turns the moments and shear forces of one entry into a required modulus and shear area, by
// dividing them by the stress allowed under the partial safety factors.
void ComputeBeamStressRatios(TransLoadResult& entry, const PartialSafetyFactors& psf, bool flooding, float ry)
{
  const int group = flooding ? 5 : 4;
  const double gm = psf.factor(group, 5), gR = psf.factor(group, 6);
  const double allowable = gm * gR > 0.0 ? ry / (gm * gR) : 0.0;
  // Written as a negation so that a NaN is turned away as well as 0. The entry's required values
  // are then left as they were.
  if (!(allowable > 0.0))
    return;
  for (std::size_t i = 1; i <= 3; ++i) {
    // The sign of a moment does not matter for the modulus. With Ry 235 and factors whose product
    // is 1.25, the allowable stress is 188, and a moment of 94 kNm needs 94 × 1000 / 188 = 500
    // cm³.
    entry.Required[i] = static_cast<float>(std::fabs(entry.Points[i][1]) * 1000.0 / allowable);
    entry.LoadRequired[i] = entry.Required[i];
  }
  // Half the allowable stress is used in shear: 47 kN against 188 gives 47 × 10 / 94 = 5 cm².
  for (std::size_t i = 1; i <= 2; ++i)
    entry.RequiredShear[i] = static_cast<float>(std::fabs(entry.Points[i][2]) * 10.0 / (0.5 * allowable));
}

// Must follow the load functions, since it reads the moments and their positions from the stored
// entries.
void ComputeMultiSpanModuli(const TransCritData& data, int panel, int t, std::vector<TransSpanGeometry>& spans, const OccurrenceList& occurrences,
                            const PartialSafetyFactors& psf, const SectionRecord& section, const BsdRecord& bsd,
                            const std::vector<float>& netStrakes, TransResult& result, const BulbTable& bulbs)
{
  const float width = data.Spacing * 1000.0f;
  const std::int16_t material = MCompute::GetTransverseMaterial(section, static_cast<std::int16_t>(panel), static_cast<std::int16_t>(t));
  const float ry = static_cast<float>(CRuleKernel::EquivalentYield(yieldOf(bsd, material)));
  const int count = std::min<int>({result.SpanCount, static_cast<int>(result.Spans.size()) - 1, static_cast<int>(spans.size()) - 1});
  for (int s = 1; s <= count; ++s) {
    TransSpanResult& span = result.Spans[static_cast<std::size_t>(s)];
    TransSpanGeometry& geometry = spans[static_cast<std::size_t>(s)];
    const OccurrenceRecord* start = occurrenceOf(occurrences, span.StartOccurrence);
    const OccurrenceRecord* end = occurrenceOf(occurrences, span.EndOccurrence);
    // The plating may change along a span, so the strake is looked up at each section and its net
    // thickness used there. The strake number is kept for the gross check in
    // SelectGoverningResults.
    const auto modulusAt = [&](float at, std::int16_t& strake, float* shear) {
      strake = static_cast<std::int16_t>(Occur::FindStrakeAt(section, panel, at));
      return SpanNetModulus(geometry, strakeValue(netStrakes, strake), width, bulbs, shear);
    };
    span.NetModulusStart = modulusAt(start ? start->S : 0.0f, span.StartStrake, nullptr);
    // The shear area is taken once per span, from the section at its end.
    span.NetModulusEnd = modulusAt(end ? end->S : 0.0f, span.EndStrake, &span.NetShearArea);
    const float startS = start ? start->S : 0.0f;
    for (int e = 1; e <= span.EntryCount && e < static_cast<int>(span.Entries.size()); ++e) {
      TransLoadResult& entry = span.Entries[static_cast<std::size_t>(e)];
      // MaxPosition is a fraction of the span: a start at 2.0 m, a length of 3.0 m and a position
      // of 0.4 give 3.2 m. It differs between entries, hence a modulus for each entry.
      entry.MaxModulus = modulusAt(startS + entry.MaxPosition * span.Length, entry.MaxStrake, nullptr);
      // A prefix test: the kind has to begin with FLOOD, and finding the word further on is not
      // enough.
      const bool flooding = entry.Kind.rfind("FLOOD", 0) == 0;
      ComputeBeamStressRatios(entry, psf, flooding, ry);
    }
  }
}

// Reduces the entries of each span to one governing modulus and one governing shear area, which
// may come from different entries. The actual net moduli must already be in the spans and entries.
void SelectGoverningResults(TransResult& result, std::vector<TransSpanGeometry>& spans, const TransCritData& data, const SectionRecord& section,
                            int panel, const BulbTable& bulbs, const BsdRecord& bsd)
{
  if (result.Spans.size() < 2 || result.Spans[1].EntryCount < 1)
    return;
  const float width = data.Spacing * 1000.0f;
  const int count = std::min<int>({result.SpanCount, static_cast<int>(result.Spans.size()) - 1, static_cast<int>(spans.size()) - 1});
  for (int s = 1; s <= count; ++s) {
    TransSpanResult& span = result.Spans[static_cast<std::size_t>(s)];
    clearGoverning(span);
    for (int e = 1; e <= span.EntryCount && e < static_cast<int>(span.Entries.size()); ++e) {
      TransLoadResult& entry = span.Entries[static_cast<std::size_t>(e)];
      std::vector<float> ratios(4, 0.0f);
      if (!result.MultiSpan) {
        ratios.resize(2);
        // A section without a modulus gives a ratio of 0, which avoids the division but also means
        // that this position cannot govern.
        ratios[1] = span.NetModulusStart > 0.0f ? entry.Required[1] / span.NetModulusStart : 0.0f;
      } else {
        const float actual[] = {0.0f, span.NetModulusStart, span.NetModulusEnd, entry.MaxModulus};
        // The 1.1 is part of the ratio here and is applied to the governing requirement further
        // down. A required 500 against an actual 550 gives 500 / 550 × 1.1 = 1.0, just fulfilled.
        for (std::size_t i = 1; i <= 3; ++i)
          ratios[i] = actual[i] > 0.0f ? entry.Required[i] / actual[i] * 1.1f : 0.0f;
      }
      int position = 0;
      const float largest = Outils::MaxSingle(ratios, position);
      entry.ModulusPosition = static_cast<std::int16_t>(position);
      // The strict comparison keeps the first of several equal entries, and a ratio of 0 selects
      // none.
      if (position >= 1 && largest > span.ModulusRatio) {
        const std::size_t i = static_cast<std::size_t>(position);
        span.ModulusRatio = largest;
        span.ModulusPosition = static_cast<std::int16_t>(position);
        span.ModulusEntry = static_cast<std::int16_t>(e);
        span.RequiredModulus = entry.Required[i];
        span.MinimumModulus = entry.Minimum[i];
        span.LoadModulus = entry.LoadRequired[i];
      }
      const std::vector<float> shears = {0.0f, entry.RequiredShear[1], result.MultiSpan ? entry.RequiredShear[2] : 0.0f};
      int shearPosition = 0;
      const float shear = Outils::MaxSingle(shears, shearPosition);
      entry.ShearPosition = static_cast<std::int16_t>(shearPosition);
      // The net shear area is the same for all entries of a span, so the largest required area
      // also has the largest ratio.
      if (shearPosition >= 1 && shear > span.RequiredShearArea) {
        span.ShearPosition = static_cast<std::int16_t>(shearPosition);
        span.ShearEntry = static_cast<std::int16_t>(e);
        span.RequiredShearArea = shear;
        span.ShearRatio = span.NetShearArea > 0.0f ? shear / span.NetShearArea : 0.0f;
      }
    }
    if (!result.MultiSpan) {
      // The end connection scales the requirement, not the ratio.
      const float factor = MCompute::EndFactor(data.Connection);
      span.RequiredModulus *= factor;
      span.MinimumModulus *= factor;
      span.LoadModulus *= factor;
    } else if (span.ModulusEntry != 0) {
      // Applied after the selection, once, to match the factor already contained in the ratio.
      span.RequiredModulus *= 1.1f;
      if (!Outils::IsLongShip(bsd.Sd[1]) && (data.Position == 4 || data.Position == 5)) {
        // Side frames of a short ship: never below the rule minimum.
        double c0 = 0.75;
        if (section.Main.SectX > 0.8 * bsd.Sd[1])
          c0 *= 1.1;
        const double c = CRuleKernel::LimitByLength(bsd.Sd[1], bsd.Sd[2]);
        // Saves the requirement from the loads before the rule minimum may replace it two
        // statements below.
        span.LoadModulus = span.RequiredModulus;
        // With c0 0.75, a spacing of 0.6 m, a span of 2.5 m and c equal to 100, this gives 0.75 ×
        // 0.6 × 2.5 × 1000 = 1125 cm³.
        span.MinimumModulus = static_cast<float>(c0 * data.Spacing * span.Length * std::pow(c, 1.5));
        span.RequiredModulus = std::max(span.RequiredModulus, span.MinimumModulus);
      }
    }
    // Position 3 lies at a different place for each entry, so the span takes modulus and strake
    // from the governing one. This must precede the strake choice below, which reads MaxStrake.
    if (span.ModulusPosition == 3 && span.ModulusEntry >= 1) {
      const TransLoadResult& entry = span.Entries[static_cast<std::size_t>(span.ModulusEntry)];
      span.MaxModulus = entry.MaxModulus;
      span.MaxStrake = entry.MaxStrake;
    }
    if (span.ModulusPosition >= 1 && span.ModulusPosition <= 3) {
      const std::int16_t strakes[] = {0, span.StartStrake, span.EndStrake, span.MaxStrake};
      // The gross section is taken where the modulus governs: the strake at the start, at the end
      // or at the largest moment. A single span has one strake for all.
      span.GrossStrake = result.MultiSpan ? strakes[span.ModulusPosition] : span.Strake;
      const std::vector<StrakeRecord>& records = section.Panels[static_cast<std::size_t>(panel)].Strakes;
      span.GrossModulus = SpanGrossProperties(spans[static_cast<std::size_t>(s)], grossOf(records, span.GrossStrake), width, span.GrossArea, bulbs);
    }
    const float netWeb = spans[static_cast<std::size_t>(s)].Geometry.WebThicknessNet;
    span.WebRatio = netWeb > 0.0f ? span.MinimumWeb / netWeb : 0.0f;
    // Comes last because it needs the final requirement, the ratio and the gross modulus set
    // above.
    span.ProfileLimit =
      CRuleShared::RequiredGrossModulus(span.RequiredModulus, span.Corrosion, data.ProfileType, span.ModulusRatio, span.GrossModulus);
  }
}
} // namespace KespRule::CLocalCritTrans

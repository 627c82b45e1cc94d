// The loads of an element by load case: one load for every pressure source,
// load case and variant that applies, on each side of the bulkhead, each with
// the element's requirement under it.

#include "BhaLocalCriteria.h"
#include "BhaPressure.h"
#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "MHyperShared.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Septrule::CLocalCriteria {
namespace {

std::size_t at(int i)
{
  return static_cast<std::size_t>(i);
}

bool isStiffener(const ElementData& element)
{
  return element.Kind != KindPlatePanel;
}

int spanCount(const BhaStiffenerResult* stiffener)
{
  // Without a stiffener, as for a plate panel, there are no spans and the call keeps no span
  // loads.
  return stiffener ? std::max<int>(stiffener->NbSpan, 0) : 0;
}

// The loads one call adds, each list 1..count.
struct CallLoads
{
  // The lists start with their unused element 0, so that load n stands at index n.
  std::vector<BhaLoadCase> Descriptions{1};
  std::vector<BhaEppLoad> EppLoads{1};
  std::vector<std::vector<BhaSpanLoad>> SpanLoads; // [span 1..n][load 1..count]
  int Count = 0;

  explicit CallLoads(int spans) : SpanLoads(at(spans) + 1, std::vector<BhaSpanLoad>(1)) {}

  // Opens load Count + 1 in every list; returns its number.
  int open()
  {
    // All lists grow together, so the number returned is valid in each of them, whatever the
    // element's kind. The resize may move the elements: a reference to a load must not be kept
    // across the next open.
    ++Count;
    Descriptions.resize(at(Count) + 1);
    EppLoads.resize(at(Count) + 1);
    for (auto& loads : SpanLoads)
      loads.resize(at(Count) + 1);
    return Count;
  }
};

// The pressures of one side at a point of the element that is not one of its
// load points (the largest span moment of a beam).
using PointPressures = std::function<void(LoadPoint& point)>;

// Everything a load of one call needs besides its case.
struct LoadContext
{
  BhaResults& Results;
  int Bulkhead;
  const ElementData& Element;
  const LoadPoints& Points;
  TY_TransverseBeam& Beam;
  const BsdRecord& Bsd;
  const BhaRecord& Bha;
  BhaStiffenerResult* Stiffener;
  CallLoads& Loads;
  // Set by any load whose beam could not be solved and read once in finish, so that the remaining
  // loads are still added.
  bool BeamFailed = false;
};

const LoadPoint& point(const LoadPoints& points, int i)
{
  return points[at(i)];
}

// The kernel's view of a single span under check.
::EppRecord singleSpanRecord(const ElementData& element, const BsdRecord& bsd)
{
  ::EppRecord r;
  // A material number outside 1..6 gives a yield stress of 0 instead of a read outside the table.
  r.YieldStress = element.Mat >= 1 && element.Mat <= 6 ? bsd.MatProps[at(element.Mat)][1] : 0.0f;
  r.PanelType = element.Position;
  r.LoadType = {0, element.SideCargo[1], element.SideCargo[2]};
  r.Spacing = element.S;
  r.Span = element.L;
  r.EquivalentYield = element.Ry;
  r.Material = element.Mat;
  r.Factor1 = element.BracketW;
  r.Factor2 = element.BracketA;
  return r;
}

// The point at the fraction `position` of span j's length from its start,
// along the line of its two limits.
LoadPoint pointAlongSpan(const LoadPoints& points, int j, float length, float position)
{
  // Span j lies between points j and j + 1. The distance position * length is turned into a share
  // of the distance d between the limits: 0.5 of a 5 m span between (0, 0) and (3, 4) gives s =
  // 0.5 and the point (1.5, 2). Limits that coincide give the start point. The pressure blocks of
  // the new point are still empty.
  const LoadPoint& a = point(points, j);
  const LoadPoint& b = point(points, j + 1);
  LoadPoint p;
  const float dy = b.Y - a.Y, dz = b.Z - a.Z;
  const float d = std::sqrt(dy * dy + dz * dz);
  const float s = d > 0.0f ? position * length / d : 0.0f;
  p.Y = a.Y + s * dy;
  p.Z = a.Z + s * dz;
  return p;
}

void reportUnsolvedBeam(const LoadContext& context)
{
  // The stiffener's number is its place in the bulkhead's result list, found from its address; it
  // stays 0 when the stiffener is not held in that list.
  const std::vector<BhaStiffenerResult>& stiffeners = context.Results.Bulkheads[at(context.Bulkhead)].Stiffeners;
  int number = 0;
  if (!stiffeners.empty() && context.Stiffener >= stiffeners.data() && context.Stiffener < stiffeners.data() + stiffeners.size())
    number = static_cast<int>(context.Stiffener - stiffeners.data());
  const std::string name = at(context.Bulkhead) < context.Bha.Bulkheads.size() ? context.Bha.Bulkheads[at(context.Bulkhead)].Name : "";
  MHyperShared::TraceMessage("Bulkhead ¤ (¤), stiffener ¤: the beam of its spans cannot be solved; the stiffener is not calculated.",
                             {context.Bulkhead, name, number});
}

// Adds one load: case c, variant v, pressure block k, pressure index i.
void addLoad(LoadContext& context, int c, int v, int k, int i, bool flooding, int side, const PointPressures& pressuresAt)
{
  // The load is opened before the element's kind is looked at. A load that cannot be computed thus
  // keeps its number and its description, and later loads stay in step with the LoadCases.
  const int n = context.Loads.open();
  const ElementData& element = context.Element;
  const LoadPoints& points = context.Points;
  BhaLoadCase& description = context.Loads.Descriptions[at(n)];
  description.Case = static_cast<std::int16_t>(c);
  description.Variant = static_cast<std::int16_t>(v);
  // The origin is taken from point 1 and stands for the whole load.
  description.Label = point(points, 1).Blocks[at(k)].Origin;

  // A plate panel has a single load point, so only point 1 is read.
  if (element.Kind == KindPlatePanel) {
    BhaEppLoad& load = context.Loads.EppLoads[at(n)];
    const PressureBlock& block = point(points, 1).Blocks[at(k)];
    load.Ps = block.Ps;
    load.Pw = block.Pw[at(i)];
    PlateThicknessForLoad(load, element, context.Results.Psf, flooding);
    return;
  }
  if (element.Kind == KindSingleSpan) {
    SpanPressures pS{}, pW{};
    OneBased<float, 3> pointZ{};
    // A single span needs points 1..3 filled: its two limits and, as point 3, its middle.
    for (int p = 1; p <= 3; ++p) {
      const PressureBlock& block = point(points, p).Blocks[at(k)];
      pS[at(p)] = block.Ps;
      pW[at(p)] = block.Pw[at(i)];
      pointZ[at(p)] = point(points, p).Z;
    }
    if (context.Loads.SpanLoads.size() < 2)
      return;
    BhaSpanLoad& load = context.Loads.SpanLoads[1][at(n)];
    // The single span is checked at its midpoint.
    load.Point[1].Ps = pS[3];
    load.Point[1].Pw = pW[3];
    float W = 0.0f, A = 0.0f, Wmin = 0.0f, W0 = 0.0f;
    // The kernel gets the pressures at all three points, although the load itself records only
    // those of the middle. W and A come back as the required modulus and shear area and are kept
    // in slot 1.
    CRuleShared::ComputeTransverseSpanData(pS, pW, singleSpanRecord(element, context.Bsd), pointZ, context.Results.Psf, context.Bsd,
                                           flooding ? 1 : 0, W, A, context.Bha.X, c, Wmin, W0);
    load.WReq[1] = W;
    load.AReq[1] = A;
    return;
  }
  if (!context.Stiffener)
    return;
  const bool onSide = element.StiffenerSide == side;
  // The beam is also solved for a load from the side without the stiffener, with no pressure on
  // it, so that both sides give a load of the same numbering.
  if (!SolveBeamModel(points, context.Beam, onSide, k, i, n, context.Loads.SpanLoads, context.Results.Psf, flooding, *context.Stiffener)) {
    context.BeamFailed = true;
    return;
  }
  if (!onSide)
    return; // the other side's pressures do not load the stiffener
  // The pressures beside the largest span moment, at that point of the span.
  const int spans = std::min<int>(context.Stiffener->NbSpan, static_cast<int>(points.size()) - 2);
  for (int j = 1; j <= spans && at(j) < context.Stiffener->Spans.size(); ++j) {
    BhaSpanLoad& load = context.Loads.SpanLoads[at(j)][at(n)];
    // MidPos was set by SolveBeamModel just before, so this step cannot come ahead of the
    // solution. The pressures are computed anew at that point, not interpolated between the
    // limits.
    LoadPoint p = pointAlongSpan(points, j, context.Stiffener->Spans[at(j)].Span, load.MidPos);
    pressuresAt(p);
    load.Point[3].Ps = p.Blocks[at(k)].Ps;
    load.Point[3].Pw = p.Blocks[at(k)].Pw[at(i)];
  }
}

// Appends what the call added and reports a beam that could not be solved,
// once for the stiffener.
void finish(LoadContext& context, BhaStrakeResult* strake, int eppIndex)
{
  // NotCalc outlives the call. When the cargo loads have already marked the stiffener, a failure
  // under the sloshing loads gives no second message.
  if (context.BeamFailed && context.Stiffener && context.Stiffener->NotCalc != 1) {
    context.Stiffener->NotCalc = 1;
    reportUnsolvedBeam(context);
  }
  if (context.Loads.Count <= 0)
    return;
  // Stays null for a stiffener and for an EPP index outside the strake; a plate panel's loads are
  // then dropped by AppendLoads.
  BhaEppResult* epp = nullptr;
  if (context.Element.Kind == KindPlatePanel && strake && eppIndex >= 1 && at(eppIndex) < strake->Epp.size())
    epp = &strake->Epp[at(eppIndex)];
  std::vector<BhaLoadCase>& loadCases = context.Results.Bulkheads[at(context.Bulkhead)].LoadCases;
  AppendLoads(context.Element, epp, context.Stiffener, loadCases, context.Loads.EppLoads, context.Loads.SpanLoads,
              context.Loads.Descriptions, context.Loads.Count);
}

bool bulkheadExists(const BhaResults& results, int bulkhead)
{
  return bulkhead >= 1 && at(bulkhead) < results.Bulkheads.size();
}

} // namespace

PressureSource DefaultPressures(const BhaResults& results, int bulkhead, const ElementData& element, const BsdRecord& bsd,
                                const BhaRecord& bha)
{
  // A bulkhead the arrangement does not hold leaves this null, and both routines then return 0 and
  // leave the point's blocks as they were.
  const BulkheadRecord* record = bulkhead >= 1 && at(bulkhead) < bha.Bulkheads.size() ? &bha.Bulkheads[at(bulkhead)] : nullptr;
  const std::vector<CompartmentAccelerations>* accelerations =
      bulkheadExists(results, bulkhead) ? &results.Bulkheads[at(bulkhead)].CompAccel : nullptr;
  PressureSource source;
  // The element is copied, but bsd, bha and the accelerations are only referred to. They must
  // outlive the source, and the list of bulkhead results must not be resized while it is in use.
  source.Tank = [record, accelerations, element, &bsd, &bha](bool liquid, bool bulk, bool flooding, int side, LoadPoint& point) {
    if (!record || side < 1 || side > 2)
      return 0;
    CPressure::HopperData hopper;
    hopper.StoolVolume = bha.StoolVol;
    hopper.HopperBreadth = side == 1 ? bha.ForeHopBreadth : bha.AftHopBreadth;
    hopper.HopperTop = side == 1 ? bha.ForeHopTop : bha.AftHopTop;
    // Stands in when the results hold no accelerations for this side: the pressures are then
    // computed with default values.
    const CompartmentAccelerations none{};
    const CompartmentAccelerations& a = accelerations && at(side) < accelerations->size() ? (*accelerations)[at(side)] : none;
    return CPressure::ComputeTankPressures(liquid, bulk, flooding, bsd, record->Compartments[at(side)], hopper, a, side,
                                           element.SideCond[at(side)], element.SideCargo[at(side)], point.Y, point.Z, 0.0f, 1.0f, 0.0f,
                                           point.Blocks);
  };
  // The sloshing distribution runs from the lowest level of the contour; an
  // upper stool may reduce the impact by its height.
  const float zMin = record ? record->Box[2] : 0.0f;
  const float stoolHeight = record ? record->Box[5] - record->ZHigh : 0.0f;
  const bool stoolReduction = record && (record->Stool2On & record->Flag3) != 0;
  // Points into the results, so the motions are those at the time of the call, not those at the
  // time the source was made.
  const ShipMotions* motions = &results.Motions;
  source.Sloshing = [record, element, motions, zMin, stoolHeight, stoolReduction, &bsd](int side, LoadPoint& point) {
    if (!record || side < 1 || side > 2)
      return 0;
    return CPressure::ComputeSloshingPressures(bsd, record->Compartments[at(side)], side, *motions, element.SideCond[at(side)], point.Z,
                                               zMin, stoolReduction, stoolHeight, point.Blocks);
  };
  return source;
}

void AddCargoLoads(BhaResults& results, int eppIndex, int bulkhead, const ElementData& element, LoadPoints& points, TY_TransverseBeam& beam,
                   const BsdRecord& bsd, const BhaRecord& bha, BhaStrakeResult* strake, BhaStiffenerResult* stiffener)
{
  AddCargoLoadsFrom(DefaultPressures(results, bulkhead, element, bsd, bha), results, eppIndex, bulkhead, element, points, beam, bsd, bha,
                    strake, stiffener);
}

void AddSloshingLoads(BhaResults& results, int eppIndex, int bulkhead, const ElementData& element, LoadPoints& points,
                      TY_TransverseBeam& beam, const BsdRecord& bsd, const BhaRecord& bha, BhaStrakeResult* strake,
                      BhaStiffenerResult* stiffener)
{
  AddSloshingLoadsFrom(DefaultPressures(results, bulkhead, element, bsd, bha), results, eppIndex, bulkhead, element, points, beam, bsd, bha,
                       strake, stiffener);
}

// Fills the points' blocks for one side, adds the loads that read them, then refills the blocks
// for flooding. With one cargo source, all cases and variants on and no case chosen, a side gives
// 4 x 2 cargo loads and 2 flooding loads, so two such sides give 20.
void AddCargoLoadsFrom(const PressureSource& pressures, BhaResults& results, int eppIndex, int bulkhead, const ElementData& element,
                       LoadPoints& points, TY_TransverseBeam& beam, const BsdRecord& bsd, const BhaRecord& bha, BhaStrakeResult* strake,
                       BhaStiffenerResult* stiffener)
{
  if (!bulkheadExists(results, bulkhead) || points.size() < 2)
    return;
  // A plate panel drops any stiffener passed with it, so its loads cannot reach the spans.
  BhaStiffenerResult* owner = isStiffener(element) ? stiffener : nullptr;
  CallLoads loads(spanCount(owner));
  LoadContext context{results, bulkhead, element, points, beam, bsd, bha, owner, loads};

  LoadCaseMatrix caseOn{};
  CRuleShared::SelectLoadCases(2, bha.SymFlag, results.Run.PsfKind, 0, caseOn);
  const int chosenCase = results.Run.LoadCase;
  // 0 means every case. A choice of 5 matches none of the cases 1..4 used here, which leaves only
  // the sloshing loads.
  const auto caseWanted = [chosenCase](int c) { return chosenCase == 0 || chosenCase == c; };

  for (int side = 1; side <= 2; ++side) {
    const int cargo = element.SideCargo[at(side)];
    if (cargo >= 1 && cargo <= 6) {
      int m = 0;
      // Every point is filled before the first load is added, because a beam load reads the points
      // of all its spans at once. m keeps the count of the last point and is used for all of them.
      for (std::size_t p = 1; p < points.size(); ++p)
        m = pressures.Tank(true, true, false, side, points[p]);
      const PointPressures cargoAt = [&pressures, side](LoadPoint& p) { pressures.Tank(true, true, false, side, p); };
      // The pressure index runs through both variants of a case before the next case: c = 3 with v
      // = 2 gives 2 * 2 + 2 = 6. No more than the 3 blocks of a point are read.
      for (int k = 1; k <= std::min(m, 3); ++k)
        for (int c = 1; c <= 4; ++c)
          for (int v = 1; v <= 2; ++v)
            if (caseOn[at(v)][at(c)] && caseWanted(c))
              addLoad(context, c, v, k, 2 * (c - 1) + v, false, side, cargoAt);
    }
    // Flooding loads a side whatever its compartment holds.
    for (std::size_t p = 1; p < points.size(); ++p)
      pressures.Tank(false, false, true, side, points[p]);
    const PointPressures floodAt = [&pressures, side](LoadPoint& p) { pressures.Tank(false, false, true, side, p); };
    // Flooding uses block 1 and pressure index 1 in both cases and is marked as variant 0. The
    // refill has overwritten the cargo pressures in the points, so the cargo loads have to be
    // added before it.
    for (int c = 1; c <= 2; ++c)
      if (caseWanted(c))
        addLoad(context, c, 0, 1, 1, true, side, floodAt);
  }
  finish(context, strake, eppIndex);
}

void AddSloshingLoadsFrom(const PressureSource& pressures, BhaResults& results, int eppIndex, int bulkhead, const ElementData& element,
                          LoadPoints& points, TY_TransverseBeam& beam, const BsdRecord& bsd, const BhaRecord& bha, BhaStrakeResult* strake,
                          BhaStiffenerResult* stiffener)
{
  if (results.Run.PsfKind == 2 || !bulkheadExists(results, bulkhead) || points.size() < 2)
    return;
  if (bulkhead < 1 || at(bulkhead) >= bha.Bulkheads.size())
    return;
  const BulkheadRecord& record = bha.Bulkheads[at(bulkhead)];
  // Element 0 is a filler that lets the side number 1 or 2 serve as index.
  const bool risk[3] = {false, record.Compartments[1].LoadFlag[1] != 0, record.Compartments[2].LoadFlag[1] != 0};
  if (!risk[1] && !risk[2])
    return;
  BhaStiffenerResult* owner = isStiffener(element) ? stiffener : nullptr;
  CallLoads loads(spanCount(owner));
  LoadContext context{results, bulkhead, element, points, beam, bsd, bha, owner, loads};
  const int chosenCase = results.Run.LoadCase;

  for (int side = 1; side <= 2; ++side) {
    const int cargo = element.SideCargo[at(side)];
    // Narrower than for the cargo loads, which accept load types up to 6.
    const bool tank = cargo >= 1 && cargo <= 3;
    if (!tank || !risk[side])
      continue;
    for (std::size_t p = 1; p < points.size(); ++p)
      pressures.Sloshing(side, points[p]);
    const PointPressures sloshingAt = [&pressures, side](LoadPoint& p) { pressures.Sloshing(side, p); };
    // Sloshing and impact are checked as load case a1 only.
    for (int k = 1; k <= 2; ++k)
      if (chosenCase == 0 || chosenCase == 5)
        addLoad(context, 1, 1, k, 1, false, side, sloshingAt);
  }
  finish(context, strake, eppIndex);
}

void PlateThicknessForLoad(BhaEppLoad& load, const ElementData& element, const PartialSafetyFactors& factors, bool flooding)
{
  const int group = flooding ? 2 : 1;
  const double gS2 = factors.factor(group, 3), gW2 = factors.factor(group, 4);
  const double gR = factors.factor(group, 5), gm = factors.factor(group, 6);
  // The longer side comes first, then the shorter one.
  const double ca = CRuleShared::AspectRatioCoefficient(element.L, element.S);
  // Leaves before the division by Ry; a missing yield stress gives a required thickness of 0.
  if (element.Ry <= 0.0f) {
    load.TReq = 0.0f;
    return;
  }
  const double p = std::fabs(gS2 * load.Ps + gW2 * load.Pw);
  // S in m and the pressure in kN/m2 give the thickness in mm. With ca = 1, S = 0.8, gR * gm * p =
  // 94 and Ry = 235 the root is 0.632 and the result about 7.5 mm. The absolute value above makes
  // the direction of the pressure irrelevant.
  load.TReq = static_cast<float>(14.9 * ca * element.S * std::sqrt(gR * gm * p / element.Ry));
}

void AppendLoads(const ElementData& element, BhaEppResult* epp, BhaStiffenerResult* stiffener, std::vector<BhaLoadCase>& loadCases,
                 const std::vector<BhaEppLoad>& eppLoads, const std::vector<std::vector<BhaSpanLoad>>& spanLoads,
                 const std::vector<BhaLoadCase>& descriptions, int count)
{
  if (count <= 0)
    return;
  int old = 0;
  if (element.Kind == KindPlatePanel) {
    if (!epp)
      return;
    old = std::max<int>(epp->NbLoads, 0);
    // The loads of earlier calls stay in front: with 20 loads held and 2 new ones, the new ones
    // become 21 and 22.
    epp->Loads.resize(at(old + count) + 1);
    for (int i = 1; i <= count && at(i) < eppLoads.size(); ++i)
      epp->Loads[at(old + i)] = eppLoads[at(i)];
    epp->NbLoads = static_cast<std::int16_t>(old + count);
  } else {
    if (!stiffener)
      return;
    old = std::max<int>(stiffener->NbLoads, 0);
    for (int j = 1; j <= stiffener->NbSpan && at(j) < stiffener->Spans.size(); ++j) {
      std::vector<BhaSpanLoad>& loads = stiffener->Spans[at(j)].Loads;
      // Done before the check on spanLoads, so that each span has as many loads as NbLoads says,
      // with default values where the call brought none.
      loads.resize(at(old + count) + 1);
      if (at(j) >= spanLoads.size())
        continue;
      for (int i = 1; i <= count && at(i) < spanLoads[at(j)].size(); ++i)
        loads[at(old + i)] = spanLoads[at(j)][at(i)];
    }
    stiffener->NbLoads = static_cast<std::int16_t>(old + count);
  }
  // Entry i describes load i of every element of the bulkhead: the first
  // element that reaches it writes it, later ones leave it.
  const int upper = static_cast<int>(loadCases.size()) - 1;
  // The descriptions are shared by load number, so the elements of a bulkhead must add their loads
  // in the same order. An element that stays within the entries already held changes nothing.
  const int newCount = old + count;
  if (upper >= newCount)
    return;
  loadCases.resize(at(newCount) + 1);
  // With 10 entries held, old = 0 and 12 new loads, only entries 11 and 12 are written, from
  // descriptions 11 and 12. Subtracting old turns the element's load number back into the number
  // within this call.
  for (int e = std::max(upper, old) + 1; e <= newCount; ++e)
    if (at(e - old) < descriptions.size())
      loadCases[at(e)] = descriptions[at(e - old)];
}

} // namespace Septrule::CLocalCriteria

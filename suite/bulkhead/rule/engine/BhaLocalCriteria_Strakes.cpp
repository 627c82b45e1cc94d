// The plating of the chosen bulkheads: every EPP of every strake under its
// loads and the rule minimum, then the strake by its governing EPP.

#include "BhaLocalCriteria.h"
#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "FiBhaResult.h"
#include "MHyperShared.h"
#include "Outils.h"

#include <algorithm>
#include <cmath>

namespace Septrule::CLocalCriteria {
namespace {

// Works out the thickness that bulkhead plating needs and compares it with the net thickness it
// has. ComputeAllStrakes passes each chosen bulkhead to ComputeBulkheadStrakes, which builds an
// element per EPP from its cell, adds the loads, then lets EppRequirements reduce them to one
// governing load and StrakeRequirements reduce the EPPs to one strake result. Everything is
// written in place into BhaResults, so the cells, EPPs, net thicknesses and compartment
// accelerations must be computed beforehand. Indexes start at 1; slot 0 is never visited.
std::size_t strakeIndex(int i)
{
  return static_cast<std::size_t>(i);
}

// The kernel's view of an EPP for its minimum thickness.
::EppRecord minimumRecord(const ElementData& element, const BsdRecord& bsd)
{
  ::EppRecord r;
  // Indexed without a range check: the caller has already dropped strakes whose material is
  // outside 1 to 6.
  r.YieldStress = bsd.MatProps[strakeIndex(element.Mat)][1];
  r.PanelType = element.Position;
  r.LoadType = {0, element.SideCargo[1], element.SideCargo[2]};
  r.Spacing = element.S;
  r.Span = element.L;
  r.EquivalentYield = element.Ry;
  r.Material = element.Mat;
  return r;
}

std::string bulkheadName(const BhaRecord& bha, int b)
{
  return strakeIndex(b) < bha.Bulkheads.size() ? bha.Bulkheads[strakeIndex(b)].Name : std::string();
}

} // namespace

// Above 1 the plate is too thin: 12 required over 10 actual gives 1.2. A zero actual thickness
// gives a huge finite number instead of a division by zero, even when nothing is required.
float RatioOf(float required, float actual)
{
  return actual == 0.0f ? 1e38f : required / actual;
}

void ComputeAllStrakes(const BhaRecord& bha, BhaResults& results, const BsdRecord& bsd)
{
  // An empty list gives -1, so the loop does not run.
  const int count = static_cast<int>(bha.Bulkheads.size()) - 1;
  for (int b = 1; b <= count; ++b) {
    if (!results.Run.chosen(b))
      continue;
    std::string status = "Strake Local Criteria bulkhead ";
    status += std::to_string(b);
    MHyperShared::SetStatusText(status);
    ComputeBulkheadStrakes(b, bsd, bha, results);
  }
}

void ComputeBulkheadStrakes(int b, const BsdRecord& bsd, const BhaRecord& bha, BhaResults& results)
{
  if (b < 1 || strakeIndex(b) >= bha.Bulkheads.size() || strakeIndex(b) >= results.Bulkheads.size())
    return;
  const BulkheadRecord& bulkhead = bha.Bulkheads[strakeIndex(b)];
  BhaBulkheadResult& bulkheadResult = results.Bulkheads[strakeIndex(b)];
  // Named here so that the reference below stays valid when the bulkhead has no cell grid.
  const BhaCellGrid noGrid;
  const BhaCellGrid& grid = strakeIndex(b) < results.Cells.size() ? results.Cells[strakeIndex(b)] : noGrid;

  ElementData pattern;
  pattern.Kind = KindPlatePanel;
  pattern.Position = -5;
  for (int j = 1; j <= 2; ++j) {
    const CompartmentRecord& compartment = bulkhead.Compartments[strakeIndex(j)];
    pattern.SideCargo[strakeIndex(j)] = static_cast<std::int16_t>(compartment.VloaT);
    // The same rule as PrepareBulkheadCompartments: condition 2 when MainDest is 1, otherwise
    // condition 1. The two must agree, since the accelerations are prepared for that condition.
    pattern.SideCond[strakeIndex(j)] = compartment.MainDest == 1 ? 2 : 1;
  }

  for (int s = 1; s < static_cast<int>(bulkheadResult.Strakes.size()); ++s) {
    BhaStrakeResult& strake = bulkheadResult.Strakes[strakeIndex(s)];
    const int band = strake.Band, number = strake.StrakeNo;
    if (band < 1 || strakeIndex(band) >= bulkhead.Bands.size() || number < 1 ||
        strakeIndex(number) >= bulkhead.Bands[strakeIndex(band)].Strakes.size())
      continue;
    const BhaStrakeRecord& record = bulkhead.Bands[strakeIndex(band)].Strakes[strakeIndex(number)];
    // The lower edge of the band: the level stored for the band beneath, or the bulkhead's own
    // Box[3] for the first band.
    const float zLow = band >= 2 ? bulkhead.Bands[strakeIndex(band - 1)].z : bulkhead.Box[3];

    // A fresh copy for each strake, so no thickness or material carries over from the previous
    // one.
    ElementData element = pattern;
    element.Geometry.PlateThicknessGross = record.Th;
    element.Geometry.PlateThicknessNet = record.NetThickness;
    element.Mat = record.Material;
    if (Outils::IsZero(record.Th))
      continue; // no plating: nothing to check
    if (strake.NbEpp <= 0 || strake.Epp.size() < 2) {
      MHyperShared::TraceMessage("Bulkhead ¤ (¤), strake ¤ has no plate panel: it is not checked.", {b, bulkheadName(bha, b), s});
      continue;
    }
    // The range test comes before the table access; a material outside it gets 0 and is reported
    // just below.
    const float yield = element.Mat >= 1 && element.Mat <= 6 ? bsd.MatProps[strakeIndex(element.Mat)][1] : 0.0f;
    if (yield <= 0.0f) {
      MHyperShared::TraceMessage("Bulkhead ¤ (¤), strake ¤: its material ¤ has no yield stress; it is not checked.",
                                 {b, bulkheadName(bha, b), s, static_cast<int>(element.Mat)});
      continue;
    }
    element.K = static_cast<float>(CRuleKernel::MaterialFactor(yield));
    element.Ry = static_cast<float>(CRuleKernel::EquivalentYield(yield));
    element.E = static_cast<float>(CRuleKernel::YoungModulus(element.Mat, bsd));
    element.Nu = 0.3f;

    // Slot 0 is not an EPP, so 5 slots hold at most 4 even if NbEpp says 6.
    const int epps = std::min<int>(strake.NbEpp, static_cast<int>(strake.Epp.size()) - 1);
    for (int e = 1; e <= epps; ++e) {
      BhaEppResult& epp = strake.Epp[strakeIndex(e)];
      if (!grid.hasCell(epp.CellY, epp.CellZ))
        continue;
      const BhaCell& cell = grid.cell(epp.CellY, epp.CellZ);
      // The spacing is the shorter side whichever way the cell lies: 2.4 by 0.8 gives S = 0.8 and
      // L = 2.4.
      element.S = std::min(cell.Breadth, cell.Height);
      element.L = std::max(cell.Breadth, cell.Height);
      element.LoadY = cell.RefY;
      // The load point is never taken below the strake's band: with zLow 2.0, a RefZ of 1.5
      // becomes 2.0.
      element.LoadZ = std::max(zLow, cell.RefZ);
      LoadPoints points(2);
      points[1].Y = element.LoadY;
      points[1].Z = element.LoadZ;

      epp.TMini = CRuleShared::MinimumPlateThickness(minimumRecord(element, bsd), bsd, &bulkhead.Compartments[1], &bulkhead.Compartments[2],
                                                     bha.X, 0);
      // Plating has no stiffener, so the load routines receive a default beam and stiffener
      // result.
      TY_TransverseBeam beam;
      BhaStiffenerResult noStiffener;
      AddCargoLoads(results, e, b, element, points, beam, bsd, bha, &strake, &noStiffener);
      AddSloshingLoads(results, e, b, element, points, beam, bsd, bha, &strake, &noStiffener);
      // Needs TMini and the loads set above; the trace after it then shows the finished values.
      EppRequirements(strake, e, record);
      FiBhaResult::WriteEppTrace(b, s, e, epp, element.S, element.L, bulkheadResult.LoadCases);
    }
    StrakeRequirements(strake, record);
  }
}

void EppRequirements(BhaStrakeResult& strake, int e, const BhaStrakeRecord& record)
{
  if (e < 1 || strakeIndex(e) >= strake.Epp.size())
    return;
  BhaEppResult& epp = strake.Epp[strakeIndex(e)];
  const float a = strake.CorrMax, tn = record.NetThickness;
  epp.TLoad = 0.0f;
  epp.GovLoad = 0;
  // The strict comparison keeps the first of equal loads: 8, 10, 10 gives GovLoad 2 and TLoad 10.
  // With no positive requirement, GovLoad stays 0.
  for (int k = 1; k <= epp.NbLoads && strakeIndex(k) < epp.Loads.size(); ++k)
    if (epp.TLoad < epp.Loads[strakeIndex(k)].TReq) {
      epp.GovLoad = static_cast<std::int16_t>(k);
      epp.TLoad = epp.Loads[strakeIndex(k)].TReq;
    }
  epp.TLoadRound = CRuleShared::RoundThickness(epp.TLoad, a);
  epp.TLoadRatio = RatioOf(epp.TLoadRound, tn);
  // The gross value adds the corrosion addition to the unrounded net one: 9.3 with an addition of
  // 2 gives 11.3.
  epp.TLoadGross = epp.TLoad + a;
  epp.TMiniRound = CRuleShared::RoundThickness(epp.TMini, a);
  epp.TMiniRatio = RatioOf(epp.TMiniRound, tn);
  epp.TMiniGross = epp.TMini + a;
  epp.TReq = std::max(epp.TLoad, epp.TMini);
}

void StrakeRequirements(BhaStrakeResult& strake, const BhaStrakeRecord& record)
{
  const float a = strake.CorrMax, tn = record.NetThickness;
  // The maxima below start from these values, so a second run without the reset would keep older,
  // larger results.
  strake.TMini = strake.TMiniGross = strake.TLoad = strake.TLoadGross = 0.0f;
  strake.GovEpp = 0;
  const int epps = std::min<int>(strake.NbEpp, static_cast<int>(strake.Epp.size()) - 1);
  for (int e = 1; e <= epps; ++e) {
    const BhaEppResult& epp = strake.Epp[strakeIndex(e)];
    strake.TMini = std::max(strake.TMini, epp.TMini);
    strake.TMiniGross = std::max(strake.TMiniGross, epp.TMiniGross);
    // GovEpp follows the load thickness only; the minimum may come from another EPP. With loads 9
    // and 8 and minimums 7 and 10, GovEpp is 1 while TReq becomes 10.
    if (strake.TLoad < epp.TLoad) {
      strake.GovEpp = static_cast<std::int16_t>(e);
      strake.TLoad = epp.TLoad;
    }
    strake.TLoadGross = std::max(strake.TLoadGross, epp.TLoadGross);
  }
  strake.TMiniRound = CRuleShared::RoundThickness(strake.TMini, a);
  strake.TMiniRatio = RatioOf(strake.TMiniRound, tn);
  strake.TLoadRound = CRuleShared::RoundThickness(strake.TLoad, a);
  strake.TLoadRatio = RatioOf(strake.TLoadRound, tn);
  strake.TReq = std::max(strake.TLoad, strake.TMini);
  // Taken from the unrounded requirement, unlike the two ratios above.
  strake.TReqRatio = RatioOf(strake.TReq, tn);
  strake.TReqGross = std::max(strake.TLoadGross, strake.TMiniGross);
  strake.TReqRound = std::max(strake.TLoadRound, strake.TMiniRound);
  // The corrosion addition turns the rounded net requirement into a gross one: 9.5 with an
  // addition of 2 gives 11.5. A zero stays zero, so a strake without a requirement does not show
  // the addition alone.
  if (!Outils::IsZero(strake.TReqRound))
    strake.TReqRound += a;
  // Reached only by strakes that were really checked; those skipped for missing plating, panels or
  // yield stress never get here.
  strake.Done = true;
}

} // namespace Septrule::CLocalCriteria

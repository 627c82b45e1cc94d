/*
 * Turns gross scantlings into net ones, in two passes that share the arrangement and the results.
 * ComputeStrakeNetThickness takes the corrosion of both sides off each strake, using the panels
 * already listed for it. ComputeStiffenerScantlings then rebuilds the stiffeners of corrugated
 * bulkheads, measures the spans of every stiffener, and finds for each span its governing strake
 * and corrosion addition. The strake pass has to run first, because equal parts of a span are
 * decided by the net thickness of their strakes.
 */
#include "CIniSecondary.h"

#include "BhaMethod.h"
#include "CCells.h"
#include "CRuleKernel.h"
#include "GrKesp_Geometry.h"
#include "MHyperShared.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Septrule::CIniSecondary {
namespace {
constexpr float Tolerance = 0.001f;
// Marks a stiffener made from a corrugation; its web sizes are filled in late, so the test for a
// missing web must let this type through.
constexpr std::int32_t CorrugationProfile = 20;

int lastOf(const auto& list)
{
  return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// Gives null for element 0 and for any number past the end, so callers can pass a band or strake
// number that was never found and test the pointer.
template <class T> const T* itemAt(const std::vector<T>& list, int i)
{
  return i >= 1 && i <= lastOf(list) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

template <class T> T* itemAt(std::vector<T>& list, int i)
{
  return i >= 1 && i <= lastOf(list) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// The corrosion table of the rules, mm: by the compartment's main
// destination, a sub-kind and a flag; only steel (kind code 1) corrodes.
float CorrosionAddition(int materialKind, std::int32_t mainDestination, int subKind, bool flag)
{
  if (materialKind != 1)
    return 0.0f;
  switch (mainDestination) {
  case 1: // ballast
    return flag ? 1.0f : 1.25f;
  case 2: // cargo oil, fuel oil
    if (subKind == 1 || subKind == 3)
      return flag ? 0.75f : 1.0f;
    if (subKind == 2)
      return flag ? 0.5f : 1.0f;
    return 0.0f;
  case 4: // dry bulk
    if (subKind == 1)
      return 1.0f;
    if (subKind == 2)
      return 1.75f;
    if (subKind == 3)
      return flag ? 1.0f : 1.5f;
    return 0.0f;
  case 5: // spoil
    return 2.0f;
  case 7: // other destination
    return 0.5f;
  default:
    return 0.0f;
  }
}

// The kind code of material m of the ship data, 0 for a material it does
// not hold.
int MaterialKind(const BsdRecord& bsd, int material)
{
  if (material < 1 || material >= static_cast<int>(bsd.MaterialIndexes.size()))
    return 0;
  // The code is stored as a float, so it is rounded: 0.9999 must give 1, where a plain cast would
  // give 0 and the material would not corrode.
  return static_cast<int>(std::lround(bsd.MaterialIndexes[static_cast<std::size_t>(material)]));
}

// The plating starts at the stool's level when there is a lower stool, else at the bottom of the
// box; this is the lower edge of the first band.
float PlatingBottom(const BulkheadRecord& bulkhead)
{
  return bulkhead.Stool1On != SuiteFalse ? bulkhead.Stool1Z : bulkhead.Box[2];
}

// The point of limit j of the stiffener, (y, z).
void LimitPoint(const SecondaryStiffRecord& stiffener, int j, std::int32_t direction, float& y, float& z)
{
  const float along = j >= 1 && j <= lastOf(stiffener.Ends) ? stiffener.Ends[static_cast<std::size_t>(j)] : 0.0f;
  if (direction == 1) {
    y = stiffener.Pos;
    z = along;
  } else {
    y = along;
    z = stiffener.Pos;
  }
}

// A strake that is not found counts as 0 thick, so no real strake can be thinner than it on equal
// parts.
float StrakeNet(const BulkheadRecord& bulkhead, int band, int strake)
{
  const StrakeBandRecord* b = itemAt(bulkhead.Bands, band);
  const BhaStrakeRecord* s = b ? itemAt(b->Strakes, strake) : nullptr;
  return s ? s->NetThickness : 0.0f;
}

void Report(const std::string& text, const Outils::Args& arguments)
{
  MHyperShared::TraceMessage(text, arguments);
}
} // namespace
} // namespace Septrule::CIniSecondary

// Translates the compartment, the element kind and the closeness to the compartment top into a row
// of the corrosion table. For cargo oil, plating gets 0.5 away from the top and stiffeners 0.75,
// and both get 1.0 near it.
float Septrule::CIniSecondary::SideCorrosionAddition(int kind, int materialKind, float z, const CompartmentRecord& compartment,
                                                     float halfDepth)
{
  const float top = compartment.VcoG[9];
  const bool nearTop = CRuleKernel::IsNearLevel(z, top);
  switch (compartment.MainDest) {
  case 1:
    // Ballast gets the higher 1.25 only near a top that is at or above half the depth; a lower
    // tank keeps 1.0 everywhere.
    return CorrosionAddition(materialKind, 1, 0, !nearTop || top < halfDepth);
  case 2:
    return CorrosionAddition(materialKind, 2, kind == 1 ? 2 : (kind == 2 ? 3 : 0), !nearTop);
  case 4:
    // For dry bulk the higher value, 1.75, is for plating away from the top; stiffeners, and
    // plating near the top, get 1.0.
    return CorrosionAddition(materialKind, 4, !nearTop && kind == 1 ? 2 : 1, false);
  default:
    return CorrosionAddition(materialKind, compartment.MainDest, 0, false);
  }
}

// Each panel gets its own additions, but the strake has one net thickness, set by its worst panel.
// With 1.25 fore and 0.5 aft the sum is 1.75, and a strake of 12 keeps 10.25.
void Septrule::CIniSecondary::ComputeStrakeNetThickness(BhaRecord& bha, BhaResults& results, const BsdRecord& bsd)
{
  const float halfDepth = bsd.Sd[3] / 2.0f;
  const int bulkheads = std::min(lastOf(bha.Bulkheads), lastOf(results.Bulkheads));
  for (int b = 1; b <= bulkheads; ++b) {
    MHyperShared::SetStatusText("Compute net scantling on bulkhead " + std::to_string(b));
    BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(b)];
    const BhaCellGrid* grid = itemAt(results.Cells, b);
    for (BhaStrakeResult& strakeResult : results.Bulkheads[static_cast<std::size_t>(b)].Strakes) {
      StrakeBandRecord* band = itemAt(bulkhead.Bands, strakeResult.Band);
      BhaStrakeRecord* strake = band ? itemAt(band->Strakes, strakeResult.StrakeNo) : nullptr;
      // Element 0 and numbers without a strake in the arrangement end here, before anything is
      // written.
      if (!strake)
        continue;
      const int materialKind = MaterialKind(bsd, strake->Material);
      float largest = 0.0f;
      for (int e = 1; e <= lastOf(strakeResult.Epp); ++e) {
        BhaEppResult& epp = strakeResult.Epp[static_cast<std::size_t>(e)];
        if (!grid || !grid->hasCell(epp.CellY, epp.CellZ))
          continue;
        const float z = grid->cell(epp.CellY, epp.CellZ).RefZ;
        epp.CorrFore = SideCorrosionAddition(1, materialKind, z, bulkhead.Compartments[1], halfDepth);
        epp.CorrAft = SideCorrosionAddition(1, materialKind, z, bulkhead.Compartments[2], halfDepth);
        largest = std::max(largest, epp.CorrFore + epp.CorrAft);
      }
      strakeResult.CorrMax = largest;
      // Never below 0, even where corrosion exceeds the gross thickness; a strake without panels
      // keeps its gross thickness.
      strake->NetThickness = std::max(0.0f, strake->Th - largest);
    }
  }
}

void Septrule::CIniSecondary::ComputeStiffenerScantlings(const BsdRecord& bsd, BhaRecord& bha, BhaResults& results)
{
  const int bulkheads = lastOf(bha.Bulkheads);
  // Resizing, unlike assigning anew, keeps the strake results that earlier steps stored in these
  // bulkheads.
  results.Bulkheads.resize(static_cast<std::size_t>(bulkheads) + 1);
  const BhaCellGrid noGrid;
  for (int b = 1; b <= bulkheads; ++b) {
    BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(b)];
    // The rebuild has to come before the spans are measured, since it replaces the whole stiffener
    // list.
    if (bulkhead.Type == Corrugated)
      MakeCorrugationStiffeners(bulkhead);
    const BhaCellGrid* grid = itemAt(results.Cells, b);
    ComputeStiffenerSpans(results.Bulkheads[static_cast<std::size_t>(b)].Stiffeners, grid ? *grid : noGrid, bulkhead, b);
  }
  MHyperShared::SetStatusText("Net Scantling");
  // Runs once the spans of all bulkheads are known, because it works on the span results filled in
  // the loop above.
  ComputeStiffenerNetScantlings(bsd, bha, results);
}

void Septrule::CIniSecondary::MakeCorrugationStiffeners(BulkheadRecord& bulkhead)
{
  const int lines = lastOf(bulkhead.Corrugations);
  // The old stiffeners go even when there are too few lines to make new ones, which leaves the
  // bulkhead without any.
  bulkhead.Stiffeners.clear();
  if (lines < 2)
    return;
  bulkhead.Stiffeners.resize(1);
  // Lines are taken in pairs, 1 with 2, 3 with 4, and an odd last line is left out: five lines
  // give two stiffeners. Lines at 0.4 and 1.0 put the stiffener at 0.7.
  for (int k = 1; k <= lines / 2; ++k) {
    SecondaryStiffRecord stiffener;
    stiffener.Scant.Type = CorrugationProfile;
    stiffener.Pos =
        0.5f * (bulkhead.Corrugations[static_cast<std::size_t>(2 * k - 1)].Y + bulkhead.Corrugations[static_cast<std::size_t>(2 * k)].Y);
    bulkhead.Stiffeners.push_back(stiffener);
  }
  BhaMethod::ComputeStiffenerSpans(bulkhead, {});
}

// Writes the results of each stiffener from its span limits and the grid. A stiffener marked
// NotCalc still gets its spans filled in, so the result lists keep the same numbering as the
// arrangement.
void Septrule::CIniSecondary::ComputeStiffenerSpans(std::vector<BhaStiffenerResult>& stiffenerResults, const BhaCellGrid& grid,
                                                    const BulkheadRecord& bulkhead, int bulkheadNumber)
{
  const int stiffeners = lastOf(bulkhead.Stiffeners);
  if (stiffeners < 1) {
    stiffenerResults.clear();
    return;
  }
  // On a corrugated bulkhead the load breadths come from a working grid
  // whose lines are the corrugation stiffeners themselves.
  BhaCellGrid working;
  // Points to the working grid unless the bulkhead is of a skin type; for a type not named here
  // that grid stays empty.
  const BhaCellGrid* cells = &working;
  if (bulkhead.Type == SingleSkin || bulkhead.Type == DoubleSkin)
    cells = &grid;
  else if (bulkhead.Type == Corrugated)
    CCells::ComputeBulkheadCells(bulkhead, working, CCells::GridOfStiffeners);

  const std::int32_t direction = bulkhead.HV;
  const bool endsMeet = bulkhead.EndsCoincide != SuiteFalse;
  stiffenerResults.assign(static_cast<std::size_t>(stiffeners) + 1, BhaStiffenerResult{});
  for (int s = 1; s <= stiffeners; ++s) {
    const SecondaryStiffRecord& stiffener = bulkhead.Stiffeners[static_cast<std::size_t>(s)];
    BhaStiffenerResult& result = stiffenerResults[static_cast<std::size_t>(s)];
    // Spans need both their limits.
    const int spans = std::min(lastOf(stiffener.Spans), std::max(lastOf(stiffener.Ends) - 1, 0));
    result.NbSpan = static_cast<std::int16_t>(spans);
    result.MultiSpan = spans > 1;

    OneBased<float, 2> cuts{};
    const std::int32_t count = GrKesp::FindBheadCut(bulkhead, stiffener.Pos, direction == 0 ? 2 : 1, cuts);
    const bool noProfile = stiffener.Scant.Type != CorrugationProfile && (stiffener.Scant.tweb == 0.0f || stiffener.Scant.hweb == 0.0f);
    // When both reasons hold, the message is about the outline.
    if (noProfile || count >= 3) {
      result.NotCalc = 1;
      if (count >= 3)
        Report("Bulkhead ¤ '¤', ordinary stiffener ¤ crosses the outline ¤ times: not calculated",
               {bulkheadNumber, bulkhead.Name, s, count});
      else
        Report("Bulkhead ¤ '¤', ordinary stiffener ¤ has no web height or thickness: not calculated", {bulkheadNumber, bulkhead.Name, s});
    }

    result.Spans.assign(static_cast<std::size_t>(spans) + 1, BhaSpanResult{});
    bool reductionReported = false;
    for (int j = 1; j <= spans; ++j) {
      BhaSpanResult& span = result.Spans[static_cast<std::size_t>(j)];
      const float start = stiffener.Ends[static_cast<std::size_t>(j)], end = stiffener.Ends[static_cast<std::size_t>(j) + 1];
      span.Spacing = SpanLoadBreadth(stiffener, j, *cells, direction, endsMeet);
      // Abscissae run from the first limit and ignore the span reduction. With limits 1, 4 and 6.5
      // and a reduction of 0.2, span 2 goes from 3 to 5.5 while its Span is 2.3.
      span.SStart = j == 1 ? 0.0f : result.Spans[static_cast<std::size_t>(j) - 1].SEnd;
      span.Span = end - start;
      span.SEnd = end - stiffener.Ends[1];
      // A reduction that leaves nothing of the span cannot be checked: the
      // stiffener is left out (the run goes on) and keeps its unreduced
      // length.
      if (span.Span - stiffener.SpanRed <= 0.0f) {
        result.NotCalc = 1;
        // One such span takes out the whole stiffener, but the message is given once, not for
        // every span.
        if (!reductionReported)
          Report("Error in span reduction calculation: bulkhead ¤ '¤', ordinary stiffener ¤ not calculated",
                 {bulkheadNumber, bulkhead.Name, s});
        reductionReported = true;
      } else {
        span.Span -= stiffener.SpanRed;
      }
    }
  }
}

float Septrule::CIniSecondary::SpanLoadBreadth(const SecondaryStiffRecord& stiffener, int j, const BhaCellGrid& grid,
                                               std::int32_t direction, bool endsMeet)
{
  float y = 0.0f, z = 0.0f;
  LimitPoint(stiffener, j, direction, y, z);
  // A start that lies on a grid line must count as just past it, so that the search returns the
  // cell beyond the line and not the one before.
  y += Tolerance;
  z += Tolerance;
  const auto firstAbove = [](const std::vector<float>& levels, float value) {
    const int upper = static_cast<int>(levels.size()) - 1;
    if (upper < 1)
      return 1;
    for (int k = 1; k <= upper; ++k)
      if (levels[static_cast<std::size_t>(k)] > value)
        return k;
    // A point past the last line gets a number one beyond the grid; such a cell does not exist and
    // adds nothing to the breadth.
    return upper + 1;
  };
  const int i = firstAbove(grid.LevelsY, y), k = firstAbove(grid.LevelsZ, z);
  const auto breadth = [&grid](int ci, int cj) { return grid.hasCell(ci, cj) ? grid.cell(ci, cj).Breadth : 0.0f; };
  const auto height = [&grid](int ci, int cj) { return grid.hasCell(ci, cj) ? grid.cell(ci, cj).Height : 0.0f; };
  float first = 0.0f, second = 0.0f;
  if (direction == 1) {
    // On the centre line of a half outline the first cell lies on both
    // sides of the stiffener (its mirror image).
    first = i > 1 ? breadth(i - 1, k) : (endsMeet ? 0.0f : breadth(1, k));
    second = breadth(i, k);
  } else if (direction == 0) {
    first = k > 1 ? height(i, k - 1) : 0.0f;
    second = height(i, k);
  }
  // Half of each neighbour: cells of 0.8 and 0.6 give 0.7. A horizontal stiffener on the lowest
  // line takes half the cell above it alone.
  return 0.5f * (first + second);
}

void Septrule::CIniSecondary::ComputeStiffenerNetScantlings(const BsdRecord& bsd, BhaRecord& bha, BhaResults& results)
{
  const float halfDepth = bsd.Sd[3] / 2.0f;
  const int bulkheads = std::min(lastOf(bha.Bulkheads), lastOf(results.Bulkheads));
  for (int b = 1; b <= bulkheads; ++b) {
    BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(b)];
    std::vector<BhaStiffenerResult>& stiffenerResults = results.Bulkheads[static_cast<std::size_t>(b)].Stiffeners;
    // A plain stiffener stands on one side of the plating, so only the compartment on that side
    // corrodes it.
    const std::size_t sideCompartment = bulkhead.Side == 0 ? 1 : 2;
    const bool corrugated = bulkhead.Type == Corrugated;
    const int stiffeners = std::min(lastOf(bulkhead.Stiffeners), lastOf(stiffenerResults));
    for (int s = 1; s <= stiffeners; ++s) {
      BhaStiffenerResult& stiffenerResult = stiffenerResults[static_cast<std::size_t>(s)];
      // Has to come first: the corrugation profile and the material below depend on the strake
      // found for the span.
      AssignSpanStrakes(s, stiffenerResult, bulkhead);
      for (int j = 1; j <= lastOf(stiffenerResult.Spans); ++j) {
        BhaSpanResult& span = stiffenerResult.Spans[static_cast<std::size_t>(j)];
        if (corrugated)
          SetCorrugationSpanProfiles(bulkhead, span.Band, span.StrakeNo, s);
        const SecondaryStiffRecord& stiffener = bulkhead.Stiffeners[static_cast<std::size_t>(s)];
        const int materialKind = MaterialKind(bsd, BhaMethod::SpanMaterial(j, stiffener));
        const float z = stiffener.Ends[static_cast<std::size_t>(j)];
        if (corrugated)
          span.Corr = 0.5f * (SideCorrosionAddition(2, materialKind, z, bulkhead.Compartments[2], halfDepth) +
                              SideCorrosionAddition(2, materialKind, z, bulkhead.Compartments[1], halfDepth));
        else
          span.Corr = SideCorrosionAddition(2, materialKind, z, bulkhead.Compartments[sideCompartment], halfDepth);
      }
    }
  }
}

// A single span takes the strake at its middle. With several spans, each starts with the strake at
// its start limit and walks on, strake by strake or band by band, while UpdateGoverningStrake
// keeps the best one so far.
void Septrule::CIniSecondary::AssignSpanStrakes(int s, BhaStiffenerResult& stiffenerResult, const BulkheadRecord& bulkhead)
{
  const SecondaryStiffRecord* stiffener = itemAt(bulkhead.Stiffeners, s);
  if (!stiffener)
    return;
  const std::int32_t direction = bulkhead.HV;
  const int spans = std::min(lastOf(stiffenerResult.Spans), std::max(lastOf(stiffener->Ends) - 1, 0));
  int band = 0, strake = 0;
  if (!stiffenerResult.MultiSpan) {
    // Without a span there is no second limit to read and no span result to write to.
    if (spans < 1)
      return;
    const float middle = 0.5f * (stiffener->Ends[1] + stiffener->Ends[2]);
    if (direction == 1)
      BhaMethod::FindStrakeAt(bulkhead, stiffener->Pos, middle, band, strake);
    else
      BhaMethod::FindStrakeAt(bulkhead, middle, stiffener->Pos, band, strake);
    stiffenerResult.Spans[1].Band = static_cast<std::int16_t>(band);
    stiffenerResult.Spans[1].StrakeNo = static_cast<std::int16_t>(strake);
    return;
  }
  for (int j = 1; j <= spans; ++j) {
    BhaSpanResult& span = stiffenerResult.Spans[static_cast<std::size_t>(j)];
    float y = 0.0f, z = 0.0f;
    LimitPoint(*stiffener, j, direction, y, z);
    BhaMethod::FindStrakeAt(bulkhead, y, z, band, strake);
    span.Band = static_cast<std::int16_t>(band);
    span.StrakeNo = static_cast<std::int16_t>(strake);
    const StrakeBandRecord* bandRecord = itemAt(bulkhead.Bands, band);
    const BhaStrakeRecord* strakeRecord = bandRecord ? itemAt(bandRecord->Strakes, strake) : nullptr;
    if (!strakeRecord)
      continue;
    // The length from the span's start to the end of its first strake. It may reach past the
    // span's end, but then no other strake is tried and the value is not used.
    float best = direction == 0 ? strakeRecord->y - y : bandRecord->z - z;
    float endY = 0.0f, endZ = 0.0f;
    LimitPoint(*stiffener, j + 1, direction, endY, endZ);
    if (direction == 0) {
      // A strake that stops within the tolerance of the span's end holds the whole span, so the
      // search is not started.
      if (strakeRecord->y < endY - Tolerance)
        for (int k = strake + 1; k <= lastOf(bandRecord->Strakes); ++k)
          if (UpdateGoverningStrake(best, band, k, endY, bulkhead, span))
            break;
    } else if (direction == 1) {
      if (bandRecord->z < endZ - Tolerance)
        for (int k = band + 1; k <= lastOf(bulkhead.Bands); ++k) {
          const float below = bulkhead.Bands[static_cast<std::size_t>(k) - 1].z;
          // Tests the middle of the part of the span in band k, away from the seams. With the band
          // from 3 to 6 and the span ending at 5, the test point is at 4.
          const float testZ = 0.5f * (below + std::min(endZ, bulkhead.Bands[static_cast<std::size_t>(k)].z));
          int testBand = 0, testStrake = 0;
          BhaMethod::FindStrakeAt(bulkhead, stiffener->Pos, testZ, testBand, testStrake);
          if (UpdateGoverningStrake(best, testBand, testStrake, endZ, bulkhead, span))
            break;
        }
    }
  }
}

// Measures the part of the span in one strake and makes that strake the governing one if it wins.
// The caller has to go through the strakes in order from the span's start, as each part is taken
// from the strake's lower edge.
bool Septrule::CIniSecondary::UpdateGoverningStrake(float& bestLength, int band, int strake, float endCoordinate,
                                                    const BulkheadRecord& bulkhead, BhaSpanResult& spanResult)
{
  const StrakeBandRecord* bandRecord = itemAt(bulkhead.Bands, band);
  const BhaStrakeRecord* strakeRecord = bandRecord ? itemAt(bandRecord->Strakes, strake) : nullptr;
  if (!strakeRecord)
    return true;
  float lower = 0.0f, upper = 0.0f;
  if (bulkhead.HV == 1) {
    // A band or strake stores only its upper limit, so its lower edge is that of the one before;
    // the first one starts at the bottom of the plating or the edge of the box.
    lower = band >= 2 ? bulkhead.Bands[static_cast<std::size_t>(band) - 1].z : PlatingBottom(bulkhead);
    upper = bandRecord->z;
  } else {
    lower = strake >= 2 ? bandRecord->Strakes[static_cast<std::size_t>(strake) - 1].y : bulkhead.Box[1];
    upper = strakeRecord->y;
  }
  const bool endsHere = !(upper < endCoordinate);
  const float part = endsHere ? endCoordinate - lower : upper - lower;
  // Parts that differ by less than the tolerance count as equal, so rounding does not decide.
  // After a first part of 1.2 with net 10, a part of 1.2 with net 9 wins as the thinner, and one
  // of 2.0 wins on length whatever its thickness.
  const bool longer = part > bestLength && std::fabs(part - bestLength) >= Tolerance;
  const bool thinner =
      std::fabs(part - bestLength) < Tolerance && strakeRecord->NetThickness < StrakeNet(bulkhead, spanResult.Band, spanResult.StrakeNo);
  if (longer || thinner) {
    spanResult.Band = static_cast<std::int16_t>(band);
    spanResult.StrakeNo = static_cast<std::int16_t>(strake);
    bestLength = part;
  }
  return endsHere;
}

// Models the corrugation as a profile with an upright web. With a depth of 0.6, CorrA 0.9, CorrS1
// 1.5 and t of 12, theta is 45 degrees, hweb 600, tweb about 17 and hflan 450.
void Septrule::CIniSecondary::SetCorrugationSpanProfiles(BulkheadRecord& bulkhead, int band, int strake, int s)
{
  SecondaryStiffRecord* stiffener = itemAt(bulkhead.Stiffeners, s);
  if (!stiffener)
    return;
  const StrakeBandRecord* bandRecord = itemAt(bulkhead.Bands, band);
  const BhaStrakeRecord* strakeRecord = bandRecord ? itemAt(bandRecord->Strakes, strake) : nullptr;
  // Without a strake the plate thickness is 0, and so are the web and flange thicknesses.
  const float t = strakeRecord ? strakeRecord->Th : 0.0f;
  const float d = std::fabs(bulkhead.CorrD), f = std::fabs(bulkhead.CorrA);
  // A corrugation without depth has no slope to its web (and no web).
  const float theta = d < Tolerance ? 0.0f : std::atan(std::fabs((bulkhead.CorrS1 - bulkhead.CorrA) / bulkhead.CorrD));
  ScantlingRecord profile;
  profile.Type = CorrugationProfile;
  profile.hweb = 1000.0f * d;
  // The sloped web is longer than the depth by 1 / cos(theta); thickening the upright web by the
  // same factor keeps its area.
  profile.tweb = t / std::cos(theta);
  // Half the flange width, in mm.
  profile.hflan = 500.0f * f;
  profile.tflan = t;
  for (int j = 1; j <= lastOf(stiffener->Spans); ++j) {
    BhaSpanRecord& span = stiffener->Spans[static_cast<std::size_t>(j)];
    // Makes the span's own profile and material count instead of the stiffener's.
    span.OwnScant = SuiteTrue;
    span.Scant = profile;
    span.Material = strakeRecord ? strakeRecord->Material : 0;
  }
  stiffener->ResultSwitch = SuiteFalse;
  stiffener->Brackets[1].Fixed = bulkhead.FixedLower;
  stiffener->Brackets[2].Fixed = bulkhead.FixedUpper;
  // Copied last, from a span already filled, so that readers of the stiffener itself see the same
  // profile as its spans.
  if (const BhaSpanRecord* first = itemAt(stiffener->Spans, 1)) {
    stiffener->Scant = first->Scant;
    stiffener->Material = first->Material;
  }
}

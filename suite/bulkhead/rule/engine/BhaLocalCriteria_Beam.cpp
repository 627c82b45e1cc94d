// A stiffener of several spans as a continuous beam: one load at a time on
// the spans, solved by ZqBeam, its moments and shear forces kept per span.

#include "BhaLocalCriteria.h"

#include <algorithm>

namespace Septrule::CLocalCriteria {

bool SolveBeamModel(const LoadPoints& points, TY_TransverseBeam& beam, bool onSide, int block, int index, int n,
                    std::vector<std::vector<BhaSpanLoad>>& spanLoads, const PartialSafetyFactors& factors, bool flooding,
                    const BhaStiffenerResult& stiffener)
{
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  // The ordinary-stiffener factors, of the flooding group for a flooding load.
  const int group = flooding ? 5 : 4;
  const float gS2 = factors.factor(group, 3), gW2 = factors.factor(group, 4);
  const int spans = beam.SpanCount;
  const bool modelComplete =
      spans >= 1 && beam.Spans.size() > at(spans) && points.size() > at(spans) + 1 && block >= 1 && block <= 3 && index >= 1 && index <= 8;
  if (!modelComplete)
    return false;
  for (int j = 1; j <= spans; ++j) {
    // The pressures of the span's two limits, none from the side without
    // the stiffener.
    float ps[3] = {}, pw[3] = {};
    for (int e = 1; e <= 2 && onSide; ++e) {
      const PressureBlock& b = points[at(j + e - 1)].Blocks[at(block)];
      ps[e] = b.Ps;
      pw[e] = b.Pw[at(index)];
    }
    if (at(j) < spanLoads.size() && at(n) < spanLoads[at(j)].size()) {
      BhaSpanLoad& load = spanLoads[at(j)][at(n)];
      load.Point[1].Ps = ps[1];
      load.Point[1].Pw = pw[1];
      load.Point[2].Ps = ps[2];
      load.Point[2].Pw = pw[2];
    }
    const float s = at(j) < stiffener.Spans.size() ? stiffener.Spans[at(j)].Spacing : 0.0f;
    TransBeamSpan& span = beam.Spans[at(j)];
    span.LoadStart = {(gW2 * pw[1] + gS2 * ps[1]) * s, 0.0f};
    span.LoadEnd = {(gW2 * pw[2] + gS2 * ps[2]) * s, 0.0f};
    // Once an end load has been 0 it stays flagged for the stiffener's later
    // loads.
    for (std::size_t c = 0; c < 2; ++c)
      if (span.LoadEnd[c] == 0.0f)
        span.ZeroEndLoad[c] = 1.0f;
  }
  if (ZqBeam(beam) == 0)
    return false;
  for (int j = 1; j <= spans; ++j) {
    if (at(j) >= spanLoads.size() || at(n) >= spanLoads[at(j)].size())
      continue;
    const TransBeamSpan& span = beam.Spans[at(j)];
    BhaSpanLoad& load = spanLoads[at(j)][at(n)];
    load.Point[1].Moment = span.MomentStart;
    load.Point[2].Moment = span.MomentEnd;
    load.Point[3].Moment = span.MomentMax;
    load.Point[1].Shear = span.ShearStart;
    load.Point[2].Shear = span.ShearEnd;
    load.MidPos = span.MaxPosition;
  }
  return true;
}

} // namespace Septrule::CLocalCriteria

// The global ship-beam analysis hvr32glo, warm, as the torsion program runs
// it: 19 holds of 10 m, each on its own double-hull section of about 300
// nodes (outer shell, inner bottom and inner sides, floors and side
// stringers between them, a transverse girder across the deck), three load
// cases of sideways force and torque, 50 output abscissae.

#include "BenchSupport.h"
#include "Hvr32Global.h"
#include "WinPrompts.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <utility>

namespace {
using namespace Hvr32;

// A double-hull section 32 m × 20 m, double bottom 2 m, double sides 2 m,
// its walls cut into pieces of at most `spacing`; thicker by `scale`.
class DoubleHull
{
public:
  DoubleHull(double spacing, double scale) : spacing_(spacing), scale_(scale) {}

  TY_ThinWallSection build()
  {
    // Outer shell, through every point where an inner wall meets it.
    const double bottom[] = {-16, -14, -12, -8, -4, 0, 4, 8, 12, 14, 16};
    for (std::size_t i = 0; i + 1 < std::size(bottom); ++i)
      wall(bottom[i], 0, bottom[i + 1], 0, 0.018);
    const double side[] = {0, 2, 6, 10, 14, 20};
    for (double y : {16.0, -16.0})
      for (std::size_t i = 0; i + 1 < std::size(side); ++i)
        wall(y, side[i], y, side[i + 1], 0.016);
    wall(-16, 20, -14, 20, 0.014);
    wall(-14, 20, 14, 20, 0.014);
    wall(14, 20, 16, 20, 0.014);
    // Inner bottom and inner sides.
    for (std::size_t i = 1; i + 2 < std::size(bottom); ++i)
      wall(bottom[i], 2, bottom[i + 1], 2, 0.015);
    for (double y : {14.0, -14.0})
      for (std::size_t i = 1; i + 1 < std::size(side); ++i)
        wall(y, side[i], y, side[i + 1], 0.013);
    // Floors, bilge walls and side stringers.
    for (std::size_t i = 1; i + 1 < std::size(bottom); ++i)
      wall(bottom[i], 0, bottom[i], 2, 0.012);
    for (double y : {14.0, -14.0}) {
      wall(y, 2, y + (y > 0 ? 2 : -2), 2, 0.012);
      for (double z : {6.0, 10.0, 14.0})
        wall(y, z, y + (y > 0 ? 2 : -2), z, 0.010);
    }
    section_.NodeCount = static_cast<std::int16_t>(section_.Nodes.size());
    section_.ElementCount = static_cast<std::int16_t>(section_.Elements.size());
    return section_;
  }

  int node(double y, double z) const { return nodes_.at({std::lround(y * 1000), std::lround(z * 1000)}); }

private:
  int addNode(double y, double z)
  {
    const std::pair<long, long> key{std::lround(y * 1000), std::lround(z * 1000)};
    const auto found = nodes_.find(key);
    if (found != nodes_.end())
      return found->second;
    section_.Nodes.push_back({static_cast<float>(y), static_cast<float>(z), 0.0f});
    return nodes_[key] = static_cast<int>(section_.Nodes.size());
  }
  void wall(double y1, double z1, double y2, double z2, double t)
  {
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::hypot(y2 - y1, z2 - z1) / spacing_)));
    int previous = addNode(y1, z1);
    for (int k = 1; k <= pieces; ++k) {
      const double f = double(k) / pieces;
      const int here = addNode(y1 + f * (y2 - y1), z1 + f * (z2 - z1));
      section_.Elements.push_back(
        {static_cast<std::int16_t>(previous), static_cast<std::int16_t>(here), static_cast<float>(t * scale_)});
      previous = here;
    }
  }
  double spacing_, scale_;
  TY_ThinWallSection section_;
  std::map<std::pair<long, long>, int> nodes_;
};

void BM_Hvr32GlobalNineteenHolds(benchmark::State& state)
{
  constexpr int holds = 19;
  TY_BeamModel model;
  std::vector<TY_ThinWallSection> sections;
  int deckPort = 0, deckStarboard = 0;
  for (int k = 0; k < holds; ++k) {
    DoubleHull hull(0.68, 1.0 + 0.01 * k);
    sections.push_back(hull.build());
    deckPort = hull.node(-14, 20);
    deckStarboard = hull.node(14, 20);
  }
  model.NHolds = holds;
  model.NSect = holds;
  for (int s = 0; s <= holds; ++s)
    model.Stations.push_back(10.0f * float(s));
  model.AftCodes.fill(1);
  model.ForeCodes = {0, 0, 0, 0, 0, 0, 1};
  model.GirderProps = {{0.05f, 0.02f, 0.001f}};
  for (int k = 0; k < holds; ++k) {
    TY_BeamHold hold;
    hold.DiagNode1 = static_cast<std::int16_t>(deckPort);
    hold.DiagNode2 = static_cast<std::int16_t>(deckStarboard);
    hold.NTrans = 1;
    hold.TransGirders[0] = {static_cast<std::int16_t>(deckPort), static_cast<std::int16_t>(deckStarboard), 1, 0.7f, {}, {}, {}};
    model.Holds.push_back(hold);
    model.HoldSection.push_back(static_cast<std::int16_t>(k + 1));
  }
  model.NPoint = 2;
  model.PointX = {0.0f, 190.0f};
  model.NSegment = holds;
  model.NLoadCase = 3;
  for (int c = 0; c < 3; ++c) {
    TY_BeamLoadCase& loads = model.LoadCases[std::size_t(c)];
    loads.PointLoads[1][1] = 100.0f * float(c + 1);
    loads.PointLoads[1][3] = 5000.0f;
    for (int j = 0; j < holds; ++j) {
      model.SegmentX[std::size_t(j)] = {10.0f * float(j), 10.0f * float(j + 1)};
      loads.SegmentStart[std::size_t(j)] = {0.0f, 20.0f, 0.0f, 300.0f * float(c + 1)};
      loads.SegmentEnd[std::size_t(j)] = {0.0f, 25.0f, 0.0f, 100.0f};
    }
  }
  HvrGlobalInput input;
  input.NOut = 50;
  for (int p = 0; p < 50; ++p)
    input.XOut[std::size_t(p)] = 190.0f * float(p) / 49.0f;
  HvrGlobalOutput output;
  WinPrompts::ScriptedPrompts prompts; // a failure is reported, not shown
  int status = 0;
  VhBench::warmUpThenTime(state, [&] {
    status = hvr32glo(model, sections, output, input, "", 0);
    benchmark::DoNotOptimize(output.Displacements[0][49][3]);
  });
  if (status != -1)
    VhBench::fail(state, prompts.messages.empty() ? "hvr32glo failed" : prompts.messages.front().text);
  state.counters["nodes"] = sections.front().NodeCount;
  state.counters["elements"] = sections.front().ElementCount;
}
BENCHMARK(BM_Hvr32GlobalNineteenHolds)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);
} // namespace

// The unit stresses of a section by Hvr32's hvr32local, warm: the example
// midship section as the rules application's thin-walled section holds it
// (its nodes and links), and generated sections of 700 nodes and 700
// elements, the most a record holds: a closed hull ring with open girders
// hanging inside it, and the same ring cut open, which goes through the
// torsion-centre iteration.

#include "BenchSupport.h"
#include "Filter_KE2.h"
#include "Hvr32Local.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_Ship.h"
#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"
#include "WinPrompts.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {
using namespace Hvr32;

// The example's item 1 as the hull girder check builds its gross section.
TY_ThinWallSection exampleSection()
{
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  SM_Tech_Ship ship;
  Filter_KE2 filter(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", &ship);
  filter.Load(1);
  TWS_Section tws(KVB_Rules::Section_Gross);
  TWS_SectionBuilder(&tws, ship.getSectionList().front(), SM_GeomYZ::Pi / 8.0);
  tws.Init_Section();
  const double eMax = tws.Get_E_max();
  TY_ThinWallSection record;
  for (TWS_Node& node : tws.Get_NodeList())
    record.Nodes.push_back({float(node.GetPointRef().Y()), float(node.GetPointRef().Z()),
                            float(node.Get_Area(KVB_Rules::Area_E_Ref_Shear, eMax))});
  for (const TWS_Link& link : tws.Get_LinkList())
    record.Elements.push_back({std::int16_t(link.Get_N1_ID() + 1), std::int16_t(link.Get_N2_ID() + 1),
                               float(link.Get_tt(KVB_Rules::Area_E_Ref_Shear, eMax))});
  record.NodeCount = std::int16_t(record.Nodes.size());
  record.ElementCount = std::int16_t(record.Elements.size());
  SM::clean();
  return record;
}

// A hull ring of 560 nodes (32 m × 20 m, 15 mm) with 28 girders of five
// nodes each hanging from its bottom and deck into the hold (12 mm, node
// areas of longitudinals along them): 700 nodes, 700 elements. Cut open,
// the ring loses the element that closes it.
TY_ThinWallSection generatedSection(bool closed)
{
  TY_ThinWallSection s;
  const int ring = 560;
  const double B = 32.0, D = 20.0, perimeter = 2 * (B + D);
  for (int k = 0; k < ring; ++k) {
    double a = perimeter * k / ring, y, z;
    if (a < B)
      y = a - B / 2, z = 0.0;
    else if ((a -= B) < D)
      y = B / 2, z = a;
    else if ((a -= D) < B)
      y = B / 2 - a, z = D;
    else
      y = -B / 2, z = D - (a - B);
    s.Nodes.push_back({float(y), float(z), 0.0f});
    if (k > 0)
      s.Elements.push_back({std::int16_t(k), std::int16_t(k + 1), 0.015f});
  }
  if (closed)
    s.Elements.push_back({std::int16_t(ring), 1, 0.015f});
  // Girders from every tenth ring node of the bottom and the deck.
  for (int g = 0; g < 28; ++g) {
    const int foot = g < 14 ? 20 + 10 * g : 300 + 10 * (g - 14); // 1-based ring node
    const TY_ThinWallNode base = s.Nodes[std::size_t(foot - 1)];
    const float direction = base.Z < 10.0f ? 1.0f : -1.0f;
    int previous = foot;
    for (int k = 1; k <= 5; ++k) {
      s.Nodes.push_back({base.Y, base.Z + direction * 0.4f * float(k), 0.003f});
      const int here = int(s.Nodes.size());
      s.Elements.push_back({std::int16_t(previous), std::int16_t(here), 0.012f});
      previous = here;
    }
  }
  s.NodeCount = std::int16_t(s.Nodes.size());
  s.ElementCount = std::int16_t(s.Elements.size());
  return s;
}

void run(benchmark::State& state, const TY_ThinWallSection& section)
{
  WinPrompts::ScriptedPrompts prompts; // a failure is reported, not shown
  UnitShearFlows flows(section.ElementCount);
  int status = 0;
  VhBench::warmUpThenTime(state, [&] {
    status = hvr32local(section, flows);
    benchmark::DoNotOptimize(flows.at(1, 1));
  });
  if (status != 0)
    VhBench::fail(state, prompts.messages.empty() ? "hvr32local failed" : prompts.messages.front().text);
  state.counters["nodes"] = section.NodeCount;
  state.counters["elements"] = section.ElementCount;
}

void BM_Hvr32LocalExampleSection(benchmark::State& state)
{
  run(state, exampleSection());
}
BENCHMARK(BM_Hvr32LocalExampleSection)->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);

void BM_Hvr32LocalGenerated700(benchmark::State& state)
{
  run(state, generatedSection(state.range(0) != 0));
}
BENCHMARK(BM_Hvr32LocalGenerated700)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);
} // namespace

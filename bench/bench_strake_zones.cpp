// The zone of every strake of a panel, as the rule run asks it, against the
// count of the panel's nodes: a deck of 250 to 4,000 nodes 5 cm apart, each
// second one a knuckle 4 mm up, carrying ten strakes of equal width. The
// heights of a strake come from one walk along the panel's pieces, so the
// time grows with the nodes (Complexity: oN).

#include "BenchSupport.h"
#include "FIke2.h"
#include "MCompute.h"
#include "SectionRecord.h"
#include "WinPrompts.h"

#include <benchmark/benchmark.h>

namespace {
SectionRecord knuckledDeck(int nodes)
{
  SectionRecord section;
  FIke2::ClearSection(section);
  section.Main.Mat = {0, 1, 2, 3};
  section.Main.SdX[1] = 20.0f;
  section.Main.Mext = {0.0f, 6.0f, 2.0f};
  PanelRecord& deck = SuiteList::append(section.NPanels, section.Panels);
  deck.Name = "Deck";
  SuiteList::resize(deck.Nnode, deck.Nodes, 0);
  for (int k = 0; k < nodes; ++k) {
    NodeRecord& node = SuiteList::append(deck.Nnode, deck.Nodes);
    node.y = 0.05f * float(k);
    node.z = 14.0f + (k % 2 == 0 ? 0.0f : 0.004f);
    node.Shape.Cur = k == 0 ? NodeShape::FirstNode : NodeShape::Straight;
  }
  SuiteList::resize(deck.NStrake, deck.Strakes, 0);
  for (int n = 0; n < 10; ++n) {
    StrakeRecord& strake = SuiteList::append(deck.NStrake, deck.Strakes);
    strake.Wid = 0.05f * float(nodes - 1) / 10.0f;
    strake.Cot = 4;
    strake.Th = 12.0f;
  }
  SuiteList::resize(deck.Nstigr, deck.Groups, 0);
  SuiteList::resize(deck.NTrans, deck.Trans, 0);
  SuiteList::resize(deck.NSpan, deck.Spans, 0);
  SuiteList::resize(deck.NDeckL, deck.DeckLoads, 0);
  WinPrompts::ScriptedPrompts boxes;
  MCompute::ComputeSectionGeometry(section);
  return section;
}
} // namespace

static void BM_StrakeZonesOfAPanel(benchmark::State& state)
{
  const SectionRecord section = knuckledDeck(int(state.range(0)));
  int deck = 0;
  VhBench::warmUpThenTime(state, [&] {
    deck = 0;
    for (std::int16_t n = 1; n <= section.Panels[1].NStrake; ++n)
      deck += MCompute::DefaultStrakeMaterial(section, 1, n) == 2 ? 1 : 0;
    benchmark::DoNotOptimize(deck);
  });
  if (deck != section.Panels[1].NStrake)
    VhBench::fail(state, "a strake over the knuckles was not given the deck zone's material");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StrakeZonesOfAPanel)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

// The check views of the section drawing on a section of 1,000 stiffeners:
// the stiffener scantling view (a short text per stiffener, gathered into a
// sorted list of distinct texts, then each stiffener coloured by its place
// in it, and the legend) and the thickness view. Each view must stay under
// 50 ms.

#include "BenchSupport.h"
#include "Maffect.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {
constexpr int Panels = 10;
constexpr int StiffenersPerPanel = 100;
constexpr double MedianSeconds = 0.050;

// Ten panels of ten strakes and one group of a hundred stiffeners each,
// with forty different profiles and thirteen thicknesses.
SectionRecord thousandStiffeners()
{
  SectionRecord section;
  section.DrawWidth = 32.0f;
  SuiteList::resize(section.NPanels, section.Panels, Panels);
  for (int p = 1; p <= Panels; ++p) {
    PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    SuiteList::resize(panel.Nnode, panel.Nodes, 2);
    SuiteList::resize(panel.NStrake, panel.Strakes, 10);
    for (int s = 1; s <= 10; ++s)
      panel.Strakes[static_cast<std::size_t>(s)].Th = 10.0f + 0.5f * static_cast<float>((p + s) % 13);
    StiffGroupRecord& group = SuiteList::append(panel.Nstigr, panel.Groups);
    SuiteList::resize(group.Nstiff, group.Stiffeners, StiffenersPerPanel);
    for (int i = 1; i <= StiffenersPerPanel; ++i) {
      StiffenerRecord& stiffener = group.Stiffeners[static_cast<std::size_t>(i)];
      const int kind = (p * StiffenersPerPanel + i) % 40;
      stiffener.Scant = {kind % 2 ? 4 : 2, 200.0f + 20.0f * static_cast<float>(kind / 2), 11.0f, 100.0f, 15.0f};
    }
  }
  return section;
}

ViewOptions benchView()
{
  ViewOptions view;
  view.Colors.Color.assign(28, 0x808080);
  for (std::uint32_t i = 0; i < 16; ++i)
    view.Colors.Item.push_back(0x111111u * i);
  view.Sizes.Strake_Ratio = 0.004;
  view.Sizes.CurStiff_Ratio = 0.003;
  view.Sizes.OtherStiff_Ratio = 0.002;
  return view;
}

void checkView(benchmark::State& state, std::int32_t mode, std::size_t legendEntries)
{
  const SectionRecord base = thousandStiffeners();
  SectionRecord section;
  ViewOptions view = benchView();
  VhBench::Durations durations;
  VhBench::warmUpThenTime(state, [&] { section = base; }, [&] {
    const auto start = std::chrono::steady_clock::now();
    Maffect::AffectColors(section, view, mode);
    durations.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  });
  if (view.Legend.size() != legendEntries)
    VhBench::fail(state, "the legend has " + std::to_string(view.Legend.size()) + " entries, not " + std::to_string(legendEntries));
  durations.report(state);
  if (durations.median() > MedianSeconds)
    VhBench::fail(state, "the median view took " + std::to_string(durations.median() * 1000.0) + " ms, more than 50 ms");
}

void stiffenerScantlingView(benchmark::State& state)
{
  checkView(state, Maffect::CheckStiffScant, 40);
}

void thicknessView(benchmark::State& state)
{
  checkView(state, Maffect::CheckThickness, 13);
}
} // namespace

BENCHMARK(stiffenerScantlingView)->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);
BENCHMARK(thicknessView)->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);

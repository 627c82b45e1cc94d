// The drawing's results of KespRule2000 filled from the run record, as at
// every refresh of the program: on item 1 of the example after a complete
// rule run, and on item 1 with ten times its longitudinals. A fill, as the
// median of the timed fills, must stay well under 10 ms.

#include "BenchSupport.h"
#include "FIke2.h"
#include "KespulState.h"
#include "RuleDisplay.h"
#include "RuleProgramSection.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {
constexpr double MedianFillSeconds = 0.01;

// Item 1 with every calculation of the run dialog done on it.
void loadAndRun(int factor)
{
  VhBench::runItemOneInRuleProgram(factor, {1, 2, 3, 4, 5, 6, 7, 8, 9});
}

void fillDrawing(benchmark::State& state, int factor)
{
  loadAndRun(factor);
  Kespul::State& s = Kespul::state();
  VhBench::Durations durations;
  VhBench::warmUpThenTime(state, [&] {
    const auto start = std::chrono::steady_clock::now();
    RuleDisplay::Fill(s.Engine.Run, s.Section, s.Results, s.Ratios);
    durations.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(s.Results);
  });
  std::size_t elements = 0, stiffeners = 0;
  for (std::size_t p = 1; p < s.Results.Shear.size(); ++p) {
    elements += s.Results.Shear[p].Elements.size() - std::min<std::size_t>(1, s.Results.Shear[p].Elements.size());
    stiffeners += s.Results.Panels[p].Stiffeners.size() - std::min<std::size_t>(1, s.Results.Panels[p].Stiffeners.size());
  }
  state.counters["longitudinals"] = FIke2::CountStiffeners(s.Section);
  state.counters["shear_elements"] = static_cast<double>(elements);
  // A fill of a run that left no results would measure nothing.
  if (stiffeners == 0 || elements == 0)
    VhBench::fail(state, "the run left no stiffener results or occurrences to fill");
  durations.report(state);
  if (durations.median() > MedianFillSeconds)
    VhBench::fail(state, "the median fill took " + std::to_string(durations.median()) + " s, more than 0.01 s");
  Kespul::resetForTest();
}

void fillItemOne(benchmark::State& state)
{
  fillDrawing(state, 1);
}

void fillTenTimesTheLongitudinals(benchmark::State& state)
{
  fillDrawing(state, 10);
}
} // namespace

BENCHMARK(fillItemOne)->Name("RuleDisplayItemOne")->Unit(benchmark::kMicrosecond)->Apply(VhBench::steady);
BENCHMARK(fillTenTimesTheLongitudinals)->Name("RuleDisplayTenTimesLongitudinals")->Unit(benchmark::kMicrosecond)->Apply(VhBench::steady);

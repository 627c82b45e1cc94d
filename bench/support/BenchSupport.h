#pragma once
// What every benchmark of the suite shares: the same measuring settings, an
// untimed warm-up call before the timed loop, and a failure that makes the
// benchmark program exit with an error instead of printing a figure.

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace VhBench {
// Repetitions, median reporting (only the aggregates are shown) and a
// minimum measured time of one repetition fit for a case taking microseconds
// to milliseconds; the slow variant for a case taking a tenth of a second or
// more, so that it too gets several iterations per repetition. Applied with
// BENCHMARK(...)->Apply(VhBench::steady).
void steady(benchmark::internal::Benchmark* b);
void steadySlow(benchmark::internal::Benchmark* b);

// Reports the benchmark as failed with that message and makes the program
// exit with an error once every benchmark has run.
void fail(benchmark::State& state, const std::string& message);

// Whether a benchmark was reported as failed.
bool failed();

// The time of each call of a timed body. A benchmark reports figures: the
// longest call and the median are shown, and a limit a benchmark keeps is
// judged on the median, so that one call slowed by a loaded machine fails
// nothing.
class Durations
{
public:
  void add(double seconds) { mySeconds.push_back(seconds); }
  double longest() const;
  double median() const;
  // The longest and the median call, in milliseconds, as counters.
  void report(benchmark::State& state) const;

private:
  std::vector<double> mySeconds;
};

// The errors the message logger received since its history was last
// cleared, joined into one text; empty when there were none.
std::string loggedErrors();

// Calls body once untimed, so that first-call costs (lazy initialisation,
// cold caches, first allocations) stay out of the figure, then once per
// timed iteration.
template <class Body> void warmUpThenTime(benchmark::State& state, Body body)
{
  body();
  for (auto _ : state)
    body();
}

// The same, with setup called before each call of body while the clock
// is stopped.
template <class Setup, class Body> void warmUpThenTime(benchmark::State& state, Setup setup, Body body)
{
  setup();
  body();
  for (auto _ : state) {
    state.PauseTiming();
    setup();
    state.ResumeTiming();
    body();
  }
}
} // namespace VhBench

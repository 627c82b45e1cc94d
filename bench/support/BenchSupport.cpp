/*
 * Applies the shared measuring settings and remembers whether a benchmark failed. A failure raises
 * one process-wide flag that nothing lowers again, and main reads it for the exit code after all
 * benchmarks have run. The figures of a Durations are worked out afresh from its stored seconds at
 * each request.
 */
#include "BenchSupport.h"

#include "ML_Tracklog.h"

#include <algorithm>

namespace VhBench {
namespace {
bool anyFailed = false;

// Repetitions of each benchmark; the figure on record is their median.
constexpr int repetitions = 5;

// Minimum measured time of one repetition, in seconds.
constexpr double quickMinTime = 0.2;
constexpr double slowMinTime = 1.0;

void measure(benchmark::internal::Benchmark* b, double minTime)
{
  b->Repetitions(repetitions)->ReportAggregatesOnly(true)->MinTime(minTime);
}
} // namespace

void steady(benchmark::internal::Benchmark* b)
{
  measure(b, quickMinTime);
}

void steadySlow(benchmark::internal::Benchmark* b)
{
  measure(b, slowMinTime);
}

void fail(benchmark::State& state, const std::string& message)
{
  anyFailed = true;
  state.SkipWithError(message.c_str());
}

bool failed()
{
  return anyFailed;
}

double Durations::longest() const
{
  return mySeconds.empty() ? 0.0 : *std::max_element(mySeconds.begin(), mySeconds.end());
}

double Durations::median() const
{
  if (mySeconds.empty())
    return 0.0;
  // Sorting a copy leaves the recorded order of calls untouched.
  std::vector<double> sorted = mySeconds;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t n = sorted.size();
  // Sorted times 1, 2, 3, 10 give (2 + 3) / 2 = 2.5; of five times, the one at index 2 is taken.
  return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

void Durations::report(benchmark::State& state) const
{
  state.counters["longest_ms"] = longest() * 1000.0;
  state.counters["median_ms"] = median() * 1000.0;
}

std::string loggedErrors()
{
  std::string joined;
  for (const ML_Message& m : ML_Tracklog::GetInstance()->History())
    if (m.type == ML_MSG_ERROR || m.type == ML_MSG_FATAL)
      joined += (joined.empty() ? "" : "; ") + m.text;
  return joined;
}
} // namespace VhBench

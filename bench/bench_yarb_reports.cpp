// The basic ship data program's two reports of the example ship printed to
// PDF files, every chapter: the basic ship data (front page, data chapters,
// frame tables) and the results (rule values, load tables and the three
// load-curve plots), after the whole computation. Both must stay under 3 s.

#include "BenchSupport.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "YarbReportRun.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {
constexpr double MedianSeconds = 3.0;

void printBothReports(benchmark::State& state)
{
  ensureOffscreenApplication<QApplication>("bench_yarb_reports");
  SuiteProgram::state().Title = "Yarb2000";
  const std::string ship = std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
  const ScratchDir scratch;
  const std::string dataPath = (scratch / "data.pdf").string(), resultsPath = (scratch / "results.pdf").string();
  int pages = 0;
  VhBench::Durations durations;
  VhBench::warmUpThenTime(state, [&] {
    const auto start = std::chrono::steady_clock::now();
    BsdRecord bsd = YarbReportRun::LoadShip(ship);
    const YarbReportRun::Computed computed = YarbReportRun::ComputeAll(bsd, 1);
    pages = YarbReportRun::PrintDataPdf(bsd, ship, dataPath) + YarbReportRun::PrintResultsPdf(bsd, computed, ship, resultsPath);
    durations.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  });
  state.counters["pages"] = pages;
  if (pages < 8)
    VhBench::fail(state, "the two reports have " + std::to_string(pages) + " pages, fewer than 8");
  durations.report(state);
  if (durations.median() > MedianSeconds)
    VhBench::fail(state, "the median of the two reports took " + std::to_string(durations.median()) + " s, more than 3 s");
}
} // namespace

BENCHMARK(printBothReports)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

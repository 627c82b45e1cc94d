// A sample report of some forty pages printed to a PDF file: the front page
// of the example ship, its main data and its frame table printed several
// times, with the page headers, rules, column lines and footers of every
// page. The figure must stay under 5 s.

#include "BenchSupport.h"
#include "FiBSD2000.h"
#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "SampleReport.h"
#include "ScratchDir.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {
constexpr int FrameTables = 5;     // about nine pages each
constexpr int LeastPages = 40;
constexpr double MedianSeconds = 5.0;

void printSampleReport(benchmark::State& state)
{
  ensureOffscreenApplication<QApplication>("bench_print");
  PrintSamples::SampleData data;
  FiBSD2000::ReadBsdFromDatabase(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", data.bsd);
  data.itemName = "Midship section";
  data.logo = QImage(400, 400, QImage::Format_RGB32);
  data.logo.fill(Qt::darkBlue);
  data.tableRepeats = FrameTables;
  const ScratchDir scratch;
  const std::string path = (scratch / "sample.pdf").string();
  int pages = 0;
  VhBench::Durations durations;
  VhBench::warmUpThenTime(state, [&] {
    const auto start = std::chrono::steady_clock::now();
    PrintSettings settings;
    settings.LeftMargin = 2.2f;
    settings.FootMargin = 1.0f;
    settings.BottomMargin = 2.0f;
    settings.FontSize = 10;
    settings.FontName = "Arial";
    settings.StartPage = 1;
    Draw::PdfSurface printer(path);
    {
      PrintTarget target(printer, "Sample report");
      PrintSamples::PrintSampleReport(target, settings, data);
    }
    pages = printer.pagesStarted();
    durations.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  });
  state.counters["pages"] = pages;
  if (pages < LeastPages)
    VhBench::fail(state, "the sample report has " + std::to_string(pages) + " pages, fewer than 40");
  durations.report(state);
  if (durations.median() > MedianSeconds)
    VhBench::fail(state, "the median sample report took " + std::to_string(durations.median()) + " s, more than 5 s");
}
} // namespace

BENCHMARK(printSampleReport)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

// The section rule program's result report and exports after a run of every
// calculation on the example's midship section: the whole report (every
// part, every panel) to a PDF file, the MAESTRA export and the hull-girder
// collapse export; and the same on the section with ten times its
// longitudinals.

#include "BenchSupport.h"
#include "Ergon2000.h"
#include "KespulState.h"
#include "Maffect.h"
#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "PelkMaestra.h"
#include "Pelkcoll.h"
#include "PrintManagerResult.h"
#include "PrintTarget.h"
#include "RuleProgramSection.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {
struct ReportRun
{
  WinPrompts::ScriptedPrompts boxes;
  ScratchDir scratch;
  PrintSettings settings;

  explicit ReportRun(int factor)
  {
    ensureOffscreenApplication<QApplication>("bench_rule_report");
    SuiteProgram::state().Title = "VANDREL HULL Rule";
    VhBench::runItemOneInRuleProgram(factor, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    settings.LeftMargin = 2.2f;
    settings.FootMargin = 1.0f;
    settings.BottomMargin = 2.0f;
    settings.FontName = "Arial";
    settings.FontSize = 10;
    settings.SymbolFontName = "Symbol";
    // Every part the print dialog offers, less those the run could not
    // compute, as the print command leaves them.
    settings.PrintItems.assign(PrintManagerResult::PartCount, SuiteFalse);
    for (const PrintManagerResult::OfferedPart& part : PrintManagerResult::OfferedParts(1))
      settings.PrintItems[static_cast<std::size_t>(part.Part)] = SuiteTrue;
    PrintManagerResult::DropPartsNotComputed(settings.PrintItems, Kespul::state().Engine.Run.Options);
  }

  // The midship section computes every step; the larger one is refused by
  // the shear flow ("Too many objects"), which the ultimate strength needs.
  bool runComplete(int factor) const
  {
    const KespRule::RunOptions& o = Kespul::state().Engine.Run.Options;
    return o.GrossGeometryDone && o.NetGeometryDone && o.HullGirderDone && o.ResultRecordsDone && (factor > 1 || o.UltimateStrengthDone);
  }

  // Every part, the detailed level (every panel); the pages printed.
  int printReport()
  {
    Kespul::State& s = Kespul::state();
    settings.StartPage = 1;
    const std::string path = (scratch.path() / "report.pdf").string();
    Draw::PdfSurface pdf(path);
    {
      PrintTarget target(pdf, "report");
      const PrintManagerResult::ReportInputs inputs{s.Engine.UltOptions, ReportPanelChoice{3, {}}, QImage(), s.DatabasePath};
      PrintManagerResult::PrintReport(target, settings, s.Section, s.Bsd, s.Engine.Run, s.Engine.UltResult, inputs);
    }
    return pdf.pagesStarted();
  }

  std::uintmax_t exportMaestra()
  {
    Kespul::State& s = Kespul::state();
    const std::filesystem::path path = scratch.path() / "section.dat";
    PelkMaestra::ExportMaestra(path.string(), s.Section, s.Bsd, s.DatabasePath, Minul::PanelTypeName);
    return std::filesystem::file_size(path);
  }

  std::uintmax_t exportCollapse()
  {
    Kespul::State& s = Kespul::state();
    const std::filesystem::path path = scratch.path() / "coll.dat";
    Pelkcoll::ExportCollapseData(path.string(), s.Section, s.Bsd);
    return std::filesystem::file_size(path);
  }
};

void reportBenchmark(benchmark::State& state, int factor)
{
  ReportRun run(factor);
  if (!run.runComplete(factor)) {
    const std::string told = run.boxes.messages.empty() ? std::string() : ": " + run.boxes.messages.front().text;
    VhBench::fail(state, "the run did not complete its steps" + told);
    return;
  }
  int pages = 0;
  VhBench::warmUpThenTime(state, [&] { pages = run.printReport(); });
  state.counters["pages"] = pages;
  // The frame alone is the front page and the pages between the parts.
  if (pages < 9)
    VhBench::fail(state, "the report has fewer pages than its parts");
}

void exportBenchmark(benchmark::State& state, int factor, bool collapse)
{
  ReportRun run(factor);
  std::uintmax_t bytes = 0;
  VhBench::warmUpThenTime(state, [&] { bytes = collapse ? run.exportCollapse() : run.exportMaestra(); });
  state.counters["bytes"] = static_cast<double>(bytes);
  if (bytes == 0)
    VhBench::fail(state, "the export wrote nothing");
}
} // namespace

static void BM_RuleReportWhole(benchmark::State& state)
{
  reportBenchmark(state, 1);
}
BENCHMARK(BM_RuleReportWhole)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

static void BM_RuleReportWholeTenfold(benchmark::State& state)
{
  reportBenchmark(state, 10);
}
BENCHMARK(BM_RuleReportWholeTenfold)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

static void BM_RuleExportMaestra(benchmark::State& state)
{
  exportBenchmark(state, 1, false);
}
BENCHMARK(BM_RuleExportMaestra)->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);

static void BM_RuleExportMaestraTenfold(benchmark::State& state)
{
  exportBenchmark(state, 10, false);
}
BENCHMARK(BM_RuleExportMaestraTenfold)->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);

static void BM_RuleExportCollapse(benchmark::State& state)
{
  exportBenchmark(state, 1, true);
}
BENCHMARK(BM_RuleExportCollapse)->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);

static void BM_RuleExportCollapseTenfold(benchmark::State& state)
{
  exportBenchmark(state, 10, true);
}
BENCHMARK(BM_RuleExportCollapseTenfold)->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);

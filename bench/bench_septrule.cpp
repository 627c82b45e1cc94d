// The bulkhead calculation's whole run, warm, as the program makes it after
// the run dialog: the model of every bulkhead, motions and accelerations,
// the plating and ordinary-stiffener criteria of every bulkhead under all
// load cases, trace files written. On the example's arrangement (item 4)
// and on a generated one of 7 bulkheads with 40 vertical stiffeners of 3
// spans each. A user waits for it: above 2 s the run feels stuck. Then the
// result report of each, every chapter and every bulkhead, to a PDF file.

#include "BenchSupport.h"
#include "BhaManagerGeneral.h"
#include "BhaProgram.h"
#include "FIke2.h"
#include "FM_Second.h"
#include "FM_Strake.h"
#include "FiBSD2000.h"
#include "FiBhaResult.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "PrintTarget.h"
#include "ScratchDir.h"
#include "SeptruleState.h"
#include "SuiteProgram.h"
#include "TheMain.h"
#include "WinPrompts.h"
#include "report/PrBhaResult.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {
NodeRecord outlineNode(float y, float z, std::int32_t curve = NodeShape::Straight)
{
  NodeRecord n;
  n.y = y;
  n.z = z;
  n.Shape.Cur = curve;
  return n;
}

// A bulkhead 16.4 m wide from z 2 to 14, two horizontal members at z 6 and
// 10, 40 flat bars 250 x 15 every 0.4 m with both ends fixed (three spans
// each), two strake bands of three strakes.
BulkheadRecord generatedBulkhead(int number)
{
  BulkheadRecord b;
  b.Name = "Generated " + std::to_string(number);
  b.HV = 1;
  b.Outline = {NodeRecord{},     outlineNode(0, 2, NodeShape::FirstNode), outlineNode(16.4f, 2), outlineNode(16.4f, 14), outlineNode(0, 14),
               outlineNode(0, 2)};
  b.Members.assign(1, PrimaryMemberRecord{});
  for (float z : {6.0f, 10.0f}) {
    PrimaryMemberRecord member;
    member.Pos = z;
    member.HV = 0;
    b.Members.push_back(member);
  }
  b.Stiffeners.assign(1, SecondaryStiffRecord{});
  for (int k = 1; k <= 40; ++k) {
    SecondaryStiffRecord s;
    s.Pos = 0.4f * static_cast<float>(k);
    s.Material = 1;
    s.Scant = {1, 250.0f, 15.0f, 0.0f, 0.0f};
    s.Brackets[1].Fixed = SuiteTrue;
    s.Brackets[2].Fixed = SuiteTrue;
    b.Stiffeners.push_back(s);
  }
  b.Bands.assign(1, StrakeBandRecord{});
  for (float top : {8.0f, 14.0f}) {
    StrakeBandRecord band;
    band.z = top;
    band.Strakes.assign(1, BhaStrakeRecord{});
    for (float y : {5.6f, 11.2f, 16.4f}) {
      BhaStrakeRecord strake;
      strake.y = y;
      strake.Th = 14.0f;
      strake.Material = 1;
      band.Strakes.push_back(strake);
    }
    b.Bands.push_back(band);
  }
  return b;
}

struct BulkheadRun
{
  BsdRecord bsd;
  BhaRecord read;
  BhaRecord bha;
  BhaResults results;
  WinPrompts::ScriptedPrompts boxes;
  std::filesystem::path trace = std::filesystem::temp_directory_path() / "bench_septrule";

  BulkheadRun()
  {
    SuiteProgram::state().Title = "Septrule";
    const std::string database = std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
    FiBSD2000::ReadBsdFromDatabase(database, bsd);
    std::filesystem::create_directories(trace);
    Septrule::FiBhaResult::SetTraceFolder(trace.string() + "/");
    Septrule::CManagerGeneral::SetBulbFolder(std::string(VH_BULB_TABLE_DIR) + "/");
  }
  ~BulkheadRun()
  {
    Septrule::FiBhaResult::SetTraceFolder("");
    Septrule::CManagerGeneral::SetBulbFolder("");
    std::error_code ignored;
    std::filesystem::remove_all(trace, ignored);
  }

  // The run dialog's first options: every bulkhead, plating and
  // ordinary stiffeners, all load cases.
  void prepare()
  {
    bha = read;
    results = {};
    results.Run.Compute[1] = results.Run.Compute[2] = true;
    results.Run.Chosen.assign(bha.Bulkheads.size(), true);
    results.Run.Chosen[0] = false;
    MHyperShared::ResetMainWindow();
  }
  void compute()
  {
    const BhaRecord asBuilt = bha;
    Septrule::CManagerGeneral::Compute(bsd, bha, results, asBuilt);
  }

  // Every strake of every bulkhead checked, and no message.
  std::string fault() const
  {
    if (!MHyperShared::mainWindow().Messages.empty())
      return "the run logged: " + MHyperShared::mainWindow().Messages.front();
    if (results.Bulkheads.size() != read.Bulkheads.size())
      return "the run has no result for every bulkhead";
    for (std::size_t b = 1; b < results.Bulkheads.size(); ++b) {
      for (std::size_t s = 1; s < results.Bulkheads[b].Strakes.size(); ++s)
        if (!results.Bulkheads[b].Strakes[s].Done)
          return "a strake was not checked";
      for (std::size_t i = 1; i < results.Bulkheads[b].Stiffeners.size(); ++i)
        if (results.Bulkheads[b].Stiffeners[i].NotCalc != 0)
          return "an ordinary stiffener was not calculated";
    }
    return {};
  }
};
} // namespace

static void BM_SeptruleExampleArrangement(benchmark::State& state)
{
  BulkheadRun run;
  if (FIke2::ReadBha(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", 4, run.read) <= 0.0f) {
    VhBench::fail(state, "item 4 of the example is no bulkhead arrangement");
    return;
  }
  VhBench::warmUpThenTime(
      state, [&] { run.prepare(); }, [&] { run.compute(); });
  if (const std::string fault = run.fault(); !fault.empty())
    VhBench::fail(state, fault);
}
BENCHMARK(BM_SeptruleExampleArrangement)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

static void BM_SeptruleSevenBulkheads(benchmark::State& state)
{
  BulkheadRun run;
  run.read.Name = "Seven generated bulkheads";
  run.read.X = 108.5f;
  run.read.Bulkheads.assign(1, BulkheadRecord{});
  for (int b = 1; b <= 7; ++b)
    run.read.Bulkheads.push_back(generatedBulkhead(b));
  VhBench::warmUpThenTime(
      state, [&] { run.prepare(); }, [&] { run.compute(); });
  if (const std::string fault = run.fault(); !fault.empty())
    VhBench::fail(state, fault);
  std::size_t spans = 0;
  for (std::size_t b = 1; b < run.results.Bulkheads.size(); ++b)
    for (std::size_t i = 1; i < run.results.Bulkheads[b].Stiffeners.size(); ++i)
      spans += run.results.Bulkheads[b].Stiffeners[i].Spans.size() - 1;
  if (spans != 7 * 40 * 3)
    VhBench::fail(state, "the generated arrangement has " + std::to_string(spans) + " spans instead of 840");
}
BENCHMARK(BM_SeptruleSevenBulkheads)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

namespace {
// The report of a computed run, every chapter, detailed results (every
// bulkhead); the pages printed.
int printResultReport(const BulkheadRun& run, const std::string& path)
{
  PrintSettings settings;
  settings.LeftMargin = 2.2f;
  settings.FootMargin = 1.0f;
  settings.BottomMargin = 2.0f;
  settings.FontName = "Arial";
  settings.FontSize = 10;
  settings.StartPage = 1;
  settings.PrintItems = {SuiteTrue, SuiteTrue, SuiteTrue};
  Septrule::program().PrintDetail = 3;
  Septrule::program().PrintChosen.clear();
  Draw::PdfSurface pdf(path);
  {
    PrintTarget target(pdf, "results");
    Septrule::PrintResult::PrintResults(target, settings, run.bsd, run.bha, run.results);
  }
  return pdf.pagesStarted();
}

void reportBenchmark(benchmark::State& state, BulkheadRun& run, int leastPages)
{
  ensureOffscreenApplication<QApplication>("bench_septrule");
  run.prepare();
  run.compute();
  if (const std::string fault = run.fault(); !fault.empty()) {
    VhBench::fail(state, fault);
    return;
  }
  ScratchDir scratch;
  const std::string path = (scratch.path() / "results.pdf").string();
  int pages = 0;
  VhBench::warmUpThenTime(state, [&] { pages = printResultReport(run, path); });
  state.counters["pages"] = pages;
  // The front page, the strakes and the stiffeners each begin a page.
  if (pages < leastPages)
    VhBench::fail(state, "the report has " + std::to_string(pages) + " pages, fewer than its chapters need");
}
} // namespace

static void BM_SeptruleExampleReport(benchmark::State& state)
{
  BulkheadRun run;
  if (FIke2::ReadBha(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", 4, run.read) <= 0.0f) {
    VhBench::fail(state, "item 4 of the example is no bulkhead arrangement");
    return;
  }
  reportBenchmark(state, run, 3);
}
BENCHMARK(BM_SeptruleExampleReport)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

static void BM_SeptruleSevenBulkheadsReport(benchmark::State& state)
{
  BulkheadRun run;
  run.read.Name = "Seven generated bulkheads";
  run.read.X = 108.5f;
  run.read.Bulkheads.assign(1, BulkheadRecord{});
  for (int b = 1; b <= 7; ++b)
    run.read.Bulkheads.push_back(generatedBulkhead(b));
  // 280 stiffeners of three spans take many pages.
  reportBenchmark(state, run, 20);
}
BENCHMARK(BM_SeptruleSevenBulkheadsReport)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

namespace {
// The program's state holding a computed run of the seven generated
// bulkheads, as the result windows read it.
bool programWithSevenBulkheads(benchmark::State& state)
{
  ensureOffscreenApplication<QApplication>("bench_septrule");
  BulkheadRun run;
  run.read.Name = "Seven generated bulkheads";
  run.read.X = 108.5f;
  run.read.Bulkheads.assign(1, BulkheadRecord{});
  for (int b = 1; b <= 7; ++b)
    run.read.Bulkheads.push_back(generatedBulkhead(b));
  run.prepare();
  run.compute();
  if (const std::string fault = run.fault(); !fault.empty()) {
    VhBench::fail(state, fault);
    return false;
  }
  BhaProgram::resetForTest();
  Septrule::resetProgramForTest();
  Septrule::TheMain::Wire();
  BhaProgram::state().Bha = run.bha;
  BhaProgram::state().Bsd = run.bsd;
  BhaProgram::state().Bha.CurBulkhead = 1;
  Septrule::program().Results = run.results;
  Septrule::program().ResultsValid = true;
  return true;
}
} // namespace

// One ">" of the strake window (the next plate panel shown, the drawing
// asked to repaint) on the seven generated bulkheads.
static void BM_SeptruleStrakeWindowStep(benchmark::State& state)
{
  if (!programWithSevenBulkheads(state))
    return;
  Septrule::program().EppMode = true;
  Septrule::FM_Strake window;
  window.RefreshControls();
  VhBench::warmUpThenTime(state, [&] { window.BT_Next_Click(); });
  BhaProgram::resetForTest();
  Septrule::resetProgramForTest();
}
BENCHMARK(BM_SeptruleStrakeWindowStep)->Unit(benchmark::kMicrosecond)->Apply(VhBench::steadySlow);

// One ">" of the ordinary stiffener window (the next of the 40 stiffeners
// of a bulkhead, its spans and loads shown).
static void BM_SeptruleStiffenerWindowStep(benchmark::State& state)
{
  if (!programWithSevenBulkheads(state))
    return;
  Septrule::FM_Second window;
  window.RefreshControls();
  VhBench::warmUpThenTime(state, [&] { window.BT_Next_Click(); });
  BhaProgram::resetForTest();
  Septrule::resetProgramForTest();
}
BENCHMARK(BM_SeptruleStiffenerWindowStep)->Unit(benchmark::kMicrosecond)->Apply(VhBench::steadySlow);

// The bulkhead input program on the example database: the refresh that
// follows every edit (the geometry of every bulkhead recomputed, the editor
// refilled, menus, caption and the drawing redrawn) on the arrangement made
// of item 1 (seven bulkheads) and on the same arrangement with 500 ordinary
// stiffeners on every bulkhead. One edit's refresh is noticeable above a
// tenth of a second. Also the check of the ordinary stiffeners' profiles
// (the costliest check: a profile text for every span and bracket) as the
// checks window runs it, on the same seven bulkheads with 200 stiffeners
// each: the window waits for it, so it should take well under 50 ms. And
// the whole input report of the example's arrangement to a PDF file, which
// the user waits for: within 2 s.

#include "BenchSupport.h"
#include "BhaChecks.h"
#include "BhaImport.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "BhaMethod.h"
#include "FM_BhaGraph.h"
#include "FM_Main.h"
#include "OffscreenApplication.h"
#include "PictureBoxControl.h"
#include "PrintTarget.h"
#include "PainterSurface.h"
#include "report/PrData.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "TheMain.h"
#include "WinProfile.h"
#include "WinPrompts.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
constexpr double MedianRefreshSeconds = 0.1;
constexpr double MedianReportSeconds = 2.0;
constexpr double MedianCheckSeconds = 0.05;

// A scratch copy of the example with its settings folder, the program's
// boxes and dialogs answered unattended.
struct Workplace
{
  ScratchDir scratch;
  std::string database;
  WinPrompts::ScriptedPrompts boxes;

  Workplace()
  {
    ensureOffscreenApplication<QApplication>("bench_septin");
    std::filesystem::create_directories(scratch / "settings");
    ::setenv("VANDRELHULL_WINDOWS_DIR", (scratch / "settings").c_str(), 1);
    database = (scratch / "bulk_carrier.ke2").string();
    std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database);
    WinProfile::WritePrivateProfileString("Config", "Work_Path", scratch.path().string() + "/", "VandrelHull.ini");
  }
  ~Workplace() { TheMain::End(); }

  // The program on the example's arrangement, then the arrangement made of
  // section `item` in its place.
  bool startOnImport(int item)
  {
    TheMain::End();
    BhaProgram::resetForTest();
    SuiteProgram::state() = {};
    BhaProgram::services().ShowModal = [](QDialog&) {};
    if (!TheMain::Start("\"" + database + "\" 4"))
      return false;
    SectionRecord section;
    bool quiet = true;
    if (FIke2::ReadSection(database, item, section, true, quiet) <= 0.0f)
      return false;
    if (!BhaImport::ImportSection(section, BhaProgram::state().Bha))
      return false;
    BhaProgram::state().GeometryValid = false;
    BhaProgramControls::RefreshAll();
    return true;
  }
};

// `count` vertical stiffeners spread over the breadth of every bulkhead.
void addStiffeners(BhaRecord& bha, int count)
{
  for (std::size_t b = 1; b < bha.Bulkheads.size(); ++b) {
    BulkheadRecord& bulkhead = bha.Bulkheads[b];
    bulkhead.HV = 1;
    const float yMin = bulkhead.Box[1], yMax = bulkhead.Box[4];
    bulkhead.Stiffeners.assign(1, SecondaryStiffRecord{});
    for (int i = 1; i <= count; ++i) {
      SecondaryStiffRecord stiffener;
      stiffener.Pos = yMin + (yMax - yMin) * float(i) / float(count + 1);
      stiffener.Material = 1;
      bulkhead.Stiffeners.push_back(stiffener);
    }
  }
}

// The refresh of an edit: the undo point, then everything refreshed and the
// drawing painted, as the editors do after a change.
void refreshAfterEdit(benchmark::State& state, int stiffeners)
{
  Workplace place;
  if (!place.startOnImport(1)) {
    VhBench::fail(state, "the program did not start on the arrangement of item 1");
    return;
  }
  BhaRecord& bha = BhaProgram::state().Bha;
  if (stiffeners > 0) {
    addStiffeners(bha, stiffeners);
    BhaProgram::state().GeometryValid = false;
    BhaProgramControls::RefreshAll();
  }
  PictureBoxControl& picture = *BhaProgramControls::windows().graph->PIC_Section;
  VhBench::Durations durations;
  VhBench::warmUpThenTime(state, [&] {
    const auto start = std::chrono::steady_clock::now();
    BhaProgramControls::SaveUndo("Bulkhead data changes");
    BhaProgramControls::RefreshAll();
    picture.repaint();
    durations.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  });
  std::size_t total = 0, spans = 0;
  for (std::size_t b = 1; b < bha.Bulkheads.size(); ++b)
    for (std::size_t i = 1; i < bha.Bulkheads[b].Stiffeners.size(); ++i) {
      ++total;
      spans += bha.Bulkheads[b].Stiffeners[i].Spans.empty() ? 0 : bha.Bulkheads[b].Stiffeners[i].Spans.size() - 1;
    }
  state.counters["spans"] = double(spans);
  state.counters["visible"] = picture.isVisible() ? 1.0 : 0.0;
  state.counters["bulkheads"] = double(bha.Bulkheads.size() - 1);
  state.counters["stiffeners"] = double(total);
  durations.report(state);
  if (durations.median() > MedianRefreshSeconds)
    VhBench::fail(state, "the median refresh took " + std::to_string(durations.median()) + " s, more than " + std::to_string(MedianRefreshSeconds) + " s");
}

// The profile check over every bulkhead, the stiffeners of ten profiles
// with both brackets enabled, every third span of its own scantling.
void checkOrdinaryStiffeners(benchmark::State& state)
{
  Workplace place;
  if (!place.startOnImport(1)) {
    VhBench::fail(state, "the program did not start on the arrangement of item 1");
    return;
  }
  BhaRecord& bha = BhaProgram::state().Bha;
  addStiffeners(bha, 200);
  BhaProgram::state().GeometryValid = false;
  BhaProgramControls::RefreshAll();
  std::size_t spans = 0, stiffeners = 0;
  for (std::size_t b = 1; b < bha.Bulkheads.size(); ++b)
    for (std::size_t i = 1; i < bha.Bulkheads[b].Stiffeners.size(); ++i) {
      SecondaryStiffRecord& stiffener = bha.Bulkheads[b].Stiffeners[i];
      const auto variant = static_cast<float>(i % 10);
      stiffener.Scant = {i % 2 ? 2 : 4, 200.0f + 20.0f * variant, 10.0f + variant, 100.0f, 12.0f};
      for (std::size_t k = 1; k <= 2; ++k) {
        stiffener.Brackets[k].Enabled = SuiteTrue;
        stiffener.Brackets[k].Scant = {1, 150.0f + 10.0f * variant, 12.0f, 0.0f, 0.0f};
      }
      for (std::size_t s = 1; s < stiffener.Spans.size(); ++s) {
        stiffener.Spans[s].OwnScant = s % 3 == 0 ? SuiteTrue : SuiteFalse;
        stiffener.Spans[s].Scant = {3, 300.0f, 12.0f, 90.0f, 12.0f};
        ++spans;
      }
      ++stiffeners;
    }
  BhaProgram::currentDetail() = 0;
  const BhaCheck& check = BhaProgram::host().checks.CheckOrdinaryStiffeners;
  ViewOptions& view = BhaProgram::state().View;
  VhBench::Durations durations;
  VhBench::warmUpThenTime(state, [&] {
    const auto start = std::chrono::steady_clock::now();
    check(bha, view);
    durations.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  });
  state.counters["bulkheads"] = double(bha.Bulkheads.size() - 1);
  state.counters["stiffeners"] = double(stiffeners);
  state.counters["spans"] = double(spans);
  state.counters["legend"] = double(view.Legend.size());
  if (view.Legend.empty())
    VhBench::fail(state, "the check listed no profile");
  durations.report(state);
  if (durations.median() > MedianCheckSeconds)
    VhBench::fail(state, "the median check took " + std::to_string(durations.median()) + " s, more than " + std::to_string(MedianCheckSeconds) + " s");
}

// The whole input report of the example's arrangement (item 4: a member,
// 19 stiffeners with brackets, bands, a free surface), every chapter, to a
// PDF file.
void wholeReportToPdf(benchmark::State& state)
{
  Workplace place;
  BhaRecord bha;
  if (FIke2::ReadBha(place.database, 4, bha) <= 0.0f) {
    VhBench::fail(state, "item 4 of the example did not read");
    return;
  }
  BsdRecord bsd;
  FiBSD2000::ReadBsdFromDatabase(place.database, bsd);
  bool valid = false;
  BhaMethod::ComputeGeometry(bha, valid, bsd.MatIndexes[1]);
  PrintSettings settings;
  settings.LeftMargin = 2.2f;
  settings.FootMargin = 1.0f;
  settings.BottomMargin = 2.0f;
  settings.FontName = "Arial";
  settings.FontSize = 10;
  settings.StartPage = 1;
  settings.PrintItems.assign(PrData::ChapterCorrugations + 1, SuiteTrue);
  const std::string pdf = (place.scratch / "report.pdf").string();
  VhBench::Durations durations;
  VhBench::warmUpThenTime(state, [&] {
    const auto start = std::chrono::steady_clock::now();
    {
      Draw::PdfSurface surface(pdf);
      PrintTarget target(surface, "report");
      PrData::ReportContext context{settings, bha, bsd};
      PrData::PrintInputData(target, context);
    }
    durations.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  });
  state.counters["bytes"] = double(std::filesystem::file_size(pdf));
  durations.report(state);
  if (durations.median() > MedianReportSeconds)
    VhBench::fail(state, "the median report took " + std::to_string(durations.median()) + " s, more than " + std::to_string(MedianReportSeconds) + " s");
}

void refreshItemOneImport(benchmark::State& state)
{
  refreshAfterEdit(state, 0);
}

void refreshFiveHundredStiffenersPerBulkhead(benchmark::State& state)
{
  refreshAfterEdit(state, 500);
}
} // namespace

BENCHMARK(refreshItemOneImport)->Unit(benchmark::kMillisecond);
BENCHMARK(refreshFiveHundredStiffenersPerBulkhead)->Unit(benchmark::kMillisecond);
BENCHMARK(checkOrdinaryStiffeners)->Unit(benchmark::kMillisecond);
BENCHMARK(wholeReportToPdf)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

// The section input program on the example database: its start up to item 1
// drawn in the main window, and the full refresh that follows every edit
// (the section recomputed, the docked form refilled, the view redrawn) on
// item 1 and on item 1 with its stiffeners multiplied to about a thousand.
// One edit's refresh must stay under 0.1 s on the example. The hit test
// that runs on every mouse move over the view, on both sections, must stay
// well inside a 16 ms frame. A web height typed for ~300 selected
// stiffeners of a panel is stored and redrawn within 0.2 s. All chapters of
// the input-data report of item 1 go to a PDF file within a few seconds.

#include "BenchSupport.h"
#include "FIke2.h"
#include "FM_Main.h"
#include "FM_Stiff.h"
#include "KespInState.h"
#include "Minul.h"
#include "Mkespin.h"
#include "Mouse.h"
#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "PictureBoxControl.h"
#include "ScratchDir.h"
#include "SectionWindows.h"
#include "SuiteProgram.h"
#include "TheMain.h"
#include "WinProfile.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "report/MPrintData.h"

#include <QListWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
constexpr double MedianRefreshSeconds = 0.1;
constexpr double MedianHitTestSeconds = 0.016;
constexpr double MedianStiffenerEditSeconds = 0.2;
constexpr double MedianReportSeconds = 5.0;

// A scratch copy of the example with its settings folder, the program's
// boxes answered unattended.
struct Workplace
{
  ScratchDir scratch;
  std::string database;
  WinPrompts::ScriptedPrompts boxes;

  Workplace()
  {
    ensureOffscreenApplication<QApplication>("bench_kespin");
    std::filesystem::create_directories(scratch / "settings");
    ::setenv("VANDRELHULL_WINDOWS_DIR", (scratch / "settings").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", scratch.path().c_str(), 1);
    database = (scratch / "bulk_carrier.ke2").string();
    std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database);
    WinProfile::WritePrivateProfileString("Config", "Work_Path", scratch.path().string() + "/", "VandrelHull.ini");
  }
  ~Workplace() { TheMain::End(); }

  // The program started as the shell starts it on item 1, its modal
  // dialogs answered at once.
  bool start()
  {
    TheMain::End();
    Kespin::resetForTest();
    Kespin::services().ShowModal = [](QDialog&) {};
    return TheMain::Start("\"" + database + "\" 1");
  }
};

// Every stiffener group of the section holds `factor` times its stiffeners
// over the same extent.
void multiplyStiffeners(SectionRecord& section, int factor)
{
  for (PanelRecord& panel : section.Panels)
    for (std::size_t g = 1; g < panel.Groups.size() && g <= static_cast<std::size_t>(panel.Nstigr); ++g) {
      StiffGroupRecord& group = panel.Groups[g];
      if (group.Nstiff < 1)
        continue;
      std::vector<StiffenerRecord> more(static_cast<std::size_t>(group.Nstiff * factor + 1));
      for (std::size_t i = 1; i < more.size(); ++i)
        more[i] = group.Stiffeners[(i - 1) / static_cast<std::size_t>(factor) + 1];
      group.Stiffeners = std::move(more);
      group.Nstiff = static_cast<std::int16_t>(group.Nstiff * factor);
      group.Spac /= static_cast<float>(factor);
      group.CurStiff = 1;
    }
}

void startToItemOneDrawn(benchmark::State& state)
{
  Workplace place;
  VhBench::warmUpThenTime(state, [&] {
    if (!place.start())
      VhBench::fail(state, "the program did not start on item 1");
    QApplication::processEvents();
  });
  state.counters["panels"] = Kespin::state().Section.NPanels;
}

void refreshAfterEdit(benchmark::State& state, int factor)
{
  Workplace place;
  if (!place.start()) {
    VhBench::fail(state, "the program did not start on item 1");
    return;
  }
  multiplyStiffeners(Kespin::state().Section, factor);
  VhBench::Durations durations;
  VhBench::warmUpThenTime(state, [&] {
    const auto start = std::chrono::steady_clock::now();
    Kespin::state().Section.Panels[1].Strakes[1].Th += 0.5f;
    Mkespin::RecomputeAndRefresh();
    durations.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  });
  state.counters["stiffeners"] = FIke2::CountStiffeners(Kespin::state().Section);
  durations.report(state);
  if (factor == 1 && durations.median() > MedianRefreshSeconds)
    VhBench::fail(state, "the median edit's refresh took " + std::to_string(durations.median()) + " s, more than 0.1 s");
}

void refreshItemOne(benchmark::State& state)
{
  refreshAfterEdit(state, 1);
}

void refreshThousandStiffeners(benchmark::State& state)
{
  refreshAfterEdit(state, 8);
}
// Minul::FindObject at the points of a grid over the fitted view, in the
// stiffener view, where every kind of object is tested: most points hit
// nothing, the slowest case.
void hitTestOnMove(benchmark::State& state, int factor)
{
  Workplace place;
  if (!place.start()) {
    VhBench::fail(state, "the program did not start on item 1");
    return;
  }
  multiplyStiffeners(Kespin::state().Section, factor);
  Kespin::state().ObjectKind = Kespin::KindStiffeners;
  Mkespin::RecomputeAndRefresh();
  const Draw::PictureBox& picture = Kespin::windows().graph->PIC_Section->picture();
  const float tolerance = Mouse::PickTolerance(picture.ScaleWidth);
  constexpr int Steps = 20;
  int step = 0, hits = 0;
  VhBench::Durations durations;
  VhBench::warmUpThenTime(state, [&] {
    const float x = picture.ScaleLeft + picture.ScaleWidth * float(step % Steps) / Steps;
    const float y = picture.ScaleTop + picture.ScaleHeight * float(step / Steps % Steps) / Steps;
    ++step;
    int panel = 0, index = 0, sub = 0;
    float value = 0.0f;
    const auto start = std::chrono::steady_clock::now();
    hits += Minul::FindObject(x, y, panel, index, sub, value, tolerance) != Minul::NothingFound;
    durations.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  });
  state.counters["stiffeners"] = FIke2::CountStiffeners(Kespin::state().Section);
  state.counters["hits"] = hits;
  durations.report(state);
  if (durations.median() > MedianHitTestSeconds)
    VhBench::fail(state, "the median hit test took " + std::to_string(durations.median()) + " s, more than a 16 ms frame");
}

void hitTestItemOne(benchmark::State& state)
{
  hitTestOnMove(state, 1);
}

void hitTestThousandStiffeners(benchmark::State& state)
{
  hitTestOnMove(state, 8);
}

// A web height typed into the stiffener form with all of a panel's ~300
// stiffeners selected: stored into each, their lines rewritten, the panel's
// stiffeners placed again and the view redrawn.
void typeWebHeightIntoThreeHundredStiffeners(benchmark::State& state)
{
  Workplace place;
  if (!place.start()) {
    VhBench::fail(state, "the program did not start on item 1");
    return;
  }
  SectionRecord& section = Kespin::state().Section;
  int most = 0;
  for (int p = 1; p <= section.NPanels; ++p) {
    int count = 0;
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    for (int g = 1; g <= panel.Nstigr; ++g)
      count += panel.Groups[static_cast<std::size_t>(g)].Nstiff;
    if (count > most) {
      most = count;
      section.CurPanel = static_cast<std::int16_t>(p);
    }
  }
  if (most == 0) {
    VhBench::fail(state, "the example has no stiffeners");
    return;
  }
  SectionRecord panelOnly;
  panelOnly.Panels = {PanelRecord{}, section.Panels[static_cast<std::size_t>(section.CurPanel)]};
  panelOnly.NPanels = 1;
  multiplyStiffeners(panelOnly, (300 + most - 1) / most);
  section.Panels[static_cast<std::size_t>(section.CurPanel)] = panelOnly.Panels[1];
  Kespin::state().ObjectKind = Kespin::KindStiffeners;
  Mkespin::RecomputeAndRefresh();
  FM_Stiff& form = *Kespin::windows().stiff;
  form.LI_Stiff->selectAll();
  ZqInput& web = *form.FTX_Stiff[FM_Stiff::BoxWebHeight];
  VhBench::Durations durations;
  int height = 200;
  VhBench::warmUpThenTime(state, [&] {
    web.setText(QString::number(++height % 400 + 100));
    const auto start = std::chrono::steady_clock::now();
    form.FTX_Stiff_Change(FM_Stiff::BoxWebHeight);
    QApplication::processEvents();
    durations.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  });
  state.counters["stiffeners"] = form.LI_Stiff->selectedItems().size();
  durations.report(state);
  if (durations.median() > MedianStiffenerEditSeconds)
    VhBench::fail(state, "the median typed web height took " + std::to_string(durations.median()) + " s, more than 0.2 s");
}
} // namespace

// The front page, every chapter and the drawing page of item 1 as a PDF
// file, as File > Print Data writes it with every chapter ticked.
void printAllChaptersToPdf(benchmark::State& state)
{
  Workplace place;
  if (!place.start()) {
    VhBench::fail(state, "the program did not start on item 1");
    return;
  }
  const std::string pdf = (place.scratch / "input-data.pdf").string();
  PrintSettings settings;
  settings.LeftMargin = 2.0f;
  settings.FootMargin = 1.0f;
  settings.BottomMargin = 2.0f;
  settings.FontSize = 10;
  settings.FontName = "Arial";
  settings.StartPage = 1;
  VhBench::Durations durations;
  VhBench::warmUpThenTime(state, [&] {
    const auto start = std::chrono::steady_clock::now();
    settings.PrintItems.assign(MPrintData::ChapterStiffBrackets + 1, SuiteTrue);
    {
      Draw::PdfSurface printer(pdf);
      PrintTarget target(printer, "input data");
      Kespin::State& s = Kespin::state();
      MPrintData::ReportContext context{settings, s.Section, s.Bsd, s.KvbMode, s.MilitaryMode};
      MPrintData::PrintInputData(target, context);
    }
    durations.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  });
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
  durations.report(state);
  if (durations.median() > MedianReportSeconds)
    VhBench::fail(state, "the median report took " + std::to_string(durations.median()) + " s, more than 5 s");
}

BENCHMARK(startToItemOneDrawn)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);
BENCHMARK(refreshItemOne)->Unit(benchmark::kMillisecond);
BENCHMARK(refreshThousandStiffeners)->Unit(benchmark::kMillisecond);
BENCHMARK(hitTestItemOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(hitTestThousandStiffeners)->Unit(benchmark::kMicrosecond);
BENCHMARK(typeWebHeightIntoThreeHundredStiffeners)->Unit(benchmark::kMillisecond);
BENCHMARK(printAllChaptersToPdf)->Unit(benchmark::kMillisecond);

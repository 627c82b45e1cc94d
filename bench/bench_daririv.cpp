// The torsion program's global calculation, warm, as "Run calculation"
// makes it: the holds' sections converted, the rule loads, the global
// analysis and the results kept. On the example's model (two holds on
// items 2 and 1) and on seven holds of 20 m along the ship, alternately on
// the half section (item 2) and the whole one (item 1), each with its
// coaming and beams. A user waits for it: above 1.5 s the run feels stuck.
// And one edit of a large model as the editors make it: the undo copy, the
// model brought up to date and both pictures drawn; above 0.1 s typing in
// the editors lags.

#include "BenchSupport.h"
#include "CViewMae.h"
#include "DaririvRunner.h"
#include "DaririvShear.h"
#include "FIBulbData.h"
#include "GrKespDraw.h"
#include "Hull3D.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "PictureBox.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ScratchDir.h"
#include "ShipProfile.h"
#include "TorEdit.h"
#include "TorModelMethods.h"
#include "TorPrint.h"
#include "TorRunHvr.h"
#include "WinPrompts.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <string>

namespace {
const std::string BenchBulbFolder = VH_BULB_TABLE_DIR "/";

bool loadExample(benchmark::State& state, Daririv::ProgramState& program)
{
  std::string error;
  if (!DaririvRunner::LoadModel(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", 3, program, error)) {
    VhBench::fail(state, error);
    return false;
  }
  return true;
}

void timeRuns(benchmark::State& state, Daririv::ProgramState& program)
{
  WinPrompts::ConsolePrompts prompts("bench: ");
  bool ran = true;
  VhBench::warmUpThenTime(state, [&] { ran = TorRunHvr::RunDaririv(program, 0, BenchBulbFolder) && ran; });
  if (!ran) {
    const auto& messages = MHyperShared::mainWindow().Messages;
    VhBench::fail(state, messages.empty() ? "the run failed" : messages.back());
  }
}
} // namespace

static void BM_DaririvExampleModel(benchmark::State& state)
{
  Daririv::ProgramState program;
  if (loadExample(state, program))
    timeRuns(state, program);
}
BENCHMARK(BM_DaririvExampleModel)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

static void BM_DaririvSevenHolds(benchmark::State& state)
{
  Daririv::ProgramState program;
  if (!loadExample(state, program))
    return;
  // Holds No.4 (item 2) and No.5 (item 1) of the example, repeated.
  const DaririvHold onHalf = program.Model.Holds[1], onWhole = program.Model.Holds[2];
  program.Model.Holds.resize(1);
  program.Model.CtnNRow = 9;
  program.Model.CtnNTier = 4;
  for (int i = 0; i < 7; ++i) {
    DaririvHold hold = i % 2 == 0 ? onHalf : onWhole;
    hold.Xst = 38.5f + 20.0f * static_cast<float>(i);
    hold.Xend = hold.Xst + 20.0f;
    program.Model.Holds.push_back(hold);
  }
  timeRuns(state, program);
  if (program.BeamModel.NHolds != 7 || program.BeamModel.NSect != 2)
    VhBench::fail(state, "the seven holds were not run on their two sections");
}
BENCHMARK(BM_DaririvSevenHolds)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

// Nineteen holds of 9 m on the whole midship section (item 1), each with
// three transverse and three longitudinal beams: one change recorded, the
// model's sections and drawing shapes brought up to date, the ship profile
// and the current hold's section drawn.
static void BM_DaririvOneEditOfNineteenHolds(benchmark::State& state)
{
  Daririv::ProgramState program;
  if (!loadExample(state, program))
    return;
  DaririvHold hold = program.Model.Holds[2];
  hold.TransBeams.resize(2);
  while (hold.TransBeams.size() < 4)
    hold.TransBeams.push_back(hold.TransBeams[1]);
  while (hold.LongBeams.size() < 4) {
    LongBeam beam = hold.LongBeams.back();
    beam.Y -= 1.0f;
    hold.LongBeams.push_back(beam);
  }
  program.Model.Holds.resize(1);
  for (int i = 0; i < 19; ++i) {
    hold.Xst = 25.0f + 9.0f * static_cast<float>(i);
    hold.Xend = hold.Xst + 9.0f;
    program.Model.Holds.push_back(hold);
  }
  program.Model.CurrentHold = 10;
  program.CurrentKind = 2;
  program.SectionsComputed = false;
  TorMethod::ComputeSections(program);
  ShipDraw::ShipDrawOptions options;
  options.CurrentKind = 2;
  ViewOptions view;
  float end = 0.0f;
  VhBench::warmUpThenTime(state, [&] {
    TorEdit::RecordChange(program, "Transverse beam changes");
    program.Model.Holds[10].Xend += 0.001f;
    TorMethod::ComputeSections(program);
    // Fresh pictures each time: a recording keeps every call drawn on it.
    Draw::RecordingSurface profileSurface{1000, 200}, planSurface{1000, 200}, sectionSurface{1000, 600};
    Draw::PictureBox profile, plan, section;
    profile.surface = &profileSurface;
    plan.surface = &planSurface;
    section.surface = &sectionSurface;
    section.Scale(-20.0f, 25.0f, 20.0f, -2.0f);
    ShipDraw::DrawShip(program.Model, program.Bsd, profile, plan, options);
    GrKesp::TraceSection(*section.surface, program.Model.Holds[10].Section, view);
    end = program.Model.Holds[19].Xend;
  });
  if (!program.SectionsComputed || end <= 0.0f)
    VhBench::fail(state, "the edit did not bring the model up to date");
}
BENCHMARK(BM_DaririvOneEditOfNineteenHolds)->Unit(benchmark::kMicrosecond)->Apply(VhBench::steadySlow);

// The three-dimensional view of nineteen holds of 9 m on the whole midship
// section (item 1), both sides, deformed by the run's first load case: the
// plates built and painted on a window-sized picture (a user waits on "View":
// above 2 s it feels stuck), and the repaint after a drag (above 1 s turning
// the model feels broken).
static void BM_Daririv3DNineteenHolds(benchmark::State& state)
{
  ensureOffscreenApplication<QGuiApplication>("bench_daririv"); // the axes' labels need fonts
  Daririv::ProgramState program;
  if (!loadExample(state, program))
    return;
  DaririvHold hold = program.Model.Holds[2];
  program.Model.Holds.resize(1);
  for (int i = 0; i < 19; ++i) {
    hold.Xst = 25.0f + 9.0f * static_cast<float>(i);
    hold.Xend = hold.Xst + 9.0f;
    program.Model.Holds.push_back(hold);
  }
  WinPrompts::ConsolePrompts prompts("bench: ");
  if (!TorRunHvr::RunDaririv(program, 0, BenchBulbFolder)) {
    VhBench::fail(state, "the run failed");
    return;
  }
  BulbTable bulbs;
  FIBulbData::LoadBulbData(bulbs, program.Bsd, BenchBulbFolder);
  const BsdRecord bsd = program.Bsd;
  auto convert = [&](const DaririvModel& model, Hvr32::TY_BeamModel& beam, std::vector<Hvr32::TY_ThinWallSection>& sections) {
    Hvr32::HvrGlobalInput input;
    std::string fault;
    return TorRunHvr::ConvertModel(model, beam, sections, input, bulbs, bsd, fault);
  };
  Tor3D::Hull3DOptions options;
  options.AngleFactor = options.TranslationFactor = 20.0f;
  options.BothSides = true;
  Draw::ImageSurface surface(1100, 650);
  Draw::PictureBox picture;
  picture.surface = &surface;
  FiMae::CViewMae view;
  std::vector<FiMae::ViewPlate> plates;
  const bool redraw = state.range(0) != 0;
  if (redraw) {
    Tor3D::BuildDaririv3D(program.Model, convert, options, true, plates);
    view.AppendPlates(plates, true);
    view.Draw(picture, false);
  }
  float x = 500.0f;
  VhBench::warmUpThenTime(state, [&] {
    if (redraw) {
      x -= 10.0f;
      view.PictureMouseMove(picture, 1, x, 300.0f, 1);
    } else {
      Tor3D::BuildDaririv3D(program.Model, convert, options, true, plates);
      view.AppendPlates(plates, true);
    }
    view.Draw(picture, false);
  });
  state.counters["plates"] = static_cast<double>(view.plates().size());
  if (view.plates().size() < 10000)
    VhBench::fail(state, "the hull has too few plates");
}
BENCHMARK(BM_Daririv3DNineteenHolds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

// The whole report of the example to a PDF file, as "Print Data..." writes
// it after a run and a stresses run on the first section at 108.5 m: every
// chapter, the stresses of every panel. A user waits on it: above 5 s the
// print command feels stuck.
static void BM_DaririvFullReportToPdf(benchmark::State& state)
{
  ensureOffscreenApplication<QGuiApplication>("bench_daririv"); // the report's fonts
  Daririv::ProgramState program;
  if (!loadExample(state, program))
    return;
  WinPrompts::ConsolePrompts prompts("bench: ");
  if (!TorRunHvr::RunDaririv(program, 0, BenchBulbFolder)) {
    VhBench::fail(state, "the run failed");
    return;
  }
  const DaririvHold& hold = program.Model.Holds[1];
  SectionRecord section = hold.Section;
  MCompute::ComputeSection(section, program.Bsd);
  BulbTable bulbs;
  FIBulbData::LoadBulbData(bulbs, program.Bsd, BenchBulbFolder);
  Daririv::ShearSectionData data;
  RuleRunResults drawing;
  if (!Daririv::ShearSectionRun(program.Bsd, section, program.Model.TorResults, 108.5f, bulbs, data, drawing)) {
    VhBench::fail(state, "the stresses run failed");
    return;
  }
  program.Model.StressesComputed = SuiteTrue;
  TorPrint::ReportInputs inputs;
  inputs.Stresses.Section = &section;
  inputs.Stresses.Data = &data;
  inputs.Stresses.X = 108.5f;
  inputs.Stresses.ResultDetail = 3;
  PrintSettings settings;
  settings.FontName = "DejaVu Sans";
  settings.FontSize = 9;
  settings.LeftMargin = 1.5f;
  settings.FootMargin = 1.0f;
  settings.BottomMargin = 1.5f;
  settings.PrintItems.assign(TorPrint::ChapterCount, SuiteTrue);
  ScratchDir scratch;
  const std::string path = (scratch.path() / "report.pdf").string();
  VhBench::warmUpThenTime(state, [&] {
    Draw::PdfSurface pdf(path);
    PrintTarget target(pdf, "Daririv report");
    TorPrint::PrintReport(target, settings, program, inputs);
  });
}
BENCHMARK(BM_DaririvFullReportToPdf)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

// A click on the section picture of the section rule program picking a
// longitudinal stiffener in the stiffener results view: the hit test, the
// stiffener and its result made current, the drawing's results refilled,
// the section coloured and the picture redrawn. On item 1 of the example
// after a rule run, and on item 1 with ten times its longitudinals: a
// pick, as the median of the timed picks, must stay well under 0.1 s.

#include "BenchSupport.h"
#include "FIke2.h"
#include "KespulState.h"
#include "MHyperShared.h"
#include "Minul.h"
#include "Mkespul.h"
#include "RuleProgramSection.h"
#include "Mouse.h"
#include "OffscreenApplication.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"
#include "TheMain.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {
constexpr double MedianPickSeconds = 0.1;

// Item 1 read and computed as the program holds it, its rule run done
// (geometry, hull girder, local criteria of plating and longitudinals),
// shown in the stiffener results view in a picture of 900 x 600 pixels.
struct PickedSection
{
  FM_Graph view;

  explicit PickedSection(int factor)
  {
    VhBench::runItemOneInRuleProgram(factor, {1, 2, 3, 5});
    VhBench::showInRulePicture(view);
    TheMain::Wire();
    Kespul::State& s = Kespul::state();
    Kespul::setViewKind(Kespul::KindStiffeners);
    s.MouseMode = Kespul::MousePick;
    s.Section.CurPanel = 1;
    Minul::CheckCurrentItems(s.Section, s.Engine.Run);
    Mkespul::RefreshViews();
  }
  ~PickedSection()
  {
    TheMain::End();
    Kespul::resetForTest();
  }

  // The point of each longitudinal of panel 1 where it stands on the plating.
  std::vector<std::pair<float, float>> stiffenerPoints() const
  {
    std::vector<std::pair<float, float>> points;
    const PanelRecord& panel = Kespul::state().Section.Panels.at(1);
    for (int g = 1; g <= panel.Nstigr; ++g)
      for (int k = 1; k <= panel.Groups[static_cast<std::size_t>(g)].Nstiff; ++k) {
        const StiffenerCalc& c = panel.Groups[static_cast<std::size_t>(g)].Stiffeners[static_cast<std::size_t>(k)].Calc;
        points.emplace_back((c.Y + c.YTop) / 2.0f, (c.Z + c.ZTop) / 2.0f);
      }
    return points;
  }
};

void pickStiffener(benchmark::State& state, int factor)
{
  ensureOffscreenApplication<QApplication>("bench_rule_pick");
  PickedSection section(factor);
  const std::vector<std::pair<float, float>> points = section.stiffenerPoints();
  if (points.empty()) {
    VhBench::fail(state, "panel 1 of item 1 has no longitudinal to pick");
    return;
  }
  std::size_t next = 0;
  int picked = 0;
  VhBench::Durations durations;
  VhBench::warmUpThenTime(state, [&] {
    const auto& [y, z] = points[next++ % points.size()];
    const auto start = std::chrono::steady_clock::now();
    Mouse::MyMouseDown(section.view, 1, 0, y, z);
    durations.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    picked += Kespul::state().Section.Panels[1].CurGroup > 0;
  });
  state.counters["longitudinals"] = FIke2::CountStiffeners(Kespul::state().Section);
  // A figure of a picture that was never drawn would say nothing.
  const QImage drawn = section.view.PIC_Section->image();
  bool inked = false;
  for (int y = 0; y < drawn.height() && !inked; y += 2)
    for (int x = 0; x < drawn.width() && !inked; x += 2)
      inked = drawn.pixel(x, y) != qRgb(255, 255, 255);
  if (!inked)
    VhBench::fail(state, "the picture was left blank");
  if (picked == 0)
    VhBench::fail(state, "no click picked a longitudinal");
  durations.report(state);
  if (durations.median() > MedianPickSeconds)
    VhBench::fail(state, "the median pick took " + std::to_string(durations.median()) + " s, more than 0.1 s");
}

void pickItemOne(benchmark::State& state)
{
  pickStiffener(state, 1);
}

void pickTenTimesTheLongitudinals(benchmark::State& state)
{
  pickStiffener(state, 10);
}
} // namespace

BENCHMARK(pickItemOne)->Name("RulePickItemOne")->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);
BENCHMARK(pickTenTimesTheLongitudinals)->Name("RulePickTenTimesLongitudinals")->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);

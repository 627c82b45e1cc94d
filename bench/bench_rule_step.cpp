// The ">" button of KespRule2000's strake and stiffener results windows:
// the next strake (or stiffener result) made current, its window refilled,
// the drawing's results refilled, the section coloured and the picture
// redrawn. On item 1 of the example after a complete rule run, and on item
// 1 with ten times its longitudinals: a step (the median of the timed
// steps) must stay well under 0.1 s,
// so that holding the button down never lags.

#include "BenchSupport.h"
#include "FIke2.h"
#include "KespulState.h"
#include "MHyperShared.h"
#include "Minul.h"
#include "Mkespul.h"
#include "RuleProgramSection.h"
#include "OffscreenApplication.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"
#include "TheMain.h"

#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {
constexpr double MedianStepSeconds = 0.1;

// Item 1 read and computed as the program holds it, every calculation of
// the run dialog done, the result window of the kind shown beside a
// picture of 900 x 600 pixels.
struct SteppedSection
{
  FM_Graph view;

  SteppedSection(int factor, std::int32_t kind)
  {
    VhBench::runItemOneInRuleProgram(factor, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    VhBench::showInRulePicture(view);
    Kespul::State& s = Kespul::state();
    TheMain::Wire();
    s.Section.CurPanel = 1;
    Kespul::setViewKind(kind);
    Mkespul::ShowResultForm(kind);
  }
  ~SteppedSection()
  {
    TheMain::End();
    Kespul::resetForTest();
  }
};

bool pictureInked(const FM_Graph& view)
{
  const QImage drawn = view.PIC_Section->image();
  for (int y = 0; y < drawn.height(); y += 2)
    for (int x = 0; x < drawn.width(); x += 2)
      if (drawn.pixel(x, y) != qRgb(255, 255, 255))
        return true;
  return false;
}

template <class Step> void stepResults(benchmark::State& state, int factor, std::int32_t kind, Step step)
{
  ensureOffscreenApplication<QApplication>("bench_rule_step");
  SteppedSection section(factor, kind);
  Kespul::State& s = Kespul::state();
  QWidget* window = Mkespul::GetResultForm(kind);
  VhBench::Durations durations;
  int moved = 0;
  VhBench::warmUpThenTime(state, [&] {
    const std::int16_t panel = s.Section.CurPanel;
    const std::int16_t strake = panel > 0 ? s.Section.Panels[static_cast<std::size_t>(panel)].CurStrake : 0;
    const auto start = std::chrono::steady_clock::now();
    step(s);
    durations.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    const std::int16_t now = s.Section.CurPanel;
    moved += now != panel || (now > 0 && s.Section.Panels[static_cast<std::size_t>(now)].CurStrake != strake) ||
             kind != Kespul::KindStrakes;
  });
  state.counters["longitudinals"] = FIke2::CountStiffeners(s.Section);
  if (window == nullptr || window->isHidden())
    VhBench::fail(state, "the result window was not shown");
  if (!pictureInked(section.view))
    VhBench::fail(state, "the picture was left blank");
  if (moved == 0)
    VhBench::fail(state, "no step moved the current element");
  durations.report(state);
  if (durations.median() > MedianStepSeconds)
    VhBench::fail(state, "the median step took " + std::to_string(durations.median()) + " s, more than 0.1 s");
}

void nextStrake(Kespul::State& s)
{
  Mkespul::NextStrake(s.Section, s.Engine.Run, false);
}

void nextStiffener(Kespul::State& s)
{
  Mkespul::NextStiffener(s.Section, s.Engine.Run);
}

void strakeItemOne(benchmark::State& state)
{
  stepResults(state, 1, Kespul::KindStrakes, nextStrake);
}
void strakeTenTimesTheLongitudinals(benchmark::State& state)
{
  stepResults(state, 10, Kespul::KindStrakes, nextStrake);
}
void stiffenerItemOne(benchmark::State& state)
{
  stepResults(state, 1, Kespul::KindStiffeners, nextStiffener);
}
void stiffenerTenTimesTheLongitudinals(benchmark::State& state)
{
  stepResults(state, 10, Kespul::KindStiffeners, nextStiffener);
}
} // namespace

BENCHMARK(strakeItemOne)->Name("RuleStepStrakeItemOne")->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);
BENCHMARK(strakeTenTimesTheLongitudinals)->Name("RuleStepStrakeTenTimesLongitudinals")->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);
BENCHMARK(stiffenerItemOne)->Name("RuleStepStiffenerItemOne")->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);
BENCHMARK(stiffenerTenTimesTheLongitudinals)->Name("RuleStepStiffenerTenTimesLongitudinals")->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);

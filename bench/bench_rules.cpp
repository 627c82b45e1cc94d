// The rule calculation of the example midship section (item 1 of the example
// database) as the rules application runs it: the complete calculation with
// every step switched on, and the hull girder ultimate strength alone
// (building the element model and both moment-curvature curves). Floating-
// point traps on, rounding upwards.

#include "AsyncExceptionEnabler.h"
#include "Filter_KE2.h"
#include "KVB_HullGirderUltimateStrengthManager.h"
#include "KVB_RulesOverallManager.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Ship.h"
#include "ULT_Section.h"

#include <benchmark/benchmark.h>

#include <cfenv>
#include <memory>
#include <string>

namespace
{
// The imported midship section under the application's floating-point
// setting for the lifetime of one benchmark.
class ExampleMidship
{
public:
  ExampleMidship() : myRounding(std::fegetround())
  {
    std::fesetround(FE_UPWARD);
    SM::clean();
    ML_Tracklog::ReleaseInstance();
    Filter_KE2 filter(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", &ship);
    filter.Load(1);
  }
  ~ExampleMidship()
  {
    SM::clean();
    std::fesetround(myRounding);
  }

  SM_Tech_Ship ship;

private:
  int myRounding;
  AsyncExceptionEnabler myTraps;
};
} // namespace

static void BM_CompleteRuleCalculation(benchmark::State& state)
{
  ExampleMidship example;
  for (auto _ : state) {
    KVB_RulesOverallManager manager(KVB_CalcOptions(), &example.ship, 0);
    manager.Start_Calc();
    ML_Tracklog::GetInstance()->ClearHistory();
  }
}
BENCHMARK(BM_CompleteRuleCalculation)->Unit(benchmark::kMillisecond);

// The whole ultimate-strength step: element model built from the section,
// both curves, results copied into the model, design moments.
static void BM_UltimateStrengthStep(benchmark::State& state)
{
  ExampleMidship example;
  KVB_RulesOverallManager(KVB_CalcOptions(), &example.ship, 0).Start_Calc();
  SM_Tech_Section* section = example.ship.getSectionList().front();
  for (auto _ : state) {
    KVB_HullGirderUltimateStrengthManager manager(&example.ship.getBSD(), section);
    manager.CalcUltimateStrength();
    ML_Tracklog::GetInstance()->ClearHistory();
  }
}
BENCHMARK(BM_UltimateStrengthStep)->Unit(benchmark::kMillisecond);

// The moment-curvature curves alone, in hogging and sagging, on an element
// model built beforehand (a model runs its curves once).
static void BM_UltimateStrengthCurves(benchmark::State& state)
{
  ExampleMidship example;
  KVB_RulesOverallManager(KVB_CalcOptions(), &example.ship, 0).Start_Calc();
  SM_Tech_Section* section = example.ship.getSectionList().front();
  for (auto _ : state) {
    state.PauseTiming();
    auto manager = std::make_unique<KVB_HullGirderUltimateStrengthManager>(&example.ship.getBSD(), section);
    ML_Tracklog::GetInstance()->ClearHistory();
    state.ResumeTiming();
    manager->ultSection->Calc_Ultimate_Strength();
    state.PauseTiming();
    manager.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UltimateStrengthCurves)->Unit(benchmark::kMillisecond);

// The rule calculation as the rules application runs it, floating-point
// traps on, rounding upwards: the complete calculation with every step
// switched on, of the example midship section (item 1 of the example
// database) and of the Panamax bulk carrier section built in code with 1, 2,
// 4 and 8 times its longitudinals, so that the growth with the size of the
// section is on record; and the hull girder ultimate strength alone
// (building the element model and both moment-curvature curves). The
// complete calculation also reports the time of its first run in the
// process and the process's peak memory after it. A larger factor runs on
// demand (VH_BENCH_SCALED_DENSITY).

#include "BenchSupport.h"
#include "BulkCarrierFixture.h"
#include "Filter_KE2.h"
#include "KVB_HullGirderUltimateStrengthManager.h"
#include "KVB_RulesOverallManager.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "TextException.h"
#include "TrapScope.h"
#include "ULT_Section.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace {
// The application's floating-point setting and an empty registry and
// message history for the lifetime of one benchmark.
class RulesApplicationScope
{
public:
  RulesApplicationScope()
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }
  ~RulesApplicationScope() { SM::clean(); }
  RulesApplicationScope(const RulesApplicationScope&) = delete;
  RulesApplicationScope& operator=(const RulesApplicationScope&) = delete;

private:
  TrapScope myTraps;
};

// The imported example midship section.
class ExampleMidship
{
  // First: set up before the import, undone after the ship is gone.
  RulesApplicationScope myScope;

public:
  ExampleMidship()
  {
    Filter_KE2 filter(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", &ship);
    filter.Load(1);
  }

  SM_Tech_Ship ship;
};

// The bulk carrier section built in code with density times its
// longitudinals, prepared as the import prepares a section.
class ScaledBulkCarrier
{
  RulesApplicationScope myScope;
  BulkCarrierFixture myFixture;

public:
  explicit ScaledBulkCarrier(int density) : myFixture(density)
  {
    myFixture.prepare();
    ship.getBSD() = myFixture.bsd();
    ship.addSection(myFixture.section());
  }

  // Longitudinals of the whole (mirrored) section.
  std::size_t longitudinals() const
  {
    std::size_t count = 0;
    for (SM_Tech_Panel* panel : myFixture.section()->getPanelList())
      for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        count += group->getLongStiffList().size();
    return count;
  }

  SM_Tech_Ship ship;
};

void runCompleteCalculation(SM_Tech_Ship& ship)
{
  KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
  manager.Start_Calc();
}

// One untimed run, which must log no error, then the timed runs. A step
// that fails is caught and logged by the calculation, so a broken step would
// otherwise show as a fast one.
// The first run's time (ms) and the process's peak memory after it (MB) go
// on record as counters: run alone (--benchmark_filter), the first is the
// first calculation of the process and the peak that of one run.
void timeCompleteCalculation(benchmark::State& state, SM_Tech_Ship& ship)
{
  ML_Tracklog::GetInstance()->ClearHistory();
  const auto start = std::chrono::steady_clock::now();
  // A step that fails is logged and its text thrown out of the run.
  try {
    runCompleteCalculation(ship);
  } catch (const TextException& e) {
    VhBench::fail(state, std::string("the rule calculation stopped: ") + e.what());
    return;
  }
  const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["first_run_ms"] = first.count();
  state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
  const std::string errors = VhBench::loggedErrors();
  if (!errors.empty()) {
    VhBench::fail(state, "the rule calculation logged errors: " + errors);
    return;
  }
  for (auto _ : state) {
    runCompleteCalculation(ship);
    ML_Tracklog::GetInstance()->ClearHistory();
  }
}
} // namespace

static void BM_CompleteRuleCalculation(benchmark::State& state)
{
  ExampleMidship example;
  timeCompleteCalculation(state, example.ship);
}
BENCHMARK(BM_CompleteRuleCalculation)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

// Argument: the factor on the number of longitudinals.
static void BM_CompleteRuleCalculationScaled(benchmark::State& state)
{
  const int density = static_cast<int>(state.range(0));
  ScaledBulkCarrier section(density);
  timeCompleteCalculation(state, section.ship);
  state.SetLabel(std::to_string(density) + "x longitudinals");
  state.counters["longitudinals"] = static_cast<double>(section.longitudinals());
}
BENCHMARK(BM_CompleteRuleCalculationScaled)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

// A larger section on demand, too slow for the default list:
// VH_BENCH_SCALED_DENSITY=<factor> adds one timed call of the complete
// calculation at that factor (after its first run), with its counters.
static const bool scaledOnDemand = [] {
  const char* text = std::getenv("VH_BENCH_SCALED_DENSITY");
  const int density = text == nullptr ? 0 : std::atoi(text);
  if (density <= 0)
    return false;
  benchmark::RegisterBenchmark("BM_CompleteRuleCalculationScaled", BM_CompleteRuleCalculationScaled)
      ->Arg(density)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(1);
  return true;
}();

// The whole ultimate-strength step: element model built from the section,
// both curves, results copied into the model, design moments.
static void BM_UltimateStrengthStep(benchmark::State& state)
{
  ExampleMidship example;
  runCompleteCalculation(example.ship);
  SM_Tech_Section* section = example.ship.getSectionList().front();
  VhBench::warmUpThenTime(state, [&] {
    KVB_HullGirderUltimateStrengthManager manager(&example.ship.getBSD(), section);
    manager.CalcUltimateStrength();
    ML_Tracklog::GetInstance()->ClearHistory();
  });
}
BENCHMARK(BM_UltimateStrengthStep)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

// The moment-curvature curves alone, in hogging and sagging, on an element
// model built beforehand (a model runs its curves once).
static void BM_UltimateStrengthCurves(benchmark::State& state)
{
  ExampleMidship example;
  runCompleteCalculation(example.ship);
  SM_Tech_Section* section = example.ship.getSectionList().front();
  std::unique_ptr<KVB_HullGirderUltimateStrengthManager> manager;
  VhBench::warmUpThenTime(
      state,
      [&] {
        manager.reset();
        manager = std::make_unique<KVB_HullGirderUltimateStrengthManager>(&example.ship.getBSD(), section);
        ML_Tracklog::GetInstance()->ClearHistory();
      },
      [&] { manager->ultSection->Calc_Ultimate_Strength(); });
}
BENCHMARK(BM_UltimateStrengthCurves)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

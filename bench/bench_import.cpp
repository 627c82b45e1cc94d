// Import and preparation of the example midship section (item 1 of the
// example database, 17 panels, 144 longitudinals, 7 compartments), as the
// rules application opens it: a fresh registry, floating-point traps on,
// rounding upwards.

#include "BenchSupport.h"
#include "Filter_KE2.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Ship.h"
#include "TrapScope.h"

#include <benchmark/benchmark.h>

#include <string>

static void BM_ImportMidshipSection(benchmark::State& state)
{
  const std::string path = std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
  TrapScope traps;
  const auto freshRegistry = [] {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  };
  std::size_t sections = 0;
  VhBench::warmUpThenTime(state, freshRegistry, [&] {
    SM_Tech_Ship ship;
    Filter_KE2 filter(path, &ship);
    filter.Load(1);
    sections = ship.getSectionList().size();
    benchmark::DoNotOptimize(sections);
  });
  if (sections != 1)
    VhBench::fail(state, "the example midship section was not imported");
  SM::clean();
}
BENCHMARK(BM_ImportMidshipSection)->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);

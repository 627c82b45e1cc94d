// Section preparation of the Panamax bulk carrier section, and of the same
// section with four times as many longitudinals (and plate panels).

#include "BulkCarrierFixture.h"
#include "SM.h"

#include <benchmark/benchmark.h>

namespace
{
void prepareSection(benchmark::State& state)
{
  const int density = static_cast<int>(state.range(0));
  std::size_t epps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SM::clean();
    BulkCarrierFixture ship(density);
    state.ResumeTiming();
    ship.prepare();
    state.PauseTiming();
    epps = SM::EppSet().size();
    state.ResumeTiming();
  }
  SM::clean();
  state.counters["plate panels"] = static_cast<double>(epps);
}
} // namespace

BENCHMARK(prepareSection)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

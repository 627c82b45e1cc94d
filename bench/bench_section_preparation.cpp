// Section preparation of the Panamax bulk carrier section, and of the same
// section with four times as many longitudinals (and plate panels): the
// import's preparation, its messages going nowhere.

#include "BenchSupport.h"
#include "BulkCarrierFixture.h"
#include "SM.h"
#include "SM_SectionPreparation.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
void prepareSection(benchmark::State& state)
{
  const int density = static_cast<int>(state.range(0));
  std::unique_ptr<BulkCarrierFixture> ship;
  VhBench::warmUpThenTime(
      state,
      [&] {
        ship.reset();
        SM::clean();
        ship = std::make_unique<BulkCarrierFixture>(density);
      },
      [&] { SM_SectionPreparation::prepare(*ship->section()); });
  const std::size_t epps = SM::EppSet().size();
  SM::clean();
  state.counters["plate panels"] = static_cast<double>(epps);
}
} // namespace

BENCHMARK(prepareSection)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);

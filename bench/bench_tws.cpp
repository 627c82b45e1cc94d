// Builds and solves the thin-walled section of the Panamax bulk carrier's
// midship section: the build from the prepared model section, initialisation,
// the hull-girder properties and moduli, the shear and torsion potentials and
// the sectional properties from them. Arguments: the density of longitudinals
// (1 as in the fixture, 4 for four times as many) and the chord angle of the
// bilge arcs (pi / 8 or pi / 512, as the hull-girder managers build them).

#include "BenchSupport.h"
#include "BulkCarrierFixture.h"
#include "SM.h"
#include "SM_GeomYZ.h"
#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"

#include <benchmark/benchmark.h>

namespace {
using namespace KVB_Rules;

void BuildAndSolveMidshipSection(benchmark::State& state)
{
  SM::clean();
  BulkCarrierFixture ship(static_cast<int>(state.range(0)));
  ship.prepare();
  const double arcAngle = SM_GeomYZ::Pi / double(state.range(1));
  std::size_t nodes = 0;
  VhBench::warmUpThenTime(state, [&] {
    TWS_Section s(Section_Gross);
    TWS_SectionBuilder(&s, ship.section(), arcAngle);
    s.Init_Section();
    benchmark::DoNotOptimize(s.Get_Z_AB(false));
    benchmark::DoNotOptimize(s.Get_Z_AD(20.0, 20.0, 32.26));
    benchmark::DoNotOptimize(s.Get_Principal_Inertiae(Area_E_Ref_Bend));
    s.Calc_Shear_Torsional_Potentials();
    s.Calc_Torsional_Shear_Sectional_Properties();
    benchmark::DoNotOptimize(s.Get_De_Saint_Venant_Torsional_Stiffness());
    nodes = s.Get_NodeList().size();
  });
  SM::clean();
  state.counters["nodes"] = double(nodes);
}
BENCHMARK(BuildAndSolveMidshipSection)->Args({1, 8})->Args({4, 8})->Args({1, 512})->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);
} // namespace

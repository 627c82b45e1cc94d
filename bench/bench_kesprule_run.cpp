// The section rule engine's run on the example's midship section, warm: the
// calculations of geometric properties, hull girder loads and check,
// yielding criteria, ultimate strength and shear flow (the choices 1 to 4
// and 9 of the run dialog), and the ultimate strength step alone.

#include "BenchSupport.h"
#include "CManagerGeneral.h"
#include "CResult.h"
#include "FIBulbData.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
struct MidshipRun
{
  KespRule::KespulGlobales globals;
  WinPrompts::ScriptedPrompts boxes;

  MidshipRun()
  {
    SuiteProgram::state().Title = "KespRule2000";
    KespRule::InitialiseGlobales(globals, false, false);
    globals.DatabasePath = std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
    globals.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    FiBSD2000::ReadBsdFromDatabase(globals.DatabasePath, globals.Bsd);
    bool quiet = true;
    FIke2::ReadSection(globals.DatabasePath, 1, globals.Section, true, quiet);
    MCompute::ComputeSection(globals.Section, globals.Bsd);
    MCCComp::ComputeCompartments(globals.Section, true);
    globals.Run.Options.RunFlags = {};
    for (std::size_t flag : {1, 2, 3, 4, 9})
      globals.Run.Options.RunFlags[flag] = true;
  }
};
} // namespace

static void BM_KespRuleRunMidship(benchmark::State& state)
{
  MidshipRun run;
  VhBench::warmUpThenTime(state, [&] { KespRule::CManagerGeneral::Run(run.globals); });
  if (!run.globals.Run.Options.UltimateStrengthDone || !run.globals.Run.Options.GrossShearDone)
    VhBench::fail(state, "the run did not complete its steps");
}
BENCHMARK(BM_KespRuleRunMidship)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

static void BM_KespRuleUltimateStep(benchmark::State& state)
{
  MidshipRun run;
  KespRule::CManagerGeneral::Run(run.globals);
  BulbTable bulbs;
  FIBulbData::LoadBulbData(bulbs, run.globals.Bsd, run.globals.DataFolder);
  VhBench::warmUpThenTime(state, [&] {
    KespRule::CResult::ComputeUltimateStrength(run.globals.Section, run.globals.Bsd, run.globals.Run, bulbs, run.globals.UltResult,
                                               run.globals.UltOptions);
  });
}
BENCHMARK(BM_KespRuleUltimateStep)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

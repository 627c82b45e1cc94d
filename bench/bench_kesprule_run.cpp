// The section rule engine's run on the example's midship section, warm: the
// calculations of geometric properties, hull girder loads and check,
// yielding criteria, ultimate strength and shear flow (the choices 1 to 4
// and 9 of the run dialog); every calculation, trace files written; a full
// reassessment of a survey copy against the section as built; and the
// ultimate strength step alone.

#include "BenchSupport.h"
#include "CManagerCorroded.h"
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

static void BM_KespRuleRunComplete(benchmark::State& state)
{
  MidshipRun run;
  for (std::size_t flag = 1; flag <= 9; ++flag)
    run.globals.Run.Options.RunFlags[flag] = true;
  VhBench::warmUpThenTime(state, [&] { KespRule::CManagerGeneral::Run(run.globals); });
  if (!run.globals.Run.Options.TransverseInitDone || !run.globals.Run.Options.NetShearDone)
    VhBench::fail(state, "the run did not complete its steps");
}
BENCHMARK(BM_KespRuleRunComplete)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

// A survey copy of the section (every strake 1 mm thinner) against the
// section as built, every calculation a survey section is offered.
static void BM_KespRuleReassessment(benchmark::State& state)
{
  MidshipRun run;
  KespRule::KespulGlobales& g = run.globals;
  g.Reference = g.Section;
  g.Section.Main.StateType = 3;
  for (std::size_t p = 1; p < g.Section.Panels.size(); ++p)
    for (std::size_t s = 1; s < g.Section.Panels[p].Strakes.size(); ++s)
      g.Section.Panels[p].Strakes[s].Th -= 1.0f;
  for (std::size_t flag : {1, 2, 3, 4, 5, 6, 9})
    g.Run.Options.RunFlags[flag] = true;
  g.Run.Options.FullReassessment = true;
  VhBench::warmUpThenTime(state, [&] { KespRule::CManagerCorroded::Run(g); });
  if (g.Run.Global.Check.AsBuiltModuli[0] == 0.0f)
    VhBench::fail(state, "the reassessment did not compare with the section as built");
}
BENCHMARK(BM_KespRuleReassessment)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);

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

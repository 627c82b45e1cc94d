/*
 * Takes one input file through reading, geometry, compartments and the rule run, and sorts the
 * result into an outcome. Reading and calculating have separate try blocks, because a text
 * exception is an accepted refusal in the first but a finding in the second.
 */
#include "EngineTarget.h"

#include "CManagerGeneral.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "SuiteProgram.h"
#include "TextException.h"
#include "WinPrompts.h"

namespace EngineTarget {
FuzzTarget::Outcome run(const std::string& path, std::uint32_t item)
{
  // Boxes are answered with their first button and nothing waits.
  WinPrompts::ScriptedPrompts boxes;
  // This state and the main window's outlive the call, so both are reset; otherwise one input's
  // leftovers could change the outcome of the next.
  SuiteProgram::state() = {};
  SuiteProgram::state().Title = "KespRule2000";
  MHyperShared::ResetMainWindow();
  FuzzTarget::Outcome outcome;
  KespRule::KespulGlobales globals;
  KespRule::InitialiseGlobales(globals, false, false);
  globals.DatabasePath = path;
  globals.DataFolder = VH_FUZZ_DATA_DIR "/";
  try {
    FiBSD2000::ReadBsdFromDatabase(path, globals.Bsd);
    bool quiet = true;
    FIke2::ReadSection(path, static_cast<int>(item), globals.Section, true, quiet);
  } catch (const TextException& refusal) {
    outcome.text = refusal.what();
    return outcome;
  } catch (...) {
    outcome.stage = FuzzTarget::Stage::Finding;
    outcome.text = FuzzTarget::escaped("the reading");
    return outcome;
  }
  // Reading without an exception does not prove that a section was found; with no panels the
  // calculation is skipped and the stage stays as initialised.
  if (globals.Section.NPanels == 0) {
    outcome.text = "no section at the item";
    return outcome;
  }
  try {
    MCompute::ComputeSection(globals.Section, globals.Bsd);
    MCCComp::ComputeCompartments(globals.Section, true);
    for (std::size_t flag = 1; flag <= 9; ++flag)
      globals.Run.Options.RunFlags[flag] = true;
    globals.UltOptions.NetScantling = SuiteTrue;
    KespRule::CManagerGeneral::Run(globals);
    // Reached only when all steps returned normally.
    outcome.stage = FuzzTarget::Stage::Calculated;
  } catch (...) {
    outcome.stage = FuzzTarget::Stage::Finding;
    outcome.text = FuzzTarget::escaped("the rule run");
  }
  return outcome;
}
} // namespace EngineTarget

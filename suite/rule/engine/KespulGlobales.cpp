#include "KespulGlobales.h"

#include "Outils.h"
#include "SafeFile.h"
#include "SuiteProgram.h"

namespace KespRule {

void InitialiseGlobales(KespulGlobales& globals, bool military, bool debug)
{
  globals.Run = RuleRunResults{};
  globals.UltResult = Ergon2000::TY_UltResult{};
  globals.UltOptions = Ergon2000::TY_UltOptions{};
  globals.UltOptions.Solution = 2;     // "Standard control"
  globals.UltOptions.MomentOption = 5; // "Fixed horizontal/vertical curvatures ratio"
  globals.UltOptions.NetScantling = UltimateOnNetScantlings ? SuiteTrue : SuiteFalse;

  RunOptions& options = globals.Run.Options;
  options.RunFlags[1] = true; // geometric properties
  options.RunFlags[2] = true; // hull girder loads, modulus and inertia
  options.RunFlags[3] = true; // hull girder yielding
  options.RunFlags[5] = true; // plating and longitudinal stiffeners
  options.UseDesignShear = true;

  SuiteProgram::state().MilitaryMode = military;
  SuiteProgram::state().DebugMode = debug;
  // The trace files go under fixed names: into a folder of this program
  // alone, inside the user's own folder, which neither another user nor
  // another of the user's programs running meanwhile writes over, reads or
  // clears when its run starts. It goes when the program ends.
  globals.TempFolder = SafeFile::processTempFolder();
}

} // namespace KespRule

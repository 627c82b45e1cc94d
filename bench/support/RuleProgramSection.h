#pragma once
// Item 1 of the example database as the section rule program holds it
// after a run: read, its longitudinals multiplied by `factor`, its geometry
// and compartments computed, the calculations chosen (1 to 9, the run
// dialog's numbering) run by the general run manager into the program's
// state.

#include "CManagerGeneral.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "KespulState.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "MoreLongitudinals.h"

#include <initializer_list>
#include <string>

namespace VhBench {
inline void runItemOneInRuleProgram(int factor, std::initializer_list<int> flags)
{
  Kespul::resetForTest();
  MHyperShared::ResetMainWindow();
  Kespul::State& s = Kespul::state();
  KespRule::InitialiseGlobales(s.Engine, false, false);
  s.DatabasePath = std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
  s.Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  FiBSD2000::ReadBsdFromDatabase(s.DatabasePath, s.Bsd);
  bool quiet = true;
  FIke2::ReadSection(s.DatabasePath, 1, s.Section, true, quiet);
  multiplyLongitudinals(s.Section, factor);
  MCompute::ComputeSection(s.Section, s.Bsd);
  MCCComp::ComputeCompartments(s.Section, true);
  s.Engine.Run.Options.RunFlags = {};
  for (const int flag : flags)
    s.Engine.Run.Options.RunFlags[static_cast<std::size_t>(flag)] = true;
  s.Engine.Run.Options.RunKind = 1;
  Kespul::RunScope scope(s);
  KespRule::CManagerGeneral::Run(s.Engine);
}
} // namespace VhBench

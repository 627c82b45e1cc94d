#pragma once
// Item 1 of the example database as the section rule program holds it
// after a run: read, its longitudinals multiplied by `factor`, its geometry
// and compartments computed, the calculations chosen (1 to 9, the run
// dialog's numbering) run by the general run manager into the program's
// state.

#include "CManagerGeneral.h"
#include "DLL_GrKesp.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "KespIni.h"
#include "KespulState.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Minul.h"
#include "MoreLongitudinals.h"
#include "SectionWindows.h"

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

// The section shown in `view` as the program's picture, 900 x 600 pixels,
// with the screen's sizes and colours as the program reads them from the
// settings (their defaults: a benchmark has no settings file).
inline void showInRulePicture(FM_Graph& view)
{
  Kespul::State& s = Kespul::state();
  KespIni::ReadSizes(s.SettingsFile, DLL_GrKesp::GetResString(301), s.View.Sizes);
  s.View.Sizes.UnitsPerMetre = 200;
  KespIni::ReadColors(s.SettingsFile, DLL_GrKesp::GetResString(303), s.View.Colors, false);
  view.resize(900, 600);
  view.show();
  Kespul::windows().graph = &view;
  Minul::InitSectionView(view, s.Bsd);
}
} // namespace VhBench

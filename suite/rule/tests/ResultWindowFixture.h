#pragma once
// The result windows' tests: the program state of the section rule program
// with a section item of the example database (or a survey copy of item 1)
// after a run as the run dialog makes it, no main window, the program wired
// as its start-up wires it (TheMain::Wire: the result windows registered
// with the navigation), dialogs and prompts scripted.

#include "CManagerCorroded.h"
#include "CManagerGeneral.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "KespulState.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Mkespul.h"
#include "OffscreenApplication.h"
#include "ResultWindows.h"
#include "ScratchDir.h"
#include "TheMain.h"
#include "WinPrompts.h"

#include <QDialog>
#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>

class ResultWindowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    Kespul::resetForTest();
    Kespul::services().ShowModal = [](QDialog&) {};
    MHyperShared::ResetMainWindow();
    prompts = std::make_unique<WinPrompts::ScriptedPrompts>();
    TheMain::Wire();
    Kespul::State& s = Kespul::state();
    KespRule::InitialiseGlobales(s.Engine, false, false);
    s.Engine.TempFolder = scratch.path().string() + "/";
    s.Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    s.DatabasePath = std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
  }
  void TearDown() override
  {
    TheMain::End();
    prompts.reset();
    MHyperShared::ResetMainWindow();
    Kespul::resetForTest();
  }

  // Section `item` of the database and its ship data, computed as the
  // program's start computes them.
  static void load(int item)
  {
    Kespul::State& s = Kespul::state();
    FiBSD2000::ReadBsdFromDatabase(s.DatabasePath, s.Bsd);
    bool quiet = true;
    FIke2::ReadSection(s.DatabasePath, item, s.Section, true, quiet);
    MCompute::ComputeSection(s.Section, s.Bsd);
    MCCComp::ComputeCompartments(s.Section, true);
    if (s.Section.CurPanel == 0 && s.Section.NPanels > 0)
      s.Section.CurPanel = 1;
  }

  // The section run with the calculations chosen (1 to 9, the run
  // dialog's numbering; empty for every one); the general run manager for
  // an as-built section, the corroded one for a survey section.
  static void run(std::initializer_list<int> flags = {}, bool designShear = true)
  {
    Kespul::State& s = Kespul::state();
    KespRule::RunOptions& options = s.Engine.Run.Options;
    options.RunFlags = {};
    if (flags.size() == 0) {
      for (std::size_t k = 1; k <= 9; ++k)
        options.RunFlags[k] = true;
    }
    for (int f : flags)
      options.RunFlags[static_cast<std::size_t>(f)] = true;
    options.UseDesignShear = designShear;
    const bool survey = s.Section.Main.StateType == 3;
    options.RunKind = survey ? 2 : 1;
    Kespul::RunScope scope(s);
    if (survey)
      KespRule::CManagerCorroded::Run(s.Engine);
    else
      KespRule::CManagerGeneral::Run(s.Engine);
  }

  // A copy of the example database with a survey copy of item 1 (every
  // strake 1 mm thinner) as its last item, which is loaded; with
  // `asBuiltReference` item 1 is its as-built reference (a full
  // reassessment).
  void loadSurveyCopy(bool asBuiltReference)
  {
    Kespul::State& s = Kespul::state();
    const std::string copy = (scratch.path() / "survey.ke2").string();
    std::filesystem::copy_file(s.DatabasePath, copy, std::filesystem::copy_options::overwrite_existing);
    s.DatabasePath = copy;
    SectionRecord survey;
    bool quiet = true;
    FIke2::ReadSection(copy, 1, survey, true, quiet);
    survey.Main.StateType = 3;
    survey.Main.Name = "Midship survey";
    survey.ReadAs = {}; // appended as a new item, item 1 kept
    for (std::size_t p = 1; p < survey.Panels.size(); ++p)
      for (std::size_t k = 1; k < survey.Panels[p].Strakes.size(); ++k)
        survey.Panels[p].Strakes[k].Th -= 1.0f;
    const int item = FIke2::CountItems(copy) + 1;
    FIke2::SaveSection(copy, survey, item, false);
    load(item);
    s.Engine.Run.Options.FullReassessment = asBuiltReference;
    if (asBuiltReference) {
      FIke2::ReadSection(copy, 1, s.Engine.Reference, true, quiet);
      MCompute::ComputeSection(s.Engine.Reference, s.Bsd);
      MCCComp::ComputeCompartments(s.Engine.Reference, true);
    }
  }

  ScratchDir scratch;
  std::unique_ptr<WinPrompts::ScriptedPrompts> prompts;
};

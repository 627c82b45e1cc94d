#pragma once
// The calculation program's state for a test: the example database copied
// into a scratch folder, its basic ship data and bulkhead arrangement item
// 4 read, the screen view options with the start's display bits, a client
// area for the windows, scripted boxes and prompts, modal dialogs handed to
// the test, and, when asked, one calculation of every bulkhead.

#include "BhaManagerGeneral.h"
#include "BhaMethod.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "FiBhaResult.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SeptruleState.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <QDialog>
#include <QWidget>
#include <filesystem>
#include "TheMain.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class SeptruleFixture : public ::testing::Test
{
protected:
  // The example's bulkhead arrangement.
  static constexpr int ExampleItem = 4;

  void SetUp() override
  {
    ensureApplication();
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = Septrule::TheMain::ProgramTitle;
    SuiteProgram::state().BulkheadCalculation = true;
    BhaProgram::resetForTest();
    Septrule::resetProgramForTest();
    Septrule::TheMain::Wire();
    MHyperShared::ResetMainWindow();
    database = (scratch / "ship.ke2").string();
    std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database);
    Septrule::FiBhaResult::SetTraceFolder((scratch / "traces").string());
    Septrule::FiBhaResult::ResetTraceCounters();
    Septrule::CManagerGeneral::SetBulbFolder(VH_BULB_TABLE_DIR "/");
    BhaProgram::State& state = BhaProgram::state();
    state.Config.CurrentDb = database;
    state.Config.WorkPath = scratch.path().string() + "/";
    state.Config.ClickTolerance = 3.0f;
    state.Config.ZoomFactor = 1.5f;
    FiBSD2000::ReadBsdFromDatabase(database, state.Bsd);
    state.View.BhaExtraFlags = 33;
    client = std::make_unique<QWidget>();
    client->resize(1000, 700);
    BhaProgramControls::windows().client = client.get();
    BhaProgram::services().ShowModal = [this](QDialog& dialog) {
      if (onModal)
        onModal(dialog);
    };
    WinPrompts::setHandler(&prompts);
  }

  void TearDown() override
  {
    WinPrompts::setHandler(nullptr);
    Septrule::FiBhaResult::SetTraceFolder("");
    Septrule::CManagerGeneral::SetBulbFolder("");
    Septrule::resetProgramForTest();
    Septrule::forms() = {};
    BhaProgram::resetForTest();
    MHyperShared::ResetMainWindow();
    client.reset();
    SuiteProgram::state() = {};
  }

  // Arrangement `item` of the database read and its geometry computed, as
  // the program holds it after opening it.
  void readArrangement(int item = ExampleItem)
  {
    BhaProgram::State& state = BhaProgram::state();
    ASSERT_GT(FIke2::ReadBha(database, item, state.Bha), 0.0f);
    state.GeometryValid = false;
    BhaMethod::ComputeGeometry(state.Bha, state.GeometryValid, state.Bsd.MatIndexes[1]);
  }

  // One calculation of every bulkhead with the given steps (plating,
  // ordinary stiffeners, replacement thicknesses), as the run dialog starts
  // it outside a reassessment.
  void compute(bool plate = true, bool stiffeners = true, bool renewal = false)
  {
    BhaProgram::State& state = BhaProgram::state();
    Septrule::ProgramState& program = Septrule::program();
    BhaRunOptions& run = program.Results.Run;
    run.Compute = {};
    run.Compute[1] = plate;
    run.Compute[2] = stiffeners;
    run.Compute[3] = renewal;
    run.CalcMode = 1;
    run.LoadCase = 0;
    run.Chosen.assign(state.Bha.Bulkheads.size(), true);
    if (!run.Chosen.empty())
      run.Chosen[0] = false;
    program.AsBuilt = state.Bha;
    Septrule::CManagerGeneral::Compute(state.Bsd, state.Bha, program.Results, program.AsBuilt);
    program.ResultsValid = true;
  }

  BhaRecord& bha() { return BhaProgram::state().Bha; }
  BhaResults& results() { return Septrule::program().Results; }

  ScratchDir scratch;
  std::string database;
  std::unique_ptr<QWidget> client;
  WinPrompts::ScriptedPrompts prompts;
  // What the test does with a dialog shown modally (nothing: it returns at
  // once, as after a close).
  std::function<void(QDialog&)> onModal;
};

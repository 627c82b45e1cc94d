#pragma once
// A bulkhead program's state for the plot, export and preferences tests:
// the example database copied into a scratch folder, its basic ship data
// read, an arrangement imported from one of its sections, the screen view
// options as the program starts them, a settings file of its own with
// printer sizes that differ from the screen's, scripted boxes and prompts,
// and modal dialogs handed to the test.

#include "BhaImport.h"
#include "BhaMethod.h"
#include "BhaPlot.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "WinProfile.h"
#include "WinPrompts.h"

#include <QDialog>
#include <QDir>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class BhaPlotFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    WinProfile::SetWindowsDirectory(windowsFolder.path().string());
    std::ofstream(windowsFolder.path() / BhaProgram::SettingsFile, std::ios::binary)
        << "[Screen Sizes]\r\nAxis_FontSize=7\r\nNode_FontSize=8\r\nMargin=0.1\r\n"
           "[Printer Sizes]\r\nAxis_FontSize=12\r\nNode_FontSize=14\r\nMargin=0.05\r\n";
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = "VANDREL HULL Bha Input";
    BhaProgram::resetForTest();
    BhaPlot::TitleBlock() = {};
    database = (scratch.path() / "ship.ke2").string();
    std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database);
    BhaProgram::State& state = BhaProgram::state();
    state.Config.CurrentDb = database;
    state.Config.WorkPath = scratch.path().string() + "/";
    FiBSD2000::ReadBsdFromDatabase(database, state.Bsd);
    state.View.BhaExtraFlags = 33;
    state.View.Sizes.Axis_FontSize = 7;
    state.View.Sizes.Margin = 0.1f;
    state.View.Sizes.UnitsPerMetre = 50;
    BhaProgram::currentKind() = 1;
    state.View.BhaMode = 1; // as every refresh leaves it
    client = std::make_unique<QWidget>();
    client->resize(1000, 700);
    BhaProgramControls::windows().client = client.get();
    BhaProgram::window().RefreshMenuToolBar = [this] { ++menuRefreshes; };
    BhaProgram::services().ShowModal = [this](QDialog& dialog) {
      if (onModal)
        onModal(dialog);
    };
    startFolder = QDir::currentPath();
  }

  void TearDown() override
  {
    QDir::setCurrent(startFolder);
    BhaProgram::resetForTest();
    BhaPlot::TitleBlock() = {};
    client.reset();
    WinProfile::SetWindowsDirectory("");
  }

  // The arrangement made of section `item` of the example database,
  // computed, as the program holds it after an import.
  void importSection(int item)
  {
    SectionRecord section;
    bool quiet = true;
    ASSERT_GT(FIke2::ReadSection(database, item, section, true, quiet), 0.0f);
    BhaProgram::State& state = BhaProgram::state();
    ASSERT_TRUE(BhaImport::ImportSection(section, state.Bha));
    state.GeometryValid = false;
    BhaMethod::ComputeGeometry(state.Bha, state.GeometryValid, state.Bsd.MatIndexes[1]);
  }

  BhaRecord& bha() { return BhaProgram::state().Bha; }

  ScratchDir windowsFolder;
  ScratchDir scratch;
  std::string database;
  QString startFolder;
  std::unique_ptr<QWidget> client;
  WinPrompts::ScriptedPrompts prompts;
  int menuRefreshes = 0;
  // What the test does with a dialog shown modally (nothing: it returns at
  // once, as after a close).
  std::function<void(QDialog&)> onModal;
};

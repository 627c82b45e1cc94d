#pragma once
// The bulkhead input program's state for a test of its editors without
// the main window: the program wired by its own start-up's Wire (nothing
// of the test's own), the example database copied into a scratch folder,
// its basic ship data read, an arrangement imported from one of its
// sections (or none), the screen view options with the start's display
// mask, a client area for the editor forms, scripted boxes and prompts, and
// modal dialogs handed to the test.

#include "BhaEditorForm.h"
#include "BhaImport.h"
#include "BhaMethod.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "TheMain.h"
#include "WinPrompts.h"

#include <QDialog>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class SeptinFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = TheMain::ProgramTitle;
    BhaProgram::resetForTest();
    TheMain::Wire();
    database = (scratch / "ship.ke2").string();
    std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database);
    BhaProgram::State& state = BhaProgram::state();
    state.Config.CurrentDb = database;
    state.Config.WorkPath = scratch.path().string() + "/";
    state.Config.ClickTolerance = 3.0f;
    state.Config.ZoomFactor = 1.5f;
    FiBSD2000::ReadBsdFromDatabase(database, state.Bsd);
    state.View.BhaExtraFlags = 33;
    BhaProgram::currentKind() = 1;
    client = std::make_unique<QWidget>();
    client->resize(1000, 700);
    BhaProgramControls::windows().client = client.get();
    BhaProgram::services().ShowModal = [this](QDialog& dialog) {
      if (onModal)
        onModal(dialog);
    };
  }

  void TearDown() override
  {
    BhaProgram::resetForTest();
    client.reset();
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

  ScratchDir scratch;
  std::string database;
  std::unique_ptr<QWidget> client;
  WinPrompts::ScriptedPrompts prompts;
  // What the test does with a dialog shown modally (nothing: it returns at
  // once, as after a close).
  std::function<void(QDialog&)> onModal;
};

// The fixture of one editor of the program: the editor of kind `Kind` made
// by the refresh, as the program makes it, with the current kind set.
template <class Form, std::int32_t Kind> class SeptinEditorFixture : public SeptinFixture
{
protected:
  void SetUp() override
  {
    SeptinFixture::SetUp();
    BhaProgram::currentKind() = Kind;
  }

  Form& form()
  {
    auto* editor = dynamic_cast<Form*>(BhaProgramControls::GetObjectForm(Kind));
    EXPECT_NE(editor, nullptr);
    return *editor;
  }
  // The editor shown in a visible main window, as the program shows it.
  Form& shown()
  {
    client->show();
    client->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(client.get()));
    BhaProgramControls::RefreshAll();
    return form();
  }
  BulkheadRecord& current() { return bha().Bulkheads[static_cast<std::size_t>(bha().CurBulkhead)]; }
  // The undo copy of the current bulkhead.
  const BulkheadRecord& undone()
  {
    static const BulkheadRecord none;
    const std::vector<BulkheadRecord>& copy = BhaProgram::state().UndoBha.Bulkheads;
    const auto i = static_cast<std::size_t>(bha().CurBulkhead);
    if (i < 1 || i >= copy.size()) {
      ADD_FAILURE() << "no undo copy of bulkhead " << i;
      return none;
    }
    return copy[i];
  }
};

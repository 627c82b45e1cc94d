#pragma once
// A clean shell for each test, without its main window: its settings in a
// scratch Windows folder, its boxes and prompts scripted, an empty status
// line, a fresh shell state wired as the start-up wires it, and the current
// folder put back at the end.

#include "KespShellState.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "TheMain.h"
#include "WinProfile.h"
#include "WinPrompts.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class OldDatabaseTest : public ::testing::Test
{
protected:
  // The application comes first: a test may hold a form among its members.
  OldDatabaseTest() { ensureApplication(); }

  void SetUp() override
  {
    myFolder = std::filesystem::current_path();
    WinProfile::SetWindowsDirectory(myWindows.path().string());
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = TheMain::Identity().Title;
    KespShell::state() = {};
    MHyperShared::ResetMainWindow();
    TheMain::Wire();
  }
  void TearDown() override
  {
    TheMain::End();
    MHyperShared::ResetMainWindow();
    KespShell::state() = {};
    WinProfile::SetWindowsDirectory("");
    SuiteProgram::state() = {};
    std::filesystem::current_path(myFolder);
  }

  // The texts of the warning boxes shown, in order.
  std::vector<std::string> warnings() const
  {
    std::vector<std::string> texts;
    for (const WinPrompts::Message& box : myBoxes.messages)
      texts.push_back(box.text);
    return texts;
  }

  std::filesystem::path myFolder; // the current folder, back after each test
  ScratchDir myWindows;
  WinPrompts::ScriptedPrompts myBoxes;
};

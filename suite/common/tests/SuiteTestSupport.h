#pragma once
// A clean program for each test of the shared modules: its settings in a
// scratch Windows directory, its boxes scripted, an empty main window.

#include "MHyperShared.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "WinProfile.h"
#include "WinPrompts.h"

#include <gtest/gtest.h>

class SuiteTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    WinProfile::SetWindowsDirectory(myWindows.path().string());
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = "Kesp2000";
    MHyperShared::ResetMainWindow();
  }
  void TearDown() override
  {
    WinProfile::SetWindowsDirectory("");
    SuiteProgram::SetEndHandler(nullptr);
  }

  ScratchDir myWindows;
  WinPrompts::ScriptedPrompts myBoxes;
};

#pragma once
// A fresh torsion program for each test, started as the shell starts it,
// through the program's own start-up: the offscreen application, scripted
// boxes and prompts, a scratch folder with the settings folder and a working
// folder holding a copy of the example database, and the program's modal
// dialogs recorded and answered by the test. The fixture only empties state
// and answers for the person; every window, table and hook is the one the
// start-up makes.

#include "DaririvProgram.h"
#include "FM_Main.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "SuiteStart.h"
#include "TheMain.h"
#include "TorControls.h"
#include "TorObjectWindow.h"
#include "WinProfile.h"
#include "WinPrompts.h"

#include <QDialog>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

class DaririvMainTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    namespace fs = std::filesystem;
    myFolder = fs::current_path();
    if (const char* value = std::getenv("VANDRELHULL_WINDOWS_DIR"))
      myKeptWindowsDir = value;
    fs::create_directories(settings());
    fs::create_directories(work());
    ::setenv("VANDRELHULL_WINDOWS_DIR", settings().c_str(), 1);
    fs::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database());
    emptyState();
    WinProfile::WritePrivateProfileString("Config", "Work_Path", work().string() + "/", Daririv::TheMain::SettingsFile);
    WinProfile::WritePrivateProfileString("Config", "BAKFile", "0", Daririv::TheMain::SettingsFile);
  }

  void TearDown() override
  {
    Daririv::TheMain::End();
    Daririv::resetProgramForTest();
    SuiteProgram::state() = {};
    MHyperShared::ResetMainWindow();
    std::filesystem::current_path(myFolder);
    if (myKeptWindowsDir.empty())
      ::unsetenv("VANDRELHULL_WINDOWS_DIR");
    else
      ::setenv("VANDRELHULL_WINDOWS_DIR", myKeptWindowsDir.c_str(), 1);
  }

  std::filesystem::path settings() const { return myScratch / "settings"; }
  std::filesystem::path work() const { return myScratch / "work dir"; }
  std::filesystem::path database() const { return work() / "bulk_carrier.ke2"; }
  static std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

  Daririv::FM_Main& start(const std::string& commandLine)
  {
    const bool started = Daririv::TheMain::Start(commandLine);
    EXPECT_TRUE(started) << commandLine;
    Daririv::FM_Main* window = Daririv::TheMain::mainWindow();
    if (!started || !window)
      throw std::runtime_error("the torsion program did not start");
    return *window;
  }
  Daririv::FM_Main& startOnItem(int item) { return start(quoted(database()) + " " + std::to_string(item)); }

  // The program ended and the next start as on a fresh machine, in the same
  // folders.
  void restart()
  {
    Daririv::TheMain::End();
    emptyState();
    myBoxes.messages.clear();
    myModals.clear();
  }

  // The program asked to end (its Quit, or a check at start).
  static bool ended() { return SuiteStart::Ended(); }

  // The window the program shows for an object kind.
  template <class Window> static Window* objectWindow(int kind) { return dynamic_cast<Window*>(Daririv::TorControls::GetObjectForm(kind)); }

  std::vector<std::string> boxTexts() const
  {
    std::vector<std::string> texts;
    for (const WinPrompts::Message& box : myBoxes.messages)
      texts.push_back(box.text);
    return texts;
  }

  WinPrompts::ScriptedPrompts myBoxes;
  ScratchDir myScratch;
  std::vector<std::string> myModals;
  std::function<void(QDialog&)> myAnswerModal;

private:
  void emptyState()
  {
    Daririv::resetProgramForTest();
    SuiteProgram::state() = {};
    MHyperShared::ResetMainWindow();
    answerDialogs();
  }

  // The program's modal dialogs recorded and answered by the test.
  void answerDialogs()
  {
    Daririv::services().ShowModal = [this](QDialog& dialog) {
      myModals.push_back(dialog.objectName().toStdString());
      if (myAnswerModal)
        myAnswerModal(dialog);
    };
  }

  std::filesystem::path myFolder;
  std::string myKeptWindowsDir;
};

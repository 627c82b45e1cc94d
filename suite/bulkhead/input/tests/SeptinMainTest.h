#pragma once
// A fresh bulkhead input program for each test, started through its own
// start-up as the shell starts it: the offscreen application, scripted
// boxes and prompts, a scratch folder holding the settings folder and a
// working folder with a copy of the example database, its modal dialogs
// answered by the test instead of a person. The test connects nothing of
// the program: everything is wired by the start-up.

#include "BhaImport.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "FIke2.h"
#include "FM_Main.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "SuiteStart.h"
#include "TheMain.h"
#include "WinProfile.h"
#include "WinPrompts.h"

#include <QAction>
#include <QDialog>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class SeptinMainTest : public ::testing::Test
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
    BhaProgram::resetForTest();
    SuiteProgram::state() = {};
    BhaProgram::services().ShowModal = [this](QDialog& dialog) {
      myModals.push_back(dialog.objectName().toStdString());
      if (myAnswerModal)
        myAnswerModal(dialog);
    };
    MHyperShared::ResetMainWindow();
    WinProfile::WritePrivateProfileString("Config", "Work_Path", work().string() + "/", "VandrelHull.ini");
  }

  void TearDown() override
  {
    TheMain::End();
    MHyperShared::ResetMainWindow();
    BhaProgram::resetForTest();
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

  // The program started on the command line; its main window.
  FM_Main& start(const std::string& commandLine)
  {
    const bool started = TheMain::Start(commandLine);
    EXPECT_TRUE(started) << commandLine;
    FM_Main* window = TheMain::mainWindow();
    if (!started || !window)
      throw std::runtime_error("the bulkhead input program did not start");
    return *window;
  }
  FM_Main& startOnItem(int item) { return start(quoted(database()) + " " + std::to_string(item)); }
  // The program ended and started again on the item, as after a Quit and a
  // new start from the shell.
  FM_Main& restartOnItem(int item)
  {
    TheMain::End();
    BhaProgram::resetForTest();
    SuiteProgram::state() = {};
    MHyperShared::ResetMainWindow();
    return startOnItem(item);
  }
  // The program asked to end (its Quit, or a check of the start).
  static bool ended() { return SuiteStart::Ended(); }

  // The arrangement made of section `item` of the database, as an import
  // leaves it (the new-arrangement dialog's work).
  void importSection(int item)
  {
    SectionRecord section;
    bool quiet = true;
    ASSERT_GT(FIke2::ReadSection(database().string(), item, section, true, quiet), 0.0f);
    BhaProgram::State& state = BhaProgram::state();
    ASSERT_TRUE(BhaImport::ImportSection(section, state.Bha));
    state.GeometryValid = false;
  }

  static void trigger(FM_Main& window, const char* name)
  {
    QAction* action = window.findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }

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
  std::filesystem::path myFolder;
  std::string myKeptWindowsDir;
};

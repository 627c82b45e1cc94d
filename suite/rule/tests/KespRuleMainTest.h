#pragma once
// A fresh section rule program for each test: the offscreen application,
// scripted boxes and prompts, a scratch folder holding the settings folder
// and a working folder with a copy of the example database, its modal
// dialogs recorded instead of shown. The program is started as the shell
// starts it (TheMain::Start); the test reads its end from SuiteStart.

#include "FM_Main.h"
#include "KespulState.h"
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
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

class KespRuleMainTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    namespace fs = std::filesystem;
    myFolder = fs::current_path();
    keep("VANDRELHULL_WINDOWS_DIR", myKeptWindowsDir);
    keep("XDG_RUNTIME_DIR", myKeptRuntimeDir);
    fs::create_directories(settings());
    fs::create_directories(work());
    ::setenv("VANDRELHULL_WINDOWS_DIR", settings().c_str(), 1);
    // The single-instance lock apart from a program running on the machine.
    ::setenv("XDG_RUNTIME_DIR", myScratch.path().c_str(), 1);
    fs::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database());
    resetProgram();
    MHyperShared::ResetMainWindow();
    writeSetting("Work_Path", work().string() + "/");
  }

  void TearDown() override
  {
    TheMain::End();
    MHyperShared::ResetMainWindow();
    Kespul::resetForTest();
    std::filesystem::current_path(myFolder);
    restore("VANDRELHULL_WINDOWS_DIR", myKeptWindowsDir);
    restore("XDG_RUNTIME_DIR", myKeptRuntimeDir);
  }

  // The program's state as before a process starts (a program started
  // before is ended), the modal dialogs recorded.
  void resetProgram()
  {
    TheMain::End();
    Kespul::resetForTest();
    SuiteProgram::state() = {};
    MHyperShared::ResetMainWindow();
    Kespul::services().ShowModal = [this](QDialog& dialog) {
      myModals.push_back(dialog.metaObject()->className());
      if (myAnswerModal)
        myAnswerModal(dialog);
    };
  }

  std::filesystem::path settings() const { return myScratch / "settings"; }
  std::filesystem::path work() const { return myScratch / "work dir"; }
  std::filesystem::path database() const { return work() / "bulk_carrier.ke2"; }
  std::filesystem::path settingsFile() const { return settings() / "VandrelHull.ini"; }
  static std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

  void writeSetting(const std::string& key, const std::string& value, const std::string& section = "Config")
  {
    WinProfile::WritePrivateProfileString(section, key, value, "VandrelHull.ini");
  }
  std::string setting(const std::string& key, const std::string& section = "Config") const
  {
    return WinProfile::GetPrivateProfileString(section, key, "<none>", "VandrelHull.ini", 400);
  }

  // The program ended through its main window (status 0) or a shared
  // check (status 1).
  static bool endedWith(int status) { return SuiteStart::Ended() && SuiteStart::EndStatus() == status; }

  // The program ended and started again on the command line, as a new
  // process would find it.
  FM_Main& restart(const std::string& commandLine)
  {
    resetProgram();
    return start(commandLine);
  }

  // The program started on the command line; its main window.
  FM_Main& start(const std::string& commandLine)
  {
    const bool started = TheMain::Start(commandLine);
    EXPECT_TRUE(started) << commandLine;
    FM_Main* window = TheMain::mainWindow();
    if (!started || !window)
      throw std::runtime_error("the section rule program did not start");
    return *window;
  }
  FM_Main& startOnItem(int item) { return start(quoted(database()) + " " + std::to_string(item)); }

  static QAction* action(FM_Main& window, const char* name)
  {
    QAction* found = window.findChild<QAction*>(QString::fromLatin1(name));
    if (!found)
      throw std::runtime_error(std::string("no menu item ") + name);
    return found;
  }

  std::vector<std::string> boxTexts() const
  {
    std::vector<std::string> texts;
    for (const WinPrompts::Message& box : myBoxes.messages)
      texts.push_back(box.text);
    return texts;
  }

  static std::string fileText(const std::filesystem::path& path)
  {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  WinPrompts::ScriptedPrompts myBoxes;
  ScratchDir myScratch;
  std::vector<std::string> myModals; // class names of the dialogs shown
  std::function<void(QDialog&)> myAnswerModal;

private:
  static void keep(const char* name, std::string& kept)
  {
    if (const char* value = std::getenv(name))
      kept = value;
  }
  static void restore(const char* name, const std::string& kept)
  {
    if (kept.empty())
      ::unsetenv(name);
    else
      ::setenv(name, kept.c_str(), 1);
  }

  std::filesystem::path myFolder;
  std::string myKeptWindowsDir;
  std::string myKeptRuntimeDir;
};

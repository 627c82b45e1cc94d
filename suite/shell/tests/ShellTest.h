#pragma once
// A fresh shell for each test: the offscreen application, scripted boxes, a
// scratch folder with the settings folder, the working folder holding a copy
// of the example database and a program folder, and the programs' start
// recorded instead of made. The shell is started by its own start-up, as
// the desktop starts it; the fixture only empties its state and scripts the
// person's answers (boxes, the about box shown, the programs started).

#include "FM_Main.h"
#include "KespShellState.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "SuiteStart.h"
#include "TheMain.h"
#include "WinProfile.h"
#include "WinPrompts.h"
#include "ZqUtil32Process.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

class ShellTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    namespace fs = std::filesystem;
    myFolder = fs::current_path();
    if (const char* kept = std::getenv("VANDRELHULL_WINDOWS_DIR"))
      myKeptWindowsDir = kept;
    fs::create_directories(settings());
    fs::create_directories(work());
    fs::create_directories(programs());
    ::setenv("VANDRELHULL_WINDOWS_DIR", settings().c_str(), 1);
    // The single-instance lock of this test program, apart from that of a
    // shell running on the machine or of the other test programs.
    if (const char* kept = std::getenv("XDG_RUNTIME_DIR"))
      myKeptRuntimeDir = kept;
    ::setenv("XDG_RUNTIME_DIR", myScratch.path().c_str(), 1);
    fs::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database());
    SuiteProgram::state() = {};
    KespShell::state() = {};
    KespShell::state().Dialogs.ShowModal = [this](QDialog& dialog) {
      myModals.push_back(dialog.objectName());
      if (const QLabel* title = dialog.findChild<QLabel*>("LB_Title_0"))
        myModalTitles.push_back(title->text());
    };
    MHyperShared::ResetMainWindow();
    ZqUtil32::SetLauncher([this](const std::string& line, int) {
      myLaunches.push_back(line);
      if (myDuringLaunch)
        myDuringLaunch();
      return 0;
    });
    writeSetting("Work_Path", work().string() + "/");
  }

  void TearDown() override
  {
    TheMain::End();
    ZqUtil32::SetLauncher({});
    SuiteProgram::state() = {};
    MHyperShared::ResetMainWindow();
    KespShell::state() = {};
    std::filesystem::current_path(myFolder);
    if (myKeptRuntimeDir.empty())
      ::unsetenv("XDG_RUNTIME_DIR");
    else
      ::setenv("XDG_RUNTIME_DIR", myKeptRuntimeDir.c_str(), 1);
    if (myKeptWindowsDir.empty())
      ::unsetenv("VANDRELHULL_WINDOWS_DIR");
    else
      ::setenv("VANDRELHULL_WINDOWS_DIR", myKeptWindowsDir.c_str(), 1);
  }

  std::filesystem::path settings() const { return myScratch / "settings"; }
  std::filesystem::path work() const { return myScratch / "work"; }
  std::filesystem::path programs() const { return myScratch / "programs"; }
  std::filesystem::path database() const { return work() / "bulk_carrier.ke2"; }
  std::string settingsFile() const { return (settings() / "VandrelHull.ini").string(); }

  void writeSetting(const std::string& key, const std::string& value, const std::string& section = "Config")
  {
    WinProfile::WritePrivateProfileString(section, key, value, "VandrelHull.ini");
  }
  std::string setting(const std::string& key, const std::string& section = "Config") const
  {
    return WinProfile::GetPrivateProfileString(section, key, "<none>", "VandrelHull.ini", 400);
  }

  // Program files that the shell finds in its program folder.
  void installPrograms(const std::vector<std::string>& names)
  {
    for (const std::string& name : names)
      std::ofstream(programs() / name) << "program";
  }
  std::string program(const std::string& name) const { return (programs() / name).string(); }

  // The shell started on the command line, its programs looked for in the
  // test's program folder.
  FM_Main& start(const std::string& commandLine)
  {
    EXPECT_TRUE(TheMain::Start(commandLine)) << commandLine;
    FM_Main* window = TheMain::mainWindow();
    if (!window)
      throw std::runtime_error("the shell did not start");
    KespShell::state().Config.KespPath = programs().string() + "/";
    return *window;
  }
  FM_Main& startOnExample() { return start("\"" + database().string() + "\""); }

  template <class Widget> static Widget* child(const QWidget& form, const char* name)
  {
    Widget* widget = form.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static QTreeWidget& itemList(const FM_Main& window) { return *child<QTreeWidget>(window, "LI_Sections"); }
  // The list item of the item number selected and shown, as a click does.
  static void selectItem(FM_Main& window, int number)
  {
    QTreeWidget& list = itemList(window);
    for (int k = 0; k < list.topLevelItemCount(); ++k)
      if (list.topLevelItem(k)->text(2).trimmed().toInt() == number)
        list.setCurrentItem(list.topLevelItem(k));
    window.ShowCurrentItem();
  }
  static void trigger(const FM_Main& window, const char* action) { child<QAction>(window, action)->trigger(); }

  std::vector<std::string> boxTexts() const
  {
    std::vector<std::string> texts;
    for (const WinPrompts::Message& box : myBoxes.messages)
      texts.push_back(box.text);
    return texts;
  }
  std::string quoted(const std::filesystem::path& path) const { return "\"" + path.string() + "\""; }

  ScratchDir myScratch;
  WinPrompts::ScriptedPrompts myBoxes;
  std::vector<std::string> myLaunches;
  std::function<void()> myDuringLaunch;
  std::vector<QString> myModals; // the dialogs shown modally, by name
  std::vector<QString> myModalTitles;

private:
  std::filesystem::path myFolder;
  std::string myKeptWindowsDir;
  std::string myKeptRuntimeDir;
};

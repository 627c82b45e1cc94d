#pragma once
// A fresh bulkhead calculation program for each test, started through its
// own start-up as the shell starts it: the offscreen application, scripted
// boxes and prompts, a scratch folder holding the settings folder, a
// working folder with a copy of the example database and the trace folder,
// and its modal dialogs (the run dialog, the print dialog) answered by the
// test instead of a person. The test connects nothing of the program: its
// windows are its own, wired by the start-up.

#include "BhaEditorForm.h"
#include "BhaManagerGeneral.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "FM_Main.h"
#include "FiBhaResult.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SeptruleControls.h"
#include "SeptruleState.h"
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
#include <algorithm>
#include <string>
#include <vector>

class SeptruleMainTest : public ::testing::Test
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
    fs::create_directories(trace());
    ::setenv("VANDRELHULL_WINDOWS_DIR", settings().c_str(), 1);
    fs::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database());
    BhaProgram::resetForTest();
    Septrule::resetProgramForTest();
    SuiteProgram::state() = {};
    BhaProgram::services().ShowModal = [this](QDialog& dialog) {
      myModals.push_back(dialog.objectName().toStdString());
      if (dialog.objectName() == "FM_Prerun" && myRun)
        myRun();
      if (myAnswerModal)
        myAnswerModal(dialog);
    };
    MHyperShared::ResetMainWindow();
    WinProfile::WritePrivateProfileString("Config", "Work_Path", work().string() + "/", Septrule::TheMain::SettingsFile);
    WinProfile::WritePrivateProfileString("Config", "BAKFile", "0", Septrule::TheMain::SettingsFile);
    Septrule::FiBhaResult::SetTraceFolder(trace().string() + "/");
    Septrule::FiBhaResult::ResetTraceCounters();
    Septrule::CManagerGeneral::SetBulbFolder(VH_BULB_TABLE_DIR "/");
  }

  void TearDown() override
  {
    Septrule::TheMain::End();
    Septrule::resetProgramForTest();
    Septrule::FiBhaResult::SetTraceFolder("");
    Septrule::CManagerGeneral::SetBulbFolder("");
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
  std::filesystem::path trace() const { return myScratch / "temp"; }
  std::filesystem::path database() const { return work() / "bulk_carrier.ke2"; }
  static std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

  // The program started on the command line; its main window.
  Septrule::FM_Main& start(const std::string& commandLine)
  {
    const bool started = Septrule::TheMain::Start(commandLine);
    EXPECT_TRUE(started) << commandLine;
    Septrule::FM_Main* window = Septrule::TheMain::mainWindow();
    if (!started || !window)
      throw std::runtime_error("the bulkhead calculation program did not start");
    return *window;
  }
  Septrule::FM_Main& startOnItem(int item) { return start(quoted(database()) + " " + std::to_string(item)); }
  // The program ended and started again, as after a Quit and a new start
  // from the shell.
  Septrule::FM_Main& restart(const std::string& commandLine)
  {
    Septrule::TheMain::End();
    BhaProgram::resetForTest();
    Septrule::resetProgramForTest();
    SuiteProgram::state() = {};
    MHyperShared::ResetMainWindow();
    return start(commandLine);
  }
  // The program asked to end (its Quit, or a check of the start).
  static bool ended() { return SuiteStart::Ended(); }
  // The modal dialogs shown so far of one name.
  int modalsShown(const char* name) const { return static_cast<int>(std::count(myModals.begin(), myModals.end(), std::string(name))); }
  int runDialogs() const { return modalsShown("FM_Prerun"); }
  int printDialogs() const { return modalsShown("FM_Print"); }
  // How many windows of a name the program made in its client area.
  int windowsMade(const char* name) const
  {
    QWidget* client = BhaProgramControls::windows().client;
    return client ? static_cast<int>(client->findChildren<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly).size()) : 0;
  }

  // One run as the run dialog makes it: every bulkhead, the given steps,
  // outside a reassessment unless `calcMode` says otherwise.
  void run(bool plate, bool stiffeners, bool renewal = false, std::int32_t calcMode = 1)
  {
    BhaProgram::State& state = BhaProgram::state();
    Septrule::ProgramState& p = Septrule::program();
    BhaRunOptions& options = p.Results.Run;
    options.Compute = {};
    options.Compute[1] = plate;
    options.Compute[2] = stiffeners;
    options.Compute[3] = renewal;
    options.CalcMode = calcMode;
    options.LoadCase = 0;
    options.Chosen.assign(state.Bha.Bulkheads.size(), true);
    if (!options.Chosen.empty())
      options.Chosen[0] = false;
    p.AsBuilt = state.Bha;
    Septrule::CManagerGeneral::Compute(state.Bsd, state.Bha, p.Results, p.AsBuilt);
  }

  static void trigger(QWidget& window, const char* name)
  {
    QAction* action = window.findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }

  // The result window the refresh shows beside the drawing (the visible
  // object window), by object name; empty when none.
  std::string shownForm() const
  {
    QWidget* client = BhaProgramControls::windows().client;
    if (!client)
      return {};
    for (BhaEditorForm* form : client->findChildren<BhaEditorForm*>(QString(), Qt::FindDirectChildrenOnly))
      if (form->isVisible())
        return form->objectName().toStdString();
    return {};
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
  std::function<void()> myRun; // what is done while the run dialog is shown
  std::vector<std::string> myModals;
  std::function<void(QDialog&)> myAnswerModal;

private:
  std::filesystem::path myFolder;
  std::string myKeptWindowsDir;
};

#pragma once
// A fresh torsion program for each test, started as the shell starts it: the
// offscreen application, scripted boxes and prompts, a scratch folder with
// the settings folder and a working folder holding a copy of the example
// database, the program's end counted and its modal dialogs recorded and
// answered by the test.

#include "DaririvProgram.h"
#include "FM_Display.h"
#include "FM_Main.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "TheMain.h"
#include "TorControls.h"
#include "TorObjectWindow.h"
#include "WinProfile.h"
#include "WinPrompts.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

// An object window of the current hold's objects that adds and removes
// holds: what the main window and the editing cycle see of a real editor.
class FakeHoldWindow : public Daririv::TorObjectWindow
{
public:
  explicit FakeHoldWindow(QWidget* parent) : Daririv::TorObjectWindow(parent)
  {
    setObjectName(QStringLiteral("FakeHoldWindow"));
    (new QLabel(this))->setObjectName(QStringLiteral("LB_Title"));
  }
  void RefreshControls() override
  {
    ++refreshes;
    guardedRefreshes += Daririv::updating() ? 1 : 0;
  }
  bool CanAdd() const override { return SuiteList::upperBound(Daririv::program().Model.Holds) < 19; }
  bool CanRemove() const override { return SuiteList::upperBound(Daririv::program().Model.Holds) >= 1; }
  void AddItem() override
  {
    DaririvModel& model = Daririv::program().Model;
    if (model.Holds.empty())
      model.Holds.resize(1);
    DaririvHold hold = model.Holds.size() > 1 ? model.Holds.back() : DaririvHold{};
    hold.Xst = hold.Xend;
    hold.Xend += 10.0f;
    model.Holds.push_back(hold);
    model.CurrentHold = SuiteList::upperBound(model.Holds);
  }
  void RemoveItem() override
  {
    DaririvModel& model = Daririv::program().Model;
    model.Holds.pop_back();
    model.CurrentHold = SuiteList::upperBound(model.Holds);
  }
  bool PerHold() const override { return true; }
  void SelectItem(int item) override { selected = item; }

  int refreshes = 0;
  int guardedRefreshes = 0;
  int selected = 0;
};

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
    Daririv::resetProgramForTest();
    Daririv::FM_Main::RunFunction() = {};
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = Daririv::TheMain::ProgramTitle;
    SuiteProgram::SetEndHandler([this] { ++myEnds; });
    answerDialogs();
    setObjectForms();
    MHyperShared::ResetMainWindow();
    WinProfile::WritePrivateProfileString("Config", "Work_Path", work().string() + "/", Daririv::TheMain::SettingsFile);
    WinProfile::WritePrivateProfileString("Config", "BAKFile", "0", Daririv::TheMain::SettingsFile);
  }

  void TearDown() override
  {
    Daririv::TheMain::CloseWindows();
    Daririv::TheMain::WindowsMade() = {};
    Daririv::TorControls::SetObjectFormTable({});
    Daririv::resetProgramForTest();
    Daririv::FM_Main::RunFunction() = {};
    SuiteProgram::SetEndHandler({});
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
    const bool started = Daririv::TheMain::Main(commandLine);
    EXPECT_TRUE(started) << commandLine;
    Daririv::FM_Main* window = Daririv::TheMain::mainWindow();
    if (!started || !window)
      throw std::runtime_error("the torsion program did not start");
    return *window;
  }
  Daririv::FM_Main& startOnItem(int item) { return start(quoted(database()) + " " + std::to_string(item)); }

  // The program gone and the next start as on a fresh machine, in the same
  // folders.
  void restart()
  {
    Daririv::TheMain::CloseWindows();
    Daririv::resetProgramForTest();
    answerDialogs();
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = Daririv::TheMain::ProgramTitle;
    MHyperShared::ResetMainWindow();
    myBoxes.messages.clear();
    myModals.clear();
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
  int myEnds = 0;
  std::vector<std::string> myModals;
  std::function<void(QDialog&)> myAnswerModal;

  // The window of every kind, as the program's main sets it: the model's
  // display window, made in the main window's client area when first asked.
  void setObjectForms()
  {
    Daririv::TorControls::SetObjectFormTable([this](int) -> Daririv::TorObjectWindow* {
      Daririv::FM_Main* window = Daririv::TheMain::mainWindow();
      if (!myDisplay && window)
        myDisplay = new Daririv::FM_Display(window->client);
      return myDisplay;
    });
  }

  // Kinds 1 to 3 shown by a FakeHoldWindow, the others by the display
  // window.
  void useFakeHoldWindows()
  {
    Daririv::TorControls::SetObjectFormTable([this](int kind) -> Daririv::TorObjectWindow* {
      Daririv::FM_Main* window = Daririv::TheMain::mainWindow();
      if (!window)
        return nullptr;
      if (kind >= 1 && kind <= 3) {
        if (!myFake)
          myFake = new FakeHoldWindow(window->client);
        return myFake;
      }
      if (!myDisplay)
        myDisplay = new Daririv::FM_Display(window->client);
      return myDisplay;
    });
  }

  QPointer<Daririv::FM_Display> myDisplay;
  QPointer<FakeHoldWindow> myFake;

private:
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

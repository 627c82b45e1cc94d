#pragma once
// A fresh basic ship data program for each test: the offscreen application,
// scripted boxes, a scratch settings folder and a copy of the example
// database, the modal dialogs handed to the test instead of shown. The
// program is started by its own start-up, as the shell starts it; the
// fixture only empties its state and scripts the person's answers.

#include "BsdRecord.h"
#include "FM_Bsd.h"
#include "FiBSD2000.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "SuiteStart.h"
#include "TheMain.h"
#include "WinPrompts.h"
#include "YarbState.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

class YarbWindowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    namespace fs = std::filesystem;
    if (const char* kept = std::getenv("VANDRELHULL_WINDOWS_DIR"))
      myKeptWindowsDir = kept;
    if (const char* kept = std::getenv("XDG_RUNTIME_DIR"))
      myKeptRuntimeDir = kept;
    fs::create_directories(myScratch.path() / "settings");
    ::setenv("VANDRELHULL_WINDOWS_DIR", (myScratch.path() / "settings").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", myScratch.path().c_str(), 1);
    fs::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database());
    resetProgram();
  }

  void TearDown() override
  {
    TheMain::End();
    Yarb::state() = {};
    Yarb::services() = {};
    SuiteProgram::state() = {};
    if (myKeptRuntimeDir.empty())
      ::unsetenv("XDG_RUNTIME_DIR");
    else
      ::setenv("XDG_RUNTIME_DIR", myKeptRuntimeDir.c_str(), 1);
    if (myKeptWindowsDir.empty())
      ::unsetenv("VANDRELHULL_WINDOWS_DIR");
    else
      ::setenv("VANDRELHULL_WINDOWS_DIR", myKeptWindowsDir.c_str(), 1);
  }

  // The program ended and emptied, as a new start finds it; the modal
  // dialogs answered by the test.
  void resetProgram()
  {
    TheMain::End();
    Yarb::state() = {};
    Yarb::services() = {};
    Yarb::services().ShowModal = [this](QDialog& dialog) {
      myModals.push_back(dialog.objectName().toStdString());
      if (myDuringModal)
        myDuringModal(dialog);
    };
    SuiteProgram::state() = {};
  }

  std::string database() const { return (myScratch.path() / "bulk_carrier.ke2").string(); }
  std::string scratch(const std::string& name) const { return (myScratch.path() / name).string(); }

  FM_Bsd& start(const std::string& commandLine)
  {
    if (!TheMain::Start(commandLine) || !TheMain::mainWindow())
      throw std::runtime_error("the program did not start on " + commandLine);
    return *TheMain::mainWindow();
  }
  FM_Bsd& startOnExample(const std::string& switches = "") { return start(switches + "\"" + database() + "\""); }

public:
  template <class Widget> static Widget& child(const QWidget& form, const QString& name)
  {
    Widget* widget = form.findChild<Widget*>(name);
    if (!widget)
      throw std::runtime_error("no control " + name.toStdString());
    return *widget;
  }

protected:
  // Typed by the user: the entry's text replaced, its change told; a
  // number box's text entered with Enter.
  static void type(QLineEdit& entry, const QString& text)
  {
    entry.selectAll();
    QTest::keyClicks(&entry, text);
    if (text.isEmpty())
      QTest::keyClick(&entry, Qt::Key_Delete);
    if (qobject_cast<ZqInput*>(&entry))
      QTest::keyClick(&entry, Qt::Key_Return);
  }

  static std::string readFile(const std::string& path)
  {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::vector<std::string> lines(const std::string& path)
  {
    std::vector<std::string> result;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);)
      result.push_back(line);
    return result;
  }
  static BsdRecord readRecord(const std::string& path)
  {
    BsdRecord record;
    if (path.size() > 4 && path.substr(path.size() - 4) == ".bsd")
      FiBSD2000::LoadBsdFile(path, record);
    else
      FiBSD2000::ReadBsdFromDatabase(path, record);
    return record;
  }

  std::vector<std::string> messageTexts() const
  {
    std::vector<std::string> texts;
    for (const WinPrompts::Message& box : myPrompts.messages)
      texts.push_back(box.text);
    return texts;
  }

  WinPrompts::ScriptedPrompts myPrompts;
  std::vector<std::string> myModals;
  std::function<void(QDialog&)> myDuringModal;

private:
  ScratchDir myScratch;
  std::string myKeptWindowsDir;
  std::string myKeptRuntimeDir;
};

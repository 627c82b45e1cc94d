#pragma once
// What the tests of the rules application's windows share: the one
// application object of the process (the program's own, so that its event
// handling is tested too), and a fixture that starts each test as the
// program starts (fresh logger, managers and model, the logger's functions
// installed, the main window made and its first action started) with every
// prompt scripted, and shuts down as the program does.
#include "ActMan_Manager.h"
#include "ML_Tracklog.h"
#include "OffscreenApplication.h"
#include "SK2D_Sketch.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "WSP_GuiController.h"
#include "WSP_MainWindow.h"
#include "WSP_Modal.h"
#include "WSP_Program.h"
#include "WSP_StartUp.h"
#include "WinPrompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The sketch's parameters are shared by the process; each test starts, as
// the program does, with none.
class SK2D_SketchTestAccess
{
public:
  static void clear() { SK2D_Sketch::setVisualParams(SK2D_Sketch::VisualParams()); }
};

// The program's own application object, so that its event handling is
// tested too.
inline void ensureShellApplication()
{
  ensureOffscreenApplication<WSP_GuiController>("KvbShell_tests");
}

// The example database of the project.
inline std::string exampleDatabase()
{
  return std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
}

// The section of the open project.
inline SM_Tech_Section& section()
{
  return **SM::SectionSet().begin();
}

// Where a test saves a picture of what it shows: the folder that
// VH_SCREENSHOT_DIR names, else the temporary folder.
inline QString picturePath(const char* name)
{
  const QByteArray folder = qgetenv("VH_SCREENSHOT_DIR");
  return QDir(folder.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(folder)).filePath(name);
}

// A mouse event sent straight to the widget, as the user's hand makes it.
inline void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
{
  QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, modifiers);
  QApplication::sendEvent(target, &event);
}

// The program started with this automatic open request (none by default).
class ShellTest : public ::testing::Test
{
protected:
  ShellTest() { ensureShellApplication(); }

  void SetUp() override
  {
    WSP_StartUp::shutDown();
    SK2D_SketchTestAccess::clear();
    WSP_Program::state().autoOpen = autoOpen;
    WSP_StartUp::installLoggerCallbacks();
    WSP_StartUp::createManagers();
    window = WSP_StartUp::openMainWindow(false);
    window->resize(1200, 900);
  }

  void TearDown() override
  {
    WSP_StartUp::shutDown();
    while (QApplication::overrideCursor() != nullptr)
      QApplication::restoreOverrideCursor();
  }

  // The texts the logger received, oldest first, of one severity or all.
  static std::vector<std::string> logged(int type = 0)
  {
    std::vector<std::string> texts;
    for (const ML_Message& message : ML_Tracklog::GetInstance()->History())
      if (type == 0 || message.type == type)
        texts.push_back(message.text);
    return texts;
  }
  static bool wasLogged(const std::string& text)
  {
    const std::vector<std::string> texts = logged();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  // The rows of the message window: (label, text).
  std::vector<std::pair<std::string, std::string>> messageRows() const;

  QAction* action(const char* name) const { return window->action(name); }
  // The URIs the bus recorded in its history, oldest first.
  static std::vector<std::string> recordedUris()
  {
    std::vector<std::string> uris;
    for (const ActMan_Action& recorded : ActMan_Manager::self()->history.backStack())
      uris.push_back(recorded.uri());
    return uris;
  }

  // Opens the section through the load action, as File Open does.
  void loadExample(unsigned sectionId = 1);

  WSP_Program::AutoOpenRequest autoOpen;
  WinPrompts::ScriptedPrompts prompts;
  WSP_Modal::Script modal;
  WSP_MainWindow* window = nullptr;
};

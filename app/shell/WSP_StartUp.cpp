/*
 * Brings the application up, runs its event loop and takes it down again. run() sets the prompt
 * handler, the logger functions and the managers before the application object exists, then lets
 * openMainWindow() build the window and start the first action through the action manager. The
 * window is shared through WSP_Program::state(), where the error path and shutDown() find it. Both
 * ways out release the logger before the window is deleted and the managers after it.
 */
#include "WSP_StartUp.h"

#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "GuiTextException.h"
#include "HeapReuse.h"
#include "HtmlMan_Manager.h"
#include "ML_Tracklog.h"
#include "PrinterChoice.h"
#include "SM.h"
#include "SM_Tech_Ship.h"
#include "SelMan_Manager.h"
#include "WSP_ComputeScope.h"
#include "WSP_GuiController.h"
#include "WSP_Images.h"
#include "WSP_MainWindow.h"
#include "WSP_MessageWindow.h"
#include "WSP_ProjectLifeCycle.h"
#include "WSP_QtPrompts.h"

#include <QAction>
#include <QDebug>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <memory>

std::string WSP_StartUp::versionLine()
{
  // snprintf cuts a line longer than 127 characters and still ends it with a null character.
  char line[128];
  std::snprintf(line, sizeof line, "%s - %s - Version %s", WSP_Program::AppName, WSP_Program::ProductName, WSP_Program::Version);
  return line;
}

std::string WSP_StartUp::buildLine()
{
  char line[128];
  std::snprintf(line, sizeof line, "Build %s, %s", __DATE__, __TIME__);
  return line;
}

void WSP_StartUp::showPrompt(int type, const char* text)
{
  static const struct
  {
    WinPrompts::Icon icon;
    const char* title;
  } boxes[] = {{WinPrompts::Icon::Information, "Hint"},
               {WinPrompts::Icon::Information, "Information"},
               {WinPrompts::Icon::Exclamation, "Warning"},
               {WinPrompts::Icon::Critical, "Error"},
               {WinPrompts::Icon::Critical, "Fatal Error"}};
  // Types count from 1 and the table from 0: type 3 takes boxes[2], the Warning box, while 0 and 6
  // show nothing.
  if (type < 1 || type > 5)
    return;
  WSP_QtPrompts::showOk(boxes[type - 1].title, QString::fromUtf8(text != nullptr ? text : ""), boxes[type - 1].icon);
}

void WSP_StartUp::installLoggerCallbacks()
{
  // A message may come from inside a computation running with the traps on;
  // showing it runs Qt's code, which must run with them off.
  ML_Tracklog* logger = ML_Tracklog::GetInstance();
  logger->SetOutputFn([](ML_MsgType type, const char* text) {
    WSP_QtCallScope qt;
    WSP_MessageWindow::addMessage(type, text);
  });
  logger->SetPromptFn([](ML_MsgType type, const char* text) {
    WSP_QtCallScope qt;
    showPrompt(type, text);
  });
  logger->SetMsgInFn([](int) { ML_Tracklog::GetInstance()->FlushAllMsgs(); });
}

void WSP_StartUp::createManagers()
{
  // Called for their effect, the results being dropped. The managers must be there before the
  // window, since the toolbar's constructor already connects to the action manager.
  ActMan_Manager::self();
  SelMan_Manager::self();
  HtmlMan_Manager::self();
}

void WSP_StartUp::releaseManagers()
{
  ActMan_Manager::release();
  SelMan_Manager::release();
  HtmlMan_Manager::release();
}

QLabel* WSP_StartUp::showSplash()
{
  auto* splash = new QLabel(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen);
  splash->setObjectName("splash");
  // Closing the label also deletes it, so the pointer returned by this function is good only until
  // the timer below has closed it.
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->setFrameStyle(int(QFrame::WinPanel) | QFrame::Raised);
  splash->setPixmap(WSP_Images::pixmap("splash"));
  splash->adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // QRect::right() is left + width - 1: on a screen 1920 wide starting at 0, a splash 400 wide
    // goes to 1919 / 2 - 200 = 759.
    splash->move((area.left() + area.right()) / 2 - splash->width() / 2, (area.top() + area.bottom()) / 2 - splash->height() / 2);
  }
  splash->show();
  // Paints at once, because no event loop runs yet while the main window is being built.
  splash->repaint();
  // The timer needs a running event loop, so a slow start keeps the splash up longer. With the
  // label as context object the call is dropped if the label has gone before.
  QTimer::singleShot(2500, splash, &QLabel::close);
  return splash;
}

void WSP_StartUp::startFirstAction(WSP_MainWindow& window)
{
  WSP_Program::AutoOpenRequest& request = WSP_Program::state().autoOpen;
  ActMan_Manager* bus = ActMan_Manager::self();
  if (request.flag) {
    // Cleared before the action starts, so a later call of this function falls through to File
    // New.
    request.flag = false;
    // The file name is decoded from the local 8-bit encoding for this message only; loadQuery()
    // gets it as it came.
    const QString text = QString("Executing auto-open on section %1 of file %2")
                             .arg(request.sectionId)
                             .arg(QString::fromLocal8Bit(request.fileName.c_str()));
    ML_Tracklog::GetInstance()->AppendInfo(text.toUtf8().constData(), false);
    bus->actionStart(ActMan_Action(ActMan_Uri::scheme_ui, window, ActMan_Uri::toPath(*window.action("m_acFileOpen")),
                                   WSP_ProjectLifeCycle::loadQuery(request.fileName, request.sectionId), "", ActMan_Action::FollowUp));
  } else {
    bus->actionStart(
        ActMan_Action(ActMan_Uri::scheme_ui, window, ActMan_Uri::toPath(*window.action("m_acFileNew")), "", "", ActMan_Action::FollowUp));
  }
}

WSP_MainWindow* WSP_StartUp::openMainWindow(bool showMaximized)
{
  auto* window = new WSP_MainWindow(nullptr, nullptr);
  // Stored before the steps below, so that run() finds the window to dump and delete if one of
  // them throws.
  WSP_Program::state().mainWindow = window;
  // A print to a PDF file proposes it beside the open project's database.
  PrinterChoice::setDocumentSource([] { return WSP_Program::state().projectFile; });
  if (showMaximized) {
    // Without a window manager that honours it (a bare X server) the window
    // would keep its small default size: give it most of the screen first.
    if (const QScreen* screen = window->screen())
      window->resize(screen->availableGeometry().size() * 0.85);
    window->showMaximized();
  }
  const std::string version = versionLine();
  const std::string build = buildLine();
  // Set before the first action, so that the messages of that action already fall under this mask.
  ML_Tracklog::GetInstance()->SetEnabledPrompts(16);
  startFirstAction(*window);
  ML_Tracklog* logger = ML_Tracklog::GetInstance();
  logger->AppendInfo(version.c_str(), false);
  logger->AppendInfo(build.c_str(), false);
  logger->AppendInfo("READY", false);
  return window;
}

void WSP_StartUp::shutDown()
{
  WSP_MainWindowBase* window = WSP_Program::state().mainWindow;
  // The ship goes first, while the window through which the project is reached still exists.
  if (window != nullptr)
    window->project().replaceShip(nullptr);
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  // Cleared before the delete, so that code run by the window's destructor finds null in the state
  // and not a window half taken down.
  WSP_Program::state().mainWindow = nullptr;
  WSP_Program::state().actionStatusLabel = nullptr;
  WSP_Program::state().sketchStatusLabel = nullptr;
  delete window;
  releaseManagers();
}

int WSP_StartUp::run(int argc, char** argv)
{
  HeapReuse::keepFreedMemoryForReuse();
  WinPrompts::setHandler(&WSP_QtPrompts::windows());
  installLoggerCallbacks();
  createManagers();
  auto application = std::make_unique<WSP_GuiController>(argc, argv);
  showSplash();
  try {
    openMainWindow();
  } catch (const GuiTextException& error) {
    // Shown while the application object still lives, as a message box needs it. Afterwards the
    // window may be null: it is then not dumped, and deleting null does nothing.
    WSP_QtPrompts::showOk("GUI Exception",
                          error.qtext() + "\n A critical error occured while creating User Interface resources.\n Application cannot be started!",
                          WinPrompts::Icon::Critical);
    if (WSP_MainWindowBase* window = WSP_Program::mainWindow())
      window->dumpObjectTree();
    ML_Tracklog::ReleaseInstance();
    delete WSP_Program::state().mainWindow;
    WSP_Program::state().mainWindow = nullptr;
    releaseManagers();
    WinPrompts::setHandler(nullptr);
    return 1;
  }
  const int result = application->exec();
  shutDown();
  // Destroyed after the window, because Qt widgets must not outlive the application object.
  application.reset();
  WinPrompts::setHandler(nullptr);
  return result;
}

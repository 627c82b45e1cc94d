/*
 * Starts the viewer: creates the application, passes the command-line files to the main window,
 * runs the event loop and removes the prompt handler afterwards.
 */
#include "ReportViewerMain.h"

#include "ReportImages.h"
#include "ReportPrompts.h"
#include "TextEdit.h"
#include "WinPrompts.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

void ReportViewerMain::dressWindow(TextEdit& window)
{
  window.setWindowTitle("KVB-ReportViewer");
  window.setWindowIcon(QIcon(QPixmap::fromImage(ReportImages::windowIcon())));
  window.resize(640, 800);
}

std::unique_ptr<TextEdit> ReportViewerMain::start(const QStringList& files)
{
  if (!WinPrompts::installed())
    WinPrompts::setHandler(&ReportPrompts::windowPrompts());
  auto window = std::make_unique<TextEdit>(files);
  dressWindow(*window);
  return window;
}

int ReportViewerMain::run(int argc, char** argv)
{
  QApplication application(argc, argv);
  QStringList files = QApplication::arguments();
  // The first argument is the program itself, not a report.
  files.removeFirst();
  // Declared after the application, so that the window is destroyed before it.
  const std::unique_ptr<TextEdit> window = start(files);
  window->show();
  application.setQuitOnLastWindowClosed(true);
  const int status = QApplication::exec();
  WinPrompts::setHandler(nullptr);
  return status;
}

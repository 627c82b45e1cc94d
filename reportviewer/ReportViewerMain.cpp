#include "ReportViewerMain.h"

#include "ReportImages.h"
#include "TextEdit.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

void ReportViewerMain::dressWindow(TextEdit& window)
{
  window.setWindowTitle("KVB-ReportViewer");
  window.setWindowIcon(QIcon(QPixmap::fromImage(ReportImages::windowIcon())));
  window.resize(640, 800);
}

int ReportViewerMain::run(int argc, char** argv)
{
  QApplication application(argc, argv);
  QStringList files = QApplication::arguments();
  files.removeFirst();
  TextEdit window(files);
  dressWindow(window);
  window.show();
  application.setQuitOnLastWindowClosed(true);
  return QApplication::exec();
}

/*
 * Puts the product name and version over the caption set by the base constructor.
 */
#include "WSP_MainWindow.h"

#include "WSP_Program.h"

WSP_MainWindow::WSP_MainWindow(QWidget* parent, const char* name, Qt::WindowFlags flags) : WSP_MainWindowBase(parent, name, flags)
{
  setWindowTitle(QString(WSP_Program::ProductName) + " v" + WSP_Program::Version);
}

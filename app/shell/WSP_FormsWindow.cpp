/*
 * Builds the dock around the forms viewer and sets its width as a share of the main window's. The
 * constructor also registers a pressure source that reads the viewer's control panel, and the
 * destructor withdraws it. Both width methods go through setExtentWidth, which records the value
 * and asks the parent window to resize the dock.
 */
#include "WSP_FormsWindow.h"

#include "HtmlRes_PressureChoice.h"
#include "WSP_ControlPanel.h"
#include "WSP_FormsViewer.h"
#include "WSP_MainWindowBase.h"
#include "WSP_Program.h"

#include <QMainWindow>
#include <QTextBrowser>

WSP_FormsWindow::WSP_FormsWindow(QMainWindow* parent)
    : QDockWidget(parent), myViewer(new WSP_FormsViewer(this))
{
  setObjectName("WSP_FormsWindow");
  setWindowTitle(tr("Summary Frame"));
  // DockWidgetClosable is left out, so the title bar offers no close button.
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  // Replaces the frame style the viewer set in its own constructor.
  myViewer->setFrameStyle(static_cast<int>(QFrame::Panel) | static_cast<int>(QFrame::Raised));
  myViewer->setMinimumWidth(300);
  setWidget(myViewer);
  // The plate panels' pressure tips show the control panel's choice while
  // the control panel exists.
  HtmlRes_PressureChoice::setSource([this](SM_Tech_Epp& epp, SM_Tech_Strake& strake) -> std::optional<double> {
    // This test must come first, because getControlPanel would create a missing panel and a mere
    // tip would then open it.
    if (!myViewer->hasControlPanel())
      return std::nullopt;
    return WSP_ControlPanel::chosenPressure(epp, strake, myViewer->getControlPanel()->getPressureData());
  });
}

WSP_FormsWindow::~WSP_FormsWindow()
{
  // The registered function captures this, so it must not outlive the dock.
  HtmlRes_PressureChoice::setSource(nullptr);
}

QTextBrowser* WSP_FormsWindow::viewer() const
{
  return myViewer->browser();
}

QString WSP_FormsWindow::blankPage()
{
  return WSP_FormsViewer::resultsWindowPage();
}

bool WSP_FormsWindow::clear()
{
  if (myViewer == nullptr)
    return false;
  myViewer->clear();
  return true;
}

void WSP_FormsWindow::setExtentWidth(int width)
{
  // The width is recorded even when the parent is not a QMainWindow and no resizing takes place.
  myFixedExtentWidth = width;
  if (auto* window = qobject_cast<QMainWindow*>(parentWidget()))
    window->resizeDocks({this}, {width}, Qt::Horizontal);
}

void WSP_FormsWindow::expandWidth()
{
  WSP_MainWindowBase* window = WSP_Program::mainWindow();
  if (window == nullptr)
    return;
  // Multiplying before the integer division keeps the precision: a window 1000 wide gives 400. A
  // dock already that wide is left alone, recorded width included.
  const int wide = window->width() * 2 / 5;
  if (width() < wide)
    setExtentWidth(wide);
}

void WSP_FormsWindow::resetWidth()
{
  WSP_MainWindowBase* window = WSP_Program::mainWindow();
  if (window == nullptr)
    return;
  // Applied without comparing, so it narrows as well as widens: a window 1800 wide gives 400.
  setExtentWidth(window->width() * 2 / 9);
}

/*
 * Shows the program's messages as rows of a two-column list in a dock, newest at the bottom. A
 * message enters through addMessage, which finds the dock by way of the main window, and add then
 * trims the list, builds the row and scrolls to it. A flag shared by add and the scroll bar's
 * handlers decides whether the view stays at the end as the list grows. The height methods size
 * the dock in proportion to the main window.
 */
#include "WSP_MessageWindow.h"

#include "WSP_Images.h"
#include "WSP_MainWindowBase.h"
#include "WSP_Program.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QScrollBar>
#include <QTreeWidget>

WSP_MessageWindow::WSP_MessageWindow(QMainWindow* parent) : QDockWidget(parent), myList(new QTreeWidget(this))
{
  setObjectName("WSP_MessageWindow");
  setWindowTitle(tr("Message Viewer"));
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  myList->setObjectName("messageList");
  myList->setColumnCount(2);
  myList->setHeaderLabels({tr("Message Type"), tr("Description")});
  myList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  myList->header()->setStretchLastSection(false);
  myList->setSortingEnabled(false);
  myList->setRootIsDecorated(false);
  myList->setUniformRowHeights(true);
  myList->setIconSize(QSize(16, 15));
  setWidget(myList);
  QScrollBar* bar = myList->verticalScrollBar();
  // The range can change after add has scrolled, once the new row is laid out, so the bar is moved
  // to the end again here.
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
    if (myFollowNewest)
      bar->setValue(maximum);
  });
  // Scrolling up stops the following and returning to the end resumes it. sliderPosition is read
  // because value is not yet updated when this signal arrives.
  connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int) { myFollowNewest = bar->sliderPosition() >= bar->maximum(); });
}

QString WSP_MessageWindow::typeLabel(int type)
{
  switch (type) {
  case 1:
    return "Hint : ";
  case 2:
    return "Information : ";
  case 3:
    return "Warning : ";
  case 4:
    return "Error : ";
  case 5:
    return "Fatal Error : ";
  default:
    return "Unknown";
  }
}

void WSP_MessageWindow::addMessage(int type, const char* text)
{
  WSP_MainWindowBase* window = WSP_Program::mainWindow();
  if (window == nullptr)
    return;
  WSP_MessageWindow* messages = window->getMessageWindow();
  if (messages == nullptr || messages->widget() == nullptr)
    return;
  messages->add(type, QString::fromUtf8(text != nullptr ? text : ""));
}

void WSP_MessageWindow::add(int type, const QString& text)
{
  // The test runs before the new row is added, so the list settles at RowThreshold + 1 rows.
  // takeTopLevelItem hands over ownership, hence the delete.
  if (myList->topLevelItemCount() > RowThreshold)
    delete myList->takeTopLevelItem(0);
  static const QPixmap icons[] = {WSP_Images::messageIcon(1), WSP_Images::messageIcon(2), WSP_Images::messageIcon(3),
                                  WSP_Images::messageIcon(4), WSP_Images::messageIcon(5)};
  auto* row = new QTreeWidgetItem(myList);
  // A type outside 1 to 5 gets the icon of type 5, though its label reads "Unknown".
  row->setIcon(0, icons[type >= 1 && type <= 5 ? type - 1 : 4]);
  row->setText(0, typeLabel(type));
  QString oneLine = text;
  // Rows share one uniform height, so the text must stay on one line.
  oneLine.replace('\n', ' ');
  row->setText(1, oneLine);
  myFollowNewest = true;
  myList->scrollToItem(row);
}

void WSP_MessageWindow::clear()
{
  myList->clear();
}

void WSP_MessageWindow::setExtentHeight(int height)
{
  myFixedExtentHeight = height;
  if (auto* window = qobject_cast<QMainWindow*>(parentWidget()))
    window->resizeDocks({this}, {height}, Qt::Vertical);
}

// Only ever enlarges: in a window 1000 high, a dock of 100 grows to 200 while one of 250 stays.
void WSP_MessageWindow::expandHeight()
{
  WSP_MainWindowBase* window = WSP_Program::mainWindow();
  if (window == nullptr)
    return;
  const int fifth = window->height() / 5;
  if (height() < fifth)
    setExtentHeight(fifth);
}

void WSP_MessageWindow::resetHeight()
{
  WSP_MainWindowBase* window = WSP_Program::mainWindow();
  if (window == nullptr)
    return;
  // Applies in both directions, so a dock enlarged by expandHeight shrinks back: 100 in a window
  // 1000 high.
  setExtentHeight(window->height() / 10);
}

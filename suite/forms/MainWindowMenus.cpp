/*
 * Creates menus, entries, toolbars and the status line of a main window, giving each the object
 * name it is looked up by. Several functions both return the new object and store it in the
 * caller's pointer, so that pointer need not be set beforehand. Qt parents own what is made here.
 * AddStatusLine builds the message list once, and ShowMessages refills it from the shared message
 * lines whenever it is called.
 */
#include "MainWindowMenus.h"

#include "MHyperShared.h"
#include "ZqToolbar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

QMenu* MainWindowMenus::AddMenu(QMenuBar* bar, QMenu*& menu, const char* name, const char* caption)
{
  menu = bar->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromLatin1(name));
  // The menu and its action in the bar are separate objects, so a search by name among actions
  // needs the name here too.
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

QMenu* MainWindowMenus::AddSubmenu(QMenu* parent, const char* name, const char* caption)
{
  QMenu* made = parent->addMenu(QString::fromUtf8(caption));
  made->setObjectName(QString::fromLatin1(name));
  return made;
}

QAction* MainWindowMenus::AddItem(QMenu* menu, QAction*& action, const char* name, const char* caption, const QKeySequence& shortcut)
{
  action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromLatin1(name));
  // An empty key sequence is the default argument and means the entry gets no shortcut.
  if (!shortcut.isEmpty())
    action->setShortcut(shortcut);
  return action;
}

QAction* MainWindowMenus::AddSeparator(QMenu* menu, const char* name)
{
  QAction* line = menu->addSeparator();
  line->setObjectName(QString::fromLatin1(name));
  return line;
}

ZqToolbar* MainWindowMenus::AddToolbar(QMainWindow* window, const char* name,
                                       std::initializer_list<std::pair<const char*, const char*>> buttons, bool twoState)
{
  auto* bar = new ZqToolbar(window);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setWindowTitle(QString::fromLatin1(name));
  for (const auto& [caption, tip] : buttons) {
    const int index = bar->addButton(QString::fromUtf8(caption), twoState);
    // The second text of a pair may be null, and the caption then doubles as the tip.
    bar->setBtnToolTip(index, QString::fromUtf8(tip ? tip : caption));
  }
  window->addToolBar(bar);
  return bar;
}

QWidget* MainWindowMenus::AddStatusLine(QMainWindow* window, const char* panelName, std::initializer_list<StatusField> fields,
                                        QComboBox*& messages, int messagesWidth)
{
  auto* panel = new QWidget(window);
  panel->setObjectName(QString::fromLatin1(panelName));
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(4, 0, 4, 0);
  // Each label is written through the field's pointer into a variable of the caller, which can
  // then set the text directly.
  for (const StatusField& field : fields) {
    *field.label = new QLabel(panel);
    (*field.label)->setObjectName(QString::fromLatin1(field.name));
    (*field.label)->setMinimumWidth(field.width);
    layout->addWidget(*field.label);
  }
  messages = new QComboBox(panel);
  messages->setObjectName(QStringLiteral("CB_Error"));
  messages->setMinimumWidth(messagesWidth);
  // The message chosen reads in full in the list's tool tip.
  QComboBox* list = messages;
  // The lambda captures the local pointer by value, not the reference parameter, which would tie
  // it to the caller's variable. With the list as context, the connection ends when the list is
  // destroyed.
  QObject::connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), list, [list] { list->setToolTip(list->currentText()); });
  layout->addWidget(messages, 1);
  window->statusBar()->addWidget(panel, 1);
  return panel;
}

void MainWindowMenus::ShowMessages(QComboBox& messages)
{
  const MHyperShared::MainWindowLines& lines = MHyperShared::mainWindow();
  // Clearing and refilling would emit index changes at several steps; blocking holds them back
  // until the function returns.
  const QSignalBlocker blocker(&messages);
  messages.clear();
  // The list is narrower than most messages: each one reads in full in its
  // tool tip, and the open list is as wide as its longest line.
  QAbstractItemView* list = messages.view();
  int widest = 0;
  for (const std::string& line : lines.Messages) {
    const QString text = QString::fromStdString(line);
    messages.addItem(text);
    messages.setItemData(messages.count() - 1, text, Qt::ToolTipRole);
    if (list)
      widest = std::max(widest, list->fontMetrics().horizontalAdvance(text));
  }
  messages.setCurrentIndex(lines.SelectedMessage);
  // The handler that normally sets this tip is blocked along with the other signals, so it is done
  // by hand.
  messages.setToolTip(messages.currentText());
  if (list) {
    // The text, the item's margins and the frame and scroll bar around.
    const int around = 2 * list->frameWidth() + 4 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                       list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With a widest text of 300, a frame of 1, a focus margin of 2 and a scroll bar of 16, the
    // list gets 300 + 2 + 8 + 16 = 326 pixels. With no messages only the surround remains.
    list->setMinimumWidth(widest + around);
  }
}

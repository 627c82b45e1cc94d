#include "MainWindowMenus.h"

#include "ZqToolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

QMenu* MainWindowMenus::AddMenu(QMenuBar* bar, QMenu*& menu, const char* name, const char* caption)
{
  menu = bar->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromLatin1(name));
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
    bar->setBtnToolTip(index, QString::fromUtf8(tip ? tip : caption));
  }
  window->addToolBar(bar);
  return bar;
}

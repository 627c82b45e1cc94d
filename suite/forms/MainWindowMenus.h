#pragma once
// The menus and toolbars of a suite program's main window, built by name:
// every menu, entry, separator and toolbar carries the object name the
// program's code and tests find it by.

#include <QKeySequence>

#include <initializer_list>
#include <utility>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class ZqToolbar;

namespace MainWindowMenus {
// A menu of the menu bar; its menu action takes the same name.
QMenu* AddMenu(QMenuBar* bar, QMenu*& menu, const char* name, const char* caption);
// A menu inside a menu.
QMenu* AddSubmenu(QMenu* parent, const char* name, const char* caption);
// An entry of a menu, with its shortcut when one is given.
QAction* AddItem(QMenu* menu, QAction*& action, const char* name, const char* caption, const QKeySequence& shortcut = {});
QAction* AddSeparator(QMenu* menu, const char* name);
// An indexed toolbar of the window: one button per caption, its tip the
// given one or else the caption.
ZqToolbar* AddToolbar(QMainWindow* window, const char* name, std::initializer_list<std::pair<const char*, const char*>> buttons,
                      bool twoState = false);
} // namespace MainWindowMenus

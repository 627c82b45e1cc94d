#pragma once
// The menus and toolbars of a suite program's main window, built by name:
// every menu, entry, separator and toolbar carries the object name the
// program's code and tests find it by.

#include <QKeySequence>
#include <initializer_list>
#include <utility>

class QAction;
class QComboBox;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;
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

// One text field of the status line: the label made, its name and least
// width.
struct StatusField
{
  QLabel** label;
  const char* name;
  int width;
};
// The status line: a panel of the given name holding the text fields from
// left to right, then the message list, which takes the rest of the width.
QWidget* AddStatusLine(QMainWindow* window, const char* panelName, std::initializer_list<StatusField> fields, QComboBox*& messages,
                       int messagesWidth);
// The message list shows the shared modules' messages, the selected one
// current; no selection handler runs.
void ShowMessages(QComboBox& messages);
} // namespace MainWindowMenus

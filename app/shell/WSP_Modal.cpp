/*
 * Runs dialogs and pop-up menus for real, or hands them to the innermost living script. A scripted
 * call first records what would be shown, then takes the oldest queued answer; an empty queue
 * counts as a rejection or cancellation.
 */
#include "WSP_Modal.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

namespace WSP_Modal {
Script* Script::smy_active = nullptr;

Script::Script() : myOuter(smy_active)
{
  smy_active = this;
}

// Scripts nest, so they must be destroyed in the reverse order of their construction; otherwise
// the active pointer could name a dead one.
Script::~Script()
{
  smy_active = myOuter;
}

int exec(QDialog& dialog)
{
  Script* script = Script::active();
  if (script == nullptr)
    return dialog.exec();
  script->myShownDialogs.push_back(Shown{dialog.objectName(), dialog.windowTitle(), {}});
  // A dialog that fills itself while it is on screen does so before the
  // script plays the user.
  if (dialog.metaObject()->indexOfMethod("prepareShown()") >= 0)
    QMetaObject::invokeMethod(&dialog, "prepareShown", Qt::DirectConnection);
  int result = QDialog::Rejected;
  if (!script->myDialogs.empty()) {
    // The answer leaves the queue before it runs, so a dialog opened from inside it gets the next
    // answer and not this one again.
    const std::function<int(QDialog&)> user = std::move(script->myDialogs.front());
    script->myDialogs.pop_front();
    result = user(dialog);
  }
  dialog.setResult(result);
  return result;
}

namespace {
// The entries of a menu and of its submenus, in menu order.
void collectEntries(const QMenu& menu, std::vector<QAction*>& entries)
{
  for (QAction* entry : menu.actions()) {
    entries.push_back(entry);
    if (entry->menu() != nullptr)
      collectEntries(*entry->menu(), entries);
  }
}
} // namespace

QAction* popup(QMenu& menu, const QPoint& globalPosition)
{
  Script* script = Script::active();
  if (script == nullptr)
    return menu.exec(globalPosition, menu.actions().isEmpty() ? nullptr : menu.actions().front());
  std::vector<QAction*> entries;
  collectEntries(menu, entries);
  QStringList names;
  for (QAction* entry : entries)
    if (!entry->objectName().isEmpty())
      names << entry->objectName();
  script->myShownMenus.push_back(Shown{menu.title(), QString(), names});
  QString name;
  if (!script->myMenus.empty()) {
    name = script->myMenus.front();
    script->myMenus.pop_front();
  }
  // The first usable entry of that name wins; without a match the answer is still used up and the
  // result is null.
  for (QAction* entry : entries)
    if (!name.isEmpty() && entry->objectName() == name && entry->isEnabled() && entry->isVisible()) {
      entry->trigger();
      return entry;
    }
  return nullptr;
}
} // namespace WSP_Modal

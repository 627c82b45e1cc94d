/*
 * Shows Qt's message boxes, file dialogs, item choices, dialogs and menus, or lets a script stand
 * in for the user. Each function first asks for the active PromptScript. If there is one, it
 * records what would have been shown and takes the next answer from the queue for that kind, with
 * a cancel or the default button when the queue is empty; no window opens. Otherwise the real Qt
 * window runs and its result is returned in the same form. Scripts nest: the newest is active, and
 * its end brings back the outer one.
 */
#include "Win_Prompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>

namespace Win {
PromptScript* PromptScript::smy_active = nullptr;

// The outer script is saved before this one becomes active, so scripts must end in the reverse
// order of their start.
PromptScript::PromptScript() : myOuter(smy_active)
{
  smy_active = this;
}

PromptScript::~PromptScript()
{
  smy_active = myOuter;
}

std::vector<Prompt> PromptScript::shown(Prompt::Kind kind) const
{
  std::vector<Prompt> result;
  for (const Prompt& prompt : myShown)
    if (prompt.kind == kind)
      result.push_back(prompt);
  return result;
}

namespace {
// Takes the oldest answer. The fallback is a function called only when the queue is empty, and the
// answer is moved out before pop_front destroys its place.
template <class T, class Fallback> T takeAnswer(std::deque<T>& answers, Fallback fallback)
{
  if (answers.empty())
    return fallback();
  T answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

// Goes by the value of the button flags, lowest bit first, not by their place on the screen: Yes
// and No together give Yes.
QMessageBox::StandardButton firstButton(QMessageBox::StandardButtons buttons)
{
  for (unsigned bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1)
    if (buttons.testFlag(static_cast<QMessageBox::StandardButton>(bit)))
      return static_cast<QMessageBox::StandardButton>(bit);
  return QMessageBox::NoButton;
}

QMessageBox::Icon qtIcon(BoxIcon icon)
{
  switch (icon) {
  case BoxIcon::Information:
    return QMessageBox::Information;
  case BoxIcon::Warning:
    return QMessageBox::Warning;
  case BoxIcon::Critical:
    return QMessageBox::Critical;
  case BoxIcon::Question:
    return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}
} // namespace

QMessageBox::StandardButton messageBox(QWidget* parent, BoxIcon icon, const QString& title, const QString& text,
                                       QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
  // Serves both as the script's answer when none is queued and as the real box's default button.
  const QMessageBox::StandardButton byDefault = defaultButton != QMessageBox::NoButton ? defaultButton : firstButton(buttons);
  if (PromptScript* script = PromptScript::active()) {
    script->myShown.push_back(Prompt{Prompt::Box, icon, title, text, {}});
    return takeAnswer(script->myBoxes, [byDefault] { return byDefault; });
  }
  QMessageBox box(qtIcon(icon), title, text, buttons, parent);
  box.setDefaultButton(byDefault);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString openFileName(QWidget* parent, const QString& objectName, const QString& caption, const QString& directory, const QString& filter)
{
  if (PromptScript* script = PromptScript::active()) {
    script->myShown.push_back(Prompt{Prompt::OpenFile, BoxIcon::Information, caption.isEmpty() ? objectName : caption, filter, {}});
    return takeAnswer(script->myFiles, [] { return QString(); });
  }
  QFileDialog dialog(parent, caption, directory, filter);
  dialog.setObjectName(objectName);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // A cancelled dialog gives an empty path, the same as a script without a queued file.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().front();
}

int chooseItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items, int current)
{
  if (PromptScript* script = PromptScript::active()) {
    script->myShown.push_back(Prompt{Prompt::ChooseItem, BoxIcon::Question, title, label, items});
    const int index = takeAnswer(script->myItems, [] { return -1; });
    // A scripted index outside the items counts as cancelled, so callers get a valid index or -1
    // either way.
    return index >= 0 && index < items.size() ? index : -1;
  }
  bool ok = false;
  // The false makes the list not editable, so the text returned is one of the items and indexOf
  // finds it.
  const QString chosen = QInputDialog::getItem(parent, title, label, items, current, false, &ok);
  return ok ? static_cast<int>(items.indexOf(chosen)) : -1;
}

int execDialog(QDialog& dialog)
{
  if (PromptScript* script = PromptScript::active()) {
    script->myShown.push_back(Prompt{Prompt::Dialog, BoxIcon::Information, dialog.objectName(), dialog.windowTitle(), {}});
    // The queued function plays the user: it gets the dialog, which is not run, may fill in its
    // fields, and returns the result code. With none queued the dialog counts as rejected.
    auto user = takeAnswer(script->myDialogs, [] { return std::function<int(QDialog&)>(); });
    const int result = user ? user(dialog) : static_cast<int>(QDialog::Rejected);
    // Keeps dialog.result() in step with the value returned, as a caller may read either.
    dialog.setResult(result);
    return result;
  }
  return dialog.exec();
}

namespace {
// The entries of a menu and of its submenus, in menu order.
void collectEntries(const QMenu& menu, std::vector<QAction*>& entries)
{
  for (QAction* entry : menu.actions()) {
    entries.push_back(entry);
    // A submenu's own entry comes before its contents.
    if (entry->menu() != nullptr)
      collectEntries(*entry->menu(), entries);
  }
}
} // namespace

QAction* popupMenu(QMenu& menu, const QPoint& globalPosition)
{
  if (PromptScript* script = PromptScript::active()) {
    std::vector<QAction*> entries;
    collectEntries(menu, entries);
    QStringList names;
    // Entries without an object name, such as plain separators, are left out of the record, and no
    // script can choose them.
    for (QAction* entry : entries)
      if (!entry->objectName().isEmpty())
        names << entry->objectName();
    script->myShown.push_back(Prompt{Prompt::Menu, BoxIcon::Information, menu.title(), QString(), names});
    const QString name = takeAnswer(script->myMenus, [] { return QString(); });
    for (QAction* entry : entries)
      if (!name.isEmpty() && entry->objectName() == name && entry->isEnabled() && entry->isVisible()) {
        // QMenu::exec triggers the chosen entry itself, so the script must do it here for the
        // connected slots to run.
        entry->trigger();
        return entry;
      }
    return nullptr;
  }
  // Opens the menu with its first entry at the position; an empty menu has no first entry to take.
  return menu.exec(globalPosition, menu.actions().isEmpty() ? nullptr : menu.actions().front());
}
} // namespace Win

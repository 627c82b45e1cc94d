#pragma once
// The modal windows of the rules application that are no message box or file
// prompt (those go through platform/win): its dialogs and the pop-up of a
// view menu. Every window runs them through these functions.
//
// While a WSP_Modal::Script lives nothing is shown: each dialog or pop-up is
// recorded and answered by the script, or, with nothing scripted, closed by
// the user (a rejected dialog, a cancelled menu). Tests play the user this
// way and never block on a modal window.
// A dialog that fills itself once it is on screen (its exec does) offers
// that step as the invokable method prepareShown(), which a script runs
// before it plays the user.
//
// User-interface thread only.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QAction;
class QDialog;
class QMenu;
class QPoint;

namespace WSP_Modal {
// Runs the dialog modally (QDialog::exec) and gives its result code.
int exec(QDialog& dialog);

// Pops the menu up at a global position, its first entry there, until the
// user chooses an entry, which fires as from the menu bar, or cancels; the
// entry chosen or null.
QAction* popup(QMenu& menu, const QPoint& globalPosition);

// What a script records of a dialog or menu shown.
struct Shown
{
  QString name;        // the dialog's object name, the menu's title
  QString caption;     // the dialog's caption
  QStringList entries; // the object names of a menu's entries and submenus' entries
};

class Script
{
public:
  Script();
  ~Script();
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  // The dialog is handed over unshown; the function plays the user (ticks
  // boxes, fills fields) and returns QDialog::Accepted or Rejected.
  void answerDialog(std::function<int(QDialog&)> user) { myDialogs.push_back(std::move(user)); }
  // The object name of the entry to choose; an empty name cancels. Hidden and
  // disabled entries cannot be chosen.
  void answerMenu(const QString& entryName) { myMenus.push_back(entryName); }

  const std::vector<Shown>& dialogs() const { return myShownDialogs; }
  const std::vector<Shown>& menus() const { return myShownMenus; }

  // The script answering now, or null.
  static Script* active() { return smy_active; }

private:
  friend int exec(QDialog&);
  friend QAction* popup(QMenu&, const QPoint&);

  std::deque<std::function<int(QDialog&)>> myDialogs;
  std::deque<QString> myMenus;
  std::vector<Shown> myShownDialogs;
  std::vector<Shown> myShownMenus;
  Script* myOuter;
  static Script* smy_active;
};
} // namespace WSP_Modal

#pragma once
// The prompts of the programs: message boxes, the choice of a file to open, a
// choice among a few items and the running of a modal dialog. Every window
// asks through these functions and never shows a QMessageBox, a QFileDialog
// or a modal QDialog itself.
//
// While a Win::PromptScript lives nothing is shown: each prompt is recorded
// with what it asked and takes the next answer scripted for its kind, or,
// when none is left, the answer of a user who closes it (a message box's
// default button, no file, no item, a rejected dialog). Tests script the
// user this way and never block on a modal window.
//
// User-interface thread only.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

namespace Win {
enum class BoxIcon { Information, Warning, Critical, Question };

// A modal message box; the button the user pressed. Without a default button
// the first of the buttons (in QMessageBox's order) is the default.
QMessageBox::StandardButton messageBox(QWidget* parent, BoxIcon icon, const QString& title, const QString& text,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                       QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The existing file the user chose in a modal file dialog, or an empty text
// when the dialog was cancelled. The dialog bears the object name given.
QString openFileName(QWidget* parent, const QString& objectName, const QString& caption, const QString& directory, const QString& filter);

// The index of the item the user chose in a modal list, or -1 when the choice
// was cancelled; `current` is the item offered first.
int chooseItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items, int current = 0);

// Runs the dialog modally (QDialog::exec) and gives its result code.
int execDialog(QDialog& dialog);

// Pops the menu up at a global position until the user chooses an entry,
// which fires as from the menu bar, or cancels; the entry chosen or null.
QAction* popupMenu(QMenu& menu, const QPoint& globalPosition);

// One prompt as a script records it.
struct Prompt
{
  enum Kind { Box, OpenFile, ChooseItem, Dialog, Menu };
  Kind kind = Box;
  BoxIcon icon = BoxIcon::Information; // message boxes only
  QString title;                       // caption of the box, dialog or list; object name of a dialog or menu
  QString text;                        // text of a box, label of a list, filter of a file prompt
  QStringList items;                   // the items of a choice, the object names of a menu's entries
};

// Scripted answers for the prompts shown while it lives. Scripts nest: the
// one made last answers until it ends.
class PromptScript
{
public:
  PromptScript();
  ~PromptScript();
  PromptScript(const PromptScript&) = delete;
  PromptScript& operator=(const PromptScript&) = delete;

  void answerBox(QMessageBox::StandardButton button) { myBoxes.push_back(button); }
  void answerFile(const QString& fileName) { myFiles.push_back(fileName); }
  void answerItem(int index) { myItems.push_back(index); }
  // The dialog is handed over unshown; the function plays the user (ticks
  // boxes, fills fields) and returns QDialog::Accepted or Rejected.
  void answerDialog(std::function<int(QDialog&)> user) { myDialogs.push_back(std::move(user)); }
  // The object name of the menu entry to choose (in the menu or one of its
  // submenus); an empty name cancels.
  void answerMenu(const QString& entryName) { myMenus.push_back(entryName); }

  // Every prompt shown so far, in order.
  const std::vector<Prompt>& shown() const { return myShown; }
  // The prompts of one kind.
  std::vector<Prompt> shown(Prompt::Kind kind) const;

  // The script answering now, or null.
  static PromptScript* active() { return smy_active; }

private:
  friend QMessageBox::StandardButton messageBox(QWidget*, BoxIcon, const QString&, const QString&, QMessageBox::StandardButtons,
                                                QMessageBox::StandardButton);
  friend QString openFileName(QWidget*, const QString&, const QString&, const QString&, const QString&);
  friend int chooseItem(QWidget*, const QString&, const QString&, const QStringList&, int);
  friend int execDialog(QDialog&);
  friend QAction* popupMenu(QMenu&, const QPoint&);

  std::deque<QMessageBox::StandardButton> myBoxes;
  std::deque<QString> myFiles;
  std::deque<int> myItems;
  std::deque<std::function<int(QDialog&)>> myDialogs;
  std::deque<QString> myMenus;
  std::vector<Prompt> myShown;
  PromptScript* myOuter;
  static PromptScript* smy_active;
};
} // namespace Win

/*
 * Puts the questions of the prompt layer to the user as modal Qt dialogs and turns the results
 * back into its answers, an empty optional standing for a cancelled file, list or text prompt.
 * Each prompt first finds the window to stand over, then runs its dialog, and at the end schedules
 * the return of the keyboard to that window. The owner and the program title are held as functions
 * and asked when a prompt needs them, so they may change while the program runs.
 */
#include "QtPrompts.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {
// The prompt layer breaks lines with carriage returns.
QString shown(const std::string& text)
{
  return QString::fromStdString(text).replace('\r', '\n');
}

// Runs the dialog modally; the owner has the keys afterwards.
int runOver(QDialog& dialog, QWidget* owner)
{
  const int result = dialog.exec();
  // This only queues the activation, so it runs after the caller has the result; a null owner is
  // allowed.
  QtPrompts::GiveBackKeys(owner);
  return result;
}
} // namespace

QtPrompts::QtPrompts(std::function<QWidget*()> owner, std::function<std::string()> programTitle)
    : myOwner(std::move(owner)), myProgramTitle(std::move(programTitle))
{
}

QWidget* QtPrompts::owner() const
{
  // With no function, or one that gives null, the active window is used. That may be null too, and
  // the dialog then has no parent.
  QWidget* window = myOwner ? myOwner() : nullptr;
  return window != nullptr ? window : QApplication::activeWindow();
}

WinPrompts::Answer QtPrompts::message(const WinPrompts::Message& box)
{
  using WinPrompts::Answer;
  // Both tables are indexed by the numeric value of the message's enums, so their order must
  // follow WinPrompts: button value 3 gives Yes, No and Cancel. A new enum value needs its entry
  // here.
  static const QMessageBox::StandardButtons buttons[] = {QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel,
                                                         QMessageBox::Yes | QMessageBox::No,
                                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
  static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question, QMessageBox::Warning,
                                            QMessageBox::Information};
  const std::string title = box.title.empty() && myProgramTitle ? myProgramTitle() : box.title;
  QWidget* over = owner();
  QMessageBox dialog(icons[static_cast<int>(box.icon)], shown(title), shown(box.text), buttons[static_cast<int>(box.buttons)], over);
  switch (runOver(dialog, over)) {
  case QMessageBox::Cancel:
    return Answer::Cancel;
  case QMessageBox::Yes:
    return Answer::Yes;
  case QMessageBox::No:
    return Answer::No;
  default:
    return Answer::OK;
  }
}

std::optional<std::string> QtPrompts::file(const WinPrompts::FilePrompt& prompt)
{
  // Taken before the dialog opens, as the dialog itself becomes the active window.
  QWidget* over = owner();
  // A folder prompt ends here: filter, default extension and chosenFilter play no part in it.
  if ((prompt.flags & WinPrompts::PromptForFolder) != 0) {
    const QString folder =
        QFileDialog::getExistingDirectory(over, shown(prompt.title), QString::fromStdString(prompt.proposedPath), QFileDialog::ShowDirsOnly);
    GiveBackKeys(over);
    if (folder.isEmpty())
      return std::nullopt;
    return QFile::encodeName(folder).toStdString();
  }
  QFileDialog dialog(over, shown(prompt.title), QString::fromStdString(prompt.proposedPath),
                     QString::fromStdString(WinPrompts::dialogFilter(prompt.filter)));
  dialog.setObjectName(QString::fromStdString(prompt.title));
  const bool save = (prompt.flags & WinPrompts::PromptToSave) != 0;
  // Saving accepts a name that does not exist yet; opening accepts one existing file only.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Added to a name typed without an extension: with "pdf", "sketch" comes back as "sketch.pdf".
  dialog.setDefaultSuffix(QString::fromStdString(prompt.defaultExtension));
  // The prompt layer asks before an existing file is replaced, the same
  // question in every program: the dialog does not ask a second time.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, save);
  if (runOver(dialog, over) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  // Counted from 0 in the order of the dialog's filters, and written only when a file was
  // accepted.
  prompt.chosenFilter = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

std::optional<int> QtPrompts::choose(const WinPrompts::Choice& choice)
{
  QStringList items;
  for (const std::string& item : choice.items)
    items << QString::fromStdString(item);
  QWidget* over = owner();
  bool ok = false;
  const QString chosen = QInputDialog::getItem(over, shown(choice.title), shown(choice.label), items, choice.current, false, &ok);
  GiveBackKeys(over);
  if (!ok)
    return std::nullopt;
  // The dialog gives back the text and not the row, so the items must differ from one another for
  // this to be the row picked.
  return static_cast<int>(items.indexOf(chosen));
}

// Builds the dialog without running it. The caller owns it although `owner` is its Qt parent, so
// it must be released before the parent is destroyed.
std::unique_ptr<QInputDialog> QtPrompts::TextDialog(const WinPrompts::TextPrompt& prompt, QWidget* owner)
{
  auto dialog = std::make_unique<QInputDialog>(owner);
  dialog->setInputMode(QInputDialog::TextInput);
  dialog->setWindowTitle(shown(prompt.title));
  QString label = shown(prompt.label);
  if (!prompt.note.empty())
    label += "\n" + shown(prompt.note);
  dialog->setLabelText(label);
  const QString text = QString::fromStdString(prompt.text);
  dialog->setTextValue(text);
  // QInputDialog gives no access to its field, so it is looked up among the children; without one
  // the dialog keeps its usual width.
  if (auto* field = dialog->findChild<QLineEdit*>()) {
    const QFontMetrics metrics = field->fontMetrics();
    // The text, the field's frame and margins, and room for the cursor.
    int wanted = metrics.horizontalAdvance(text) + 6 * metrics.averageCharWidth();
    // At most four fifths of the screen: 1536 of 1920 pixels, however long the text.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      wanted = std::min(wanted, screen->availableGeometry().width() * 4 / 5);
    field->setMinimumWidth(std::max(field->minimumSizeHint().width(), wanted));
  }
  return dialog;
}

std::optional<std::string> QtPrompts::text(const WinPrompts::TextPrompt& prompt)
{
  QWidget* over = owner();
  const std::unique_ptr<QInputDialog> dialog = TextDialog(prompt, over);
  // An accepted empty field gives an empty string, which differs from the empty optional of a
  // cancelled one.
  if (runOver(*dialog, over) != QDialog::Accepted)
    return std::nullopt;
  return dialog->textValue().toStdString();
}

void QtPrompts::GiveBackKeys(QWidget* owner)
{
  QWidget* window = owner ? owner->window() : nullptr;
  if (!window)
    return;
  // A zero timer waits for the event loop, when the closed dialog is out of the way. With the
  // window as its context, the call is dropped if the window is destroyed first, so the captured
  // pointer stays valid.
  QTimer::singleShot(0, window, [window] {
    // A hidden window is not brought up, and a dialog or menu opened in the meantime keeps the
    // keys.
    if (!window->isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
      return;
    const QWidget* active = QApplication::activeWindow();
    // Another visible window of the program that is active by now keeps the keys as well.
    if (active && active != window && active->isVisible())
      return;
    window->raise();
    window->activateWindow();
  });
}

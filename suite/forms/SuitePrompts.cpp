/*
 * Answers a message, a file prompt or a text prompt by building a Qt dialog, running it modally
 * and turning its result into the plain value the prompt layer expects. The three overrides ask
 * `myOwner` for the window at the time of the call, so a main window made later is still found,
 * and a null one is accepted. They run their dialog through runOver, which hands the keys back to
 * the owner once it closes. A file or text prompt that is not accepted gives an empty optional.
 */
#include "SuitePrompts.h"

#include "OutilsForms.h"
#include "SuiteProgram.h"

#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

namespace {
// A carriage return alone does not serve as the line break here, so "A\rB" is turned into two
// lines.
QString shown(const std::string& text)
{
  return QString::fromStdString(text).replace('\r', '\n');
}

// Runs the dialog modally; the owner has the keys afterwards.
int runOver(QDialog& dialog, QWidget* owner)
{
  const int result = dialog.exec();
  Outils::GiveBackKeys(owner);
  return result;
}
} // namespace

WinPrompts::Answer SuitePrompts::message(const WinPrompts::Message& box)
{
  using WinPrompts::Answer;
  using WinPrompts::Buttons;
  // Indexed by the numeric value of `box.buttons`, so the order here must follow that enumeration,
  // from 0 to 3.
  static const QMessageBox::StandardButtons buttons[] = {QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel,
                                                         QMessageBox::Yes | QMessageBox::No,
                                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
  // Indexed in the same way by `box.icon`, from 0 to 4.
  static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question, QMessageBox::Warning,
                                            QMessageBox::Information};
  // A box of a control that does not know the program (a numeric box's
  // refusal) carries no title: it takes the program's.
  const std::string& title = box.title.empty() ? SuiteProgram::state().Title : box.title;
  QWidget* owner = myOwner ? myOwner() : nullptr;
  QMessageBox dialog(icons[static_cast<int>(box.icon)], shown(title), shown(box.text), buttons[static_cast<int>(box.buttons)], owner);
  switch (runOver(dialog, owner)) {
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

std::optional<std::string> SuitePrompts::file(const WinPrompts::FilePrompt& prompt)
{
  QWidget* owner = myOwner ? myOwner() : nullptr;
  QFileDialog dialog(owner, shown(prompt.title), QString::fromStdString(prompt.proposedPath),
                     QString::fromStdString(WinPrompts::dialogFilter(prompt.filter)));
  const bool save = (prompt.flags & WinPrompts::PromptToSave) != 0;
  // Saving may name a file that does not exist yet; opening may not.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setDefaultSuffix(QString::fromStdString(prompt.defaultExtension));
  // The prompt layer asks before an existing file is replaced, the same
  // question in every program: the dialog does not ask a second time.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, save);
  if (runOver(dialog, owner) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  // The path is returned in the encoding the system uses for file names, not as Unicode text, so
  // that it can be passed to file functions.
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

std::unique_ptr<QInputDialog> SuitePrompts::TextDialog(const WinPrompts::TextPrompt& prompt, QWidget* owner)
{
  auto dialog = std::make_unique<QInputDialog>(owner);
  dialog->setInputMode(QInputDialog::TextInput);
  dialog->setWindowTitle(shown(prompt.title));
  dialog->setLabelText(shown(prompt.label));
  const QString text = QString::fromStdString(prompt.text);
  dialog->setTextValue(text);
  // The width is set on the dialog's own line edit, found among its children once the text mode is
  // chosen.
  if (auto* field = dialog->findChild<QLineEdit*>()) {
    const QFontMetrics metrics = field->fontMetrics();
    // The text, the field's frame and margins, and room for the cursor.
    int wanted = metrics.horizontalAdvance(text) + 6 * metrics.averageCharWidth();
    // On a screen with 1920 usable pixels the field asks for at most 1536, however long the text.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      wanted = std::min(wanted, screen->availableGeometry().width() * 4 / 5);
    // A short or empty text never makes the field narrower than its own minimum.
    field->setMinimumWidth(std::max(field->minimumSizeHint().width(), wanted));
  }
  return dialog;
}

std::optional<std::string> SuitePrompts::text(const WinPrompts::TextPrompt& prompt)
{
  QWidget* owner = myOwner ? myOwner() : nullptr;
  const std::unique_ptr<QInputDialog> dialog = TextDialog(prompt, owner);
  if (runOver(*dialog, owner) != QDialog::Accepted)
    return std::nullopt;
  // An accepted empty field gives an empty string, which the caller can tell from a cancelled box.
  return dialog->textValue().toStdString();
}

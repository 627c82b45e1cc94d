#include "SuitePrompts.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

namespace {
QString shown(const std::string& text)
{
  return QString::fromStdString(text).replace('\r', '\n');
}

// "Caption|pattern|..." as the file dialog takes it.
QString dialogFilter(const std::string& pairs)
{
  const QStringList parts = QString::fromStdString(pairs).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    filters << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
  return filters.join(";;");
}
// A closed box or prompt leaves no window active when no window manager
// hands the keys back: the window it stood over gets them again, or its
// shortcuts would be lost until a click. It is done once the events of the
// close have run, and not when another dialog has come up meanwhile.
void giveBackKeys(QWidget* owner)
{
  QWidget* window = owner ? owner->window() : nullptr;
  if (!window)
    return;
  QTimer::singleShot(0, window, [window] {
    if (!window->isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
      return;
    const QWidget* active = QApplication::activeWindow();
    if (active && active != window && active->isVisible())
      return;
    window->activateWindow();
  });
}

// Runs the dialog modally; the owner has the keys afterwards.
int runOver(QDialog& dialog, QWidget* owner)
{
  const int result = dialog.exec();
  giveBackKeys(owner);
  return result;
}
} // namespace

WinPrompts::Answer SuitePrompts::message(const WinPrompts::Message& box)
{
  using WinPrompts::Answer;
  using WinPrompts::Buttons;
  static const QMessageBox::StandardButtons buttons[] = {QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel,
                                                         QMessageBox::Yes | QMessageBox::No,
                                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
  static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question, QMessageBox::Warning,
                                            QMessageBox::Information};
  QWidget* owner = myOwner ? myOwner() : nullptr;
  QMessageBox dialog(icons[static_cast<int>(box.icon)], shown(box.title), shown(box.text), buttons[static_cast<int>(box.buttons)], owner);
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
  QFileDialog dialog(owner, shown(prompt.title), QString::fromStdString(prompt.proposedPath), dialogFilter(prompt.filter));
  const bool save = (prompt.flags & WinPrompts::PromptToSave) != 0;
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setDefaultSuffix(QString::fromStdString(prompt.defaultExtension));
  if (runOver(dialog, owner) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

std::optional<std::string> SuitePrompts::text(const WinPrompts::TextPrompt& prompt)
{
  bool ok = false;
  QWidget* owner = myOwner ? myOwner() : nullptr;
  const QString typed =
      QInputDialog::getText(owner, shown(prompt.title), shown(prompt.label), QLineEdit::Normal, QString::fromStdString(prompt.text), &ok);
  giveBackKeys(owner);
  if (!ok)
    return std::nullopt;
  return typed.toStdString();
}

/*
 * Answers the program's message and file requests with modal Qt dialogs over the main window,
 * turning request values into Qt's and the user's choice back into the caller's terms.
 */
#include "YarbPrompts.h"

#include "FM_Bsd.h"
#include "TheMain.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace {
// The program's texts break lines with a carriage return; Qt expects a line feed.
QString shownText(const std::string& text)
{
  return QString::fromStdString(text).replace('\r', '\n');
}
} // namespace

WinPrompts::Answer YarbPrompts::message(const WinPrompts::Message& box)
{
  using WinPrompts::Answer;
  // Both tables are indexed by the enum's number, so their order must follow WinPrompts::Buttons
  // and WinPrompts::Icon.
  static const QMessageBox::StandardButtons buttons[] = {QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel,
                                                         QMessageBox::Yes | QMessageBox::No,
                                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
  static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question, QMessageBox::Warning,
                                            QMessageBox::Information};
  QMessageBox dialog(icons[static_cast<int>(box.icon)], shownText(box.title), shownText(box.text), buttons[static_cast<int>(box.buttons)],
                     TheMain::mainWindow());
  const int answer = dialog.exec();
  if (answer == QMessageBox::Cancel)
    return Answer::Cancel;
  if (answer == QMessageBox::Yes)
    return Answer::Yes;
  if (answer == QMessageBox::No)
    return Answer::No;
  // Whatever is not Cancel, Yes or No counts as OK.
  return Answer::OK;
}

std::optional<std::string> YarbPrompts::file(const WinPrompts::FilePrompt& prompt)
{
  const bool save = (prompt.flags & WinPrompts::PromptToSave) != 0;
  const QString proposed = QString::fromStdString(prompt.proposedPath);
  const QString chosen = save ? QFileDialog::getSaveFileName(TheMain::mainWindow(), shownText(prompt.title), proposed)
                              : QFileDialog::getOpenFileName(TheMain::mainWindow(), shownText(prompt.title), proposed);
  // Qt returns an empty name when the user cancels.
  if (chosen.isEmpty())
    return std::nullopt;
  // The path is handed back in the encoding of the system's file names.
  return QFile::encodeName(chosen).toStdString();
}

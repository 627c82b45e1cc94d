#include "WSP_QtPrompts.h"

#include "WSP_MainWindowBase.h"
#include "WSP_Program.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {
QString fromText(const std::string& text)
{
  QString result = QString::fromStdString(text);
  result.replace('\r', '\n');
  return result;
}

QWidget* owner()
{
  return WSP_Program::mainWindow();
}
} // namespace

WinPrompts::Answer WSP_QtPrompts::message(const WinPrompts::Message& box)
{
  using WinPrompts::Answer;
  using WinPrompts::Buttons;
  using WinPrompts::Icon;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  switch (box.buttons) {
  case Buttons::OK:
    break;
  case Buttons::OKCancel:
    buttons = QMessageBox::Ok | QMessageBox::Cancel;
    break;
  case Buttons::YesNo:
    buttons = QMessageBox::Yes | QMessageBox::No;
    break;
  case Buttons::YesNoCancel:
    buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    break;
  }
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (box.icon) {
  case Icon::Critical:
    icon = QMessageBox::Critical;
    break;
  case Icon::Question:
    icon = QMessageBox::Question;
    break;
  case Icon::Exclamation:
    icon = QMessageBox::Warning;
    break;
  case Icon::Information:
    icon = QMessageBox::Information;
    break;
  case Icon::None:
    break;
  }
  QMessageBox dialog(icon, fromText(box.title), fromText(box.text), buttons, owner());
  switch (dialog.exec()) {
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

void WSP_QtPrompts::showOk(const QString& title, const QString& text, WinPrompts::Icon icon)
{
  QString lines = text;
  lines.replace('\n', '\r');
  WinPrompts::message({lines.toStdString(), title.toStdString(), WinPrompts::Buttons::OK, icon});
}

QString WSP_QtPrompts::dialogFilter(const std::string& pairs)
{
  return QString::fromStdString(WinPrompts::dialogFilter(pairs));
}

std::optional<std::string> WSP_QtPrompts::file(const WinPrompts::FilePrompt& prompt)
{
  if ((prompt.flags & WinPrompts::PromptForFolder) != 0) {
    const QString folder = QFileDialog::getExistingDirectory(owner(), QString::fromStdString(prompt.title),
                                                             QString::fromStdString(prompt.proposedPath), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
      return std::nullopt;
    return QFile::encodeName(folder).toStdString();
  }
  QFileDialog dialog(owner(), QString(), QString::fromStdString(prompt.proposedPath), dialogFilter(prompt.filter));
  dialog.setObjectName(QString::fromStdString(prompt.title));
  const bool save = (prompt.flags & WinPrompts::PromptToSave) != 0;
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The caller asks before overwriting.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, save);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  prompt.chosenFilter = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

std::optional<int> WSP_QtPrompts::choose(const WinPrompts::Choice& choice)
{
  QStringList items;
  for (const std::string& item : choice.items)
    items << QString::fromStdString(item);
  bool ok = false;
  const QString chosen = QInputDialog::getItem(owner(), QString::fromStdString(choice.title), QString::fromStdString(choice.label), items,
                                               choice.current, false, &ok);
  if (!ok)
    return std::nullopt;
  return static_cast<int>(items.indexOf(chosen));
}

std::optional<std::string> WSP_QtPrompts::text(const WinPrompts::TextPrompt& prompt)
{
  QString label = QString::fromStdString(prompt.label);
  if (!prompt.note.empty())
    label += "\n" + QString::fromStdString(prompt.note);
  bool ok = false;
  const QString typed = QInputDialog::getText(owner(), QString::fromStdString(prompt.title), label, QLineEdit::Normal,
                                              QString::fromStdString(prompt.text), &ok);
  if (!ok)
    return std::nullopt;
  return typed.toStdString();
}

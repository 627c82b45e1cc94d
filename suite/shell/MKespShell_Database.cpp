// The database dialog's item lists and the conversion of an old
// fixed-record database into a new text database.

#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "FIke2.h"
#include "FM_Inport.h"
#include "KespDos.h"
#include "KespShellState.h"
#include "MKespShellDatabase.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "SectionRecord.h"
#include "SuiteText.h"
#include "WinPrompts.h"
#include "ZqKespExports.h"

#include <QDir>
#include <QListWidget>
#include <QString>
#include <algorithm>
#include <exception>
#include <filesystem>

namespace {
std::string lowerCase(const std::string& text)
{
  return QString::fromStdString(text).toLower().toStdString();
}

std::string upperCase(const std::string& text)
{
  return QString::fromStdString(text).toUpper().toStdString();
}

// A text of the basic ship data as a file holds it: in its 30 characters.
std::string identText(const std::string& text)
{
  std::u32string characters = SuiteText::toCodePoints(text);
  characters.resize(30, U' ');
  return SuiteText::toUtf8(characters);
}

std::string currentFolder()
{
  std::error_code failed;
  const std::filesystem::path folder = std::filesystem::current_path(failed);
  return failed ? std::string() : folder.string();
}

// The file of the new database in the working folder, named after the old
// database (or, for the old default name "rivo", after the section-number
// text of its basic ship data), in lower case, so that the path the shell
// keeps names the very file on a system that tells cases apart. A name
// already taken is not replaced unasked: the save-as prompt proposes it and
// its answer is taken; "" when it is cancelled.
std::string newDatabasePath(const std::string& oldPath, const BsdRecord& bsd)
{
  std::string name = Outils::RemoveExtension(Outils::GetFileName(oldPath));
  if (lowerCase(name) == "rivo")
    name = Outils::CleanName(bsd.Ident[5]);
  const std::string path = Outils::AddBackslash(currentFolder()) + lowerCase(name) + ".ke2";
  if (!std::filesystem::exists(path))
    return path;
  return Outils::PromptForFileName("ke2", path, "Save DB as...", DLL_GrKesp::GetResString(103), WinPrompts::PromptToSave);
}

// The old database's sections chosen in the dialog, saved one after the
// other as items 1, 2 ... of the new database. A section that cannot be
// read is warned of and left out.
void convertSections(const std::string& oldPath, const std::string& newPath, const QListWidget& chosen, int count)
{
  int n = 0;
  for (int i = 1; i <= count && i <= chosen.count(); ++i) {
    const QListWidgetItem* entry = chosen.item(i - 1);
    if (!entry->isSelected())
      continue;
    SectionRecord section;
    const auto slot = static_cast<std::int16_t>(entry->data(Qt::UserRole).toLongLong());
    if (!KespDos::ImportSection(section, oldPath, slot))
      continue;
    bool quiet = true;
    FIke2::UpgradeSection(section, 0.0f, quiet);
    FIke2::SaveSection(newPath, section, ++n, false);
  }
}
} // namespace

int MKespShell::ListDatabaseItems(const std::string& path, DatabaseItemList& items, std::string* refusal)
{
  items = {};
  if (refusal)
    refusal->clear();
  if (lowerCase(Outils::GetExtension(path)) != "kes")
    return FIke2::ListItems(path, items);
  ZqKesp32::KespLibrary library;
  library.holdMessages();
  std::int16_t count = 0;
  ZqKesp32::SectionList sections{};
  const std::int16_t error = ZqKesp32::getkespsections(library, path, count, sections);
  items.Names.assign(1, std::string());
  items.Kinds.assign(1, 0);
  if (error != 0) {
    // A damaged file: its library's codes are no message for the user.
    if (refusal)
      *refusal = KespDos::OldDatabaseRefusal(path, error, library.takeMessages());
    return 0;
  }
  const int listed = std::clamp<int>(count, 0, static_cast<int>(sections.size()));
  for (int i = 0; i < listed; ++i) {
    const auto& name = sections[std::size_t(i)].Name;
    items.Names.push_back(Outils::OemBytesToString(std::vector<std::uint8_t>(name.begin(), name.end())));
    items.Kinds.push_back(0);
  }
  return listed;
}

void MKespShell::FillItemListBox(const std::string& path, QListWidget& list)
{
  list.clear();
  if (!Outils::FileExist(path)) {
    Outils::AddListItem(list, "No DB Vandrel Hull", 0);
    list.setEnabled(false);
    return;
  }
  list.setEnabled(true);
  DatabaseItemList items;
  std::string refusal;
  const int count = ListDatabaseItems(path, items, &refusal);
  if (!refusal.empty()) {
    DLL_GrKesp::ShowErrorRes(refusal);
    Outils::AddListItem(list, QString::fromStdString(refusal.substr(0, refusal.find('\r'))), 0);
    list.setEnabled(false);
    return;
  }
  for (int i = 1; i <= count; ++i)
    Outils::AddListItem(list, QString::fromStdString(items.Names[std::size_t(i)]), i);
  if (count == 0) {
    // Named, so that a file chosen by mistake is told apart from one that
    // holds nothing.
    Outils::AddListItem(list, QString::fromStdString("No Section neither bulkead in " + Outils::GetFileName(path)), 0);
    list.setEnabled(false);
  } else {
    list.setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  }
}

std::string MKespShell::OpenDatabaseDialog(const std::string& folder, const std::string& currentFile)
{
  KespShell::State& shell = KespShell::state();
  shell.ListRefreshing = true;
  FM_Inport form;
  form.AllItems = true;
  form.setWindowTitle("Open database");
  form.setFilePattern("*.ke2;*.kew");
  form.setFolder(QString::fromStdString(Outils::StripBackslash(folder)));
  form.setSectionsTag("Cancel");
  const QString wanted = QString::fromStdString(currentFile);
  for (const QString& name : QDir(form.folder()).entryList(QDir::Files))
    if (!wanted.isEmpty() && name.compare(wanted, Qt::CaseInsensitive) == 0) {
      form.selectFile(name);
      break;
    }
  shell.ListRefreshing = false;
  form.ShowModal();
  return form.tag().toStdString();
}

std::int16_t MKespShell::ImportOldBsd(const std::string& path, BsdRecord& bsd)
{
  ZqKesp32::KespLibrary library;
  library.holdMessages();
  const std::int16_t error = ZqKesp32::importkespnavi(library, path, bsd);
  if (error == 0)
    KespDos::BsdTextsFromOem(bsd);
  return error;
}

bool MKespShell::ConvertOldDatabase(const std::string& path)
{
  KespShell::State& shell = KespShell::state();
  const std::string remembered = currentFolder();
  if (!path.empty())
    Outils::ChangeToDirectory(Outils::GetFolder(path));
  else
    Outils::ChangeToDirectory(shell.Config.KespDosDbPath);
  FM_Inport form;
  // Choosing the file lists its sections.
  if (!path.empty())
    form.selectFile(QString::fromStdString(Outils::GetFileName(path)));
  form.AllItems = false;
  form.setFilePattern("*.kes");
  form.ShowModal();
  if (form.tag() == "Cancel") {
    Outils::ChangeToDirectory(shell.Config.WorkPath);
    return false;
  }
  bool converted = false;
  const std::string oldPath = form.tag().toStdString();
  if (!oldPath.empty()) {
    Outils::MouseWait();
    shell.Config.KespDosDbPath = Outils::AddBackslash(Outils::GetFolder(oldPath));
    ZqKesp32::KespLibrary library;
    library.holdMessages();
    BsdRecord bsd;
    std::int16_t error = ZqKesp32::importkespnavi(library, oldPath, bsd);
    if (error == 0) {
      KespDos::BsdTextsFromOem(bsd);
      Outils::ChangeToDirectory(shell.Config.WorkPath);
      const std::string newPath = newDatabasePath(oldPath, bsd);
      std::int16_t count = 0;
      ZqKesp32::SectionList sections{};
      try {
        if (!newPath.empty()) {
          bsd.Ident[5] = identText(upperCase(Outils::RemoveExtension(Outils::GetFileName(newPath))));
          FIke2::CreateDatabase(newPath, bsd);
          // A database that could not be written (a read-only file chosen at
          // the prompt) takes no sections.
          if (FIke2::IsDatabaseFile(newPath) && FIke2::CountItems(newPath) == 0) {
            error = ZqKesp32::getkespsections(library, oldPath, count, sections);
            if (error == 0) {
              convertSections(oldPath, newPath, form.sections(), count);
              shell.Bsd = bsd;
              shell.Config.CurrentDb = newPath;
              converted = true;
            }
          }
        }
      } catch (const std::exception& failure) {
        DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
      }
    }
    if (error != 0)
      DLL_GrKesp::ShowErrorRes(KespDos::OldDatabaseRefusal(oldPath, error, library.takeMessages()));
  }
  form.close();
  Outils::ChangeToDirectory(remembered);
  Outils::MouseDefault();
  if (shell.RefreshMainWindow)
    shell.RefreshMainWindow();
  return converted;
}

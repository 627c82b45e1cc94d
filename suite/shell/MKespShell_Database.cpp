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
#include "SafeFile.h"
#include "ZqKespExports.h"

#include <QDir>
#include <QListWidget>
#include <QString>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <unistd.h>
#include <vector>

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

bool writableFolder(const std::string& folder)
{
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// The file of the new database: beside the old one, named after it (or,
// for the old default name "rivo", after the section-number text of its
// basic ship data), in lower case, so that the path the shell keeps names
// the very file on a system that tells cases apart. Never the program's
// folder or wherever the shell runs: the engineer looks for the new
// database where the old one lies. A name already taken, or a folder that
// cannot be written, is not written unasked: the save prompt proposes the
// file and its answer is taken (the prompt asks before a file is
// replaced); "" when it is cancelled.
std::string newDatabasePath(const std::string& oldPath, const BsdRecord& bsd)
{
  std::string name = Outils::RemoveExtension(Outils::GetFileName(oldPath));
  if (lowerCase(name) == "rivo")
    name = Outils::CleanName(bsd.Ident[5]);
  const std::string folder = Outils::GetFolder(Outils::AbsolutePath(oldPath));
  const std::string path = Outils::AddBackslash(folder) + lowerCase(name) + ".ke2";
  std::error_code failed;
  if (!std::filesystem::exists(path, failed) && writableFolder(folder))
    return path;
  return Outils::PromptForFileName("ke2", path, "Save DB as...", DLL_GrKesp::GetResString(103), WinPrompts::PromptToSave);
}

std::string joined(const std::vector<std::string>& lines)
{
  std::string text;
  for (const std::string& line : lines)
    text += (text.empty() ? "" : "\r") + line;
  return text;
}

struct ReadSection
{
  std::string name;
  SectionRecord record;
  std::vector<std::string> notCarried;
};

// The old database's sections chosen in the dialog, read whole before
// anything is written. A section that cannot be read is left out, its
// refusal (naming the file and the reason) kept for the one box that
// follows.
std::vector<ReadSection> readSections(const std::string& oldPath, const QListWidget& chosen, int count,
                                      std::vector<std::string>& refusals)
{
  std::vector<ReadSection> sections;
  for (int i = 1; i <= count && i <= chosen.count(); ++i) {
    const QListWidgetItem* entry = chosen.item(i - 1);
    if (!entry->isSelected())
      continue;
    ReadSection read;
    KespDos::ImportReport report;
    const auto slot = static_cast<std::int16_t>(entry->data(Qt::UserRole).toLongLong());
    if (!KespDos::ImportSection(read.record, oldPath, slot, &report)) {
      refusals.push_back(report.refusal);
      continue;
    }
    bool quiet = true;
    FIke2::UpgradeSection(read.record, 0.0f, quiet);
    read.name = Outils::Trim(read.record.Main.Name);
    read.notCarried = std::move(report.notCarried);
    sections.push_back(std::move(read));
  }
  return sections;
}

// The new database written whole, through a temporary file beside it: its
// head with the basic ship data, then the sections as items 1, 2 ... A
// failure leaves no file behind (and an earlier file of that name, which
// the user agreed to replace, as it was); its reason is returned, empty on
// success.
std::string writeDatabase(const std::string& path, BsdRecord& bsd, std::vector<ReadSection>& sections)
{
  std::string reason;
  // Under the lock of the file replaced, as every save into a database.
  const SafeFile::FileLock lock(path);
  if (!lock.held())
    return "the database is being written by another program";
  const bool written = SafeFile::replaceBy(path, [&](const std::string& temporary) {
    try {
      FIke2::CreateDatabase(temporary, bsd);
      if (!FIke2::IsDatabaseFile(temporary) || FIke2::CountItems(temporary) != 0)
        return false;
      int n = 0;
      for (ReadSection& section : sections)
        if (FIke2::SaveSection(temporary, section.record, ++n, false) != temporary)
          return false;
      return FIke2::CountItems(temporary) == n;
    } catch (const std::exception& failure) {
      reason = failure.what();
      return false;
    }
  });
  if (written)
    return {};
  if (reason.empty())
    reason = "the folder cannot be written or the disk is full";
  return reason;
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
    // Said in the list, not in a box: the conversion that Ok starts
    // refuses the file once, in its own box.
    Outils::AddListItem(list, QString::fromStdString(refusal.substr(0, refusal.find('\r'))), 0);
    list.item(list.count() - 1)->setToolTip(QString::fromStdString(refusal).replace('\r', '\n'));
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
    // Every refusal names the file and the reason, in one box after the
    // dialog; nothing is written until the sections have been read.
    std::string refusal;
    ZqKesp32::KespLibrary library;
    library.holdMessages();
    BsdRecord bsd;
    std::int16_t count = 0;
    ZqKesp32::SectionList list{};
    std::int16_t error = ZqKesp32::importkespnavi(library, oldPath, bsd);
    if (error == 0)
      error = ZqKesp32::getkespsections(library, oldPath, count, list);
    if (error != 0) {
      refusal = KespDos::OldDatabaseRefusal(oldPath, error, library.takeMessages());
    } else {
      KespDos::BsdTextsFromOem(bsd);
      std::vector<std::string> refusals;
      std::vector<ReadSection> sections = readSections(oldPath, form.sections(), count, refusals);
      std::string report = joined(refusals);
      if (sections.empty()) {
        refusal = "No section of " + oldPath + " could be read: no database was written." + (report.empty() ? "" : "\r" + report);
      } else if (const std::string newPath = newDatabasePath(oldPath, bsd); !newPath.empty()) {
        bsd.Ident[5] = identText(upperCase(Outils::RemoveExtension(Outils::GetFileName(newPath))));
        if (const std::string reason = writeDatabase(newPath, bsd, sections); !reason.empty()) {
          refusal = "The database " + newPath + " could not be written from " + oldPath + ": " + reason + ".";
        } else {
          shell.Bsd = bsd;
          shell.Config.CurrentDb = newPath;
          converted = true;
          // What was left out or could not be carried over, said once.
          std::vector<std::string> missing;
          for (const ReadSection& section : sections)
            for (const std::string& line : section.notCarried)
              missing.push_back("'" + section.name + "': " + line);
          if (!report.empty() || !missing.empty()) {
            refusal = "The database " + newPath + " was written from " + oldPath + ".";
            if (!report.empty())
              refusal += "\rThese sections were left out:\r" + report;
            if (!missing.empty())
              refusal += "\rNot carried over, to be entered in the section input program before a rule run:\r" + joined(missing);
          }
        }
      }
    }
    if (!refusal.empty())
      DLL_GrKesp::ShowErrorRes(refusal);
  }
  form.close();
  Outils::ChangeToDirectory(remembered);
  Outils::MouseDefault();
  if (shell.RefreshMainWindow)
    shell.RefreshMainWindow();
  return converted;
}

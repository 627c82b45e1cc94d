// The commands that act on the database and its items without starting
// another program: new, open, save as, basic ship data import, copy and
// removal of an item, about and quit.
#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "FIke2.h"
#include "FM_About.h"
#include "FM_Main.h"
#include "FiBSD2000.h"
#include "KespDos.h"
#include "KespShellState.h"
#include "Outils.h"
#include "SafeFile.h"
#include "ShellFileCheck.h"
#include "SuiteProgram.h"
#include "TheMain.h"
#include "WinPrompts.h"

#include <QDir>
#include <QLabel>
#include <QString>
#include <exception>
#include <filesystem>

namespace {
std::string databaseFilter()
{
  return DLL_GrKesp::GetResString(103);
}

std::string lowered(const std::string& text)
{
  return QString::fromStdString(text).toLower().toStdString();
}

WinPrompts::Answer ask(const std::string& text, WinPrompts::Buttons buttons)
{
  return WinPrompts::message({text, SuiteProgram::state().Title, buttons, WinPrompts::Icon::Question});
}

// The whole file copied to the target, which is replaced only once the copy
// is complete; false when the copy could not be made. The source is read as
// every reader reads a database (a save in progress waited for), and only
// then is the target's lock taken: no two locks are waited for together.
bool copyDatabase(const std::string& source, const std::string& target)
{
  std::string bytes;
  if (!SafeFile::readRegularFile(source, bytes))
    return false;
  const SafeFile::FileLock lock(target);
  if (!lock.held())
    return false;
  return SafeFile::replaceContents(target, bytes);
}

// Where a database is proposed, to create or to open: beside the current
// one, or in the user's home when there is none (or its folder is gone);
// never the program's folder, where the shell happens to run.
std::string databaseFolder(const std::string& currentDatabase)
{
  if (!currentDatabase.empty()) {
    const std::string folder = Outils::GetFolder(WinPrompts::fileBeside(Outils::AbsolutePath(currentDatabase), "ke2"));
    if (Outils::IsFolder(folder))
      return folder;
  }
  return Outils::AddBackslash(QDir::homePath().toStdString());
}

void warnCopyFailed(const std::string& source, const std::string& target)
{
  std::string text = "The database ";
  text += source;
  text += " could not be copied to ";
  text += target;
  Outils::MsgWarning(text);
}
} // namespace

void FM_Main::ME_FileNew_Click()
{
  KespShell::State& s = KespShell::state();
  const std::string path = Outils::PromptForFileName(
      "ke2", databaseFolder(s.Config.CurrentDb), Outils::CaptionToTitle("&New database..."), databaseFilter(), WinPrompts::PromptToSave);
  if (path.empty())
    return;
  const QString name = QString::fromStdString(Outils::RemoveExtension(Outils::GetFileName(path))).left(8).toUpper();
  BsdRecord bsd = FiBSD2000::NewBsdRecord(name.toStdString());
  try {
    FIke2::CreateDatabase(path, bsd);
  } catch (const std::exception& error) {
    DLL_GrKesp::ShowErrorRes(error.what());
    return;
  }
  // A file that could not be written (read-only, told already) is not
  // taken for the database.
  if (!Outils::FileExist(path))
    return;
  s.Config.CurrentDb = path;
  s.Bsd = bsd;
  s.Preview = SectionRecord();
  LB_X->clear();
  LB_Frame->clear();
  clearPreview();
  RefreshMainWindow();
}

void FM_Main::ME_FileOpen_Click()
{
  KespShell::State& s = KespShell::state();
  if (!s.Dialogs.OpenDatabase) {
    NotImp();
    return;
  }
  const std::string tag = s.Dialogs.OpenDatabase(Outils::StripBackslash(databaseFolder(s.Config.CurrentDb)), Outils::GetFileName(s.Config.CurrentDb));
  if (tag.empty() || tag == "Cancel")
    return;
  std::string path = tag;
  if (Outils::GetExtension(path) == "kew" &&
      ask("This file has an old Kesp extension. Do you want to make a copy ?", WinPrompts::Buttons::YesNo) == WinPrompts::Answer::Yes) {
    std::string name = Outils::RemoveExtension(Outils::GetFileName(path));
    if (lowered(name) == "rivo") {
      BsdRecord bsd;
      try {
        FiBSD2000::ReadBsdFromDatabase(path, bsd);
      } catch (const std::exception& error) {
        DLL_GrKesp::ShowErrorRes(error.what());
      }
      name = Outils::CleanName(bsd.Ident[5]);
    }
    Outils::ChangeToDirectory(s.Config.WorkPath);
    const std::string copy =
        Outils::PromptForFileName("ke2", name + ".ke2", "Save database as", databaseFilter(), WinPrompts::PromptToSave);
    if (!copy.empty()) {
      if (!copyDatabase(path, copy)) {
        warnCopyFailed(path, copy);
        return;
      }
      path = copy;
    }
  }
  openDatabase(path);
}

void FM_Main::openDatabase(const std::string& path)
{
  // A folder, a pipe or a file that cannot be read is no database: it is
  // refused, saying what is there, before anything reads (or waits on) it.
  if (!ShellFileCheck::Readable(path))
    return;
  KespShell::State& s = KespShell::state();
  s.Config.CurrentDb = path;
  s.CurrentItem = 1;
  try {
    FiBSD2000::ReadBsdFromDatabase(path, s.Bsd);
  } catch (const std::exception& error) {
    DLL_GrKesp::ShowErrorRes(error.what());
  }
  RefreshMainWindow();
}

void FM_Main::ME_FileSaveAs_Click()
{
  KespShell::State& s = KespShell::state();
  if (s.Config.CurrentDb.empty())
    return;
  const std::string base = Outils::Trim(Outils::RemoveExtension(Outils::GetFileName(s.Config.CurrentDb)));
  std::string proposed;
  for (int n = 2;; ++n) {
    proposed = base + " " + std::to_string(n) + ".ke2";
    std::error_code failed;
    if (!std::filesystem::exists(proposed, failed))
      break;
  }
  const std::string target = Outils::PromptForFileName("ke2", proposed, "Save database as", databaseFilter(), WinPrompts::PromptToSave);
  if (target.empty())
    return;
  if (!copyDatabase(s.Config.CurrentDb, target)) {
    warnCopyFailed(s.Config.CurrentDb, target);
    return;
  }
  s.Config.CurrentDb = target;
  RefreshMainWindow();
}

void FM_Main::ME_FileQuit_Click()
{
  TheMain::EndProgram();
}

void FM_Main::ME_FileImportBSD_Click()
{
  KespShell::State& s = KespShell::state();
  if (FiBSD2000::IsBsdComplete(s.Bsd) &&
      ask("You will erase the current BSD !", WinPrompts::Buttons::OKCancel) == WinPrompts::Answer::Cancel)
    return;
  const std::string file = Outils::PromptForFileName("bsd", "", Outils::CaptionToTitle("&Import..."), DLL_GrKesp::GetResString(111), 0);
  if (file.empty())
    return;
  const std::string extension = Outils::GetExtension(file);
  try {
    if (extension == "bsd") {
      FiBSD2000::LoadBsdFile(file, s.Bsd);
    } else if (extension == "kes") {
      if (!s.Dialogs.ImportOldBsd) {
        NotImp();
        return;
      }
      // A database the library cannot read leaves the ship data and the
      // current database as they were.
      BsdRecord read = s.Bsd;
      if (const std::int16_t error = s.Dialogs.ImportOldBsd(file, read); error != 0) {
        DLL_GrKesp::ShowErrorRes(KespDos::OldDatabaseRefusal(file, error, {}));
        return;
      }
      s.Bsd = read;
    } else {
      FiBSD2000::ReadBsdFromDatabase(file, s.Bsd);
    }
    FiBSD2000::WriteBsdToDatabase(s.Config.CurrentDb, s.Bsd);
  } catch (const std::exception& error) {
    DLL_GrKesp::ShowErrorRes(error.what());
  }
  RefreshMainWindow();
}

void FM_Main::ME_SectionCopy_Click()
{
  KespShell::State& s = KespShell::state();
  if (s.CurrentItem < 1)
    return;
  DatabaseItemList items;
  FIke2::ListItems(s.Config.CurrentDb, items);
  // The listed item of that number: the list leaves damaged headers out.
  std::size_t at = 1;
  while (at < items.Numbers.size() && items.Numbers[at] != s.CurrentItem)
    ++at;
  if (at >= items.Numbers.size() || at >= items.Names.size())
    return;
  const std::optional<std::string> answer =
      WinPrompts::text({SuiteProgram::state().Title, "Input the name of the copy", "", "Copy of " + Outils::Trim(items.Names[at])});
  const std::string name = answer ? Outils::Trim(*answer) : std::string();
  if (name.empty())
    return;
  try {
    FIke2::CopyItem(s.Config.CurrentDb, s.CurrentItem, static_cast<ItemKind>(items.Kinds[at]), name, true, &s.CurrentItemAs);
  } catch (const std::exception& error) {
    DLL_GrKesp::ShowErrorRes(error.what());
  }
  RefreshMainWindow();
}

void FM_Main::ME_SectionRemove_Click()
{
  KespShell::State& s = KespShell::state();
  if (s.CurrentItem < 1)
    return;
  std::string question = "Are you sure to remove ";
  question += ItemKindName();
  question += " ";
  question += std::to_string(s.CurrentItem);
  question += " from ";
  question += s.Config.CurrentDb;
  question += " ?";
  if (ask(question, WinPrompts::Buttons::YesNo) != WinPrompts::Answer::Yes)
    return;
  try {
    FIke2::RemoveItem(s.Config.CurrentDb, s.CurrentItem, s.Config.BakFile != 0, &s.CurrentItemAs);
  } catch (const std::exception& error) {
    DLL_GrKesp::ShowErrorRes(error.what());
  }
  // The last item removed: the current one becomes the new last, so that
  // no command goes to an item that is no longer there.
  const int count = FIke2::CountItems(s.Config.CurrentDb);
  if (s.CurrentItem > count)
    s.CurrentItem = static_cast<std::int16_t>(count);
  clearPreview();
  RefreshMainWindow();
}

void FM_Main::ME_HelpAbout_Click()
{
  FM_About about(this);
  std::string title = SuiteProgram::state().Title;
  title += "\rv";
  title += Outils::FormatVersion();
  about.setTitle(QString::fromStdString(title));
  about.setIcon(windowIcon().pixmap(32, 32));
  if (KespShell::state().Dialogs.ShowModal)
    KespShell::state().Dialogs.ShowModal(about);
  else
    about.exec();
}

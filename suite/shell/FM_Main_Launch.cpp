// Starting the suite program of a command for the current item, with the
// shell locked while it runs.
#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "FM_Main.h"
#include "FiBSD2000.h"
#include "KespShellState.h"
#include "MHyperShared.h"
#include "MKespShell.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "SuiteProgram.h"

#include <QApplication>
#include <QTreeWidget>
#include <exception>
#include <filesystem>

namespace {
// Built afresh from the two shared states at each start, so that a mode changed between two runs
// reaches the next program.
std::string switchText()
{
  return ShellLaunch::SwitchText(SuiteProgram::state().DebugMode, SuiteProgram::state().MilitaryMode, KespShell::state().Kvb);
}

// The file's modification time, or nothing when it cannot be read.
std::optional<std::filesystem::file_time_type> modified(const std::string& path)
{
  // With an error code the call reports failure instead of throwing, so a missing file simply
  // gives no time.
  std::error_code failed;
  const auto time = std::filesystem::last_write_time(path, failed);
  if (failed)
    return std::nullopt;
  return time;
}
} // namespace

std::string FM_Main::BsdProgramPath() const
{
  return ShellLaunch::ProgramPath(KespShell::state().Config.KespPath, ShellLaunch::Command::BasicData, CurrentItemKind(),
                                  KespShell::state().Kvb);
}

// The path depends on the item kind at the moment of the call, so CurrentItem must be set before
// this is asked for.
std::string FM_Main::EditProgramPath() const
{
  return ShellLaunch::ProgramPath(KespShell::state().Config.KespPath, ShellLaunch::Command::Edit, CurrentItemKind(),
                                  KespShell::state().Kvb);
}

std::string FM_Main::RuleProgramPath() const
{
  return ShellLaunch::ProgramPath(KespShell::state().Config.KespPath, ShellLaunch::Command::Rule, CurrentItemKind(),
                                  KespShell::state().Kvb);
}

// Numbers below 1 stand for an item still to be created: -2 a torsion model, -1 a bulkhead
// arrangement, and the rest a section. From 1 up, the icon of the selected row decides and the
// number is not compared with it: with item 3 current and a bulkhead row 5 selected, the answer is
// bulkhead. Hence the currentItemSelected() test before a program is started on an existing item.
std::int16_t FM_Main::CurrentItemKind() const
{
  const std::int16_t item = KespShell::state().CurrentItem;
  if (item == -2)
    return ShellLaunch::DaririvKind;
  if (item == -1)
    return ShellLaunch::BulkheadKind;
  if (item < 1)
    return ShellLaunch::SectionKind;
  const QTreeWidgetItem* selected = selectedItem();
  if (!selected)
    return ShellLaunch::SectionKind;
  switch (MKespShell::ItemIcon(*selected)) {
  case MKespShell::BulkheadIcon:
    return ShellLaunch::BulkheadKind;
  case MKespShell::DaririvIcon:
    return ShellLaunch::DaririvKind;
  default:
    return ShellLaunch::SectionKind;
  }
}

std::string FM_Main::ItemKindName() const
{
  return ShellLaunch::ItemKindName(CurrentItemKind());
}

void FM_Main::LockShell(const std::string& commandLine)
{
  const int option = RuleOption();
  Outils::EnableControls(*this, false);
  Outils::EnableMenus(*this, false);
  showMinimized();
  // Lets Qt handle the pending events, the minimising among them, before the wait for the program
  // begins.
  QApplication::processEvents();
  Outils::ExShell(commandLine, 0);
  showNormal();
  Outils::EnableControls(*this, true);
  Outils::EnableMenus(*this, true);
  // Comes after the controls are all enabled, since applying the option sets the switches, title
  // and window state that belong to it.
  SelectRuleOption(option);
}

void FM_Main::ME_FileBSD_Click()
{
  KespShell::State& s = KespShell::state();
  if (!Outils::FileExist(s.Config.CurrentDb))
    return;
  Outils::MouseWait();
  const std::string program = BsdProgramPath();
  if (!Outils::FileExist(program)) {
    DLL_GrKesp::ShowErrorRes(1020, {program});
    return;
  }
  DLL_GrKesp::ShowStatusRes(622, {Outils::GetFileName(program)});
  // Taken before the run, to tell afterwards whether the program wrote to the database. Two
  // unreadable times compare equal, so the ship data in memory is then kept; a time readable on
  // one side only counts as a change.
  const auto before = modified(s.Config.CurrentDb);
  LockShell(ShellLaunch::CommandLine(program, switchText(), s.Config.CurrentDb, 0, false));
  if (modified(s.Config.CurrentDb) != before) {
    try {
      FiBSD2000::ReadBsdFromDatabase(s.Config.CurrentDb, s.Bsd);
    } catch (const std::exception& error) {
      DLL_GrKesp::ShowErrorRes(error.what());
    }
  }
  RefreshMainWindow();
  Outils::MouseDefault();
  MHyperShared::SetStatusText("");
  // Must follow the clearing of the status text, which would otherwise wipe this message out.
  if (!FiBSD2000::IsBsdComplete(s.Bsd))
    DLL_GrKesp::ShowStatusRes(1066);
}

bool FM_Main::currentItemSelected() const
{
  const QTreeWidgetItem* selected = selectedItem();
  const std::int16_t item = KespShell::state().CurrentItem;
  // A number below 1 fails even with a row selected, because a new item has no row yet.
  return selected && item >= 1 && MKespShell::ItemTag(*selected) == item;
}

void FM_Main::ME_SectionInput_Click()
{
  KespShell::State& s = KespShell::state();
  if (!Outils::FileExist(s.Config.CurrentDb))
    return;
  // The edit command works on the item selected; a new item is asked for
  // by the "Create" commands.
  if (!currentItemSelected()) {
    DLL_GrKesp::ShowErrorRes(1071);
    return;
  }
  startEditor();
}

void FM_Main::startEditor()
{
  KespShell::State& s = KespShell::state();
  // Tested here too, as the "Create" commands come straight to this method.
  if (!Outils::FileExist(s.Config.CurrentDb))
    return;
  if (!FiBSD2000::IsBsdComplete(s.Bsd)) {
    Outils::MsgWarning("Please input valid BSD first");
    return;
  }
  if (!launch(EditProgramPath()))
    return;
  RefreshMainWindow();
  MHyperShared::SetStatusText("");
}

void FM_Main::ME_SectionKespRule_Click()
{
  KespShell::State& s = KespShell::state();
  if (s.Config.CurrentDb.empty())
    return;
  // launch() lets numbers below 1 through for new items; the rule command needs an existing one.
  if (s.CurrentItem < 1 || !currentItemSelected()) {
    DLL_GrKesp::ShowErrorRes(1071);
    return;
  }
  if (!launch(RuleProgramPath()))
    return;
  MHyperShared::SetStatusText("");
}

bool FM_Main::launch(const std::string& program)
{
  // The program was chosen by the kind of the item selected: an item number
  // that is not the selected one's could be of another kind.
  if (KespShell::state().CurrentItem >= 1 && !currentItemSelected()) {
    DLL_GrKesp::ShowErrorRes(1071);
    return false;
  }
  Outils::MouseWait();
  const std::string switches = switchText();
  if (!Outils::FileExist(program)) {
    DLL_GrKesp::ShowErrorRes(1020, {program});
    return false;
  }
  DLL_GrKesp::ShowStatusRes(622, {Outils::GetFileName(program), switches});
  // The number goes on unchanged, so 0, -1 or -2 is what marks a new item and its kind.
  LockShell(ShellLaunch::CommandLine(program, switches, KespShell::state().Config.CurrentDb, KespShell::state().CurrentItem, true));
  return true;
}

void FM_Main::ME_SectionNew_Click()
{
  // Set before startEditor(), which picks the program from it; 0 gives the section kind.
  KespShell::state().CurrentItem = 0;
  startEditor();
}

void FM_Main::ME_NewBulkhead_Click()
{
  KespShell::state().CurrentItem = -1;
  startEditor();
}

void FM_Main::ME_NewDaririv_Click()
{
  KespShell::state().CurrentItem = -2;
  startEditor();
}

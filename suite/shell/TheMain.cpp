#include "TheMain.h"

#include "BsdKesp.h"
#include "DLL_GrKesp.h"
#include "DatabaseChoice.h"
#include "FM_Load.h"
#include "FM_Main.h"
#include "FiBSD2000.h"
#include "GrKesp.h"
#include "KespIni.h"
#include "KespShellState.h"
#include "MKespShellDatabase.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "ProgramWindow.h"
#include "ShellFileCheck.h"
#include "SuiteProgram.h"
#include "SuiteStart.h"
#include "TextException.h"
#include "WinProfile.h"
#include "WinPrompts.h"
#include "ZqKespExports.h"
#include "ZqUtil32.h"
#include "ZqUtil32Process.h"

#include <QApplication>
#include <exception>
#include <filesystem>

namespace {
ProgramWindow<FM_Main>& theWindow()
{
  static ProgramWindow<FM_Main> window;
  return window;
}

bool ended = false;
} // namespace

SuiteStart::Identity TheMain::Identity()
{
  // A failed library check ends the shell with status 1, as a start that
  // cannot go on does.
  return {KespShell::ProgramTitle, 6, 1, 207, 1};
}

void TheMain::Wire()
{
  KespShell::ShellDialogs& dialogs = KespShell::state().Dialogs;
  dialogs.ZqKesp32Version = ZqKesp32::getzqkesp32version;
  dialogs.OpenDatabase = MKespShell::OpenDatabaseDialog;
  dialogs.ConvertOldDatabase = [](const std::string& path) { return MKespShell::ConvertOldDatabase(path); };
  dialogs.ImportOldBsd = MKespShell::ImportOldBsd;
}

bool TheMain::Start(const std::string& commandLine)
{
  SuiteStart::Begin(Identity(), []() -> QWidget* { return mainWindow(); });
  Wire();
  return Main(commandLine);
}

void TheMain::End()
{
  CloseWindows();
  // What Wire connected; how a modal dialog is shown is not the shell's
  // wiring and stays.
  KespShell::ShellDialogs& dialogs = KespShell::state().Dialogs;
  dialogs.ZqKesp32Version = {};
  dialogs.OpenDatabase = {};
  dialogs.ConvertOldDatabase = {};
  dialogs.ImportOldBsd = {};
  SuiteStart::Finish();
}

int TheMain::Run(const std::string& commandLine)
{
  const int status = Start(commandLine) ? SuiteStart::Exec() : 1;
  End();
  return status;
}

std::vector<Mgeneral::VersionCheck> TheMain::ShellChecks()
{
  const auto zqKesp32 = [] {
    if (!KespShell::state().Dialogs.ZqKesp32Version)
      throw TextException("The old-database library ZqKesp32 cannot be reached");
    return KespShell::state().Dialogs.ZqKesp32Version();
  };
  return {{"GrKesp Data", GrKesp::GetGrKespDataVersion, 2.002f, false},
          {"ZqUtil32", ZqUtil32::GetZqUtilVersion, 3.73f, true},
          {"BsdKesp", BsdKesp::GetBsdKespVersion, 5.0f, true},
          {"ZqKesp32", zqKesp32, 2.0f, true},
          {"GrKesp Bulkhead Data", GrKesp::GetGrKespBhaVersion, 0.443f, false}};
}

bool TheMain::CheckRegionalSettings()
{
  if (ZqUtil32::IsRegionalOK())
    return true;
  const std::string question = Outils::ExpandLineBreaks(
      "Decimal symbol and/or digit grouping symbol are not set correctly in your Windows Regional Settings.²Do you want to adjust them "
      "automatically ?²²(Program will be closed if you choose 'No'.)");
  if (WinPrompts::message({question, SuiteProgram::state().Title, WinPrompts::Buttons::YesNo, WinPrompts::Icon::Question}) !=
      WinPrompts::Answer::Yes)
    return false;
  if (ZqUtil32::SetRegionalOK())
    return true;
  Outils::MsgWarning("Automatic adjustment for Regional Settings failed");
  return false;
}

bool TheMain::Main(const std::string& commandLine)
{
  KespShell::State& s = KespShell::state();
  SuiteProgram::State& program = SuiteProgram::state();
  ended = false;
  // The shell's window has no message list: messages flag its status line.
  program.StatusLineMessages = true;
  if (Outils::CheckSingleInstance())
    return false;

  std::string line = commandLine;
  s.Kvb = Outils::ExtractSwitch(line, "/KVB");
  bool debug = false;
  bool military = false;
  std::vector<std::string> others;
  // Taken from the folder the shell was started in, before any change of
  // folder.
  const std::string argument = DatabaseChoice::ArgumentPath(Outils::SplitCommandLine(line, debug, military, others));
  program.DebugMode = debug;
  program.MilitaryMode = military;

  if (!Mgeneral::CheckExtensionVersions(s.Config, ShellChecks()))
    return false;
  if (!CheckRegionalSettings())
    return false;

  KespIni::ReadKespIniConfig(KespShell::SettingsFile, s.Config);
  s.ConfigRead = s.Config;

  theWindow().make();
  FM_Main& window = *theWindow();

  if (!program.DebugMode) {
    ShowSplash(program.Title);
  }
  QApplication::processEvents();
  std::error_code failed;
  s.StartupFolder = std::filesystem::current_path(failed).string();

  WinProfile::WritePrivateProfileString(DLL_GrKesp::GetResString(308), DLL_GrKesp::GetResString(423), "1", KespShell::SettingsFile);

  // The database argument: an old database is converted; a file that can
  // be read is the database; anything else (a missing file, a folder, a
  // pipe) is refused and the settings' database stays.
  if (!argument.empty()) {
    const std::string refusal = ShellFileCheck::Refusal(argument);
    if (refusal.empty() && Outils::GetExtension(argument) == "kes") {
      window.show();
      CloseSplash();
      // The settings' database is not the shell's until the start-up takes
      // it up below: the conversion's refresh reads none. A conversion that
      // is cancelled or refused goes on with it as a start without the
      // argument does; one that converts has opened its own database.
      const std::string settingsDatabase = s.Config.CurrentDb;
      s.Config.CurrentDb.clear();
      bool converted = false;
      if (s.Dialogs.ConvertOldDatabase)
        converted = s.Dialogs.ConvertOldDatabase(argument);
      else
        window.NotImp();
      if (converted)
        return true;
      s.Config.CurrentDb = settingsDatabase;
    } else if (refusal.empty()) {
      s.Config.CurrentDb = argument;
    } else {
      CloseSplash();
      DLL_GrKesp::ShowErrorRes(refusal);
    }
  }

  Outils::ChangeToDirectory(s.Config.WorkPath);
  if (Outils::FileExist(s.Config.CurrentDb)) {
    try {
      FiBSD2000::ReadBsdFromDatabase(s.Config.CurrentDb, s.Bsd);
    } catch (const std::exception& error) {
      DLL_GrKesp::ShowErrorRes(error.what());
    }
    s.CurrentItem = 1;
  } else {
    s.Config.CurrentDb.clear();
  }

  std::string& title = program.Title;
  while (title.size() >= 4 && title.compare(title.size() - 4, 4, " KVB") == 0)
    title.erase(title.size() - 4);
  while (title.size() >= 4 && title.compare(title.size() - 4, 4, " MIL") == 0)
    title.erase(title.size() - 4);
  if (s.Kvb)
    title += " KVB";
  if (program.MilitaryMode)
    title += " MIL";

  window.setWindowTitle(QString::fromStdString(title));
  window.RefreshMainWindow();
  window.show();
  CloseSplash();
  return true;
}

void TheMain::EndProgram()
{
  if (ended)
    return;
  ended = true;
  KespShell::State& s = KespShell::state();
  KespIni::WriteConfigChanges(KespShell::SettingsFile, s.ConfigRead, s.Config);
  if (!s.StartupFolder.empty())
    Outils::ChangeToDirectory(s.StartupFolder);
  CloseSplash();
  if (theWindow()) {
    // The window may be closing already (its close event brought us here).
    FM_Main* window = theWindow().release();
    window->hide();
    window->deleteLater();
  }
  SuiteStart::RequestEnd(0);
}

FM_Main* TheMain::mainWindow()
{
  return theWindow().get();
}

void TheMain::CloseWindows()
{
  CloseSplash();
  theWindow().reset();
  ended = false;
}

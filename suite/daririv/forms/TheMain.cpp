#include "TheMain.h"

#include "CRuleKernel.h"
#include "DLL_GrKesp.h"
#include "DaririvProgram.h"
#include "DaririvWindows.h"
#include "DatabaseChoice.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FM_Load.h"
#include "FM_Main.h"
#include "FiBSD2000.h"
#include "KespIni.h"
#include "Outils.h"
#include "PrintUtilities.h"
#include "ProgramWindow.h"
#include "SuiteProgram.h"
#include "SuiteStart.h"
#include "TorControls.h"
#include "TorEdit.h"
#include "TorModelMethods.h"
#include "Vbrt.h"

#include <QApplication>
#include <cmath>

namespace Daririv {
namespace {
ProgramWindow<FM_Main>& theWindow()
{
  static ProgramWindow<FM_Main> window;
  return window;
}

void endStart()
{
  CloseSplash();
  theWindow().reset();
  Outils::MouseDefault();
}

// The model of the item; a model not in the file (the reader has said so) or
// an item that does not read as a model leaves no item, as if none was named.
void readModel(ProgramState& state)
{
  if (state.ItemNumber <= 0)
    return;
  try {
    // A file that is no database is refused with a message and no model.
    if (FIke2::ReadDaririv(state.DatabasePath, state.ItemNumber, state.Model) >= 0.0f && state.Model.ReadAs.Known)
      return;
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
  }
  state.ItemNumber = 0;
}
} // namespace

void TheMain::Wire()
{
  WindowsMade() = WireWindows;
}

bool TheMain::Start(const std::string& commandLine)
{
  SuiteStart::Identity identity;
  identity.Title = ProgramTitle;
  identity.Major = 1;
  identity.Minor = 0;
  identity.Revision = 0;
  // A shared check that ends the program (a library of the wrong version,
  // no database) makes the start answer false, and Run's status is then 1;
  // the end asked for once the program runs is the Quit of its window.
  identity.CheckEndStatus = 0;
  SuiteStart::Begin(identity, []() -> QWidget* { return mainWindow(); });
  Wire();
  return Main(commandLine);
}

void TheMain::End()
{
  CloseWindows();
  TorControls::SetObjectFormTable({});
  WindowsMade() = {};
  SuiteStart::Finish();
}

int TheMain::Run(const std::string& commandLine)
{
  const int status = Start(commandLine) ? SuiteStart::Exec() : 1;
  End();
  return status;
}

std::function<void(FM_Main&)>& TheMain::WindowsMade()
{
  static std::function<void(FM_Main&)> hook;
  return hook;
}

FM_Main* TheMain::mainWindow()
{
  return theWindow().get();
}

void TheMain::CloseWindows()
{
  CloseSplash();
  if (theWindow()) {
    FM_Main* window = theWindow().release();
    window->setClosingForTest();
    window->hide();
    delete window;
  }
}

bool TheMain::Main(const std::string& commandLine)
{
  ProgramState& state = program();
  SuiteProgram::State& suite = SuiteProgram::state();
  // 1.
  Outils::MouseWait();

  // 2, 3. "/KVB" only marks the title; the program runs as without it.
  CommandLine line = ParseCommandLine(commandLine);
  // Taken from the folder the program was started in, before any change of
  // folder.
  line.Database = DatabaseChoice::ArgumentPath(line.Database);
  suite.KvbMode = line.Kvb;
  suite.DebugMode = line.Debug;
  suite.MilitaryMode = line.Military;
  if (line.Kvb)
    suite.Title += " KVB";
  if (line.Military)
    suite.Title += " MIL";

  // 4. The splash window.
  if (!line.Debug && !line.SwitchV) {
    QApplication::processEvents();
    ShowSplash(suite.Title);
    QApplication::processEvents();
  }

  // 5. The libraries.
  ConfigSettings beforeSettings;
  KespIni::ReadKespIniConfig(SettingsFile, beforeSettings);
  if (!TorMethod::CheckVersions(beforeSettings)) {
    endStart();
    return false;
  }

  // 6. The main window, loaded hidden.
  theWindow().make();
  FM_Main& window = *theWindow();
  window.setWindowTitle(QString::fromStdString(suite.Title));
  if (WindowsMade())
    WindowsMade()(window);

  // 7, 8. The settings, then the database and model of the command line.
  ConfigSettings& settings = config();
  KespIni::ReadKespIniConfig(SettingsFile, settings);
  settings.ItemNumber = 0;
  Outils::ChangeToDirectory(Outils::GetFolder(settings.WorkPath));
  if (!line.Database.empty()) {
    settings.ItemNumber = ItemNumber(line.ItemText);
    settings.CurrentDb = line.Database;
  }

  // 9. A database, asked for until a file with the database header is
  // chosen or the prompt is cancelled.
  if (!DatabaseChoice::IsUsableDatabase(settings.CurrentDb)) {
    const std::string chosen = DatabaseChoice::PromptForDatabase(settings.CurrentDb);
    if (chosen.empty()) {
      endStart();
      SuiteProgram::EndProgram();
      return false;
    }
    settings.CurrentDb = chosen;
  }
  state.DatabasePath = settings.CurrentDb;
  state.ItemNumber = settings.ItemNumber;
  // A drawing or report printed to a file is proposed beside it.
  PrintUtilities::state().DatabasePath = state.DatabasePath;

  // 10. The copy made at start; a failed copy is told and the start goes on.
  if (settings.BakFile != 0) {
    try {
      FIke2::BackupFile(state.DatabasePath, ".old");
    } catch (const std::exception& failure) {
      DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
    }
  }

  // 13. The window shown.
  window.show();
  QApplication::processEvents();

  // 14. The ship, with the Young's modulus of its hull material.
  try {
    FiBSD2000::ReadBsdFromDatabase(state.DatabasePath, state.Bsd);
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
  }
  CRuleKernel::SetYoungModulus(state.Bsd);
  KespIni::ReadSizes(SettingsFile, DLL_GrKesp::GetResString(301), screenView().Sizes);

  // 15, 16. The model, with the list of the database's sections the reader
  // builds.
  readModel(state);
  state.SavedWithResults = state.Model.HasResults != SuiteFalse;
  TorEdit::ForgetUndo(state);
  state.Modified = false;
  state.SectionsComputed = false;
  state.ResultsUnsaved = false;
  state.RunOutputValid = false;

  // 17, 18.
  window.RefreshAll();
  CloseSplash();
  Outils::MouseDefault();

  // 19. A model to work on: a new one, or in debug mode the one chosen (a
  // new one stays when the choice is cancelled).
  if (state.ItemNumber == 0) {
    TorMethod::NewModel(state);
    window.RefreshAll();
    if (suite.DebugMode)
      window.ME_Load_Click();
  }
  QApplication::processEvents();
  return true;
}

} // namespace Daririv

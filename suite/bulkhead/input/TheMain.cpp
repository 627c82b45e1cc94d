#include "TheMain.h"

#include "BhaMethod.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "DLL_GrKesp.h"
#include "DatabaseChoice.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FM_BhaCBPanel.h"
#include "FM_BhaGraph.h"
#include "FM_Load.h"
#include "FM_Main.h"
#include "FiBSD2000.h"
#include "KespIni.h"
#include "MHyperShared.h"
#include "Mgeneral.h"
#include "NewArrangement.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"
#include "ProgramWindow.h"
#include "SeptinEditors.h"
#include "SuiteProgram.h"
#include "SuiteStart.h"
#include "Vbrt.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <cmath>

namespace {
ProgramWindow<FM_Main>& theWindow()
{
  static ProgramWindow<FM_Main> window;
  return window;
}

// The drawing at the left, the bulkhead chooser above the editor at the
// right, and the shared windows' reach into them.
void loadForms(FM_Main& window)
{
  BhaHost& host = BhaProgram::host();
  BhaProgramControls::Windows& w = BhaProgramControls::windows();
  w.client = window.client;
  w.graph = new BhaForms::FM_Graph(host, window.client);
  w.chooser = new BhaForms::FM_CBPanel(host, window.client);
  // The right column is as wide as the widest editor (the stiffener
  // editor's type tools) needs, so that no tool is folded away.
  w.chooser->resize(420, w.chooser->sizeHint().height());
  BhaProgram::Window& main = BhaProgram::window();
  main.RefreshMenuToolBar = [&window] { window.RefreshMenuToolBar(); };
  main.RefreshUndoMenu = [&window] { window.RefreshUndoMenu(); };
  main.SetCaption = [&window](const std::string& caption) { window.setWindowTitle(QString::fromStdString(caption)); };
  main.CommandCaption = [&window](const std::string& command) -> std::string {
    if (const QAction* action = window.findChild<QAction*>(QString::fromStdString(command)))
      return action->text().toStdString();
    return {};
  };
  host.controls.ShowCoordinates = [&window](const std::string& text) { window.PAN_yz->setText(QString::fromStdString(text)); };
}

// The arrangement of the item, or none: an item that is not an arrangement
// of the file (the reader has said so) leaves the program on a new one.
void readArrangement()
{
  BhaProgram::State& state = BhaProgram::state();
  if (state.Config.ItemNumber <= 0)
    return;
  BhaRecord read;
  try {
    if (FIke2::ReadBha(state.Config.CurrentDb, state.Config.ItemNumber, read) > 0.0f) {
      state.Bha = std::move(read);
      return;
    }
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
  }
  state.Config.ItemNumber = 0;
}
} // namespace

void TheMain::Wire()
{
  BhaProgramControls::Wire();
  SeptinEditors::Install();
}

bool TheMain::Start(const std::string& commandLine)
{
  SuiteStart::Begin({ProgramTitle, 2, 0, 14, 0}, [] { return static_cast<QWidget*>(mainWindow()); });
  Wire();
  return Main(commandLine);
}

void TheMain::End()
{
  CloseWindows();
  BhaProgramControls::SetEditorFactory({});
  SuiteStart::Finish();
}

int TheMain::Run(const std::string& commandLine)
{
  const int status = Start(commandLine) ? SuiteStart::Exec() : 1;
  End();
  return status;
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
  BhaProgramControls::ForgetForms();
  BhaProgramControls::windows() = {};
  BhaProgram::window() = {};
}

bool TheMain::Main(const std::string& commandLine)
{
  BhaProgram::State& state = BhaProgram::state();
  SuiteProgram::State& program = SuiteProgram::state();
  // 1.
  Outils::MouseWait();
  BhaProgram::setBusy(true);
  state.View.Sizes.UnitsPerMetre = 200;

  // 2. The switches count in their exact case only.
  std::string line = commandLine;
  state.SolandixMode = Outils::ExtractSwitch(line, "/V", true);
  program.KvbMode = Outils::ExtractSwitch(line, "/KVB", true);
  if (program.KvbMode)
    program.Title += " KVB";
  bool debug = false;
  bool military = false;
  std::vector<std::string> more(1);
  // Taken from the folder the program was started in, before any change of
  // folder.
  const std::string databaseArgument = DatabaseChoice::ArgumentPath(Outils::SplitCommandLine(line, debug, military, more, true));
  program.DebugMode = debug;
  program.MilitaryMode = military;
  if (military)
    program.Title += " MIL";
  state.Config.SwitchV = state.SolandixMode ? -1 : 0;

  // 3. The splash form.
  if (!program.DebugMode && !state.SolandixMode) {
    QApplication::processEvents();
    ShowSplash(program.Title);
    QApplication::processEvents();
  }

  // 4. The libraries.
  ConfigSettings beforeSettings;
  KespIni::ReadKespIniConfig(BhaProgram::SettingsFile, beforeSettings);
  if (!Mgeneral::CheckExtensionVersions(beforeSettings, Mgeneral::BulkheadProgramChecks())) {
    CloseSplash();
    Outils::MouseDefault();
    return false;
  }

  // 5. The main window, loaded hidden.
  theWindow().make();
  FM_Main& window = *theWindow();
  window.setWindowTitle(QString::fromStdString(program.Title));

  // 6, 7. The settings, then the database and item of the command line.
  const bool solandix = state.SolandixMode;
  KespIni::ReadKespIniConfig(BhaProgram::SettingsFile, state.Config);
  state.Config.SwitchV = solandix ? -1 : 0;
  state.Config.ItemNumber = 0;
  Outils::ChangeToDirectory(Outils::GetFolder(state.Config.WorkPath));
  if (!databaseArgument.empty()) {
    state.Config.ItemNumber = DatabaseChoice::ItemArgument(more[0]);
    state.Config.CurrentDb = databaseArgument;
  }

  // 8. A database to edit, asked for until one is chosen.
  if (!DatabaseChoice::IsUsableDatabase(state.Config.CurrentDb)) {
    const std::string chosen = DatabaseChoice::PromptForDatabase(state.Config.CurrentDb);
    if (chosen.empty()) {
      CloseSplash();
      theWindow().reset();
      Outils::MouseDefault();
      SuiteProgram::EndProgram();
      return false;
    }
    state.Config.CurrentDb = chosen;
  }
  // A drawing or report printed or exported to a file is proposed beside it.
  PrintUtilities::state().DatabasePath = state.Config.CurrentDb;

  // 9. The copy made at start; a failed copy is told and the start goes on.
  if (state.Config.BakFile != 0) {
    try {
      FIke2::BackupFile(state.Config.CurrentDb, ".old");
    } catch (const std::exception& failure) {
      DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
    }
  }

  // 10, 11. Sizes, colours and the view options.
  KespIni::ReadSizes(BhaProgram::SettingsFile, DLL_GrKesp::GetResString(301), state.View.Sizes);
  state.View.Sizes.UnitsPerMetre = 200;
  KespIni::ReadColors(BhaProgram::SettingsFile, DLL_GrKesp::GetResString(303), state.View.Colors, false);
  state.View.BhaExtraFlags = 33;
  QApplication::processEvents();
  BhaProgram::mouseMode() = BhaProgram::MouseSelect;
  BhaProgram::setBusy(false);
  BhaProgram::currentKind() = 1;
  loadForms(window);
  QApplication::processEvents();

  // 12. The ship.
  try {
    FiBSD2000::ReadBsdFromDatabase(state.Config.CurrentDb, state.Bsd);
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
  }

  // 13. The arrangement.
  readArrangement();
  state.UndoLabel.clear();
  state.ChangedSinceSaved = false;
  state.GeometryValid = false;

  // 14, 15. The windows shown and filled.
  window.show();
  BhaProgramControls::windows().graph->show();
  QApplication::processEvents();
  window.ArrangeWindows();
  BhaProgramControls::RefreshAll();

  // 16, 17.
  CloseSplash();
  BhaProgram::ActivateMainWindow();
  Outils::MouseDefault();
  if (state.Config.ItemNumber == 0)
    BhaMethod::NewArrangement();
  QApplication::processEvents();
  return true;
}

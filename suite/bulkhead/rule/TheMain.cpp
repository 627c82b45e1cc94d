#include "TheMain.h"

#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BhaResultDrawing.h"
#include "DLL_GrKesp.h"
#include "DatabaseChoice.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FM_BhaCBPanel.h"
#include "FM_BhaGraph.h"
#include "FM_Load.h"
#include "FM_Main.h"
#include "FiBSD2000.h"
#include "GrKesp.h"
#include "KespIni.h"
#include "Outils.h"
#include "PrintUtilities.h"
#include "ProgramWindow.h"
#include "SeptruleControls.h"
#include "SeptruleState.h"
#include "SuiteProgram.h"
#include "SuiteStart.h"
#include "Vbrt.h"
#include "WinPrompts.h"
#include "ZqBeam.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <cmath>

namespace Septrule {
namespace {
ProgramWindow<FM_Main>& theWindow()
{
  static ProgramWindow<FM_Main> window;
  return window;
}

// The drawing at the left, the bulkhead chooser above the object's window
// at the right, and the shared windows' reach into the main window.
void loadForms(FM_Main& window)
{
  BhaHost& host = BhaProgram::host();
  BhaProgramControls::Windows& w = BhaProgramControls::windows();
  w.client = window.client;
  w.graph = new BhaForms::FM_Graph(host, window.client);
  // The drawing shows the results and picks what the result windows show.
  WireResultDrawing(*w.graph);
  w.chooser = new BhaForms::FM_CBPanel(host, window.client);
  w.chooser->resize(420, w.chooser->sizeHint().height());
  SeptruleControls::Install();
  BhaProgram::Window& main = BhaProgram::window();
  main.RefreshMenuToolBar = [&window] { window.RefreshMenuToolBar(); };
  main.SetCaption = [&window](const std::string& caption) { window.setWindowTitle(QString::fromStdString(caption)); };
  main.CommandCaption = [&window](const std::string& command) -> std::string {
    if (const QAction* action = window.findChild<QAction*>(QString::fromStdString(command)))
      return action->text().toStdString();
    return {};
  };
  host.controls.ShowCoordinates = [&window](const std::string& text) { window.PAN_yz->setText(QString::fromStdString(text)); };
}

// The arrangement of the item; an item that is not an arrangement of the
// file (the reader has said so) leaves no item, as if none was named.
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

void endStart()
{
  CloseSplash();
  theWindow().reset();
  Outils::MouseDefault();
}
} // namespace

std::vector<Mgeneral::VersionCheck> TheMain::VersionChecks()
{
  // The bulkhead programs' libraries, with the result record this program
  // hands to the drawing as third and the beam library last.
  std::vector<Mgeneral::VersionCheck> checks = Mgeneral::BulkheadProgramChecks();
  checks.insert(checks.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(checks.size())),
                Mgeneral::VersionCheck{"GrKesp Bulkhead Result", GrKesp::GetGrKespBhaResultVersion, 0.006f, false});
  checks.push_back(Mgeneral::VersionCheck{"Beam", GetBeamVersion, 0.4f, true});
  return checks;
}

void TheMain::SetDefaults()
{
  BhaRunOptions& run = program().Results.Run;
  run.Compute[1] = true;
  run.Compute[2] = true;
  BhaProgram::state().View.BhaExtraFlags = 33;
  BhaProgram::mouseMode() = BhaProgram::MouseSelect;
  BhaProgram::setBusy(true);
}

void TheMain::Wire()
{
  BhaProgramControls::Wire();
  WireForms();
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
  forms() = {};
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
  SeptruleControls::Uninstall();
  BhaProgramControls::ForgetForms();
  BhaProgramControls::windows() = {};
  BhaProgram::window() = {};
}

bool TheMain::Main(const std::string& commandLine)
{
  BhaProgram::State& state = BhaProgram::state();
  SuiteProgram::State& suite = SuiteProgram::state();
  // 1.
  Outils::MouseWait();
  BhaProgram::setBusy(true);
  state.View.Sizes.UnitsPerMetre = 200;

  // 2. "/KVB" is refused before anything is shown or read.
  CommandLine line = ParseCommandLine(commandLine);
  // Taken from the folder the program was started in, before any change of
  // folder.
  line.Database = DatabaseChoice::ArgumentPath(line.Database);
  if (line.Kvb) {
    Outils::MouseDefault();
    WinPrompts::message({"Execution Error : \rThis program cannot perform KVB calculation \r", "Error", WinPrompts::Buttons::OKCancel,
                         WinPrompts::Icon::Exclamation});
    return false;
  }

  // 3, 4. The shared modules' versions of this program (connection names,
  // the stiffener check's profiles).
  suite.BulkheadCalculation = true;
  suite.DebugMode = line.Debug;
  suite.MilitaryMode = line.Military;
  if (line.Military)
    suite.Title += " MIL";
  program().SwitchV = line.SwitchV;

  // 5. The splash window.
  if (!line.Debug && !line.SwitchV) {
    QApplication::processEvents();
    ShowSplash(suite.Title);
    QApplication::processEvents();
  }

  // 6. The libraries.
  ConfigSettings beforeSettings;
  KespIni::ReadKespIniConfig(SettingsFile, beforeSettings);
  if (!Mgeneral::CheckExtensionVersions(beforeSettings, VersionChecks())) {
    endStart();
    return false;
  }

  // 7. The main window, loaded hidden.
  theWindow().make();
  FM_Main& window = *theWindow();
  window.setWindowTitle(QString::fromStdString(suite.Title));

  // 8 to 11. The settings, the defaults, then the database and item of the
  // command line.
  KespIni::ReadKespIniConfig(SettingsFile, state.Config);
  state.Config.ItemNumber = 0;
  state.Config.SwitchV = line.SwitchV ? -1 : 0;
  SetDefaults();
  Outils::ChangeToDirectory(Outils::GetFolder(state.Config.WorkPath));
  if (!line.Database.empty()) {
    state.Config.ItemNumber = ItemNumber(line.ItemText);
    state.Config.CurrentDb = line.Database;
  }

  // 12. A database, asked for until a file with the database header is
  // chosen or the prompt is cancelled.
  if (!DatabaseChoice::IsUsableDatabase(state.Config.CurrentDb)) {
    const std::string chosen = DatabaseChoice::PromptForDatabase(state.Config.CurrentDb);
    if (chosen.empty()) {
      endStart();
      SuiteProgram::EndProgram();
      return false;
    }
    state.Config.CurrentDb = chosen;
  }
  // A drawing or report printed to a file is proposed beside it.
  PrintUtilities::state().DatabasePath = state.Config.CurrentDb;

  // 13. The copy made at start; a failed copy is told and the start goes on.
  if (state.Config.BakFile != 0) {
    try {
      FIke2::BackupFile(state.Config.CurrentDb, ".old");
    } catch (const std::exception& failure) {
      DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
    }
  }

  // 14. Sizes, colours and the display bits.
  KespIni::ReadSizes(SettingsFile, DLL_GrKesp::GetResString(301), state.View.Sizes);
  state.View.Sizes.UnitsPerMetre = 200;
  KespIni::ReadColors(SettingsFile, DLL_GrKesp::GetResString(303), state.View.Colors, false);
  state.View.BhaExtraFlags = 33;

  // 15.
  QApplication::processEvents();
  BhaProgram::setBusy(false);
  loadForms(window);
  QApplication::processEvents();

  // 16. The ship.
  try {
    FiBSD2000::ReadBsdFromDatabase(state.Config.CurrentDb, state.Bsd);
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
  }

  // 17. The arrangement.
  readArrangement();
  state.UndoLabel.clear();
  state.GeometryValid = false;

  // 18. The windows shown and filled.
  window.show();
  BhaProgramControls::windows().graph->show();
  BhaProgramControls::windows().chooser->show();
  QApplication::processEvents();
  window.ArrangeWindows();
  BhaProgramControls::RefreshAll();
  CloseSplash();
  BhaProgram::ActivateMainWindow();

  // 19 to 21. An arrangement to calculate, then the run dialog.
  if (state.Config.ItemNumber == 0)
    window.ME_Load_Click();
  window.SS_Run_Click(0);
  Outils::MouseDefault();
  QApplication::processEvents();
  return true;
}

} // namespace Septrule

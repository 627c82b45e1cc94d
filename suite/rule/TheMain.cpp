#include "TheMain.h"

#include "DLL_GrKesp.h"
#include "DatabaseChoice.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FM_Load.h"
#include "FM_Main.h"
#include "FM_View.h"
#include "FiBSD2000.h"
#include "IniCommon.h"
#include "KespIni.h"
#include "KespulHost.h"
#include "KespulState.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "McontrolsForms.h"
#include "Mgeneral.h"
#include "Minul.h"
#include "Mkespul.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"
#include "ProgramWindow.h"
#include "ResultWindows.h"
#include "SectionWindows.h"
#include "SuiteProgram.h"
#include "SuiteStart.h"
#include "Tracing.h"
#include "Vbrt.h"
#include "WinPrompts.h"

#include <QApplication>
#include <cmath>
#include <filesystem>

namespace {
constexpr std::int16_t ScreenUnitsPerMetre = 200;

// Said with the error of ship data that do not read.
constexpr const char* WithoutShipData =
    "The program goes on without ship data until they are mended (Basic Data in the shell): the section is not "
    "drawn and no rule calculation runs.";

ProgramWindow<FM_Main>& theWindow()
{
  static ProgramWindow<FM_Main> window;
  return window;
}

// The item text's number, rounded to the nearest integer; 1 when that is
// 0 (no number). A number beyond the 16-bit items names no item.
std::int16_t itemNumber(const std::string& text)
{
  double value = 0.0;
  try {
    value = Vbrt::roundHalfEven(Vbrt::val(text));
  } catch (const std::exception&) {
    value = 0.0;
  }
  if (value == 0.0)
    return 1;
  if (value > 32767.0 || value < -32768.0)
    return 0;
  return static_cast<std::int16_t>(value);
}

// Message 1019 and the prompt in the working folder, again as long as the
// chosen file is no database; empty when the prompt was cancelled.
std::string promptForDatabase(const Kespul::State& s)
{
  const std::filesystem::path kept = std::filesystem::current_path();
  std::string chosen;
  // Each box names the file refused and why, when there is one to name.
  std::optional<std::string> why = DatabaseChoice::Refusal(s.Config.CurrentDb);
  do {
    DLL_GrKesp::ShowErrorRes(DatabaseChoice::RefusalMessage(why));
    Outils::ChangeToDirectory(s.Config.WorkPath);
    chosen = Outils::PromptForFileName("ke2", "", "Open DB", DLL_GrKesp::GetResString(103), 0);
    std::error_code ignored;
    std::filesystem::current_path(kept, ignored);
    why = chosen.empty() ? std::nullopt : DatabaseChoice::Refusal(chosen);
  } while (why);
  return Outils::AbsolutePath(chosen);
}

// The section item read, or the empty section when the item is 0, beyond
// the count, no section (a bulkhead or a torsion model) or unreadable.
void readSection(Kespul::State& s)
{
  DatabaseItemList items;
  int count = 0;
  try {
    count = FIke2::ListItems(s.DatabasePath, items);
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(failure.what());
  }
  if (s.ItemNumber > count)
    s.ItemNumber = 0;
  if (s.ItemNumber > 0 && items.Kinds[static_cast<std::size_t>(s.ItemNumber)] != ItemSection)
    s.ItemNumber = 0;
  if (s.ItemNumber <= 0) {
    s.ItemNumber = 0;
    return;
  }
  try {
    bool quiet = false;
    SectionRecord read;
    FIke2::ReadSection(s.DatabasePath, s.ItemNumber, read, true, quiet);
    if (s.HostMode)
      Minul::ReadShipState(s.DatabasePath, read.Main);
    read.Tolerance = s.Section.Tolerance;
    s.Section = std::move(read);
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(failure.what());
    s.ItemNumber = 0;
  }
}

// The windows kept loaded from start to end, inside the main window.
void loadForms(FM_Main& window)
{
  Kespul::Windows& w = Kespul::windows();
  w.main = &window;
  w.panelChooser = new FM_CBPanel(window.client);
  w.panelChooser->hide();
  Minul::AttachPanelChooser(*w.panelChooser);
  QApplication::processEvents();
  w.graph = new FM_Graph(window.client);
  w.graph->hide();
  Minul::AttachSectionView(*w.graph);

  // The shared view commands' records and hooks are wired; their windows
  // are these.
  Mcontrols::SectionProgramWindows shared = Mcontrols::programWindows();
  shared.client = window.client;
  shared.statusField = window.PAN_Help;
  shared.firstStatusField = window.PAN_State;
  shared.CB_Error = window.CB_Error;
  shared.graph = w.graph;
  shared.panelChooser = w.panelChooser;
  Mcontrols::SetProgramWindows(shared);
}

// The checks and settings up to the database in use; false when the
// program is to end.
bool settle(Kespul::State& s, const std::string& databaseArgument, const std::string& itemText)
{
  // 7. The libraries.
  if (!Mgeneral::CheckExtensionVersions(ConfigSettings{}, Mgeneral::RuleProgramChecks()))
    return false;

  // 8. The settings.
  FIke2::ClearSection(s.Section);
  KespIni::ReadKespIniConfig(s.SettingsFile, s.Config);
  IniCommon::ReadPrintData(s.SettingsFile, s.Print);
  TheMain::InitGlobals();

  // 9. The database and item.
  std::int16_t item = 1;
  if (!databaseArgument.empty()) {
    s.Config.CurrentDb = databaseArgument;
    item = itemNumber(itemText);
  }

  // 10. A file that is no database is refused, and so is a chosen one.
  if (!DatabaseChoice::IsUsableDatabase(s.Config.CurrentDb)) {
    const std::string chosen = promptForDatabase(s);
    if (chosen.empty()) {
      SuiteProgram::EndProgram();
      return false;
    }
    s.Config.CurrentDb = chosen;
  }
  // 11. This program never writes the database: it keeps no backup copy of
  // it either.
  s.DatabasePath = s.Config.CurrentDb;
  s.ItemNumber = item;
  // A drawing or report printed to a PDF file is proposed beside it.
  PrintUtilities::state().DatabasePath = s.DatabasePath;
  return true;
}

bool start(const std::string& commandLine)
{
  Kespul::State& s = Kespul::state();
  SuiteProgram::State& program = SuiteProgram::state();
  program.Title = s.Title;
  // 1. One instance only.
  if (Outils::CheckSingleInstance())
    return false;
  // 2.
  Outils::MouseWait();

  // 3, 4. The bulk-carrier rules are the rules application's, refused
  // before anything is read.
  std::string line = commandLine;
  s.HostMode = Outils::ExtractSwitch(line, "/V");
  s.SwitchV = s.HostMode;
  s.KvbMode = Outils::ExtractSwitch(line, "/KVB");
  if (s.KvbMode) {
    Outils::MouseDefault();
    WinPrompts::message({"Execution Error : \rThis program cannot perform KVB calculation \r", "Error", WinPrompts::Buttons::OKCancel,
                         WinPrompts::Icon::Exclamation});
    return false;
  }

  // 5.
  bool debug = false;
  bool military = false;
  std::vector<std::string> more(1);
  const std::string databaseArgument = DatabaseChoice::ArgumentPath(Outils::SplitCommandLine(line, debug, military, more));
  s.DebugMode = program.DebugMode = debug;
  s.MilitaryMode = program.MilitaryMode = military;
  if (military)
    s.Title += " MIL";
  program.Title = s.Title;

  // 6. The splash form.
  if (!s.DebugMode && !s.HostMode) {
    QApplication::processEvents();
    ShowSplash(s.Title);
    QApplication::processEvents();
  }

  // 7 to 11.
  if (!settle(s, databaseArgument, more[0])) {
    CloseSplash();
    Outils::MouseDefault();
    return false;
  }

  // The rule engine's state: the default run, the folders it writes to and
  // reads the bulb tables from.
  KespRule::InitialiseGlobales(s.Engine, s.MilitaryMode, s.DebugMode);
  s.Engine.DataFolder = SuiteProgram::ProgramFolder() + "/data/";
  s.Engine.DatabasePath = s.DatabasePath;

  // 12. Sizes, colours and the view options window.
  KespIni::ReadSizes(s.SettingsFile, DLL_GrKesp::GetResString(301), s.Sizes);
  KespIni::ReadColors(s.SettingsFile, DLL_GrKesp::GetResString(303), s.Colors, false);
  // The screen drawing's logical units per metre are the program's, not a
  // setting: without them nothing of the section would show.
  s.Sizes.UnitsPerMetre = ScreenUnitsPerMetre;
  s.View.Sizes = s.Sizes;
  s.View.Colors = s.Colors;

  // 13. The main window with its child windows.
  theWindow().make();
  FM_Main& window = *theWindow();
  loadForms(window);
  Kespul::windows().view = new FM_View(Kespul::host(), window.client);
  Kespul::windows().view->hide();
  // Docked under the panel chooser, which stays in view while zooming.
  Kespul::windows().view->setProperty("Tag", QStringLiteral("1"));
  Kespul::windows().view->readSettings();
  Mcontrols::ArrangeChildWindows(*Kespul::windows().graph, false);

  // 14, 15. The ship and the section.
  if (!FiBSD2000::ReadBsdOrGoOnWithout(s.DatabasePath, s.Bsd, WithoutShipData))
    MCompute::SkipMaterialWarning();
  readSection(s);

  // 16. The picture, the caption, the geometry and every compartment.
  FM_Graph& graph = *Kespul::windows().graph;
  Minul::InitSectionView(graph, s.Bsd);
  Tracing::UpdateMainCaption(Kespul::host(), s.Title);
  Outils::MouseWait();
  MCompute::ComputeSection(s.Section, s.Bsd);
  MCCComp::ComputeCompartments(s.Section, true);

  // 17.
  if (s.Section.CurPanel == 0 && s.Section.NPanels > 0)
    s.Section.CurPanel = 1;
  Mcontrols::SyncPanelCombo();

  // 18, 19.
  window.show();
  graph.show();
  Kespul::windows().panelChooser->show();
  Mcontrols::GetViewOptions(Kespul::windows().view->OP_View, s.Always, Kespul::viewKind());
  Mkespul::RefreshViews();
  Kespul::setBusy(false);
  CloseSplash();

  // 20, 21. The run dialog: a start from the shell lands in the choice of
  // calculations.
  TheMain::SetDefaultRunOptions();
  Outils::MouseDefault();
  window.SS_Run_Click("", 0, 0, true);

  // 22.
  window.update();
  QApplication::processEvents();
  Outils::MouseDefault();
  return true;
}

// The windows closed and forgotten; nothing is written.
void closeWindows()
{
  CloseSplash();
  Mkespul::ForgetResultForms();
  if (theWindow()) {
    FM_Main* window = theWindow().release();
    window->setClosingForTest();
    window->hide();
    delete window;
  }
  // The child windows were the main window's children and went with it.
  Kespul::windows() = {};
}

// The start-up's steps on the command line, once the program is wired; a
// failure is shown and ends the program.
bool startUp(const std::string& commandLine)
{
  try {
    return start(commandLine);
  } catch (const std::exception& failure) {
    CloseSplash();
    Outils::MouseDefault();
    DLL_GrKesp::ShowErrorRes(1027, {failure.what(), "Main"});
    SuiteProgram::EndProgram();
    return false;
  }
}
} // namespace

FM_Main* TheMain::mainWindow()
{
  return theWindow().get();
}

void TheMain::Wire()
{
  // The main window's unload ends the event loop; a shared check's end is
  // SuiteStart's.
  Kespul::services().EndProgram = [] { SuiteStart::RequestEnd(0); };
  Kespul::ConnectEngineHost();
  Kespul::RegisterResultWindows();
  // The records the shared view commands read and what they call to fit
  // the picture and to redraw; the start-up adds the windows they work on.
  Mcontrols::SectionProgramWindows shared;
  shared.screenView = &Kespul::state().View;
  shared.section = &Kespul::state().Section;
  shared.fitSectionPicture = [] {
    // While a run holds the section there is nothing to fit the picture
    // to: the next refresh after the run fits it.
    Kespul::State& state = Kespul::state();
    if (state.SectionLent)
      state.PictureFitPending = true;
    else if (Kespul::windows().graph)
      Minul::InitSectionView(*Kespul::windows().graph, state.Bsd);
  };
  shared.refreshViews = [] { Mkespul::RefreshViews(); };
  Mcontrols::SetProgramWindows(shared);
}

bool TheMain::Start(const std::string& commandLine)
{
  // The suite's programs share one version; a shared check ends this one
  // with status 1.
  SuiteStart::Begin({Kespul::ProgramTitle, 6, 1, 207, 1}, [] { return static_cast<QWidget*>(mainWindow()); });
  Wire();
  return startUp(commandLine);
}

void TheMain::End()
{
  closeWindows();
  Mcontrols::SetProgramWindows({});
  Kespul::UnregisterResultWindows();
  Kespul::state().Engine.Host = {};
  Kespul::services().EndProgram = {};
  SuiteStart::Finish();
}

int TheMain::Run(const std::string& commandLine)
{
  // A start that ends before the main window opens ends with status 1.
  const int status = Start(commandLine) ? SuiteStart::Exec() : 1;
  End();
  return status;
}

void TheMain::InitGlobals()
{
  Kespul::State& s = Kespul::state();
  s.ZoomMargin = 200;
  s.Section.Tolerance = 0.05f;
  s.Section.Main.Name = DLL_GrKesp::GetResString(102);
  Kespul::setBusy(true);
  s.ItemNumber = 0;
  Kespul::setViewKind(Kespul::KindNone);
  s.MouseMode = Kespul::MouseNormal;
}

void TheMain::SetDefaultRunOptions()
{
  KespRule::KespulGlobales& engine = Kespul::state().Engine;
  KespRule::RunOptions& options = engine.Run.Options;
  options.RunFlags = {};
  // Geometric properties, hull girder loads and section modulus, yielding
  // check, plating and longitudinal stiffeners.
  for (const int k : {0, 1, 2, 4})
    options.RunFlags[static_cast<std::size_t>(k + 1)] = true;
  options.UseDesignShear = true;
  engine.UltOptions.Solution = 2;
  engine.UltOptions.MomentOption = 5;
}

void TheMain::EndProgram()
{
  Kespul::State& s = Kespul::state();
  try {
    KespIni::WriteConfig(s.SettingsFile, s.Config);
    IniCommon::WritePrintData(s.SettingsFile, s.Print);
  } catch (const std::exception& failure) {
    Outils::MsgWarning(failure.what());
  }
  FIke2::ClearSection(s.Section);
  if (Kespul::services().EndProgram)
    Kespul::services().EndProgram();
}

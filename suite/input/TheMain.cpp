#include "TheMain.h"

#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "DatabaseChoice.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FIke2_Preview.h"
#include "FM_Compload.h"
#include "FM_DeckL.h"
#include "FM_Fat.h"
#include "FM_Load.h"
#include "FM_Main.h"
#include "FM_Mat.h"
#include "FM_Node.h"
#include "FM_Panel.h"
#include "FM_SSPan.h"
#include "FM_Stiff.h"
#include "FM_Strake.h"
#include "FM_Trans.h"
#include "FM_View.h"
#include "FiBSD2000.h"
#include "KespIni.h"
#include "KespInMenus.h"
#include "KespInState.h"
#include "KespInView.h"
#include "MCompute.h"
#include "McontrolsForms.h"
#include "Mgeneral.h"
#include "Minul.h"
#include "Mkespin.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PictureBoxControl.h"
#include "PrintUtilities.h"
#include "ProgramWindow.h"
#include "SectionWindows.h"
#include "SuiteProgram.h"
#include "SuiteStart.h"
#include "Vbrt.h"
#include "WinPrompts.h"

#include <QApplication>
#include <algorithm>
#include <QLabel>
#include <QStatusBar>
#include <cmath>

namespace {
// Said with the error of ship data that do not read.
constexpr const char* WithoutShipData =
    "The program goes on without ship data until they are mended (Basic Data in the shell): the section is not "
    "drawn, its materials are not checked and its rule values are not computed.";

ProgramWindow<FM_Main>& theWindow()
{
  static ProgramWindow<FM_Main> window;
  return window;
}

// The settings as read at start: only what the run changed is written back.
ConfigSettings& configRead()
{
  static ConfigSettings read;
  return read;
}

// The database the program edits: the settings' current one, or the
// argument when it names one. Empty when none could be settled.
std::string settleDatabase(ConfigSettings& config, const std::string& argument, const std::string& itemText, std::int16_t& item)
{
  bool refused = false;
  if (!argument.empty()) {
    const std::string extension = Outils::GetExtension(argument);
    if (Outils::FileExist(argument)) {
      if (extension == "kew" || extension == "ke2") {
        config.CurrentDb = argument;
        item = DatabaseChoice::ItemArgument(itemText);
      } else {
        // Another file named on the command line: its item number means
        // nothing for the settings' database, so neither is taken.
        refused = true;
      }
    } else if (extension == "ke2") {
      config.CurrentDb = argument;
    }
  }
  if (!refused && DatabaseChoice::IsUsableDatabase(config.CurrentDb))
    return config.CurrentDb;
  // The box names the file refused: the argument of another kind, else the
  // settings' or the argument's database.
  const std::string chosen = DatabaseChoice::PromptForDatabase(refused ? argument : config.CurrentDb);
  if (!chosen.empty())
    config.CurrentDb = chosen;
  return chosen;
}

// The windows of the program, loaded hidden inside the main window's client
// area, and what the shared view commands need of them.
void loadForms(FM_Main& window)
{
  Kespin::Windows& w = Kespin::windows();
  Kespin::State& s = Kespin::state();
  w.main = &window;
  w.panelChooser = new FM_CBPanel(window.client);
  w.panelChooser->hide();
  KespInView::AttachPanelChooser(*w.panelChooser);
  QApplication::processEvents();
  Outils::MouseWait();
  w.graph = new FM_Graph(window.client);
  w.graph->hide();
  KespInView::AttachSectionView(*w.graph);
  w.menu = new FM_Menu(window.client);
  w.menu->hide();
  KespInMenus::Attach(*w.menu);
  w.checks = new FM_Mat(s.View, nullptr, window.client);
  w.checks->hide();
  w.panel = new FM_Panel(window.client);
  w.panel->hide();
  w.node = new FM_Node(window.client);
  w.node->hide();
  w.strake = new FM_Strake(window.client);
  w.strake->hide();
  KespInSpans::setForm(new FM_SSPan(window.client));
  KespInSpans::form()->hide();
  w.stiff = new FM_Stiff(window.client);
  w.stiff->hide();
  w.trans = new FM_Trans(window.client);
  w.trans->hide();
  w.deckLoad = new FM_DeckL(window.client);
  w.deckLoad->hide();
  w.fatigue = new FM_Fat(window.client);
  w.fatigue->hide();
  w.compartment = new FM_Compload(window.client);
  w.compartment->hide();
  // The docked forms stand in the panel chooser's column at its width: the
  // column is as wide as the widest of them needs, so no caption is cut.
  int column = w.panelChooser->sizeHint().width();
  for (const QWidget* form : {static_cast<QWidget*>(w.panel), static_cast<QWidget*>(w.node), static_cast<QWidget*>(w.strake)})
    column = std::max(column, form->sizeHint().width());
  w.panelChooser->resize(column, w.panelChooser->height());
  QApplication::processEvents();

  // The shared view commands' records and hooks are wired; their windows
  // are these.
  Mcontrols::SectionProgramWindows shared = Mcontrols::programWindows();
  shared.client = window.client;
  shared.statusField = window.PAN_Help;
  shared.firstStatusField = window.PAN_Object;
  shared.CB_Error = window.CB_Error;
  shared.graph = w.graph;
  shared.panelChooser = w.panelChooser;
  shared.menu = w.menu;
  Mcontrols::SetProgramWindows(shared);
}

// The section of the item, or a new one when there is none or it does not
// read: a database the reader refuses is shown and nothing of it is taken,
// so that a later Save writes a new item instead of over the one refused.
void readSection()
{
  Kespin::State& s = Kespin::state();
  DatabaseItemList items;
  int count = 0;
  try {
    count = FIke2::ListItems(s.DatabasePath, items);
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(failure.what());
  }
  // Another kind of item (a bulkhead arrangement, a torsion model) is no
  // section to edit, and must not be saved over. The engineer is told, and
  // gets a new section as File > New makes it: Save asks for its name
  // instead of writing an empty untitled section unasked.
  if (s.ItemNumber > 0 && s.ItemNumber <= count && items.Kinds[static_cast<std::size_t>(s.ItemNumber)] != ItemSection) {
    std::string told = "Item ";
    told += std::to_string(s.ItemNumber);
    told += " of ";
    told += s.DatabasePath;
    told += " is no section: a new section is started.";
    Outils::MsgWarning(told);
    s.ItemNumber = 0;
    Mkespin::NewSection(DLL_GrKesp::GetResString(101));
    return;
  }
  if (s.ItemNumber > count)
    s.ItemNumber = 0;
  if (s.ItemNumber > 0) {
    try {
      bool quiet = false;
      SectionRecord read;
      FIke2::ReadSection(s.DatabasePath, s.ItemNumber, read, true, quiet);
      // A reader that refused the item has said why and read nothing.
      if (read.ReadAs.Known) {
        if (s.HostedMode)
          Minul::ReadShipState(s.DatabasePath, read.Main);
        s.Section = std::move(read);
        return;
      }
    } catch (const DatabaseError& failure) {
      DLL_GrKesp::ShowErrorRes(failure.what());
    }
    // The item refused: the new section is no item of the database until
    // it is given a name, which Save asks for, so nothing is written there
    // unasked.
    s.ItemNumber = 0;
    Mkespin::NewSection(DLL_GrKesp::GetResString(101));
    return;
  }
  s.ItemNumber = 0;
  Mkespin::NewSection(DLL_GrKesp::GetResString(102));
}

// The windows closed and forgotten; nothing is written.
void closeWindows()
{
  CloseSplash();
  if (theWindow()) {
    FM_Main* window = theWindow().release();
    window->setClosingForTest();
    window->hide();
    delete window;
  }
  // The forms are the main window's children and went with it.
  Kespin::windows() = {};
}
} // namespace

namespace TheMain {
namespace {
// The start-up's steps on the command line, once the program is wired.
bool Main(const std::string& commandLine);
} // namespace
} // namespace TheMain

FM_Main* TheMain::mainWindow()
{
  return theWindow().get();
}

void TheMain::Wire()
{
  // The main window's unload ends the event loop; a shared check's end is
  // SuiteStart's.
  Kespin::services().EndProgram = [] { SuiteStart::RequestEnd(0); };
  // The records the shared view commands read and what they call to fit
  // the picture and to redraw; the start-up adds the windows they work on.
  Mcontrols::SectionProgramWindows shared;
  shared.screenView = &Kespin::state().View;
  shared.section = &Kespin::state().Section;
  shared.fitSectionPicture = [] {
    if (Kespin::windows().graph)
      Minul::FitView(*Kespin::windows().graph, Kespin::state().Bsd);
  };
  shared.refreshViews = [] { Mkespin::RefreshViews(); };
  Mcontrols::SetProgramWindows(shared);
}

bool TheMain::Start(const std::string& commandLine)
{
  // The suite's programs share one version; a shared check ends this one
  // with status 1.
  SuiteStart::Begin({"KespIn2000", 6, 1, 207, 1}, [] { return static_cast<QWidget*>(mainWindow()); });
  Wire();
  return Main(commandLine);
}

void TheMain::End()
{
  closeWindows();
  Mcontrols::SetProgramWindows({});
  Kespin::services().EndProgram = {};
  SuiteStart::Finish();
}

int TheMain::Run(const std::string& commandLine)
{
  // A start that ends before the main window opens ends with status 1.
  const int status = Start(commandLine) ? SuiteStart::Exec() : 1;
  End();
  return status;
}

namespace TheMain {
namespace {
bool Main(const std::string& commandLine)
{
  Kespin::State& s = Kespin::state();
  SuiteProgram::State& program = SuiteProgram::state();
  // 1. One instance only.
  if (Outils::CheckSingleInstance())
    return false;
  // 2.
  Outils::MouseWait();
  Kespin::setFilling(true);
  s.Sizes.UnitsPerMetre = 200;

  // 3, 4. The switches count in their exact case only.
  std::string line = commandLine;
  s.HostedMode = Outils::ExtractSwitch(line, "/V", true);
  s.KvbMode = Outils::ExtractSwitch(line, "/KVB", true);
  s.SwitchV = s.HostedMode;
  program.KvbMode = s.KvbMode;
  if (s.KvbMode)
    program.Title += " KVB";
  bool debug = false;
  bool military = false;
  std::vector<std::string> more(1);
  const std::string databaseArgument = DatabaseChoice::ArgumentPath(Outils::SplitCommandLine(line, debug, military, more, true));
  s.DebugMode = program.DebugMode = debug;
  s.MilitaryMode = program.MilitaryMode = military;
  if (military)
    program.Title += " MIL";

  // 5. The splash form.
  if (!s.DebugMode && !s.HostedMode) {
    QApplication::processEvents();
    ShowSplash(program.Title);
    QApplication::processEvents();
  }

  // 6. The libraries.
  if (!Mgeneral::CheckExtensionVersions(ConfigSettings{})) {
    CloseSplash();
    Outils::MouseDefault();
    return false;
  }

  // 7. The main window.
  theWindow().make();
  FM_Main& window = *theWindow();
  window.setWindowTitle(QString::fromStdString(program.Title));

  // 8 to 13: the settings, then the database and item.
  KespIni::ReadKespIniConfig(s.SettingsFile, s.Config);
  configRead() = s.Config;
  // A hosted run edits the host's database: the settings keep their own.
  if (s.HostedMode)
    s.Config.SwitchV = -1;
  std::int16_t item = Outils::FileExist(s.Config.CurrentDb) ? 1 : 0;
  Outils::ChangeToDirectory(Outils::GetFolder(s.Config.WorkPath));
  const std::string database = settleDatabase(s.Config, databaseArgument, more[0], item);
  if (database.empty()) {
    CloseSplash();
    theWindow().reset();
    Outils::MouseDefault();
    SuiteProgram::EndProgram();
    return false;
  }
  s.DatabasePath = database;
  // A drawing or report printed to a PDF file is proposed beside it.
  PrintUtilities::state().DatabasePath = database;
  if (item > FIke2::CountItems(database))
    item = 0;
  s.ItemNumber = item;
  s.Config.ItemNumber = item;

  // 14. The backup copy made at start.
  if (s.Config.BakFile != 0) {
    try {
      FIke2::BackupFile(database, ".old");
    } catch (const DatabaseError& failure) {
      DLL_GrKesp::ShowErrorRes(failure.what());
    }
  }

  // 15, 16. Sizes, colours and the view options.
  s.SectionModified = false;
  s.Changed = false;
  KespIni::ReadSizes(s.SettingsFile, DLL_GrKesp::GetResString(301), s.Sizes);
  s.Sizes.UnitsPerMetre = 200;
  KespIni::ReadColors(s.SettingsFile, DLL_GrKesp::GetResString(303), s.Colors, false);
  // The view is fitted with the screen's margin before its first redraw.
  s.View.Sizes = s.Sizes;
  s.View.Colors = s.Colors;
  Kespin::windows().view = new FM_View(Kespin::host(), window.client);
  Kespin::windows().view->hide();
  Kespin::windows().view->readSettings();
  CtrlPhg::RefreshObjectCommands();
  QApplication::processEvents();

  // 17, 18.
  s.ObjectKind = Kespin::KindPanels;
  s.ViewMode = s.ObjectKind;
  s.MouseMode = Kespin::MouseSelect;
  loadForms(window);

  // 19, 20. The ship and the section.
  if (!FiBSD2000::ReadBsdOrGoOnWithout(database, s.Bsd, WithoutShipData))
    MCompute::SkipMaterialWarning();
  readSection();

  // 21, 22.
  FM_Graph& graph = *Kespin::windows().graph;
  Minul::InitSectionView(graph);
  s.Section.Tolerance = (s.Section.DrawHeight + s.Section.DrawWidth) / 10000.0f + 0.001f;
  MCompute::ComputeSection(s.Section, s.Bsd, MCompute::UnknownMaterials::Keep);
  Mcontrols::GetViewOptions(Kespin::windows().view->OP_View, s.Always, s.ObjectKind);

  // 23, 24. The windows shown and filled.
  window.show();
  graph.show();
  Kespin::windows().panelChooser->show();
  FIke2::SetPictureWindow(graph.PIC_Section->picture());
  Mcontrols::ArrangeChildWindows(graph);
  CtrlPhg::ShowObjectForm(s.ObjectKind, true);
  Mcontrols::SyncPanelCombo();
  CtrlPhg::RefreshObjectForm();
  window.RefreshCommands();
  CloseSplash();

  // 25. A new section would start with its main data; that dialog is not
  // part of the program yet.
  Kespin::setFilling(false);
  Outils::MouseDefault();
  QApplication::processEvents();
  return true;
}
} // namespace
} // namespace TheMain

void TheMain::ShutDown()
{
  Kespin::State& s = Kespin::state();
  try {
    KespIni::WriteConfigChanges(s.SettingsFile, configRead(), s.Config);
  } catch (const std::exception& failure) {
    Outils::MsgWarning(failure.what());
  }
  FIke2::ClearSection(s.Section);
  FIke2::ClearSection(s.UndoSection);
  if (Kespin::services().EndProgram)
    Kespin::services().EndProgram();
}

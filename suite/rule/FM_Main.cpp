// The main window's menus, toolbars and status line, its load and its events.
#include "FM_Main.h"

#include "FM_Prerun.h"
#include "KespulState.h"
#include "MHyperShared.h"
#include "MainWindowMenus.h"
#include "McontrolsForms.h"
#include "Minul.h"
#include "Mkespul.h"
#include "SectionWindows.h"
#include "TheMain.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <array>

namespace {
// The object buttons in their order of definition, and where each stands on
// the bar: Buckling and Fatigue are defined but not placed.
constexpr std::array<const char*, 10> ObjectCaptions{"Geometry properties",   "Global strength criteria", "Strakes", "Longitudinal stiffeners",
                                                     "Transverse stiffeners", "Ratio",                    "Buckling", "Fatigue",
                                                     "Stresses",              "Renewal"};
// Definition index of each button of the bar: the eight placed positions,
// then the two unplaced buttons, kept hidden.
constexpr std::array<int, 10> BarOrder{0, 1, 2, 3, 4, 9, 5, 8, 6, 7};
// Splits BarOrder in two: entries 0 to 7 are visible buttons, entries 8 and 9 (definitions 6 and
// 7) are hidden. Placing another button means moving its definition into the first part and
// raising this count with it; the position numbers given to press() in buildMenus must then be
// checked too.
constexpr int PlacedButtons = 8;
} // namespace

// Searches only the placed part of BarOrder, so definitions 6 and 7 give -1, as does an index that
// does not exist. Definition 9 (Renewal) is found at position 5, definition 5 (Ratio) at position
// 6.
int FM_Main::PlacedPosition(int definitionIndex)
{
  for (int position = 0; position < PlacedButtons; ++position)
    if (BarOrder[static_cast<std::size_t>(position)] == definitionIndex)
      return position;
  return -1;
}

// The inverse of PlacedPosition over the placed buttons: position 7 gives definition 8 (Stresses),
// and PlacedPosition(8) gives 7 again.
int FM_Main::DefinitionIndex(int placedPosition)
{
  // Positions 8 and 9 exist in BarOrder but are refused here, so that the hidden buttons count as
  // unplaced in both directions.
  if (placedPosition < 0 || placedPosition >= PlacedButtons)
    return -1;
  return BarOrder[static_cast<std::size_t>(placedPosition)];
}

// The order of the steps matters: the message handler writes to the status line, and load()
// touches both menu actions and toolbar buttons, so all of these must exist first. The menus may
// be built before the toolbars because their handlers look up SS_Objects and SS_Select only when a
// command is triggered.
FM_Main::FM_Main(QWidget* parent) : QMainWindow(parent)
{
  setObjectName(QStringLiteral("FM_Main"));
  client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  buildMenus();
  buildToolbars();
  buildStatusLine();
  resize(1200, 800);
  // The handler captures this window, so it must not outlive it; the destructor takes it out
  // again.
  MHyperShared::SetChangeHandler([this] { showMainWindowLines(); });
  load();
}

// Clears the handler before the labels and the message list are destroyed. Otherwise a later
// status change in the shared modules would call into a window that is gone.
FM_Main::~FM_Main()
{
  MHyperShared::SetChangeHandler({});
}

// Creates every menu command and connects it. AddItem fills the member pointer passed to it, which
// EnableResultMenus, AblePrinter and the command handlers use later. Commands that need results
// start disabled here and are enabled after a run.
void FM_Main::buildMenus()
{
  QMenuBar* bar = menuBar();
  MainWindowMenus::AddMenu(bar, ME_File, "ME_File", "&File");
  // Acts as a press of run button 0; SS_Run_Click uses only the index and brings the toolbar
  // button into step itself.
  connect(MainWindowMenus::AddItem(ME_File, ME_Compute, "ME_Compute", "&Compute section"), &QAction::triggered, this, [this] { SS_Run_Click("", 0, 0, true); });
  MainWindowMenus::AddSeparator(ME_File, "ME_FileSep1");
  connect(MainWindowMenus::AddItem(ME_File, ME_Print, "ME_Print", "&Print Results...", QKeySequence(QStringLiteral("Ctrl+P"))), &QAction::triggered, this,
          &FM_Main::ME_Print_Click);
  connect(MainWindowMenus::AddItem(ME_File, ME_Plot, "ME_Plot", "Print &Drawing..."), &QAction::triggered, this, &FM_Main::PrintDrawing);
  MainWindowMenus::AddSeparator(ME_File, "ME_FileSep2");
  connect(MainWindowMenus::AddItem(ME_File, ME_Export, "ME_Export", "&Export..."), &QAction::triggered, this, &FM_Main::ExportDrawing);
  MainWindowMenus::AddSeparator(ME_File, "ME_FileSep3");
  // Goes through close(), so the menu and the window's own close button both end in closeEvent.
  connect(MainWindowMenus::AddItem(ME_File, ME_Quit, "ME_Quit", "&Quit", QKeySequence(QStringLiteral("Ctrl+Q"))), &QAction::triggered, this, &QWidget::close);

  MainWindowMenus::AddMenu(bar, ME_View, "ME_View", "&View");
  // A view command does not open its view itself: it presses the matching object button, and
  // SS_Objects_Click does the rest. The number is the placed position, not the definition index:
  // Stresses is 7 here although its definition is 8, and Ratio is 6 although its definition is 5.
  auto press = [this](QMenu* into, QAction*& action, const char* name, const char* caption, int position) {
    connect(MainWindowMenus::AddItem(into, action, name, caption), &QAction::triggered, this, [this, position] { SS_Objects->setBtnValue(position, true); });
  };
  press(ME_View, ME_Geo, "ME_Geo", "&Geometric Properties", 0);
  MainWindowMenus::AddSeparator(ME_View, "ME_ViewSep1");
  press(ME_View, ME_Glo, "ME_Glo", "&Global strength criteria", 1);
  press(ME_View, ME_StrStd, "ME_StrStd", "&Strakes", 2);
  press(ME_View, ME_StiStd, "ME_StiStd", "Sti&ffeners", 3);
  press(ME_View, ME_Tscant, "ME_Tscant", "&Transverse Stiffeners", 4);
  press(ME_View, ME_Shear, "ME_Shear", "&Stresses", 7);
  MainWindowMenus::AddSeparator(ME_View, "ME_ViewSep2");
  press(ME_View, ME_Ratio, "ME_Ratio", "&Ratio", 6);
  MainWindowMenus::AddSeparator(ME_View, "ME_ViewSep3");
  // Renewal has no menu command of its own; the plot of the ultimate
  // strength comes with a later change.
  MainWindowMenus::AddItem(ME_View, ME_Renewal, "ME_Renewal", "Renewal");
  connect(MainWindowMenus::AddItem(ME_View, ME_TraceHGUS, "ME_TraceHGUS", "Plot hull girder ultimate strength"), &QAction::triggered, this,
          &FM_Main::PlotUltimateStrength);
  // These wait for results: EnableResultMenus turns on the view commands a run allows, and Print
  // follows the state of its toolbar button through AblePrinter.
  for (QAction* off : {ME_Geo, ME_Glo, ME_StrStd, ME_StiStd, ME_Tscant, ME_Shear, ME_Ratio, ME_Renewal, ME_TraceHGUS, ME_Print})
    off->setEnabled(false);

  MainWindowMenus::AddMenu(bar, ME_Check, "ME_Check", "&Check");
  // The check commands are not disabled at the start; ShowCheck itself returns without effect
  // while the section has no panels. The kind is copied into the handler, since this function's
  // arguments are gone when the command is triggered.
  auto check = [this](QMenu* into, QAction*& action, const char* name, const char* caption, std::int32_t kind) {
    connect(MainWindowMenus::AddItem(into, action, name, caption), &QAction::triggered, this, [this, kind] { ShowCheck(kind); });
  };
  check(ME_Check, ME_Materials, "ME_Materials", "&Materials", Kespul::KindCheckMaterials);
  check(ME_Check, ME_Bending, "ME_Bending", "&Bending Efficiencies", Kespul::KindCheckBending);
  QMenu* span = MainWindowMenus::AddSubmenu(ME_Check, "ME_CheckSpanMenu", "&Span");
  check(span, ME_CheckSpan, "ME_CheckSpan", "&Spacing of primary transverse structures", Kespul::KindCheckSpacing);
  check(span, ME_CheckEffSpan, "ME_CheckEffSpan", "&Effective Span", Kespul::KindCheckEffSpan);
  check(ME_Check, ME_CheckThickness, "ME_CheckThickness", "T&hickness", Kespul::KindCheckThickness);
  QMenu* longitudinal = MainWindowMenus::AddSubmenu(ME_Check, "ME_CheckStiffMenu", "&Longitudinal stiffeners");
  check(longitudinal, ME_CheckStiffScant, "ME_CheckStiffScant", "&Stiffeners scantling", Kespul::KindCheckStiffScantling);
  check(longitudinal, ME_CheckBrackScant, "ME_CheckBrackScant", "&Brackets scantling", Kespul::KindCheckBrackScantling);
  check(longitudinal, ME_CheckBrackLen, "ME_CheckBrackLen", "Brackets &length", Kespul::KindCheckBrackLength);
  check(longitudinal, ME_CheckStiffSpanRed, "ME_CheckStiffSpanRed", "Span &reduction", Kespul::KindCheckSpanReduction);
  check(longitudinal, ME_TypeConnection, "ME_TypeConnection", "Stiffeners connection", Kespul::KindCheckStiffConnection);
  check(ME_Check, ME_CheckPosCode, "ME_CheckPosCode", "&Position Codes", Kespul::KindCheckPositionCodes);
  QMenu* transverse = MainWindowMenus::AddSubmenu(ME_Check, "ME_CheckTransMenu", "&Transverse stiffeners ");
  check(transverse, ME_CheckTrans, "ME_CheckTrans", "&Stiffeners scantling", Kespul::KindCheckTransScantling);
  check(transverse, ME_CheckTransSpac, "ME_CheckTransSpac", "S&tiffeners spacing", Kespul::KindCheckTransSpacing);
  check(transverse, ME_StiffConn, "ME_StiffConn", "Stiffeners connection", Kespul::KindCheckTransConnection);

  MainWindowMenus::AddMenu(bar, ME_Tools, "ME_Tools", "&Tools");
  connect(MainWindowMenus::AddItem(ME_Tools, ME_DisplayAlways, "ME_DisplayAlways", "&Display always..."), &QAction::triggered, this, &FM_Main::DisplayAlways);
  connect(MainWindowMenus::AddItem(ME_Tools, ME_Pref, "ME_Pref", "Pre&ferences..."), &QAction::triggered, this, &FM_Main::Preferences);
  // Presses the two-state Zoom button, so that SS_Select_Click saves the mouse mode and opens the
  // view options just as for a click on the toolbar.
  connect(MainWindowMenus::AddItem(ME_Tools, ME_Zoom, "ME_Zoom", "&Zoom"), &QAction::triggered, this, [this] { SS_Select->setBtnValue(0, true); });
  connect(MainWindowMenus::AddItem(ME_Tools, ME_RefreshSection, "ME_RefreshSection", "&Refresh section", QKeySequence(Qt::Key_F9)), &QAction::triggered,
          this, [] { Mkespul::RefreshViews(); });
  MainWindowMenus::AddSeparator(ME_Tools, "ME_ToolsSep1");
  // F5 and F6 wrap around the chooser's list. With three entries, stepping back from entry 0
  // selects entry 2, and stepping on from entry 2 selects entry 0.
  connect(MainWindowMenus::AddItem(ME_Tools, ME_PreviousPanel, "ME_PreviousPanel", "&Previous panel", QKeySequence(Qt::Key_F5)), &QAction::triggered, this,
          [this] { StepPanel(-1); });
  connect(MainWindowMenus::AddItem(ME_Tools, ME_NextPanel, "ME_NextPanel", "&Next panel", QKeySequence(Qt::Key_F6)), &QAction::triggered, this,
          [this] { StepPanel(1); });
  MainWindowMenus::AddSeparator(ME_Tools, "ME_ToolsSep2");
  connect(MainWindowMenus::AddItem(ME_Tools, ME_Copy, "ME_Copy", "&Copy to clipboard", QKeySequence(QStringLiteral("Ctrl+C"))), &QAction::triggered, this,
          [] { Minul::CopyToClipboard(); });
  MainWindowMenus::AddSeparator(ME_Tools, "ME_ToolsSep3");
  connect(MainWindowMenus::AddItem(ME_Tools, ME_DebugOccur, "ME_DebugOccur", "Debug Occurs on panel..."), &QAction::triggered, this,
          [this] { DebugPanelFile(true); });
  // Holds the addresses of the member pointers, so that the loop below can have AddItem fill each
  // one. The order must match traceFiles, as the two arrays are paired by index: entry 2 ties
  // ME_UltStr to UltimateStrength.txt.
  const std::pair<QAction**, std::pair<const char*, const char*>> viewers[] = {
      {&ME_FileEPP, {"ME_FileEPP", "View File EPP"}},
      {&ME_FileStiff, {"ME_FileStiff", "View File Stiff"}},
      {&ME_UltStr, {"ME_UltStr", "View Ultimate Strength"}},
      {&ME_FileTrans, {"ME_FileTrans", "View File Trans"}},
  };
  // The names the run writes its trace files under.
  const char* traceFiles[] = {"pressures.txt", "Stiffeners.txt", "UltimateStrength.txt", "Transverse.txt"};
  for (std::size_t i = 0; i < std::size(viewers); ++i) {
    // A copy of the name, captured by value, because the handler runs long after this loop has
    // ended.
    const std::string file = traceFiles[i];
    connect(MainWindowMenus::AddItem(ME_Tools, *viewers[i].first, viewers[i].second.first, viewers[i].second.second), &QAction::triggered, this,
            [this, file] { ViewResultFile(file); });
  }
  connect(MainWindowMenus::AddItem(ME_Tools, ME_DebugEPP, "ME_DebugEPP", "Debug EPP on panel..."), &QAction::triggered, this, [this] { DebugPanelFile(false); });
  // The separators are kept as members because they are shown and hidden together with the two
  // export commands between them; load() makes the four visible.
  ME_PelkSep1 = MainWindowMenus::AddSeparator(ME_Tools, "ME_PelkSep1");
  connect(MainWindowMenus::AddItem(ME_Tools, ME_PelkColl, "ME_PelkColl", "&Export for Pelk Coll..."), &QAction::triggered, this, [this] { ExportPelk(true); });
  connect(MainWindowMenus::AddItem(ME_Tools, ME_PelkMae, "ME_PelkMae", "Export for Pelk &Maestra"), &QAction::triggered, this, [this] { ExportPelk(false); });
  ME_PelkSep2 = MainWindowMenus::AddSeparator(ME_Tools, "ME_PelkSep2");
  for (QAction* hidden : {ME_PelkSep1, ME_PelkColl, ME_PelkMae, ME_PelkSep2})
    hidden->setVisible(false);
  ME_CreateFileIACS = MainWindowMenus::AddSubmenu(ME_Tools, "ME_CreateFileIACS", "Create file IACS");
  connect(MainWindowMenus::AddItem(ME_CreateFileIACS, ME_CreateFileIACS_Plating, "ME_CreateFileIACS_Plating", "Plating"), &QAction::triggered, this,
          [this] { CreateIacsFile(false); });
  connect(MainWindowMenus::AddItem(ME_CreateFileIACS, ME_CreateFileIACS_Stiff, "ME_CreateFileIACS_Stiff", "Stiffeners"), &QAction::triggered, this,
          [this] { CreateIacsFile(true); });
  // The submenu's own entry and its two items are switched separately, and EnableResultMenus has a
  // state for each. An item enabled under a disabled submenu could not be reached.
  for (QAction* off : {ME_CreateFileIACS->menuAction(), ME_CreateFileIACS_Plating, ME_CreateFileIACS_Stiff})
    off->setEnabled(false);

  // The Help menu stands at the right end of the menu bar.
  bar->addSeparator();
  MainWindowMenus::AddMenu(bar, ME_Help, "ME_Help", "&Help");
  connect(MainWindowMenus::AddItem(ME_Help, ME_About, "ME_About", "&About..."), &QAction::triggered, this, &FM_Main::About);
}

// Builds the toolbars and passes each click on with the button's index and its new state. For the
// run, print and zoom bars the index is the one the handler expects; the object bar's index is
// translated to a definition index first.
void FM_Main::buildToolbars()
{
  SS_Run = MainWindowMenus::AddToolbar(this, "SS_Run", {{"Compute rule section", nullptr}}, true);
  connect(SS_Run, &ZqToolbar::buttonClicked, this, [this](int index) { SS_Run_Click(SS_Run->BtnCaption(index).toStdString(), index, 0, SS_Run->BtnValue(index)); });
  SS_Print = MainWindowMenus::AddToolbar(this, "SS_Print", {{"Print Results", nullptr}, {"View Results", nullptr}}, false);
  connect(SS_Print, &ZqToolbar::buttonClicked, this,
          [this](int index) { SS_Print_Click(SS_Print->BtnCaption(index).toStdString(), index, 0, SS_Print->BtnValue(index)); });
  SS_Select = new ZqToolbar(this);
  SS_Select->setObjectName(QStringLiteral("SS_Select"));
  SS_Select->setWindowTitle(QStringLiteral("SS_Select"));
  // Zoom is two-state because it stays pressed for as long as the mouse is in zoom mode; "No Zoom
  // (1:1)" is a single action.
  SS_Select->addButton(QStringLiteral("Zoom"), true);
  SS_Select->addButton(QStringLiteral("No Zoom (1:1)"), false);
  addToolBar(SS_Select);
  connect(SS_Select, &ZqToolbar::buttonClicked, this, [this](int index) { SS_Select_Click(index, SS_Select->BtnValue(index)); });
  // The views take a row of their own.
  addToolBarBreak();
  SS_Objects = new ZqToolbar(this);
  SS_Objects->setObjectName(QStringLiteral("SS_Objects"));
  SS_Objects->setWindowTitle(QStringLiteral("SS_Objects"));
  // Adding the buttons in BarOrder makes the button index equal to the placed position, on which
  // press(), EnableResultMenus and the click handler below rely. Definition 9 (Renewal), for
  // example, comes sixth and gets index 5.
  for (const int definition : BarOrder) {
    const QString caption = QString::fromUtf8(ObjectCaptions[static_cast<std::size_t>(definition)]);
    const int index = SS_Objects->addButton(caption, true);
    SS_Objects->setBtnToolTip(index, caption);
    // Uses the button index as an index into the bar's actions, so no separator or other action
    // may be inserted before these buttons.
    if (index >= PlacedButtons)
      SS_Objects->actions().at(index)->setVisible(false);
  }
  // One view at a time.
  SS_Objects->setExclusive(true);
  addToolBar(SS_Objects);
  // Translates the position into the definition index that SS_Objects_Click switches on: a click
  // at position 7 arrives there as 8 and shows the stresses.
  connect(SS_Objects, &ZqToolbar::buttonClicked, this,
          [this](int index) { SS_Objects_Click(BarOrder[static_cast<std::size_t>(index)], SS_Objects->BtnValue(index)); });
}

void FM_Main::buildStatusLine()
{
  // Takes the addresses of the label members, and CB_Error itself, to be filled in;
  // showMainWindowLines uses them without a null check, so this must run before the change handler
  // is set.
  MainWindowMenus::AddStatusLine(this, "StatusLine",
                                 {{&PAN_State, "PAN_State", 160}, {&PAN_Object, "PAN_Object", 120}, {&PAN_yz, "PAN_yz", 120}, {&PAN_Help, "PAN_Help", 200}},
                                 CB_Error, 240);
  PAN_Help->setStyleSheet(QStringLiteral("color: blue"));
}

void FM_Main::load()
{
  setWindowTitle(QString::fromStdString(Kespul::state().Title));
  for (QAction* shown : {ME_PelkSep1, ME_PelkColl, ME_PelkMae, ME_PelkSep2})
    shown->setVisible(true);
  {
    // The run dialog is built only to borrow its icon and is destroyed at the end of the block
    // without being shown. The window keeps its own copy of the icon. SS_Run_Click builds a new
    // dialog for each run.
    const FM_Prerun runDialog;
    setWindowIcon(runDialog.windowIcon());
  }
  // No results exist yet, so the object and print buttons start disabled, like their menu
  // commands. EnableResultMenus later enables them one by one and never takes one back.
  for (int i = 0; i < SS_Objects->Btns(); ++i)
    SS_Objects->setBtnEnabled(i, false);
  for (int i = 0; i < SS_Print->Btns(); ++i)
    SS_Print->setBtnEnabled(i, false);
}

// The status text, message list and hint of the shared modules, as they
// change.
void FM_Main::showMainWindowLines()
{
  const MHyperShared::MainWindowLines& lines = MHyperShared::mainWindow();
  // An empty status clears the label, whereas an empty hint, below, leaves the last help text
  // standing.
  PAN_State->setText(QString::fromStdString(lines.Status));
  MainWindowMenus::ShowMessages(*CB_Error);
  if (!lines.Hint.empty())
    PAN_Help->setText(QString::fromStdString(lines.Hint));
}

void FM_Main::resizeEvent(QResizeEvent* event)
{
  // The base class goes first, so that the client area has its new size before the child windows
  // are arranged in it.
  QMainWindow::resizeEvent(event);
  FM_Graph* graph = Kespul::windows().graph;
  // Nothing is arranged while minimized, while other work holds the busy flag, before the section
  // picture exists, or when this window is not the registered main window.
  if (isMinimized() || Kespul::busy() || !graph || Kespul::windows().main != this)
    return;
  // Keeps events raised by the arranging from starting it again: a nested resize returns at the
  // test above. Since that test lets only a clear flag through, clearing it afterwards cannot end
  // someone else's busy state.
  Kespul::setBusy(true);
  Mcontrols::ArrangeChildWindows(*graph);
  // The layout's refresh clears the flag; it is clear in any case after.
  Kespul::setBusy(false);
}

// Closing the main window ends the whole program, except after setClosingForTest, when only the
// window closes and the test process goes on.
void FM_Main::closeEvent(QCloseEvent* event)
{
  event->accept();
  if (!myClosingForTest)
    TheMain::EndProgram();
}

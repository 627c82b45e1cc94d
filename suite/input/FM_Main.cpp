// The main window's menus, toolbars and status line, and its events.
#include "FM_Main.h"

#include "FM_Colors.h"
#include "KespInState.h"
#include "MHyperShared.h"
#include "MainWindowMenus.h"
#include "McontrolsForms.h"
#include "Outils.h"
#include "report/ReportCommands.h"
#include "SectionWindows.h"
#include "SuiteProgram.h"
#include "TheMain.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

// The build order matters: the menus, toolbars and status line fill the pointer members that the
// handlers use. The change handler goes in last, since showMainWindowLines writes to CB_Error and
// PAN_Help, which are null until buildStatusLine has run.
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
  MHyperShared::SetChangeHandler([this] { showMainWindowLines(); });
}

FM_Main::~FM_Main()
{
  // The handler installed by the constructor holds this window's address. It is replaced by an
  // empty one before the window goes, or a later message or hint would call into a destroyed
  // object.
  MHyperShared::SetChangeHandler({});
}

// AddMenu and AddItem fill the pointer member handed to them, so a menu has to be added before its
// items, and each item's action is connected straight from the returned value. Items with their
// own member function connect to it directly; those that need an argument or a check first go
// through a lambda.
void FM_Main::buildMenus()
{
  QMenuBar* bar = menuBar();
  MainWindowMenus::AddMenu(bar, ME_File, "ME_File", "&File");
  connect(MainWindowMenus::AddItem(ME_File, ME_New, "ME_New", "&New..."), &QAction::triggered, this, &FM_Main::NewSection);
  connect(MainWindowMenus::AddItem(ME_File, ME_Load, "ME_Load", "&Open...", QKeySequence(QStringLiteral("Ctrl+O"))), &QAction::triggered, this,
          &FM_Main::OpenSection);
  connect(MainWindowMenus::AddItem(ME_File, ME_Save, "ME_Save", "&Save", QKeySequence(QStringLiteral("Ctrl+S"))), &QAction::triggered, this,
          &FM_Main::ME_Save_Click);
  connect(MainWindowMenus::AddItem(ME_File, ME_SaveAs, "ME_SaveAs", "Sa&ve as..."), &QAction::triggered, this, &FM_Main::SaveAs);
  connect(MainWindowMenus::AddItem(ME_File, ME_ExportMetafile, "ME_ExportMetafile", "&Export drawing..."), &QAction::triggered, this,
          &FM_Main::ExportDrawing);
  // The separator is kept in a member because event() shows and hides it together with
  // ME_FilePrintRES, so that no stray line stays in the menu outside debug mode.
  ME_Sep5 = ME_File->addSeparator();
  ME_Sep5->setObjectName(QStringLiteral("ME_Sep5"));
  connect(MainWindowMenus::AddItem(ME_File, ME_FilePrintRES, "ME_FilePrintRES", "Print RES strings"), &QAction::triggered, this,
          &FM_Main::PrintResStrings);
  MainWindowMenus::AddSeparator(ME_File, "ME_Sep2");
  connect(MainWindowMenus::AddItem(ME_File, ME_PrintData, "ME_PrintData", "&Print Data...", QKeySequence(QStringLiteral("Ctrl+P"))), &QAction::triggered,
          this, [this] {
            // What is still being typed in a docked form must reach the section before the report
            // reads it. When a typed number is refused, nothing is printed.
            if (EnterTyped())
              ReportCommands::PrintData(this);
          });
  connect(MainWindowMenus::AddItem(ME_File, ME_Plot, "ME_Plot", "Print &Drawing..."), &QAction::triggered, this, &FM_Main::PrintDrawing);
  MainWindowMenus::AddSeparator(ME_File, "ME_Sep3");
  connect(MainWindowMenus::AddItem(ME_File, ME_Quit, "ME_Quit", "&Quit", QKeySequence(QStringLiteral("Ctrl+Q"))), &QAction::triggered, this, &FM_Main::Quit);

  MainWindowMenus::AddMenu(bar, ME_Edit, "ME_Edit", "&Edit");
  connect(MainWindowMenus::AddItem(ME_Edit, ME_EditUndo, "ME_EditUndo", "&Undo", QKeySequence(QStringLiteral("Ctrl+Z"))), &QAction::triggered, this,
          &FM_Main::Undo);
  MainWindowMenus::AddSeparator(ME_Edit, "ME_EditSep0");
  connect(MainWindowMenus::AddItem(ME_Edit, ME_EditCopy, "ME_EditCopy", "&Copy Section Drawing to clipboard"), &QAction::triggered, this,
          &FM_Main::CopyDrawing);

  MainWindowMenus::AddMenu(bar, ME_Section, "ME_Section", "&Section");
  connect(MainWindowMenus::AddItem(ME_Section, ME_MainData, "ME_MainData", "&Main data - Moments..."), &QAction::triggered, this, &FM_Main::MainData);
  MainWindowMenus::AddSeparator(ME_Section, "Line2_1");
  // Three parallel arrays: position i gives the member to fill, its object name and its caption.
  // The same i goes to ObjectButton and matches the button order of SS_Objects, so a new kind or a
  // new order has to be carried through all three arrays, the loop bound and that toolbar.
  QAction** objects[] = {&ME_Panels, &ME_Nodes, &ME_Strakes, &ME_Stiffeners, &ME_Trastiff, &ME_SpecialSpanZones, &ME_Compartments, &ME_DeckLoad, &ME_Fatigue};
  const char* objectNames[] = {"ME_Panels", "ME_Nodes", "ME_Strakes", "ME_Stiffeners", "ME_Trastiff", "ME_SpecialSpanZones", "ME_Compartments", "ME_DeckLoad", "ME_Fatigue"};
  const char* objectCaptions[] = {"&Panels", "&Nodes - Plates", "Strakes - &Welding joints", "&Stiffeners", "&Transverse Stiffening",
                                  "Special Span Areas", "&Compartments - Loading cases", "Deck Load", "&Fatigue"};
  for (int i = 0; i < 9; ++i) {
    // The separator is added just before item 6, Compartments, which parts the first six
    // structural kinds from the last three.
    if (i == 6)
      MainWindowMenus::AddSeparator(ME_Section, "ME_Septoto");
    // The index is captured by value: the loop variable is gone by the time the user picks the
    // item.
    connect(MainWindowMenus::AddItem(ME_Section, *objects[i], objectNames[i], objectCaptions[i]), &QAction::triggered, this, [this, i] { ObjectButton(i); });
  }

  MainWindowMenus::AddMenu(bar, ME_Check, "ME_Check", "&Check");
  // Adds one check item that hands its kind number to SetObjectKind. The kind is copied into the
  // inner lambda, which outlives this helper. The numbers don't follow the menu order: bracket
  // scantling, for example, is 27 and stands right after stiffener scantling, 14.
  auto check = [this](QMenu* into, QAction*& action, const char* name, const char* caption, std::int32_t kind) {
    connect(MainWindowMenus::AddItem(into, action, name, caption), &QAction::triggered, this, [this, kind] { SetObjectKind(kind); });
  };
  check(ME_Check, ME_Materials, "ME_Materials", "&Materials", 7);
  check(ME_Check, ME_Bending, "ME_Bending", "&Bending Efficiencies", 8);
  QMenu* span = ME_Check->addMenu(QStringLiteral("&Span"));
  span->setObjectName(QStringLiteral("ME_CheckSpanMenu"));
  check(span, ME_CheckSpan, "ME_CheckSpan", "&Spacing of primary transverse structures", 10);
  check(span, ME_CheckEffSpan, "ME_CheckEffSpan", "&Effective Span", 29);
  check(ME_Check, ME_CheckThickness, "ME_CheckThickness", "T&hickness", 12);
  QMenu* stiffeners = ME_Check->addMenu(QStringLiteral("&Longitudinal stiffeners"));
  stiffeners->setObjectName(QStringLiteral("ME_CheckStiffMenu"));
  check(stiffeners, ME_CheckStiffScant, "ME_CheckStiffScant", "&Stiffeners scantling", 14);
  check(stiffeners, ME_CheckBrackScant, "ME_CheckBrackScant", "&Bracket scantling", 27);
  check(stiffeners, ME_CheckBrackLen, "ME_CheckBrackLen", "Bracket &length", 28);
  check(stiffeners, ME_CheckStiffSpanRed, "ME_CheckStiffSpanRed", "Span &reduction", 31);
  check(stiffeners, ME_TypeConnection, "ME_TypeConnection", "Stiffeners connect&ion", 35);
  check(ME_Check, ME_CheckPosCode, "ME_CheckPosCode", "&Position Codes", 15);
  QMenu* transverse = ME_Check->addMenu(QStringLiteral("&Transverse stiffeners "));
  transverse->setObjectName(QStringLiteral("ME_CheckTransMenu"));
  check(transverse, ME_CheckTrans, "ME_CheckTrans", "&Stiffeners scantling", 30);
  check(transverse, ME_CheckTransSpac, "ME_CheckTransSpac", "S&tiffeners spacing", 23);
  check(transverse, ME_StiffConn, "ME_StiffConn", "Stiffeners connection", 36);
  MainWindowMenus::AddSeparator(ME_Check, "ME_CheckSep1");
  connect(MainWindowMenus::AddItem(ME_Check, ME_FileViewData, "ME_FileViewData", "Data &List...", QKeySequence(QStringLiteral("Ctrl+L"))),
          &QAction::triggered, this, [this] {
            // The title is made from the item's caption when it is triggered, so the two stay the
            // same if the caption changes.
            if (EnterTyped())
              ReportCommands::ViewData(Outils::CaptionToTitle(ME_FileViewData->text().toStdString()), this);
          });

  MainWindowMenus::AddMenu(bar, ME_Tools, "ME_Tools", "&Tools");
  // The arguments 0 for add and 1 for delete are the button indices of SS_AddDel, so menu and
  // toolbar share one path through AddDelete.
  connect(MainWindowMenus::AddItem(ME_Tools, ME_Add, "ME_Add", "A&dd object", QKeySequence(Qt::Key_F12)), &QAction::triggered, this, [this] { AddDelete(0); });
  connect(MainWindowMenus::AddItem(ME_Tools, ME_Delete, "ME_Delete", "D&elete object"), &QAction::triggered, this, [this] { AddDelete(1); });
  connect(MainWindowMenus::AddItem(ME_Tools, ME_InsertObject, "ME_InsertObject", "&Insert node..."), &QAction::triggered, this, &FM_Main::InsertObject);
  MainWindowMenus::AddSeparator(ME_Tools, "Line3_4");
  // The item works through the two-state Zoom button, so there is one place that holds the pressed
  // state. SS_Select is still null while the menus are built; the lambda reads it only when the
  // item is triggered.
  connect(MainWindowMenus::AddItem(ME_Tools, ME_Zoom, "ME_Zoom", "&Zoom"), &QAction::triggered, this, [this] { SS_Select->setBtnValue(0, true); });
  MainWindowMenus::AddSeparator(ME_Tools, "Line3_2");
  // F5 and F6 share StepPanel, which takes -1 for the previous panel and 1 for the next.
  connect(MainWindowMenus::AddItem(ME_Tools, ME_PreviousPanel, "ME_PreviousPanel", "&Previous panel", QKeySequence(Qt::Key_F5)), &QAction::triggered, this,
          [this] { StepPanel(-1); });
  connect(MainWindowMenus::AddItem(ME_Tools, ME_NextPanel, "ME_NextPanel", "&Next panel", QKeySequence(Qt::Key_F6)), &QAction::triggered, this,
          [this] { StepPanel(1); });

  MainWindowMenus::AddMenu(bar, ME_Option, "ME_Option", "&Options");
  connect(MainWindowMenus::AddItem(ME_Option, ME_OptionsColors, "ME_OptionsColors", "&Colors..."), &QAction::triggered, this, [this] { ShowColorsDialog(this); });
  connect(MainWindowMenus::AddItem(ME_Option, ME_OptionPref, "ME_OptionPref", "&Preferences..."), &QAction::triggered, this, &FM_Main::Preferences);
  MainWindowMenus::AddSeparator(ME_Option, "Line3_3");
  connect(MainWindowMenus::AddItem(ME_Option, ME_RefreshSection, "ME_RefreshSection", "&Refresh section", QKeySequence(Qt::Key_F9)), &QAction::triggered,
          this, &FM_Main::RefreshSection);

  // The Help menu stands at the right end of the menu bar.
  bar->addSeparator();
  MainWindowMenus::AddMenu(bar, ME_Help, "ME_Help", "&Help");
  connect(MainWindowMenus::AddItem(ME_Help, ME_About, "ME_About", "&About..."), &QAction::triggered, this, &FM_Main::About);

  // Insert is enabled by the object kinds that have it.
  ME_InsertObject->setEnabled(false);
  // Undo starts disabled like Insert, as a window just made has no change to take back.
  ME_EditUndo->setEnabled(false);
}

// Buttons are known by their position in the list given here, and the handlers test these numbers.
// Inserting a button in the middle shifts the meaning of those after it.
void FM_Main::buildToolbars()
{
  SS_File = MainWindowMenus::AddToolbar(this, "SS_File", {{"Save", "Save current section"}, {"Print", "Print Data"}, {"Exit", "Exit Kespin"}});
  connect(SS_File, &ZqToolbar::buttonClicked, this, [this](int index) {
    // A refused number makes the Print branch fail; control then falls to the test for 2, which
    // fails too, so the click does nothing.
    if (index == 0)
      ME_Save_Click();
    else if (index == 1 && EnterTyped())
      ReportCommands::PrintData(this);
    else if (index == 2)
      Quit();
  });
  SS_AddDel = MainWindowMenus::AddToolbar(this, "SS_AddDel", {{"Add", nullptr}, {"Delete", nullptr}});
  // The signal's index goes to AddDelete unchanged, so Add must stay button 0 and Delete button 1.
  connect(SS_AddDel, &ZqToolbar::buttonClicked, this, &FM_Main::AddDelete);
  SS_Select = new ZqToolbar(this);
  SS_Select->setObjectName(QStringLiteral("SS_Select"));
  SS_Select->addButton(QStringLiteral("Zoom"), true);
  SS_Select->addButton(QStringLiteral("No Zoom (1:1)"), false);
  addToolBar(SS_Select);
  // SelectButton needs the pressed state as well as the index, because the Zoom button can be
  // clicked on or off.
  connect(SS_Select, &ZqToolbar::buttonClicked, this, [this](int index) { SelectButton(index, SS_Select->BtnValue(index)); });
  // The nine kinds take a row of their own.
  addToolBarBreak();
  SS_Objects = MainWindowMenus::AddToolbar(this, "SS_Objects",
                       {{"Panels", nullptr},
                        {"Nodes", nullptr},
                        {"Strakes", nullptr},
                        {"Stiffeners", nullptr},
                        {"Transverse Stiffening", nullptr},
                        {"Special Span", "Special Span Area"},
                        {"Compartments", "Compartments - Loading case"},
                        {"Deck Load", nullptr},
                        {"Fatigue", nullptr}},
                       true);
  // One kind at a time.
  SS_Objects->setExclusive(true);
  connect(SS_Objects, &ZqToolbar::buttonClicked, this, [this](int index) {
    // Only a button that is down after the click opens its kind; a click that leaves it up is
    // ignored.
    if (SS_Objects->BtnValue(index))
      ObjectButton(index);
  });
}

void FM_Main::buildStatusLine()
{
  // The call makes the labels and the message list and stores them through the addresses given, so
  // PAN_Help can be styled only after it.
  PAN_State = MainWindowMenus::AddStatusLine(this, "PAN_State", {{&PAN_Object, "PAN_Object", 120}, {&PAN_yz, "PAN_yz", 120}, {&PAN_Help, "PAN_Help", 200}},
                                             CB_Error, 240);
  PAN_Help->setStyleSheet(QStringLiteral("color: blue"));
  TM_Kesp = new QTimer(this);
  TM_Kesp->setObjectName(QStringLiteral("TM_Kesp"));
  // The interval is in milliseconds: the hint is looked at five times a second, so ShowContextHint
  // has to stay quick.
  TM_Kesp->setInterval(200);
  connect(TM_Kesp, &QTimer::timeout, this, &FM_Main::ShowContextHint);
  TM_Kesp->start();
}

// The message list and the hint of the shared modules, as they change.
void FM_Main::showMainWindowLines()
{
  MainWindowMenus::ShowMessages(*CB_Error);
  const MHyperShared::MainWindowLines& lines = MHyperShared::mainWindow();
  // An empty hint leaves the last text standing; event() is what clears the label when the window
  // is activated.
  if (!lines.Hint.empty())
    PAN_Help->setText(QString::fromStdString(lines.Hint));
}

// Each time the window becomes active, the cursor is reset, the debug-only items are shown or
// hidden by the current mode, and the three status texts are emptied. A change of DebugMode
// therefore shows in the menu at the next activation.
bool FM_Main::event(QEvent* event)
{
  if (event->type() == QEvent::WindowActivate) {
    unsetCursor();
    const bool debug = Kespin::state().DebugMode;
    ME_FilePrintRES->setVisible(debug);
    ME_Sep5->setVisible(debug);
    PAN_yz->clear();
    PAN_Object->clear();
    PAN_Help->clear();
  }
  // The event is always passed on: this override adds to Qt's own handling of it and must not
  // swallow it.
  return QMainWindow::event(event);
}

void FM_Main::resizeEvent(QResizeEvent* event)
{
  QMainWindow::resizeEvent(event);
  // The child windows are left alone while minimized, while controls are being filled, before the
  // section view exists, and while this window isn't the registered main window. The test for the
  // graph also guards the dereference below.
  if (isMinimized() || Kespin::filling() || !Kespin::windows().graph || Kespin::windows().main != this)
    return;
  Mcontrols::ArrangeChildWindows(*Kespin::windows().graph);
}

void FM_Main::closeEvent(QCloseEvent* event)
{
  // The test path closes without the prompt and without ShutDown, so the process that runs the
  // test goes on.
  if (myClosingForTest) {
    event->accept();
    return;
  }
  // Check returns true when the caller must stop, so true means the window stays open. ShutDown is
  // reached only once the close has been accepted.
  if (Check()) {
    event->ignore();
    return;
  }
  event->accept();
  TheMain::ShutDown();
}

void FM_Main::FocusObjectsToolbar()
{
  SS_Objects->setFocus();
  // Pending events are handled before returning, so what the focus change queued is done when the
  // caller goes on. Timer ticks and user input can run here too, so a caller must not count on
  // state it read before this call.
  QCoreApplication::processEvents();
}

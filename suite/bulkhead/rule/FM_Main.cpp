// The main window's menus, toolbars and status line, its refresh and its
// events.
#include "FM_Main.h"

#include "BhaEditorForm.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BusyFlagScope.h"
#include "FM_BhaCBPanel.h"
#include "FM_BhaGraph.h"
#include "FiBSD2000.h"
#include "FiBhaResult.h"
#include "MHyperShared.h"
#include "MainWindowMenus.h"
#include "SectionRecord.h"
#include "SeptruleControls.h"
#include "SeptruleState.h"
#include "SuiteProgram.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace Septrule {

// Builds the bulkhead program's main window and turns its menu and toolbar events into changes of
// the shared current kind and detail, followed by a refresh. Result menu entries press toolbar
// buttons, so both end in the same click handler. In the other direction, RefreshMenuToolBar
// presses the button that matches the shared kind. The busy flag separates the two: while it is
// up, the run and object click handlers return at once, so buttons set by code do not act as user
// clicks.
FM_Main::FM_Main(QWidget* parent) : QMainWindow(parent)
{
  setObjectName(QStringLiteral("FM_Main"));
  client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  // The menu handlers read SS_Objects and SS_Select only when triggered, so the menus can be built
  // before the toolbars exist.
  buildMenus();
  buildToolbars();
  buildStatusLine();
  resize(1200, 800);
  // No result to show before the first run.
  for (int i = 0; i < SS_Objects->Btns(); ++i)
    SS_Objects->setBtnEnabled(i, false);
  // These four entries are the menu twins of the object buttons disabled just above, so neither
  // route opens a result window yet.
  for (QAction* item : {ME_Obj[0], ME_Obj[1], ME_Ratio, ME_Renewal})
    item->setEnabled(false);
  PAN_yz->clear();
  PAN_Object->clear();
  PAN_Help->clear();
  // Set only after buildStatusLine, because the handler writes to the status labels and the
  // message list, which are null until then.
  MHyperShared::SetChangeHandler([this] { showMainWindowLines(); });
  // Hands out plain pointers to this window's result commands, so that code outside the window can
  // switch them, as loading another arrangement does. The destructor has to take them back.
  SeptruleControls::commands() = {SS_Objects, ME_Obj[0], ME_Obj[1], ME_Renewal, ME_Ratio};
}

FM_Main::~FM_Main()
{
  // The handler holds this window's address, so it must go before the window does; a later status
  // change would otherwise call into a destroyed object.
  MHyperShared::SetChangeHandler({});
  // The commands are cleared only if they are still this window's; a window built since then keeps
  // its own.
  if (SeptruleControls::commands().objects == SS_Objects)
    SeptruleControls::commands() = {};
}

// Each entry is stored in its member as well as connected, since the constructor, the refresh and
// the commands later enable or read some of them by name.
void FM_Main::buildMenus()
{
  QMenuBar* bar = menuBar();
  MainWindowMenus::AddMenu(bar, ME_File, "ME_File", "&File");
  connect(MainWindowMenus::AddItem(ME_File, ME_Load, "ME_Load", "&Open...", QKeySequence(QStringLiteral("Ctrl+O"))), &QAction::triggered,
          this, &FM_Main::ME_Load_Click);
  // Passes button 0, which SS_Run_Click then presses itself, so menu and toolbar show the same
  // state.
  connect(MainWindowMenus::AddItem(ME_File, ME_Compute, "ME_Compute", "&Compute Bulkhead Arrangement"), &QAction::triggered, this,
          [this] { SS_Run_Click(0); });
  ME_File->addSeparator();
  connect(MainWindowMenus::AddItem(ME_File, ME_PrintData, "ME_PrintData", "&Print Data...", QKeySequence(QStringLiteral("Ctrl+P"))),
          &QAction::triggered, this, &FM_Main::ME_PrintData_Click);
  connect(MainWindowMenus::AddItem(ME_File, ME_Plot, "ME_Plot", "Print &Drawing..."), &QAction::triggered, this, &FM_Main::ME_Plot_Click);
  ME_File->addSeparator();
  connect(MainWindowMenus::AddItem(ME_File, ME_Quit, "ME_Quit", "&Quit", QKeySequence(QStringLiteral("Ctrl+Q"))), &QAction::triggered, this,
          &FM_Main::ME_Quit_Click);

  // The result menus press the objects toolbar's buttons, whose click
  // opens the window.
  MainWindowMenus::AddMenu(bar, ME_Bha, "ME_Bha", "&Bulkhead Arrangement");
  connect(MainWindowMenus::AddItem(ME_Bha, ME_Obj[0], "ME_Obj_0", "&Strakes"), &QAction::triggered, this,
          [this] { SS_Objects->setBtnValue(0, true); });
  connect(MainWindowMenus::AddItem(ME_Bha, ME_Obj[1], "ME_Obj_1", "&Ordinary Stiffeners"), &QAction::triggered, this,
          [this] { SS_Objects->setBtnValue(1, true); });
  connect(MainWindowMenus::AddItem(ME_Bha, ME_Ratio, "ME_Ratio", "Ratio"), &QAction::triggered, this,
          [this] { SS_Objects->setBtnValue(3, true); });
  connect(MainWindowMenus::AddItem(ME_Bha, ME_Renewal, "ME_Renewal", "&Renewal"), &QAction::triggered, this,
          [this] { SS_Objects->setBtnValue(2, true); });

  MainWindowMenus::AddMenu(bar, ME_Check, "ME_Check", "&Check");
  // Adds one check entry. The kind and detail are copied into the connected handler, because this
  // helper's parameters are gone when the user clicks. Thickness, for example, stores kind 10 and
  // detail 6; RefreshMenuToolBar has no button for kind 10 and leaves the object buttons as they
  // stand.
  auto check = [this](QMenu* into, QAction*& action, const char* name, const char* caption, std::int32_t kind, std::int32_t detail) {
    connect(MainWindowMenus::AddItem(into, action, name, caption), &QAction::triggered, this,
            [this, kind, detail] { ME_Check_Click(kind, detail); });
  };
  ME_CheckMat = MainWindowMenus::AddSubmenu(ME_Check, "ME_CheckMat", "&Materials");
  check(ME_CheckMat, ME_CheckMatStrakes, "ME_CheckMatStrakes", "St&rakes", 10, 5);
  check(ME_CheckMat, ME_CheckMatStiffeners, "ME_CheckMatStiffeners", "St&iffeners", 11, 5);
  check(ME_Check, ME_CheckThick, "ME_CheckThick", "&Thickness", 10, 6);
  ME_OrdStiff = MainWindowMenus::AddSubmenu(ME_Check, "ME_OrdStiff", "&Ordinary Stiffeners");
  check(ME_OrdStiff, ME_CheckSecond, "ME_CheckSecond", "Stiffeners scantlin&g", 11, 0);
  check(ME_OrdStiff, ME_Bracket, "ME_Bracket", "Brack&et scantling", 11, 9);
  check(ME_OrdStiff, BrackLen, "BrackLen", "Bracket length", 11, 10);
  check(ME_OrdStiff, ME_SpanRed, "ME_SpanRed", "Span reduc&tion", 11, 8);
  check(ME_OrdStiff, ME_StiffConn, "ME_StiffConn", "Stiffeners connection", 11, 11);

  MainWindowMenus::AddMenu(bar, ME_Tools, "ME_Tools", "&Tools");
  // Inverts the toolbar's Zoom button instead of changing the mouse mode here, so the mode is set
  // in one place, SS_Select_Click.
  connect(MainWindowMenus::AddItem(ME_Tools, ME_Zoom, "ME_Zoom", "&Zoom"), &QAction::triggered, this,
          [this] { SS_Select->setBtnValue(0, !SS_Select->BtnValue(0)); });
  ME_Tools->addSeparator();
  connect(MainWindowMenus::AddItem(ME_Tools, ME_PreviousPanel, "ME_PreviousPanel", "&Previous bulkhead", QKeySequence(Qt::Key_F5)),
          &QAction::triggered, this, &FM_Main::ME_PreviousPanel_Click);
  connect(MainWindowMenus::AddItem(ME_Tools, ME_NextPanel, "ME_NextPanel", "&Next bulkhead", QKeySequence(Qt::Key_F6)), &QAction::triggered,
          this, &FM_Main::ME_NextPanel_Click);
  ME_Tools->addSeparator();
  connect(MainWindowMenus::AddItem(ME_Tools, ME_FileEPP, "ME_FileEPP", "View File EPP"), &QAction::triggered, this,
          [this] { ME_FileView_Click(FiBhaResult::EppTraceName); });
  connect(MainWindowMenus::AddItem(ME_Tools, ME_FileStiff, "ME_FileStiff", "View File Stiff"), &QAction::triggered, this,
          [this] { ME_FileView_Click(FiBhaResult::StiffenerTraceName); });

  MainWindowMenus::AddMenu(bar, ME_Option, "ME_Option", "&Options");
  connect(MainWindowMenus::AddItem(ME_Option, ME_OptionPref, "ME_OptionPref", "&Preferences..."), &QAction::triggered, this,
          &FM_Main::ME_OptionPref_Click);
  connect(MainWindowMenus::AddItem(ME_Option, ME_RefreshSection, "ME_RefreshSection", "&Refresh drawing", QKeySequence(Qt::Key_F9)),
          &QAction::triggered, this, &FM_Main::ME_RefreshSection_Click);

  bar->addSeparator();
  MainWindowMenus::AddMenu(bar, ME_Help, "ME_Help", "&Help");
  connect(MainWindowMenus::AddItem(ME_Help, ME_About, "ME_About", "&About BHA..."), &QAction::triggered, this, &FM_Main::ME_About_Click);
}

void FM_Main::buildToolbars()
{
  SS_File = MainWindowMenus::AddToolbar(this, "SS_File", {{"Print", "Print Data"}, {"Exit", "Quit"}});
  // The index is the button's position in the list above, so reordering the buttons means changing
  // these tests too.
  connect(SS_File, &ZqToolbar::buttonClicked, this, [this](int index) {
    if (index == 0)
      ME_PrintData_Click();
    else if (index == 1)
      ME_Quit_Click();
  });
  SS_Run = MainWindowMenus::AddToolbar(this, "SS_Run", {{"Run", "Compute rule bulkhead arrangement"}}, true);
  SS_Run->setWindowTitle(QStringLiteral("Run"));
  connect(SS_Run, &ZqToolbar::buttonClicked, this, &FM_Main::SS_Run_Click);
  SS_Select = new ZqToolbar(this);
  SS_Select->setObjectName(QStringLiteral("SS_Select"));
  SS_Select->setWindowTitle(QStringLiteral("Select"));
  SS_Select->addButton(QStringLiteral("Zoom"), true);
  SS_Select->addButton(QStringLiteral("No Zoom (1:1)"), false);
  addToolBar(SS_Select);
  connect(SS_Select, &ZqToolbar::buttonClicked, this, &FM_Main::SS_Select_Click);
  // Each button's tip names its own results.
  SS_Objects = MainWindowMenus::AddToolbar(
      this, "SS_Objects", {{"Strakes", "Strakes"}, {"Stiffeners", "Ordinary stiffeners"}, {"Renewal", "Renewal"}, {"Ratio", "Ratio"}},
      true);
  SS_Objects->setWindowTitle(QStringLiteral("Objects"));
  connect(SS_Objects, &ZqToolbar::buttonClicked, this, &FM_Main::SS_Objects_Click);
}

void FM_Main::buildStatusLine()
{
  // The labels and the message list are created here and stored through the members passed in;
  // they are null before this call.
  MainWindowMenus::AddStatusLine(
      this, "StatusLine",
      {{&PAN_State, "PAN_State", 220}, {&PAN_Object, "PAN_Object", 100}, {&PAN_yz, "PAN_yz", 110}, {&PAN_Help, "PAN_Help", 220}}, CB_Error,
      260);
  PAN_Help->setStyleSheet(QStringLiteral("color: blue"));
}

// The calculation's status, the message list and the hint of the shared
// modules, as they change.
void FM_Main::showMainWindowLines()
{
  const MHyperShared::MainWindowLines& lines = MHyperShared::mainWindow();
  PAN_State->setText(QString::fromStdString(lines.Status));
  MainWindowMenus::ShowMessages(*CB_Error);
  PAN_Help->setText(QString::fromStdString(lines.Hint));
}

// Brings menus and buttons into line with the shared state. Its one write to that state is the
// choice of a first bulkhead at the end.
void FM_Main::RefreshMenuToolBar()
{
  // Without the busy flag, the button changes below would reach SS_Objects_Click, which would
  // overwrite the kind and detail being shown and start another refresh.
  BusyFlagScope busy;
  BhaProgram::State& state = BhaProgram::state();
  const bool complete = FiBSD2000::IsBsdComplete(state.Bsd);
  SS_Objects->setEnabled(complete);
  ME_Zoom->setEnabled(complete);
  ME_Bha->setEnabled(complete);
  ME_Bha->menuAction()->setEnabled(complete);

  // The pressed button follows the kind: in a reassessment the strake and
  // stiffener buttons stand for the renewal window.
  const std::int32_t kind = BhaProgram::currentKind();
  const BhaRunOptions& run = program().Results.Run;
  // Detail 7 selects the Renewal button only when CalcMode is 1. With kind 6 and detail 7, mode 1
  // gives button 2, while mode 2 gives button 0, Strakes.
  const bool renewal = run.CalcMode == 1 && BhaProgram::currentDetail() == 7;
  int button = -1;
  if (kind == 6)
    button = renewal ? 2 : 0;
  else if (kind == 4)
    button = renewal ? 2 : 1;
  // Kinds other than 4 and 6 leave the button at -1, and nothing is pressed or released; the ratio
  // button thus stays down for kind 8.
  if (button >= 0 && !SS_Objects->BtnValue(button)) {
    for (int i = 0; i < SS_Objects->Btns(); ++i)
      if (i != button)
        SS_Objects->setBtnValue(i, false);
    SS_Objects->setBtnValue(button, true);
  }

  BhaRecord& bha = state.Bha;
  const auto bulkheads = SuiteList::upperBound(bha.Bulkheads);
  // Bulkheads are counted from 1, element 0 being unused, so stepping needs an upper bound of at
  // least 2 as well as a current object kind.
  ME_PreviousPanel->setEnabled(kind != 0 && bulkheads > 1);
  ME_NextPanel->setEnabled(kind != 0 && bulkheads > 1);
  // A current bulkhead of 0 means none is chosen; the first one is taken as soon as the
  // arrangement has any.
  if (bulkheads > 0 && bha.CurBulkhead == 0)
    bha.CurBulkhead = 1;
}

void FM_Main::SS_Run_Click(int index)
{
  if (BhaProgram::busy())
    return;
  {
    BusyFlagScope busy;
    for (int i = 0; i < SS_Run->Btns(); ++i)
      if (i != index)
        SS_Run->setBtnValue(i, false);
    // The clicked button may have just gone up, or the call may come from the menu; either way it
    // ends pressed. An index outside the toolbar presses nothing.
    if (index >= 0 && index < SS_Run->Btns() && !SS_Run->BtnValue(index))
      SS_Run->setBtnValue(index, true);
  }
  BhaProgram::setBusy(false);
  // The dialog is reached through a hook, and an empty hook makes the click do nothing more.
  if (forms().RunDialog)
    forms().RunDialog(this);
}

// Turns the state of the object buttons into the current kind and detail. Releasing the last
// pressed button sets kind 0, no object, and keeps the detail.
void FM_Main::SS_Objects_Click(int index)
{
  if (BhaProgram::busy())
    return;
  bool anyDown = false;
  for (int i = 0; i < SS_Objects->Btns(); ++i)
    anyDown = anyDown || SS_Objects->BtnValue(i);
  if (!anyDown) {
    BhaProgram::currentKind() = 0;
    BhaProgramControls::RefreshAll();
    return;
  }
  // The clicked button went up while another is still down: that other button's object stays
  // current.
  if (!SS_Objects->BtnValue(index))
    return;
  {
    // One window at a time: the others go up without acting as clicks.
    BusyFlagScope busy;
    for (int i = 0; i < SS_Objects->Btns(); ++i)
      if (i != index)
        SS_Objects->setBtnValue(i, false);
  }
  std::int32_t& kind = BhaProgram::currentKind();
  std::int32_t& check = BhaProgram::currentDetail();
  // True for every CalcMode but 1. Strakes then opens with detail 7 instead of 0, and stiffeners
  // with 7 instead of 3.
  const bool reassessment = program().Results.Run.CalcMode != 1;
  switch (index) {
  case 0:
    kind = 6;
    check = reassessment ? 7 : 0;
    break;
  case 1:
    kind = 4;
    check = reassessment ? 7 : 3;
    break;
  case 2:
    kind = 6;
    check = 7;
    break;
  case 3:
    // The ratio view sets the kind alone; the detail keeps its last value.
    kind = 8;
    break;
  default:
    kind = 0;
    break;
  }
  // Runs after the busy scope has closed and both values are set, so the windows are refreshed
  // from a matching pair.
  BhaProgramControls::RefreshAll();
}

void FM_Main::ArrangeWindows()
{
  BhaProgramControls::ArrangeWindows(*client);
}

void FM_Main::resizeEvent(QResizeEvent* event)
{
  QMainWindow::resizeEvent(event);
  // A resize that arrives while the program is busy is not followed by a new arrangement of the
  // inner windows.
  if (!BhaProgram::busy())
    ArrangeWindows();
}

void FM_Main::closeEvent(QCloseEvent* event)
{
  // Nothing to save: the program never writes the database.
  event->accept();
  // Closing the main window ends the whole program, except when a test has asked for the window
  // alone to go.
  if (!myClosingForTest)
    SuiteProgram::EndProgram();
}

void FM_Main::ME_Quit_Click()
{
  // Goes through closeEvent, so Quit and the title bar's close button end the program in the same
  // way.
  close();
}

} // namespace Septrule

// The main window's menus, toolbars and status line, its refresh and its
// events.
#include "FM_Main.h"

#include "BhaConstantes.h"
#include "BhaEditorForm.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BusyFlagScope.h"
#include "DLL_GrKesp.h"
#include "FM_BhaCBPanel.h"
#include "FM_BhaGraph.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "MainWindowMenus.h"
#include "SectionRecord.h"
#include "SuiteProgram.h"
#include "TypedText.h"
#include "WinPrompts.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

FM_Main::FM_Main(QWidget* parent) : QMainWindow(parent)
{
  // The steps below build on one another. The object menu items get their texts last, because the
  // captions come from SS_Objects, which buildToolbars creates after buildMenus. The menu handlers
  // may still name the toolbars, as they read those pointers only when an item is triggered.
  setObjectName(QStringLiteral("FM_Main"));
  client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  buildMenus();
  buildToolbars();
  buildStatusLine();
  resize(1200, 800);
  // Set after buildStatusLine, because showMainWindowLines dereferences CB_Error and PAN_Help. The
  // handler captures this window, so it must not outlive it.
  MHyperShared::SetChangeHandler([this] { showMainWindowLines(); });
  // The object menus read as the object buttons.
  for (int i = 0; i < 7; ++i)
    ME_Obj[static_cast<std::size_t>(i)]->setText(QStringLiteral("&") + SS_Objects->BtnCaption(i));
}

FM_Main::~FM_Main()
{
  // An empty handler replaces the one holding this window, so that a later change of a message or
  // hint does not call into a destroyed object.
  MHyperShared::SetChangeHandler({});
}

void FM_Main::buildMenus()
{
  QMenuBar* bar = menuBar();
  MainWindowMenus::AddMenu(bar, ME_File, "ME_File", "&File");
  connect(MainWindowMenus::AddItem(ME_File, ME_New, "ME_New", "&New..."), &QAction::triggered, this, &FM_Main::NewArrangement);
  connect(MainWindowMenus::AddItem(ME_File, ME_Load, "ME_Load", "&Open...", QKeySequence(QStringLiteral("Ctrl+O"))), &QAction::triggered,
          this, &FM_Main::Open);
  connect(MainWindowMenus::AddItem(ME_File, ME_Save, "ME_Save", "&Save", QKeySequence(QStringLiteral("Ctrl+S"))), &QAction::triggered, this,
          [this] { ME_Save_Click(); });
  connect(MainWindowMenus::AddItem(ME_File, ME_SaveAs, "ME_SaveAs", "Save &As..."), &QAction::triggered, this, &FM_Main::SaveAs);
  connect(MainWindowMenus::AddItem(ME_File, ME_ExportDrawing, "ME_ExportDrawing", "&Export Drawing..."), &QAction::triggered, this,
          &FM_Main::ExportDrawing);
  ME_File->addSeparator();
  connect(MainWindowMenus::AddItem(ME_File, ME_PrintData, "ME_PrintData", "&Print Data...", QKeySequence(QStringLiteral("Ctrl+P"))),
          &QAction::triggered, this, &FM_Main::PrintData);
  connect(MainWindowMenus::AddItem(ME_File, ME_Plot, "ME_Plot", "Print &Drawing..."), &QAction::triggered, this, &FM_Main::Plot);
  ME_File->addSeparator();
  connect(MainWindowMenus::AddItem(ME_File, ME_Quit, "ME_Quit", "&Quit", QKeySequence(QStringLiteral("Ctrl+Q"))), &QAction::triggered, this,
          &FM_Main::Quit);

  MainWindowMenus::AddMenu(bar, ME_Edit, "ME_Edit", "&Edit");
  connect(MainWindowMenus::AddItem(ME_Edit, ME_EditUndo, "ME_EditUndo", "&Undo", QKeySequence(QStringLiteral("Ctrl+Z"))),
          &QAction::triggered, this, &FM_Main::Undo);
  // Nothing can be undone yet; RefreshUndoMenu enables the item once the state carries an undo
  // label.
  ME_EditUndo->setEnabled(false);

  MainWindowMenus::AddMenu(bar, ME_Bha, "ME_Bha", "&Bulkhead Arrangement");
  connect(MainWindowMenus::AddItem(ME_Bha, ME_MainData, "ME_MainData", "&Main Data"), &QAction::triggered, this, &FM_Main::MainData);
  ME_Bha->addSeparator();
  for (int i = 0; i < 7; ++i) {
    const std::string name = "ME_Obj_" + std::to_string(i);
    // The item only presses toolbar button i; the work is done in objectsClicked, so menu and
    // toolbar share one path. The index is captured by value because the loop variable is gone
    // when the item is triggered.
    connect(MainWindowMenus::AddItem(ME_Bha, ME_Obj[static_cast<std::size_t>(i)], name.c_str(), ""), &QAction::triggered, this,
            [this, i] { SS_Objects->setBtnValue(i, true); });
  }

  MainWindowMenus::AddMenu(bar, ME_Check, "ME_Check", "&Check");
  // Adds one check item whose trigger passes a fixed kind and detail to Check; Thickness, for
  // instance, passes 10 and 6. Both numbers are captured by value, since the connection lives on
  // after this helper returns. Kinds 10 and 11 lie outside 1 to 7, so RefreshMenuToolBar presses
  // no object button for them.
  auto check = [this](QMenu* into, QAction*& action, const char* name, const char* caption, std::int32_t kind, std::int32_t detail) {
    connect(MainWindowMenus::AddItem(into, action, name, caption), &QAction::triggered, this,
            [this, kind, detail] { Check(kind, detail); });
  };
  QMenu* materials = ME_Check->addMenu(QStringLiteral("&Materials"));
  materials->setObjectName(QStringLiteral("ME_CheckMat"));
  check(materials, ME_CheckMatStrakes, "ME_CheckMatStrakes", "St&rakes", 10, 5);
  check(materials, ME_CheckMatStiffeners, "ME_CheckMatStiffeners", "St&iffeners", 11, 5);
  check(ME_Check, ME_CheckThick, "ME_CheckThick", "&Thickness", 10, 6);
  QMenu* ordinary = ME_Check->addMenu(QStringLiteral("&Ordinary Stiffners"));
  ordinary->setObjectName(QStringLiteral("ME_OrdStiff"));
  check(ordinary, ME_CheckSecond, "ME_CheckSecond", "Stiffners scantlin&g", 11, 0);
  check(ordinary, ME_CheckBracket, "ME_CheckBracket", "Brack&et scantling", 11, 9);
  check(ordinary, ME_BracketLength, "ME_BracketLength", "Bracket le&ngth", 11, 10);
  check(ordinary, ME_SpanRed, "ME_SpanRed", "Span reduc&tion", 11, 8);
  check(ordinary, ME_stiffconn, "ME_stiffconn", "Stiffeners connection", 11, 11);

  MainWindowMenus::AddMenu(bar, ME_Tools, "ME_Tools", "&Tools");
  connect(MainWindowMenus::AddItem(ME_Tools, ME_Add, "ME_Add", "A&dd object", QKeySequence(Qt::Key_F12)), &QAction::triggered, this,
          [this] { AddDelete(0); });
  connect(MainWindowMenus::AddItem(ME_Tools, ME_Delete, "ME_Delete", "D&elete object"), &QAction::triggered, this,
          [this] { AddDelete(1); });
  connect(MainWindowMenus::AddItem(ME_Tools, ME_Insert, "ME_Insert", "&Insert object"), &QAction::triggered, this, &FM_Main::Insert);
  ME_Tools->addSeparator();
  // The item flips the two-state Zoom button and leaves the zooming itself to the button's
  // handler.
  connect(MainWindowMenus::AddItem(ME_Tools, ME_Zoom, "ME_Zoom", "&Zoom"), &QAction::triggered, this,
          [this] { SS_Select->setBtnValue(0, !SS_Select->BtnValue(0)); });
  ME_Tools->addSeparator();
  // StepBulkhead wraps round at both ends: with 3 bulkheads and the first one shown (index 0), a
  // step of -1 gives ((0 - 1) % 3 + 3) % 3 = 2, the last one.
  connect(MainWindowMenus::AddItem(ME_Tools, ME_PreviousPanel, "ME_PreviousPanel", "&Previous bulkhead", QKeySequence(Qt::Key_F5)),
          &QAction::triggered, this, [this] { StepBulkhead(-1); });
  connect(MainWindowMenus::AddItem(ME_Tools, ME_NextPanel, "ME_NextPanel", "&Next bulkhead", QKeySequence(Qt::Key_F6)), &QAction::triggered,
          this, [this] { StepBulkhead(1); });

  MainWindowMenus::AddMenu(bar, ME_Option, "ME_Option", "&Options");
  connect(MainWindowMenus::AddItem(ME_Option, ME_OptionPref, "ME_OptionPref", "&Preferences..."), &QAction::triggered, this,
          &FM_Main::Preferences);
  connect(MainWindowMenus::AddItem(ME_Option, ME_RefreshSection, "ME_RefreshSection", "&Refresh drawing", QKeySequence(Qt::Key_F9)),
          &QAction::triggered, this, &FM_Main::RefreshSection);

  bar->addSeparator();
  MainWindowMenus::AddMenu(bar, ME_Help, "ME_Help", "&Help");
  connect(MainWindowMenus::AddItem(ME_Help, ME_About, "ME_About", "&About BHA..."), &QAction::triggered, this, &FM_Main::About);

}

void FM_Main::buildToolbars()
{
  SS_File =
      MainWindowMenus::AddToolbar(this, "SS_File", {{"Save", "Save current section"}, {"Print", "Print Data"}, {"Exit", "Exit Kespin"}});
  connect(SS_File, &ZqToolbar::buttonClicked, this, [this](int index) {
    // The index is the position in the list of captions above, so a button put in between shifts
    // the numbers tested here.
    if (index == 0)
      ME_Save_Click();
    else if (index == 1)
      PrintData();
    else if (index == 2)
      Quit();
  });
  SS_AddDel = MainWindowMenus::AddToolbar(this, "SS_AddDel", {{"Add", nullptr}, {"Delete", nullptr}});
  connect(SS_AddDel, &ZqToolbar::buttonClicked, this, &FM_Main::AddDelete);
  SS_Select = new ZqToolbar(this);
  SS_Select->setObjectName(QStringLiteral("SS_Select"));
  SS_Select->addButton(QStringLiteral("Zoom"), true);
  SS_Select->addButton(QStringLiteral("No Zoom (1:1)"), false);
  addToolBar(SS_Select);
  connect(SS_Select, &ZqToolbar::buttonClicked, this, &FM_Main::SelectButton);
  addToolBarBreak();
  // The order is binding: button i stands for kind i + 1, the object menu takes its texts by the
  // same index, and RefreshMenuToolBar enables buttons 0 to 6 by number.
  SS_Objects = MainWindowMenus::AddToolbar(this, "SS_Objects",
                                           {{"Bulkhead", nullptr},
                                            {"Nodes", nullptr},
                                            {"Primary supporting members", nullptr},
                                            {"Ordinary stiffeners", nullptr},
                                            {"Corrugated", nullptr},
                                            {"Strakes", nullptr},
                                            {"Forward and aftward compartments", nullptr}},
                                           true);
  connect(SS_Objects, &ZqToolbar::buttonClicked, this, &FM_Main::objectsClicked);
}

void FM_Main::buildStatusLine()
{
  // The helper fills in the label and list pointers handed to it; showMainWindowLines relies on
  // them being set.
  MainWindowMenus::AddStatusLine(this, "PAN_State",
                                 {{&PAN_Object, "PAN_Object", 100}, {&PAN_yz, "PAN_yz", 110}, {&PAN_Help, "PAN_Help", 220}}, CB_Error, 260);
  PAN_Help->setStyleSheet(QStringLiteral("color: blue"));
}

// The message list and the hint of the shared modules, as they change.
void FM_Main::showMainWindowLines()
{
  MainWindowMenus::ShowMessages(*CB_Error);
  PAN_Help->setText(QString::fromStdString(MHyperShared::mainWindow().Hint));
}

void FM_Main::RefreshUndoMenu()
{
  // An empty label means there is nothing to undo: the item is disabled and keeps its last text.
  // With the label "Main data changes" it reads "Undo Main data changes".
  const std::string& label = BhaProgram::state().UndoLabel;
  ME_EditUndo->setEnabled(!label.empty());
  if (!label.empty())
    ME_EditUndo->setText(QString::fromStdString("Undo " + label));
}

void FM_Main::RefreshMenuToolBar()
{
  // Buttons are pressed and released further down. While the flag is up objectsClicked returns at
  // once, so this refresh does not change the current kind or start another refresh.
  BusyFlagScope busy;
  BhaProgram::State& state = BhaProgram::state();
  // Until the basic ship data are complete the object buttons, the zoom item and the whole
  // arrangement menu stay disabled, whatever is set for single buttons below.
  const bool complete = FiBSD2000::IsBsdComplete(state.Bsd);
  SS_Objects->setEnabled(complete);
  ME_Zoom->setEnabled(complete);
  ME_Bha->setEnabled(complete);
  RefreshUndoMenu();

  const std::int32_t kind = BhaProgram::currentKind();
  // A kind without an editor yields null. The add and delete buttons and the Tools menu are then
  // disabled, and the three tests below stop at the null pointer and give false.
  BhaEditorForm* form = BhaProgramControls::GetObjectForm(kind);
  SS_AddDel->setEnabled(form != nullptr);
  const bool canAdd = form && form->CanAdd(), canRemove = form && form->CanRemove(), canInsert = form && form->CanInsert();
  SS_AddDel->setBtnEnabled(0, canAdd);
  SS_AddDel->setBtnEnabled(1, canRemove);
  ME_Insert->setEnabled(canInsert);
  const QString name = QString::fromStdString(BhaConstantes::ObjectKindName(kind));
  // The captions are set before the menu texts, since Add and Delete in the Tools menu copy them
  // from the buttons.
  SS_AddDel->setBtnCaption(0, QStringLiteral("Add ") + name);
  SS_AddDel->setBtnCaption(1, QStringLiteral("Delete ") + name);
  ME_Tools->setEnabled(SS_AddDel->isEnabled());
  ME_Add->setText(QStringLiteral("&") + SS_AddDel->BtnCaption(0));
  ME_Delete->setText(QStringLiteral("&") + SS_AddDel->BtnCaption(1));
  ME_Add->setEnabled(canAdd);
  ME_Delete->setEnabled(canRemove);
  ME_Insert->setText(QStringLiteral("&Insert ") + name);

  // The kind can change without a click on its button, so the buttons are brought into line here:
  // for kind 3 button 2 goes down and the others up. Kind 0 and the kinds of the Check menu leave
  // the buttons as they are.
  if (kind >= 1 && kind <= 7 && !SS_Objects->BtnValue(kind - 1)) {
    for (int i = 0; i < SS_Objects->Btns(); ++i)
      if (i != kind - 1)
        SS_Objects->setBtnValue(i, false);
    SS_Objects->setBtnValue(kind - 1, true);
  }

  BhaRecord& bha = state.Bha;
  const int bulkheads = static_cast<int>(SuiteList::upperBound(bha.Bulkheads));
  // Stepping needs a second bulkhead to go to and a kind on show.
  ME_PreviousPanel->setEnabled(kind != 0 && bulkheads > 1);
  ME_NextPanel->setEnabled(kind != 0 && bulkheads > 1);

  SS_Objects->setBtnEnabled(0, true);
  // Each kind opens once what it rests on exists: nodes need a bulkhead, and the kinds after them
  // need a bulkhead with an outline. Only button 0 works in an empty arrangement.
  SS_Objects->setBtnEnabled(1, bulkheads > 0);
  if (bulkheads > 0 && bha.CurBulkhead == 0)
    bha.CurBulkhead = 1;
  // Asked for after the correction above, which makes the first bulkhead current when there are
  // some but none is chosen. This refresh can therefore change the arrangement's state, and the
  // buttons below already follow that choice.
  const BulkheadRecord* bulkhead = CurrentBulkhead(bha);
  const bool nodes = bulkhead && SuiteList::upperBound(bulkhead->Outline) > 0;
  const bool corrugated = bulkhead && bulkhead->Type == Corrugated;
  SS_Objects->setBtnEnabled(2, nodes);
  // Ordinary stiffeners and corrugated data exclude each other: with an outline, a corrugated
  // bulkhead gets button 4 and any other type button 3. Without an outline both are off.
  SS_Objects->setBtnEnabled(3, nodes && !corrugated);
  SS_Objects->setBtnEnabled(4, nodes && corrugated);
  SS_Objects->setBtnEnabled(5, nodes);
  SS_Objects->setBtnEnabled(6, nodes);
  // Copied last, when every button has its final state, so that menu and toolbar offer the same
  // kinds.
  for (int i = 0; i < 7; ++i)
    ME_Obj[static_cast<std::size_t>(i)]->setEnabled(SS_Objects->BtnEnabled(i));
}

bool FM_Main::EnterTyped()
{
  return TypedText::enterAll(*this);
}

void FM_Main::objectsClicked(int index)
{
  // Buttons set by the program rather than the user arrive here as well; the busy flag tells them
  // apart.
  if (BhaProgram::busy())
    return;
  // What was typed goes to the object the editor shows, never to the next.
  if (!EnterTyped()) {
    // The click has already moved the buttons, so they are put back to the kind still shown: for
    // kind 3 only button 2 stays down. For kind 0 the index is -1 and all of them go up.
    BusyFlagScope busy;
    const int shown = BhaProgram::currentKind() - 1;
    for (int i = 0; i < SS_Objects->Btns(); ++i)
      SS_Objects->setBtnValue(i, i == shown);
    return;
  }
  bool anyDown = false;
  for (int i = 0; i < SS_Objects->Btns(); ++i)
    anyDown = anyDown || SS_Objects->BtnValue(i);
  // The click released the button that was down, so no kind is chosen any more and kind 0 stands
  // for that.
  if (!anyDown) {
    BhaProgram::currentKind() = 0;
    BhaProgramControls::RefreshAll();
    return;
  }
  if (SS_Objects->BtnValue(index)) {
    {
      // One kind at a time: the others go up without acting as clicks.
      BusyFlagScope busy;
      for (int i = 0; i < SS_Objects->Btns(); ++i)
        if (i != index)
          SS_Objects->setBtnValue(i, false);
    }
    // The busy scope has ended by now, so the refresh does not run under it. Button 0 gives kind
    // 1.
    BhaProgram::currentKind() = index + 1;
    BhaProgramControls::RefreshAll();
  }
}

void FM_Main::ObjectButton(int index)
{
  // Pressing the button leads into objectsClicked, with its check of typed text, just as the
  // object menu items do.
  SS_Objects->setBtnValue(index, true);
}

void FM_Main::ArrangeWindows()
{
  BhaProgramControls::ArrangeWindows(*client);
}

void FM_Main::resizeEvent(QResizeEvent* event)
{
  QMainWindow::resizeEvent(event);
  // A resize that comes while the program is busy does not rearrange the client area.
  if (!BhaProgram::busy())
    ArrangeWindows();
}

bool FM_Main::ConfirmSaveChanges()
{
  BhaProgram::State& state = BhaProgram::state();
  // Without changes there is no question, and false lets the caller go on.
  if (!state.ChangedSinceSaved)
    return false;
  WinPrompts::Message box;
  box.text = DLL_GrKesp::FormatRes(909, {state.Bha.Name});
  box.title = BhaProgram::title();
  box.buttons = WinPrompts::Buttons::YesNoCancel;
  box.icon = WinPrompts::Icon::Question;
  switch (WinPrompts::message(box)) {
  // The result is turned round: a successful save returns true, while true from this method would
  // stop the caller.
  case WinPrompts::Answer::Yes:
    // A save that fails keeps the window and the changes.
    return !ME_Save_Click();
  case WinPrompts::Answer::No:
    // The changes count as dropped: a second call does not ask again, and the undo label goes with
    // them. The arrangement itself is not touched here.
    state.UndoLabel.clear();
    state.ChangedSinceSaved = false;
    return false;
  default:
    return true;
  }
}

void FM_Main::closeEvent(QCloseEvent* event)
{
  // A text still typed is a change like any other: entered, then asked
  // about; a refused one keeps the window open.
  if (!myClosingForTest && (!EnterTyped() || ConfirmSaveChanges())) {
    // Either a refused text or the answer to the question leads here; after a refused text the
    // question is not asked at all.
    event->ignore();
    return;
  }
  // Only an accepted close ends the program. A window closed for a test skips both the questions
  // and EndProgram, so the test's process goes on.
  event->accept();
  if (!myClosingForTest)
    SuiteProgram::EndProgram();
}

void FM_Main::Quit()
{
  // close() sends a close event, so quitting passes through the same questions and may leave the
  // window open.
  close();
}

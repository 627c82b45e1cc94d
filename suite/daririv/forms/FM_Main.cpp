// The main window's menus, toolbars and status strip, the layout of its
// client area and its refresh.
#include "FM_Main.h"

#include "DaririvProgram.h"
#include "FM_CBPanel.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "MainWindowMenus.h"
#include "SuiteProgram.h"
#include "ToolBarTools.h"
#include "TorControls.h"
#include "TorObjectWindow.h"
#include "TorRunHvr.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <vector>

namespace Daririv {
namespace {
// The width of the column of the hold selector and the object windows.
constexpr int objectColumnWidth = 400;

// The object windows among the client area's children. The interface has no
// meta-object of its own, so a cast by Qt's type data would take every
// widget for one.
std::vector<TorObjectWindow*> objectWindowsIn(const QWidget& client)
{
  // Looks at direct children only and includes hidden ones. A window that has not yet been given
  // the client as parent is not found.
  std::vector<TorObjectWindow*> windows;
  for (QWidget* child : client.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (auto* window = dynamic_cast<TorObjectWindow*>(child))
      windows.push_back(window);
  return windows;
}

// A blank panel that holds the place of a drawing until SetDrawingWindows puts the real window
// there; the background is filled so nothing behind it shows through.
QFrame* emptyDrawingFrame(QWidget* parent, const char* name)
{
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setAutoFillBackground(true);
  return frame;
}
} // namespace

// The order matters: menus, toolbars and status strip are built first because the steps after them
// read the toolbar captions and write to the panes.
FM_Main::FM_Main(QWidget* parent) : QMainWindow(parent)
{
  setObjectName(QStringLiteral("FM_Main"));
  client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  client->installEventFilter(this);
  myDraw = emptyDrawingFrame(client, "FM_Draw");
  myGraph = emptyDrawingFrame(client, "FM_Graph");
  CBPanel = new FM_CBPanel(client);
  // Only the width is fixed here; ArrangeWindows keeps the height and uses it as the top edge of
  // windows that belong to a hold.
  CBPanel->resize(objectColumnWidth, CBPanel->sizeHint().height());
  CBPanel->hide();
  buildMenus();
  buildToolbars();
  buildStatusLine();
  resize(1200, 800);
  // 1. Loading the window.
  PAN_yz->clear();
  PAN_Object->clear();
  PAN_Help->clear();
  // Toolbar button 0 runs the calculation, so menu entry i takes the caption of button i + 1.
  // Entries 5 and 6 below take those of result buttons 0 and 1, entry 4 being the separator.
  for (int i = 0; i <= 3; ++i)
    ME_Obj[static_cast<std::size_t>(i)]->setText(QStringLiteral("&") + SS_Objects->BtnCaption(i + 1));
  for (int i = 5; i <= 6; ++i)
    ME_Obj[static_cast<std::size_t>(i)]->setText(QStringLiteral("&") + SS_Result->BtnCaption(i - 5));
  ME_DebugSect->setVisible(SuiteProgram::state().DebugMode);
  MHyperShared::SetChangeHandler([this] { showMainWindowLines(); });
  // The handler runs on later changes; this call shows what the shared modules already hold.
  showMainWindowLines();
  // Left to the end, so that code reaching the window through TorControls finds its controls
  // built.
  TorControls::SetMainWindow(this);
}

FM_Main::~FM_Main()
{
  // Another main window may have registered since, and its entry must not be cleared.
  if (TorControls::MainWindow() == this)
    TorControls::SetMainWindow(nullptr);
  // The handler holds a pointer to this window and must not outlive it.
  MHyperShared::SetChangeHandler({});
}

// One string for the whole program, not one for each window. The caller gets a reference and can
// change it; it is empty until something is assigned.
std::string& FM_Main::BulbFolder()
{
  static std::string folder;
  return folder;
}

void FM_Main::buildMenus()
{
  using MainWindowMenus::AddItem;
  using MainWindowMenus::AddMenu;
  using MainWindowMenus::AddSeparator;
  QMenuBar* bar = menuBar();
  // Connects an action to a slot without arguments. AddItem both stores the action in the member
  // given to it and returns it, so creation and connection fit in one call.
  const auto on = [this](QAction* action, void (FM_Main::*slot)()) { connect(action, &QAction::triggered, this, slot); };

  AddMenu(bar, ME_File, "ME_File", "&File");
  on(AddItem(ME_File, ME_New, "ME_New", "&New..."), &FM_Main::ME_New_Click);
  on(AddItem(ME_File, ME_Load, "ME_Load", "&Open...", QKeySequence(QStringLiteral("Ctrl+O"))), &FM_Main::ME_Load_Click);
  on(AddItem(ME_File, ME_Save, "ME_Save", "&Save...", QKeySequence(QStringLiteral("Ctrl+S"))), &FM_Main::ME_Save_Click);
  AddSeparator(ME_File, "ME_FileSep1");
  on(AddItem(ME_File, ME_PrintData, "ME_PrintData", "&Print Data...", QKeySequence(QStringLiteral("Ctrl+P"))),
     &FM_Main::ME_PrintData_Click);
  on(AddItem(ME_File, ME_Plot, "ME_Plot", "Print &Drawing..."), &FM_Main::ME_Plot_Click);
  AddSeparator(ME_File, "ME_FileSep2");
  on(AddItem(ME_File, ME_Quit, "ME_Quit", "&Quit", QKeySequence(QStringLiteral("Ctrl+Q"))), &FM_Main::ME_Quit_Click);

  AddMenu(bar, ME_Edit, "ME_Edit", "&Edit");
  on(AddItem(ME_Edit, ME_EditUndo, "ME_EditUndo", "&Undo", QKeySequence(QStringLiteral("Ctrl+Z"))), &FM_Main::ME_EditUndo_Click);
  // Nothing can be undone yet; RefreshUndoMenu opens the entry once there is a step to undo.
  ME_EditUndo->setEnabled(false);
  AddSeparator(ME_Edit, "ME_EditSep");
  AddItem(ME_Edit, ME_EditCopy, "ME_EditCopy", "&Copy Section Drawing to clipboard");

  AddMenu(bar, ME_Daririv, "ME_Daririv", "&Daririv");
  for (int i = 0; i < 7; ++i) {
    QAction*& entry = ME_Obj[static_cast<std::size_t>(i)];
    const QByteArray name = QByteArray("ME_Obj") + QByteArray::number(i);
    // The separator takes slot 4 so that the entries after it keep the numbers 5 and 6 that
    // ME_Obj_Click and the refresh use. It gets no connection.
    if (i == 4) {
      entry = AddSeparator(ME_Daririv, name.constData());
      continue;
    }
    AddItem(ME_Daririv, entry, name.constData(), "");
    connect(entry, &QAction::triggered, this, [this, i] { ME_Obj_Click(i); });
  }

  AddMenu(bar, ME_Check, "ME_Check", "&Check");
  AddItem(ME_Check, ME_3D, "ME_3D", "3D View...");
  connect(ME_3D, &QAction::triggered, this, [this] { ME_3D_Click(); });

  AddMenu(bar, ME_Tools, "ME_Tools", "&Tools");
  AddItem(ME_Tools, ME_Add, "ME_Add", "A&dd object", QKeySequence(Qt::Key_F12));
  // The menu entries pass the index of the toolbar button with the same task, 0 for Add and 1 for
  // Delete, so both ways run the same handler.
  connect(ME_Add, &QAction::triggered, this, [this] { SS_AddDel_Click(0); });
  AddItem(ME_Tools, ME_Delete, "ME_Delete", "D&elete object");
  connect(ME_Delete, &QAction::triggered, this, [this] { SS_AddDel_Click(1); });
  AddSeparator(ME_Tools, "ME_ToolsSep1");
  AddItem(ME_Tools, ME_Zoom, "ME_Zoom", "&Zoom");
  AddSeparator(ME_Tools, "ME_ToolsSep2");
  on(AddItem(ME_Tools, ME_PreviousPanel, "ME_PreviousPanel", "&Previous Hold", QKeySequence(Qt::Key_F5)), &FM_Main::ME_PreviousPanel_Click);
  on(AddItem(ME_Tools, ME_NextPanel, "ME_NextPanel", "&Next Hold", QKeySequence(Qt::Key_F6)), &FM_Main::ME_NextPanel_Click);

  AddMenu(bar, ME_Option, "ME_Option", "&Options");
  on(AddItem(ME_Option, ME_OptionPref, "ME_OptionPref", "&Preferences..."), &FM_Main::ME_OptionPref_Click);
  on(AddItem(ME_Option, ME_RefreshSection, "ME_RefreshSection", "&Refresh drawing", QKeySequence(Qt::Key_F9)),
     &FM_Main::ME_RefreshSection_Click);
  on(AddItem(ME_Option, ME_DebugSect, "ME_DebugSect", "Debug Section to HvrSect"), &FM_Main::ME_DebugSect_Click);

  AddMenu(bar, ME_Help, "ME_Help", "&Help");
  on(AddItem(ME_Help, ME_About, "ME_About", "&About Daririv..."), &FM_Main::ME_About_Click);
}

void FM_Main::buildToolbars()
{
  SS_File =
      MainWindowMenus::AddToolbar(this, "SS_File", {{"Save", "Save current section"}, {"Print", "Print Data"}, {"Exit", "Exit Kespin"}});
  SS_File->setWindowTitle(QStringLiteral("File"));
  connect(SS_File, &ZqToolbar::buttonClicked, this, &FM_Main::SS_File_Click);

  // The calculation is button 0 and the four kinds follow as 1 to 4. RefreshMenuToolBar uses the
  // kind's number directly as the button index, so a button put in between would break that match.
  SS_Objects = MainWindowMenus::AddToolbar(this, "SS_Objects", {{"Run calculation", "Run calculation"}});
  for (const char* kind : {"Holds", "Transverse beam", "Longitudinal Beams", "Loads"}) {
    const int index = SS_Objects->addButton(QString::fromLatin1(kind), true);
    SS_Objects->setBtnToolTip(index, QString::fromLatin1(kind));
  }
  SS_Objects->setWindowTitle(QStringLiteral("Objects"));
  connect(SS_Objects, &ZqToolbar::buttonClicked, this, &FM_Main::SS_Objects_Click);

  SS_AddDel = MainWindowMenus::AddToolbar(this, "SS_AddDel", {{"Add", "Add"}, {"Delete", "Delete"}});
  SS_AddDel->setWindowTitle(QStringLiteral("Add and delete"));
  connect(SS_AddDel, &ZqToolbar::buttonClicked, this, &FM_Main::SS_AddDel_Click);

  // Buttons 0 and 1 stand for the kinds KindResults and KindResults + 1.
  SS_Result = MainWindowMenus::AddToolbar(this, "SS_Result", {{"Daririv results", "Daririv results"}, {"Stresses", "Stresses"}}, true);
  SS_Result->setWindowTitle(QStringLiteral("Results"));
  connect(SS_Result, &ZqToolbar::buttonClicked, this, &FM_Main::SS_Result_Click);
}

void FM_Main::buildStatusLine()
{
  // The helper is given the addresses of the pane pointers and sets them, so the panes may be used
  // only after this call.
  PAN_State = MainWindowMenus::AddStatusLine(
      this, "PAN_State", {{&PAN_yz, "PAN_yz", 75}, {&PAN_Object, "PAN_Object", 110}, {&PAN_Help, "PAN_Help", 260}}, CB_Error, 300);
}

// The status text, the hint and the message list of the shared modules, as
// they change.
void FM_Main::showMainWindowLines()
{
  const MHyperShared::MainWindowLines& lines = MHyperShared::mainWindow();
  PAN_Help->setText(QString::fromStdString(lines.Status));
  PAN_Object->setText(QString::fromStdString(lines.Hint));
  MainWindowMenus::ShowMessages(*CB_Error);
}

void FM_Main::SetDrawingWindows(QWidget* draw, QWidget* graph)
{
  // place is a reference to the member, so the swap below changes myDraw or myGraph itself. A null
  // window, or the one already in place, leaves it alone; without that test the second case would
  // delete the window being installed.
  const auto host = [this](QWidget*& place, QWidget* window) {
    if (!window || window == place)
      return;
    // The former panel goes before the new one takes its pointer. From then on the client is the
    // new window's parent and deletes it with its other children.
    delete place;
    place = window;
    place->setParent(client);
    // setParent hides a widget, so it has to be shown again.
    place->show();
  };
  host(myDraw, draw);
  host(myGraph, graph);
  // The new windows still have their own size and position and get their places here.
  ArrangeWindows();
}

bool FM_Main::eventFilter(QObject* watched, QEvent* event)
{
  // 2. The layout follows the frame's size, but not while the program fills
  // its windows.
  if (watched == client && event->type() == QEvent::Resize && !updating())
    ArrangeWindows();
  // The event is passed on, so the client still handles its own resize.
  return QMainWindow::eventFilter(watched, event);
}

void FM_Main::ArrangeWindows()
{
  // The guard is set while geometry changes, so a resize of the client caused here does not start
  // the layout again. The former value is put back because the method may be called with the guard
  // already set.
  const bool kept = updating();
  updating() = true;
  const int width = client->width();
  const int height = client->height();
  // The status text and the message list share the width the mouse position
  // and the hint leave.
  const int share = std::max(100, (width - PAN_yz->width() - PAN_Object->width() - 24) / 2);
  // In a client 1200 wide with panes of 75 and 110, each of the two gets (1200 - 75 - 110 - 24) /
  // 2 = 495. In a narrow window the share does not fall below 100.
  PAN_Help->setFixedWidth(share);
  CB_Error->setFixedWidth(share);
  // The hold selector in the top right corner; the ship drawing to its left
  // along the top; the section drawing under it down to the bottom.
  CBPanel->setGeometry(width - objectColumnWidth, 0, objectColumnWidth, CBPanel->height());
  // A client of 1200 by 750 leaves 800 for the drawings: the ship gets 800 by 150 and the section
  // 800 by 600 below it. If the client is narrower than the object column, left is negative and
  // the width is held at 0.
  const int left = CBPanel->x();
  myDraw->setGeometry(0, 0, std::max(0, left), height / 5);
  myGraph->setGeometry(0, myDraw->height(), std::max(0, left), std::max(0, height - myDraw->height()));
  // The object window under the hold selector, down to the bottom.
  for (TorObjectWindow* window : objectWindowsIn(*client))
    if (window->isVisible())
      PlaceObjectWindow(*window);
  updating() = kept;
  // Called once the guard is back to its former value.
  TorControls::RedrawShip();
}

// Gives the window the object column and hides the other object windows, so at most one is
// visible. It does not show the window itself; the result tells the caller whether it was already
// visible here.
bool FM_Main::PlaceObjectWindow(TorObjectWindow& window)
{
  // Must be read first, since setParent below hides the window.
  const bool wasShown = window.parentWidget() == client && window.isVisible();
  for (TorObjectWindow* other : objectWindowsIn(*client))
    if (other != &window)
      other->hide();
  if (window.parentWidget() != client)
    window.setParent(client);
  // A window that works on one hold leaves room for the hold selector above it; another kind takes
  // the column from the top edge.
  const int top = window.PerHold() ? CBPanel->height() : 0;
  window.setGeometry(client->width() - objectColumnWidth, top, objectColumnWidth, std::max(0, client->height() - top));
  return wasShown;
}

void FM_Main::RedrawShipPictures()
{
  // update only asks for a repaint, which Qt does later and joins with other requests, so repeated
  // calls cost little.
  myDraw->update();
  myGraph->update();
  // The callback is optional and is tested because calling an empty one would throw.
  if (OnRedrawShip)
    OnRedrawShip();
}

void FM_Main::RefreshAll()
{
  TorControls::RefreshAll();
}

// Brings the menus and toolbars in line with the program's state. The numbered steps build on each
// other: Add and Delete in the menu follow the toolbar buttons, and the object entries follow the
// toolbar after the current hold has been settled.
void FM_Main::RefreshMenuToolBar()
{
  // 1.
  const bool kept = updating();
  updating() = true;
  ProgramState& state = program();
  DaririvModel& model = state.Model;
  const int kind = state.CurrentKind;
  // 2.
  const bool bsdComplete = FiBSD2000::IsBsdComplete(state.Bsd);
  SS_Objects->setEnabled(bsdComplete);
  ME_Zoom->setEnabled(bsdComplete);
  ME_Daririv->setEnabled(bsdComplete);
  // The menu and its title in the menu bar are set together, so that the title shows the state as
  // well.
  ME_Daririv->menuAction()->setEnabled(bsdComplete);
  // 3.
  RefreshUndoMenu();
  // 4, 5.
  const TorObjectWindow* window = TorControls::GetObjectForm(kind);
  // A kind without an object window has nothing to add or delete, so the whole toolbar is closed.
  // Its buttons then keep the states they last had.
  SS_AddDel->setEnabled(window != nullptr);
  if (window) {
    SS_AddDel->setBtnEnabled(0, window->CanAdd());
    SS_AddDel->setBtnEnabled(1, window->CanRemove());
  }
  const QString name = QString::fromStdString(TorControls::ObjectKindName(kind));
  const QString add = QStringLiteral("Add ") + name;
  const QString remove = QStringLiteral("Delete ") + name;
  // The captions name the current kind, and the menu entries further down take the same texts.
  SS_AddDel->setBtnCaption(0, add);
  SS_AddDel->setBtnToolTip(0, add);
  SS_AddDel->setBtnCaption(1, remove);
  SS_AddDel->setBtnToolTip(1, remove);
  // 6.
  ME_Tools->setEnabled(SS_AddDel->isEnabled());
  ME_Tools->menuAction()->setEnabled(SS_AddDel->isEnabled());
  ME_Add->setText(QStringLiteral("&") + add);
  ME_Delete->setText(QStringLiteral("&") + remove);
  // Both tests are needed: a button can still be marked enabled from an earlier kind while the
  // toolbar as a whole is closed.
  ME_Add->setEnabled(SS_AddDel->isEnabled() && SS_AddDel->BtnEnabled(0));
  ME_Delete->setEnabled(SS_AddDel->isEnabled() && SS_AddDel->BtnEnabled(1));
  // 7.
  ME_Plot->setEnabled(kind == TorControls::KindStresses);
  // 8. The toolbars show the kind: its button pressed, the others released
  // (the clicks this raises find the guard set).
  if (kind >= TorControls::KindHold && kind <= TorControls::KindLoads) {
    // A button is set only if its state differs, which avoids raising clicks for nothing.
    if (!SS_Objects->BtnValue(kind))
      SS_Objects->setBtnValue(kind, true);
    for (int i = 1; i <= 4; ++i)
      if (i != kind && SS_Objects->BtnValue(i))
        SS_Objects->setBtnValue(i, false);
    ToolBarTools::ReleaseButtons(*SS_Result);
  } else {
    // No object button belongs to this kind, so those still pressed are released. A result button
    // is then pressed when its index matches the kind; for a kind that is neither result both end
    // up released.
    for (int i = 1; i <= 4; ++i)
      if (SS_Objects->BtnValue(i))
        SS_Objects->setBtnValue(i, false);
    for (int i = 0; i <= 1; ++i)
      if (SS_Result->BtnValue(i) != (kind == TorControls::KindResults + i))
        SS_Result->setBtnValue(i, kind == TorControls::KindResults + i);
  }
  // 9.
  const int holds = SuiteList::upperBound(model.Holds);
  // Stepping needs at least two holds and some object shown other than the model.
  const bool stepping = kind != TorControls::KindModel && holds > 1;
  ME_PreviousPanel->setEnabled(stepping);
  ME_NextPanel->setEnabled(stepping);
  // 10, 11.
  SS_Objects->setBtnEnabled(1, true);
  // This refresh can change the model: with holds present but none chosen, the first becomes
  // current. It comes before the test below, which would otherwise close the buttons that need a
  // hold.
  if (holds > 0 && model.CurrentHold == 0)
    model.CurrentHold = 1;
  const bool ok = model.CurrentHold >= 1 && model.CurrentHold <= holds;
  // The calculation and the two kinds of beam need a current hold. Holds and loads stay open, so a
  // first hold can be made in an empty model.
  SS_Objects->setBtnEnabled(0, ok);
  SS_Objects->setBtnEnabled(2, ok);
  SS_Objects->setBtnEnabled(3, ok);
  SS_Objects->setBtnEnabled(4, true);
  // 12.
  for (int i = 0; i <= 3; ++i)
    ME_Obj[static_cast<std::size_t>(i)]->setEnabled(SS_Objects->BtnEnabled(i + 1));
  // 13, 14.
  RefreshResultToolBar();
  // Restored last, because the button changes above raise clicks that the handlers must ignore.
  updating() = kept;
}

void FM_Main::RefreshResultToolBar()
{
  // The result buttons and their menu entries share one condition, so neither way opens results
  // the model does not have.
  const bool results = program().Model.HasResults != SuiteFalse;
  SS_Result->setBtnEnabled(0, results);
  SS_Result->setBtnEnabled(1, results);
  ME_Obj[5]->setEnabled(results);
  ME_Obj[6]->setEnabled(results);
}

void FM_Main::RefreshUndoMenu()
{
  // An empty label means there is nothing to undo. The entry is then only disabled and keeps its
  // last text.
  const std::string& label = program().UndoText;
  ME_EditUndo->setEnabled(!label.empty());
  if (!label.empty())
    ME_EditUndo->setText(QString::fromStdString("Undo " + label));
}

void FM_Main::UpdateMainCaption()
{
  TorControls::UpdateMainCaption();
}

} // namespace Daririv

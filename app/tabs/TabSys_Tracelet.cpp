/*
 * Drives the section sketch from the action bus. The constructor creates the sketch, subscribes to
 * the bus and registers one view builder per view id; from then on each action is sorted by
 * scheme, and a user-interface action is traced to a toolbar button, the control panel or a menu
 * entry. Plain views are just selected, whereas check and result views are painted through the
 * colour map functor found for their id. The sketch holds the current view id, which several
 * methods consult to decide whether to redraw or to ignore a request.
 */
#include "TabSys_Tracelet.h"

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "KVB_ViewType.h"
#include "ML_Tracklog.h"
#include "SK2D_ColorMapLegend.h"
#include "SK2D_ColorScaleManager.h"
#include "SK2D_Sketch.h"
#include "SK2D_ViewBldrTable.h"
#include "SM.h"
#include "SM_Tech_Ship.h"
#include "SelMan_Manager.h"
#include "TabSys_Container.h"
#include "TextException.h"
#include "WSP_ControlPanel.h"
#include "WSP_FormsViewer.h"
#include "WSP_FormsWindow.h"
#include "WSP_MainWindowBase.h"
#include "WSP_Program.h"
#include "WSP_Reaction.h"
#include "WSP_Toolbar.h"
#include "__mlException.h"

#include <QAction>
#include <QApplication>
#include <QColor>

TabSys_Tracelet::TabSys_Tracelet(QWidget* parent, const QString& caption) : TabSys_Tab(parent, caption)
{
  setObjectName("TabSys_Tracelet");
  init();
}

TabSys_Tracelet::~TabSys_Tracelet()
{
  // The builders must be taken back while the sketch still exists: as the central widget it is
  // destroyed later, by the base class.
  deleteViews();
}

void TabSys_Tracelet::init()
{
  mySketch = new SK2D_Sketch(size(), this, "SKETCH 2D", WSP_Program::state().sketchStatusLabel);
  setCentralWidget(mySketch);
  if (!connect(ActMan_Manager::self(), &ActMan_Manager::actionSignalled, this, &TabSys_Tracelet::onActionSignalled))
    throw ML::__mlException<ML::__mlFatal>() << "Sketcher 2D failed to connect action signal during its tab construction";
  createViews();
}

void TabSys_Tracelet::createViews()
{
  if (mySketch == nullptr)
    return;
  // The water lines come from the basic data of the project's ship.
  const SK2D_SectionViewBldr::ShipData shipData = [] {
    const SM_Tech_Ship* ship = WSP_Program::currentShip();
    return ship != nullptr ? &ship->getBSD() : nullptr;
  };
  for (int id = 0; id < KVB_View_Count; ++id)
    mySketch->addView(id, SK2D_MakeViewBldr(id, shipData), KVB_ViewName(id));
}

void TabSys_Tracelet::deleteViews()
{
  if (mySketch == nullptr)
    return;
  // removeView hands the builder back and it is deleted here; deleting null is harmless for an id
  // without one.
  for (int id = 0; id < KVB_View_Count; ++id)
    delete mySketch->removeView(id);
}

int TabSys_Tracelet::currentViewId() const
{
  return mySketch != nullptr ? mySketch->currentViewId() : -1;
}

// Picks the redraw by the view shown: 45 goes through showUltStrengthZones, 46 has its builder
// taken out and registered again before it is selected, and another view is repainted only if a
// colour map functor exists for it. With no view shown (-1) nothing happens.
void TabSys_Tracelet::followRun()
{
  if (mySketch == nullptr)
    return;
  const int viewId = mySketch->currentViewId();
  if (viewId == KVB_View_UltStrengthZones) {
    showUltStrengthZones();
  } else if (viewId == KVB_View_UltStrengthLongStiff) {
    if (SK2D_AbstractViewBldr* builder = mySketch->removeView(viewId))
      mySketch->addView(viewId, builder, KVB_ViewName(viewId));
    mySketch->selectView(viewId);
  } else if (viewId >= 0 && SK2D_ColorScaleManager::lookup(viewId) != nullptr) {
    showColorMap(viewId);
  }
}

void TabSys_Tracelet::onActionSignalled(const ActMan_Action& action)
{
  if (action.schemeId() == ActMan_Uri::scheme_select) {
    onColorMapSelected(action);
    return;
  }
  if (action.schemeId() != ActMan_Uri::scheme_ui)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Qt stacks override cursors, so each set needs exactly one restore. The destructor provides it
  // on every way out, including an exception that the handler below does not catch.
  struct RestoreCursor
  {
    ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
  } restore;
  try {
    decodeAction(action);
  } catch (const ML::__mlException<ML::__mlError>&) {
    // A path that names no object ends the command without a message.
  }
}

// The sources are tried in turn and the first that recognises the action ends the search: toolbar
// button, control panel, then menu entry. An action that none of them knows is ignored.
void TabSys_Tracelet::decodeAction(const ActMan_Action& action)
{
  WSP_MainWindowBase* window = WSP_Program::mainWindow();
  if (window == nullptr || mySketch == nullptr || window->getToolbar() == nullptr)
    return;
  if (const std::optional<WSP_ToolbarButton> pressed = window->getToolbar()->decodeButton(action)) {
    reactToButton(*pressed, action);
    return;
  }

  if (action.authority() == "WSP_ControlPanel") {
    if (mySketch->currentViewId() < 0)
      return; // no view to hand the choice to yet
    mySketch->decodeAction(action);
    mySketch->updateView();
    return;
  }

  if (const QAction* entry = window->menuEntry(action))
    reactToEntry(*entry, action);
}

void TabSys_Tracelet::reactToButton(WSP_ToolbarButton button, const ActMan_Action& action)
{
  // The view a button shows (none: -1), then what else it does.
  struct Command
  {
    int view;
    void (*then)(TabSys_Tracelet& tab, const ActMan_Action& action);
  };
  using B = WSP_ToolbarButton;
  using Row = WSP_Reaction<B, Command>;
  // The lambdas capture nothing, which lets them convert to the plain function pointers the rows
  // store; the page and the action therefore arrive as arguments.
  static const Row table[] = {
      {B::Nodes, {KVB_View_Nodes, nullptr}},
      {B::Panels, {KVB_View_Panels, nullptr}},
      {B::Strakes, {KVB_View_Strakes, nullptr}},
      {B::Compartments, {KVB_View_Compartments, nullptr}},
      {B::LongStiffs, {KVB_View_LongStiffeners, nullptr}},
      {B::TransvStiffs, {KVB_View_TransvStiffeners, nullptr}},
      {B::Epps, {KVB_View_Epps, nullptr}},
      {B::ZoomIn, {-1, [](TabSys_Tracelet& tab, const ActMan_Action& zoom) { tab.mySketch->zoomIn(zoom); }}},
      {B::NoZoom, {-1, [](TabSys_Tracelet& tab, const ActMan_Action& noZoom) { tab.mySketch->noZoom(noZoom); }}},
      // The control panel publishes its current choice, which comes back
      // here and draws the arrows.
      {B::Pressures,
       {KVB_View_Pressures,
        [](TabSys_Tracelet&, const ActMan_Action&) {
          if (WSP_FormsWindow* forms = WSP_Program::mainWindow()->getFormsWindow())
            forms->getFormsViewer()->getControlPanel()->onChildWidgetSignalEmitted();
        }}},
  };
  const Command* command = Row::find(table, button);
  if (command == nullptr)
    return;
  // The view is selected before the extra step runs. For Pressures this means view 7 is already
  // current when the control panel's choice comes back through decodeAction, which drops it while
  // no view is shown.
  if (command->view >= 0)
    selectView(command->view);
  if (command->then != nullptr)
    command->then(*this, action);
}

void TabSys_Tracelet::reactToEntry(const QAction& entry, const ActMan_Action& action)
{
  using Row = WSP_Reaction<const char*, void (*)(TabSys_Tracelet&, const ActMan_Action&)>;
  static const Row table[] = {
      {"m_acFileOpen", [](TabSys_Tracelet& tab, const ActMan_Action& open) { tab.mySketch->fileOpen(open); }},
      {"m_acViewHalfModel", [](TabSys_Tracelet& tab, const ActMan_Action& half) { tab.mySketch->viewHalfSection(half); }},
      {"m_acFilePrint", [](TabSys_Tracelet& tab, const ActMan_Action& print) { tab.printSketch(print); }},
      {"m_dagCompartmBoundaries", [](TabSys_Tracelet& tab, const ActMan_Action&) { tab.showColorMap(KVB_View_CompartmentBoundaries); }},
      {"m_acUltZones", [](TabSys_Tracelet& tab, const ActMan_Action&) { tab.showUltStrengthZones(); }},
      {"m_acUltLongStiffGraphs", [](TabSys_Tracelet& tab, const ActMan_Action&) { tab.selectView(KVB_View_UltStrengthLongStiff); }},
  };
  const QString name = entry.objectName();
  // This table goes before the general lookup because m_acUltZones and m_acUltLongStiffGraphs are
  // in both, and here they get their own handling instead of showColorMap. Any other entry falls
  // through: "m_acYield" gives 22 and showColorMap(22), an unknown name gives -1 and nothing
  // happens.
  if (const auto* react = Row::find(table, name))
    (*react)(*this, action);
  else if (const int view = KVB_ViewOfMenuEntry(name.toLatin1().constData()); view >= 0)
    showColorMap(view);
}

void TabSys_Tracelet::printSketch(const ActMan_Action& action)
{
  // Nothing shown (no section) prints nothing either.
  TabSys_Container* tabs = WSP_Program::mainWindow()->getTabContainer();
  if (tabs == nullptr || tabs->currentTab() != this || mySketch->currentView() == nullptr) {
    ML_Tracklog::GetInstance()->AppendWarning("Sketcher 2D contents cannot be printed now", false);
    ML_Tracklog::GetInstance()->AppendHint("Promote Sketcher 2D to foreground to enable printing", false);
    return;
  }
  mySketch->printView(action);
}

// Relies on mySketch being set; decodeAction, through which the calls arrive, has tested it.
void TabSys_Tracelet::selectView(int viewId)
{
  mySketch->selectView(viewId);
}

void TabSys_Tracelet::onColorMapSelected(const ActMan_Action& action)
{
  if (action.path() != "COLOR_MAP" || action.typeId() != ActMan_Action::FollowUp || mySketch == nullptr)
    return;
  const std::string value = ActMan_Uri::findQueryValue(ActMan_Uri::queryVector(action.query()), "viewId");
  if (value.empty())
    return;
  bool isNumber = false;
  // A text that is no decimal number converts to 0, which is a valid id (Nodes), so the flag has
  // to be tested as well as the range.
  const int viewId = QString::fromStdString(value).toInt(&isNumber, 10);
  // Asking for the view already shown ends here. That also stops the announcement
  // showUltStrengthZones sends after selecting view 45, should it come back to this page.
  if (!isNumber || viewId < 0 || viewId >= KVB_View_Count || viewId == mySketch->currentViewId())
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  showColorMap(viewId);
  QApplication::restoreOverrideCursor();
}

void TabSys_Tracelet::clearSelection()
{
  if (!SelMan_Manager::self()->selection.empty())
    ActMan_Manager::self()->actionStart(SelMan_Manager::action_clearSel(*this));
}

// Paints the first section of the set, so an empty set must be ruled out before begin() is
// dereferenced. The selection is cleared before the functor is looked up, hence also for an id
// that has none. The three exception types caught end as one error message; others pass to the
// caller.
void TabSys_Tracelet::showColorMap(int viewId)
{
  if (mySketch == nullptr || SM::SectionSet().empty())
    return;
  const auto failed = [](const std::string& text) {
    const std::string message = "En error has occured during color scale computation: " + text;
    ML_Tracklog::GetInstance()->AppendError(message.c_str(), false);
  };
  try {
    clearSelection();
    SM_Tech_Section* section = *SM::SectionSet().begin();
    if (section == nullptr)
      return;
    const SK2D_ColorScaleManager::ColorScaleManagerITF* functor = SK2D_ColorScaleManager::lookup(viewId);
    if (functor == nullptr)
      return;
    functor->paint(viewId, section, mySketch);
  } catch (const TextException& e) {
    failed(e.text());
  } catch (const std::string& text) {
    failed(text);
  } catch (const ML::__mlException<ML::__mlError>& e) {
    failed(e.text());
  }
}

void TabSys_Tracelet::showUltStrengthZones()
{
  clearSelection();
  // Asked again while shown, the view is drawn afresh from the results.
  if (mySketch->currentViewId() == KVB_View_UltStrengthZones) {
    // The same builder is taken out and registered again; if none comes back, there is nothing to
    // register.
    SK2D_AbstractViewBldr* builder = mySketch->removeView(KVB_View_UltStrengthZones);
    if (builder != nullptr)
      mySketch->addView(KVB_View_UltStrengthZones, builder, KVB_ViewName(KVB_View_UltStrengthZones));
  }
  // Selected before the announcement below, so that the current view id is already 45 when
  // listeners hear of it.
  mySketch->selectView(KVB_View_UltStrengthZones);
  SK2D_ColorMapLegend& legend = SK2D_ColorMapLegend::replace("Ultimate Strength Zones", "Zone's type");
  legend.addColorRow(QColor(Qt::blue).name(), "Longitudinal Stiffener zone");
  legend.addColorRow(QColor(Qt::magenta).name(), "Hard Corner zone");
  legend.addColorRow(QColor(Qt::green).name(), "Transversly Stiffened Plate zone");
  legend.addColorRow(QColor(Qt::darkCyan).name(), "Neighbouring Stiffener Plate zone");
  ActMan_Action announce(
      ActMan_Uri::toUri(ActMan_Uri::scheme_select, "noAuth", "COLOR_MAP", toNestedQueryArg("viewId", int(KVB_View_UltStrengthZones)), ""),
      ActMan_Action::Statement);
  // The action is built as a Statement and then changed to FollowUp, the type onColorMapSelected
  // insists on for a COLOR_MAP action.
  announce.__setType(ActMan_Action::FollowUp);
  ActMan_Manager::self()->actionStart(announce);
}

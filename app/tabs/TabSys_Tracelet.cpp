#include "TabSys_Tracelet.h"

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "KVB_ViewType.h"
#include "ML_Tracklog.h"
#include "SK2D_PressureViewBldr.h"
#include "SK2D_SectionViewBldr.h"
#include "SK2D_Sketch.h"
#include "SM_Tech_Ship.h"
#include "TabSys_Container.h"
#include "WSP_MainWindowBase.h"
#include "WSP_NotAvailable.h"
#include "WSP_Program.h"
#include "WSP_Toolbar.h"
#include "__mlException.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>

TabSys_Tracelet::TabSys_Tracelet(QWidget* parent, const QString& caption) : TabSys_Tab(parent, caption)
{
  setObjectName("TabSys_Tracelet");
  init();
}

TabSys_Tracelet::~TabSys_Tracelet()
{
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
  using Content = SK2D_SectionViewBldr::Content;
  for (int id = 0; id < KVB_View_Count; ++id) {
    SK2D_AbstractViewBldr* builder = nullptr;
    switch (id) {
    case KVB_View_Nodes:
      builder = new SK2D_SectionViewBldr(Content::Nodes, shipData);
      break;
    case KVB_View_Panels:
      builder = new SK2D_SectionViewBldr(Content::Panels, shipData);
      break;
    case KVB_View_Strakes:
      builder = new SK2D_SectionViewBldr(Content::Strakes, shipData);
      break;
    case KVB_View_Compartments:
      builder = new SK2D_SectionViewBldr(Content::Compartments, shipData);
      break;
    case KVB_View_LongStiffeners:
    case KVB_View_UltStrengthLongStiff:
      builder = new SK2D_SectionViewBldr(Content::LongStiffeners, shipData);
      break;
    case KVB_View_TransvStiffeners:
      builder = new SK2D_SectionViewBldr(Content::TransvStiffeners, shipData);
      break;
    case KVB_View_Epps:
      builder = new SK2D_SectionViewBldr(Content::Epps, shipData);
      break;
    case KVB_View_Pressures:
      builder = new SK2D_PressureViewBldr(shipData);
      break;
    default:
      break; // the check and result views come with the result views
    }
    if (builder != nullptr)
      mySketch->addView(id, builder, KVB_ViewName(id));
  }
}

void TabSys_Tracelet::deleteViews()
{
  if (mySketch == nullptr)
    return;
  for (int id = 0; id < KVB_View_Count; ++id)
    delete mySketch->removeView(id);
}

int TabSys_Tracelet::currentViewId() const
{
  return mySketch != nullptr ? mySketch->currentViewId() : -1;
}

void TabSys_Tracelet::onActionSignalled(const ActMan_Action& action)
{
  if (action.schemeId() != ActMan_Uri::scheme_ui)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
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

void TabSys_Tracelet::decodeAction(const ActMan_Action& action)
{
  WSP_MainWindowBase* window = WSP_Program::mainWindow();
  if (window == nullptr || mySketch == nullptr || window->getToolbar() == nullptr)
    return;
  WSP_Toolbar* toolbar = window->getToolbar();
  const std::string path = action.path();
  using namespace WSP_ToolbarButtons;

  if (action.authority() == ActMan_Uri::toAuthority(*toolbar)) {
    auto* pressed = qobject_cast<QToolButton*>(ActMan_Uri::qObject(path, toolbar, 0));
    if (pressed == nullptr)
      throw ML::__mlException<ML::__mlFatal>() << "Unable to decode action from WSP_Toolbar: " << path;
    const QString name = pressed->objectName();
    const std::pair<const char*, int> views[] = {{NODES_BTN, KVB_View_Nodes},
                                                 {PANELS_BTN, KVB_View_Panels},
                                                 {STRAKES_BTN, KVB_View_Strakes},
                                                 {COMPARTMENTS_BTN, KVB_View_Compartments},
                                                 {LONGSTIFFS_BTN, KVB_View_LongStiffeners},
                                                 {TRANSVSTIFFS_BTN, KVB_View_TransvStiffeners},
                                                 {EPPS_BTN, KVB_View_Epps}};
    for (const auto& [button, view] : views)
      if (name == button)
        selectView(view);
    if (name == ZOOMIN_BTN)
      mySketch->zoomIn(action);
    else if (name == NOZOOM_BTN)
      mySketch->noZoom(action);
    else if (name == PRESSURES_BTN)
      selectView(KVB_View_Pressures);
    return;
  }

  if (action.authority() != ActMan_Uri::toAuthority(*window))
    return;
  auto* entry = qobject_cast<QAction*>(ActMan_Uri::qObject(path, window, 0));
  if (entry == nullptr)
    throw ML::__mlException<ML::__mlFatal>() << "Unable to decode action from WSP_MainWindow: " << path;
  const QString name = entry->objectName();
  if (entry == window->action("m_acFileOpen")) {
    mySketch->fileOpen(action);
  } else if (entry == window->action("m_acViewHalfModel")) {
    mySketch->viewHalfSection(action);
  } else if (entry == window->action("m_acFilePrint")) {
    // Nothing shown (no section) prints nothing either.
    TabSys_Container* tabs = window->getTabContainer();
    if (tabs == nullptr || tabs->currentTab() != this || mySketch->currentView() == nullptr) {
      ML_Tracklog::GetInstance()->AppendWarning("Sketcher 2D contents cannot be printed now", false);
      ML_Tracklog::GetInstance()->AppendHint("Promote Sketcher 2D to foreground to enable printing", false);
      return;
    }
    mySketch->printView(action);
  } else if (name == "m_dagCompartmBoundaries") {
    showColorMap(KVB_View_CompartmentBoundaries);
  } else if (name == "m_acUltZones") {
    WSP_NotAvailable::post(QString("The view \"%1\"").arg(KVB_ViewName(KVB_View_UltStrengthZones)));
  } else if (name == "m_acUltLongStiffGraphs") {
    selectView(KVB_View_UltStrengthLongStiff);
  } else if (const int view = KVB_ViewOfMenuEntry(name.toLatin1().constData()); view >= 0) {
    showColorMap(view);
  }
}

void TabSys_Tracelet::selectView(int viewId)
{
  mySketch->selectView(viewId);
}

void TabSys_Tracelet::showColorMap(int viewId)
{
  WSP_NotAvailable::post(QString("The view \"%1\"").arg(KVB_ViewName(viewId)));
}

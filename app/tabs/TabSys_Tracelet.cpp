#include "TabSys_Tracelet.h"

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "KVB_ViewType.h"
#include "ML_Tracklog.h"
#include "TabSys_Container.h"
#include "WSP_MainWindowBase.h"
#include "WSP_NotAvailable.h"
#include "WSP_Program.h"
#include "WSP_Toolbar.h"
#include "__mlException.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QToolButton>

TabSys_Tracelet::TabSys_Tracelet(QWidget* parent, const QString& caption) : TabSys_Tab(parent, caption)
{
  setObjectName("TabSys_Tracelet");
  mySketch = new QLabel(this);
  mySketch->setObjectName("SKETCH 2D");
  mySketch->setAlignment(Qt::AlignCenter);
  setCentralWidget(mySketch);
  connect(ActMan_Manager::self(), &ActMan_Manager::actionSignalled, this, &TabSys_Tracelet::onActionSignalled);
}

TabSys_Tracelet::~TabSys_Tracelet() = default;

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
    if (name == PRESSURES_BTN)
      WSP_NotAvailable::post(tr("The pressure view"));
    return;
  }

  if (action.authority() != ActMan_Uri::toAuthority(*window))
    return;
  auto* entry = qobject_cast<QAction*>(ActMan_Uri::qObject(path, window, 0));
  if (entry == nullptr)
    throw ML::__mlException<ML::__mlFatal>() << "Unable to decode action from WSP_MainWindow: " << path;
  const QString name = entry->objectName();
  if (entry == window->action("m_acFilePrint")) {
    TabSys_Container* tabs = window->getTabContainer();
    if (tabs == nullptr || tabs->currentTab() != this) {
      ML_Tracklog::GetInstance()->AppendWarning("Sketcher 2D contents cannot be printed now", false);
      ML_Tracklog::GetInstance()->AppendHint("Promote Sketcher 2D to foreground to enable printing", false);
      return;
    }
    WSP_NotAvailable::post(tr("Printing the sketch"));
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
  myCurrentView = viewId;
  mySketch->setText(QString("%1: %2").arg(caption(), KVB_ViewName(viewId)));
}

void TabSys_Tracelet::showColorMap(int viewId)
{
  WSP_NotAvailable::post(QString("The view \"%1\"").arg(KVB_ViewName(viewId)));
}

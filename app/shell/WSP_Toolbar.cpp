/*
 * Turns button clicks into actions and sets the buttons when those actions are signalled. A slot
 * such as panelsView_selected() changes nothing itself: it starts an action, which the action
 * manager signals to onActionSignalled(); from there decodeAction() finds the button's row in
 * commands() and calls its member. An action replayed from a script therefore takes the same path
 * as a click. Selection updates take a second branch, which may start a view action of its own.
 * Buttons are found by object name throughout, so the names tie the constructor, the table and the
 * actions together.
 */
#include "WSP_Toolbar.h"

#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "SM.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "SelMan_Manager.h"
#include "TextException.h"
#include "WSP_CalculationController.h"
#include "WSP_Images.h"
#include "WSP_MainWindowBase.h"
#include "WSP_Program.h"
#include "WSP_Reaction.h"
#include "__mlException.h"

#include <QAction>
#include <QToolButton>
#include <map>
#include <optional>

using namespace WSP_ToolbarButtons;

namespace {
// The buttons that isObjectViewOn() looks at. Pressures can be pressed too but stays out of the
// list: it is enabled with the result buttons, and a selection made while it is the pressed view
// does not switch the view.
const char* const objectViewButtons[] = {PANELS_BTN, NODES_BTN, COMPARTMENTS_BTN, STRAKES_BTN, LONGSTIFFS_BTN, TRANSVSTIFFS_BTN, EPPS_BTN};
} // namespace

WSP_Toolbar::WSP_Toolbar(WSP_MainWindowBase* mainWindow) : QToolBar(mainWindow), myMainWindow(mainWindow)
{
  setObjectName("WSP_Toolbar");
  setMovable(true);
  setWindowTitle(tr("Main Toolbar"));
  setIconSize(QSize(32, 32));

  connect(addButton(RUNCALC_BTN, "runcalc", {19, 21}, tr("Run calculation"), tr("Run calculation"), false), &QToolButton::clicked, this,
          &WSP_Toolbar::go_pressed);
  connect(addButton(VIEWRESULTS_BTN, "viewresults", {19, 21}, tr("Select Check or Results View..."), tr("Select Check or Results View..."),
                    false),
          &QToolButton::clicked, this, &WSP_Toolbar::viewResults_pressed);
  connect(addButton(GENERATEREPORT_BTN, "report", {34, 32}, tr("Generate Report"), tr("Generate Report"), false), &QToolButton::clicked,
          this, &WSP_Toolbar::generateReport_pressed);
  addSeparator();
  // The view buttons are connected by clicked, which setChecked() does not emit, so setPressed()
  // can move them without starting an action.
  connect(addButton(PANELS_BTN, "panels", {48, 48}, tr("Panels"), tr("Select Panels view"), true), &QToolButton::clicked, this,
          &WSP_Toolbar::panelsView_selected);
  connect(addButton(NODES_BTN, "nodes", {32, 32}, tr("Nodes"), tr("Select Nodes View"), true), &QToolButton::clicked, this,
          &WSP_Toolbar::nodesView_selected);
  connect(addButton(COMPARTMENTS_BTN, "compartments", {48, 48}, tr("Compartments"), tr("Select Comaprtments View"), true),
          &QToolButton::clicked, this, &WSP_Toolbar::compartmentsView_selected);
  addSeparator();
  connect(addButton(GEOMPROPERTIES_BTN, "geomprops", {23, 23}, tr("Geometric Properties"), tr("Select Geometric Properties View"), false),
          &QToolButton::clicked, this, &WSP_Toolbar::geomProperties_selected);
  connect(addButton(SECTMODULI_BTN, "sectmoduli", {19, 21}, tr("Section Moduli"), tr("Set Section Moduli View"), false),
          &QToolButton::clicked, this, &WSP_Toolbar::sectModuli_selected);
  connect(addButton(STRAKES_BTN, "strakes", {32, 32}, tr("Strakes"), tr("Select Strakes View"), true), &QToolButton::clicked, this,
          &WSP_Toolbar::strakesView_selected);
  connect(addButton(LONGSTIFFS_BTN, "longstiffs", {48, 48}, tr("Longitudinal Stiff."), tr("Select Longitudinal Stiffeners View"), true),
          &QToolButton::clicked, this, &WSP_Toolbar::stiffenersView_selected);
  connect(addButton(TRANSVSTIFFS_BTN, "transvstiffs", {48, 48}, tr("Transverse Stiff."), tr("Select Transverse Stiffeners View"), true),
          &QToolButton::clicked, this, &WSP_Toolbar::transvView_selected);
  connect(addButton(EPPS_BTN, "epps", {32, 32}, tr("Epps"), tr("Select Elementary Plate Panels View"), true), &QToolButton::clicked, this,
          &WSP_Toolbar::eppsView_selected);
  addSeparator();
  connect(addButton(PRESSURES_BTN, "pressures", {19, 21}, tr("Pressures"), tr("Select Pressure View"), true), &QToolButton::clicked, this,
          &WSP_Toolbar::pressureView_selected);
  addSeparator();
  QToolButton* zoomIn = addButton(ZOOMIN_BTN, "zoomin", {25, 25}, tr("Zoom In"), QString(), true);
  // Connected by toggled, unlike the other buttons, because the slot needs the new state.
  // setChecked() emits toggled as well, so releasing a pressed Zoom In from the code also starts a
  // zoom action with the status off.
  connect(zoomIn, &QToolButton::toggled, this, &WSP_Toolbar::zoomIn_selected);
  QToolButton* noZoom = addButton(NOZOOM_BTN, "nozoom", {25, 25}, tr("No Zoom"), QString(), false);
  connect(noZoom, &QToolButton::clicked, this, &WSP_Toolbar::noZoom_pressed);

  ActMan_Manager* bus = ActMan_Manager::self();
  connect(bus, &ActMan_Manager::actionSignalled, this, &WSP_Toolbar::onActionSignalled);
  connect(bus, &ActMan_Manager::actionCommitted, this, &WSP_Toolbar::onActionCommitted);
  connect(bus, &ActMan_Manager::actionRolledback, this, &WSP_Toolbar::onActionRolledback);
  // Nothing can be clicked until onProjectOpened() enables the view and command buttons.
  disableAllButtons();
}

QToolButton* WSP_Toolbar::addButton(const char* name, const char* icon, QSize size, const QString& label, const QString& status,
                                    bool toggle)
{
  auto* button = new QToolButton(this);
  // The name is the button's key: button() searches by it and decodeButton() compares it with the
  // rows of commands().
  button->setObjectName(name);
  button->setIcon(QIcon(WSP_Images::pixmap(icon, size)));
  button->setText(label);
  button->setToolTip(label);
  button->setStatusTip(status);
  button->setCheckable(toggle);
  button->setAutoRaise(true);
  addWidget(button);
  return button;
}

QToolButton* WSP_Toolbar::button(const char* name) const
{
  // Searches the toolbar's own children only, which is where addButton() puts the buttons. An
  // unknown name gives null, so the callers test the result or pass it to setPressed(), which
  // accepts null.
  return findChild<QToolButton*>(name, Qt::FindDirectChildrenOnly);
}

// --- Button actions ------------------------------------------------------------------

void WSP_Toolbar::startButtonAction(const char* name, const std::string& query)
{
  // The action is addressed to this toolbar, with the button as its path and any arguments in its
  // query. It is a Statement because the user gave it; the view actions that the toolbar starts by
  // itself further down are FollowUp.
  QToolButton* source = button(name);
  if (source == nullptr)
    return;
  ActMan_Manager::self()->actionStart(
      ActMan_Action(ActMan_Uri::scheme_ui, *this, ActMan_Uri::toPath(*source), query, "", ActMan_Action::Statement));
}

void WSP_Toolbar::viewResults_pressed()
{
  startButtonAction(VIEWRESULTS_BTN);
}
void WSP_Toolbar::panelsView_selected()
{
  startButtonAction(PANELS_BTN);
}
void WSP_Toolbar::nodesView_selected()
{
  startButtonAction(NODES_BTN);
}
void WSP_Toolbar::strakesView_selected()
{
  startButtonAction(STRAKES_BTN);
}
void WSP_Toolbar::stiffenersView_selected()
{
  startButtonAction(LONGSTIFFS_BTN);
}
void WSP_Toolbar::transvView_selected()
{
  startButtonAction(TRANSVSTIFFS_BTN);
}
void WSP_Toolbar::compartmentsView_selected()
{
  startButtonAction(COMPARTMENTS_BTN);
}
void WSP_Toolbar::eppsView_selected()
{
  startButtonAction(EPPS_BTN);
}
void WSP_Toolbar::pressureView_selected()
{
  startButtonAction(PRESSURES_BTN);
}
void WSP_Toolbar::sectModuli_selected()
{
  startButtonAction(SECTMODULI_BTN);
}
void WSP_Toolbar::geomProperties_selected()
{
  startButtonAction(GEOMPROPERTIES_BTN);
}
void WSP_Toolbar::zoomIn_selected(bool on)
{
  // zoom() reads this value back from the action, so the state travels in the query and does not
  // depend on the button at the time of decoding.
  startButtonAction(ZOOMIN_BTN, toNestedQueryArg("status", on ? "on" : "off"));
}
void WSP_Toolbar::noZoom_pressed()
{
  startButtonAction(NOZOOM_BTN);
}
// Connected in the constructor but without effect: the toolbar reacts when an action is signalled,
// not when it ends.
void WSP_Toolbar::onActionCommitted(const ActMan_Action&) {}
void WSP_Toolbar::onActionRolledback(const ActMan_Action&) {}

// --- Button states ---------------------------------------------------------------------

void WSP_Toolbar::setPressed(QToolButton* target, bool on)
{
  // Only a real change reaches setChecked(), which also ends the round trip of Zoom In. A click
  // emits toggled(true), the action comes back with "on", the button is already down, and no
  // further signal follows.
  if (target != nullptr && target->isChecked() != on)
    target->setChecked(on);
}

void WSP_Toolbar::enableViewButtons(bool enabled)
{
  for (const char* name : objectViewButtons)
    if (QToolButton* view = button(name))
      view->setEnabled(enabled);
  if (QToolButton* zoomIn = button(ZOOMIN_BTN)) {
    // Zoom In is released whether the buttons are being enabled or disabled, so a zoom does not
    // carry over to the next project. The object view buttons keep their pressed state here;
    // releaseViewButtons() is what clears it.
    setPressed(zoomIn, false);
    zoomIn->setEnabled(enabled);
  }
  if (QToolButton* noZoom = button(NOZOOM_BTN))
    noZoom->setEnabled(enabled);
}

void WSP_Toolbar::enableCommandButtons(bool enabled)
{
  for (const char* name : {RUNCALC_BTN, GENERATEREPORT_BTN, VIEWRESULTS_BTN})
    if (QToolButton* command = button(name))
      command->setEnabled(enabled);
}

void WSP_Toolbar::enableResultButtons(bool enabled)
{
  for (const char* name : {GEOMPROPERTIES_BTN, SECTMODULI_BTN})
    if (QToolButton* result = button(name))
      result->setEnabled(enabled);
  // Of the three result buttons only Pressures can be pressed, so it alone has a state to clear
  // when the group is switched.
  if (QToolButton* pressures = button(PRESSURES_BTN)) {
    setPressed(pressures, false);
    pressures->setEnabled(enabled);
  }
}

void WSP_Toolbar::disableAllButtons()
{
  enableViewButtons(false);
  enableCommandButtons(false);
  enableResultButtons(false);
}

void WSP_Toolbar::releaseViewButtons()
{
  for (const char* name : objectViewButtons)
    setPressed(button(name), false);
  // Zoom In is released with the views, so choosing another view also ends zooming. If it was
  // pressed, this starts a zoom action with the status off.
  setPressed(button(ZOOMIN_BTN), false);
  setPressed(button(PRESSURES_BTN), false);
}

bool WSP_Toolbar::isObjectViewOn() const
{
  for (const char* name : objectViewButtons)
    if (QToolButton* view = button(name); view != nullptr && view->isChecked())
      return true;
  return false;
}

void WSP_Toolbar::selectViewButton(const char* name)
{
  // Releasing everything first makes the view buttons a group with at most one down. The press
  // afterwards matters even for the same view: Qt has already toggled a clicked button, so a
  // second click on the pressed Panels button lifts it, and this call puts it down again.
  releaseViewButtons();
  setPressed(button(name), true);
}

void WSP_Toolbar::setZoomButton(bool on)
{
  setPressed(button(ZOOMIN_BTN), on);
}

void WSP_Toolbar::onProjectOpened()
{
  // Goes back to the starting state first, so that result buttons enabled for an earlier section
  // are off again; only the view and command buttons are then switched on.
  disableAllButtons();
  enableViewButtons(true);
  enableCommandButtons(true);
  // The Nodes view is opened by an action and not by pressing the button here, so it goes through
  // the action manager just as a click would.
  if (QToolButton* nodes = button(NODES_BTN))
    ActMan_Manager::self()->actionStart(
        ActMan_Action(ActMan_Uri::scheme_ui, *this, ActMan_Uri::toPath(*nodes), "", "", ActMan_Action::FollowUp));
}

// --- Decoding ------------------------------------------------------------------------------

void WSP_Toolbar::onActionSignalled(const ActMan_Action& action)
{
  // Actions of other schemes are ignored. The signal also brings ui actions meant for other
  // widgets, so decodeAction() has to find out whom each one addresses.
  if (action.schemeId() == ActMan_Uri::scheme_update)
    onSelectionUpdated(action);
  else if (action.schemeId() == ActMan_Uri::scheme_ui)
    decodeAction(action);
}

std::span<const WSP_ToolbarCommand> WSP_Toolbar::commands()
{
  using B = WSP_ToolbarButton;
  // One row for each button made in the constructor. A new button needs a row here as well:
  // without it decodeButton() returns nothing and the toolbar does not react to the button's
  // action. One member may serve several rows and then decodes the action again to tell them
  // apart.
  static const WSP_ToolbarCommand table[] = {
      {B::RunCalc, RUNCALC_BTN, &WSP_Toolbar::runCalculation},
      {B::ViewResults, VIEWRESULTS_BTN, &WSP_Toolbar::showViewMenu},
      {B::GenerateReport, GENERATEREPORT_BTN, &WSP_Toolbar::generateReport},
      {B::Panels, PANELS_BTN, &WSP_Toolbar::showObjectView},
      {B::Nodes, NODES_BTN, &WSP_Toolbar::showObjectView},
      {B::Compartments, COMPARTMENTS_BTN, &WSP_Toolbar::showObjectView},
      {B::GeomProperties, GEOMPROPERTIES_BTN, &WSP_Toolbar::showResultView},
      {B::SectModuli, SECTMODULI_BTN, &WSP_Toolbar::showResultView},
      {B::Strakes, STRAKES_BTN, &WSP_Toolbar::showObjectView},
      {B::LongStiffs, LONGSTIFFS_BTN, &WSP_Toolbar::showObjectView},
      {B::TransvStiffs, TRANSVSTIFFS_BTN, &WSP_Toolbar::showObjectView},
      {B::Epps, EPPS_BTN, &WSP_Toolbar::showObjectView},
      {B::Pressures, PRESSURES_BTN, &WSP_Toolbar::showObjectView},
      {B::ZoomIn, ZOOMIN_BTN, &WSP_Toolbar::zoom},
      {B::NoZoom, NOZOOM_BTN, &WSP_Toolbar::noZoom},
  };
  return table;
}

const WSP_ToolbarCommand& WSP_Toolbar::command(WSP_ToolbarButton button)
{
  for (const WSP_ToolbarCommand& row : commands())
    if (row.id == button)
      return row;
  // Reached when an enumerator has no row. Ids returned by decodeButton() come from the same
  // table, so they are found.
  throw ML::__mlException<ML::__mlFatal>() << "Toolbar button without a row: " << static_cast<int>(button);
}

// Keeps two cases apart. An action addressed to another widget gives nothing and is no error; one
// addressed to this toolbar whose path leads to no tool button throws a fatal exception.
std::optional<WSP_ToolbarButton> WSP_Toolbar::decodeButton(const ActMan_Action& action) const
{
  if (action.authority() != ActMan_Uri::toAuthority(*this))
    return std::nullopt;
  const std::string path = action.path();
  auto* pressed = qobject_cast<QToolButton*>(ActMan_Uri::qObject(path, this, 0));
  if (pressed == nullptr)
    throw ML::__mlException<ML::__mlFatal>() << "Unable to decode action from WSP_Toolbar: " << path;
  const QString name = pressed->objectName();
  for (const WSP_ToolbarCommand& row : commands())
    if (name == row.button)
      return row.id;
  return std::nullopt;
}

void WSP_Toolbar::go_pressed()
{
  if (myMainWindow == nullptr)
    return;
  // The options are asked for before the action is started, so that its query carries them and a
  // replayed action brings its own. When askOptions() returns nothing, no action starts.
  if (const std::optional<std::string> options = myMainWindow->calculation().askOptions())
    startButtonAction(RUNCALC_BTN, *options);
}

void WSP_Toolbar::runCalculation(const ActMan_Action& action)
{
  if (myMainWindow != nullptr)
    myMainWindow->calculation().run(action);
}

void WSP_Toolbar::showViewMenu(const ActMan_Action&)
{
  popupViewMenu();
}

void WSP_Toolbar::showObjectView(const ActMan_Action& action)
{
  // Decoded a second time because this member serves eight buttons and is handed only the action.
  // The button comes from the id's row, so a replayed action presses the right one without a
  // click.
  if (const std::optional<WSP_ToolbarButton> shown = decodeButton(action))
    selectViewButton(command(*shown).button);
}

void WSP_Toolbar::showResultView(const ActMan_Action&)
{
  // Geometric Properties and Section Moduli cannot stay pressed, so showing their views only means
  // lifting the button of the view before.
  releaseViewButtons();
}

void WSP_Toolbar::zoom(const ActMan_Action& action)
{
  const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(action.query());
  if (items.empty())
    throw ML::__mlException<ML::__mlFatal>() << "Unable to match arguments in action: " << action.uri();
  // Reads the first pair of the query without looking at its name. Any value other than "on"
  // releases the button; a query without pairs has thrown above.
  setZoomButton(items.front().second == "on");
}

void WSP_Toolbar::noZoom(const ActMan_Action&)
{
  // If Zoom In is pressed, releasing it emits toggled(false), and a second action with the status
  // off follows; that one finds the button already up and ends there. If it is up, nothing
  // follows.
  setPressed(button(ZOOMIN_BTN), false);
}

void WSP_Toolbar::decodeAction(const ActMan_Action& action)
{
  // The toolbar's own buttons are tried first. Only an action that belongs to none of them is
  // looked up among the main window's menu entries, some of which change the buttons too.
  if (const std::optional<WSP_ToolbarButton> pressed = decodeButton(action)) {
    (this->*command(*pressed).decode)(action);
    return;
  }
  QAction* entry = myMainWindow != nullptr ? myMainWindow->menuEntry(action) : nullptr;
  if (entry == nullptr)
    return;
  using Row = WSP_Reaction<const char*, void (*)(WSP_Toolbar&, const ActMan_Action&)>;
  // Rows are found by the entry's object name. The lambdas capture nothing, which is what lets
  // them convert to the plain function pointers held in the rows.
  static const Row entries[] = {
      {"m_acFileNew", [](WSP_Toolbar& toolbar, const ActMan_Action&) { toolbar.disableAllButtons(); }},
      {"m_acFileClose", [](WSP_Toolbar& toolbar, const ActMan_Action&) { toolbar.disableAllButtons(); }},
      // Only the follow-up without query says that a section has loaded.
      {"m_acFileOpen",
       [](WSP_Toolbar& toolbar, const ActMan_Action& open) {
         if (open.query().empty())
           toolbar.onProjectOpened();
       }},
      // A replayed script holds the report action that followed the dialog.
      {"m_acReportGeneration",
       [](WSP_Toolbar& toolbar, const ActMan_Action&) {
         if (!ActMan_Manager::self()->history.isReplaying())
           toolbar.generateReport_pressed();
       }},
  };
  // Entries without a row matter only when they open a check or a result: no toolbar button stands
  // for such a view, so the pressed one is released. The main window needs no null test here,
  // since a non-null entry came from it.
  if (const auto* react = Row::find(entries, entry->objectName()))
    (*react)(*this, action);
  else if (myMainWindow->isCheckOrResultAction(entry))
    releaseViewButtons();
}

void WSP_Toolbar::onSelectionUpdated(const ActMan_Action&)
{
  // The keys are made by toTechTypeArg() from temporary objects, once, at the first call. Some
  // kinds share a button: walls go with nodes, weld joints with strakes, and transverse spans with
  // transverse stiffeners.
  static const std::map<std::string, const char*> buttonOfKind = {
      {ActMan_Uri::toTechTypeArg(SM_Tech_Panel()), PANELS_BTN},
      {ActMan_Uri::toTechTypeArg(SM_Tech_Node()), NODES_BTN},
      {ActMan_Uri::toTechTypeArg(SM_Tech_Wall()), NODES_BTN},
      {ActMan_Uri::toTechTypeArg(SM_Tech_Compartment()), COMPARTMENTS_BTN},
      {ActMan_Uri::toTechTypeArg(SM_Tech_Strake()), STRAKES_BTN},
      {ActMan_Uri::toTechTypeArg(SM_Tech_WeldJoint()), STRAKES_BTN},
      {ActMan_Uri::toTechTypeArg(SM_Tech_LongStiffener()), LONGSTIFFS_BTN},
      {ActMan_Uri::toTechTypeArg(SM_Tech_TransvSpan()), TRANSVSTIFFS_BTN},
      {ActMan_Uri::toTechTypeArg(SM_Tech_TransvStiffener()), TRANSVSTIFFS_BTN},
      {ActMan_Uri::toTechTypeArg(SM_Tech_Epp()), EPPS_BTN},
  };
  const std::string last = SelMan_Manager::self()->lastSelected();
  if (last.empty())
    return;
  std::string kind;
  try {
    // A selected path that yields no object type is not treated as an error: the exception is
    // swallowed and the view stays as it is.
    kind = ActMan_Uri::techType(ActMan_Uri::path(last), 0);
  } catch (const ML::__mlException<ML::__mlError>&) {
    return;
  }
  // A selection changes the view only while an object view is pressed, so a check, result or
  // pressure view is not taken away by it.
  if (!isObjectViewOn())
    return;
  const auto found = buttonOfKind.find(kind);
  if (found == buttonOfKind.end())
    return;
  // With Panels pressed, selecting a weld joint starts an action on the Strakes button; it comes
  // back through showObjectView(), which releases Panels and presses Strakes.
  if (QToolButton* view = button(found->second))
    ActMan_Manager::self()->actionStart(
        ActMan_Action(ActMan_Uri::scheme_ui, *this, ActMan_Uri::toPath(*view), "", "", ActMan_Action::FollowUp));
}

void WSP_Toolbar::popupViewMenu()
{
  QToolButton* views = button(VIEWRESULTS_BTN);
  if (myMainWindow == nullptr || views == nullptr)
    return;
  const QPoint corner = views->mapToGlobal(views->rect().bottomRight());
  // With no section loaded there is no menu to choose, and begin() of an empty set must not be
  // dereferenced below.
  if (SM::SectionSet().empty())
    return;
  // The first section decides for the whole model: without results the menu of checks opens at the
  // button's lower right corner, with results the menu of results.
  if ((*SM::SectionSet().begin())->findResults() == nullptr)
    myMainWindow->popupCheckMenu(corner);
  else
    myMainWindow->popupResultsMenu(corner);
}

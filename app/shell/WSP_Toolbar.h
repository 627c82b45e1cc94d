#pragma once
// The main toolbar: the run, views-menu and report buttons, the buttons that
// choose the sketch view and the zoom buttons. A click does no work by
// itself: it starts a "ui:" action, ui://WSP_Toolbar/QToolButton/<button>.
// The toolbar decodes such an action in one place (decodeButton) into the
// button it names (WSP_ToolbarButton); the toolbar, the sketch tab, the data
// viewer and the summary frame each map the decoded button to what they do
// through a table of their own, a row per button they react to. The
// toolbar's table (commands()) is also the table of its buttons: each
// button's object name and the operation its action reaches. A new button
// is an enumerator, an object name and its place in the constructor; its
// command is then a row there plus a row in each listener that reacts to
// it.
//
// The run button first asks the main window's calculation controller for
// the options, which travel in the action's query, so that the history and
// scripts repeat a calculation with the same options and no dialog; the
// decoded run goes to the same controller.
//
// The toolbar keeps its buttons in step with the project: the view and
// command buttons are enabled while a section is loaded, the result buttons
// after a successful calculation.
#include <QToolBar>
#include <optional>
#include <span>
#include <string>

class ActMan_Action;
class QToolButton;
class WSP_MainWindowBase;

// The object names of the toolbar's buttons, the last segment of their
// actions' path; the table of buttons (commands()) gives each its
// WSP_ToolbarButton.
namespace WSP_ToolbarButtons {
inline constexpr const char* RUNCALC_BTN = "RUNCALC_BTN";
inline constexpr const char* VIEWRESULTS_BTN = "VIEWRESULTS_BTN";
inline constexpr const char* GENERATEREPORT_BTN = "GENERATEREPORT_BTN";
inline constexpr const char* PANELS_BTN = "PANELS_BTN";
inline constexpr const char* NODES_BTN = "NODES_BTN";
inline constexpr const char* COMPARTMENTS_BTN = "COMPARTMENTS_BTN";
inline constexpr const char* GEOMPROPERTIES_BTN = "GEOMPROPERTIES_BTN";
inline constexpr const char* SECTMODULI_BTN = "SECTMODULI_BTN";
inline constexpr const char* STRAKES_BTN = "STRAKES_BTN";
inline constexpr const char* LONGSTIFFS_BTN = "LONGSTIFFS_BTN";
inline constexpr const char* TRANSVSTIFFS_BTN = "TRANSVSTIFFS_BTN";
inline constexpr const char* EPPS_BTN = "EPPS_BTN";
inline constexpr const char* PRESSURES_BTN = "PRESSURES_BTN";
inline constexpr const char* ZOOMIN_BTN = "ZOOMIN_BTN";
inline constexpr const char* NOZOOM_BTN = "NOZOOM_BTN";
} // namespace WSP_ToolbarButtons

// The toolbar's buttons, as every listener of their actions knows them.
enum class WSP_ToolbarButton
{
  RunCalc,
  ViewResults,
  GenerateReport,
  Panels,
  Nodes,
  Compartments,
  GeomProperties,
  SectModuli,
  Strakes,
  LongStiffs,
  TransvStiffs,
  Epps,
  Pressures,
  ZoomIn,
  NoZoom,
};

class WSP_Toolbar;

// One row of the toolbar's table of buttons: the button, its object name (the
// last segment of its actions' path) and the operation that carries out its
// "ui:" actions in the toolbar.
struct WSP_ToolbarCommand
{
  WSP_ToolbarButton id;
  const char* button;
  void (WSP_Toolbar::*decode)(const ActMan_Action& action);
};

class WSP_Toolbar : public QToolBar
{
  Q_OBJECT
public:
  explicit WSP_Toolbar(WSP_MainWindowBase* mainWindow);
  ~WSP_Toolbar() override = default;

  // The button of that object name, a direct child; null when there is none.
  QToolButton* button(const char* name) const;

  void enableViewButtons(bool enabled);
  void enableCommandButtons(bool enabled);
  void enableResultButtons(bool enabled);
  void disableAllButtons();
  void releaseViewButtons();
  bool isObjectViewOn() const;
  void selectViewButton(const char* name);
  void setZoomButton(bool on);
  void onProjectOpened();

  // The table of buttons, one row per button, in the toolbar's order; an
  // action of a tool button without a row does nothing.
  static std::span<const WSP_ToolbarCommand> commands();
  // The row of a button.
  static const WSP_ToolbarCommand& command(WSP_ToolbarButton button);

  // The button a "ui:" action of the toolbar names. Nothing for an action of
  // another sender or of a tool button without a row. A path that names an
  // object of the toolbar that is no tool button throws the fatal "Unable to
  // decode action from WSP_Toolbar: <path>"; one that names no object, the
  // error of ActMan_Uri::qObject.
  std::optional<WSP_ToolbarButton> decodeButton(const ActMan_Action& action) const;

  // The operations of the command table. The run goes to the main window's
  // calculation controller.
  void runCalculation(const ActMan_Action& action);
  void showViewMenu(const ActMan_Action& action);
  void showObjectView(const ActMan_Action& action);
  void showResultView(const ActMan_Action& action);
  void zoom(const ActMan_Action& action);
  void noZoom(const ActMan_Action& action);
  void generateReport(const ActMan_Action& action);
  // The folder of the last accepted report dialog in this program run,
  // offered by the next one.
  static QString& lastOutputFolder();
  void popupViewMenu();

  void decodeAction(const ActMan_Action& action);
  void onSelectionUpdated(const ActMan_Action& action);

public slots:
  void go_pressed();
  void viewResults_pressed();
  void generateReport_pressed();
  void panelsView_selected();
  void nodesView_selected();
  void strakesView_selected();
  void stiffenersView_selected();
  void transvView_selected();
  void compartmentsView_selected();
  void eppsView_selected();
  void pressureView_selected();
  void sectModuli_selected();
  void geomProperties_selected();
  void zoomIn_selected(bool on);
  void noZoom_pressed();
  void onActionSignalled(const ActMan_Action& action);
  void onActionCommitted(const ActMan_Action& action);
  void onActionRolledback(const ActMan_Action& action);

private:
  QToolButton* addButton(const char* name, const char* icon, QSize size, const QString& label, const QString& status, bool toggle);
  void startButtonAction(const char* name, const std::string& query = std::string());
  void setPressed(QToolButton* button, bool on);

  WSP_MainWindowBase* myMainWindow;
};

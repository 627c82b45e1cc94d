/*
 * Drives the main window's toolbar through button clicks and replayed action URIs, then checks
 * button states, the recorded history, log texts, the sketch's current view and the section's
 * stored results. The tests that need a project load the example first, and those that look at
 * results run a calculation after that. Dialogs, menus and file prompts are answered by what was
 * scripted in modal and prompts, so an answer has to be in place before the click that asks for
 * it. The slider scale test at the end of the pressure tests stands apart: it needs no window and
 * calls static functions.
 */
#include "ActMan_Uri.h"
#include "PrinterChoice.h"
#include "ScratchDir.h"
#include "Graph_UltimateStrength.h"
#include "GuiTextException.h"
#include "SM_Tech_SectionResults.h"
#include "KVB_CalcOptions.h"
#include "SK2D_ColorMapLegend.h"
#include "SK2D_Sketch.h"
#include "SK2D_View.h"
#include "SM_Tech_Section.h"
#include "SelMan_Manager.h"
#include "ShellTest.h"
#include "SkObj_Arrow.h"
#include "TabSys_Container.h"
#include "TabSys_Tracelet.h"
#include "WSP_ControlPanel.h"
#include "WSP_FormsViewer.h"
#include "WSP_DlgCalcOptions.h"
#include "WSP_FormsWindow.h"
#include "WSP_Toolbar.h"
#include "__mlException.h"

#include <QCheckBox>
#include <QGraphicsItem>
#include <QSlider>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>

using namespace WSP_ToolbarButtons;

namespace {
// Disabled without a project and enabled by loading one. PRESSURES_BTN is not among them although
// it also shows a view: it needs calculated results.
const char* const viewButtons[] = {PANELS_BTN,       NODES_BTN, COMPARTMENTS_BTN, STRAKES_BTN, LONGSTIFFS_BTN,
                                   TRANSVSTIFFS_BTN, EPPS_BTN,  ZOOMIN_BTN,       NOZOOM_BTN};
const char* const commandButtons[] = {RUNCALC_BTN, VIEWRESULTS_BTN, GENERATEREPORT_BTN};
// Loading a project is not enough for these: they stay disabled until a calculation has succeeded.
const char* const resultButtons[] = {GEOMPROPERTIES_BTN, SECTMODULI_BTN, PRESSURES_BTN};

// Accepts the calculation options dialog after the user's changes.
auto acceptOptions(std::function<void(QDialog&)> change = {})
{
  // The change is captured by copy, so the handler can still be called after acceptOptions has
  // returned. An empty function has to be skipped, because calling an empty std::function throws
  // std::bad_function_call.
  return [change](QDialog& dialog) {
    if (change)
      change(dialog);
    return static_cast<int>(QDialog::Accepted);
  };
}
} // namespace

class Toolbar : public ShellTest
{
protected:
  void SetUp() override
  {
    // The remembered options are static and would otherwise carry one test's dialog choices into
    // the next test of the same process.
    WSP_DlgCalcOptions::resetRemembered();
    ShellTest::SetUp();
    // Read after the base SetUp, from the window the test will use. The pointer is borrowed, not
    // owned.
    toolbar = window->getToolbar();
  }
  QToolButton* button(const char* name) const { return toolbar->button(name); }
  // True only if each of the count buttons is in the wanted state. With enabled false it therefore
  // means "all disabled", not "not all enabled": one enabled button among nine already gives
  // false.
  bool allEnabled(const char* const* names, std::size_t count, bool enabled) const
  {
    for (std::size_t i = 0; i < count; ++i)
      if (button(names[i])->isEnabled() != enabled)
        return false;
    return true;
  }
  // Relies on the sketch being the first tab. The cast gives null for a page of another class, and
  // the callers use the result without checking it.
  TabSys_Tracelet* sketchTab() const { return qobject_cast<TabSys_Tracelet*>(window->getTabContainer()->tabWidget()->widget(0)); }
  // Presses the run button, the dialog accepted as the user left it.
  void runCalculation(std::function<void(QDialog&)> change = {})
  {
    // The answer is scripted before the click because click() handles the press before it returns:
    // the dialog is asked, and the calculation run, inside that call.
    modal.answerDialog(acceptOptions(std::move(change)));
    button(RUNCALC_BTN)->click();
  }
  WSP_Toolbar* toolbar = nullptr;
};

// Follows the three button groups through start, load and close. After the load the result buttons
// must still be off, since nothing has been calculated yet.
TEST_F(Toolbar, ButtonsFollowTheProject)
{
  EXPECT_TRUE(allEnabled(viewButtons, std::size(viewButtons), false));
  EXPECT_TRUE(allEnabled(commandButtons, std::size(commandButtons), false));
  EXPECT_TRUE(allEnabled(resultButtons, std::size(resultButtons), false));
  loadExample();
  EXPECT_TRUE(allEnabled(viewButtons, std::size(viewButtons), true));
  EXPECT_TRUE(allEnabled(commandButtons, std::size(commandButtons), true));
  EXPECT_TRUE(allEnabled(resultButtons, std::size(resultButtons), false));
  // The follow-up Nodes action pressed Nodes only, and the sketch shows it.
  EXPECT_TRUE(button(NODES_BTN)->isChecked());
  EXPECT_FALSE(button(PANELS_BTN)->isChecked());
  // View 0 goes with the Nodes button, as view 2 goes with STRAKES_BTN in the next test.
  EXPECT_EQ(sketchTab()->currentViewId(), 0);
  action("m_acFileClose")->trigger();
  EXPECT_TRUE(allEnabled(viewButtons, std::size(viewButtons), false));
}

TEST_F(Toolbar, ViewButtonsStartActionsAndStayPressedAlone)
{
  loadExample();
  // Empties the history after the load, so that the exact comparison below sees only what the
  // click records.
  ActMan_Manager::self()->clearHistory();
  button(STRAKES_BTN)->click();
  EXPECT_EQ(recordedUris(), std::vector<std::string>{"ui://WSP_Toolbar/QToolButton/STRAKES_BTN"});
  EXPECT_TRUE(button(STRAKES_BTN)->isChecked());
  EXPECT_FALSE(button(NODES_BTN)->isChecked());
  EXPECT_EQ(sketchTab()->currentViewId(), 2);
  // A click on the button already on: Qt releases it, the decoded action
  // presses it again.
  button(STRAKES_BTN)->click();
  EXPECT_TRUE(button(STRAKES_BTN)->isChecked());
}

TEST_F(Toolbar, ZoomInAndChoosingAViewReleasesIt)
{
  loadExample();
  ActMan_Manager::self()->clearHistory();
  button(ZOOMIN_BTN)->click();
  EXPECT_TRUE(button(ZOOMIN_BTN)->isChecked());
  button(PANELS_BTN)->click();
  EXPECT_FALSE(button(ZOOMIN_BTN)->isChecked());
  // The order matters: the view action comes before the zoom's "off", because choosing the view is
  // what releases the zoom button.
  EXPECT_EQ(recordedUris(),
            (std::vector<std::string>{"ui://WSP_Toolbar/QToolButton/ZOOMIN_BTN?status&eq;on", "ui://WSP_Toolbar/QToolButton/PANELS_BTN",
                                      "ui://WSP_Toolbar/QToolButton/ZOOMIN_BTN?status&eq;off"}));
  // A replayed zoom action presses the button, which sends its own.
  ActMan_Manager::self()->clearHistory();
  ActMan_Manager::self()->actionStart(ActMan_Action("ui://WSP_Toolbar/QToolButton/ZOOMIN_BTN?status&eq;on", ActMan_Action::Statement));
  EXPECT_TRUE(button(ZOOMIN_BTN)->isChecked());
  // One entry is the replayed action itself, the other the action sent by the button it pressed.
  EXPECT_EQ(recordedUris().size(), 2u);
  button(NOZOOM_BTN)->click();
  EXPECT_FALSE(button(ZOOMIN_BTN)->isChecked());
}

TEST_F(Toolbar, BadToolbarActionsFail)
{
  std::string text;
  try {
    // A zoom action has to carry its status; without a query there is nothing to match. If no
    // exception came, text would stay empty and the comparison below would fail.
    ActMan_Manager::self()->actionStart(ActMan_Action("ui://WSP_Toolbar/QToolButton/ZOOMIN_BTN", ActMan_Action::Statement));
  } catch (const ML::__mlException<ML::__mlFatal>& fatal) {
    text = fatal.text();
  }
  EXPECT_EQ(text, "Unable to match arguments in action: ui://WSP_Toolbar/QToolButton/ZOOMIN_BTN");
}

TEST_F(Toolbar, SelectionsSwitchTheObjectViewByTheirKind)
{
  loadExample();
  // Selections switch the view only while an object view is on, so the cases below depend on this
  // starting state.
  ASSERT_TRUE(button(NODES_BTN)->isChecked());
  struct Case
  {
    const char* path;
    const char* button;
  };
  // The cases run on the state left by the one before. Neighbours always expect different buttons
  // (Nodes at the start, then Strakes, Nodes, Epps and so on), so every check proves a real switch
  // and not a button that was already pressed.
  for (const Case& c : {Case{"SM_Tech_WeldJoint/1", STRAKES_BTN}, Case{"SM_Tech_Wall/1", NODES_BTN}, Case{"SM_Tech_Epp/1", EPPS_BTN},
                        Case{"SM_Tech_TransvSpan/1", TRANSVSTIFFS_BTN}, Case{"SM_Tech_Compartment/1", COMPARTMENTS_BTN}}) {
    ActMan_Manager::self()->actionStart(ActMan_Action(ActMan_Uri::scheme_select, *window, c.path, "", "", ActMan_Action::Statement));
    EXPECT_TRUE(button(c.button)->isChecked()) << c.path;
  }
  // No object view on: selections leave the view alone.
  toolbar->releaseViewButtons();
  ActMan_Manager::self()->actionStart(
      ActMan_Action(ActMan_Uri::scheme_select, *window, "SM_Tech_Panel/1", "", "", ActMan_Action::Statement));
  EXPECT_FALSE(toolbar->isObjectViewOn());
}

TEST_F(Toolbar, RunWithoutASectionOnlySaysSo)
{
  action("m_acFileClose")->trigger();
  // Called directly because the run button is disabled without a section, and click() on a
  // disabled button does nothing.
  toolbar->go_pressed();
  EXPECT_TRUE(wasLogged("Cannot run calculation: no section loaded"));
  EXPECT_TRUE(modal.dialogs().empty());
}

TEST_F(Toolbar, CancelledOptionsRunNothing)
{
  loadExample();
  ActMan_Manager::self()->clearHistory();
  button(RUNCALC_BTN)->click(); // nothing scripted: the dialog is cancelled
  EXPECT_TRUE(wasLogged("Set Calculations Option..."));
  EXPECT_TRUE(wasLogged("Calculations aborted by user"));
  EXPECT_TRUE(recordedUris().empty());
  // A section without a calculation has no results to hand out: results() throws instead of
  // returning something empty.
  EXPECT_THROW((*SM::SectionSet().begin())->results(), TextException);
}

TEST_F(Toolbar, RunButtonCalculatesWithTheChosenOptionsAndStoresTheResults)
{
  loadExample();
  ActMan_Manager::self()->clearHistory();
  // Only the ultimate strength is unticked. The rest stays as the dialog offers it, so the
  // comparison with a default KVB_CalcOptions below also checks that the dialog's defaults and the
  // class's defaults agree.
  runCalculation([](QDialog& dialog) { dialog.findChild<QCheckBox*>("ckb_CalcUltStren")->setChecked(false); });

  // An assertion that stops the test, because the next check reads element 0.
  ASSERT_EQ(recordedUris().size(), 1u);
  KVB_CalcOptions expected;
  expected.mybCalcUltimateStrengthCheckNet = false;
  EXPECT_EQ(recordedUris()[0], "ui://WSP_Toolbar/QToolButton/RUNCALC_BTN?" + expected.toString());
  EXPECT_NO_THROW((*SM::SectionSet().begin())->results());
  const std::vector<std::string> infos = logged(ML_MSG_INFO);
  // Accepts plain and exponent notation, for example "Calculation done in 0.42 seconds." or
  // 4.2e-05 in place of the number. regex_match needs the whole text to fit, not just a part of
  // it.
  const std::regex done("Calculation done in [0-9.e+-]+ seconds\\.");
  EXPECT_TRUE(std::any_of(infos.begin(), infos.end(), [&done](const std::string& text) { return std::regex_match(text, done); }));
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  EXPECT_TRUE(allEnabled(resultButtons, std::size(resultButtons), true));
  EXPECT_TRUE(action("m_acYield")->isEnabled());
  // Null means that every override cursor set during the run has been restored.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The follow-up selected the section's results.
  EXPECT_EQ(SelMan_Manager::self()->lastSelected(), "select://WSP_Toolbar/" + ActMan_Uri::toPath(**SM::SectionSet().begin()) + "#Results");
  // The views menu now offers the results.
  modal.answerMenu("");
  // The menu's answer is scripted first, because the menu is shown while the click is being
  // handled.
  button(VIEWRESULTS_BTN)->click();
  EXPECT_EQ(modal.menus().back().name, "Results");
}

TEST_F(Toolbar, ReplayedRunActionCalculatesWithoutTheDialog)
{
  loadExample();
  KVB_CalcOptions options;
  options.mybCalcUltimateStrengthCheckNet = false;
  // The options travel in the action's query, so there is nothing to ask. A click on the button
  // differs only in that the dialog supplies the options before the same kind of action is
  // started.
  ActMan_Manager::self()->actionStart(
      ActMan_Action("ui://WSP_Toolbar/QToolButton/RUNCALC_BTN?" + options.toString(), ActMan_Action::Statement));
  EXPECT_TRUE(modal.dialogs().empty());
  EXPECT_NO_THROW((*SM::SectionSet().begin())->results());
}

// The ultimate-strength graph shows the run it was opened on, and every run
// after it: its requirement "not computed" without the hull-girder loads,
// then the complete run's moments.
TEST_F(Toolbar, TheUltimateStrengthGraphFollowsEveryRun)
{
  loadExample();
  // Starts the run as an action with its options in the query, so no dialog answer has to be
  // scripted for any of the three runs.
  const auto replayRun = [](const KVB_CalcOptions& options) {
    ActMan_Manager::self()->actionStart(
        ActMan_Action("ui://WSP_Toolbar/QToolButton/RUNCALC_BTN?" + options.toString(), ActMan_Action::Statement));
  };
  KVB_CalcOptions capacityOnly;
  capacityOnly.mybCalcHullGirderLoads = false;
  replayRun(capacityOnly);
  action("m_acUltStrengthGraph")->trigger();
  const QList<Graph_UltimateStrength*> graphs = window->findChildren<Graph_UltimateStrength*>();
  ASSERT_EQ(graphs.size(), 1);
  // The same graph object is kept through all the runs below; it is never reopened, so later
  // changes can only come from the graph following the runs.
  Graph_UltimateStrength& graph = *graphs.front();
  using M = Graph_UltimateStrength::MomentMarker;
  EXPECT_EQ(graph.markerLabel(M::HoggingRequired), "<qt>M<sub>H Required</sub> not computed</qt>");
  EXPECT_EQ(graph.markerLabel(M::SaggingRequired), "<qt>M<sub>S Required</sub> not computed</qt>");
  EXPECT_FALSE(graph.markerLineShown(M::HoggingRequired));
  EXPECT_TRUE(graph.markerLineShown(M::HoggingUltimate));
  // The ultimate moment itself is computed and its line is shown, but without a required moment
  // there is nothing to judge it against, so its colour is the "not computed" one.
  EXPECT_EQ(graph.ultimateColour(0), Graph_UltimateStrength::notComputedColour());
  EXPECT_FALSE(graph.momentPoints().empty());

  replayRun(KVB_CalcOptions());
  // Refers into the results of this run and is read only before the next run is started.
  const SM_Tech_SectionUltResults& ult = (*SM::SectionSet().begin())->results()->myUltimate;
  // Makes sure that a real requirement exists before the label and the colour are compared with
  // it.
  ASSERT_GT(ult.myM_UH_Rules, 0.0);
  EXPECT_TRUE(graph.markerLabel(M::HoggingRequired).startsWith("<qt>M<sub>H Required</sub> = ")) << graph.markerLabel(0).toStdString();
  EXPECT_TRUE(graph.markerLineShown(M::HoggingRequired));
  // The expected colour is worked out with the graph's own rule from the stored moments. The test
  // thus checks that the rule is applied, without fixing whether the example passes it.
  EXPECT_EQ(graph.ultimateColour(0), Graph_UltimateStrength::hoggingCovered(ult.myM_UH_Rules, ult.myM_UH) ? QColor(Qt::green) : QColor(Qt::red));

  // A run without the ultimate strength leaves nothing of the last one.
  KVB_CalcOptions withoutUltimate;
  withoutUltimate.mybCalcUltimateStrengthCheckNet = false;
  replayRun(withoutUltimate);
  EXPECT_TRUE(graph.momentPoints().empty());
  EXPECT_EQ(graph.ultimateLabel(0), "<qt>M<sub>UH</sub> not computed</qt>");
}

// The graph's image and its print to a PDF file, as the engineer saves
// them from the program: proposed beside the database, named after it, and
// an existing file replaced only after the one question of every program;
// No leaves it byte for byte.
TEST_F(Toolbar, TheGraphsImageAndPdfAreProposedBesideTheDatabaseAndReplacedOnlyAfterTheOneQuestion)
{
  loadExample();
  ActMan_Manager::self()->actionStart(
      ActMan_Action("ui://WSP_Toolbar/QToolButton/RUNCALC_BTN?" + KVB_CalcOptions().toString(), ActMan_Action::Statement));
  action("m_acUltStrengthGraph")->trigger();
  const QList<Graph_UltimateStrength*> graphs = window->findChildren<Graph_UltimateStrength*>();
  ASSERT_EQ(graphs.size(), 1);
  Graph_UltimateStrength& graph = *graphs.front();
  // An empty list makes the test independent of the printers on the machine; the Print button then
  // asks for the path of a PDF file.
  PrinterChoice::setInstalledPrinters([] { return std::vector<std::string>{}; });
  ScratchDir scratch;
  const std::filesystem::path database = exampleDatabase();
  struct Case
  {
    const char* button;
    const char* file;
    std::string proposed;
  };
  // A database dir/ship.ke2 gives the proposals dir/ship.jpg and dir/ship.pdf. replace_extension
  // changes the path it is called on, hence the copies of database.
  const Case cases[] = {{"Save", "graph.jpg", std::filesystem::path(database).replace_extension(".jpg").string()},
                        {"Print", "graph.pdf", std::filesystem::path(database).replace_extension(".pdf").string()}};
  for (const Case& c : cases) {
    const std::string path = (scratch / c.file).string();
    const std::string earlier = std::string("an earlier ") + c.file + "\r\n";
    // Binary mode keeps the line end as written, which the byte comparison needs. The unnamed
    // stream is destroyed at the end of the statement, so the file is complete and closed before
    // the click.
    std::ofstream(path, std::ios::binary) << earlier;
    auto* button = graph.findChild<QToolButton*>(c.button);
    ASSERT_NE(button, nullptr) << c.button;

    // No: the prompt again, cancelled here; nothing written.
    prompts.prompts.clear();
    prompts.messages.clear();
    // Only one path is scripted although two prompts are expected: the first takes it, and after
    // the No the second finds none and counts as cancelled.
    prompts.files = {path};
    prompts.answers = {WinPrompts::Answer::No};
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(prompts.prompts.size(), 2u) << c.button;
    // What the program proposes is checked apart from the path chosen: the proposal lies beside
    // the database, while the file really written goes to the scratch directory.
    EXPECT_EQ(prompts.prompts[0].proposedPath, c.proposed) << c.button;
    ASSERT_EQ(prompts.messages.size(), 1u) << c.button;
    EXPECT_EQ(prompts.messages[0].title, "Overriding " + path) << c.button;
    EXPECT_EQ(prompts.messages[0].text, "File " + path + " already exists <p><b>Do you want to override it?</b>") << c.button;
    EXPECT_EQ(ScratchDir::read(path), earlier) << c.button;

    // Yes: replaced whole.
    prompts.messages.clear();
    prompts.files = {path};
    prompts.answers = {WinPrompts::Answer::Yes};
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(prompts.messages.size(), 1u) << c.button;
    EXPECT_NE(ScratchDir::read(path), earlier) << c.button;
  }
  // An empty function takes the place of the list set above, so that it does not reach later
  // tests.
  PrinterChoice::setInstalledPrinters({});
  // The first bytes tell the format where the file name cannot: a PDF file starts with "%PDF-" and
  // a JPEG file with FF D8.
  EXPECT_EQ(ScratchDir::read(scratch / "graph.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(ScratchDir::read(scratch / "graph.jpg").substr(0, 2), "\xff\xd8");
  EXPECT_EQ(scratch.entries(), 2u) << "no temporary file left";
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
}

TEST_F(Toolbar, AFailedRunLeavesTheResultViewsDisabledUntilTheNextSuccess)
{
  loadExample();
  SM_Tech_Ship* ship = WSP_Program::state().currentShip;
  // The section stays loaded, so the button is enabled and the run starts, but the manager stops
  // it at the missing ship.
  WSP_Program::state().currentShip = nullptr; // the manager refuses a run without ship
  runCalculation();
  // Put back before anything is checked, so that the second run and the clean-up find the ship
  // again.
  WSP_Program::state().currentShip = ship;
  EXPECT_TRUE(wasLogged("Not a valid Ship pointer in KVB_RulesOverallManager --- Calculation aborted"));
  EXPECT_TRUE(allEnabled(resultButtons, std::size(resultButtons), false));
  EXPECT_FALSE(action("m_acYield")->isEnabled());
  // The cursor has to be restored on the failing path too, not only after a successful run.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The failure must leave nothing behind that blocks a new run. Each call scripts its own dialog
  // answer, so the second run is asked for its options again.
  runCalculation();
  EXPECT_TRUE(allEnabled(resultButtons, std::size(resultButtons), true));
}

TEST_F(Toolbar, ReportButtonAndMenuEntryOpenTheReportDialog)
{
  loadExample();
  button(GENERATEREPORT_BTN)->click();
  action("m_acReportGeneration")->trigger();
  // One dialog from the button and one from the menu entry. Neither has a scripted answer, so each
  // ends as cancelled and leaves one "aborted" warning.
  ASSERT_EQ(modal.dialogs().size(), 2u);
  for (const WSP_Modal::Shown& shown : modal.dialogs())
    EXPECT_EQ(shown.caption, "KVB Report Configuration ");
  const std::vector<std::string> warnings = logged(ML_MSG_WARNING);
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Report generation aborted"), 2); // nobody answered
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Generate Report is not available yet."), 0);
}

TEST_F(Toolbar, ReportWithoutSectionIsAnError)
{
  // Started through the action manager instead of the menu entry, so the check for a section is
  // reached whatever state the entry is in.
  ActMan_Manager::self()->actionStart(ActMan_Action("ui://WSP_MainWindow/QAction/m_acReportGeneration", ActMan_Action::Statement));
  EXPECT_TRUE(wasLogged("Cannot generate report: no section loaded"));
  EXPECT_TRUE(modal.dialogs().empty());
}

TEST_F(Toolbar, PressuresButtonShowsTheArrowsOfTheCalculatedPressures)
{
  loadExample();
  EXPECT_FALSE(button(PRESSURES_BTN)->isEnabled()); // before a calculation
  runCalculation();
  button(PRESSURES_BTN)->click();
  EXPECT_TRUE(button(PRESSURES_BTN)->isChecked());
  ASSERT_EQ(sketchTab()->currentViewId(), 7);
  int arrows = 0;
  // The view holds items of many kinds, so the arrows are picked out by their class; each match
  // adds one to the count.
  for (QGraphicsItem* item : sketchTab()->sketch()->currentView()->items())
    arrows += dynamic_cast<SkObj_PressArrow*>(item) != nullptr;
  // A lower bound is enough to show that the pressures are drawn, without tying the test to the
  // exact number of arrows.
  EXPECT_GT(arrows, 20);
}

TEST_F(Toolbar, PressuresButtonMakesTheControlPanelWhoseChoicesRedrawTheArrows)
{
  loadExample();
  runCalculation();
  ActMan_Manager::self()->clearHistory();
  WSP_FormsViewer* forms = window->getFormsWindow()->getFormsViewer();
  // The panel does not exist until the pressures are first shown; the click below makes it.
  EXPECT_FALSE(forms->hasControlPanel());
  button(PRESSURES_BTN)->click();
  ASSERT_TRUE(forms->hasControlPanel());
  WSP_ControlPanel* panel = forms->getControlPanel();
  // The published choice is a follow-up that the history does not keep;
  // the panel starts on a valid load case.
  for (const std::string& uri : recordedUris())
    EXPECT_EQ(uri.find("WSP_ControlPanel"), std::string::npos) << uri;
  // The choices the panel starts with: the section's sea and air compartment, index 0 in each
  // list, and a scale of 1, which leaves the arrows at their plain length.
  const WSP_CP_PressureData first = panel->getPressureData();
  EXPECT_EQ(first.compartment, (*SM::SectionSet().begin())->seaAndAirComp());
  EXPECT_EQ(first.loadCase, 0);
  EXPECT_EQ(first.loadingCond, 0);
  EXPECT_EQ(first.pressureType, 0);
  EXPECT_DOUBLE_EQ(first.arrowScale, 1.0);
  const auto arrows = [this] {
    // Keyed by the arrow's address, so that comparing two maps tells rescaled arrows from newly
    // made ones.
    std::map<SkObj_PressArrow*, double> drawn;
    for (QGraphicsItem* item : sketchTab()->sketch()->currentView()->items())
      if (auto* arrow = dynamic_cast<SkObj_PressArrow*>(item))
        drawn[arrow] = arrow->drawnLength();
    return drawn;
  };
  const std::map<SkObj_PressArrow*, double> before = arrows();
  ASSERT_FALSE(before.empty());
  // The slider only rescales the arrows drawn: the same arrows, 10^0.5
  // times longer at 20 (the scale as the query writes it).
  panel->findChild<QSlider*>("ARROW_SLIDER")->setValue(20);
  const std::map<SkObj_PressArrow*, double> after = arrows();
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [arrow, length] : before) {
    // The address is looked up among the arrows drawn now before the arrow is used below: had the
    // slider redrawn them, the old pointer would no longer be valid.
    ASSERT_EQ(after.count(arrow), 1u);
    // The factor is the rounded 3.16228 and not the square root of 10 (3.16227766...). The arrows
    // take the scale from the query text, and for a length of 1 the difference of about 2e-6 would
    // already exceed the tolerance.
    EXPECT_NEAR(after.at(arrow), length * 3.16228, 1e-9);
    EXPECT_DOUBLE_EQ(arrow->scaleFactor(), 3.16228);
  }
  EXPECT_NE(recordedUris().back().find("myScaleFactor=3.16228;"), std::string::npos) << recordedUris().back();
  forms->deleteControlPanel();
  EXPECT_FALSE(forms->hasControlPanel());
}

TEST(ControlPanelScale, SliderPositionsGiveTheirScales)
{
  // The scale is 10 to the power of position / 40: -40 gives 0.1, 0 gives 1, 20 gives 10^0.5 or
  // about 3.16228, and 40 gives 10.
  EXPECT_DOUBLE_EQ(WSP_ControlPanel::sliderToScale(-40, 0, 40), 0.1);
  EXPECT_DOUBLE_EQ(WSP_ControlPanel::sliderToScale(0, 0, 40), 1.0);
  EXPECT_NEAR(WSP_ControlPanel::sliderToScale(20, 0, 40), 3.16228, 1e-5);
  EXPECT_DOUBLE_EQ(WSP_ControlPanel::sliderToScale(40, 0, 40), 10.0);
  // A slider range of no width has no scale and is refused with an exception; so is a pressure
  // type past the last one, 2.
  EXPECT_THROW(WSP_ControlPanel::sliderToScale(1, 0, 0), GuiTextException);
  EXPECT_THROW(WSP_ControlPanel::pressureTypeName(3), GuiTextException);
  EXPECT_EQ(WSP_ControlPanel::pressureTypeName(2), "Total (Ptot)");
}

TEST_F(Toolbar, ColourMapActionsShowTheirViewOnce)
{
  loadExample();
  runCalculation();
  // The type is set afterwards, so the same URI can be started both as a follow-up, which shows
  // the view, and as a statement, which does not.
  const auto colourMap = [](const std::string& viewId, ActMan_Action::actionType type) {
    ActMan_Action action("select://noAuth/COLOR_MAP?viewId&eq;" + viewId, ActMan_Action::Statement);
    action.__setType(type);
    ActMan_Manager::self()->actionStart(action);
  };
  colourMap("27", ActMan_Action::FollowUp);
  EXPECT_EQ(sketchTab()->currentViewId(), 27);
  EXPECT_EQ(SK2D_ColorMapLegend::current().title(), "Strake Ratio: Envelope of all ratios");
  // The summary pane shows the legend of the view, row by row.
  const QString legendPage = window->getFormsWindow()->viewer()->toHtml();
  EXPECT_TRUE(legendPage.contains("Color Map for Strake Ratio: Envelope of all ratios")) << legendPage.toStdString();
  // The page is HTML, so the row texts are compared in escaped form: a "<" in a row stands there
  // as "&lt;".
  for (const SK2D_ColorMapLegend::Row& row : SK2D_ColorMapLegend::current().rows())
    EXPECT_TRUE(legendPage.contains(row.text.toHtmlEscaped())) << row.text.toStdString();
  // Without this check the loop above would also pass for a legend with no rows.
  EXPECT_FALSE(SK2D_ColorMapLegend::current().rows().isEmpty());
  // View ids that are out of range or not numbers are dropped quietly: view 27 stays, and the
  // check at the end finds no error logged.
  for (const char* ignored : {"47", "-1", "x", ""})
    colourMap(ignored, ActMan_Action::FollowUp);
  colourMap("9", ActMan_Action::Statement);
  EXPECT_EQ(sketchTab()->currentViewId(), 27);
  // The zones view has its own legend, with a row for each zone list.
  action("m_acUltZones")->trigger();
  EXPECT_EQ(sketchTab()->currentViewId(), 45);
  EXPECT_EQ(SK2D_ColorMapLegend::current().title(), "Ultimate Strength Zones");
  EXPECT_EQ(SK2D_ColorMapLegend::current().rows().size(), 4);
  // Choosing the zones a second time keeps their view; the action does not toggle back to the one
  // before.
  action("m_acUltZones")->trigger();
  EXPECT_EQ(sketchTab()->currentViewId(), 45);
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
}

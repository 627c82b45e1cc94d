// The toolbar's command table, the one home of the calculation run, and the
// one owner of the project's ship.
#include "ActMan_Uri.h"
#include "KVB_CalcOptions.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "ScratchDir.h"
#include "ShellTest.h"
#include "WSP_CalculationController.h"
#include "WSP_DlgCalcOptions.h"
#include "WSP_ProjectLifeCycle.h"
#include "WSP_Toolbar.h"
#include "__mlException.h"

#include <QDialog>
#include <QToolButton>
#include <functional>
#include <map>
#include <set>

using namespace WSP_ToolbarButtons;

namespace {
using Decode = void (WSP_Toolbar::*)(const ActMan_Action&);

// A calculation controller that notes every run before doing it.
class WatchedCalculation : public WSP_CalculationController
{
public:
  // The list is held by reference, so the test sees every entry at once; it belongs to the
  // fixture.
  WatchedCalculation(WSP_MainWindowBase& window, std::vector<std::string>& runs) : WSP_CalculationController(window), myRuns(runs) {}
  void run(const ActMan_Action& action) override
  {
    // Noted before the base class runs, so a run that fails or throws is counted too. Only the
    // query is kept, which is the options text the tests compare with.
    myRuns.push_back(action.query());
    WSP_CalculationController::run(action);
  }

private:
  std::vector<std::string>& myRuns;
};

// A ship that counts its deletions.
class CountedShip : public SM_Tech_Ship
{
public:
  // The counter is held by reference and has to outlive the ship, because the destructor still
  // writes to it.
  explicit CountedShip(int& deletions) : myDeletions(deletions) {}
  ~CountedShip() override { ++myDeletions; }

private:
  int& myDeletions;
};

// Starts the action and gives back the text of the fatal exception it ends in. Other exceptions,
// such as the mlError of an unknown object, are not caught here and reach the caller. The text for
// the case without an exception keeps a failed comparison readable.
std::string toolbarFatalTextOf(const std::string& uri)
{
  try {
    ActMan_Manager::self()->actionStart(ActMan_Action(uri, ActMan_Action::Statement));
  } catch (const ML::__mlException<ML::__mlFatal>& fatal) {
    return fatal.text();
  }
  return "(nothing thrown)";
}
} // namespace

// Fixture for the tests of the command table, the calculation controller and the ship's ownership.
// Some tests call TearDown and SetUp themselves to get a fresh program, so whatever was installed
// in the window, such as the watching controller, has to be installed again afterwards.
class ToolbarCommands : public ShellTest
{
protected:
  WSP_Toolbar* toolbar() const { return window->getToolbar(); }
  // Every run from now on is noted in `runs`.
  void SetUp() override
  {
    WSP_DlgCalcOptions::resetRemembered();
    ShellTest::SetUp();
  }
  // Hands the window a controller that notes its runs. It has to be called after SetUp and before
  // the run to be noted.
  void watchRuns() { window->setCalculation(std::make_unique<WatchedCalculation>(*window, runs)); }
  // Judges by the yield action, which is enabled once a calculation has succeeded; the section's
  // results are not read.
  bool resultsReady() const { return !SM::SectionSet().empty() && action("m_acYield")->isEnabled(); }

  std::vector<std::string> runs;
};

TEST_F(ToolbarCommands, EveryButtonHasOneRowWithItsOwnOperation)
{
  // Written out here on purpose as a second list: a row added to, removed from or changed in the
  // toolbar's table has to be matched by hand.
  const std::map<std::string, Decode> expected = {
      {RUNCALC_BTN, &WSP_Toolbar::runCalculation},     {VIEWRESULTS_BTN, &WSP_Toolbar::showViewMenu},
      {GENERATEREPORT_BTN, &WSP_Toolbar::generateReport}, {PANELS_BTN, &WSP_Toolbar::showObjectView},
      {NODES_BTN, &WSP_Toolbar::showObjectView},       {COMPARTMENTS_BTN, &WSP_Toolbar::showObjectView},
      {GEOMPROPERTIES_BTN, &WSP_Toolbar::showResultView}, {SECTMODULI_BTN, &WSP_Toolbar::showResultView},
      {STRAKES_BTN, &WSP_Toolbar::showObjectView},     {LONGSTIFFS_BTN, &WSP_Toolbar::showObjectView},
      {TRANSVSTIFFS_BTN, &WSP_Toolbar::showObjectView}, {EPPS_BTN, &WSP_Toolbar::showObjectView},
      {PRESSURES_BTN, &WSP_Toolbar::showObjectView},   {ZOOMIN_BTN, &WSP_Toolbar::zoom},
      {NOZOOM_BTN, &WSP_Toolbar::noZoom},
  };
  std::set<std::string> seen;
  for (const WSP_ToolbarCommand& command : WSP_Toolbar::commands()) {
    // insert() reports false in second when the name is already there, which is how a repeated row
    // is found.
    EXPECT_TRUE(seen.insert(command.button).second) << command.button << " has two rows";
    // Stops the test for an unknown button, because at() in the next check would throw.
    ASSERT_EQ(expected.count(command.button), 1u) << command.button;
    EXPECT_TRUE(command.decode == expected.at(command.button)) << command.button;
    EXPECT_NE(toolbar()->button(command.button), nullptr) << command.button;
  }
  // Every button of the toolbar has its row.
  for (const QToolButton* button : toolbar()->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
    if (button->objectName().endsWith("_BTN")) {
      // Looks from the other side: a button placed on the toolbar without a row is found here.
      // Buttons whose names lack the suffix are passed over.
      EXPECT_EQ(seen.count(button->objectName().toStdString()), 1u) << button->objectName().toStdString();
    }
  // Every row was found in expected and none came twice, so equal sizes mean that no expected
  // button is without a row.
  EXPECT_EQ(seen.size(), expected.size());
}

TEST_F(ToolbarCommands, EachViewRowPressesItsOwnButtonOnly)
{
  loadExample();
  for (const WSP_ToolbarCommand& command : WSP_Toolbar::commands()) {
    if (command.decode != &WSP_Toolbar::showObjectView)
      continue;
    // Starts the action without a click, so PRESSURES_BTN is covered as well, although it is
    // disabled before a calculation.
    ActMan_Manager::self()->actionStart(ActMan_Action(std::string("ui://WSP_Toolbar/QToolButton/") + command.button, ActMan_Action::Statement));
    for (const WSP_ToolbarCommand& other : WSP_Toolbar::commands())
      if (toolbar()->button(other.button)->isCheckable()) {
        // Goes over all checkable buttons, so the zoom button must be released too, not only the
        // other views.
        EXPECT_EQ(toolbar()->button(other.button)->isChecked(), std::string(other.button) == command.button)
            << command.button << " decoded, " << other.button;
      }
  }
  // A result view releases them all.
  ActMan_Manager::self()->actionStart(ActMan_Action("ui://WSP_Toolbar/QToolButton/SECTMODULI_BTN", ActMan_Action::Statement));
  EXPECT_FALSE(toolbar()->isObjectViewOn());
}

TEST_F(ToolbarCommands, ActionsWithoutARowAreReportedAsBefore)
{
  // The toolbar is the parent: that lets the action find the widget by name, and Qt deletes it
  // with the toolbar.
  auto* notAButton = new QWidget(toolbar());
  notAButton->setObjectName("NOT_A_BTN");
  EXPECT_EQ(toolbarFatalTextOf("ui://WSP_Toolbar/QWidget/NOT_A_BTN"), "Unable to decode action from WSP_Toolbar: QWidget/NOT_A_BTN");
  std::string missing;
  // A name that fits no object raises mlError and not mlFatal, so toolbarFatalTextOf cannot be
  // used here.
  try {
    ActMan_Manager::self()->actionStart(ActMan_Action("ui://WSP_Toolbar/QToolButton/NO_SUCH_BTN", ActMan_Action::Statement));
  } catch (const ML::__mlException<ML::__mlError>& error) {
    missing = error.text();
  }
  EXPECT_NE(missing.find("(no object)"), std::string::npos) << missing;
  // A button without a row is decoded into nothing.
  auto* extra = new QToolButton(toolbar());
  extra->setObjectName("EXTRA_BTN");
  watchRuns();
  EXPECT_NO_THROW(ActMan_Manager::self()->actionStart(ActMan_Action("ui://WSP_Toolbar/QToolButton/EXTRA_BTN", ActMan_Action::Statement)));
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(modal.menus().empty());
}

TEST_F(ToolbarCommands, TheRunButtonRunsThroughTheCalculationController)
{
  loadExample();
  watchRuns();
  ActMan_Manager::self()->clearHistory();
  // One answer for one click: the second click below finds none left, which cancels its dialog.
  modal.answerDialog([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
  toolbar()->button(RUNCALC_BTN)->click();
  ASSERT_EQ(recordedUris().size(), 1u);
  const std::string prefix = "ui://WSP_Toolbar/QToolButton/RUNCALC_BTN?";
  // rfind with position 0 can match only at the start of the text, so this checks that the URI
  // begins with the prefix.
  ASSERT_EQ(recordedUris()[0].rfind(prefix, 0), 0u) << recordedUris()[0];
  const std::string options = recordedUris()[0].substr(prefix.size());
  EXPECT_FALSE(options.empty());
  // The text recorded in the history and the one the controller received must be the same, or a
  // replay would calculate with other options.
  EXPECT_EQ(runs, std::vector<std::string>{options});
  EXPECT_TRUE(resultsReady());
  // Cancelled, the dialog runs nothing.
  toolbar()->button(RUNCALC_BTN)->click();
  EXPECT_EQ(runs.size(), 1u);
}

TEST_F(ToolbarCommands, ADirectCallAndHistoryNavigationRunThroughTheController)
{
  loadExample();
  watchRuns();
  KVB_CalcOptions options;
  options.mybCalcUltimateStrengthCheckNet = false;
  const ActMan_Action run("ui://WSP_Toolbar/QToolButton/RUNCALC_BTN?" + options.toString(), ActMan_Action::Statement);
  // Calls the controller without the action manager, so neither a button nor the dialog takes
  // part.
  window->calculation().run(run);
  EXPECT_EQ(runs, std::vector<std::string>{options.toString()});
  EXPECT_TRUE(resultsReady());
  EXPECT_TRUE(modal.dialogs().empty());
  // The run action, however started, comes to the same place.
  ActMan_Manager::self()->actionStart(run);
  EXPECT_EQ(runs, (std::vector<std::string>{options.toString(), options.toString()}));
}

TEST_F(ToolbarCommands, AReplayedScriptRunsThroughTheControllerWithoutTheDialog)
{
  ScratchDir dir;
  // The same entry starts the recording here and ends it further down, where it asks for the file.
  // The load and the run lie in between, so both are in the script.
  action("m_acFileRecordScript")->trigger();
  loadExample();
  modal.answerDialog([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
  toolbar()->button(RUNCALC_BTN)->click();
  // Given without an extension; the script is opened below as run.xml, so saving adds it.
  prompts.files.push_back((dir / "run").string());
  action("m_acFileRecordScript")->trigger();

  // Starts the program afresh, so that the section and the results checked below can only come
  // from the script. The scratch directory is a local of the test and outlives this step.
  TearDown();
  SetUp();
  // The new window has its own controller, so the watching one is installed again.
  watchRuns();
  // The count is taken as a baseline, so that dialogs shown earlier do not matter; only a new one
  // would raise it.
  const std::size_t dialogsBefore = modal.dialogs().size();
  prompts.files.push_back((dir / "run.xml").string());
  action("m_acFileOpenScript")->trigger();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NE(runs[0].find("mybCalcGeomPropGross=1;"), std::string::npos) << runs[0];
  for (const std::string& text : logged(ML_MSG_ERROR)) ADD_FAILURE() << text;
  for (const std::string& text : logged(ML_MSG_FATAL)) ADD_FAILURE() << text;
  EXPECT_TRUE(resultsReady());
  EXPECT_EQ(modal.dialogs().size(), dialogsBefore); // no options dialog
}

TEST_F(ToolbarCommands, TheShipIsDeletedOnceWhateverReplacesIt)
{
  struct Case
  {
    const char* what;
    std::function<void()> replace;
  };
  // Five ways to lose the open ship. The lambdas capture the fixture and not the window, so each
  // works on the window of its own round.
  const Case cases[] = {
      {"load", [this] { loadExample(); }},
      {"reload of another section", [this] { loadExample(2); }},
      {"File New", [this] { action("m_acFileNew")->trigger(); }},
      {"File Close", [this] { action("m_acFileClose")->trigger(); }},
      {"shutdown", [] { WSP_StartUp::shutDown(); }},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    loadExample();
    // Declared before the ship and still in scope after the shutdown at the end of the round, so a
    // late deletion is counted as well.
    int deletions = 0;
    auto ship = std::make_unique<CountedShip>(deletions);
    // Kept only to compare addresses before the replacement; afterwards the ship is gone and the
    // pointer is no longer used.
    SM_Tech_Ship* counted = ship.get();
    window->project().replaceShip(std::move(ship));
    EXPECT_EQ(WSP_Program::currentShip(), counted) << c.what;
    c.replace();
    EXPECT_EQ(deletions, 1) << c.what;
    // After the shutdown case there is no main window left, so only the deletion count can be
    // checked.
    if (WSP_Program::mainWindow() != nullptr) {
      // The ship that replaced it may sit at the freed address: it is told
      // apart by its class, not by its pointer.
      EXPECT_EQ(dynamic_cast<CountedShip*>(WSP_Program::currentShip()), nullptr) << c.what;
      EXPECT_EQ(WSP_Program::currentShip(), window->project().ship()) << c.what;
      // Further commands delete only ships of their own.
      loadExample();
      action("m_acFileClose")->trigger();
      EXPECT_EQ(WSP_Program::currentShip(), nullptr) << c.what;
      EXPECT_EQ(window->project().ship(), nullptr) << c.what;
    }
    // For the shutdown case this is the second call; the count must still be 1, so a repeated
    // shutdown deletes nothing twice.
    WSP_StartUp::shutDown();
    EXPECT_EQ(deletions, 1) << c.what;
  }
}

TEST_F(ToolbarCommands, AFailedLoadKeepsTheOpenShip)
{
  loadExample();
  SM_Tech_Ship* open = WSP_Program::currentShip();
  // The path does not exist, so the load fails. The open ship may be given up only once a new one
  // has been read.
  ActMan_Manager::self()->actionStart(ActMan_Action(
      "ui://WSP_MainWindow/QAction/m_acFileOpen?" + WSP_ProjectLifeCycle::loadQuery("/no/such/file.ke2", 1), ActMan_Action::Statement));
  // Both the program's and the project's pointer must still name the same ship, or one of them
  // would be left pointing to a deleted object.
  EXPECT_EQ(WSP_Program::currentShip(), open);
  EXPECT_EQ(window->project().ship(), open);
}

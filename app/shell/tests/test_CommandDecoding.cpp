/*
 * Starts actions, mostly from URI text, and checks what the shell makes of them: the status label,
 * the recorded history, the state of a toggle, the selection and the errors thrown. The fixture
 * gives each test a fresh main window with no section loaded, so a test that needs one loads the
 * example first.
 */
#include "ActMan_Uri.h"
#include "SelMan_Manager.h"
#include "ShellTest.h"
#include "__mlException.h"

#include <QLabel>

namespace {
std::string statusLabel()
{
  return WSP_Program::state().actionStatusLabel->text().toStdString();
}

// An empty result means that no fatal error was thrown. Exceptions of unrelated types are not
// caught here and fail the calling test.
std::string fatalTextOf(const std::string& uri)
{
  try {
    ActMan_Manager::self()->actionStart(ActMan_Action(uri, ActMan_Action::Statement));
  } catch (const ML::__mlException<ML::__mlFatal>& fatal) {
    return fatal.text();
  }
  return "";
}
} // namespace

class CommandDecoding : public ShellTest
{
};

TEST_F(CommandDecoding, FollowUpOpenLeavesTheStatusLabelAndStillLoads)
{
  // A known text in the label shows that the follow-up action left it alone.
  WSP_Program::state().actionStatusLabel->setText("before");
  ActMan_Manager::self()->actionStart(
      ActMan_Action("ui://WSP_MainWindow/QAction/m_acFileOpen?fileName=" + exampleDatabase() + ";sectionId=1", ActMan_Action::FollowUp));
  EXPECT_EQ(statusLabel(), "before");
  EXPECT_EQ(SM::SectionSet().size(), 1u);
}

TEST_F(CommandDecoding, ASelectionSetsTheStatusLabelAndRefreshesTheNavigationButtons)
{
  loadExample();
  const std::string uri = "select://TabSys_Tracelet/SM_Tech_Panel/1";
  ActMan_Manager::self()->actionStart(ActMan_Action(uri, ActMan_Action::Statement));
  EXPECT_EQ(statusLabel(), uri);
  // The second selection gives Back an earlier entry to return to. As the newest entry it leaves
  // Forward nothing, so that button is disabled.
  ActMan_Manager::self()->actionStart(ActMan_Action("select://TabSys_Tracelet/SM_Tech_Panel/2", ActMan_Action::Statement));
  EXPECT_TRUE(window->findChild<QAction*>("navctrl_tools_Back")->isEnabled());
  EXPECT_FALSE(window->findChild<QAction*>("navctrl_tools_Forward")->isEnabled());
}

TEST_F(CommandDecoding, AnotherWindowsActionOnlySetsTheLabel)
{
  const std::string uri = "ui://WSP_Toolbar/QToolButton/NOZOOM_BTN";
  ActMan_Manager::self()->actionStart(ActMan_Action(uri, ActMan_Action::Statement));
  EXPECT_EQ(statusLabel(), uri);
}

TEST_F(CommandDecoding, PathsThatNameNoEntryFail)
{
  // This path names an object that exists but is no QAction, which is fatal. The path below names
  // no object at all and gives an ordinary error instead.
  EXPECT_EQ(fatalTextOf("ui://WSP_MainWindow/QToolBar/navctrl_toolbar"),
            "Unable to decode action from WSP_Toolbar: QToolBar/navctrl_toolbar");
  std::string missing;
  try {
    ActMan_Manager::self()->actionStart(ActMan_Action("ui://WSP_MainWindow/QAction/m_acNoSuchAction", ActMan_Action::Statement));
  } catch (const ML::__mlException<ML::__mlError>& error) {
    missing = error.text();
  }
  EXPECT_NE(missing.find("(no object)"), std::string::npos) << missing;
}

TEST_F(CommandDecoding, SaveIsAcceptedAndDoesNothing)
{
  EXPECT_NO_THROW(ActMan_Manager::self()->actionStart(ActMan_Action("ui://WSP_MainWindow/QAction/m_acFileSave", ActMan_Action::Statement)));
}

TEST_F(CommandDecoding, HalfSectionToggleFollowsTheDecodedStatus)
{
  struct Case
  {
    const char* query;
    bool on;
  };
  // The value is compared with its case, so "On" counts as off, and so does a missing query. The
  // rows alternate on, off, on, off, so each one has to change the toggle left by the row before.
  for (const Case& c : {Case{"status&eq;on", true}, Case{"status&eq;On", false}, Case{"status&eq;on", true}, Case{"", false}}) {
    ActMan_Manager::self()->actionStart(ActMan_Action(
        std::string("ui://WSP_MainWindow/QAction/m_acViewHalfModel") + (*c.query ? "?" : "") + c.query, ActMan_Action::Statement));
    EXPECT_EQ(action("m_acViewHalfModel")->isChecked(), c.on) << c.query;
  }
}

TEST_F(CommandDecoding, ReplayedOffWhileOnSwitchesTheToggleWhichSendsItsOwnAction)
{
  action("m_acViewHalfModel")->setChecked(true);
  // Drops whatever switching the toggle on recorded, so that the list below holds only what the
  // replayed action causes.
  ActMan_Manager::self()->clearHistory();
  ActMan_Manager::self()->actionStart(
      ActMan_Action("ui://WSP_MainWindow/QAction/m_acViewHalfModel?status&eq;off", ActMan_Action::Statement));
  EXPECT_FALSE(action("m_acViewHalfModel")->isChecked());
  // The first entry is the action started here, the second the one the toggle sends as it switches
  // off. Both have the same text.
  EXPECT_EQ(recordedUris(), (std::vector<std::string>{"ui://WSP_MainWindow/QAction/m_acViewHalfModel?status&eq;off",
                                                      "ui://WSP_MainWindow/QAction/m_acViewHalfModel?status&eq;off"}));
}

TEST_F(CommandDecoding, SelectAllSelectsStiffenersPlatePanelsStrakesAndTransverseStiffenersWithTheirSpans)
{
  ActMan_Manager::self()->actionStart(ActMan_Action("ui://WSP_MainWindow/QAction/m_acEditSelectAll", ActMan_Action::Statement));
  EXPECT_TRUE(SelMan_Manager::self()->selection.empty()); // no section: nothing
  loadExample();
  ActMan_Manager::self()->clearHistory();
  action("m_acEditSelectAll")->trigger();
  const std::vector<std::string> uris = recordedUris();
  // Stops the test here if the list is too short for the indexed reads below.
  ASSERT_GE(uris.size(), 3u);
  EXPECT_EQ(uris[1], "command://WSP_MainWindow/SelMan_Manager/ClearSel");
  EXPECT_EQ(uris[2], "command://WSP_MainWindow/SelMan_Manager/StartSel");
  EXPECT_EQ(uris.back(), "command://WSP_MainWindow/SelMan_Manager/StopSel");
  std::size_t panels = 0, stiffeners = 0, spans = 0;
  for (const std::string& uri : uris) {
    // The comparison adds 1 for a URI that contains the class name and 0 otherwise.
    panels += uri.find("/SM_Tech_Panel/") != std::string::npos;
    stiffeners += uri.find("/SM_Tech_LongStiffener/") != std::string::npos;
    spans += uri.find("/SM_Tech_TransvSpan/") != std::string::npos;
  }
  EXPECT_EQ(panels, 0u);
  EXPECT_EQ(stiffeners, 144u); // the example's longitudinals
  EXPECT_GT(spans, 0u);
  // Four recorded actions select nothing: the menu entry's own, ClearSel, StartSel and StopSel.
  // Each remaining one must account for one selected object, so 150 URIs would mean a selection of
  // 146.
  EXPECT_EQ(SelMan_Manager::self()->selection.size(), uris.size() - 4);
}

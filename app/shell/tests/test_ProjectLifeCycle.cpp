/*
 * Follows a project through opening, failing to open, closing and leaving the program, and checks
 * the ship, the sections, the title, the tabs, the menus and the messages after each. A load is
 * started either by a statement whose query names the file and the section, or by triggering the
 * open action with prompt answers queued beforehand. A malformed query throws to the caller,
 * whereas a file or section that cannot be loaded ends as a fatal message in the window. The ship
 * and the section set are program-wide, so the tests read them without going through the window.
 */
#include "ActMan_Uri.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "SelMan_Manager.h"
#include "ShellTest.h"
#include "TabSys_Container.h"
#include "WSP_ActionGroup.h"
#include "WSP_ProjectLifeCycle.h"
#include "WSP_QtPrompts.h"
#include "__mlException.h"

#include <QTabWidget>

namespace {
// Runs the open action with its query already filled in, so no prompt is needed. Errors thrown by
// the action pass on to the caller.
void startLoad(const QObject& sender, const std::string& query)
{
  ActMan_Manager::self()->actionStart(
      ActMan_Action(ActMan_Uri::scheme_ui, sender, "QAction/m_acFileOpen", query, "", ActMan_Action::Statement));
}

// Gives the text of the error thrown, or an empty string when nothing was thrown. A load that only
// logs a fatal message therefore also returns an empty string.
std::string errorOfLoad(const QObject& sender, const std::string& query)
{
  try {
    startLoad(sender, query);
  } catch (const ML::__mlException<ML::__mlError>& error) {
    return error.text();
  }
  return "";
}
} // namespace

class ProjectLifeCycle : public ShellTest
{
};

// An empty project differs from a closed one: here a ship exists and two tabs stand, while after a
// close the ship is null and no tab is left.
TEST_F(ProjectLifeCycle, StartsWithAnEmptyProject)
{
  ASSERT_NE(WSP_Program::currentShip(), nullptr);
  EXPECT_TRUE(SM::SectionSet().empty());
  EXPECT_EQ(window->windowTitle(), "Pelk KVB v1.8.0");
  EXPECT_EQ(window->getTabContainer()->tabWidget()->count(), 2);
  EXPECT_FALSE(window->group("m_dagCheck")->isGroupEnabled());
  EXPECT_FALSE(window->group("m_dagResults")->isGroupEnabled());
}

TEST_F(ProjectLifeCycle, LoadingTheFullSectionShowsItWholeAndNamesTheFile)
{
  loadExample(1);
  // Stops the test at once if nothing was loaded, because its end dereferences the first section
  // of the set.
  ASSERT_EQ(SM::SectionSet().size(), 1u);
  ASSERT_EQ(WSP_Program::currentShip()->getSectionList().size(), 1u);
  EXPECT_EQ(window->windowTitle(), QString::fromStdString("Pelk KVB v1.8.0 - " + exampleDatabase()));
  EXPECT_FALSE(action("m_acViewHalfModel")->isChecked());
  EXPECT_TRUE(wasLogged("Visualizing full section (asymmetric section)"));
  EXPECT_TRUE(wasLogged("Data successfully loaded"));
  EXPECT_TRUE(window->group("m_dagCheck")->isGroupEnabled());
  // Loading data enables the checks but not the results; no calculation has run at this point.
  EXPECT_FALSE(window->group("m_dagResults")->isGroupEnabled());
  // An override cursor left on Qt's stack would stay on show for the whole application after the
  // load.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The follow-ups: the open action without query, then the section selected
  // with its data.
  const std::string section = ActMan_Uri::toPath(**SM::SectionSet().begin());
  EXPECT_EQ(SelMan_Manager::self()->lastSelected(), "select://WSP_MainWindow/" + section + "#Data");
}

// The counterpart of the full section: the toggle follows the symmetry of the section loaded,
// without anyone touching it.
TEST_F(ProjectLifeCycle, LoadingTheHalfSectionSwitchesTheHalfViewOn)
{
  loadExample(2);
  EXPECT_TRUE(action("m_acViewHalfModel")->isChecked());
  EXPECT_TRUE(wasLogged("Visualizing half section (symmetric section)"));
}

TEST_F(ProjectLifeCycle, QueriesThatDoNotNameAFileAndASectionFailBeforeTheProjectIsTouched)
{
  loadExample(1);
  // Kept to show later that the ship is still the same object, not a new one built by a load that
  // got too far.
  SM_Tech_Ship* ship = WSP_Program::currentShip();
  // One field alone is rejected as a whole. The two queries after it have both fields, but one of
  // them empty, and each gets a message of its own.
  EXPECT_EQ(errorOfLoad(*window, "fileName=a.ke2"),
            "Filename and section ID are not correctly specified in 'ui://WSP_MainWindow/QAction/m_acFileOpen?fileName=a.ke2'");
  EXPECT_EQ(errorOfLoad(*window, "fileName=;sectionId=2"), "No File Name Specified - Load operation aborted");
  EXPECT_EQ(errorOfLoad(*window, "fileName=a.ke2;sectionId="), "No Section ID Specified - Load operation aborted");
  EXPECT_EQ(WSP_Program::currentShip(), ship);
  EXPECT_EQ(SM::SectionSet().size(), 1u);
}

TEST_F(ProjectLifeCycle, KeysAreNotComparedAndEscapedNamesComeBack)
{
  // The position of a field decides its meaning: the first is the file and the second the section,
  // so "x" and "y" serve as well as the usual keys. The path is escaped so that its characters
  // cannot be taken for the query's own.
  startLoad(*window, "x=" + ActMan_Uri::escapeArg(exampleDatabase()) + ";y=2");
  ASSERT_EQ(SM::SectionSet().size(), 1u);
  EXPECT_EQ((*SM::SectionSet().begin())->Id(), 2u);
}

TEST_F(ProjectLifeCycle, AFileThatCannotBeOpenedKeepsTheOpenProjectAndSaysSoInTheWindow)
{
  loadExample(1);
  const SM_Tech_Ship* ship = WSP_Program::currentShip();
  const QString title = window->windowTitle();
  // The query is well formed, so nothing is thrown. The failure comes when the file is opened,
  // which has to happen before the open project is given up.
  startLoad(*window, WSP_ProjectLifeCycle::loadQuery("/no/such/folder/ship.ke2", 1));
  EXPECT_EQ(SM::SectionSet().size(), 1u);
  EXPECT_EQ(WSP_Program::currentShip(), ship);
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  const std::vector<std::string> fatal = logged(ML_MSG_FATAL);
  // Exactly one fatal message is required before it is indexed and compared with the message row
  // below.
  ASSERT_EQ(fatal.size(), 1u);
  EXPECT_EQ(fatal[0], "Cannot load section 1 of '/no/such/folder/ship.ke2': the file cannot be opened --- The data cannot be loaded.");
  ASSERT_FALSE(messageRows().empty());
  EXPECT_EQ(messageRows().back(), std::make_pair(std::string("Fatal Error : "), fatal[0]));
  EXPECT_EQ(prompts.messages.size(), 1u); // fatal errors are prompted
}

TEST_F(ProjectLifeCycle, AFailedOpenWithNoProjectToKeepEndsInAnEmptyProject)
{
  // Closing first leaves no project to return to, so the failed load has to build an empty one: a
  // ship without sections, and the two tabs back.
  action("m_acFileClose")->trigger();
  ASSERT_EQ(WSP_Program::currentShip(), nullptr);
  // The file can be opened, but the example holds sections 1 and 2 only, so the failure comes from
  // the search for section 9.
  startLoad(*window, WSP_ProjectLifeCycle::loadQuery(exampleDatabase(), 9));
  ASSERT_NE(WSP_Program::currentShip(), nullptr);
  EXPECT_TRUE(SM::SectionSet().empty());
  EXPECT_EQ(window->getTabContainer()->tabWidget()->count(), 2);
  const std::vector<std::string> fatal = logged(ML_MSG_FATAL);
  ASSERT_EQ(fatal.size(), 1u);
  // The message also carries a place in the file, so only its fixed parts are looked for.
  EXPECT_NE(fatal[0].find("', line "), std::string::npos) << fatal[0];
  EXPECT_NE(fatal[0].find(": the file holds no section item 9 --- The data cannot be loaded."), std::string::npos) << fatal[0];
  bool shown = false;
  // The message may stand in any row here, whereas the test before expects it in the last one.
  for (const auto& [label, text] : messageRows())
    shown = shown || text == fatal[0];
  EXPECT_TRUE(shown);
}

TEST_F(ProjectLifeCycle, CloseEmptiesTheModelAndTheMessagesAndDisablesTheMenus)
{
  loadExample(1);
  action("m_acFileClose")->trigger();
  EXPECT_EQ(WSP_Program::currentShip(), nullptr);
  EXPECT_TRUE(SM::SectionSet().empty());
  EXPECT_EQ(window->getTabContainer()->tabWidget()->count(), 0);
  EXPECT_FALSE(window->group("m_dagCheck")->isGroupEnabled());
  EXPECT_FALSE(window->findChild<QAction*>("navctrl_tools_Back")->isEnabled());
  // Only the messages of the close itself are left.
  const auto rows = messageRows();
  // The count must hold before the rows are indexed; it also shows that the messages of the load
  // are gone.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].second, "Removing existing project...");
  EXPECT_EQ(rows[1].second, "Project removed");
}

TEST_F(ProjectLifeCycle, FileOpenCancelledStartsNothing)
{
  loadExample(1);
  // Drops what the load recorded, so an empty record afterwards means that the cancelled prompt
  // started nothing.
  ActMan_Manager::self()->clearHistory();
  action("m_acFileOpen")->trigger();
  EXPECT_TRUE(recordedUris().empty());
  EXPECT_EQ(SM::SectionSet().size(), 1u);
  ASSERT_EQ(prompts.prompts.size(), 1u);
  EXPECT_EQ(prompts.prompts[0].title, "Load Data");
  EXPECT_EQ(prompts.prompts[0].filter, "KE2 files|*.ke2|All files|*.*");
  // The filter's names and patterns alternate between bars, and the conversion joins each pair in
  // Qt's form: "KE2 files|*.ke2" becomes "KE2 files (*.ke2)", with two semicolons between pairs.
  EXPECT_EQ(WSP_QtPrompts::dialogFilter(prompts.prompts[0].filter), "KE2 files (*.ke2);;All files (*.*)");
  EXPECT_EQ(WSP_QtPrompts::dialogFilter(WinPrompts::pdfFilePrompt("/ships/bc.ke2").filter), "PDF file (*.pdf)");
}

TEST_F(ProjectLifeCycle, FileOpenAsksWhichSectionWhenTheDatabaseHoldsSeveral)
{
  ActMan_Manager::self()->clearHistory();
  prompts.files.push_back(exampleDatabase());
  // Picks count from zero, so 1 takes the second item offered, the one for section 2.
  prompts.picks.push_back(1);
  action("m_acFileOpen")->trigger();
  const std::vector<WinPrompts::Choice>& choices = prompts.choices;
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].items, (std::vector<std::string>{"1 - Midship section fr. 129, hold No.5", "2 - Frame 129, hold No.5"}));
  ASSERT_EQ(SM::SectionSet().size(), 1u);
  EXPECT_EQ((*SM::SectionSet().begin())->Id(), 2u);
  // The recorded load repeats the choice without asking; the half-section
  // toggle of the symmetric section follows it.
  EXPECT_EQ(recordedUris(), (std::vector<std::string>{"ui://WSP_MainWindow/QAction/m_acFileOpen?fileName=" +
                                                          ActMan_Uri::escapeArg(exampleDatabase()) + ";sectionId=2",
                                                      "ui://WSP_MainWindow/QAction/m_acViewHalfModel?status&eq;on"}));

  // Cancelling the choice opens nothing.
  prompts.files.push_back(exampleDatabase());
  // A file is queued but no pick, so the file prompt is answered and the question about the
  // section is not. Section 2 must stay open.
  ActMan_Manager::self()->clearHistory();
  action("m_acFileOpen")->trigger();
  EXPECT_TRUE(recordedUris().empty());
  EXPECT_EQ((*SM::SectionSet().begin())->Id(), 2u);
}

TEST_F(ProjectLifeCycle, ClosingTheWindowClosesTheProject)
{
  loadExample(1);
  window->show();
  // Qt's close returns whether the window accepted it. The project must then be gone just as after
  // the close action.
  EXPECT_TRUE(window->close());
  EXPECT_EQ(WSP_Program::currentShip(), nullptr);
  EXPECT_TRUE(SM::SectionSet().empty());
}

TEST_F(ProjectLifeCycle, ExitClosesTheWindowThroughItsAction)
{
  loadExample(1);
  window->show();
  action("m_acFileExit")->trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(SM::SectionSet().empty());
}

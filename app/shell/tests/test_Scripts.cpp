// Scripts on the running program: a session recorded through the File menu
// and replayed in a fresh window, the recording's menu and file names, the
// replay of a file that cannot be read, and a replayed Save HTML As meeting
// an existing file.
#include "ActMan_Uri.h"
#include "SM_Tech_Section.h"
#include "ScratchDir.h"
#include "SelMan_Manager.h"
#include "ShellTest.h"
#include "WSP_FormsWindow.h"
#include "WSP_MessageWindow.h"
#include "WSP_Toolbar.h"

#include <QDialog>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {
// Binary mode keeps the "\r\n" line ends of a script as they are. An existing file is replaced,
// and the stream closes at the end of the statement, so the text can be read back at once.
void write(const std::filesystem::path& file, const std::string& text)
{
  std::ofstream(file, std::ios::binary) << text;
}

// The search goes on behind the inserted text, so a replacement that holds the searched text is
// not replaced again: "a" to "aa" turns "aba" into "aabaa" and ends. The searched text must not be
// empty, or the loop would never end. A text without a match comes back unchanged and without
// notice.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
} // namespace

// Drives the script commands through the window's own actions. File names and answers are queued
// in the prompts before a command is triggered, because the command asks for them while it runs;
// what it asked is then read from the prompts' records.
class Scripts : public ShellTest
{
protected:
  // The program closed and started again: a fresh window, an empty history.
  void restartProgram()
  {
    TearDown();
    SetUp();
    // Dropping the questions asked so far lets a test count those of the replay alone.
    prompts.prompts.clear();
    prompts.messages.clear();
  }

  // One action both starts and stops: triggered while a recording runs, it ends that recording and
  // asks for a file name. Calls must therefore alternate with stopRecording.
  void startRecording() { action("m_acFileRecordScript")->trigger(); }
  // Stops the recording and saves the script under the name the prompt is
  // given.
  void stopRecording(const std::string& name)
  {
    // The extension may be left out; "session" is written as "session.xml".
    prompts.files.push_back(name);
    action("m_acFileRecordScript")->trigger();
  }
  void replay(const std::string& name)
  {
    // The script has run by the time the trigger returns, so its effects can be checked directly
    // afterwards.
    prompts.files.push_back(name);
    action("m_acFileOpenScript")->trigger();
  }
  void clickButton(const char* name) { window->getToolbar()->button(name)->click(); }

  // The Save HTML As command, answered with this name.
  void saveHtmlAs(const std::string& name)
  {
    prompts.files.push_back(name);
    action("m_acFileSaveAs")->trigger();
  }

  std::size_t overrideQuestions() const
  {
    // Counts by the start of the title, since the rest of it is the path of the file. Searching
    // backwards from position 0 can only match at the very start, and each match adds 1.
    std::size_t count = 0;
    for (const WinPrompts::Message& box : prompts.messages)
      count += box.title.rfind("Overriding ", 0) == 0;
    return count;
  }

  // What a person sees of the session's outcome.
  struct Outcome
  {
    // The checked states, in the order of the action names listed in outcome().
    std::vector<bool> toggles;
    // Message window, toolbar, navigation toolbar and forms window, in this order.
    std::vector<bool> shown;
    // 0 stands for no open section.
    unsigned sectionId = 0;
    bool resultsReady = false;
    std::size_t selected = 0;

    // The defaulted comparison covers every member, so a field added here takes part in the checks
    // by itself.
    bool operator==(const Outcome&) const = default;
  };
  Outcome outcome() const
  {
    Outcome seen;
    for (const char* name : {"m_acWndMessage", "m_acWndToolbar", "m_acWndForms", "m_acViewHalfModel", "m_acViewValuesInTips"})
      seen.toggles.push_back(action(name)->isChecked());
    // Visibility is asked relative to the window: it tells whether a part would show if the window
    // did. Plain isVisible() would be false for every part as long as the window itself is not
    // shown.
    seen.shown = {window->getMessageWindow()->isVisibleTo(window), window->getToolbar()->isVisibleTo(window),
                  window->findChild<QToolBar*>("navctrl_toolbar")->isVisibleTo(window), window->getFormsWindow()->isVisibleTo(window)};
    seen.sectionId = SM::SectionSet().empty() ? 0u : static_cast<unsigned>((*SM::SectionSet().begin())->Id());
    // Whether results exist is read from an action that is enabled only after a calculation.
    seen.resultsReady = action("m_acYield")->isEnabled();
    seen.selected = SelMan_Manager::self()->selection.size();
    return seen;
  }

  // Records opening the example, the calculation, the window and view
  // toggles, Select All and the panels page saved as HTML.
  void recordSession(const ScratchDir& dir)
  {
    startRecording();
    prompts.files.push_back(exampleDatabase());
    // Picks the first section of the database, which has Id 1; index 1 picks the one with Id 2.
    prompts.picks.push_back(0);
    action("m_acFileOpen")->trigger();
    // The answer must be in place before the click, because the run dialog opens and waits within
    // it.
    modal.answerDialog([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    clickButton(WSP_ToolbarButtons::RUNCALC_BTN);
    action("m_acEditSelectAll")->trigger();
    clickButton(WSP_ToolbarButtons::PANELS_BTN);
    // The page is written as "panels.htm", the name under which it is read back.
    saveHtmlAs((dir / "panels").string());
    action("m_acWndMessage")->trigger();
    action("m_acWndForms")->trigger();
    action("m_acWndToolbar")->trigger();
    action("m_acViewHalfModel")->trigger();
    stopRecording((dir / "session").string());
  }
};

// Records a session, notes its outcome and its saved page, restarts the program and replays the
// script; the outcome and the page must then equal those noted.
TEST_F(Scripts, ARecordedSessionReplayedInAFreshWindowGivesTheSameStateAndTheSameFile)
{
  ScratchDir dir;
  recordSession(dir);
  const std::string script = (dir / "session.xml").string();
  EXPECT_TRUE(wasLogged("Script file saved in " + script));
  const Outcome recorded = outcome();
  // These three conditions make sure that the session really opened, calculated and selected
  // something. Otherwise two empty outcomes could agree.
  ASSERT_EQ(recorded.sectionId, 1u);
  ASSERT_TRUE(recorded.resultsReady);
  ASSERT_GT(recorded.selected, 0u);
  // Three toggles hide four parts, as the toolbar toggle also governs the navigation toolbar.
  EXPECT_EQ(recorded.shown, (std::vector<bool>{false, false, false, false}));
  const std::string page = ScratchDir::read(dir / "panels.htm");
  ASSERT_NE(page.find("Panels of"), std::string::npos);
  // The script holds the commands, none of the script commands themselves.
  const std::string text = ScratchDir::read(script);
  EXPECT_NE(text.find("<AppName>KVB-RULES</AppName>"), std::string::npos);
  EXPECT_NE(text.find("RUNCALC_BTN"), std::string::npos);
  EXPECT_EQ(text.find("m_acFileRecordScript"), std::string::npos);
  EXPECT_EQ(text.find("m_acFileOpenScript"), std::string::npos);

  // With the page gone, the one read after the replay can only come from the replay, and no
  // question about an existing file arises.
  std::filesystem::remove(dir / "panels.htm");
  restartProgram();
  ASSERT_TRUE(SM::SectionSet().empty());
  // The fresh window must differ from the recorded outcome, or the equality after the replay would
  // prove nothing.
  ASSERT_NE(outcome(), recorded);
  replay(script);

  EXPECT_EQ(outcome(), recorded);
  EXPECT_EQ(ScratchDir::read(dir / "panels.htm"), page);
  EXPECT_TRUE(wasLogged("Starting execution of script file '" + script + "'"));
  EXPECT_TRUE(wasLogged("Script execution completed"));
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  EXPECT_EQ(overrideQuestions(), 0u);
  // The replay asked nothing but the script's name.
  ASSERT_EQ(prompts.prompts.size(), 1u);
  EXPECT_EQ(prompts.prompts[0].title, "Open Script file");
  EXPECT_EQ(prompts.prompts[0].filter, "Script files|*.xml|All files|*.*");
}

TEST_F(Scripts, TheRecordingCommandSwitchesItsTextAndTheReplayEntry)
{
  // Shown, as a build that offers the entries would show them (a hidden
  // entry is never enabled).
  action("m_acFileOpenScript")->setVisible(true);
  EXPECT_TRUE(action("m_acFileOpenScript")->isEnabled());
  EXPECT_EQ(action("m_acFileRecordScript")->text(), "Record actions for script");
  startRecording();
  EXPECT_EQ(action("m_acFileRecordScript")->text(), "Stop recording actions for script");
  EXPECT_FALSE(action("m_acFileOpenScript")->isEnabled());
  EXPECT_TRUE(ActMan_Manager::self()->history.backStack().empty());
  EXPECT_TRUE(wasLogged("Action recording started"));
  // The example opens without a file prompt, so the single prompt counted below is the one for
  // saving. No name is queued for that prompt, which stands for cancelling it.
  loadExample();
  // Cancelled: the recording is off, nothing written, the history kept.
  action("m_acFileRecordScript")->trigger();
  EXPECT_EQ(action("m_acFileRecordScript")->text(), "Record actions for script");
  EXPECT_TRUE(action("m_acFileOpenScript")->isEnabled());
  EXPECT_TRUE(wasLogged("Action recording stopped"));
  EXPECT_EQ(logged(ML_MSG_WARNING).back(), "Script saving aborted");
  EXPECT_FALSE(ActMan_Manager::self()->history.backStack().empty());
  ASSERT_EQ(prompts.prompts.size(), 1u);
  EXPECT_EQ(prompts.prompts[0].title, "Save Script File");
  EXPECT_EQ(prompts.prompts[0].filter, "Script files|*.xml");
  EXPECT_EQ(prompts.prompts[0].flags, WinPrompts::PromptToSave);
}

TEST_F(Scripts, ASecondRecordingHoldsOnlyItsOwnCommands)
{
  ScratchDir dir;
  startRecording();
  loadExample();
  stopRecording((dir / "first").string());
  // Starting again empties the history. The section stays open, yet the command that opened it
  // belongs to the first script only.
  startRecording();
  action("m_acViewHalfModel")->trigger();
  stopRecording((dir / "second").string());
  const std::string first = ScratchDir::read(dir / "first.xml");
  const std::string second = ScratchDir::read(dir / "second.xml");
  EXPECT_NE(first.find("m_acFileOpen"), std::string::npos);
  EXPECT_EQ(second.find("m_acFileOpen"), std::string::npos);
  EXPECT_NE(second.find("m_acViewHalfModel"), std::string::npos);
  // The second save dialog starts where the first script went.
  ASSERT_EQ(prompts.prompts.size(), 2u);
  EXPECT_EQ(prompts.prompts[1].proposedPath, (dir / "first.xml").string());
}

TEST_F(Scripts, TheScriptNameGetsItsExtensionAndAnExistingFileIsAskedFor)
{
  ScratchDir dir;
  struct Case
  {
    std::string chosen;
    std::string written;
  };
  // The extension is recognised in any case, so "RUN.XML" stays as it is, while a foreign one is
  // kept and extended: "run.txt" becomes "run.txt.xml".
  for (const Case& c : {Case{"run", "run.xml"}, Case{"RUN.XML", "RUN.XML"}, Case{"run.txt", "run.txt.xml"}}) {
    startRecording();
    loadExample();
    stopRecording((dir / c.chosen).string());
    EXPECT_TRUE(std::filesystem::exists(dir / c.written)) << c.chosen;
    EXPECT_TRUE(wasLogged("Script file saved in " + (dir / c.written).string())) << c.chosen;
  }

  // An existing file: No asks for another name, Cancel gives up.
  write(dir / "old.xml", "old");
  startRecording();
  loadExample();
  // The same name is given twice, so both rounds meet the existing file: No brings the save prompt
  // back, and Cancel then ends the saving.
  prompts.files = {(dir / "old").string(), (dir / "old").string()};
  prompts.answers = {WinPrompts::Answer::No, WinPrompts::Answer::Cancel};
  // The three recordings above have left their own prompts in the list, so only the difference is
  // counted.
  const std::size_t promptsBefore = prompts.prompts.size();
  action("m_acFileRecordScript")->trigger();
  EXPECT_EQ(prompts.prompts.size() - promptsBefore, 2u); // the save prompt came back after No
  EXPECT_EQ(overrideQuestions(), 2u);
  EXPECT_EQ(prompts.messages.back().title, "Overriding " + (dir / "old.xml").string());
  EXPECT_EQ(prompts.messages.back().text, "File " + (dir / "old.xml").string() + " already exists <p><b>Do you want to override it?</b>");
  EXPECT_EQ(ScratchDir::read(dir / "old.xml"), "old");
  EXPECT_EQ(logged(ML_MSG_WARNING).back(), "Script saving aborted");
}

TEST_F(Scripts, AScriptThatCannotBeWrittenIsNotReportedAsSavedAndCanBeSavedElsewhere)
{
  ScratchDir dir;
  startRecording();
  loadExample();
  // The first name lies in a folder that does not exist, so writing fails and the prompt comes
  // back for the second name. The recorded commands must outlast the failure, which the content of
  // "run.xml" shows.
  prompts.files = {"/nonexistent-folder/x/run", (dir / "run").string()};
  action("m_acFileRecordScript")->trigger();
  EXPECT_FALSE(wasLogged("Script file saved in /nonexistent-folder/x/run.xml"));
  EXPECT_FALSE(logged(ML_MSG_ERROR).empty());
  EXPECT_TRUE(wasLogged("Script file saved in " + (dir / "run.xml").string()));
  EXPECT_NE(ScratchDir::read(dir / "run.xml").find("m_acFileOpen"), std::string::npos);
}

TEST_F(Scripts, AScriptThatCannotBeReadRunsNothingAndTheMessageNamesFileAndLine)
{
  ScratchDir dir;
  startRecording();
  loadExample();
  stopRecording((dir / "good").string());
  const std::string good = ScratchDir::read(dir / "good.xml");
  // replaceAll changes nothing when its text is not found, so without this check a new version
  // number would leave the first case below a valid script.
  ASSERT_NE(good.find("<AppVersion>1.8.0</AppVersion>"), std::string::npos);

  struct Case
  {
    std::string name;
    std::string text;
    std::string message; // part of the error posted
  };
  // Each case spoils one thing in a script that otherwise runs: the version, the closing tag, the
  // path element, a declared entity, a forbidden character in the authority and one in the path.
  // The entities are refused for their declaration alone, as no command uses them.
  const std::vector<Case> cases = {
      {"newer.xml", replaceAll(good, "<AppVersion>1.8.0</AppVersion>", "<AppVersion>1.9.0</AppVersion>"),
       "Cannot execute actions: Application Version in XML is newer than executable's"},
      {"broken.xml", replaceAll(good, "</Actions>", "</Action>"), "Cannot complete reading history"},
      {"nopath.xml", replaceAll(replaceAll(good, "<path>", "<nopath>"), "</path>", "</nopath>"), ", line "},
      {"entities.xml",
       replaceAll(good, "?>\r\n<History", "?>\r\n<!DOCTYPE History [<!ENTITY b \"&a;&a;&a;&a;\"><!ENTITY a \"x\">]>\r\n<History"),
       "Cannot complete reading history: the script declares entities"},
      {"authority.xml", replaceAll(good, "<authority>WSP_MainWindow</authority>", "<authority>WSP_MainWindow/QAction</authority>"),
       "Invalid action Authority in XML: 'WSP_MainWindow/QAction' cannot hold '/', '?' or '#'"},
      {"path.xml", replaceAll(good, "<path>QAction/m_acFileOpen</path>", "<path>QAction/m_acFileExit#</path>"),
       "Invalid action Path in XML: 'QAction/m_acFileExit#' cannot hold '?' or '#'"},
  };
  for (const Case& c : cases) {
    // A fresh program has no section open, so a single command carried out from the script would
    // show as a loaded section.
    restartProgram();
    write(dir / c.name, c.text);
    const std::string path = (dir / c.name).string();
    replay(path);
    EXPECT_TRUE(SM::SectionSet().empty()) << c.name;
    EXPECT_FALSE(wasLogged("Script execution completed")) << c.name;
    const std::vector<std::string> errors = logged(ML_MSG_ERROR);
    // One fault gives exactly one error, and that error carries the full path of the script.
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    // The user sees it in the message window.
    bool shown = false;
    for (const auto& row : messageRows())
      shown = shown || row.second == errors[0];
    EXPECT_TRUE(shown) << c.name;
  }

  // A missing file says so.
  restartProgram();
  replay((dir / "missing.xml").string());
  EXPECT_TRUE(wasLogged("Cannot open file '" + (dir / "missing.xml").string() + "'"));
}

TEST_F(Scripts, NamesBeyondLatin1AreRecordedAndReplayedAsTheyStand)
{
  ScratchDir dir;
  // Characters beyond Latin-1, and those a query escapes.
  const std::filesystem::path database = dir / "Ålesund #2; R&D = 船体.ke2";
  // The example is copied under a name holding a blank, "#", ";", "&" and "=", so the whole way
  // from prompt to script and back is tried with them.
  std::filesystem::copy_file(exampleDatabase(), database);
  startRecording();
  prompts.files.push_back(database.string());
  prompts.picks.push_back(1);
  action("m_acFileOpen")->trigger();
  ASSERT_EQ(SM::SectionSet().size(), 1u);
  stopRecording((dir / "Øresund скрипт").string());
  const std::string script = (dir / "Øresund скрипт.xml").string();
  // Two escapes lie on top of each other. The query writes "#" as "&hs;", ";" as "&sc;", "=" as
  // "&eq;" and "&" as "&amp;"; the XML then escapes the ampersand of each, so "R&D" ends as
  // "R&amp;amp;D". Blanks and letters beyond Latin-1 stand unchanged.
  EXPECT_NE(ScratchDir::read(script).find("Ålesund &amp;hs;2&amp;sc; R&amp;amp;D &amp;eq; 船体.ke2"), std::string::npos);

  restartProgram();
  replay(script);
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  EXPECT_TRUE(logged(ML_MSG_FATAL).empty());
  ASSERT_EQ(SM::SectionSet().size(), 1u);
  // The second entry was picked in the recording, so Id 2 shows that the replay repeats the pick
  // and does not just take the first section.
  EXPECT_EQ((*SM::SectionSet().begin())->Id(), 2u);
  EXPECT_EQ(window->windowTitle(), "Pelk KVB v1.8.0 - " + QString::fromStdString(database.string()));
}

// The script opens one section and calculates it. When the opening fails, the calculation must not
// run on whatever section happens to be open.
TEST_F(Scripts, AReplayedOpenThatFailsStopsTheScriptBeforeItsCommandsReachTheProjectLeftOpen)
{
  ScratchDir dir;
  startRecording();
  loadExample(1);
  modal.answerDialog([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
  clickButton(WSP_ToolbarButtons::RUNCALC_BTN);
  stopRecording((dir / "run").string());
  const std::string good = ScratchDir::read(dir / "run.xml");
  // No file of this name is ever created in the folder, so the replayed opening must fail.
  const std::string moved = ActMan_Uri::escapeArg((dir / "moved.ke2").string());
  write(dir / "run.xml", replaceAll(good, ActMan_Uri::escapeArg(exampleDatabase()), moved));

  restartProgram();
  // Another section than the script's is open beforehand; finding Id 2 again after the replay
  // shows that it was left in place.
  loadExample(2);
  replay((dir / "run.xml").string());
  EXPECT_EQ((*SM::SectionSet().begin())->Id(), 2u);
  EXPECT_FALSE(action("m_acYield")->isEnabled()); // the calculation did not run on it
  EXPECT_FALSE(wasLogged("Script execution completed"));
  // The failed opening is logged as fatal, and the script adds one error of its own saying why it
  // stops.
  ASSERT_EQ(logged(ML_MSG_FATAL).size(), 1u);
  EXPECT_EQ(logged(ML_MSG_ERROR), (std::vector<std::string>{"The script stops here: the section it opens could not be loaded"}));
}

TEST_F(Scripts, AReplayedSaveHtmlAsAsksBeforeReplacingAFileAsTheMenuCommandDoes)
{
  ScratchDir dir;
  const std::string page = (dir / "page.htm").string();
  const std::string other = (dir / "other.htm").string();
  startRecording();
  loadExample();
  clickButton(WSP_ToolbarButtons::PANELS_BTN);
  saveHtmlAs(page);
  stopRecording((dir / "save").string());
  // The replay must write exactly this text, either over the old page or under the other name.
  const std::string written = ScratchDir::read(page);
  ASSERT_NE(written.find("Panels of"), std::string::npos);

  struct Case
  {
    std::vector<WinPrompts::Answer> answers;
    std::vector<std::optional<std::string>> names; // for the save prompt after No
    std::string pageAfter;
    // Empty when no other file is to be written.
    std::string otherAfter;
    bool aborted;
  };
  using A = WinPrompts::Answer;
  // Yes replaces the old page, Cancel keeps it. No asks for another name: with one given, the page
  // goes there and the old file stays; with the prompt cancelled, nothing is written. Only the two
  // cancelled cases log an abort, and in all four the script still runs to its end.
  const Case cases[] = {
      {{A::Yes}, {}, written, "", false},
      {{A::Cancel}, {}, "old", "", true},
      {{A::No}, {other}, "old", written, false},
      {{A::No}, {std::nullopt}, "old", "", true},
  };
  for (const Case& c : cases) {
    restartProgram();
    // The old page makes the question come up, and its content differs from the exported one, so a
    // replaced file can be told from a kept one.
    write(page, "old");
    // Removes what an earlier case wrote; where there is no such file this does nothing.
    std::filesystem::remove(other);
    prompts.answers.assign(c.answers.begin(), c.answers.end());
    // Names are used in the order they are queued: the script's own first, then the one for the
    // save prompt that follows a No.
    prompts.files = {(dir / "save.xml").string()};
    prompts.files.insert(prompts.files.end(), c.names.begin(), c.names.end());
    action("m_acFileOpenScript")->trigger();
    ASSERT_EQ(overrideQuestions(), 1u);
    EXPECT_EQ(prompts.messages[0].title, "Overriding " + page);
    EXPECT_EQ(prompts.messages[0].buttons, WinPrompts::Buttons::YesNoCancel);
    EXPECT_EQ(ScratchDir::read(page), c.pageAfter);
    EXPECT_EQ(ScratchDir::read(other), c.otherAfter);
    EXPECT_EQ(wasLogged("Export to HTML aborted"), c.aborted);
    EXPECT_TRUE(wasLogged("Script execution completed"));
  }
}

TEST_F(Scripts, ReplayedWindowTogglesSetTheirRecordedState)
{
  // The checks below use isVisible(), which is false for every part of a window that is not shown.
  window->show();
  struct Case
  {
    const char* toggle;
    std::function<QWidget*()> shows;
  };
  // The toolbar toggle is listed twice because it governs two toolbars.
  const Case cases[] = {
      {"m_acWndMessage", [this] { return static_cast<QWidget*>(window->getMessageWindow()); }},
      {"m_acWndForms", [this] { return static_cast<QWidget*>(window->getFormsWindow()); }},
      {"m_acWndToolbar", [this] { return static_cast<QWidget*>(window->getToolbar()); }},
      {"m_acWndToolbar", [this] { return static_cast<QWidget*>(window->findChild<QToolBar*>("navctrl_toolbar")); }},
  };
  // A recorded state is set, not flipped. The first toolbar case ends with "off" and the second
  // begins with "off", so a replay that merely switched the toggle would turn the toolbars on
  // there.
  for (const Case& c : cases)
    for (const bool on : {false, true, false}) {
      // The equals sign of the query stands in its escaped form, as the script holds it.
      const std::string uri = std::string("ui://WSP_MainWindow/QAction/") + c.toggle + "?status&eq;" + (on ? "on" : "off");
      ActMan_Manager::self()->actionStart(ActMan_Action(uri, ActMan_Action::Statement));
      EXPECT_EQ(action(c.toggle)->isChecked(), on) << uri;
      EXPECT_EQ(c.shows()->isVisible(), on) << uri;
    }
  // An action without a state leaves the toggle as it is.
  action("m_acWndMessage")->setChecked(true);
  ActMan_Manager::self()->actionStart(ActMan_Action("ui://WSP_MainWindow/QAction/m_acWndMessage", ActMan_Action::Statement));
  EXPECT_TRUE(action("m_acWndMessage")->isChecked());
  EXPECT_TRUE(window->getMessageWindow()->isVisible());
}

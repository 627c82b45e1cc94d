// The smaller commands of the main window on the running program: the file
// Save HTML As names, and the order in which Select All selects.
#include "ActMan_Uri.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "ScratchDir.h"
#include "ShellTest.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

// The tests share one pattern: they queue dialog answers in prompts, trigger a menu action, then
// compare the action history and the recorded prompts with what is expected. The history
// accumulates, so it is emptied before each trigger whose records are counted.
class WindowCommands : public ShellTest
{
protected:
  // The query of the Save HTML As actions recorded since the history was
  // emptied.
  static std::vector<std::string> savedNames()
  {
    // The file name travels in the action's query as an escaped argument, so it is unescaped here
    // before it can be compared with a plain path.
    std::vector<std::string> names;
    for (const ActMan_Action& recorded : ActMan_Manager::self()->history.backStack())
      if (recorded.path() == "QAction/m_acFileSaveAs")
        names.push_back(ActMan_Uri::unescapeArg(recorded.query()));
    return names;
  }
};

TEST_F(WindowCommands, SaveHtmlAsAddsTheExtensionUnlessTheLastFourCharactersAreIt)
{
  ScratchDir dir;
  struct Case
  {
    std::string chosen;
    std::string saved;
  };
  // The ending is compared without regard to case and as exactly four characters: "page.HTM" stays
  // as it is, while "page.html" ends in "html" and so becomes "page.html.htm". An ".htm" further
  // inside the name, as in "a.htm.txt", does not count.
  for (const Case& c : {Case{"report", "report.htm"}, Case{"page.HTM", "page.HTM"}, Case{"page.html", "page.html.htm"},
                        Case{"a.htm.txt", "a.htm.txt.htm"}}) {
    // Emptied for each case, so that savedNames() can be compared with a list of exactly one name.
    ActMan_Manager::self()->clearHistory();
    prompts.files.push_back((dir / c.chosen).string());
    action("m_acFileSaveAs")->trigger();
    EXPECT_EQ(savedNames(), std::vector<std::string>{(dir / c.saved).string()}) << c.chosen;
  }
  // Stops the test here if no prompt was recorded, since the lines below index the first one.
  ASSERT_FALSE(prompts.prompts.empty());
  EXPECT_EQ(prompts.prompts[0].title, "Export HTML File");
  EXPECT_EQ(prompts.prompts[0].filter, "HTML files|*.htm");
  EXPECT_TRUE(prompts.prompts[0].proposedPath.empty());
  // The four saved names differ and the directory starts without them, so no question about
  // replacing a file may appear.
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(WindowCommands, SaveHtmlAsProposesTheFileBesideTheDatabase)
{
  loadExample();
  // An empty optional stands for a cancelled file dialog. The proposed path is recorded all the
  // same, and nothing is written beside the example database.
  prompts.files.push_back(std::nullopt);
  action("m_acFileSaveAs")->trigger();
  ASSERT_EQ(prompts.prompts.size(), 1u);
  EXPECT_EQ(prompts.prompts[0].proposedPath, std::filesystem::path(exampleDatabase()).replace_extension(".htm").string());
}

TEST_F(WindowCommands, SaveHtmlAsOverAnExistingFileAsksAndCancelStartsNothing)
{
  ScratchDir dir;
  // The stream is a temporary, so the file is closed and on disk before the first case asks about
  // it.
  std::ofstream(dir / "old.htm") << "old";
  using A = WinPrompts::Answer;
  struct Case
  {
    std::vector<std::optional<std::string>> names;
    std::vector<A> answers;
    std::vector<std::string> saved;
    std::size_t questions;
  };
  const std::string old = (dir / "old").string();
  const std::string fresh = (dir / "new").string();
  // The cases build on each other: after Yes the file old.htm still exists, so No and Cancel meet
  // the same question again. No needs a second name in the queue, because the file dialog is
  // opened once more.
  const Case cases[] = {
      {{old}, {A::Yes}, {old + ".htm"}, 1},
      {{old, fresh}, {A::No}, {fresh + ".htm"}, 1},
      {{old}, {A::Cancel}, {}, 1},
      {{std::nullopt}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    ActMan_Manager::self()->clearHistory();
    ML_Tracklog::GetInstance()->ClearHistory();
    prompts.messages.clear();
    // Assigning rather than appending drops any name or answer a previous case left unused.
    prompts.files.assign(c.names.begin(), c.names.end());
    prompts.answers.assign(c.answers.begin(), c.answers.end());
    action("m_acFileSaveAs")->trigger();
    EXPECT_EQ(savedNames(), c.saved);
    EXPECT_EQ(prompts.messages.size(), c.questions);
    // The log must carry the abort message exactly when no name was saved, both for Cancel at the
    // question and for a cancelled file dialog.
    EXPECT_EQ(wasLogged("Export to HTML aborted"), c.saved.empty());
    if (c.questions > 0) {
      EXPECT_EQ(prompts.messages[0].title, "Overriding " + old + ".htm");
      EXPECT_EQ(prompts.messages[0].text, "File " + old + ".htm already exists <p><b>Do you want to override it?</b>");
    }
  }
  // Yes replaced the file with the shown page, No wrote the other name.
  EXPECT_NE(ScratchDir::read(dir / "old.htm").find("No Data Loaded"), std::string::npos);
  EXPECT_NE(ScratchDir::read(dir / "new.htm").find("No Data Loaded"), std::string::npos);
}

TEST_F(WindowCommands, SelectAllGoesPanelByPanelStiffenersPlatePanelsStrakesThenTransversesWithTheirSpans)
{
  loadExample();
  // Where each object stands: its panel's place and its rank within the
  // panel; a span is placed after the transverse it belongs to.
  struct Place
  {
    std::size_t panel;
    int rank;
  };
  std::map<std::string, Place> places;
  // A span has the same panel and rank as its transverse, so Place alone cannot tell whether it
  // follows the right one; this map from span to transverse can.
  std::map<std::string, std::string> spanOwner;
  const SM_Tech_Section& section = **SM::SectionSet().begin();
  const auto& panels = section.getPanelList();
  for (std::size_t p = 0; p < panels.size(); ++p) {
    for (const SM_Tech_LongStiffGroup* group : panels[p]->getLongStiffGroupList())
      for (const SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        places[ActMan_Uri::toPath(*stiffener)] = {p, 0};
    for (const SM_Tech_Epp* epp : panels[p]->getEppList())
      places[ActMan_Uri::toPath(*epp)] = {p, 1};
    for (const SM_Tech_Strake* strake : panels[p]->getStrakeList())
      places[ActMan_Uri::toPath(*strake)] = {p, 2};
    for (const SM_Tech_TransvStiffener* transverse : panels[p]->getTransvStiffList()) {
      places[ActMan_Uri::toPath(*transverse)] = {p, 3};
      for (const SM_Tech_TransvSpan* span : transverse->spanList()) {
        places[ActMan_Uri::toPath(*span)] = {p, 3};
        spanOwner[ActMan_Uri::toPath(*span)] = ActMan_Uri::toPath(*transverse);
      }
    }
  }
  // With a single panel the check of the panel order below would prove nothing.
  ASSERT_GT(panels.size(), 1u);

  ActMan_Manager::self()->clearHistory();
  action("m_acEditSelectAll")->trigger();
  std::vector<std::string> selected;
  for (const ActMan_Action& recorded : ActMan_Manager::self()->history.backStack())
    if (recorded.schemeId() == ActMan_Uri::scheme_select)
      selected.push_back(recorded.path());
  ASSERT_EQ(selected.size(), places.size()); // every object once, nothing else
  // Equal counts alone would let a duplicate hide a missing object. Together with this check and
  // the lookup of each path below, the selection is exactly the set of places.
  EXPECT_EQ(std::set<std::string>(selected.begin(), selected.end()).size(), selected.size());

  // Starts at the lowest possible place, so the first selected object passes whatever its rank.
  Place last{0, 0};
  std::string lastTransverse;
  for (const std::string& path : selected) {
    ASSERT_TRUE(places.count(path)) << path;
    const Place place = places.at(path);
    // Going from {0, 2} to {1, 0} passes because the panel advances; going from {1, 0} back to {0,
    // 3} fails although the rank rises.
    EXPECT_TRUE(place.panel > last.panel || (place.panel == last.panel && place.rank >= last.rank)) << path;
    // Only a transverse itself moves lastTransverse on, so several spans in a row may follow the
    // same transverse.
    if (const auto owner = spanOwner.find(path); owner != spanOwner.end())
      EXPECT_EQ(owner->second, lastTransverse) << path;
    else if (place.rank == 3)
      lastTransverse = path;
    last = place;
  }
}

TEST_F(WindowCommands, EveryToggleSendsItsStateAndItsReplaySetsThatState)
{
  for (const char* name : {"m_acWndMessage", "m_acWndToolbar", "m_acWndForms", "m_acViewHalfModel", "m_acViewValuesInTips"}) {
    const std::string path = std::string("ui://WSP_MainWindow/QAction/") + name;
    // Two clicks cover both states, whichever one the entry starts in.
    for (int click = 0; click < 2; ++click) {
      ActMan_Manager::self()->clearHistory();
      action(name)->trigger();
      // Read after the trigger, so the recorded status must be the new state and not the one
      // before the click.
      const bool on = action(name)->isChecked();
      EXPECT_EQ(recordedUris(), std::vector<std::string>{path + "?status&eq;" + (on ? "on" : "off")}) << name;
    }
    // Replayed, each state is taken whatever the entry showed.
    for (const bool on : {true, false, false, true}) {
      ActMan_Manager::self()->actionStart(ActMan_Action(path + "?status&eq;" + (on ? "on" : "off"), ActMan_Action::Statement));
      EXPECT_EQ(action(name)->isChecked(), on) << name;
    }
  }
}

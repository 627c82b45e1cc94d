// A File Open that fails keeps the project that was open: its model and
// results, its tabs, selection and menus, and its ultimate-strength graph stay
// as they were, and the message names the file, the line and what is wrong
// in words an engineer reads.

#include "ActMan_Uri.h"
#include "Graph_UltimateStrength.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "ScratchDir.h"
#include "SelMan_Manager.h"
#include "ShellTest.h"
#include "TabSys_Container.h"
#include "WSP_ActionGroup.h"
#include "WSP_DlgCalcOptions.h"
#include "WSP_FormsViewer.h"
#include "WSP_FormsWindow.h"
#include "WSP_ProjectLifeCycle.h"
#include "WSP_Toolbar.h"

#include <QCheckBox>
#include <QDialog>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <fstream>
#include <sstream>

namespace {
// What a person sees of the open project, and what the model holds.
struct Project
{
  // The ship, sections and first tab are compared by address, so a reload that builds equal
  // objects at other addresses still counts as a change.
  const SM_Tech_Ship* ship = nullptr;
  std::vector<const SM_Tech_Section*> sections;
  std::size_t panels = 0, nodes = 0, strakes = 0, sectionResults = 0;
  QString title;
  int tabs = 0;
  const QWidget* firstTab = nullptr;
  bool checkViews = false, resultViews = false;
  std::string selected;
  int graphs = 0;
  // Stays empty while no graph is open.
  std::vector<QPointF> graphMoments;
  QString summary;

  // The defaulted comparison takes in every member, so a field added here is compared without
  // further work, provided project() fills it.
  bool operator==(const Project&) const = default;
};

// Binary mode and getline strip only the newline, so lines of the example keep their trailing
// "\r". Searches for a whole line must include it.
std::vector<std::string> lines(const std::string& file)
{
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> result;
  for (std::string line; std::getline(in, line);)
    result.push_back(line);
  return result;
}
} // namespace

class FailedOpen : public ShellTest
{
protected:
  void SetUp() override
  {
    // The dialog's remembered choice is static and these tests tick a box in it, so it is reset to
    // keep them independent of their order.
    WSP_DlgCalcOptions::resetRemembered();
    ShellTest::SetUp();
    window->show();
  }

  void calculateWithUltimateStrength()
  {
    // The answer must be registered before the click, because the click opens the modal dialog and
    // the calculation waits for its result.
    modal.answerDialog([](QDialog& dialog) {
      dialog.findChild<QCheckBox*>("ckb_CalcUltStren")->setChecked(true);
      return static_cast<int>(QDialog::Accepted);
    });
    window->getToolbar()->button(WSP_ToolbarButtons::RUNCALC_BTN)->click();
  }

  Project project() const
  {
    Project p;
    p.ship = WSP_Program::currentShip();
    // Copies the pointers out of the global set, so the snapshot keeps its content when a later
    // open changes the set.
    p.sections.assign(SM::SectionSet().begin(), SM::SectionSet().end());
    p.panels = SM::PanelSet().size();
    p.nodes = SM::NodeSet().size();
    p.strakes = SM::StrakeSet().size();
    p.sectionResults = SM::SectionResultsSet().size();
    p.title = window->windowTitle();
    p.tabs = window->getTabContainer()->tabWidget()->count();
    p.firstTab = window->getTabContainer()->tabWidget()->widget(0);
    p.checkViews = window->group("m_dagCheck")->isGroupEnabled();
    p.resultViews = window->group("m_dagResults")->isGroupEnabled();
    p.selected = SelMan_Manager::self()->lastSelected();
    // Searches all descendants of the window, so a graph counts for as long as it belongs to the
    // window, shown or not.
    const QList<Graph_UltimateStrength*> graphs = window->findChildren<Graph_UltimateStrength*>();
    p.graphs = graphs.size();
    if (!graphs.isEmpty())
      p.graphMoments = graphs.front()->momentPoints();
    p.summary = window->getFormsWindow()->getFormsViewer()->browser()->toPlainText();
    return p;
  }

  // Opens through the action bus without the file prompt. A failed load does not throw here; it
  // appears as a fatal message, which the callers read from the log.
  void open(const std::string& file, unsigned sectionId)
  {
    ActMan_Manager::self()->actionStart(ActMan_Action(ActMan_Uri::scheme_ui, *window, "QAction/m_acFileOpen",
                                                      WSP_ProjectLifeCycle::loadQuery(file, sectionId), "", ActMan_Action::Statement));
  }

  // A copy of the example database with its lines changed.
  std::string copy(const std::string& name, const std::function<void(std::vector<std::string>&)>& change) const
  {
    std::vector<std::string> text = lines(exampleDatabase());
    change(text);
    // Binary again, so each "\r" kept by lines() goes back unchanged and only the altered lines
    // differ from the example.
    std::ofstream out(dir / name, std::ios::binary);
    for (const std::string& line : text)
      out << line << '\n';
    return (dir / name).string();
  }

  ScratchDir dir;
};

TEST_F(FailedOpen, TheOpenProjectItsResultsViewsAndGraphStayAsTheyWere)
{
  loadExample(1);
  calculateWithUltimateStrength();
  action("m_acUltStrengthGraph")->trigger();
  const Project before = project();
  // These checks make sure the snapshot holds a graph, a curve and results. Otherwise the later
  // comparisons could succeed between two empty states.
  ASSERT_EQ(before.graphs, 1);
  ASSERT_FALSE(before.graphMoments.empty());
  ASSERT_TRUE(before.resultViews);
  ASSERT_GT(before.sectionResults, 0u);
  ASSERT_FALSE(before.summary.contains("Results Window")) << before.summary.toStdString();
  const std::size_t rowsBefore = messageRows().size();

  // The NODES header of the first item, and a line inside its list.
  const std::vector<std::string> example = lines(exampleDatabase());
  const auto nodesHeader = static_cast<unsigned>(
      std::find_if(example.begin(), example.end(), [](const std::string& l) { return l.rfind("------------------ NODES", 0) == 0; }) -
      example.begin());
  ASSERT_LT(nodesHeader, example.size());

  struct Case
  {
    const char* what;
    std::string file;
    unsigned section;
    std::string message; // the fatal error, from its start
    // A further piece the message must contain, for cases whose line number is not spelled out.
    // The empty default is found in any text.
    std::string within = "";
  };
  const std::string missing = (dir / "no-such-folder" / "ship.ke2").string();
  const std::string renamed = copy("renamed.ke2", [&](auto& text) { text[nodesHeader] = "------------------ NODEZ ------------------"; });
  const std::string cut = copy("cut.ke2", [&](auto& text) { text.resize(nodesHeader + 4); });
  const std::string empty = copy("empty.ke2", [](auto& text) { text.clear(); });
  const std::string line = std::to_string(nodesHeader + 1);
  // The second item numbered 7: no item of the file can be vouched for.
  const auto secondHeader = static_cast<unsigned>(
      std::find(example.begin() + nodesHeader, example.end(), "------------------ SECTION ------------------\r") - example.begin());
  // The search started at the first item's NODES block, so it passed over that item's own SECTION
  // header and found the second item's.
  ASSERT_LT(secondHeader, example.size());
  // The item number stands two lines below the header, but the message names the header's line,
  // secondHeader + 1. Section 1 is requested and is itself unchanged, yet the load must still be
  // refused.
  const std::string damaged = copy("damaged.ke2", [&](auto& text) { text[secondHeader + 2] = " 7 \r"; });
  const std::vector<Case> cases{
      {"a file that is not there", missing, 1, "Cannot load section 1 of '" + missing + "': the file cannot be opened"},
      {"a section the file does not hold", exampleDatabase(), 9, "Cannot load section 9 of '" + exampleDatabase() + "', line ",
       ": the file holds no section item 9 --- "},
      {"a block header changed", renamed, 1,
       "Cannot load section 1 of '" + renamed + "', line " + line + ": the NODES block is missing here, or its header line is not as expected"},
      {"a file cut inside a block", cut, 1, "Cannot load section 1 of '" + cut + "', line " + std::to_string(nodesHeader + 4) +
                                                ": item 1 is cut: the file ends inside its NODES block"},
      {"an empty file", empty, 1,
       "Cannot load section 1 of '" + empty + "', line 1: the file holds no database (it has no line \"------------------ KESPWIN "
       "------------------\")"},
      {"a damaged item header", damaged, 1,
       "Cannot load section 1 of '" + damaged + "', line " + std::to_string(secondHeader + 1) +
           ": this item is numbered 7 but it is item 2 of the file (items are numbered 1, 2, 3 ... in file order); the file is "
           "damaged, and nothing is read from it or saved into it until it is mended"},
  };
  for (const Case& c : cases) {
    // Each case expects exactly one fatal message and one message box, so both records start
    // empty. The rows listed in the window are not cleared by this, as the comparison with
    // rowsBefore shows.
    ML_Tracklog::GetInstance()->ClearHistory();
    prompts.messages.clear();
    open(c.file, c.section);
    // All cases run against the same open project. A change made by one would therefore show up
    // here under that case's name, and in the cases after it.
    EXPECT_TRUE(project() == before) << c.what;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;

    const std::vector<std::string> fatal = logged(ML_MSG_FATAL);
    // An ASSERT, because the lines below read fatal[0].
    ASSERT_EQ(fatal.size(), 1u) << c.what;
    // rfind with position 0 matches only at the start, so this tests for a prefix.
    EXPECT_EQ(fatal[0].rfind(c.message, 0), 0u) << c.what << "\n" << fatal[0];
    EXPECT_NE(fatal[0].find(c.within), std::string::npos) << c.what << "\n" << fatal[0];
    EXPECT_EQ(fatal[0].find("_e_"), std::string::npos) << fatal[0]; // no importer's codes
    EXPECT_EQ(fatal[0].find("__filter"), std::string::npos) << fatal[0];
    // The closing phrase, with its leading blank and dashes, is 31 characters long.
    EXPECT_EQ(fatal[0].substr(fatal[0].size() - 31), " --- The data cannot be loaded.") << fatal[0];
    EXPECT_EQ(prompts.messages.size(), 1u) << c.what; // shown to the user, too
    // The project's messages are still there, the failure after them.
    const auto rows = messageRows();
    ASSERT_GT(rows.size(), rowsBefore) << c.what;
    EXPECT_EQ(rows.back().second, fatal[0]) << c.what;
  }

  // The project goes on as before: it calculates again, to the same curve.
  ML_Tracklog::GetInstance()->ClearHistory();
  // The dialog is answered afresh for this run, with the ultimate strength box ticked as before,
  // so the two curves are comparable.
  calculateWithUltimateStrength();
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  EXPECT_TRUE(logged(ML_MSG_FATAL).empty());
  action("m_acUltStrengthGraph")->trigger();
  const QList<Graph_UltimateStrength*> graphs = window->findChildren<Graph_UltimateStrength*>();
  // The first graph is still open beside the new one. Children are listed in order of creation, so
  // back() is the newer graph.
  ASSERT_EQ(graphs.size(), 2);
  EXPECT_EQ(graphs.back()->momentPoints(), before.graphMoments);
}

// A file that is no database at all, chosen in File Open: the message says
// so in the words of every program of the suite, naming the file and the
// line, not as a block the import did not find; the project stays.
TEST_F(FailedOpen, AFileThatIsNoDatabaseIsNamedAsSuch)
{
  loadExample(1);
  const Project before = project();
  const struct
  {
    const char* name;
    std::string text;
    std::string why;
  } cases[] = {
      {"notes.txt", "Dear sir,\r\nplease find the scantlings below.\r\n",
       "line 1: this is no database: its first line is \"Dear sir,\" where \"------------------ KESPWIN ------------------\" belongs"},
      {"hold.ke2", "* exported from a spreadsheet\r\n1;2;3\r\n",
       "line 2: this is no database: its first line is \"1;2;3\" where \"------------------ KESPWIN ------------------\" belongs"},
      {"comments.ke2", "* written by hand\r\n* nothing else\r\n", "line 1: the file holds no database (it has no line \"------------------ KESPWIN ------------------\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = (dir / c.name).string();
    // The temporary stream is closed when the statement ends, so the whole text is on disk before
    // the open.
    std::ofstream(file, std::ios::binary) << c.text;
    ML_Tracklog::GetInstance()->ClearHistory();
    prompts.messages.clear();
    // This test goes through the menu action, so the file name is supplied as the answer to its
    // file prompt.
    prompts.files.push_back(file);
    action("m_acFileOpen")->trigger();
    // The file is refused before a section could be offered, although the message still speaks of
    // section 1.
    EXPECT_TRUE(prompts.choices.empty()) << "no section to choose from";
    const std::vector<std::string> fatal = logged(ML_MSG_FATAL);
    ASSERT_EQ(fatal.size(), 1u);
    EXPECT_EQ(fatal[0], "Cannot load section 1 of '" + file + "', " + c.why + " --- The data cannot be loaded.");
    EXPECT_EQ(fatal[0].find("KESPWIN block"), std::string::npos) << fatal[0];
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The log and the message box must carry the same text, not two wordings of one failure.
    EXPECT_EQ(prompts.messages[0].text, fatal[0]);
    EXPECT_TRUE(project() == before);
    EXPECT_EQ(ScratchDir::read(file), c.text) << "the file is left as it was";
  }
}

TEST_F(FailedOpen, ASuccessfulOpenReplacesTheProjectAndClosesItsGraph)
{
  loadExample(1);
  calculateWithUltimateStrength();
  action("m_acUltStrengthGraph")->trigger();
  ASSERT_EQ(window->findChildren<Graph_UltimateStrength*>().size(), 1);
  // Leaves a "Cannot load section 1 of" message in the window's list, which the end of this test
  // expects to be gone.
  open(exampleDatabase() + ".missing", 1); // a failure first changes nothing
  ASSERT_EQ(window->findChildren<Graph_UltimateStrength*>().size(), 1);

  open(exampleDatabase(), 2);
  // begin() is dereferenced below, so the set must hold its one section first.
  ASSERT_EQ(SM::SectionSet().size(), 1u);
  EXPECT_EQ((*SM::SectionSet().begin())->Id(), 2u);
  ASSERT_EQ(WSP_Program::currentShip()->getSectionList().size(), 1u);
  // The ship's list and the global set must refer to the same object, not to two copies of section
  // 2.
  EXPECT_EQ(WSP_Program::currentShip()->getSectionList()[0], *SM::SectionSet().begin());
  EXPECT_TRUE(SM::SectionResultsSet().empty()); // the old results went with the old project
  // The graph showed a curve of the replaced project, so it must be gone as soon as the open
  // returns.
  EXPECT_TRUE(window->findChildren<Graph_UltimateStrength*>().isEmpty());
  EXPECT_EQ(window->windowTitle(), QString::fromStdString("Pelk KVB v1.8.0 - " + exampleDatabase()));
  EXPECT_FALSE(window->group("m_dagResults")->isGroupEnabled());
  // After the open, the new section's own data page is selected, so no selection points at an
  // object of the old project.
  EXPECT_EQ(SelMan_Manager::self()->lastSelected(),
            "select://WSP_MainWindow/" + ActMan_Uri::toPath(**SM::SectionSet().begin()) + "#Data");

  // The window lists the messages of this open, none of the project before.
  bool loaded = false, old = false;
  // Only the presence of the two texts matters, so other rows may stand between them in any order.
  for (const auto& [label, text] : messageRows()) {
    loaded = loaded || text == "Data successfully loaded";
    old = old || text.rfind("Cannot load section 1 of", 0) == 0;
  }
  EXPECT_TRUE(loaded);
  EXPECT_FALSE(old);

  // A calculation runs on the new section.
  calculateWithUltimateStrength();
  // The results were empty after the open, so whatever is here comes from this run on section 2.
  EXPECT_FALSE(SM::SectionResultsSet().empty());
}

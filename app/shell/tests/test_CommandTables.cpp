// The one decoding of the toolbar's and the menus' actions, and the tables of
// the listeners that react to them: every button decodes to its own row, an
// action that names no button or entry fails with the decoder's text, and
// each listener does, button by button and entry by entry, what it did when
// it compared object names itself.
#include "ActMan_Uri.h"
#include "HtmlMan_Manager.h"
#include "HtmlViewer_Widget.h"
#include "KVB_ViewType.h"
#include "SK2D_Sketch.h"
#include "SM_Tech_Section.h"
#include "ShellTest.h"
#include "TabSys_Container.h"
#include "TabSys_HtmlViewer.h"
#include "TabSys_Tracelet.h"
#include "WSP_DlgCalcOptions.h"
#include "WSP_FormsViewer.h"
#include "WSP_FormsWindow.h"
#include "WSP_Toolbar.h"
#include "__mlException.h"

#include <QDialog>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <map>
#include <set>

namespace {
using B = WSP_ToolbarButton;

// Builds the action a press of the button would start, taking the object name from the button's
// table row. The query is appended as it is given, so callers write it in its encoded form, such
// as "status&eq;on".
ActMan_Action buttonAction(WSP_ToolbarButton button, const std::string& query = std::string())
{
  std::string uri = "ui://WSP_Toolbar/QToolButton/";
  uri += WSP_Toolbar::command(button).button;
  if (!query.empty())
    uri += "?" + query;
  return ActMan_Action(uri, ActMan_Action::Statement);
}

ActMan_Action uiAction(const std::string& uri)
{
  return ActMan_Action(uri, ActMan_Action::Statement);
}

// The text of the fatal exception the call throws, "" when it throws none.
template <class Call> std::string fatalText(Call call)
{
  // Only the fatal type is caught here. Another exception, such as the error for a missing object,
  // leaves this helper and fails the test that called it.
  try {
    call();
  } catch (const ML::__mlException<ML::__mlFatal>& fatal) {
    return fatal.text();
  }
  return "";
}

// Every button of the toolbar, as its table lists them.
std::vector<WSP_ToolbarButton> allButtons()
{
  // Read from the table and not written out, so that a button added there reaches the tests that
  // loop over this list and stops them until it has an expectation.
  std::vector<WSP_ToolbarButton> buttons;
  for (const WSP_ToolbarCommand& row : WSP_Toolbar::commands())
    buttons.push_back(row.id);
  return buttons;
}
} // namespace

// Gives the tests the toolbar and its three listeners: the sketch tab, the data viewer and the
// summary frame. Most tests hand an action straight to one listener, so that its reaction is seen
// apart from the others.
class CommandTables : public ShellTest
{
protected:
  void SetUp() override
  {
    // The options dialog's remembered choices outlive a single test, so they are cleared before
    // the shell is set up; otherwise one test's run could depend on another's.
    WSP_DlgCalcOptions::resetRemembered();
    ShellTest::SetUp();
  }
  // The run as the dialog proposes it, so that the result pages differ.
  void runCalculation()
  {
    // The answer has to be in place before the click, because the click itself opens the modal
    // dialog.
    modal.answerDialog([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    toolbar().button(WSP_ToolbarButtons::RUNCALC_BTN)->click();
  }
  WSP_Toolbar& toolbar() const { return *window->getToolbar(); }
  QTabWidget* tabs() const { return window->getTabContainer()->tabWidget(); }
  // The tabs are found by position: 0 is the sketch, 1 the data viewer. If their order changes,
  // the cast yields null.
  TabSys_Tracelet* sketchTab() const { return qobject_cast<TabSys_Tracelet*>(tabs()->widget(0)); }
  HtmlViewer_Widget* dataViewer() const { return qobject_cast<TabSys_HtmlViewer*>(tabs()->widget(1))->browser(); }
  WSP_FormsViewer* summary() const { return window->getFormsWindow()->getFormsViewer(); }
};

// Follows each row all the way round: from its id to the row, from its name to the widget, and
// from the widget's action back to the id.
TEST_F(CommandTables, EveryButtonDecodesToItsOwnRow)
{
  std::set<WSP_ToolbarButton> ids;
  std::set<std::string> names;
  for (const WSP_ToolbarCommand& row : WSP_Toolbar::commands()) {
    EXPECT_TRUE(ids.insert(row.id).second) << row.button << ": a second row of the same button";
    EXPECT_TRUE(names.insert(row.button).second) << row.button << ": a second row of the same name";
    // Compares addresses, so command() must return the table's own row and not an equal copy.
    EXPECT_EQ(&WSP_Toolbar::command(row.id), &row) << row.button;
    ASSERT_NE(toolbar().button(row.button), nullptr) << row.button;
    const ActMan_Action pressed = uiAction(std::string("ui://WSP_Toolbar/QToolButton/") + row.button);
    EXPECT_EQ(toolbar().decodeButton(pressed), std::optional<WSP_ToolbarButton>(row.id)) << row.button;
    // The action the button itself starts names the same row.
    EXPECT_EQ(pressed.path(), ActMan_Uri::toPath(*toolbar().button(row.button))) << row.button;
  }
  // Every button of the enumeration, first to last, has its row.
  for (int id = static_cast<int>(B::RunCalc); id <= static_cast<int>(B::NoZoom); ++id)
    EXPECT_EQ(ids.count(static_cast<WSP_ToolbarButton>(id)), 1u) << "button " << id;
}

// Tells apart the decoder's ways of naming no button: an empty result for another source or a
// button without a row, a fatal exception for an object that is no button, and an error for an
// object that does not exist.
TEST_F(CommandTables, OnlyTheToolbarsActionsOfButtonsWithARowNameAButton)
{
  EXPECT_EQ(toolbar().decodeButton(uiAction("ui://WSP_MainWindow/QAction/m_acFileOpen")), std::nullopt);
  EXPECT_EQ(toolbar().decodeButton(uiAction("ui://TabSys_Tracelet/QToolButton/NODES_BTN")), std::nullopt);

  // A real child of the toolbar, so the path leads to an object and the empty result can only come
  // from the missing row. The toolbar owns it and deletes it.
  auto* extra = new QToolButton(&toolbar());
  extra->setObjectName("EXTRA_BTN");
  EXPECT_EQ(toolbar().decodeButton(uiAction("ui://WSP_Toolbar/QToolButton/EXTRA_BTN")), std::nullopt);

  auto* notAButton = new QWidget(&toolbar());
  notAButton->setObjectName("NOT_A_BTN");
  EXPECT_EQ(fatalText([&] { toolbar().decodeButton(uiAction("ui://WSP_Toolbar/QWidget/NOT_A_BTN")); }),
            "Unable to decode action from WSP_Toolbar: QWidget/NOT_A_BTN");
  // Stays empty if nothing is thrown, and the search for "(no object)" then fails the test.
  std::string missing;
  try {
    toolbar().decodeButton(uiAction("ui://WSP_Toolbar/QToolButton/NO_SUCH_BTN"));
  } catch (const ML::__mlException<ML::__mlError>& error) {
    missing = error.text();
  }
  EXPECT_NE(missing.find("(no object)"), std::string::npos) << missing;
}

TEST_F(CommandTables, TheWindowsActionsNameTheirEntry)
{
  // The query plays no part in finding the entry: with a file name attached, the action still
  // names m_acFileOpen.
  EXPECT_EQ(window->menuEntry(uiAction("ui://WSP_MainWindow/QAction/m_acFileOpen?fileName=x.ke2")), action("m_acFileOpen"));
  EXPECT_EQ(window->menuEntry(uiAction("ui://WSP_MainWindow/QAction/m_acYield")), action("m_acYield"));
  // A compartment's action names the group's own entry.
  const QAction* boundaries = window->menuEntry(uiAction("ui://WSP_MainWindow/QAction/m_dagCompartmBoundaries/3"));
  ASSERT_NE(boundaries, nullptr);
  EXPECT_EQ(boundaries->objectName(), "m_dagCompartmBoundaries");
  // An action of the toolbar is not the window's to decode; it gives null and does not throw.
  EXPECT_EQ(window->menuEntry(uiAction("ui://WSP_Toolbar/QToolButton/NODES_BTN")), nullptr);

  EXPECT_EQ(fatalText([&] { window->menuEntry(uiAction("ui://WSP_MainWindow/QToolBar/navctrl_toolbar")); }),
            "Unable to decode action from WSP_Toolbar: QToolBar/navctrl_toolbar");
  // Every listener of the toolbar's and the window's actions meets a path
  // that names no button or entry with that text.
  auto* notAButton = new QWidget(&toolbar());
  notAButton->setObjectName("NOT_A_BTN");
  for (const std::string& uri :
       {std::string("ui://WSP_MainWindow/QToolBar/navctrl_toolbar"), std::string("ui://WSP_Toolbar/QWidget/NOT_A_BTN")}) {
    // The text ends in the path alone, without scheme and source: QWidget/NOT_A_BTN for the second
    // address.
    const std::string expected = "Unable to decode action from WSP_Toolbar: " + ActMan_Uri::path(uri);
    EXPECT_EQ(fatalText([&] { summary()->decodeAction(uiAction(uri)); }), expected) << uri;
    EXPECT_EQ(fatalText([&] { dataViewer()->decodeAction(uiAction(uri)); }), expected) << uri;
    EXPECT_EQ(fatalText([&] { sketchTab()->onActionSignalled(uiAction(uri)); }), expected) << uri;
  }
}

TEST_F(CommandTables, TheSketchShowsTheViewOfEachButton)
{
  loadExample();
  const int unchanged = -1;
  // Buttons that leave the view alone are listed as well, so that a button missing from this map
  // is an oversight and not a silent "unchanged".
  const std::map<WSP_ToolbarButton, int> viewOf = {
      {B::Nodes, KVB_View_Nodes},
      {B::Panels, KVB_View_Panels},
      {B::Strakes, KVB_View_Strakes},
      {B::Compartments, KVB_View_Compartments},
      {B::LongStiffs, KVB_View_LongStiffeners},
      {B::TransvStiffs, KVB_View_TransvStiffeners},
      {B::Epps, KVB_View_Epps},
      {B::Pressures, KVB_View_Pressures},
      {B::RunCalc, unchanged},
      {B::ViewResults, unchanged},
      {B::GenerateReport, unchanged},
      {B::GeomProperties, unchanged},
      {B::SectModuli, unchanged},
      {B::ZoomIn, unchanged},
      {B::NoZoom, unchanged},
  };
  SK2D_Sketch* sketch = sketchTab()->sketch();
  for (WSP_ToolbarButton button : allButtons()) {
    ASSERT_EQ(viewOf.count(button), 1u) << WSP_Toolbar::command(button).button << " has no expectation";
    // Starts from a view other than the expected one, so that a listener doing nothing is noticed:
    // Nodes starts from Panels, Panels starts from Nodes. For an unchanged button the starting
    // view, Nodes, is itself the expectation.
    const int before = viewOf.at(button) == KVB_View_Nodes ? KVB_View_Panels : KVB_View_Nodes;
    sketch->selectView(before);
    // Removes the panel left by an earlier round, so that one found below was made by this button.
    summary()->deleteControlPanel();
    sketchTab()->onActionSignalled(buttonAction(button, button == B::ZoomIn ? "status&eq;on" : ""));
    const int expected = viewOf.at(button) == unchanged ? before : viewOf.at(button);
    EXPECT_EQ(sketch->currentViewId(), expected) << WSP_Toolbar::command(button).button;
    // The pressures button also asks the summary frame's control panel for
    // its choice, which makes the panel.
    EXPECT_EQ(summary()->hasControlPanel(), button == B::Pressures) << WSP_Toolbar::command(button).button;
  }

  // The zoom buttons switch the sketch's zoom mode.
  sketchTab()->onActionSignalled(buttonAction(B::ZoomIn, "status&eq;on"));
  EXPECT_TRUE(sketch->isZoomMode());
  // Sent after the switch-on above, since only then is there a zoom mode to end.
  sketchTab()->onActionSignalled(buttonAction(B::NoZoom));
  EXPECT_FALSE(sketch->isZoomMode());
}

TEST_F(CommandTables, TheSketchShowsTheViewOfEachMenuEntry)
{
  loadExample();
  struct Case
  {
    const char* entry;
    int view; // -1: the view stays
  };
  SK2D_Sketch* sketch = sketchTab()->sketch();
  // The thickness and material views are looked up by entry name, the others are named outright.
  // The last two entries choose no view, so Panels, selected before each case, must remain.
  for (const Case& c :
       {Case{"m_acUltLongStiffGraphs", KVB_View_UltStrengthLongStiff}, Case{"m_acThickness", KVB_ViewOfMenuEntry("m_acThickness")},
        Case{"m_acMaterial", KVB_ViewOfMenuEntry("m_acMaterial")}, Case{"m_acUltZones", KVB_View_UltStrengthZones},
        Case{"m_acFileSave", -1}, Case{"m_acEditSelectAll", -1}}) {
    sketch->selectView(KVB_View_Panels);
    sketchTab()->onActionSignalled(uiAction(std::string("ui://WSP_MainWindow/QAction/") + c.entry));
    EXPECT_EQ(sketch->currentViewId(), c.view < 0 ? KVB_View_Panels : c.view) << c.entry;
  }
  // Without this, the two looked-up cases would also pass if both entries led to the same view.
  EXPECT_NE(KVB_ViewOfMenuEntry("m_acThickness"), KVB_ViewOfMenuEntry("m_acMaterial"));
}

TEST_F(CommandTables, TheDataViewerShowsThePageOfEachButton)
{
  loadExample();
  // The result pages belong to the section, so their paths begin with the section's own path; the
  // list pages need no object in front.
  const std::string section = ActMan_Uri::toPath(**SM::SectionSet().begin());
  // The page of each button, as the viewer asks for it; none: the page stays.
  const std::map<WSP_ToolbarButton, std::string> pageOf = {
      {B::Panels, "__PANELS_REF__"},
      {B::Nodes, "__NODES_REF__"},
      {B::Compartments, "__COMP_REF__"},
      {B::Strakes, "__STRAKES_REF__"},
      {B::LongStiffs, "__LONG_REF__"},
      {B::TransvStiffs, "__TRANSV_REF__"},
      {B::Epps, "__EPPS_REF__"},
      {B::GeomProperties, section + "/__Section_Geom_Results_REF__"},
      {B::SectModuli, section + "/__Section_Moduli_Results_REF__"},
      {B::RunCalc, ""},
      {B::ViewResults, ""},
      {B::GenerateReport, ""},
      {B::Pressures, ""},
      {B::ZoomIn, ""},
      {B::NoZoom, ""},
  };
  // The run comes before the loop because a section without results answers the moduli request
  // with its default page, and the result pages could not be told apart.
  runCalculation();
  std::set<QString> pagesSeen;
  for (WSP_ToolbarButton button : allButtons()) {
    const char* name = WSP_Toolbar::command(button).button;
    ASSERT_EQ(pageOf.count(button), 1u) << name << " has no expectation";
    // Moves to another button's page first, Nodes for Panels and Panels for the rest, so that both
    // a change and a page that stays can be recognised.
    dataViewer()->decodeAction(buttonAction(button == B::Panels ? B::Nodes : B::Panels));
    const QString before = dataViewer()->pendingPage();
    dataViewer()->decodeAction(buttonAction(button, button == B::ZoomIn ? "status&eq;on" : ""));
    const std::string& path = pageOf.at(button);
    if (path.empty()) {
      EXPECT_EQ(dataViewer()->pendingPage(), before) << name;
      continue;
    }
    // The expected page comes from the page manager, asked with the same kind of select request,
    // so the test does not depend on how the manager writes its addresses.
    const QString expected = HtmlMan_Manager::self()->queryPage(
        ActMan_Action(ActMan_Uri::scheme_select, *dataViewer(), path, "", "", ActMan_Action::Statement).uri());
    EXPECT_FALSE(expected.isEmpty()) << name;
    EXPECT_EQ(dataViewer()->pendingPage(), expected) << name;
    // The insertion fails when an earlier button already led to this page. Buttons that keep the
    // page have left the loop body above and do not count.
    EXPECT_TRUE(pagesSeen.insert(expected).second) << name << " shows the page of another button";
  }
}

TEST_F(CommandTables, TheSummaryFrameDropsOrBringsItsPanesByButton)
{
  loadExample();
  struct Panes
  {
    bool controlPanel;
    bool graph;
    bool operator==(const Panes&) const = default;
  };
  // asBefore is the state the loop sets up for each button: no control panel, but a graph. So none
  // means that the graph was dropped, and controls that it gave way to the control panel.
  const Panes none{false, false}, controls{true, false}, asBefore{false, true};
  const std::map<WSP_ToolbarButton, Panes> panesAfter = {
      {B::Panels, none},
      {B::Nodes, none},
      {B::Compartments, none},
      {B::Strakes, none},
      {B::LongStiffs, none},
      {B::TransvStiffs, none},
      {B::Epps, none},
      {B::GenerateReport, none},
      {B::Pressures, controls},
      {B::GeomProperties, asBefore},
      {B::SectModuli, asBefore},
      {B::RunCalc, asBefore},
      {B::ViewResults, asBefore},
      {B::ZoomIn, asBefore},
      {B::NoZoom, asBefore},
  };
  for (WSP_ToolbarButton button : allButtons()) {
    const char* name = WSP_Toolbar::command(button).button;
    ASSERT_EQ(panesAfter.count(button), 1u) << name << " has no expectation";
    summary()->deleteControlPanel();
    // Called for its effect: asking for the graph makes it, which gives the button something to
    // drop.
    summary()->getGraphUltLongStiff();
    summary()->decodeAction(buttonAction(button, button == B::ZoomIn ? "status&eq;on" : ""));
    const Panes panes{summary()->hasControlPanel(), summary()->hasGraphUltLongStiff()};
    EXPECT_TRUE(panes == panesAfter.at(button)) << name << ": control panel " << panes.controlPanel << ", graph " << panes.graph;
  }
}

TEST_F(CommandTables, TheSummaryFrameShowsTheSectionPagesOfTheResultButtons)
{
  loadExample();
  runCalculation();
  summary()->decodeAction(buttonAction(B::Panels));
  const QString panelsSummary = summary()->browser()->toPlainText();
  summary()->decodeAction(buttonAction(B::GeomProperties));
  const QString geometry = summary()->browser()->toPlainText();
  summary()->decodeAction(buttonAction(B::SectModuli));
  const QString moduli = summary()->browser()->toPlainText();
  summary()->decodeAction(buttonAction(B::ZoomIn, "status&eq;on"));
  EXPECT_EQ(summary()->browser()->toPlainText(), moduli); // zoom leaves the page
  EXPECT_NE(panelsSummary, geometry);
  EXPECT_NE(geometry, moduli);
  // Going back from a result page to an object button must bring the summary again, and Strakes
  // shows the same one as Panels.
  summary()->decodeAction(buttonAction(B::Strakes));
  EXPECT_EQ(summary()->browser()->toPlainText(), panelsSummary);
}

TEST_F(CommandTables, TheSummaryFrameReactsToTheProjectAndViewEntries)
{
  loadExample();
  struct Case
  {
    const char* uri;
    bool resultsWindowPage; // the frame starts afresh
    bool panesDropped;
  };
  // m_acFileOpen stands here twice. Alone it starts the frame afresh; with a file name and section
  // id it changes neither the page nor the panel.
  for (const Case& c :
       {Case{"m_acFileNew", true, true}, Case{"m_acFileClose", true, true}, Case{"m_acFileExit", true, true},
        Case{"m_acFileOpen", true, true}, Case{"m_acFileOpen?fileName=x.ke2;sectionId=1", false, false}, Case{"m_acThickness", false, true},
        Case{"m_acYield", false, true}, Case{"m_acFilePrint", false, false}, Case{"m_acViewHalfModel", false, false}}) {
    // The pressures button brings the control panel back for each case, as the case before may
    // have dropped it.
    summary()->decodeAction(buttonAction(B::Pressures));
    ASSERT_TRUE(summary()->hasControlPanel());
    const QString page = summary()->browser()->toPlainText();
    summary()->decodeAction(uiAction(std::string("ui://WSP_MainWindow/QAction/") + c.uri));
    EXPECT_EQ(!summary()->hasControlPanel(), c.panesDropped) << c.uri;
    if (c.resultsWindowPage) {
      // The start page goes through a second browser, so that both sides are compared as the plain
      // text Qt makes of the HTML.
      QTextBrowser fresh;
      fresh.setHtml(WSP_FormsViewer::resultsWindowPage());
      EXPECT_EQ(summary()->browser()->toPlainText(), fresh.toPlainText()) << c.uri;
    } else {
      EXPECT_EQ(summary()->browser()->toPlainText(), page) << c.uri;
    }
  }
  // The stiffener plot replaces the control panel.
  summary()->decodeAction(uiAction("ui://WSP_MainWindow/QAction/m_acUltLongStiffGraphs"));
  EXPECT_FALSE(summary()->hasControlPanel());
  EXPECT_TRUE(summary()->hasGraphUltLongStiff());
}

TEST_F(CommandTables, TheToolbarFollowsTheProjectAndViewEntries)
{
  loadExample();
  struct Case
  {
    const char* uri;
    bool startOpen; // else with every button disabled and released
    bool viewButtonsEnabled;
    bool objectViewOn;
  };
  // Entries that change the toolbar start from the opposite state: m_acFileNew from enabled
  // buttons that it must disable, m_acFileOpen alone from disabled ones that it must enable. With
  // a file name the same entry must leave them disabled, and m_acFileSave must leave an open
  // project's state as it is.
  for (const Case& c : {Case{"m_acFileNew", true, false, true}, Case{"m_acFileClose", true, false, true},
                        Case{"m_acFileOpen?fileName=x.ke2;sectionId=1", false, false, false}, Case{"m_acFileOpen", false, true, true},
                        Case{"m_acYield", true, true, false}, Case{"m_acThickness", true, true, false},
                        Case{"m_acFileSave", true, true, true}, Case{"m_acViewHalfModel", true, true, true}}) {
    if (c.startOpen)
      toolbar().onProjectOpened();
    else {
      // Both calls are needed: the first takes away the enabled state, the second the pressed view
      // button, and the two are checked separately below.
      toolbar().disableAllButtons();
      toolbar().releaseViewButtons();
    }
    toolbar().decodeAction(uiAction(std::string("ui://WSP_MainWindow/QAction/") + c.uri));
    // The panels button stands for the view buttons as a group.
    EXPECT_EQ(toolbar().button(WSP_ToolbarButtons::PANELS_BTN)->isEnabled(), c.viewButtonsEnabled) << c.uri;
    EXPECT_EQ(toolbar().isObjectViewOn(), c.objectViewOn) << c.uri;
  }
}

/*
 * Drives the selection manager through the action bus and checks what it holds afterwards. The
 * tests start select, opening and history actions on the bus; the manager follows them, and its
 * own update actions come back over the same bus, where the fixture copies them together with the
 * selection of that moment. A test can therefore check both the final selection and what a
 * listener saw on the way. The bus, the manager, the message log and the model are program-wide,
 * so the fixture discards them before and after each test.
 */
#include "SelMan_Manager.h"

#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Material.h"

#include <QObject>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

// Stand-ins for the windows that select.
class SK2D_Sketch : public QObject
{
};
class WSP_MainWindow : public QObject
{
};

namespace {
class SelectionTest : public ::testing::Test
{
protected:
  // The manager is made before the listener below is connected. Qt calls directly connected
  // receivers in the order of connection, so the manager has already handled an action when the
  // listener sees it.
  void SetUp() override
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
    SelMan_Manager::release();
    ActMan_Manager::release();
    marks = SelMan_Manager::self();
    // Reads the manager's state inside the signal, because later actions would change it.
    // Filtering on the authority keeps out update actions of other senders. The lambda is
    // connected without a context object, so the connection does not end with the fixture by
    // itself; TearDown releases the bus first.
    QObject::connect(ActMan_Manager::self(), &ActMan_Manager::actionSignalled, [this](const ActMan_Action& a) {
      if (a.schemeId() == ActMan_Uri::scheme_update && a.authority() == ActMan_Uri::toAuthority(*SelMan_Manager::self()))
        updates.push_back({a.uri(), a.type(), SelMan_Manager::self()->lastSelected(), SelMan_Manager::self()->selection});
    });
  }
  void TearDown() override
  {
    // The manager goes before the bus it is connected to, in the same order as in SetUp.
    SelMan_Manager::release();
    ActMan_Manager::release();
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }

  static void start(const ActMan_Action& action) { ActMan_Manager::self()->actionStart(action); }

  void select(const QObject& sender, const std::string& path, const std::string& fragment = "")
  {
    start(ActMan_Action(ActMan_Uri::scheme_select, sender, path, "", fragment, ActMan_Action::Statement));
  }

  // What the selection looked like when an update was announced.
  struct Update
  {
    std::string uri, type, lastSelected;
    std::set<std::string> selection;
  };

  SelMan_Manager* marks = nullptr;
  SK2D_Sketch sketch;
  WSP_MainWindow window;
  std::vector<Update> updates;

  const std::string panel1 = "select://SK2D_Sketch/SM_Tech_Panel/1";
  const std::string panel2 = "select://SK2D_Sketch/SM_Tech_Panel/2";
  const std::string strake10 = "select://SK2D_Sketch/SM_Tech_Strake/10";
};
} // namespace

TEST_F(SelectionTest, NothingIsSelectedAtFirst)
{
  EXPECT_EQ(SelMan_Manager::self(), marks);
  EXPECT_TRUE(marks->selection.empty());
  EXPECT_EQ(marks->lastSelected(), "");
  EXPECT_EQ(ActMan_Uri::toAuthority(*marks), "SelMan_Manager");
}

// The first clear finds nothing selected and is not announced, which is why four actions give
// three updates and not four.
TEST_F(SelectionTest, ASelectActionReplacesTheSelectionAndIsAnnounced)
{
  start(SelMan_Manager::action_clearSel(sketch));
  select(sketch, "SM_Tech_Panel/1");
  start(SelMan_Manager::action_clearSel(sketch));
  select(sketch, "SM_Tech_Panel/2");

  EXPECT_EQ(marks->selection, std::set<std::string>{panel2});
  EXPECT_EQ(marks->lastSelected(), panel2);
  // Panel 1 announced, the clear that dropped it, then panel 2; each update
  // sees the selection already changed and is a FollowUp of the manager.
  ASSERT_EQ(updates.size(), 3u);
  EXPECT_EQ(updates[0].uri, "update://SelMan_Manager/SM_Tech_Panel/1");
  EXPECT_EQ(updates[0].type, "FollowUp");
  EXPECT_EQ(updates[0].lastSelected, panel1);
  EXPECT_TRUE(updates[1].selection.empty());
  EXPECT_EQ(updates[2].lastSelected, panel2);
  // The update actions are not recorded in the command history.
  for (const ActMan_Action& a : ActMan_Manager::self()->history.backStack())
    EXPECT_NE(a.scheme(), "update:");
}

// The first select needs no opening action. Continue holds for a single selection: strake 10 joins
// panel 1, then panel 2 replaces both.
TEST_F(SelectionTest, ContinueAddsTheNextSelection)
{
  select(sketch, "SM_Tech_Panel/1");
  start(SelMan_Manager::action_continueSel(sketch));
  select(sketch, "SM_Tech_Strake/10");
  EXPECT_EQ(marks->selection, (std::set<std::string>{panel1, strake10}));
  EXPECT_EQ(marks->lastSelected(), strake10);

  // Only the next one: the one after replaces again.
  select(sketch, "SM_Tech_Panel/2");
  EXPECT_EQ(marks->selection, std::set<std::string>{panel2});
}

TEST_F(SelectionTest, AGestureOfSeveralObjectsIsAnnouncedOnceAtItsStop)
{
  select(sketch, "SM_Tech_Panel/1");
  // Drops the update of panel 1, so that the counts below cover the gesture alone.
  updates.clear();
  start(SelMan_Manager::action_clearSel(window));
  start(SelMan_Manager::action_startSel(window));
  select(window, "SM_Tech_Strake/10");
  select(window, "SM_Tech_Strake/2");
  // A page is selected like a model object; its path is a fixed name without an id.
  select(window, "__COVERPAGE_REF__");
  EXPECT_EQ(updates.size(), 1u); // the clear
  start(SelMan_Manager::action_stopSel(window));

  const std::set<std::string> expected{"select://WSP_MainWindow/SM_Tech_Strake/10", "select://WSP_MainWindow/SM_Tech_Strake/2",
                                       "select://WSP_MainWindow/__COVERPAGE_REF__"};
  EXPECT_EQ(marks->selection, expected);
  EXPECT_EQ(marks->lastSelected(), "select://WSP_MainWindow/__COVERPAGE_REF__");
  // One update for the clear and one for the stop; the three selects between start and stop add
  // none, and the second update already sees all three objects.
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_EQ(updates[1].selection, expected);
}

// A continue before the start covers the whole gesture, not just its first object: panel 2 and
// strake 10 both join panel 1.
TEST_F(SelectionTest, AGestureOpenedWithContinueAddsToTheSelection)
{
  select(sketch, "SM_Tech_Panel/1");
  start(SelMan_Manager::action_continueSel(sketch));
  start(SelMan_Manager::action_startSel(sketch));
  select(sketch, "SM_Tech_Panel/2");
  select(sketch, "SM_Tech_Strake/10");
  start(SelMan_Manager::action_stopSel(sketch));
  EXPECT_EQ(marks->selection, (std::set<std::string>{panel1, panel2, strake10}));

  // An empty gesture without continue leaves nothing selected.
  start(SelMan_Manager::action_startSel(sketch));
  // With no continue pending, the gesture replaces the three selected objects by the none it
  // chose.
  start(SelMan_Manager::action_stopSel(sketch));
  EXPECT_TRUE(marks->selection.empty());
  EXPECT_EQ(marks->lastSelected(), "");
}

// An object is told apart by path and query, not by authority or fragment. The window's "#Results"
// URI therefore replaces the sketch's "#Data" one for panel 1, while the same path with an lca
// query counts as another object, leaving two entries.
TEST_F(SelectionTest, AnObjectStandsOnceWhoeverSelectedIt)
{
  start(SelMan_Manager::action_startSel(sketch));
  select(sketch, "SM_Tech_Panel/1", "Data");
  select(window, "SM_Tech_Panel/1", "Results");
  start(ActMan_Action("select://SK2D_Sketch/SM_Tech_Panel/1?lca&eq;__lca_H1_REF__#Results", ActMan_Action::Statement));
  start(SelMan_Manager::action_stopSel(sketch));
  EXPECT_EQ(marks->selection, (std::set<std::string>{"select://WSP_MainWindow/SM_Tech_Panel/1#Results",
                                                     "select://SK2D_Sketch/SM_Tech_Panel/1?lca&eq;__lca_H1_REF__#Results"}));
}

TEST_F(SelectionTest, ClearingAnEmptySelectionAnnouncesNothing)
{
  start(SelMan_Manager::action_clearSel(sketch));
  // A select action with an empty path names no object, so it neither selects nor announces
  // anything; the "ui:" action after it is not one the manager follows.
  select(sketch, "");
  start(ActMan_Action("ui://WSP_MainWindow/QAction/m_acFileNew", ActMan_Action::Statement));
  EXPECT_TRUE(updates.empty());
  EXPECT_TRUE(marks->selection.empty());
}

TEST_F(SelectionTest, ResetForgetsTheSelection)
{
  select(sketch, "SM_Tech_Panel/1");
  start(SelMan_Manager::action_continueSel(sketch));
  updates.clear();
  marks->reset();
  EXPECT_TRUE(marks->selection.empty());
  EXPECT_EQ(marks->lastSelected(), "");
  EXPECT_EQ(updates.size(), 1u);
  // The pending continue is forgotten too.
  select(sketch, "SM_Tech_Panel/2");
  // Replaces panel 2 although no clear was started: had the continue from before the reset
  // survived, panel 2 would have joined an older selection or stayed beside strake 10.
  select(sketch, "SM_Tech_Strake/10");
  EXPECT_EQ(marks->selection, std::set<std::string>{strake10});
  marks->reset();
  marks->reset();
  // One update each for the first reset, panel 2, strake 10 and the second reset. The third reset
  // finds nothing selected and stays silent.
  EXPECT_EQ(updates.size(), 4u);
}

TEST_F(SelectionTest, TheSelectionHistoryFollowsSelectionsAndNavigation)
{
  select(sketch, "SM_Tech_Panel/1");
  select(sketch, "SM_Tech_Panel/2");
  select(sketch, "SM_Tech_Strake/10");
  // The top of the back stack is the current object, not the one before it. Going back thus takes
  // the stack from 3 to 2 with panel 2 on top, and with only panel 1 left there is nothing to go
  // back to.
  EXPECT_EQ(marks->history.backStack().size(), 3u);
  EXPECT_TRUE(marks->history.canGoBack());
  EXPECT_FALSE(marks->history.canGoFwd());

  start(ActMan_History::action_back(window));
  EXPECT_EQ(marks->lastSelected(), panel2);
  EXPECT_EQ(marks->selection, std::set<std::string>{panel2});
  EXPECT_EQ(marks->history.backStack().size(), 2u);
  EXPECT_TRUE(marks->history.canGoFwd());

  start(ActMan_History::action_back(window));
  EXPECT_EQ(marks->lastSelected(), panel1);
  EXPECT_FALSE(marks->history.canGoBack());

  start(ActMan_History::action_fwd(window));
  EXPECT_EQ(marks->lastSelected(), panel2);
  start(ActMan_History::action_fwd(window));
  EXPECT_EQ(marks->lastSelected(), strake10);
  EXPECT_FALSE(marks->history.canGoFwd());

  // The navigation commands are recorded by the action bus, the pages they
  // return to are not.
  std::vector<std::string> recorded;
  for (const ActMan_Action& a : ActMan_Manager::self()->history.backStack())
    recorded.push_back(a.uri());
  // Three selects, two backs and two forwards make seven. Selections that the manager repeats
  // while navigating would raise the count if the bus recorded them.
  EXPECT_EQ(recorded.size(), 7u);
  EXPECT_EQ(recorded.back(), "history://WSP_MainWindow/Fwd");
}

// Next and previous step through the ids of the model's objects of the same class, so the
// materials must exist first. The step keeps the fragment "Results", but the authority becomes
// ActMan_Manager because the new URI no longer comes from the sketch.
TEST_F(SelectionTest, NextAndPreviousItemAndHome)
{
  for (SM_Id id : {1u, 2u, 3u})
    SM::createObj(SM_Tech_Material(), id);
  select(sketch, "SM_Tech_Material/2", "Results");
  EXPECT_TRUE(marks->history.canGoNext(1));
  EXPECT_TRUE(marks->history.canGoPrev());

  start(ActMan_History::action_next(window));
  EXPECT_EQ(marks->lastSelected(), "select://ActMan_Manager/SM_Tech_Material/3#Results");
  EXPECT_FALSE(marks->history.canGoNext(1));
  start(ActMan_History::action_prev(window));
  // Two steps back from material 3 pass material 2 and end at material 1.
  start(ActMan_History::action_prev(window));
  EXPECT_EQ(marks->lastSelected(), "select://ActMan_Manager/SM_Tech_Material/1#Results");

  updates.clear();
  start(ActMan_History::action_home(window));
  // Home empties the history but leaves the current object selected, as the last check shows.
  EXPECT_TRUE(marks->history.backStack().empty());
  EXPECT_EQ(updates.size(), 1u); // the buttons learn that the history changed
  EXPECT_EQ(marks->lastSelected(), "select://ActMan_Manager/SM_Tech_Material/1#Results");
}

// With nothing to go back to, the command leaves the selection empty and puts its message last in
// the log; it does not throw.
TEST_F(SelectionTest, NavigatingAnEmptyHistoryOnlyWarns)
{
  start(ActMan_History::action_back(window));
  EXPECT_TRUE(marks->selection.empty());
  const std::vector<ML_Message> log = ML_Tracklog::GetInstance()->History();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().text, "Cannot load previous page: history is empty");
}

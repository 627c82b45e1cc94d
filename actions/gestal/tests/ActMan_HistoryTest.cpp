/*
 * Drives a history's back and forward stacks and checks what reaches the manager's signals. Pages
 * are pushed directly, then navigation moves them between the stacks and sends the page returned
 * to through the manager as a FollowUp. Navigation itself does not put that page back on the
 * stack; a slot has to push it while isNavigating() holds. The history under test is separate from
 * the manager's own, so both can be inspected apart.
 */
#include "ActMan_Uri.h"
#include "BusFixture.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"

namespace {
class HistoryTest : public BusFixture
{
protected:
  // The name becomes the last path segment, so page("A") has the same URI as the constant A below.
  static ActMan_Action page(const std::string& name)
  {
    return ActMan_Action("select://WSP_MainWindow/SM_Tech_Panel/" + name, ActMan_Action::Statement);
  }

  // A history of its own, filled with pages A, B, C.
  void fillABC()
  {
    // C ends up on top as the current page and A at the bottom as the oldest.
    for (const char* name : {"A", "B", "C"})
      history.push(page(name));
  }

  // Pushes every page returned to, as the owner of a navigated history does.
  void pushReturnedPages()
  {
    // The slot runs inside back() or fwd(), while the navigating flag is set. That flag is what
    // lets the push keep the forward stack.
    QObject::connect(bus(), &ActMan_Manager::actionSignalled, [this](const ActMan_Action& a) {
      if (a.scheme() == "select:" && history.isNavigating())
        history.push(a);
    });
  }

  // Not the manager's history: what the manager records for started actions does not show up here.
  ActMan_History history;
  const std::string A = "select://WSP_MainWindow/SM_Tech_Panel/A";
  const std::string B = "select://WSP_MainWindow/SM_Tech_Panel/B";
  const std::string C = "select://WSP_MainWindow/SM_Tech_Panel/C";
};
} // namespace

TEST_F(HistoryTest, TheThousandAndFirstPushDropsTheOldest)
{
  // With a depth of 1000 this pushes 1001 pages. Page 1 falls out, so page 2 becomes the oldest
  // and one drop is counted.
  for (unsigned i = 1; i <= ActMan_History::smy_uMaxDepth + 1; ++i)
    history.push(page(std::to_string(i)));
  EXPECT_EQ(history.backStack().size(), 1000u);
  EXPECT_EQ(history.backStack().begin()->path(), "SM_Tech_Panel/2");
  EXPECT_EQ(history.top().path(), "SM_Tech_Panel/1001");
  EXPECT_EQ(history.droppedCount(), 1u);
  history.clearHistory();
  // Clearing resets the count of dropped pages too, so a new recording starts from zero.
  EXPECT_EQ(history.droppedCount(), 0u);
}

TEST_F(HistoryTest, BackReturnsToTheBeforeLastPageAsAFollowUp)
{
  fillABC();
  // From A, B, C the current page C moves to the forward stack, and B is taken off and signalled.
  // No slot pushes B again here, so A alone remains, and going back needs at least two pages.
  history.back();
  EXPECT_EQ(uris(history.backStack()), std::vector<std::string>{A});
  EXPECT_EQ(uris(history.fwdStack()), std::vector<std::string>{C});
  EXPECT_EQ(signals_, (std::vector<Signal>{{"signalled", B, "FollowUp", ActMan_Action::New},
                                           {"committed", B, "FollowUp", ActMan_Action::Signalled}}));
  EXPECT_FALSE(history.canGoBack());
  EXPECT_TRUE(history.canGoFwd());
  // Being a FollowUp, the page is not recorded by the manager.
  EXPECT_TRUE(bus()->history.backStack().empty());
}

TEST_F(HistoryTest, BackAndForwardWithAnOwnerThatPushesReturnedPages)
{
  // Must be connected before back(), since the push happens while the page is being signalled.
  pushReturnedPages();
  fillABC();
  history.back();
  // B was taken off and pushed again by the slot, so it is the current page. C survives because
  // that push took place during navigation.
  EXPECT_EQ(uris(history.backStack()), (std::vector<std::string>{A, B}));
  EXPECT_EQ(uris(history.fwdStack()), std::vector<std::string>{C});
  EXPECT_FALSE(history.isNavigating());

  history.fwd();
  EXPECT_EQ(uris(history.backStack()), (std::vector<std::string>{A, B, C}));
  EXPECT_TRUE(history.fwdStack().empty());
  EXPECT_EQ(signalledUris(), (std::vector<std::string>{B, C}));
}

TEST_F(HistoryTest, APushOutsideNavigationEmptiesTheForwardStack)
{
  fillABC();
  history.back();
  // Makes sure there is something to lose; otherwise the check after the push would prove nothing.
  ASSERT_FALSE(history.fwdStack().empty());
  history.push(page("D"));
  EXPECT_TRUE(history.fwdStack().empty());
}

TEST_F(HistoryTest, ForwardNeedsBothStacks)
{
  fillABC();
  history.back();
  // Empties the back stack alone; C stays on the forward stack, as the last check shows.
  history.clearHistory();
  EXPECT_FALSE(history.canGoFwd());
  // With no current page, fwd() posts a warning and leaves C where it is.
  history.fwd();
  EXPECT_EQ(logged().back(), (ML_Message{ML_MSG_WARNING, "Cannot load next page: history is empty"}));
  EXPECT_EQ(history.fwdStack().size(), 1u);
}

TEST_F(HistoryTest, EmptyStacksPostWarningsAndChangeNothing)
{
  history.push(page("A"));
  // A single page is not enough to go back, so this warns and keeps A. The first pop then removes
  // A silently and the second one warns, giving three warnings for the four calls.
  history.back();
  history.fwd();
  history.pop();
  history.pop();
  EXPECT_TRUE(history.backStack().empty());
  const std::vector<ML_Message> expected{{ML_MSG_WARNING, "Cannot load previous page: history is empty"},
                                         {ML_MSG_WARNING, "Cannot load next page: history is empty"},
                                         {ML_MSG_WARNING, "Cannot pop last page: history is empty"}};
  EXPECT_EQ(logged(), expected);
  EXPECT_TRUE(signals_.empty());
  // Asking for the top of an empty history throws, unlike navigation, which posts a warning.
  EXPECT_EQ(errorText([&] { history.top(); }), "Empty history found in ActMan_History::__stack<T>::top()");
}

TEST_F(HistoryTest, HomeChopAndClear)
{
  fillABC();
  // Removes the oldest page, A, from the bottom of the stack.
  history.chop();
  EXPECT_EQ(uris(history.backStack()), (std::vector<std::string>{B, C}));
  history.back();
  history.home();
  EXPECT_TRUE(history.backStack().empty());
  EXPECT_TRUE(history.fwdStack().empty());
  // On an empty history chop() is a call without effect, not an error.
  history.chop();
  fillABC();
  history.back();
  history.clearFwdHistory();
  EXPECT_TRUE(history.fwdStack().empty());
  // After back(), A is left on the back stack, and clearing the forward stack does not touch it.
  EXPECT_EQ(history.backStack().size(), 1u);
}

TEST_F(HistoryTest, AFailingPageLeavesNoNavigationUnderWay)
{
  QObject::connect(bus(), &ActMan_Manager::actionSignalled,
                   [](const ActMan_Action&) { throw ML::__mlException<ML::__mlError>() << "Page failed"; });
  fillABC();
  // The slot's exception passes through back() to the caller, yet the navigating flag must be
  // reset on the way. Otherwise the next push would count as a returned page and keep the forward
  // stack.
  EXPECT_EQ(errorText([&] { history.back(); }), "Page failed");
  EXPECT_FALSE(history.isNavigating());
  // A later push is an ordinary one again and empties the forward stack.
  history.push(page("D"));
  EXPECT_TRUE(history.fwdStack().empty());
}

TEST_F(HistoryTest, CommandsAndTheirActions)
{
  EXPECT_EQ(ActMan_History::action_back(window).uri(), "history://WSP_MainWindow/Back");
  EXPECT_EQ(ActMan_History::action_fwd(window).uri(), "history://WSP_MainWindow/Fwd");
  EXPECT_EQ(ActMan_History::action_prev(window).uri(), "history://WSP_MainWindow/Prev");
  EXPECT_EQ(ActMan_History::action_clearFwdHistory(window).uri(), "history://WSP_MainWindow/ClearFwdHistory");
  EXPECT_EQ(ActMan_History::action_home(window).type(), "Statement");
  EXPECT_EQ(ActMan_History::commandId("ClearHistory"), ActMan_History::cmd_ClearHistory);
  // Command words are case sensitive, so "back" is not "Back".
  EXPECT_EQ(errorText([] { ActMan_History::commandId("back"); }), "Cannot find Command Id for 'back'");
}

TEST_F(HistoryTest, ExecCmdCarriesOutHistoryActionsOnly)
{
  fillABC();
  // The path is a command word, but the scheme is not history, so the action is declined with
  // false.
  EXPECT_FALSE(history.execCmd(ActMan_Action("ui://WSP_MainWindow/Back", ActMan_Action::Statement)));
  // A push command is declined too, and the three pages stay as they were.
  EXPECT_FALSE(history.execCmd(ActMan_History::action_push(window)));
  EXPECT_EQ(history.backStack().size(), 3u);

  EXPECT_TRUE(history.execCmd(ActMan_History::action_back(window)));
  EXPECT_EQ(uris(history.fwdStack()), std::vector<std::string>{C});
  EXPECT_TRUE(history.execCmd(ActMan_History::action_clearFwdHistory(window)));
  EXPECT_TRUE(history.fwdStack().empty());
  EXPECT_TRUE(history.execCmd(ActMan_History::action_home(window)));
  EXPECT_TRUE(history.backStack().empty());

  // The whole path is looked up as the command word. An unknown one under the history scheme
  // throws instead of returning false.
  EXPECT_EQ(errorText([&] { history.execCmd(ActMan_Action("history://WSP_MainWindow/Back/1", ActMan_Action::Statement)); }),
            "Cannot find Command Id for 'Back/1'");
}

TEST_F(HistoryTest, NextAndPreviousSelectNeighboursOfTheSameClass)
{
  for (SM_Id id : {1u, 2u, 3u})
    SM::createObj(SM_Tech_Material(), id);
  // The page names material 2, so next(1) leads to 3 and prev() to 1, while next(2) would need a
  // material 4.
  history.push(ActMan_Action("select://SK2D_Sketch/SM_Tech_Material/2?viewId&eq;7#Results", ActMan_Action::Statement));

  EXPECT_TRUE(history.canGoNext(1));
  EXPECT_TRUE(history.canGoPrev());
  EXPECT_FALSE(history.canGoNext(2));
  history.next(1);
  // Gives 1 and not 2, because the FollowUp sent by next(1) was not pushed and material 2 is still
  // the top page.
  history.prev();
  // Query and fragment are carried over to the neighbour; the authority changes to the manager as
  // the new sender.
  EXPECT_EQ(signalledUris(), (std::vector<std::string>{"select://ActMan_Manager/SM_Tech_Material/3?viewId&eq;7#Results",
                                                       "select://ActMan_Manager/SM_Tech_Material/1?viewId&eq;7#Results"}));
  EXPECT_EQ(signals_.front().type, "FollowUp");

  signals_.clear();
  history.next(2);
  EXPECT_TRUE(signals_.empty());
  EXPECT_EQ(logged().back().text,
            "Cannot select item next to selected one: either there is no item currently selected, or there is no item next to it");
}

TEST_F(HistoryTest, NextOfAPageThatNamesNoModelObjectIsNotPossible)
{
  // An empty history answers false here, although top() would throw.
  EXPECT_FALSE(history.canGoNext(1));
  history.push(ActMan_Action("ui://WSP_Toolbar/QToolButton/RUNCALC_BTN", ActMan_Action::Statement));
  EXPECT_FALSE(history.canGoNext(1));
  EXPECT_FALSE(history.canGoPrev());
  history.push(ActMan_Action("select://X/SM_Tech_Material/1", ActMan_Action::Statement));
  EXPECT_FALSE(history.canGoPrev()); // no such material
  // A panel that belongs to no section is not valid, so it is not offered.
  SM::createObj(SM_Tech_Material(), 1);
  SM::createObj(SM_Tech_Panel(), 1);
  SM::createObj(SM_Tech_Panel(), 2);
  history.push(ActMan_Action("select://X/SM_Tech_Panel/1", ActMan_Action::Statement));
  // Panel 2 does exist beside panel 1, so it is its validity that decides, not a missing
  // neighbour.
  EXPECT_FALSE(history.canGoNext(1));
}

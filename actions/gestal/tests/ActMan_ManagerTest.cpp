/*
 * Checks the life of an action in the manager: recorded in the history, signalled, then committed
 * or rolled back. Statements and FollowUps run through in one call, while a Transaction stops
 * after being signalled until done() or refused() completes it. The fixture logs each signal with
 * the status the action had at that moment, and the tests compare that log with the final status
 * and the recorded history.
 */
#include "ActMan_Uri.h"
#include "BusFixture.h"
#include "ScratchDir.h"

namespace {
class ManagerTest : public BusFixture
{
protected:
  ActMan_Action statement(const std::string& path = "QAction/m_acFileNew")
  {
    return ActMan_Action(ActMan_Uri::scheme_ui, window, path, "", "", ActMan_Action::Statement);
  }
};
constexpr int New = ActMan_Action::New;
constexpr int Signalled = ActMan_Action::Signalled;
} // namespace

TEST_F(ManagerTest, SelfMakesOneInstanceUntilReleased)
{
  ActMan_Manager* first = ActMan_Manager::self();
  // A second call must return the same instance, because the signals and the history belong to
  // that one object.
  EXPECT_EQ(ActMan_Manager::self(), first);
  EXPECT_EQ(first->qObject(), first);
  EXPECT_EQ(ActMan_Uri::toAuthority(*first), "ActMan_Manager");
}

TEST_F(ManagerTest, AStatementIsRecordedSignalledAndCommitted)
{
  const ActMan_Action action = statement();
  bus()->actionStart(action);

  const std::string uri = "ui://WSP_MainWindow/QAction/m_acFileNew";
  // The status moves on after each signal: slots see New when the action is signalled and
  // Signalled when it is committed. Committed is set last.
  EXPECT_EQ(signals_, (std::vector<Signal>{{"signalled", uri, "Statement", New}, {"committed", uri, "Statement", Signalled}}));
  // The action is const for the caller, yet its status is updated in place, so the caller can read
  // the outcome from it.
  EXPECT_EQ(action.status(), ActMan_Action::Committed);
  ASSERT_EQ(bus()->history.backStack().size(), 1u);
  EXPECT_EQ(bus()->history.top().uri(), uri);
  // The history holds its own copy, made before the status changed, so it stays New.
  EXPECT_EQ(bus()->history.top().status(), New);
}

TEST_F(ManagerTest, AFollowUpIsSignalledAndCommittedButNotRecorded)
{
  ActMan_Action action = statement();
  // Needs an action that is not const, because the call changes its type from Statement to
  // FollowUp before starting it.
  ActMan_Manager::start_fw(action);
  EXPECT_EQ(action.type(), "FollowUp");
  EXPECT_EQ(signals_.size(), 2u);
  EXPECT_EQ(action.status(), ActMan_Action::Committed);
  EXPECT_TRUE(bus()->history.backStack().empty());
}

TEST_F(ManagerTest, AnUndefinedActionIsTreatedAsAStatement)
{
  const ActMan_Action action("ui://WSP_MainWindow/QAction/x", ActMan_Action::Undefined);
  ActMan_Manager::start(action);
  EXPECT_EQ(action.status(), ActMan_Action::Committed);
  // Being recorded is what sets this apart from a FollowUp, which would leave the history empty.
  EXPECT_EQ(bus()->history.backStack().size(), 1u);
}

TEST_F(ManagerTest, StartFromPartsBuildsAStatement)
{
  ActMan_Manager::start(ActMan_Uri::scheme_select, window, "SM_Tech_Panel/3", "", "Data");
  EXPECT_EQ(signalledUris(), std::vector<std::string>{"select://WSP_MainWindow/SM_Tech_Panel/3#Data"});
  EXPECT_EQ(bus()->history.top().type(), "Statement");
}

TEST_F(ManagerTest, ATransactionWaitsAndCannotStartTwice)
{
  const ActMan_Action action("ui://WSP_MainWindow/QAction/m_acRun", ActMan_Action::Transaction);
  bus()->actionStart(action);
  // Start ends here for a Transaction: one signal, no commit, and the status waits at Signalled.
  EXPECT_EQ(action.status(), Signalled);
  EXPECT_EQ(signals_.size(), 1u);

  // The status is checked before anything is recorded or signalled, so the failed second start
  // leaves one signal and one history entry.
  EXPECT_EQ(errorText([&] { bus()->actionStart(action); }), "Cannot start action: Illegal action status");
  EXPECT_EQ(signals_.size(), 1u);
  EXPECT_EQ(bus()->history.backStack().size(), 1u);
}

TEST_F(ManagerTest, RefusingRollsBackAndASecondRefusalFails)
{
  const ActMan_Action action("ui://W/QAction/m_acRun", ActMan_Action::Transaction);
  bus()->actionStart(action);
  signals_.clear();

  ActMan_Manager::refused(action);
  // Slots still see Signalled during the rollback signal; RolledBack is set afterwards.
  EXPECT_EQ(signals_, (std::vector<Signal>{{"rolledback", "ui://W/QAction/m_acRun", "Transaction", Signalled}}));
  EXPECT_EQ(action.status(), ActMan_Action::RolledBack);

  EXPECT_EQ(errorText([&] { ActMan_Manager::refused(action); }), "Cannot complete action: Illegal action status");
  // The second refusal throws, but its rollback signal is sent all the same, which makes two.
  EXPECT_EQ(signals_.size(), 2u);
  EXPECT_EQ(signals_.back().name, "rolledback");
}

TEST_F(ManagerTest, CompletingATransaction)
{
  const ActMan_Action action("ui://W/QAction/m_acRun", ActMan_Action::Transaction);
  // Has the same URI as the started action. Completion goes by the status of the action object,
  // not by the URI.
  const ActMan_Action notStarted("ui://W/QAction/m_acRun", ActMan_Action::Transaction);
  bus()->actionStart(action);
  signals_.clear();

  ActMan_Manager::done(action);
  EXPECT_EQ(action.status(), ActMan_Action::Committed);
  EXPECT_EQ(signals_.back().name, "committed");

  EXPECT_EQ(errorText([&] { ActMan_Manager::done(notStarted); }), "Cannot complete action: Illegal action status");
  // Completing an action that was not started throws and also leaves it rolled back.
  EXPECT_EQ(notStarted.status(), ActMan_Action::RolledBack);

  // Done and refused leave every other type alone.
  const ActMan_Action plain = statement();
  signals_.clear();
  ActMan_Manager::done(plain);
  ActMan_Manager::refused(plain);
  EXPECT_TRUE(signals_.empty());
  EXPECT_EQ(plain.status(), New);
}

TEST_F(ManagerTest, NestedStartsCompleteBeforeTheOuterStartGoesOn)
{
  // The slot starts another action while the outer one is still being signalled. The fixture's
  // logging slot was connected earlier and so runs first, which is why the outer signal heads the
  // list.
  QObject::connect(bus(), &ActMan_Manager::actionSignalled, [this](const ActMan_Action& a) {
    if (a.path() == "QAction/outer")
      ActMan_Manager::start(ActMan_Action("update://WSP_MainWindow/inner", ActMan_Action::FollowUp));
  });
  bus()->actionStart(statement("QAction/outer"));

  std::vector<std::string> order;
  for (const Signal& s : signals_)
    order.push_back(s.name + " " + s.uri);
  // The inner action runs through to its commit inside the slot; the outer commit follows once
  // that slot has returned.
  EXPECT_EQ(order, (std::vector<std::string>{"signalled ui://WSP_MainWindow/QAction/outer", "signalled update://WSP_MainWindow/inner",
                                             "committed update://WSP_MainWindow/inner", "committed ui://WSP_MainWindow/QAction/outer"}));
}

TEST_F(ManagerTest, AFailingSlotStopsTheStartButTheRecordStays)
{
  QObject::connect(bus(), &ActMan_Manager::actionSignalled,
                   [](const ActMan_Action&) { throw ML::__mlException<ML::__mlError>() << "Slot failed"; });
  const ActMan_Action action = statement();
  EXPECT_EQ(errorText([&] { bus()->actionStart(action); }), "Slot failed");
  // The exception leaves the start before the status is advanced and before the commit signal. The
  // history entry remains because recording comes before signalling.
  EXPECT_EQ(action.status(), New);
  EXPECT_EQ(bus()->history.backStack().size(), 1u);
  EXPECT_EQ(signals_.size(), 1u);
}

TEST_F(ManagerTest, ClearHistoryEmptiesBothStacks)
{
  bus()->actionStart(statement("QAction/a"));
  bus()->actionStart(statement("QAction/b"));
  bus()->clearHistory();
  EXPECT_TRUE(bus()->history.backStack().empty());
  EXPECT_TRUE(bus()->history.fwdStack().empty());
}

TEST_F(ManagerTest, DumpAndLoadDoNothingWhenAnArgumentIsNull)
{
  ScratchDir dir;
  const std::string file = (dir / "script.xml").string();
  bus()->actionStart(statement());
  // A null version, and below it a null file name, ends the call before a file is created.
  bus()->dumpHistory(file.c_str(), "KVB-RULES", nullptr);
  bus()->dumpHistory(nullptr, "KVB-RULES", "1.8.0");
  EXPECT_EQ(dir.entries(), 0u);
  // No such file exists, and still nothing is thrown: the arguments are checked before the file is
  // opened.
  bus()->loadExecHistory(file.c_str(), nullptr, "1.8.0");
  // Both signals come from the statement started above; the load added none.
  EXPECT_EQ(signals_.size(), 2u);
}

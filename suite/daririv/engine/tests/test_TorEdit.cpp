// The one level of undo and what a change makes stale.

#include "TorEdit.h"

#include <gtest/gtest.h>

namespace {
Daririv::ProgramState calculatedState()
{
  Daririv::ProgramState state;
  state.Model.Name = "Model A";
  state.Model.Holds.resize(2);
  state.Model.Holds[1].Xend = 30.0f;
  state.Model.HasResults = SuiteTrue;
  state.ResultsUnsaved = true;
  state.RunOutputValid = true;
  state.SectionsComputed = true;
  return state;
}
} // namespace

TEST(TorEdit, AChangeKeepsTheModelOfBeforeAndMakesTheResultsStale)
{
  Daririv::ProgramState state = calculatedState();
  TorEdit::RecordChange(state, "Add Hold");
  state.Model.Holds.resize(3);
  EXPECT_EQ(state.UndoText, "Add Hold");
  EXPECT_EQ(state.UndoModel.Holds.size(), 2u);
  EXPECT_EQ(state.UndoModel.HasResults, SuiteTrue) << "the copy keeps the results of the model it is";
  EXPECT_EQ(state.Model.HasResults, SuiteFalse);
  EXPECT_FALSE(state.ResultsUnsaved);
  EXPECT_FALSE(state.RunOutputValid);
  EXPECT_FALSE(state.SectionsComputed);
  EXPECT_TRUE(state.Modified);
}

// Two changes and one Undo: the first change is still in the model, and
// the model is still unsaved, though nothing is left to undo.
TEST(TorEdit, UndoTakesBackOnlyTheLastChangeAndLeavesTheModelUnsaved)
{
  Daririv::ProgramState state = calculatedState();
  TorEdit::RecordChange(state, "Add Hold");
  state.Model.Holds.resize(3);
  TorEdit::RecordChange(state, "Delete Hold");
  state.Model.Holds.resize(2);
  ASSERT_TRUE(TorEdit::Undo(state));
  EXPECT_EQ(state.Model.Holds.size(), 3u);
  EXPECT_TRUE(state.UndoText.empty());
  EXPECT_TRUE(state.Modified);
  EXPECT_FALSE(state.SectionsComputed);
  EXPECT_FALSE(TorEdit::Undo(state)) << "one level only";
  EXPECT_EQ(state.Model.Holds.size(), 3u);
}

TEST(TorEdit, UndoOfAChangeAfterARunKeepsTheResultsOfTheModelItRestores)
{
  Daririv::ProgramState state = calculatedState();
  state.Model.TorResults.NX = 50;
  TorEdit::RecordChange(state, "Load changes");
  state.Model.CtnUser = 5000.0f;
  ASSERT_TRUE(TorEdit::Undo(state));
  EXPECT_EQ(state.Model.HasResults, SuiteTrue);
  EXPECT_EQ(state.Model.TorResults.NX, 50);
  EXPECT_FALSE(state.RunOutputValid) << "the analysis' own output may be a later run's";
}

// A change of the loads holds the results aside with the loads they were
// computed for: loads set back give them back whole; another kind of
// change, or loads that stay changed, let them go. Each step says what it
// did, once.
TEST(TorEdit, ResultsComeBackWhenTheLoadsAreThoseTheyWereComputedFor)
{
  Daririv::ProgramState state = calculatedState();
  state.Model.CwIsUser = SuiteTrue;
  state.Model.CwUser = 0.915f;
  state.Model.TorResults.NX = 50;
  state.Model.TorResults.Values[4][10][1] = 1234.5f;
  const auto change = [&](auto edit) {
    TorEdit::RecordLoadChange(state, "Load changes");
    edit(state.Model);
    return TorEdit::SettleLoadChange(state);
  };
  using Outcome = TorEdit::LoadsOutcome;
  // The rule coefficient and back.
  EXPECT_EQ(change([](DaririvModel& m) { m.CwIsUser = SuiteFalse; }), Outcome::Cleared);
  EXPECT_EQ(state.Model.HasResults, SuiteFalse);
  EXPECT_EQ(change([](DaririvModel& m) { m.CwUser = 0.9f; }), Outcome::StillStale) << "told once";
  EXPECT_EQ(change([](DaririvModel& m) { m.CwUser = 0.915f; }), Outcome::StillStale);
  EXPECT_EQ(change([](DaririvModel& m) { m.CwIsUser = SuiteTrue; }), Outcome::Restored);
  EXPECT_EQ(state.Model.HasResults, SuiteTrue);
  EXPECT_EQ(state.Model.TorResults.Values[4][10][1], 1234.5f);
  EXPECT_TRUE(state.ResultsUnsaved);
  EXPECT_TRUE(state.RunOutputValid);
  EXPECT_EQ(TorEdit::LoadsOutcomeText(Outcome::Cleared), "results cleared: loads changed");
  EXPECT_TRUE(TorEdit::LoadsOutcomeText(Outcome::StillStale).empty());

  // Another change between: the results belong to no model any more.
  EXPECT_EQ(change([](DaririvModel& m) { m.HUser = 7.0f; }), Outcome::Cleared);
  TorEdit::RecordChange(state, "Add Hold");
  EXPECT_EQ(change([](DaririvModel& m) { m.HUser = 0.0f; }), Outcome::NoResults);
  EXPECT_EQ(state.Model.HasResults, SuiteFalse);
}

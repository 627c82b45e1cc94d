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

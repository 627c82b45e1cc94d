// The current bulkhead chooser: its list follows the arrangement (names
// rewritten in place, emptied and disabled without bulkheads), and a choice
// makes a bulkhead current and refreshes the program.

#include "BhaTestHost.h"
#include "FM_BhaCBPanel.h"

#include <QComboBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
using BhaForms::FM_CBPanel;

// Runs the chooser over the host's two bulkheads. RefreshControls brings the list into line with
// the arrangement; a change of the list's index travels the other way, into CurBulkhead and the
// host's refresh calls, which the tests count. List rows start at 0 and bulkheads at 1, so row 1
// is bulkhead 2.
class BulkheadChooserTest : public ::testing::Test, protected BhaTestHost
{
};

TEST_F(BulkheadChooserTest, TheListShowsEachBulkheadAndTheCurrentOne)
{
  bha.CurBulkhead = 0;
  FM_CBPanel chooser(host);
  chooser.RefreshControls();
  ASSERT_EQ(chooser.CB_Panel->count(), 2);
  EXPECT_EQ(chooser.CB_Panel->itemText(0), "1 - Aft");
  EXPECT_EQ(chooser.CB_Panel->itemText(1), "2 - Fore");
  EXPECT_EQ(bha.CurBulkhead, 1) << "no current bulkhead becomes the first";
  EXPECT_EQ(chooser.CB_Panel->currentIndex(), 0);
  // Filling a combo box changes its index and signals that like a choice, so the refill must not
  // be taken for one.
  EXPECT_EQ(calls["RefreshDrawing"], 0) << "the refill is no choice";
}

TEST_F(BulkheadChooserTest, ARenameRewritesTheItemInPlace)
{
  FM_CBPanel chooser(host);
  chooser.RefreshControls();
  // The spies are attached after the first fill, so they count only what the rename causes;
  // clearing and refilling the list would trigger one of them.
  QSignalSpy cleared(chooser.CB_Panel->model(), &QAbstractItemModel::modelReset);
  QSignalSpy removed(chooser.CB_Panel->model(), &QAbstractItemModel::rowsRemoved);
  bha.Bulkheads[2].Name = "Fore, new";
  chooser.RefreshControls();
  EXPECT_EQ(chooser.CB_Panel->itemText(1), "2 - Fore, new");
  EXPECT_EQ(cleared.count() + removed.count(), 0);
}

TEST_F(BulkheadChooserTest, WithoutBulkheadsTheListIsEmptyAndDisabled)
{
  FM_CBPanel chooser(host);
  chooser.RefreshControls();
  bha.Bulkheads.clear();
  chooser.RefreshControls();
  EXPECT_EQ(chooser.CB_Panel->count(), 0);
  EXPECT_FALSE(chooser.CB_Panel->isEnabled());
  bha.Bulkheads = BhaFixtures::arrangement().Bulkheads;
  chooser.RefreshControls();
  EXPECT_TRUE(chooser.CB_Panel->isEnabled());
}

TEST_F(BulkheadChooserTest, AChoiceMakesTheBulkheadCurrentAndRefreshes)
{
  FM_CBPanel chooser(host);
  chooser.RefreshControls();
  // A change of index from code signals just as one by the user does, so this stands for a choice.
  chooser.CB_Panel->setCurrentIndex(1);
  EXPECT_EQ(bha.CurBulkhead, 2);
  EXPECT_EQ(calls["ShowCurrentForm"], 0);
  EXPECT_EQ(calls["RefreshCurrentForm"], 1);
  EXPECT_EQ(calls["RefreshMenuToolBar"], 1);
  EXPECT_EQ(calls["RefreshDrawing"], 1);
  // With this flag the same choice must also show another editor, which the first choice did not.
  syncChanges = true; // an ordinary-stiffener kind on a corrugated bulkhead
  chooser.CB_Panel->setCurrentIndex(0);
  EXPECT_EQ(calls["ShowCurrentForm"], 1) << "the editor of the new kind is shown";
}

TEST_F(BulkheadChooserTest, ItDocksAtTheBottomLeft)
{
  QWidget client;
  client.resize(800, 600);
  FM_CBPanel chooser(host, &client);
  EXPECT_EQ(chooser.x(), 0);
  // The lower edge meets the client's height of 600, whatever height the chooser has.
  EXPECT_EQ(chooser.y() + chooser.height(), 600);
}
} // namespace

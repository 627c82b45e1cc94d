// The hold selector: the holds listed, the current one chosen, F5 and F6
// stepping round them.

#include "DaririvMainTest.h"
#include "FM_CBPanel.h"
#include "FM_Hold.h"
#include "TorControls.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>

using namespace Daririv;

using DaririvHoldSelector = DaririvMainTest;

TEST_F(DaririvHoldSelector, AModelWithoutHoldsLeavesItClearedAndDisabled)
{
  start(quoted(database()) + " 0");
  FM_CBPanel panel;
  // The leftover entry makes the count of 0 prove that the refresh clears the box; a new, empty
  // one would pass without any clearing.
  panel.CB_Panel->addItem("stale");
  panel.RefreshControls();
  EXPECT_EQ(panel.CB_Panel->count(), 0);
  EXPECT_FALSE(panel.CB_Panel->isEnabled());
  EXPECT_EQ(panel.CB_Panel->toolTip(), "Use F5 and F6 to navigate through Holds");
  EXPECT_EQ(panel.Label1->text(), "Hold :");
}

TEST_F(DaririvHoldSelector, ListsTheHoldsWithTheCurrentOneAndKeepsItsItemsWhenTheirNumberStays)
{
  startOnItem(3);
  DaririvModel& model = program().Model;
  // Holds are numbered from 1, so 0 is out of range: the refresh writes 1 back into the model. The
  // list counts from 0, so hold 1 stands at index 0.
  model.CurrentHold = 0;
  FM_CBPanel panel;
  panel.RefreshControls();
  ASSERT_EQ(panel.CB_Panel->count(), 2);
  EXPECT_EQ(panel.CB_Panel->itemText(0), "Hold 1");
  EXPECT_EQ(panel.CB_Panel->itemText(1), "Hold 2");
  EXPECT_EQ(model.CurrentHold, 1) << "hold 0 taken as 1";
  EXPECT_EQ(panel.CB_Panel->currentIndex(), 0);
  EXPECT_TRUE(panel.CB_Panel->isEnabled());

  // The texts would look the same after a clear and refill, so removed rows are counted to tell
  // overwriting from rebuilding.
  int removed = 0;
  QObject::connect(panel.CB_Panel->model(), &QAbstractItemModel::rowsRemoved, [&removed] { ++removed; });
  model.CurrentHold = 2;
  panel.RefreshControls();
  EXPECT_EQ(removed, 0) << "same number of holds: the items are written over";
  EXPECT_EQ(panel.CB_Panel->currentIndex(), 1);
  EXPECT_EQ(model.CurrentHold, 2) << "filling the list changes nothing";

  model.Holds.push_back(model.Holds[2]);
  panel.RefreshControls();
  EXPECT_EQ(panel.CB_Panel->count(), 3);
  EXPECT_EQ(panel.CB_Panel->itemText(2), "Hold 3");
}

TEST_F(DaririvHoldSelector, ChoosingAHoldMakesItCurrentAndRefreshesItsWindow)
{
  FM_Main& window = startOnItem(3);
  window.SS_Objects->setBtnValue(TorControls::KindHold, true);
  ASSERT_EQ(program().CurrentKind, TorControls::KindHold);
  auto* holds = objectWindow<FM_Hold>(TorControls::KindHold);
  ASSERT_NE(holds, nullptr);
  ASSERT_EQ(program().Model.CurrentHold, 1);
  ASSERT_EQ(holds->FTX_m[1]->text(), QStringLiteral("94.640"));
  int redraws = 0;
  // Set only now, so that redraws from the set-up above are not counted and the 1 expected below
  // belongs to the choice alone.
  TorControls::SetRefreshHook([&redraws] { ++redraws; });

  window.CBPanel->CB_Panel->setCurrentIndex(1);
  // The hook refers to the local counter, so it must be emptied before the test returns.
  TorControls::SetRefreshHook({});
  EXPECT_EQ(program().Model.CurrentHold, 2);
  EXPECT_EQ(holds->FTX_m[0]->text(), QStringLiteral("94.640")) << "the window shows hold 2";
  EXPECT_EQ(holds->FTX_m[1]->text(), QStringLiteral("122.360"));
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(program().UndoText.empty()) << "choosing a hold is no edit";
}

TEST_F(DaririvHoldSelector, NextAndPreviousHoldWrapAtTheEnds)
{
  FM_Main& window = startOnItem(3);
  window.SS_Objects->setBtnValue(TorControls::KindHold, true);
  DaririvModel& model = program().Model;
  model.Holds.push_back(model.Holds[2]);
  TorControls::RefreshAll();
  ASSERT_TRUE(window.ME_NextPanel->isEnabled());
  // With three holds, next from 3 wraps to 1 and previous from 1 wraps to 3; the other two rows
  // are plain steps between 1 and 2.
  const struct
  {
    QAction* command;
    int from, to;
  } steps[] = {{window.ME_NextPanel, 1, 2}, {window.ME_NextPanel, 3, 1}, {window.ME_PreviousPanel, 1, 3}, {window.ME_PreviousPanel, 2, 1}};
  for (const auto& step : steps) {
    // The start hold is written straight into the model, so the controls are refreshed to show it
    // before the command runs.
    model.CurrentHold = static_cast<std::int16_t>(step.from);
    TorControls::RefreshAll();
    step.command->trigger();
    EXPECT_EQ(model.CurrentHold, step.to) << step.command->objectName().toStdString() << " from " << step.from;
  }
}

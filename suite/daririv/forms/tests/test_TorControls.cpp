// The editing cycle: the caption, the undo copy and what a change makes
// stale, the window of the current kind and the hold selector beside it.

#include "DaririvMainTest.h"
#include "FM_CBPanel.h"
#include "TorControls.h"
#include "TorEdit.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

using namespace Daririv;

TEST(TorControlsCaption, TitleModelShipAndTheUnsavedMark)
{
  const std::string padded = "SHIP 1" + std::string(24, ' ');
  const struct
  {
    const char* what;
    std::string name, ship;
    bool modified;
    const char* caption;
  } cases[] = {
      {"a pending change", "Model A", "SHIP 1", true, "Daririv - Model A - SHIP 1 *"},
      {"saved", "Model A", "SHIP 1", false, "Daririv - Model A - SHIP 1"},
      {"no model name", "", "SHIP 1", false, "Daririv - SHIP 1"},
      {"the ship's name blank-padded", "Model A", padded, false, "Daririv - Model A - SHIP 1"},
      {"no ship data", "Model A", "", true, "Daririv - Model A *"},
  };
  for (const auto& c : cases) {
    ProgramState state;
    state.Model.Name = c.name;
    state.Bsd.Ident[1] = c.ship;
    state.Modified = c.modified;
    EXPECT_EQ(TorControls::MainCaption(state, "Daririv"), c.caption) << c.what;
  }
}

TEST(TorControlsNames, EveryKindHasItsName)
{
  const char* names[] = {"Daririv Model", "Hold", "Transverse Beam", "Longitudinal Beam", "Loads", "Daririv Results", "Stresses"};
  for (int kind = 0; kind <= 6; ++kind)
    EXPECT_EQ(TorControls::ObjectKindName(kind), names[kind]) << kind;
  EXPECT_EQ(TorControls::ObjectKindName(7), "");
  EXPECT_EQ(TorControls::ObjectKindName(-1), "");
}

using DaririvEditingCycle = DaririvMainTest;

TEST_F(DaririvEditingCycle, RecordingAChangeMarksTheCaptionOffersUndoAndDropsTheResults)
{
  FM_Main& window = startOnItem(3);
  ProgramState& state = program();
  state.Model.HasResults = SuiteTrue;
  window.RefreshMenuToolBar();
  ASSERT_TRUE(window.SS_Result->BtnEnabled(0));
  ASSERT_FALSE(window.ME_EditUndo->isEnabled());

  // A change that does not touch the results still makes them stale.
  TorControls::RecordChange("Load changes");
  EXPECT_EQ(state.Model.HasResults, SuiteFalse);
  EXPECT_FALSE(state.SectionsComputed);
  EXPECT_TRUE(window.windowTitle().endsWith(" *")) << window.windowTitle().toStdString();
  EXPECT_TRUE(window.ME_EditUndo->isEnabled());
  EXPECT_EQ(window.ME_EditUndo->text(), "Undo Load changes");
  EXPECT_FALSE(window.SS_Result->BtnEnabled(0));
  EXPECT_FALSE(window.SS_Result->BtnEnabled(1));
  EXPECT_FALSE(window.ME_Obj[5]->isEnabled());
}

TEST_F(DaririvEditingCycle, RefreshShowsTheKindsWindowTitledAndTheHoldSelectorOnlyBesidePerHoldWindows)
{
  useFakeHoldWindows();
  FM_Main& window = startOnItem(3);
  window.show();
  ProgramState& state = program();
  ASSERT_NE(myDisplay, nullptr) << "the model's window is shown at start";
  EXPECT_TRUE(myDisplay->isVisible());
  EXPECT_EQ(myDisplay->LB_Title->text(), "Daririv Model");
  EXPECT_FALSE(window.CBPanel->isVisible());

  state.CurrentKind = TorControls::KindTransBeam;
  TorControls::RefreshAll();
  ASSERT_NE(myFake, nullptr);
  EXPECT_TRUE(myFake->isVisible());
  EXPECT_FALSE(myDisplay->isVisible()) << "one object window at a time";
  EXPECT_EQ(myFake->findChild<QLabel*>("LB_Title")->text(), "Transverse Beam");
  EXPECT_GE(myFake->refreshes, 1);
  EXPECT_EQ(myFake->guardedRefreshes, myFake->refreshes) << "change handlers stay quiet while the window is filled";
  EXPECT_TRUE(window.CBPanel->isVisible());
  EXPECT_EQ(window.CBPanel->CB_Panel->count(), 2);
  EXPECT_GE(myFake->y(), window.CBPanel->y() + window.CBPanel->height()) << "under the hold selector";

  state.CurrentKind = TorControls::KindLoads;
  TorControls::RefreshAll();
  EXPECT_FALSE(window.CBPanel->isVisible());
  EXPECT_EQ(myDisplay->LB_Title->text(), "Loads");
}

TEST_F(DaririvEditingCycle, UndoThroughTheMenuPutsTheModelBackAndQuitStillAsks)
{
  FM_Main& window = startOnItem(3);
  ProgramState& state = program();
  const float firstEnd = state.Model.Holds[1].Xend;

  TorControls::RecordChange("Hold");
  state.Model.Holds[1].Xend = firstEnd + 1.0f;
  TorControls::RefreshAll();
  TorControls::RecordChange("Hold");
  state.Model.Holds[1].Xend = firstEnd + 2.0f;
  TorControls::RefreshAll();

  window.ME_EditUndo->trigger();
  EXPECT_FLOAT_EQ(state.Model.Holds[1].Xend, firstEnd + 1.0f) << "the second change taken back";
  EXPECT_TRUE(state.SectionsComputed) << "refreshed";
  EXPECT_FALSE(window.ME_EditUndo->isEnabled()) << "one level of undo";
  window.ME_EditUndo->trigger();
  EXPECT_FLOAT_EQ(state.Model.Holds[1].Xend, firstEnd + 1.0f) << "a second Undo does nothing";
  EXPECT_TRUE(window.windowTitle().endsWith(" *")) << "the first change is still unsaved";

  // Quit asks: the first change is not lost silently.
  int asked = 0;
  myAnswerModal = [&asked](QDialog& dialog) {
    ++asked;
    dialog.findChild<QPushButton*>("BT_Cancel")->click();
  };
  window.ME_Quit->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(myEnds, 0);
  EXPECT_TRUE(window.isVisible());
}

// The editing cycle: the caption, the undo copy and what a change makes
// stale, the window of the current kind and the hold selector beside it.

#include "DaririvMainTest.h"
#include "FM_CBPanel.h"
#include "FM_Display.h"
#include "FM_Loads.h"
#include "FM_TransBeam.h"
#include "TorControls.h"
#include "TorEdit.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace Daririv;

// The caption is built from a bare ProgramState, so no window or database is needed. The parts
// that have text are joined with " - ", an empty one drops out together with its separator, and "
// *" comes last when a change is pending.
TEST(TorControlsCaption, TitleModelShipAndTheUnsavedMark)
{
  // Six characters and 24 blanks make a name of 30; the blanks must be gone from the caption,
  // which ends in "SHIP 1".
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
  // The position in this list is the kind's number, so reordering the kinds breaks the test.
  const char* names[] = {"Daririv Model", "Hold", "Transverse Beam", "Longitudinal Beam", "Loads", "Daririv Results", "Stresses"};
  for (int kind = 0; kind <= 6; ++kind)
    EXPECT_EQ(TorControls::ObjectKindName(kind), names[kind]) << kind;
  // The numbers on either side of the range 0 to 6 give an empty name.
  EXPECT_EQ(TorControls::ObjectKindName(7), "");
  EXPECT_EQ(TorControls::ObjectKindName(-1), "");
}

using DaririvEditingCycle = DaririvMainTest;

TEST_F(DaririvEditingCycle, RecordingAChangeMarksTheCaptionOffersUndoAndDropsTheResults)
{
  FM_Main& window = startOnItem(3);
  ProgramState& state = program();
  // The flag stands in for a calculation, and the refresh brings the buttons in line with it. The
  // two assertions fix the state beforehand; without them the checks after the change could pass
  // on buttons that never altered.
  state.Model.HasResults = SuiteTrue;
  window.RefreshMenuToolBar();
  ASSERT_TRUE(window.SS_Result->BtnEnabled(0));
  ASSERT_FALSE(window.ME_EditUndo->isEnabled());

  // A change that does not touch the results still makes them stale.
  TorControls::RecordChange("Load changes");
  // Neither an edit nor a RefreshAll follows RecordChange, so everything checked from here on is
  // the effect of that one call.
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
  FM_Main& window = startOnItem(3);
  window.show();
  ProgramState& state = program();
  auto* display = objectWindow<FM_Display>(TorControls::KindModel);
  ASSERT_NE(display, nullptr) << "the model's window is shown at start";
  EXPECT_TRUE(display->isVisible());
  EXPECT_EQ(display->LB_Title->text(), "Daririv Model");
  EXPECT_FALSE(window.CBPanel->isVisible());

  // Setting the kind only changes the state; the windows are switched by the RefreshAll that
  // follows.
  state.CurrentKind = TorControls::KindTransBeam;
  TorControls::RefreshAll();
  auto* beams = objectWindow<FM_TransBeam>(TorControls::KindTransBeam);
  ASSERT_NE(beams, nullptr);
  EXPECT_TRUE(beams->isVisible());
  EXPECT_FALSE(display->isVisible()) << "one object window at a time";
  EXPECT_EQ(beams->LB_Title->text(), "Transverse Beam");
  // The hold number indexes a list that counts from 1, so it must be at least 1 before it is used
  // below.
  ASSERT_GE(state.Model.CurrentHold, 1);
  EXPECT_EQ(beams->LI_Beam[1]->count(),
            SuiteList::upperBound(state.Model.Holds[static_cast<std::size_t>(state.Model.CurrentHold)].TransBeams))
      << "filled with the current hold's beams";
  // Filling the window's lists and boxes is no edit of the model.
  EXPECT_TRUE(state.UndoText.empty());
  EXPECT_FALSE(state.Modified);
  EXPECT_FALSE(window.windowTitle().endsWith(" *"));
  EXPECT_TRUE(window.CBPanel->isVisible());
  // One entry for each of the two holds of the example's model.
  EXPECT_EQ(window.CBPanel->CB_Panel->count(), 2);
  EXPECT_GE(beams->y(), window.CBPanel->y() + window.CBPanel->height()) << "under the hold selector";

  state.CurrentKind = TorControls::KindLoads;
  TorControls::RefreshAll();
  auto* loads = objectWindow<FM_Loads>(TorControls::KindLoads);
  ASSERT_NE(loads, nullptr);
  EXPECT_TRUE(loads->isVisible());
  EXPECT_FALSE(beams->isVisible());
  EXPECT_FALSE(window.CBPanel->isVisible());
  EXPECT_EQ(loads->LB_Title->text(), "Loads");
  EXPECT_TRUE(state.UndoText.empty());
}

TEST_F(DaririvEditingCycle, UndoThroughTheMenuPutsTheModelBackAndQuitStillAsks)
{
  FM_Main& window = startOnItem(3);
  ProgramState& state = program();
  const float firstEnd = state.Model.Holds[1].Xend;

  // RecordChange comes before the edit because the undo copy has to hold the model as it was. The
  // second call replaces the first copy: with an end of 100 m the edits give 101 and 102, and Undo
  // returns to 101, not 100.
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
  // Answers the question in the user's place and counts it; Cancel must leave the program running
  // with its window open.
  myAnswerModal = [&asked](QDialog& dialog) {
    ++asked;
    dialog.findChild<QPushButton*>("BT_Cancel")->click();
  };
  window.ME_Quit->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(ended());
  EXPECT_TRUE(window.isVisible());
}

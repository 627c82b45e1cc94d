// The main window's menus and toolbars: their entries, what is enabled for
// each kind of object, model and ship, the choice of the kind and the add
// and delete commands.

#include "DaririvMainTest.h"
#include "FM_CBPanel.h"
#include "FM_Draw.h"
#include "FM_Graph.h"
#include "FM_Hold.h"
#include "FM_TransBeam.h"
#include "TorControls.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>

using namespace Daririv;

using DaririvMainMenus = DaririvMainTest;

// The texts and shortcuts are read from a window started in the ordinary way; a second start with
// /d then shows what the command line adds.
TEST_F(DaririvMainMenus, TheDaririvMenuListsTheKindsOfTheToolbars)
{
  FM_Main& window = startOnItem(3);
  const char* captions[] = {"&Holds", "&Transverse beam", "&Longitudinal Beams", "&Loads", "", "&Daririv results", "&Stresses"};
  // The empty caption at index 4 is the separator, so the two result kinds sit at 5 and 6. Index 0
  // is the holds, while the toolbar has the holds on button 1: ME_Obj[2] and button 3 both mean
  // longitudinal beams.
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(window.ME_Obj[static_cast<std::size_t>(i)]->text(), captions[i]) << i;
  EXPECT_TRUE(window.ME_Obj[4]->isSeparator());
  EXPECT_EQ(window.SS_File->BtnToolTip(0), "Save current section");
  EXPECT_EQ(window.SS_Objects->Btns(), 5);
  EXPECT_EQ(window.SS_Result->BtnCaption(1), "Stresses");
  EXPECT_FALSE(window.ME_DebugSect->isVisible()) << "a debug command";
  EXPECT_EQ(window.ME_Add->shortcut(), QKeySequence(Qt::Key_F12));
  EXPECT_EQ(window.ME_NextPanel->shortcut(), QKeySequence(Qt::Key_F6));

  // The first window had the debug entry hidden. Starting again on the same item with /d as the
  // added switch shows that the switch is what brings it out.
  restart();
  FM_Main& debugging = start("/d " + quoted(database()) + " 3");
  EXPECT_TRUE(debugging.ME_DebugSect->isVisible());
}

// Rows of a table set the ship, the number of holds and the kind straight in the program state,
// call the refresh, and compare the controls with the row's expectations.
TEST_F(DaririvMainMenus, WhatIsEnabledFollowsTheShipTheHoldsAndTheKind)
{
  FM_Main& window = startOnItem(3);
  // Ship and model are kept as copies, because the loop spoils the program's own. Each pass puts
  // them back first, so a row never inherits the changes of the row before it.
  const BsdRecord ship = program().Bsd;
  const DaririvModel model = program().Model;
  const struct
  {
    const char* what;
    bool complete;
    int holds, kind;
    // Expected results: calculation stands for button 0, beams for buttons 2 and 3 and the beam
    // menu entry, stepping for the previous and next panel commands. The first two are combined
    // with complete in the checks; stepping is compared alone.
    bool calculation, beams, stepping;
  } cases[] = {
      {"two holds, the model's window", true, 2, 0, true, true, false},
      {"two holds, holds", true, 2, 1, true, true, true},
      {"two holds, loads", true, 2, 4, true, true, true},
      {"one hold, holds", true, 1, 1, true, true, false},
      {"no holds", true, 0, 1, false, false, false},
      {"incomplete ship data", false, 2, 1, true, true, true},
  };
  for (const auto& c : cases) {
    program().Bsd = ship;
    // One zero among the ship's values is enough to make its data incomplete.
    if (!c.complete)
      program().Bsd.Sd[1] = 0.0f;
    program().Model = model;
    // Holds are numbered from 1 and slot 0 is unused, so two holds need a list of three. Without
    // holds the list is emptied altogether rather than left with its unused slot.
    program().Model.Holds.resize(static_cast<std::size_t>(c.holds + 1));
    if (c.holds == 0)
      program().Model.Holds.clear();
    // No hold is current, so a shortened list cannot leave the current number pointing past its
    // end.
    program().Model.CurrentHold = 0;
    program().CurrentKind = c.kind;
    // The state was written directly and not through a button, so the controls must be refreshed
    // by hand before they are read.
    window.RefreshMenuToolBar();
    EXPECT_EQ(window.SS_Objects->isEnabled(), c.complete) << c.what;
    EXPECT_EQ(window.ME_Daririv->isEnabled(), c.complete) << c.what;
    EXPECT_EQ(window.ME_Zoom->isEnabled(), c.complete) << c.what;
    EXPECT_TRUE(window.SS_File->isEnabled() && window.SS_File->BtnEnabled(0) && window.SS_File->BtnEnabled(2)) << c.what;
    // A disabled toolbar shows every button disabled.
    EXPECT_EQ(window.SS_Objects->BtnEnabled(1) && window.SS_Objects->BtnEnabled(4), c.complete) << c.what << ": holds and loads";
    EXPECT_EQ(window.SS_Objects->BtnEnabled(0), c.complete && c.calculation) << c.what;
    EXPECT_EQ(window.SS_Objects->BtnEnabled(2), c.complete && c.beams) << c.what;
    EXPECT_EQ(window.SS_Objects->BtnEnabled(3), c.complete && c.beams) << c.what;
    EXPECT_EQ(window.ME_Obj[1]->isEnabled(), c.complete && c.beams) << c.what;
    // Stepping needs more than one hold and a kind other than the model's window. Incomplete ship
    // data does not stop it: the last row expects it enabled while the object toolbar is disabled.
    EXPECT_EQ(window.ME_PreviousPanel->isEnabled(), c.stepping) << c.what;
    EXPECT_EQ(window.ME_NextPanel->isEnabled(), c.stepping) << c.what;
    EXPECT_EQ(window.ME_Plot->isEnabled(), false) << c.what << ": only the stresses print";
  }
}

// The same window is refreshed with the results flag off and then on, so the flag alone accounts
// for the difference in the result buttons and menu entries.
TEST_F(DaririvMainMenus, TheResultKindsNeedResults)
{
  FM_Main& window = startOnItem(3);
  program().Model.HasResults = SuiteFalse;
  window.RefreshMenuToolBar();
  EXPECT_FALSE(window.SS_Result->BtnEnabled(0));
  EXPECT_FALSE(window.ME_Obj[6]->isEnabled());
  program().Model.HasResults = SuiteTrue;
  window.RefreshMenuToolBar();
  EXPECT_TRUE(window.SS_Result->BtnEnabled(0));
  EXPECT_TRUE(window.SS_Result->BtnEnabled(1));
  EXPECT_TRUE(window.ME_Obj[5]->isEnabled());

  // The stresses, chosen through the menu: the object kinds released, the
  // drawing printable.
  window.SS_Objects->setBtnValue(TorControls::KindLoads, true);
  // Loads must really be the current kind first, otherwise finding its button released further
  // down would prove nothing.
  ASSERT_EQ(program().CurrentKind, TorControls::KindLoads);
  // Menu entry 6 corresponds to button 1 of the result toolbar, which has to follow although it
  // was not pressed itself.
  window.ME_Obj[6]->trigger();
  EXPECT_EQ(program().CurrentKind, TorControls::KindStresses);
  EXPECT_TRUE(window.SS_Result->BtnValue(1));
  EXPECT_FALSE(window.SS_Objects->BtnValue(TorControls::KindLoads));
  EXPECT_TRUE(window.ME_Plot->isEnabled());
  window.ME_Plot->trigger();
  // Not yet run: the box says what to run.
  ASSERT_EQ(boxTexts().size(), 1u);
  // A search result of 0 means that the message begins with these words. The rest of the text is
  // left open, apart from the window's name looked for next.
  EXPECT_EQ(boxTexts()[0].rfind("No Section to Print: please run ", 0), 0u) << boxTexts()[0];
  EXPECT_NE(boxTexts()[0].find("(Run in the Stresses window)"), std::string::npos) << boxTexts()[0];
}

// A button and a menu entry are used in turn, and both must end in the same CurrentKind, with the
// buttons and the add and delete texts following it.
TEST_F(DaririvMainMenus, TheKindIsChosenByItsButtonOrMenuAndReleasedToTheModel)
{
  FM_Main& window = startOnItem(3);
  ProgramState& state = program();
  window.SS_Objects->setBtnValue(TorControls::KindHold, true);
  EXPECT_EQ(state.CurrentKind, TorControls::KindHold);
  window.ME_Obj[2]->trigger();
  EXPECT_EQ(state.CurrentKind, TorControls::KindLongBeam);
  EXPECT_TRUE(window.SS_Objects->BtnValue(3));
  EXPECT_FALSE(window.SS_Objects->BtnValue(1)) << "one kind at a time";
  EXPECT_EQ(window.SS_AddDel->BtnCaption(0), "Add Longitudinal Beam");
  EXPECT_EQ(window.SS_AddDel->BtnToolTip(0), "Add Longitudinal Beam");
  EXPECT_EQ(window.SS_AddDel->BtnCaption(1), "Delete Longitudinal Beam");
  EXPECT_EQ(window.ME_Add->text(), "&Add Longitudinal Beam");
  EXPECT_EQ(window.ME_Delete->text(), "&Delete Longitudinal Beam");
  EXPECT_TRUE(window.ME_PreviousPanel->isEnabled());

  // Releasing the pressed button without pressing another one falls back to the model's own kind;
  // there is no state without a kind.
  window.SS_Objects->setBtnValue(3, false);
  EXPECT_EQ(state.CurrentKind, TorControls::KindModel);
  EXPECT_EQ(window.SS_AddDel->BtnCaption(0), "Add Daririv Model");
  EXPECT_FALSE(window.SS_AddDel->BtnEnabled(0)) << "the model's window adds nothing";
  EXPECT_FALSE(window.ME_Add->isEnabled());
  EXPECT_FALSE(window.ME_PreviousPanel->isEnabled());
}

TEST_F(DaririvMainMenus, AddAndDeleteRecordTheChangeUnderTheKindsName)
{
  FM_Main& window = startOnItem(3);
  ProgramState& state = program();
  window.SS_Objects->setBtnValue(TorControls::KindHold, true);
  // The signal is emitted directly below, which a disabled button would not prevent, so the
  // button's state is asserted beforehand.
  ASSERT_TRUE(window.SS_AddDel->BtnEnabled(0));

  emit window.SS_AddDel->buttonClicked(0);
  // The example starts with two holds: the model now ends at 3, while the undo copy must still end
  // at 2.
  EXPECT_EQ(SuiteList::upperBound(state.Model.Holds), 3);
  EXPECT_EQ(state.UndoText, "Add Hold");
  EXPECT_EQ(SuiteList::upperBound(state.UndoModel.Holds), 2) << "the copy taken before the change";
  EXPECT_EQ(window.ME_EditUndo->text(), "Undo Add Hold");
  EXPECT_TRUE(state.SectionsComputed) << "refreshed after the change";
  EXPECT_EQ(window.CBPanel->CB_Panel->count(), 3);

  // The answer is queued before the command is triggered, because the question is asked while the
  // command runs. It names Hold 3, so the hold just added is the one deleted.
  myBoxes.answers.push_back(WinPrompts::Answer::Yes);
  window.ME_Delete->trigger();
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Are you sure to erase Hold 3 ?"});
  EXPECT_EQ(SuiteList::upperBound(state.Model.Holds), 2);
  EXPECT_EQ(state.UndoText, "Delete Hold");
  EXPECT_EQ(window.CBPanel->CB_Panel->count(), 2);
}

TEST_F(DaririvMainMenus, TheWindowsTakeTheirPlacesInTheClientArea)
{
  FM_Main& window = startOnItem(3);
  window.SS_Objects->setBtnValue(TorControls::KindHold, true);
  window.resize(1000, 700);
  // The arrangement is called explicitly, so the positions checked belong to the new size.
  window.ArrangeWindows();
  const QWidget& client = *window.client;
  const QWidget& panel = *window.CBPanel;
  EXPECT_EQ(panel.x() + panel.width(), client.width()) << "the hold selector in the top right corner";
  EXPECT_EQ(panel.y(), 0);
  // The program's drawings, given after the window was made, in the empty
  // frames' places.
  const QWidget& draw = *window.DrawWindow();
  const QWidget& graph = *window.GraphWindow();
  EXPECT_NE(dynamic_cast<const FM_Draw*>(&draw), nullptr);
  EXPECT_NE(dynamic_cast<const FM_Graph*>(&graph), nullptr);
  EXPECT_EQ(draw.parentWidget(), &client);
  EXPECT_EQ(graph.parentWidget(), &client);
  for (const QWidget* child : client.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->objectName() == QLatin1String("FM_Draw") || child->objectName() == QLatin1String("FM_Graph")) {
      EXPECT_TRUE(child == &draw || child == &graph) << "the empty frames are gone";
    }
  }
  // The profile takes a fifth of the client height in whole pixels and the graph takes the
  // remainder: a height of 603 gives 120 and 483, so rounding leaves no gap.
  EXPECT_EQ(draw.geometry(), QRect(0, 0, panel.x(), client.height() / 5));
  EXPECT_EQ(graph.geometry(), QRect(0, draw.height(), panel.x(), client.height() - draw.height()));
  auto* holds = objectWindow<FM_Hold>(TorControls::KindHold);
  ASSERT_NE(holds, nullptr);
  // The object window fills the column under the hold selector, down to the bottom of the client
  // area.
  EXPECT_EQ(holds->x(), panel.x());
  EXPECT_EQ(holds->y(), panel.height());
  EXPECT_EQ(holds->y() + holds->height(), client.height());
}

TEST_F(DaririvMainMenus, APickOnTheProfileMakesTheHoldCurrentAndSelectsTheBeam)
{
  FM_Main& window = startOnItem(3);
  window.SelectObject(TorControls::KindTransBeam, 2, 1);
  const ProgramState& state = program();
  EXPECT_EQ(state.Model.CurrentHold, 2);
  EXPECT_EQ(state.CurrentKind, TorControls::KindTransBeam);
  EXPECT_TRUE(window.SS_Objects->BtnValue(TorControls::KindTransBeam));
  auto* beams = objectWindow<FM_TransBeam>(TorControls::KindTransBeam);
  ASSERT_NE(beams, nullptr);
  EXPECT_TRUE(beams->isVisible());
  EXPECT_EQ(beams->SelectedBeam(), 1);
  // A second pick with the same kind and hold has to move the selection in the window already
  // open.
  window.SelectObject(TorControls::KindTransBeam, 2, 3);
  EXPECT_EQ(beams->SelectedBeam(), 3);
  // Rows of the selector count from 0, so hold 2 is row 1.
  EXPECT_EQ(window.CBPanel->CB_Panel->currentIndex(), 1);

  // A hold the model does not have changes nothing.
  window.SelectObject(TorControls::KindHold, 9, 0);
  // The refused pick also asked for another kind, so an unchanged kind shows that the call was
  // dropped as a whole. Neither it nor the earlier picks left anything to undo.
  EXPECT_EQ(state.Model.CurrentHold, 2);
  EXPECT_EQ(state.CurrentKind, TorControls::KindTransBeam);
  EXPECT_TRUE(state.UndoText.empty());
}

// The compartment editor: the forward or aftward compartment of the current
// bulkhead chosen without an undo step, its type and main destination
// stored as one undo step each without a refresh, the "/mil" list of four
// destinations (a choice outside it refused), and the compartment dialogs
// opened on the chosen compartment.

#include "FM_Comp.h"
#include "FM_LcmKesp.h"
#include "FM_LemKesp.h"
#include "FM_ResKesp.h"
#include "SeptinFixture.h"
#include "ZqInput.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

namespace {
const char* const DataChange = "compartment data changes";

std::vector<std::string> rows(const QComboBox& list)
{
  std::vector<std::string> texts;
  for (int i = 0; i < list.count(); ++i)
    texts.push_back(list.itemText(i).toStdString());
  return texts;
}

// A row chosen as a click does: the list shows it, then tells.
void choose(QComboBox& list, int row)
{
  list.setCurrentIndex(row);
  emit list.activated(row);
}

class FM_CompTest : public SeptinEditorFixture<FM_Comp, 7>
{
protected:
  void SetUp() override
  {
    SeptinEditorFixture::SetUp();
    BhaProgram::window().RefreshMenuToolBar = [this] { ++menuRefreshes; };
  }

  // The imported arrangement with distinct compartments on its current
  // bulkhead, computed, nothing changed yet.
  void withCompartments()
  {
    importSection(2);
    ASSERT_GE(bha().CurBulkhead, 1);
    CompartmentRecord& forward = current().Compartments[1];
    forward.Type = 3;
    forward.MainDest = 4;
    CompartmentRecord& aftward = current().Compartments[2];
    aftward.Type = 6;
    aftward.MainDest = 7;
    for (CompartmentRecord* c : {&forward, &aftward}) {
      c->VcoG[1] = 20.0f;
      c->VcoG[3] = 15.0f;
      c->VcoG[10] = 12.0f;
    }
    BhaProgram::state().GeometryValid = true;
  }

  CompartmentRecord& compartment(int side) { return current().Compartments[static_cast<std::size_t>(side)]; }

  int menuRefreshes = 0;
};
} // namespace

TEST_F(FM_CompTest, ListsTypesDestinationsAndSidesWhenMade)
{
  withCompartments();
  FM_Comp& editor = form();
  EXPECT_EQ(editor.CurrentCompartment, 1);
  EXPECT_EQ(rows(*editor.CB_ForeAft), (std::vector<std::string>{"Forward compartment", "Aftward compartment"}));
  EXPECT_EQ(rows(*editor.CB_Type),
            (std::vector<std::string>{"1 - Tank", "2 - Double bottom, skin", "3 - Dry compartment", "4 - Engine room",
                                      "5 - Boiler compartment", "6 - Tunnel", "7 - Hopper well 1", "8 - Hopper well 2"}));
  EXPECT_EQ(rows(*editor.CB_MainDest),
            (std::vector<std::string>{"1 - Ballast", "2 - Cargo oil / Fuel oil", "3 - Other Liquid Cargo", "4 - Dry bulk", "5 - Spoil",
                                      "6 - Accomodation space", "7 - Other destination"}));
  EXPECT_FALSE(editor.CanAdd());
  EXPECT_FALSE(editor.CanRemove());
  EXPECT_FALSE(editor.CanInsert());

  shown();
  EXPECT_EQ(editor.CB_ForeAft->currentIndex(), 0);
  EXPECT_EQ(editor.CB_Type->currentIndex(), 2);
  EXPECT_EQ(editor.CB_MainDest->currentIndex(), 3);
  EXPECT_TRUE(editor.BT_R->isEnabled());
}

TEST_F(FM_CompTest, ChoosingTheAftwardCompartmentShowsItWithoutAnUndoStep)
{
  withCompartments();
  FM_Comp& editor = shown();
  choose(*editor.CB_ForeAft, 1);
  EXPECT_EQ(editor.CurrentCompartment, 2);
  EXPECT_EQ(editor.CB_Type->currentIndex(), 5);
  EXPECT_EQ(editor.CB_MainDest->currentIndex(), 6);
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
  EXPECT_FALSE(BhaProgram::state().ChangedSinceSaved);
  // The program's compartment dialogs edit the compartment chosen here.
  EXPECT_EQ(BhaProgram::host().controls.CurrentCompartment(), 2);
  BhaProgram::host().controls.MakeFirstCompartmentCurrent();
  EXPECT_EQ(editor.CurrentCompartment, 1);
}

// A compartment number set from outside that the bulkhead does not have
// shows the forward compartment, with the form usable.
TEST_F(FM_CompTest, ACompartmentOutsideTheTwoShowsTheForwardOne)
{
  withCompartments();
  FM_Comp& editor = shown();
  for (int outside : {0, 3, -1}) {
    editor.setProperty("CurrentCompartment", outside);
    editor.RefreshControls();
    EXPECT_EQ(editor.CurrentCompartment, 1) << outside;
    EXPECT_EQ(editor.CB_ForeAft->currentIndex(), 0) << outside;
    EXPECT_EQ(editor.CB_Type->currentIndex(), 2) << outside;
    EXPECT_TRUE(editor.CB_ForeAft->isEnabled()) << outside;
  }
}

TEST_F(FM_CompTest, TypeAndDestinationAreUndoStepsWithoutARefresh)
{
  withCompartments();
  FM_Comp& editor = shown();
  choose(*editor.CB_ForeAft, 1);
  menuRefreshes = 0;

  choose(*editor.CB_Type, 0);
  EXPECT_EQ(compartment(2).Type, 1);
  EXPECT_EQ(compartment(1).Type, 3);
  EXPECT_EQ(BhaProgram::state().UndoLabel, DataChange);
  EXPECT_EQ(undone().Compartments[2].Type, 6);
  // Nothing recomputed, no menus refreshed: the geometry is still out of
  // date from the undo point.
  EXPECT_FALSE(BhaProgram::state().GeometryValid);
  EXPECT_EQ(menuRefreshes, 0);

  choose(*editor.CB_MainDest, 1);
  EXPECT_EQ(compartment(2).MainDest, 2);
  EXPECT_EQ(undone().Compartments[2].MainDest, 7);
  EXPECT_EQ(undone().Compartments[2].Type, 1);
  EXPECT_EQ(BhaProgram::state().UndoLabel, DataChange);
  EXPECT_EQ(menuRefreshes, 0);

  BhaProgramControls::Undo();
  EXPECT_EQ(compartment(2).MainDest, 7);
  EXPECT_EQ(editor.CB_MainDest->currentIndex(), 6);
}

TEST_F(FM_CompTest, MilitaryModeListsFourDestinations)
{
  SuiteProgram::state().MilitaryMode = true;
  withCompartments();
  compartment(1).MainDest = 3; // "Other Liquid Cargo": not listed
  FM_Comp& editor = shown();
  EXPECT_EQ(rows(*editor.CB_MainDest),
            (std::vector<std::string>{"1 - Ballast", "2 - Cargo oil / Fuel oil", "6 - Accomodation space", "7 - Other destination"}));
  EXPECT_EQ(editor.CB_MainDest->currentIndex(), -1);

  const std::int32_t stored[] = {1, 2, 6, 7};
  for (int row = 0; row < 4; ++row) {
    BhaProgram::state().UndoLabel.clear();
    choose(*editor.CB_MainDest, row);
    EXPECT_EQ(compartment(1).MainDest, stored[row]) << row;
    EXPECT_EQ(BhaProgram::state().UndoLabel, DataChange) << row;
    editor.RefreshControls();
    EXPECT_EQ(editor.CB_MainDest->currentIndex(), row);
  }
}

// A destination choice the "/mil" list cannot stand for is refused with
// the message, and the editing goes on with the stored destination.
TEST_F(FM_CompTest, MilitaryModeRefusesAChoiceOutsideTheFourRows)
{
  SuiteProgram::state().MilitaryMode = true;
  withCompartments();
  compartment(1).MainDest = 6;
  FM_Comp& editor = shown();
  ASSERT_EQ(editor.CB_MainDest->currentIndex(), 2);
  for (int row : {4, -1}) {
    prompts.messages.clear();
    emit editor.CB_MainDest->activated(row);
    ASSERT_EQ(prompts.messages.size(), 1u) << row;
    const WinPrompts::Message& box = prompts.messages.front();
    EXPECT_EQ(box.text, "A serious error in definition of compartment main destination has been detected");
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.icon, WinPrompts::Icon::Critical);
    EXPECT_EQ(compartment(1).MainDest, 6);
    EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
    EXPECT_EQ(editor.CB_MainDest->currentIndex(), 2);
    EXPECT_TRUE(editor.isVisible());
  }
  choose(*editor.CB_MainDest, 0);
  EXPECT_EQ(compartment(1).MainDest, 1);
}

TEST_F(FM_CompTest, ResonanceNeedsLengthBreadthAndHeight)
{
  withCompartments();
  compartment(1).VcoG[10] = 0.0f;
  FM_Comp& editor = shown();
  EXPECT_FALSE(editor.BT_R->isEnabled());
  EXPECT_TRUE(editor.BT_lcm->isEnabled());
  EXPECT_TRUE(editor.BT_Lem->isEnabled());

  // A height entered in the dimensions dialog.
  std::string opened;
  onModal = [&](QDialog& dialog) {
    opened = dialog.objectName().toStdString();
    dialog.show();
    auto* height = dialog.findChild<ZqInput*>("FTX_vcog_10");
    ASSERT_NE(height, nullptr);
    height->setFocus();
    height->selectAll();
    QTest::keyClicks(height, "7.5");
    QTest::keyClick(height, Qt::Key_Tab);
    dialog.findChild<QPushButton*>("BT_ok")->click();
  };
  QTest::mouseClick(editor.BT_Lem, Qt::LeftButton);
  EXPECT_EQ(opened, "FM_LemKesp");
  EXPECT_FLOAT_EQ(compartment(1).VcoG[10], 7.5f);
  EXPECT_EQ(BhaProgram::state().UndoLabel, "compartment dimensions change");
  EXPECT_TRUE(editor.BT_R->isEnabled());

  for (const char* length : {"0", "-1"}) {
    compartment(1).VcoG[1] = static_cast<float>(std::stod(length));
    editor.RefreshControls();
    EXPECT_FALSE(editor.BT_R->isEnabled()) << length;
  }
}

// Each button opens its dialog on the compartment chosen in the editor.
TEST_F(FM_CompTest, DialogsOpenOnTheChosenCompartment)
{
  withCompartments();
  compartment(1).Name = "Hold 1 fore";
  compartment(2).Name = "Hold 1 aft";
  compartment(1).VloaT = 4;
  compartment(2).VloaT = 0;
  FM_Comp& editor = shown();
  choose(*editor.CB_ForeAft, 1);
  std::vector<std::string> opened;
  onModal = [&](QDialog& dialog) {
    opened.push_back(dialog.objectName().toStdString());
    if (dialog.objectName() == "FM_LcmKesp") {
      EXPECT_NE(dialog.windowTitle().toStdString().find("Hold 1 aft"), std::string::npos) << dialog.windowTitle().toStdString();
      auto* liquid = dialog.findChild<QAbstractButton*>("OP_Type_1");
      ASSERT_NE(liquid, nullptr);
      liquid->click();
      dialog.findChild<QPushButton*>("BT_ok")->click();
    }
  };
  for (QPushButton* button : {editor.BT_lcm, editor.BT_Lem, editor.BT_R})
    QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(opened, (std::vector<std::string>{"FM_LcmKesp", "FM_LemKesp", "FM_ResKesp"}));
  EXPECT_EQ(compartment(2).VloaT, 1);
  EXPECT_EQ(compartment(1).VloaT, 4);
}

// The compartment dialogs' recomputation of the centre uses the current
// bulkhead's outline.
TEST_F(FM_CompTest, ProgramRecomputesTheCentreFromTheBulkhead)
{
  withCompartments();
  CompartmentRecord computed;
  BhaProgram::host().controls.ComputeCentroid(current(), computed);
  CompartmentRecord expected;
  BhaMethod::BulkheadCompartmentArea(current(), expected);
  for (std::size_t k = 6; k <= 9; ++k)
    EXPECT_EQ(computed.VcoG[k], expected.VcoG[k]) << k;
  EXPECT_NE(computed.VcoG[9], computed.VcoG[8]);
}

TEST_F(FM_CompTest, WithoutBulkheadsTheFormIsDisabledAndEmpty)
{
  FM_Comp& editor = shown();
  EXPECT_TRUE(bha().Bulkheads.size() <= 1);
  EXPECT_FALSE(editor.CB_Type->isEnabled());
  EXPECT_FALSE(editor.BT_lcm->isEnabled());
  EXPECT_EQ(editor.CB_Type->currentIndex(), -1);
  EXPECT_EQ(editor.CB_MainDest->currentIndex(), -1);
  emit editor.CB_Type->activated(2);
  emit editor.CB_MainDest->activated(2);
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
}

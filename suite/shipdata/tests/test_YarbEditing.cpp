// The editing handlers of the main window and its commands.
#include "YarbWindowTest.h"

#include "FIke2.h"
#include "FM_PrintScreen.h"
#include "Yarb.h"
#include "YarbWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <cmath>

namespace {
// Exercises the main window's handlers on a started example, through widget signals or by calling
// the handler directly. An edit has to agree in up to three places: the widgets, the record in
// Yarb::state().Bsd, and the database as read back after ToolClicked(0), which saves. Materials
// count from 1 in the record and from 0 in the grid, so typeCell takes the record's number and
// subtracts one. Zones refer to materials through MatIndexes, so removing a material must also
// correct those numbers and move the icons.
QComboBox& typeCell(const FM_Bsd& form, int row)
{
  return *qobject_cast<QComboBox*>(form.SPR_Mat->cellWidget(row - 1, 0));
}

// The height at the middle of a material row, twips.
double rowMiddle(int row)
{
  // The row counts from 1 and lineTop from 0, so row 1 gives the first line plus half a row.
  // Dividing by 2.0 keeps the half exact.
  return YarbZonePicture::lineTop(row - 1) + YarbTwips::RowHeight / 2.0;
}
} // namespace

TEST_F(YarbWindowTest, TypeChosenBelowEmptyRowsMovesUpAndIsSaved)
{
  FM_Bsd& form = startOnExample();
  BsdRecord& bsd = Yarb::state().Bsd;
  // Three materials leave rows 4 and 5 empty, which the move below depends on.
  ASSERT_EQ(bsd.SdN[9], 3);
  typeCell(form, 5).setCurrentIndex(3); // aluminium rolled on row 5
  EXPECT_EQ(bsd.SdN[9], 4);
  // The type set on row 5 ends up on row 4, the first free one: materials stay without gaps, so
  // the count is 4 and row 5 is blank again.
  EXPECT_EQ(typeCell(form, 4).currentIndex(), 3);
  EXPECT_EQ(typeCell(form, 5).currentIndex(), 0);
  EXPECT_EQ(form.SPR_Mat->item(3, 1)->text(), "100");
  EXPECT_EQ(form.SPR_Mat->item(3, 2)->text(), "70000");
  EXPECT_EQ(form.SPR_Mat->item(3, 3)->text(), "0.4");
  EXPECT_TRUE(form.SPR_Mat->item(3, 3)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(form.SPR_Mat->item(4, 1)->text().isEmpty());
  // The vacated row is locked again, because a row without a type takes no numbers.
  EXPECT_FALSE(form.SPR_Mat->item(4, 1)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(Yarb::state().BsdModified);

  form.ToolClicked(0);
  const BsdRecord saved = readRecord(database());
  EXPECT_EQ(saved.SdN[9], 4);
  EXPECT_EQ(saved.MaterialIndexes[4], 3.0f);
  EXPECT_EQ(saved.MatProps[4][1], 100.0f);
  // 0.4 has no exact binary form, so it is compared within a tolerance; 3 and 100 are exact as
  // floats.
  EXPECT_NEAR(saved.MatProps[4][3], 0.4f, 1e-6);
}

TEST_F(YarbWindowTest, TypeKeepsAValueAlreadyThereAndLocksUnusedCells)
{
  FM_Bsd& form = startOnExample();
  form.SPR_Mat->item(3, 1)->setText("120"); // typed before the type
  typeCell(form, 4).setCurrentIndex(3);
  // Choosing a type fills in its defaults where cells are blank: the yield stress typed earlier
  // stays at 120 instead of 100, while the empty modulus becomes 70000.
  EXPECT_EQ(form.SPR_Mat->item(3, 1)->text(), "120");
  EXPECT_EQ(form.SPR_Mat->item(3, 2)->text(), "70000");
  // Taking the type away must also empty the cells. As a type keeps values it finds, a leftover
  // 120 or 70000 would otherwise survive the next choice, where 235 and 206000 are expected.
  typeCell(form, 4).setCurrentIndex(0);
  EXPECT_EQ(Yarb::state().Bsd.SdN[9], 3);
  typeCell(form, 4).setCurrentIndex(1);
  EXPECT_EQ(form.SPR_Mat->item(3, 1)->text(), "235");
  EXPECT_EQ(form.SPR_Mat->item(3, 2)->text(), "206000");
  EXPECT_FALSE(form.SPR_Mat->item(3, 2)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(form.SPR_Mat->item(3, 3)->flags() & Qt::ItemIsEditable);
}

TEST_F(YarbWindowTest, RemovingTheLastMaterialMovesItsZonesUp)
{
  FM_Bsd& form = startOnExample();
  BsdRecord& bsd = Yarb::state().Bsd;
  form.ZoneDropped(2, rowMiddle(3)); // the deck zone onto material 3
  EXPECT_EQ(bsd.MatIndexes[2], 3);
  // Material 3 is the last one, so nothing can slide into its place; the deck zone falls back to
  // material 2, the new last one.
  typeCell(form, 3).setCurrentIndex(0);
  EXPECT_EQ(bsd.SdN[9], 2);
  EXPECT_EQ(bsd.MatIndexes[2], 2);
  // The icon has to move along with the number: a point one twip below its top edge now lies in
  // grid row 1, which is material 2.
  EXPECT_EQ(form.FindMaterialRow(form.PIC_Zone->iconTop(2) + 1), 1);
}

TEST_F(YarbWindowTest, RemovingAMiddleMaterialMovesTheLaterOnesUp)
{
  FM_Bsd& form = startOnExample();
  BsdRecord& bsd = Yarb::state().Bsd;
  form.ZoneDropped(2, rowMiddle(3)); // deck on material 3 (yield 235)
  form.ZoneDropped(1, rowMiddle(1)); // neutral axis on material 1
  // Removing material 2 of three slides material 3 into its place with its yield of 235. The deck
  // zone follows its material from 3 to 2, and the neutral axis, on material 1 before the gap,
  // keeps its number.
  typeCell(form, 2).setCurrentIndex(0);
  EXPECT_EQ(bsd.SdN[9], 2);
  EXPECT_EQ(typeCell(form, 2).currentIndex(), 1);
  EXPECT_EQ(form.SPR_Mat->item(1, 1)->text(), "235");
  EXPECT_EQ(typeCell(form, 3).currentIndex(), 0);
  EXPECT_EQ(bsd.MatIndexes[2], 2);
  EXPECT_EQ(bsd.MatIndexes[1], 1);

  form.ToolClicked(0);
  const BsdRecord saved = readRecord(database());
  EXPECT_EQ(saved.SdN[9], 2);
  // The file must show the same shift: 315 stays with material 1, and 235 is now material 2.
  EXPECT_EQ(saved.MatProps[1][1], 315.0f);
  EXPECT_EQ(saved.MatProps[2][1], 235.0f);
  EXPECT_EQ(saved.MatIndexes[2], 2);
}

TEST_F(YarbWindowTest, ZoneDropsOnlyOnMaterialRows)
{
  FM_Bsd& form = startOnExample();
  BsdRecord& bsd = Yarb::state().Bsd;
  const std::int16_t bottom = bsd.MatIndexes[3];
  struct Case
  {
    double y;
    int row; // -1: refused
  };
  // With three materials, the middle of row 5 is refused although the grid has that row, and 100
  // twips lies outside the material rows. The result is a grid row from 0, so the middle of row 2
  // gives 1.
  for (const Case& c : {Case{rowMiddle(2), 1}, Case{rowMiddle(5), -1}, Case{100, -1}, Case{rowMiddle(1), 0}})
    EXPECT_EQ(form.FindMaterialRow(c.y), c.row) << c.y;
  // Icon and record numbers differ: icon 0 belongs to MatIndexes[3], whereas icons 1 and 2 use the
  // entries with their own number. The refused drop must leave the old material in place.
  form.ZoneDropped(0, rowMiddle(5));
  EXPECT_EQ(bsd.MatIndexes[3], bottom);
  form.ZoneDropped(0, rowMiddle(2));
  EXPECT_EQ(bsd.MatIndexes[3], 2);
  // 0.15 of a row below the row's top edge.
  EXPECT_NEAR(form.PIC_Zone->iconTop(0), YarbZonePicture::lineTop(1) + 45, YarbTwips::PerPixel);
}

TEST_F(YarbWindowTest, ConditionSwitchKeepsEachConditionsValues)
{
  FM_Bsd& form = startOnExample();
  BsdRecord& bsd = Yarb::state().Bsd;
  type(*form.FTX_Draft[0], "15.1");
  // The switch first stores the draught box for the condition being left, here 15.1 into Sd[6],
  // and then loads Sd[7] for the new one. In the other order the typed value would be lost.
  form.OP_Condition[1]->setChecked(true);
  EXPECT_NEAR(bsd.Sd[6], 15.1f, 1e-5);
  EXPECT_EQ(form.LAB_Draft[0]->text(), "Minimum ballast draught");
  EXPECT_FALSE(form.PAN_SWBM->isEnabled());
  EXPECT_FALSE(form.PAN_VWBM->isEnabled());
  // isHidden reads the widget's own state. isVisible would also be false merely because the window
  // or the tab page is not on screen.
  EXPECT_TRUE(form.FTX_Draft[3]->isHidden()); // outside browse mode
  EXPECT_NEAR(form.FTX_Draft[0]->value(), bsd.Sd[7], 1e-5);
  type(*form.FTX_Draft[0], "6.5");
  // Going back has to store 6.5 in Sd[7] and bring 15.1 back, which shows that the two conditions
  // do not overwrite each other.
  form.OP_Condition[0]->setChecked(true);
  EXPECT_NEAR(bsd.Sd[7], 6.5f, 1e-5);
  EXPECT_NEAR(form.FTX_Draft[0]->value(), 15.1, 1e-5);
  EXPECT_EQ(form.LAB_Draft[0]->text(), "Scantling draught");
  EXPECT_TRUE(form.PAN_SWBM->isEnabled());
}

TEST_F(YarbWindowTest, MomentsShownAsMagnitudesAndRuleWaveChoice)
{
  FM_Bsd& form = startOnExample();
  BsdRecord& bsd = Yarb::state().Bsd;
  bsd.Swbm[1][1] = -12000.0f;
  // One zero of the two wave moments is enough for the rule values to be ticked, even with 5000 in
  // the other.
  bsd.Vwbm[1] = 0.0f;
  bsd.Vwbm[2] = 5000.0f;
  // The record was changed directly, so the boxes have to be filled from it again.
  Yarb::FillForm(form, bsd);
  EXPECT_EQ(form.FTX_m[0]->value(), 12000.0);
  EXPECT_TRUE(form.OP_Vertical->isChecked());
  EXPECT_TRUE(form.PAN_VWBM->isHidden());
  Yarb::ReadForm(form, bsd);
  // The box holds the magnitude, so reading the form back turns the record's -12000 into 12000.
  EXPECT_EQ(bsd.Swbm[1][1], 12000.0f);

  form.OP_Vertical->setChecked(false);
  EXPECT_FALSE(form.PAN_VWBM->isHidden());
  type(*form.FTX_m[3], "4000");
  // Ticking the rule choice again resets both wave moments, including the 4000 just typed, so no
  // value stays behind in the hidden panel.
  form.OP_Vertical->setChecked(true);
  EXPECT_EQ(form.FTX_m[3]->value(), 0.0);
  EXPECT_EQ(form.FTX_m[4]->value(), 0.0);
}

TEST_F(YarbWindowTest, BehaviourOneClearsTheMinimumHoggingMoment)
{
  FM_Bsd& form = startOnExample();
  // The entry is looked up by its stored code, so the test does not depend on the order of the
  // list.
  form.CMD_Behavior->setCurrentIndex(form.CMD_Behavior->findData(1));
  EXPECT_FALSE(form.FTX_m[2]->isEnabled());
  EXPECT_TRUE(form.FTX_m[2]->text().isEmpty());
  form.CMD_Behavior->setCurrentIndex(form.CMD_Behavior->findData(2));
  EXPECT_TRUE(form.FTX_m[2]->isEnabled());
  EXPECT_TRUE(Yarb::state().BsdModified);
}

TEST_F(YarbWindowTest, ServiceOfADredgerShowsHopperWells)
{
  FM_Bsd& form = startOnExample();
  BsdRecord& bsd = Yarb::state().Bsd;
  form.CMD_Serv->setCurrentIndex(form.CMD_Serv->findData(13));
  EXPECT_EQ(bsd.SdN[1], 13);
  // The service text keeps its width of 50 characters whatever the length of the chosen name.
  EXPECT_EQ(bsd.ServiceText.size(), 50u);
  EXPECT_TRUE(form.TAB_Bsd->isTabVisible(FM_Bsd::HopperWells));
  EXPECT_FALSE(form.OP_Condition[2]->isHidden());
  EXPECT_TRUE(form.PAN_Well[1]->isEnabled());
  EXPECT_FALSE(form.PAN_Well[0]->isEnabled());
  EXPECT_EQ(bsd.Well[1][1], 1.0f);
  // The stored well value counts from 1 and the list from 0, so 1 is shown as the first entry.
  EXPECT_EQ(form.CMD_SWell[0]->currentIndex(), 0);
  form.CMD_Serv->setCurrentIndex(form.CMD_Serv->findData(7));
  EXPECT_FALSE(form.TAB_Bsd->isTabVisible(FM_Bsd::HopperWells));
  EXPECT_TRUE(form.OP_Condition[2]->isHidden());
}

TEST_F(YarbWindowTest, FrameGroupEntriesCheckedAndNextPrepared)
{
  FM_Bsd& form = startOnExample();
  BsdRecord& bsd = Yarb::state().Bsd;
  const int groups = bsd.NbFrameGroups;
  ASSERT_GT(form.LI_Frame->count(), 0);
  // The starting frame is checked first.
  type(*form.FTX_FramDef[0], "-20");
  // The end of -30 also lies before the start of -20, so both entries are wrong and the single
  // message shows which one is tested first.
  type(*form.FTX_FramDef[1], "-30");
  form.ValidFrameGroup();
  ASSERT_EQ(myPrompts.messages.size(), 1u);
  EXPECT_EQ(myPrompts.messages[0].text, "Invalid starting frame");
  EXPECT_EQ(bsd.NbFrameGroups, groups);

  const int last = bsd.FrameGroupLast[static_cast<std::size_t>(groups)];
  // A valid group begins at the frame where the one before it ends, so the two share that frame.
  // After it is accepted, last + 10 is offered as the next start and the end is left blank.
  type(*form.FTX_FramDef[0], QString::number(last));
  type(*form.FTX_FramDef[1], QString::number(last + 10));
  type(*form.FTX_FramDef[2], "0.9");
  form.ValidFrameGroup();
  EXPECT_EQ(bsd.NbFrameGroups, groups + 1);
  EXPECT_EQ(bsd.FrameGroupLast[static_cast<std::size_t>(groups + 1)], last + 10);
  EXPECT_EQ(form.LI_Frame->count(), groups + 1);
  EXPECT_EQ(form.FTX_FramDef[0]->text(), QString::number(last + 10));
  EXPECT_TRUE(form.FTX_FramDef[1]->text().isEmpty());

  form.LI_Frame->clearSelection();
  // Clearing the selection leaves the current row set, so that is reset as well; otherwise there
  // would still be a row to delete.
  form.LI_Frame->setCurrentRow(-1);
  myPrompts.messages.clear();
  form.DeleteFrameGroup();
  ASSERT_EQ(myPrompts.messages.size(), 1u);
  EXPECT_EQ(myPrompts.messages[0].text, "No frame group selected");
  // List rows count from 0, so this is the group just added, number groups + 1 in the record.
  form.LI_Frame->setCurrentRow(groups);
  form.DeleteFrameGroup();
  EXPECT_EQ(bsd.NbFrameGroups, groups);
}

TEST_F(YarbWindowTest, ViewResultsWithNothingChosenWarns)
{
  FM_Bsd& form = startOnExample();
  // The results are shown in the results view window, the report waiting
  // there on its page until the engineer closes the window.
  QStringList shown;
  // The click on View Results does not return until the results window is closed, so the closing
  // has to come from a timer running in the meantime. The timer is declared after shown, so it is
  // destroyed before the list its callback writes to.
  QTimer engineer;
  QObject::connect(&engineer, &QTimer::timeout, [&] {
    auto* window = form.findChild<FM_PrintScreen*>("FM_PrintScreen");
    // The timer keeps firing, also when no report is waiting, so a tick does nothing unless the
    // program is busy and the window is on screen.
    if (SuiteProgram::state().Busy == 0 || !window || !window->isVisible())
      return;
    // The title is noted before the click that ends the window, as the pointer may not outlive it.
    shown << window->windowTitle();
    QTest::mouseClick(&window->BT_Print(2), Qt::LeftButton);
  });
  engineer.start(1);
  const auto resultsShown = [&shown] { return !shown.isEmpty(); };
  for (QCheckBox* each : form.CHK_Base)
    each->setChecked(false);
  form.BT_Compute->click();
  ASSERT_EQ(myPrompts.messages.size(), 1u);
  EXPECT_EQ(myPrompts.messages[0].text, "Please choose an item to display");
  EXPECT_FALSE(resultsShown());
  // The rule parameters were computed all the same.
  EXPECT_GT(Yarb::state().Bsd.Sd[24], 0.0f);

  // Accelerations without gravity centres: one warning, nothing shown.
  Yarb::state().Bsd.NbCg = 0;
  myPrompts.messages.clear();
  form.CHK_Base[3]->setChecked(true);
  form.BT_Compute->click();
  ASSERT_EQ(myPrompts.messages.size(), 1u);
  EXPECT_EQ(myPrompts.messages[0].text, "Please enter gravity center coordinates");
  EXPECT_FALSE(resultsShown());

  // Box 3 stays ticked and there are still no centres, yet the other option has a result, so the
  // window opens, and exactly once.
  form.CHK_Base[0]->setChecked(true);
  form.BT_Compute->click();
  EXPECT_EQ(shown, QStringList{"View Results"});
  EXPECT_EQ(form.findChild<FM_PrintScreen*>("FM_PrintScreen"), nullptr) << "the window ends with its report";
}

TEST_F(YarbWindowTest, PrintDialogsOfferTheirChapters)
{
  FM_Bsd& form = startOnExample();
  std::vector<QStringList> offered;
  myDuringModal = [&](QDialog& dialog) {
    QStringList items;
    auto* list = dialog.findChild<QListWidget*>("LI_Print");
    for (int i = 0; list && i < list->count(); ++i)
      items << QString("%1%2").arg(list->item(i)->data(Qt::UserRole).toInt()).arg(list->item(i)->isSelected() ? "*" : "");
    offered.push_back(items);
  };
  form.BT_Print->click();
  // Chapter 0 is the front page, so option n appears as chapter n + 1: boxes 1 and 4 give 2 and 5.
  form.CHK_Base[1]->setChecked(true);
  form.CHK_Base[4]->setChecked(true);
  form.BT_PrintRes->click();
  ASSERT_EQ(offered.size(), 2u);
  // No dredger: the data chapters end with chapter 6.
  EXPECT_EQ(offered[0], (QStringList{"0", "1", "2", "3", "4", "5", "6"}));
  // The front page, then the ticked options preselected.
  EXPECT_EQ(offered[1], (QStringList{"0", "2*", "5*"}));
  EXPECT_EQ(myModals, (std::vector<std::string>{"FM_Print", "FM_Print"}));
}

TEST_F(YarbWindowTest, MaterialRowsKeepTheZonePicturesPitch)
{
  // The icons stand on the picture's lines; the rows beside them must not
  // drift away, whatever minimum row height the style asks for.
  FM_Bsd& form = startOnExample();
  // Taken from the distance between two picture lines and not from a fixed number, so the check
  // follows the picture if its row height changes.
  const int pitch = YarbTwips::toPixels(YarbZonePicture::lineTop(1) - YarbZonePicture::lineTop(0));
  for (int row = 0; row < 6; ++row)
    EXPECT_EQ(form.SPR_Mat->rowHeight(row), pitch) << row;
}

// A new ship as the shell creates it, its four main values typed, each with
// Enter: the first View Results asks nothing about them, since the
// completeness is that of the window, not of the record as last read.
TEST_F(YarbWindowTest, NewShipFilledInIsNotAskedForItsMainValues)
{
  const std::string fresh = scratch("newship.ke2");
  BsdRecord bsd = FiBSD2000::NewBsdRecord("NEWSHIP");
  FIke2::CreateDatabase(fresh, bsd);
  FM_Bsd& form = start("\"" + fresh + "\"");
  form.show();
  QApplication::setActiveWindow(&form);
  // Makes sure the ship really starts incomplete; otherwise the missing question further down
  // would prove nothing.
  ASSERT_FALSE(FiBSD2000::IsBsdComplete(Yarb::state().Bsd));
  type(*form.FTX_Main[0], "180");
  type(*form.FTX_Main[1], "30");
  type(*form.FTX_Depth[0], "17");
  type(*form.FTX_Main[2], "0.82");
  myPrompts.messages.clear();
  for (QCheckBox* each : form.CHK_Base)
    each->setChecked(false);
  form.BT_Compute->click();
  // The whole list of messages is compared, so an additional question about a main value would
  // fail here too.
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"Please choose an item to display"});
  // The command itself reads the window into the record, which is how the 180 gets there without a
  // save.
  EXPECT_EQ(Yarb::state().Bsd.Sd[1], 180.0f);
  EXPECT_TRUE(FiBSD2000::IsBsdComplete(Yarb::state().Bsd));

  // Its materials not yet given, the rule moduli cannot be computed: the
  // warning says why, nothing is shown, and the program goes on.
  myPrompts.messages.clear();
  form.CHK_Base[2]->setChecked(true);
  form.BT_Compute->click();
  ASSERT_EQ(myPrompts.messages.size(), 1u);
  EXPECT_NE(myPrompts.messages[0].text.find("yield stress"), std::string::npos) << myPrompts.messages[0].text;
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.findChild<FM_PrintScreen*>("FM_PrintScreen"), nullptr);
}

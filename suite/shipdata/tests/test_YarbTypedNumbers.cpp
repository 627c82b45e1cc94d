// The typed-number rule on a box of the basic ship data window, started as
// the shell starts the program: the scantling length.

#include "TypedNumberChecks.h"
#include "YarbWindowTest.h"

#include "FM_CG.h"
#include "FM_Point.h"
#include "TypedCells.h"
#include "Yarb.h"
#include "YarbWidgets.h"

TEST_F(YarbWindowTest, TheScantlingLengthTakesOnlyANumberWithinItsBounds)
{
  FM_Bsd& form = startOnExample();
  form.show();
  Yarb::state().BsdModified = false;
  TypedNumbers::Probe probe;
  probe.box = [&form] { return form.FTX_Main[0]; };
  probe.elsewhere = [&form] { return form.FTX_Main[1]; };
  probe.stored = [] { return double(Yarb::state().Bsd.Sd[1]); };
  probe.field = "Scantling length";
  probe.outOfBounds = "2170";
  probe.bounds = "the value must be greater than 0 and at most 1000";
  probe.positive = true;
  probe.good = "230.5";
  probe.goodValue = 230.5;
  TypedNumbers::CheckRefusals(probe, myPrompts);
  EXPECT_FALSE(Yarb::state().BsdModified) << "a refused text changes nothing";
  TypedNumbers::CheckGoodValue(probe, myPrompts);
  EXPECT_TRUE(Yarb::state().BsdModified);
  EXPECT_FALSE(form.FTX_Main[0]->hasFocus()) << "Enter moves to the next control";
}

// A ship has a length and a breadth: 0 is refused at the box, naming the
// field and its bounds, and nothing reaches the record.
TEST_F(YarbWindowTest, NoLengthOrBreadthOfZeroPassesTheBox)
{
  FM_Bsd& form = startOnExample();
  form.show();
  struct Case
  {
    int box;
    const char* field;
    const char* bounds;
    int sd;
  };
  for (const Case& c : {Case{0, "Scantling length", "the value must be greater than 0 and at most 1000", 1},
                        Case{1, "Breadth moulded", "the value must be greater than 0 and at most 200", 2}}) {
    SCOPED_TRACE(c.field);
    ZqInput& box = *form.FTX_Main[static_cast<std::size_t>(c.box)];
    const float before = Yarb::state().Bsd.Sd[c.sd];
    const QString shown = box.text();
    myPrompts.messages.clear();
    TypedNumbers::TypeOver(box, "0");
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(myPrompts.messages.size(), 1u);
    const std::string& text = myPrompts.messages[0].text;
    EXPECT_EQ(text.rfind(std::string(c.field) + ": \"0\" is out of bounds: " + c.bounds + ".", 0), 0u) << text;
    EXPECT_EQ(box.text(), shown);
    EXPECT_TRUE(box.hasFocus());
    // Read back for a save or a computation, the record keeps its value.
    ASSERT_TRUE(ZqInput::commitAll(form));
    Yarb::ReadForm(form, Yarb::state().Bsd);
    EXPECT_EQ(Yarb::state().Bsd.Sd[c.sd], before);
  }
}

// The material table: each bad text refused in the yield stress cells of
// two materials, naming the column and the row; what a save
// reads from the window stays the stored material; "-1,5" never becomes a
// yield stress of -15, "1e400" never ends the program at Save.
TEST_F(YarbWindowTest, MaterialCellsRefuseTextThatIsNotANumberWithinBounds)
{
  FM_Bsd& form = startOnExample();
  form.show();
  form.TAB_Bsd->setCurrentIndex(form.TAB_Bsd->indexOf(form.SPR_Mat->parentWidget()->parentWidget()));
  Yarb::state().BsdModified = false;
  const auto read = [&form](int material, int property) {
    BsdRecord copy = Yarb::state().Bsd;
    Yarb::ReadForm(form, copy);
    return double(copy.MatProps[static_cast<std::size_t>(material)][static_cast<std::size_t>(property)]);
  };
  TypedCells::CheckRefusals(*form.SPR_Mat, 0, 1, [&] { return read(1, 1); }, myPrompts);
  TypedCells::CheckRefusals(*form.SPR_Mat, 1, 1, [&] { return read(2, 1); }, myPrompts);
  EXPECT_FALSE(Yarb::state().BsdModified) << "a refused text changes nothing";

  // A yield stress is greater than 0.
  for (const char* typed : {"0", "-15"}) {
    myPrompts.messages.clear();
    const QString kept = form.SPR_Mat->item(0, 1)->text();
    ASSERT_TRUE(TypedCells::TypeInto(*form.SPR_Mat, 0, 1, typed));
    ASSERT_EQ(myPrompts.messages.size(), 1u);
    EXPECT_NE(myPrompts.messages[0].text.find("row 1: \"" + std::string(typed) + "\" is out of bounds: the value must be greater than 0"),
              std::string::npos)
        << myPrompts.messages[0].text;
    EXPECT_EQ(form.SPR_Mat->item(0, 1)->text(), kept);
  }
  myPrompts.messages.clear();
  ASSERT_TRUE(TypedCells::TypeInto(*form.SPR_Mat, 0, 1, "320.5"));
  EXPECT_TRUE(myPrompts.messages.empty());
  EXPECT_DOUBLE_EQ(read(1, 1), 320.5);
  EXPECT_TRUE(Yarb::state().BsdModified);
}

// The grids of the calculation points and of the centres of gravity, typed
// into while the dialog is open: every bad text refused, then Ok stores the
// values the cells kept and the program goes on.
TEST_F(YarbWindowTest, PointAndGravityCentreCellsRefuseTextThatIsNotANumber)
{
  FM_Bsd& form = startOnExample();
  form.show();
  BsdRecord& bsd = Yarb::state().Bsd;
  bsd.NbXLoc = 2;
  bsd.XLoc[1] = 5.0f;
  bsd.XLoc[2] = 8.0f;
  bsd.NbCg = 1;
  bsd.Cg1[1] = 100.0f;
  bsd.Cg2[1] = 0.0f;
  bsd.Cg3[1] = 12.5f;
  myDuringModal = [this](QDialog& shown) {
    shown.show();
    if (auto* points = dynamic_cast<FM_Point*>(&shown)) {
      TypedCells::CheckRefusals(*points->SPR_Point, 1, 0, [points] { return YarbCellNumber(points->SPR_Point->item(1, 0)->text()); },
                                myPrompts);
      // An empty row is no point: it may stay empty.
      TypedCells::CheckRefusals(*points->SPR_Point, 4, 0, [points] { return YarbCellNumber(points->SPR_Point->item(4, 0)->text()); },
                                myPrompts);
      points->OkClicked();
    }
    if (auto* centres = dynamic_cast<FM_CG*>(&shown)) {
      TypedCells::CheckRefusals(*centres->SPR_CG, 0, 2, [centres] { return YarbCellNumber(centres->SPR_CG->item(0, 2)->text()); },
                                myPrompts);
      TypedCells::CheckRefusals(*centres->SPR_CG, 0, 0, [centres] { return YarbCellNumber(centres->SPR_CG->item(0, 0)->text()); },
                                myPrompts);
      ASSERT_TRUE(TypedCells::TypeInto(*centres->SPR_CG, 0, 1, "-1.5"));
      centres->OkClicked();
    }
    EXPECT_EQ(shown.result(), QDialog::Accepted);
  };
  form.BT_Point[0]->click();
  form.BT_Point[1]->click();
  ASSERT_EQ(myModals, (std::vector<std::string>{"FM_Point", "FM_CG"}));
  ASSERT_EQ(bsd.NbXLoc, 2);
  EXPECT_EQ(bsd.XLoc[1], 5.0f);
  EXPECT_EQ(bsd.XLoc[2], 8.0f);
  ASSERT_EQ(bsd.NbCg, 1);
  EXPECT_EQ(bsd.Cg1[1], 100.0f);
  EXPECT_EQ(bsd.Cg2[1], -1.5f);
  EXPECT_EQ(bsd.Cg3[1], 12.5f);
  EXPECT_EQ(myPrompts.messages.size(), 4u * TypedCells::BadTexts().size());
}

// The zone icons show what is stored: on a new database, whose zones have
// no material, no icon stands on a material row; on the example, each on
// the row of its material.
TEST_F(YarbWindowTest, ZoneIconsStandWhereTheirMaterialIsStored)
{
  BsdRecord fresh = FiBSD2000::NewBsdRecord("NEW SHIP");
  fresh.MatIndexes = {0, 0, 0, 0};
  FiBSD2000::SaveBsdFile(scratch("new.bsd"), fresh);
  {
    FM_Bsd& form = start("\"" + scratch("new.bsd") + "\"");
    for (int zone = 0; zone < 3; ++zone) {
      SCOPED_TRACE(zone);
      EXPECT_LT(form.PIC_Zone->iconTop(zone), YarbZonePicture::lineTop(0));
      EXPECT_EQ(form.FindMaterialRow(form.PIC_Zone->iconTop(zone) + 1), -1);
    }
  }
  resetProgram();
  FM_Bsd& form = startOnExample();
  const BsdRecord& bsd = Yarb::state().Bsd;
  const std::int16_t stored[3] = {bsd.MatIndexes[3], bsd.MatIndexes[1], bsd.MatIndexes[2]};
  for (int zone = 0; zone < 3; ++zone) {
    SCOPED_TRACE(zone);
    ASSERT_GE(stored[zone], 1);
    EXPECT_GT(form.PIC_Zone->iconTop(zone), YarbZonePicture::lineTop(stored[zone] - 1));
    EXPECT_LT(form.PIC_Zone->iconTop(zone), YarbZonePicture::lineTop(stored[zone]));
  }
}

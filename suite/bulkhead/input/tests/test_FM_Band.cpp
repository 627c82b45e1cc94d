// The strake band editor: bands and strakes shown in their lists with the
// running strake numbers, the level, end, thickness and material of the
// current band and strake stored as one undo step each, bands and strakes
// added halfway down or back to their neighbour, removed once confirmed,
// and what is not a number refused.

#include "FM_Band.h"
#include "SeptinFixture.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

namespace {
struct BandStrake
{
  float y, th;
  std::int16_t material;
};

StrakeBandRecord bandOf(float z, const std::vector<BandStrake>& strakes)
{
  StrakeBandRecord band;
  band.z = z;
  band.Strakes.resize(1);
  for (const BandStrake& s : strakes) {
    BhaStrakeRecord strake;
    strake.y = s.y;
    strake.Th = s.th;
    strake.Material = s.material;
    band.Strakes.push_back(strake);
  }
  return band;
}

std::vector<std::string> rowsOf(const QListWidget& list)
{
  std::vector<std::string> rows;
  for (int i = 0; i < list.count(); ++i)
    rows.push_back(list.item(i)->text().toStdString());
  return rows;
}

class FM_BandTest : public SeptinEditorFixture<FM_Band, 6>
{
protected:
  void SetUp() override
  {
    SeptinEditorFixture<FM_Band, 6>::SetUp();
    BhaProgram::window().RefreshMenuToolBar = [this] { ++menuRefreshes; };
  }

  // The cargo hold bulkhead of the imported arrangement (Y 0 to 16.13, Z
  // 1.8 to 21.6) with its lower stool at Z 2, so that the plating starts at
  // Z 2, and these bands; the geometry out of date.
  void withBands(std::vector<StrakeBandRecord> bands, std::int32_t currentBand = 1)
  {
    importSection(2);
    bha().CurBulkhead = 1;
    current().Stool1On = SuiteTrue;
    current().Stool1Z = 2.0f;
    bands.insert(bands.begin(), StrakeBandRecord{});
    current().Bands = std::move(bands);
    current().CurBand = currentBand;
    BhaProgram::state().GeometryValid = false;
  }
  // Two bands: band 1 up to Z 10 with strakes ending at 8 (12 mm, material
  // 2) and at the plating's edge; band 2 up to the top with three strakes.
  void withTwoBands()
  {
    withBands(
        {bandOf(10.0f, {{8.0f, 12.0f, 2}, {16.13f, 10.0f, 1}}), bandOf(21.6f, {{4.0f, 11.0f, 1}, {9.5f, 9.5f, 3}, {16.13f, 9.0f, 1}})});
  }
  StrakeBandRecord& band(std::size_t b) { return current().Bands[b]; }
  static void type(QLineEdit& box, const QString& text)
  {
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
  }
  static void clickRow(QListWidget& list, int row)
  {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
  }
  static void clickTool(ZqToolbar& toolbar, int index)
  {
    auto* button = toolbar.findChild<QToolButton*>(QStringLiteral("Btn_%1").arg(index));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  const std::string& undoLabel() { return BhaProgram::state().UndoLabel; }

  int menuRefreshes = 0;
};
} // namespace

// The lists show the bands by index and level and the strakes of the
// current band by running number, end and thickness; the boxes show the
// current band and strake, those of the plating's limits disabled.
TEST_F(FM_BandTest, ShowsTheBandsAndStrakes)
{
  withTwoBands();
  FM_Band& editor = shown();
  EXPECT_EQ(editor.LB_Title->text(), "Strake band");
  EXPECT_EQ(rowsOf(*editor.LI_Band), (std::vector<std::string>{"1 - 10.000", "2 - 21.600"}));
  EXPECT_EQ(rowsOf(*editor.LI_Strake), (std::vector<std::string>{"1 - 8.000 12.0", "2 - 16.130 10.0"}));
  EXPECT_EQ(editor.LI_Band->currentRow(), 0);
  EXPECT_EQ(editor.LI_Strake->currentRow(), 0);
  EXPECT_EQ(editor.FTX_m->text(), "10.000");
  EXPECT_TRUE(editor.FTX_m->isEnabled());
  EXPECT_EQ(editor.FTX_Y->text(), "8.000");
  EXPECT_TRUE(editor.FTX_Y->isEnabled());
  EXPECT_EQ(editor.FTX_Th->text(), "12.0");
  ASSERT_EQ(editor.CB_Mat->count(), 3);
  EXPECT_EQ(editor.CB_Mat->currentIndex(), 1);
  EXPECT_TRUE(editor.SS_AddDel->BtnEnabled(FM_Band::AddStrakeButton));
  EXPECT_TRUE(editor.SS_AddDel->BtnEnabled(FM_Band::RemoveStrakeButton));
  EXPECT_TRUE(editor.CanAdd());
  EXPECT_TRUE(editor.CanRemove());
  EXPECT_FALSE(editor.CanInsert());
  EXPECT_TRUE(undoLabel().empty());
  EXPECT_FALSE(BhaProgram::busy());

  // The last band and the last strake end at the plating's limits.
  current().CurBand = 2;
  band(2).CurStrake = 3;
  editor.RefreshControls();
  EXPECT_FALSE(editor.FTX_m->isEnabled());
  EXPECT_EQ(editor.FTX_m->text(), "21.600");
  EXPECT_FALSE(editor.FTX_Y->isEnabled());
  EXPECT_TRUE(editor.FTX_Th->isEnabled());
  EXPECT_EQ(editor.FTX_Th->text(), "9.0");
  EXPECT_EQ(editor.CB_Mat->currentIndex(), 0);
  // Strakes are numbered over the whole bulkhead: band 1 holds two.
  EXPECT_EQ(rowsOf(*editor.LI_Strake), (std::vector<std::string>{"3 - 4.000 11.0", "4 - 9.500 9.5", "5 - 16.130 9.0"}));
  EXPECT_EQ(editor.LI_Band->currentRow(), 1);
  EXPECT_EQ(editor.LI_Strake->currentRow(), 2);
}

// A bulkhead of one band cannot lose it, and its level is the plating's
// top; a band of one strake cannot lose it either.
TEST_F(FM_BandTest, OneBandOfOneStrake)
{
  withBands({bandOf(21.6f, {{16.13f, 11.0f, 1}})});
  FM_Band& editor = shown();
  EXPECT_FALSE(editor.CanRemove());
  EXPECT_FALSE(editor.FTX_m->isEnabled());
  EXPECT_FALSE(editor.FTX_Y->isEnabled());
  EXPECT_FALSE(editor.SS_AddDel->BtnEnabled(FM_Band::RemoveStrakeButton));
  EXPECT_TRUE(editor.SS_AddDel->BtnEnabled(FM_Band::AddStrakeButton));

  // A bulkhead without bands is given one band of one strake by the
  // geometry step.
  current().Bands.clear();
  BhaProgram::state().GeometryValid = false;
  BhaProgramControls::RefreshAll();
  ASSERT_EQ(SuiteList::upperBound(current().Bands), 1);
  EXPECT_EQ(rowsOf(*editor.LI_Band), (std::vector<std::string>{"1 - 21.600"}));
  EXPECT_EQ(rowsOf(*editor.LI_Strake), (std::vector<std::string>{"1 - 16.130 0.0"}));
}

// Indexes that name no band or strake become 1 when shown.
TEST_F(FM_BandTest, CurrentIndexesOutsideTheListsBecomeOne)
{
  withTwoBands();
  BhaProgramControls::RefreshAll();
  for (std::int32_t index : {0, 3, -2}) {
    current().CurBand = index;
    band(1).CurStrake = static_cast<std::int16_t>(index);
    form().RefreshControls();
    EXPECT_EQ(current().CurBand, 1) << index;
    EXPECT_EQ(band(1).CurStrake, 1) << index;
    EXPECT_EQ(form().FTX_m->text(), "10.000") << index;
    EXPECT_EQ(form().LI_Strake->currentRow(), 0) << index;
  }
}

// Clicking a band makes it current and shows its strakes, the band list
// kept as it was; clicking a strake keeps both lists. Both redraw, neither
// is an undo step.
TEST_F(FM_BandTest, ClickingBandsAndStrakes)
{
  withTwoBands();
  FM_Band& editor = shown();
  editor.LI_Band->item(0)->setText("kept");
  BhaProgram::host().state.PickFilter = -1;
  clickRow(*editor.LI_Band, 1);
  EXPECT_EQ(current().CurBand, 2);
  EXPECT_EQ(editor.LI_Band->item(0)->text(), "kept");
  EXPECT_EQ(rowsOf(*editor.LI_Strake), (std::vector<std::string>{"3 - 4.000 11.0", "4 - 9.500 9.5", "5 - 16.130 9.0"}));
  EXPECT_EQ(editor.FTX_m->text(), "21.600");
  EXPECT_EQ(editor.FTX_Y->text(), "4.000");
  EXPECT_NE(BhaProgram::host().state.PickFilter, -1); // the drawing was refreshed

  editor.LI_Strake->item(0)->setText("kept too");
  BhaProgram::host().state.PickFilter = -1;
  clickRow(*editor.LI_Strake, 1);
  EXPECT_EQ(band(2).CurStrake, 2);
  EXPECT_EQ(editor.LI_Band->item(0)->text(), "kept");
  EXPECT_EQ(editor.LI_Strake->item(0)->text(), "kept too");
  EXPECT_EQ(editor.FTX_Y->text(), "9.500");
  EXPECT_EQ(editor.FTX_Th->text(), "9.5");
  EXPECT_EQ(editor.CB_Mat->currentIndex(), 2);
  EXPECT_NE(BhaProgram::host().state.PickFilter, -1);
  EXPECT_TRUE(undoLabel().empty());

  // Nothing while the form is being filled.
  BhaProgram::setBusy(true);
  editor.LI_Band->setCurrentRow(0);
  BhaProgram::setBusy(false);
  EXPECT_EQ(current().CurBand, 2);
}

// A new band goes below the current one, halfway down to the band below
// or the plating's bottom, with a copy of the current band's strakes; it
// is current and its level box has the focus.
TEST_F(FM_BandTest, AddItemHalvesTheCurrentBand)
{
  withTwoBands();
  FM_Band& editor = shown();
  ASSERT_FLOAT_EQ(current().Box[3], 2.0f);
  const StrakeBandRecord first = band(1);
  editor.AddItem();
  ASSERT_EQ(SuiteList::upperBound(current().Bands), 3);
  EXPECT_EQ(current().CurBand, 1);
  EXPECT_FLOAT_EQ(band(1).z, 6.0f);
  EXPECT_EQ(band(1).Strakes, first.Strakes);
  EXPECT_EQ(band(2), first);
  EXPECT_TRUE(editor.FTX_m->hasFocus());

  // Above the first band the new one starts from the band below.
  current().CurBand = 3;
  editor.AddItem();
  ASSERT_EQ(SuiteList::upperBound(current().Bands), 4);
  EXPECT_EQ(current().CurBand, 3);
  EXPECT_FLOAT_EQ(band(3).z, (10.0f + 21.6f) / 2.0f);
  EXPECT_EQ(SuiteList::upperBound(band(3).Strakes), 3);

  BhaProgramControls::RefreshAll();
  EXPECT_EQ(rowsOf(*editor.LI_Band), (std::vector<std::string>{"1 - 6.000", "2 - 10.000", "3 - 15.800", "4 - 21.600"}));
  EXPECT_EQ(editor.LI_Band->currentRow(), 2);

  // No current band: nothing is added.
  for (std::int32_t index : {0, 5}) {
    current().CurBand = index;
    editor.AddItem();
    EXPECT_EQ(SuiteList::upperBound(current().Bands), 4) << index;
  }
}

// The question names the band; only Yes removes it with its strakes; an
// index left beyond the list becomes 0.
TEST_F(FM_BandTest, RemoveItemAsksFirst)
{
  struct Case
  {
    std::int32_t current;
    WinPrompts::Answer answer;
    int left;
    float firstZ;
    std::int32_t after;
  };
  for (const Case& c : {Case{2, WinPrompts::Answer::Yes, 1, 10.0f, 0}, Case{1, WinPrompts::Answer::Yes, 1, 21.6f, 1},
                        Case{1, WinPrompts::Answer::No, 2, 10.0f, 1}}) {
    withTwoBands();
    current().CurBand = c.current;
    prompts.messages.clear();
    prompts.answers = {c.answer};
    form().RemoveItem();
    ASSERT_EQ(prompts.messages.size(), 1u);
    const WinPrompts::Message& question = prompts.messages.front();
    EXPECT_EQ(question.text, "Are you sure to erase band " + std::to_string(c.current) + " ?");
    EXPECT_EQ(question.title, BhaProgram::title());
    EXPECT_EQ(question.buttons, WinPrompts::Buttons::YesNo);
    EXPECT_EQ(question.icon, WinPrompts::Icon::Question);
    ASSERT_EQ(SuiteList::upperBound(current().Bands), c.left);
    EXPECT_FLOAT_EQ(band(1).z, c.firstZ);
    EXPECT_EQ(current().CurBand, c.after);
  }
  // The strakes went with band 1.
  EXPECT_EQ(SuiteList::upperBound(band(1).Strakes), 2);

  prompts.messages.clear();
  current().CurBand = 0;
  form().RemoveItem();
  EXPECT_TRUE(prompts.messages.empty());
}

// A new strake goes before the current one, halfway back to the previous
// strake's end or the plating's edge, with the current strake's thickness
// and material; one undo step, and its end box has the focus.
TEST_F(FM_BandTest, AddStrakeHalvesTheCurrentStrake)
{
  withTwoBands();
  FM_Band& editor = shown();
  ASSERT_FLOAT_EQ(current().Box[1], 0.0f);
  const std::vector<BhaStrakeRecord> before = band(1).Strakes;
  clickTool(*editor.SS_AddDel, FM_Band::AddStrakeButton);
  EXPECT_EQ(undoLabel(), "Strake creation");
  EXPECT_EQ(undone().Bands[1].Strakes, before);
  ASSERT_EQ(SuiteList::upperBound(band(1).Strakes), 3);
  EXPECT_EQ(band(1).CurStrake, 1);
  const BhaStrakeRecord& added = band(1).Strakes[1];
  EXPECT_FLOAT_EQ(added.y, 4.0f);
  EXPECT_FLOAT_EQ(added.Th, 12.0f);
  EXPECT_EQ(added.Material, 2);
  EXPECT_FLOAT_EQ(band(1).Strakes[2].y, 8.0f);
  // Renumbered by the geometry step, band 2 now starting at 4.
  EXPECT_EQ(rowsOf(*editor.LI_Strake), (std::vector<std::string>{"1 - 4.000 12.0", "2 - 8.000 12.0", "3 - 16.130 10.0"}));
  EXPECT_EQ(band(2).Strakes[1].Number, 4);
  EXPECT_TRUE(editor.FTX_Y->hasFocus());
  EXPECT_TRUE(BhaProgram::state().GeometryValid);

  // Before a later strake, halfway back to the previous strake's end.
  band(1).CurStrake = 3;
  BhaProgramControls::RefreshAll();
  clickTool(*editor.SS_AddDel, FM_Band::AddStrakeButton);
  ASSERT_EQ(SuiteList::upperBound(band(1).Strakes), 4);
  EXPECT_FLOAT_EQ(band(1).Strakes[3].y, (8.0f + 16.13f) / 2.0f);
  EXPECT_FLOAT_EQ(band(1).Strakes[3].Th, 10.0f);
  EXPECT_EQ(band(1).Strakes[3].Material, 1);

  BhaProgramControls::Undo();
  EXPECT_EQ(SuiteList::upperBound(band(1).Strakes), 3);

  // No current strake to add before: nothing added, no undo step.
  band(1).CurStrake = 0;
  BhaProgram::state().UndoLabel.clear();
  clickTool(*editor.SS_AddDel, FM_Band::AddStrakeButton);
  EXPECT_EQ(SuiteList::upperBound(band(1).Strakes), 3);
  EXPECT_TRUE(undoLabel().empty());
}

// The question names the strake by its running number; Yes removes it as
// one undo step; No changes nothing and leaves no undo step behind.
TEST_F(FM_BandTest, RemoveStrakeAsksFirst)
{
  withTwoBands();
  current().CurBand = 2;
  band(2).CurStrake = 3;
  FM_Band& editor = shown();
  prompts.answers = {WinPrompts::Answer::No};
  clickTool(*editor.SS_AddDel, FM_Band::RemoveStrakeButton);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Are you sure to erase strake 5 ?");
  EXPECT_EQ(prompts.messages[0].buttons, WinPrompts::Buttons::YesNo);
  EXPECT_EQ(SuiteList::upperBound(band(2).Strakes), 3);
  EXPECT_TRUE(undoLabel().empty());
  EXPECT_FALSE(BhaProgram::state().ChangedSinceSaved);

  prompts.answers = {WinPrompts::Answer::Yes};
  clickTool(*editor.SS_AddDel, FM_Band::RemoveStrakeButton);
  EXPECT_EQ(undoLabel(), "Strake deletion");
  EXPECT_EQ(SuiteList::upperBound(undone().Bands[2].Strakes), 3);
  ASSERT_EQ(SuiteList::upperBound(band(2).Strakes), 2);
  // The last strake gone, the one before it is the last and reaches the
  // plating's edge; the current index, left beyond the list, starts over.
  EXPECT_FLOAT_EQ(band(2).Strakes[2].y, 16.13f);
  EXPECT_FLOAT_EQ(band(2).Strakes[2].Th, 9.5f);
  EXPECT_EQ(band(2).CurStrake, 1);
  EXPECT_EQ(rowsOf(*editor.LI_Strake), (std::vector<std::string>{"3 - 4.000 11.0", "4 - 16.130 9.5"}));

  // Down to one strake, which cannot be removed.
  prompts.answers = {WinPrompts::Answer::Yes};
  clickTool(*editor.SS_AddDel, FM_Band::RemoveStrakeButton);
  EXPECT_EQ(SuiteList::upperBound(band(2).Strakes), 1);
  EXPECT_FALSE(editor.SS_AddDel->BtnEnabled(FM_Band::RemoveStrakeButton));
}

// A number entered in each box is stored as its own undo step; the other
// values stay exactly as they were, not rounded to what their boxes show.
TEST_F(FM_BandTest, ValuesEntered)
{
  struct Case
  {
    ZqInput* FM_Band::*box;
    QString text;
    std::string label;
    float z, y, th;
  };
  const float z = 10.12345f, y = 8.00049f, th = 12.25f;
  const std::vector<Case> cases{
      {&FM_Band::FTX_m, "7.5", "Strake Band position change", 7.5f, y, th},
      {&FM_Band::FTX_Y, " 3.25 ", "Strake position change", z, 3.25f, th},
      {&FM_Band::FTX_Th, "14.5", "Strake thickness change", z, y, 14.5f},
      {&FM_Band::FTX_Th, "0.5", "Strake thickness change", z, y, 0.5f},
  };
  for (const Case& c : cases) {
    withBands({bandOf(z, {{y, th, 2}, {16.13f, 10.0f, 1}}), bandOf(21.6f, {{16.13f, 9.0f, 1}})});
    FM_Band& editor = shown();
    ZqInput& box = *(editor.*c.box);
    type(box, c.text);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(undoLabel(), c.label) << c.text.toStdString();
    EXPECT_FLOAT_EQ(band(1).z, c.z) << c.text.toStdString();
    EXPECT_FLOAT_EQ(band(1).Strakes[1].y, c.y) << c.text.toStdString();
    EXPECT_FLOAT_EQ(band(1).Strakes[1].Th, c.th) << c.text.toStdString();
    EXPECT_EQ(band(1).Strakes[1].Material, 2) << c.text.toStdString();
    EXPECT_FLOAT_EQ(undone().Bands[1].z, z);
    EXPECT_TRUE(BhaProgram::state().GeometryValid);
    EXPECT_FALSE(box.hasFocus()) << "Enter moves on";
  }
  // The lists follow.
  EXPECT_EQ(rowsOf(*form().LI_Strake)[0], "1 - 8.000 0.5");
}

// A level or end beyond its neighbours or the bulkhead is refused, naming
// the bounds; nothing is stored, and nothing is moved to the edge.
TEST_F(FM_BandTest, OutOfOrderValuesAreRefusedNotMoved)
{
  withTwoBands();
  FM_Band& editor = shown();
  const BulkheadRecord before = current();
  prompts.messages.clear();
  type(*editor.FTX_m, "30");
  QTest::keyClick(editor.FTX_m, Qt::Key_Return);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text.rfind("Z: \"30\" is out of bounds: the value must lie between ", 0), 0u) << prompts.messages[0].text;
  EXPECT_NE(prompts.messages[0].text.find(" and 21.6."), std::string::npos) << prompts.messages[0].text;
  EXPECT_EQ(undoLabel(), "");
  EXPECT_FLOAT_EQ(band(1).z, 10.0f);
  EXPECT_EQ(editor.FTX_m->text(), "10.000");
  EXPECT_EQ(rowsOf(*editor.LI_Band)[0], "1 - 10.000");

  prompts.messages.clear();
  type(*editor.FTX_Y, "-3");
  QTest::keyClick(editor.FTX_Y, Qt::Key_Return);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text.rfind("Y: \"-3\" is out of bounds: the value must lie between ", 0), 0u) << prompts.messages[0].text;
  EXPECT_FLOAT_EQ(band(1).Strakes[1].y, 8.0f);
  EXPECT_EQ(editor.FTX_Y->text(), "8.000");
  EXPECT_EQ(current(), before);
}

// What is not wholly a number, a negative thickness or a number a float
// cannot hold is refused: nothing stored, no undo step, the stored value
// back in the box, which keeps the focus.
TEST_F(FM_BandTest, ValuesRefused)
{
  withTwoBands();
  FM_Band& editor = shown();
  const BulkheadRecord before = current();
  struct Case
  {
    ZqInput* box;
    QString text;
    QString shown;
  };
  for (const Case& c : {Case{editor.FTX_m, "abc", "10.000"}, Case{editor.FTX_m, "1e39", "10.000"}, Case{editor.FTX_Y, "7,5", "8.000"},
                        Case{editor.FTX_Y, "--1", "8.000"}, Case{editor.FTX_Th, "-1", "12.0"}, Case{editor.FTX_Th, "12mm", "12.0"}}) {
    type(*c.box, c.text);
    QTest::keyClick(c.box, Qt::Key_Return);
    EXPECT_EQ(current(), before) << c.text.toStdString();
    EXPECT_TRUE(undoLabel().empty()) << c.text.toStdString();
    EXPECT_EQ(c.box->text(), c.shown) << c.text.toStdString();
    EXPECT_TRUE(c.box->hasFocus()) << c.text.toStdString();
  }
}

// A material chosen is an undo step of its own and nothing is recomputed
// or redrawn; nothing happens while the form is being filled.
TEST_F(FM_BandTest, MaterialChosen)
{
  withTwoBands();
  FM_Band& editor = shown();
  const int refreshes = menuRefreshes;
  editor.CB_Mat->setCurrentIndex(2);
  emit editor.CB_Mat->activated(2);
  EXPECT_EQ(band(1).Strakes[1].Material, 3);
  EXPECT_EQ(undoLabel(), "Strake material change");
  EXPECT_EQ(undone().Bands[1].Strakes[1].Material, 2);
  EXPECT_EQ(menuRefreshes, refreshes);
  EXPECT_FALSE(BhaProgram::state().GeometryValid);
  // The other values of the strake are untouched.
  EXPECT_FLOAT_EQ(band(1).Strakes[1].y, 8.0f);
  EXPECT_FLOAT_EQ(band(1).Strakes[1].Th, 12.0f);

  BhaProgram::setBusy(true);
  editor.CB_Mat->setCurrentIndex(0);
  emit editor.CB_Mat->activated(0);
  BhaProgram::setBusy(false);
  EXPECT_EQ(band(1).Strakes[1].Material, 3);
}

// An arrangement without bulkheads: nothing shown, nothing to change, and
// nothing touched by the commands.
TEST_F(FM_BandTest, ArrangementWithoutBulkheads)
{
  FM_Band& editor = form();
  editor.RefreshControls();
  EXPECT_EQ(bha().CurBulkhead, 0);
  EXPECT_EQ(editor.LI_Band->count(), 0);
  EXPECT_EQ(editor.LI_Strake->count(), 0);
  EXPECT_FALSE(editor.FTX_m->isEnabled());
  EXPECT_FALSE(editor.FTX_Y->isEnabled());
  EXPECT_FALSE(editor.SS_AddDel->BtnEnabled(FM_Band::AddStrakeButton));
  EXPECT_FALSE(editor.CanRemove());
  editor.AddItem();
  editor.RemoveItem();
  // Even a button pressed regardless finds no band to add a strake to.
  editor.SS_AddDel->setBtnEnabled(FM_Band::AddStrakeButton, true);
  editor.SS_AddDel->setBtnEnabled(FM_Band::RemoveStrakeButton, true);
  editor.SS_AddDel->findChild<QToolButton*>(QStringLiteral("Btn_0"))->click();
  editor.SS_AddDel->findChild<QToolButton*>(QStringLiteral("Btn_1"))->click();
  EXPECT_TRUE(bha().Bulkheads.empty());
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(undoLabel().empty());
  EXPECT_FALSE(BhaProgram::busy());
}

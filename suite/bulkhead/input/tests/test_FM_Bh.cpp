// The bulkhead editor: it shows the current bulkhead, stores each edit as
// one undo step and refreshes what the edit touches, refuses what cannot be
// stored, appends and removes bulkheads.

#include "FM_Bh.h"
#include "FM_BhaCBPanel.h"
#include "SeptinFixture.h"
#include "ZqInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {
class FM_BhTest : public SeptinEditorFixture<FM_Bh, 1>
{
protected:
  void SetUp() override
  {
    SeptinEditorFixture::SetUp();
    BhaProgram::window().RefreshMenuToolBar = [this] { ++menuRefreshes; };
    BhaProgram::window().SetCaption = [this](const std::string& text) { caption = text; };
  }

  static void type(QLineEdit& box, const QString& text)
  {
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
  }
  static BulkheadRecord named(const std::string& name)
  {
    BulkheadRecord b;
    b.Name = name;
    return b;
  }

  int menuRefreshes = 0;
  std::string caption;
};
} // namespace

// Without bulkheads the form is disabled and empty and nothing can be
// removed; adding makes bulkhead 1 with the material of the first zone.
TEST_F(FM_BhTest, ArrangementWithoutBulkheads)
{
  FM_Bh& editor = form();
  editor.RefreshControls();
  for (QWidget* control :
       std::initializer_list<QWidget*>{editor.FTX_Name, editor.CB_Type, editor.CB_Mat, editor.CB_HorVer, editor.CB_ForeAft,
                                       editor.OP_Stool[0], editor.FTX_m[0], editor.OP_Stool[1], editor.FTX_m[1], editor.OP_UpStoolSloped})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_TRUE(editor.FTX_Name->text().isEmpty());
  EXPECT_TRUE(editor.FTX_m[0]->text().isEmpty());
  EXPECT_EQ(editor.CB_Type->currentIndex(), -1);
  EXPECT_TRUE(editor.CanAdd());
  EXPECT_FALSE(editor.CanRemove());
  EXPECT_FALSE(editor.CanInsert());

  const std::int16_t firstZone = BhaProgram::state().Bsd.MatIndexes[1];
  ASSERT_GT(firstZone, 0);
  editor.AddItem();
  ASSERT_EQ(SuiteList::upperBound(bha().Bulkheads), 1);
  EXPECT_EQ(bha().CurBulkhead, 1);
  BulkheadRecord expected;
  expected.Name = "New Bulkhead 1";
  expected.Material = firstZone;
  EXPECT_EQ(bha().Bulkheads[1], expected);
  EXPECT_TRUE(editor.CanRemove());

  BhaProgramControls::RefreshAll();
  EXPECT_EQ(editor.LB_Title->text(), "Bulkhead");
  EXPECT_TRUE(editor.FTX_Name->isEnabled());
  EXPECT_EQ(editor.FTX_Name->text(), "New Bulkhead 1");
  EXPECT_EQ(editor.CB_Mat->currentIndex(), firstZone - 1);
}

// Removing the only bulkhead leaves the list's unused element behind: the
// arrangement counts no bulkhead, so the form is disabled again and there
// is nothing more to remove.
TEST_F(FM_BhTest, RemovingTheLastRemainingBulkheadEmptiesTheArrangement)
{
  FM_Bh& editor = form();
  editor.AddItem();
  editor.RemoveItem();
  EXPECT_EQ(SuiteList::upperBound(bha().Bulkheads), 0);
  EXPECT_EQ(bha().CurBulkhead, 0);
  EXPECT_FALSE(editor.CanRemove());
  editor.RefreshControls();
  EXPECT_FALSE(editor.FTX_Name->isEnabled());
  EXPECT_EQ(bha().CurBulkhead, 0);
  // Nothing current: no question, nothing removed.
  const std::size_t asked = prompts.messages.size();
  editor.RemoveItem();
  EXPECT_EQ(prompts.messages.size(), asked);
  EXPECT_EQ(bha().Bulkheads.size(), 1u);

  // The next bulkhead added is bulkhead 1 again.
  editor.AddItem();
  EXPECT_EQ(bha().Bulkheads[1].Name, "New Bulkhead 1");
}

TEST_F(FM_BhTest, AddItemAppendsAfterTheExistingBulkheads)
{
  bha().Bulkheads = {BulkheadRecord{}, named("A"), named("B")};
  bha().CurBulkhead = 1;
  form().AddItem();
  ASSERT_EQ(SuiteList::upperBound(bha().Bulkheads), 3);
  EXPECT_EQ(bha().Bulkheads[1].Name, "A");
  EXPECT_EQ(bha().Bulkheads[2].Name, "B");
  EXPECT_EQ(bha().Bulkheads[3].Name, "New Bulkhead 3");
  EXPECT_EQ(bha().CurBulkhead, 3);
}

// The question names the bulkhead; only Yes removes it, the later ones move
// down, and a current index left beyond the list becomes 0.
TEST_F(FM_BhTest, RemoveItemAsksFirst)
{
  struct Case
  {
    std::int16_t current;
    WinPrompts::Answer answer;
    std::vector<std::string> left;
    std::int16_t currentAfter;
  };
  const std::vector<Case> cases{
      {3, WinPrompts::Answer::Yes, {"A", "B"}, 0},
      {3, WinPrompts::Answer::No, {"A", "B", "C"}, 3},
      {2, WinPrompts::Answer::Yes, {"A", "C"}, 2},
      {1, WinPrompts::Answer::Yes, {"B", "C"}, 1},
  };
  for (const Case& c : cases) {
    bha().Bulkheads = {BulkheadRecord{}, named("A"), named("B"), named("C")};
    bha().CurBulkhead = c.current;
    prompts.messages.clear();
    prompts.answers = {c.answer};
    form().RemoveItem();
    ASSERT_EQ(prompts.messages.size(), 1u) << c.current;
    const WinPrompts::Message& question = prompts.messages.front();
    EXPECT_EQ(question.text, "Are you sure to erase bulkhead " + std::to_string(c.current) + " ?");
    EXPECT_EQ(question.title, BhaProgram::title());
    EXPECT_EQ(question.buttons, WinPrompts::Buttons::YesNo);
    EXPECT_EQ(question.icon, WinPrompts::Icon::Question);
    std::vector<std::string> left;
    for (int i = 1; i <= SuiteList::upperBound(bha().Bulkheads); ++i)
      left.push_back(bha().Bulkheads[static_cast<std::size_t>(i)].Name);
    EXPECT_EQ(left, c.left) << c.current;
    EXPECT_EQ(bha().CurBulkhead, c.currentAfter) << c.current;
  }
  // A current index beyond the list asks nothing.
  bha().CurBulkhead = 7;
  prompts.messages.clear();
  form().RemoveItem();
  EXPECT_TRUE(prompts.messages.empty());
}

// The lists carry the model's texts and the basic ship data's materials; a
// code without an entry selects nothing.
TEST_F(FM_BhTest, RefreshShowsTheCurrentBulkhead)
{
  importSection(2);
  ASSERT_GE(SuiteList::upperBound(bha().Bulkheads), 1);
  FM_Bh& editor = form();
  const BsdRecord& bsd = BhaProgram::state().Bsd;
  ASSERT_GE(bsd.SdN[9], 2);
  ASSERT_EQ(editor.CB_Mat->count(), bsd.SdN[9]);
  for (int m = 1; m <= bsd.SdN[9]; ++m)
    EXPECT_EQ(editor.CB_Mat->itemText(m - 1).toStdString(), FiBSD2000::GetMaterialName(m, bsd));
  EXPECT_EQ(editor.CB_Type->itemText(2), "Corrugated");
  EXPECT_EQ(editor.CB_HorVer->itemText(1), "Vertical");
  EXPECT_EQ(editor.CB_ForeAft->itemText(1), "Aftward compartment");

  bha().CurBulkhead = 0;
  editor.RefreshControls();
  EXPECT_EQ(bha().CurBulkhead, 1);
  BulkheadRecord& b = current();
  EXPECT_EQ(editor.FTX_Name->text().toStdString(), b.Name);

  struct Case
  {
    std::int16_t material;
    std::int32_t hv, side, type;
    int materialIndex, hvIndex, sideIndex, typeIndex;
  };
  for (const Case& c : {Case{2, 1, 1, 2, 1, 1, 1, 2}, Case{1, 0, 0, 1, 0, 0, 0, 1}, Case{0, 2, -1, 3, -1, -1, -1, -1},
                        Case{static_cast<std::int16_t>(bsd.SdN[9] + 1), 0, 0, 0, -1, 0, 0, 0}}) {
    b.Material = c.material;
    b.HV = c.hv;
    b.Side = c.side;
    b.Type = c.type;
    editor.RefreshControls();
    EXPECT_EQ(editor.CB_Mat->currentIndex(), c.materialIndex) << c.material;
    EXPECT_EQ(editor.CB_HorVer->currentIndex(), c.hvIndex) << c.hv;
    EXPECT_EQ(editor.CB_ForeAft->currentIndex(), c.sideIndex) << c.side;
    EXPECT_EQ(editor.CB_Type->currentIndex(), c.typeIndex) << c.type;
  }
  EXPECT_FALSE(BhaProgram::busy());
}

// A stool without a height takes the contour's bottom (lower stool) or top
// (upper stool), in the record too; a stool that is off shows that default
// in a disabled box, and the sloped box follows the upper stool.
TEST_F(FM_BhTest, StoolsShowTheirHeightOrTheContourLimit)
{
  importSection(2);
  BulkheadRecord& b = current();
  const float zMin = b.Box[2];
  const float zMax = b.Box[5];
  ASSERT_LT(zMin + 2.0f, zMax);
  FM_Bh& editor = form();

  b.Stool1On = SuiteTrue;
  b.Stool1Z = 0.0f;
  b.Stool2On = SuiteFalse;
  b.Stool2Z = 0.0f;
  b.Flag3 = SuiteTrue;
  editor.RefreshControls();
  EXPECT_FLOAT_EQ(b.Stool1Z, zMin);
  EXPECT_FLOAT_EQ(b.Stool2Z, zMax);
  EXPECT_TRUE(editor.OP_Stool[0]->isChecked());
  EXPECT_TRUE(editor.FTX_m[0]->isEnabled());
  EXPECT_FLOAT_EQ(static_cast<float>(editor.FTX_m[0]->value()), zMin);
  EXPECT_FALSE(editor.OP_Stool[1]->isChecked());
  EXPECT_FALSE(editor.FTX_m[1]->isEnabled());
  EXPECT_FLOAT_EQ(static_cast<float>(editor.FTX_m[1]->value()), zMax);
  EXPECT_TRUE(editor.OP_UpStoolSloped->isChecked());
  EXPECT_FALSE(editor.OP_UpStoolSloped->isEnabled());

  // An off stool with a height of its own still shows the default.
  b.Stool1On = SuiteFalse;
  b.Stool1Z = zMin + 1.0f;
  b.Stool2On = SuiteTrue;
  b.Stool2Z = zMax - 1.0f;
  editor.RefreshControls();
  EXPECT_FLOAT_EQ(static_cast<float>(editor.FTX_m[0]->value()), zMin);
  EXPECT_FLOAT_EQ(b.Stool1Z, zMin + 1.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(editor.FTX_m[1]->value()), zMax - 1.0f);
  EXPECT_TRUE(editor.FTX_m[1]->isEnabled());
  EXPECT_TRUE(editor.OP_UpStoolSloped->isEnabled());
}

// Unticking the upper stool is one undo step; its height box and the sloped
// box are disabled at once, and the geometry is recomputed and redrawn
// without the whole refresh.
TEST_F(FM_BhTest, StoolBoxesSwitchStoolsAndRecompute)
{
  importSection(2);
  BulkheadRecord& b = current();
  const float zMax = b.Box[5];
  b.Stool2On = SuiteTrue;
  b.Stool2Z = zMax - 2.0f;
  b.Flag3 = SuiteTrue;
  BhaProgram::state().GeometryValid = false;
  FM_Bh& editor = shown();
  EXPECT_FLOAT_EQ(current().ZHigh, zMax - 2.0f);
  const int menusBefore = menuRefreshes;

  editor.OP_Stool[1]->click();
  EXPECT_EQ(current().Stool2On, SuiteFalse);
  EXPECT_FALSE(editor.FTX_m[1]->isEnabled());
  EXPECT_FALSE(editor.OP_UpStoolSloped->isEnabled());
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Enable stool changes");
  EXPECT_EQ(undone().Stool2On, SuiteTrue);
  EXPECT_TRUE(BhaProgram::state().GeometryValid);
  EXPECT_FLOAT_EQ(current().ZHigh, zMax);
  EXPECT_EQ(menuRefreshes, menusBefore);
  EXPECT_FALSE(BhaProgram::busy());

  editor.OP_Stool[1]->click();
  EXPECT_EQ(current().Stool2On, SuiteTrue);
  EXPECT_TRUE(editor.FTX_m[1]->isEnabled());
  EXPECT_TRUE(editor.OP_UpStoolSloped->isEnabled());

  editor.OP_UpStoolSloped->click();
  EXPECT_EQ(current().Flag3, SuiteFalse);
  EXPECT_FALSE(editor.OP_UpStoolSloped->isChecked());
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Enable upper stool sloped changes");
  EXPECT_TRUE(BhaProgram::state().GeometryValid);

  // While the form is being filled the boxes change nothing.
  const std::int16_t lowerBefore = current().Stool1On;
  BhaProgram::setBusy(true);
  editor.OP_Stool[0]->click();
  EXPECT_EQ(current().Stool1On, lowerBefore);
  BhaProgram::setBusy(false);
}

// Each list stores the whole form as one undo step; the orientation
// refreshes everything, the type asks the menus again (it decides between
// the stiffener and corrugation editors) without recomputing the contour.
TEST_F(FM_BhTest, ListChoicesAreStored)
{
  importSection(2);
  FM_Bh& editor = shown();
  BhaProgram::State& state = BhaProgram::state();
  ASSERT_TRUE(state.GeometryValid);

  int menusBefore = menuRefreshes;
  editor.CB_Type->setCurrentIndex(Corrugated);
  emit editor.CB_Type->activated(Corrugated);
  EXPECT_EQ(current().Type, Corrugated);
  EXPECT_EQ(state.UndoLabel, "Bulkhead data changes");
  EXPECT_EQ(undone().Type, SingleSkin);
  EXPECT_EQ(menuRefreshes, menusBefore + 1);
  EXPECT_FALSE(state.GeometryValid);
  EXPECT_NE(caption.find(" *"), std::string::npos);

  menusBefore = menuRefreshes;
  editor.CB_Mat->setCurrentIndex(1);
  emit editor.CB_Mat->activated(1);
  EXPECT_EQ(current().Material, 2);
  EXPECT_EQ(current().Type, Corrugated);
  editor.CB_ForeAft->setCurrentIndex(1);
  emit editor.CB_ForeAft->activated(1);
  EXPECT_EQ(current().Side, 1);
  EXPECT_EQ(undone().Material, 2);
  EXPECT_EQ(menuRefreshes, menusBefore);
  EXPECT_FALSE(state.GeometryValid);

  const std::int32_t hv = current().HV;
  editor.CB_HorVer->setCurrentIndex(1 - hv);
  emit editor.CB_HorVer->activated(1 - hv);
  EXPECT_EQ(current().HV, 1 - hv);
  EXPECT_TRUE(state.GeometryValid);
  EXPECT_EQ(menuRefreshes, menusBefore + 1);

  // Nothing while the form is being filled.
  BhaProgram::setBusy(true);
  editor.CB_Type->setCurrentIndex(DoubleSkin);
  emit editor.CB_Type->activated(DoubleSkin);
  BhaProgram::setBusy(false);
  EXPECT_EQ(current().Type, Corrugated);
}

// A height is stored when its entry is finished, and the whole refresh
// follows (the stool moves the plating's lower limit).
TEST_F(FM_BhTest, StoolHeightEntered)
{
  importSection(2);
  BulkheadRecord& b = current();
  const float zMin = b.Box[2];
  b.Stool1On = SuiteTrue;
  b.Stool1Z = zMin;
  FM_Bh& editor = shown();
  const float height = std::round((zMin + 1.5f) * 10.0f) / 10.0f;

  type(*editor.FTX_m[0], QString::number(height));
  // Nothing is stored while the number is being typed.
  EXPECT_FLOAT_EQ(current().Stool1Z, zMin);
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
  QTest::keyClick(editor.FTX_m[0], Qt::Key_Return);
  EXPECT_FLOAT_EQ(current().Stool1Z, height);
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Bulkhead data changes");
  EXPECT_FLOAT_EQ(undone().Stool1Z, zMin);
  EXPECT_TRUE(BhaProgram::state().GeometryValid);
  EXPECT_FLOAT_EQ(current().Box[3], height);
  EXPECT_EQ(editor.FTX_m[0]->text(), QString::number(height, 'f', 3));
  // Enter moved on to the next control.
  EXPECT_TRUE(editor.OP_Stool[1]->hasFocus());

  // Leaving the box finishes the entry too; a number that rounds to the
  // bound is the bound.
  const float zMax = current().Box[5];
  type(*editor.FTX_m[0], QString::number(zMax + 0.0004, 'f', 4));
  editor.CB_Type->setFocus();
  EXPECT_FLOAT_EQ(current().Stool1Z, zMax);
}

// What is not a number within the contour's heights is refused: nothing
// stored, no undo step, the stored height shown again, the focus kept.
TEST_F(FM_BhTest, StoolHeightRefused)
{
  importSection(2);
  BulkheadRecord& b = current();
  const float zMin = b.Box[2];
  const float zMax = b.Box[5];
  b.Stool1On = SuiteTrue;
  b.Stool1Z = zMin + 1.0f;
  FM_Bh& editor = shown();
  const QString stored = editor.FTX_m[0]->text();
  ASSERT_EQ(stored, QString::number(zMin + 1.0f, 'f', 3));
  for (const QString& text : {QString("abc"), QString(""), QString("12abc"), QString("1,5"), QString("nan"),
                              QString::number(zMax + 0.01, 'f', 3), QString::number(zMin - 0.5, 'f', 3)}) {
    type(*editor.FTX_m[0], text);
    if (text.isEmpty())
      QTest::keyClick(editor.FTX_m[0], Qt::Key_Backspace);
    QTest::keyClick(editor.FTX_m[0], Qt::Key_Return);
    EXPECT_FLOAT_EQ(current().Stool1Z, zMin + 1.0f) << text.toStdString();
    EXPECT_TRUE(BhaProgram::state().UndoLabel.empty()) << text.toStdString();
    EXPECT_EQ(editor.FTX_m[0]->text(), stored) << text.toStdString();
    EXPECT_TRUE(editor.FTX_m[0]->hasFocus()) << text.toStdString();
  }
}

// The name is stored as it is typed and the chooser shows it at once; the
// whole name typed is one undo step, which gives the former name back.
TEST_F(FM_BhTest, NameTypedRenamesTheBulkheadInTheChooser)
{
  importSection(2);
  auto chooser = std::make_unique<BhaForms::FM_CBPanel>(BhaProgram::host(), client.get());
  BhaProgramControls::windows().chooser = chooser.get();
  FM_Bh& editor = shown();
  const std::string former = current().Name;

  type(*editor.FTX_Name, "Aft bulkhead");
  EXPECT_EQ(current().Name, "Aft bulkhead");
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Bulkhead data changes");
  EXPECT_EQ(undone().Name, former);
  EXPECT_TRUE(chooser->CB_Panel->itemText(0).endsWith("Aft bulkhead")) << chooser->CB_Panel->itemText(0).toStdString();
  BhaProgramControls::Undo();
  EXPECT_EQ(current().Name, former);
  EXPECT_EQ(editor.FTX_Name->text().toStdString(), former);
  // Typed again after the Undo: a new undo step, back to the former name.
  type(*editor.FTX_Name, "Fore bulkhead");
  EXPECT_EQ(current().Name, "Fore bulkhead");
  EXPECT_EQ(undone().Name, former);
  EXPECT_TRUE(chooser->CB_Panel->itemText(0).endsWith("Fore bulkhead")) << chooser->CB_Panel->itemText(0).toStdString();
  BhaProgramControls::windows().chooser = nullptr;
}

// A name the database cannot hold is refused where it is typed, with the
// reason; the stored name comes back.
TEST_F(FM_BhTest, NameTheDatabaseCannotHoldIsRefused)
{
  importSection(2);
  FM_Bh& editor = shown();
  type(*editor.FTX_Name, "Fore");
  ASSERT_EQ(current().Name, "Fore");
  BhaProgram::state().UndoLabel.clear();
  const std::size_t shownBefore = prompts.messages.size();

  struct Case
  {
    QString typed;
    std::string reason;
  };
  for (const Case& c : {Case{"*", "comment"}, Case{QString(41, 'x'), "40 characters"}, Case{"------", "block marker"}}) {
    // Typed after the stored name, up to the character that is refused.
    editor.FTX_Name->setFocus();
    editor.FTX_Name->setText(QString::fromStdString(current().Name));
    if (c.typed.startsWith('*'))
      type(*editor.FTX_Name, c.typed);
    else {
      editor.FTX_Name->clear();
      QTest::keyClicks(editor.FTX_Name, c.typed);
    }
    ASSERT_GT(prompts.messages.size(), shownBefore) << c.reason;
    EXPECT_NE(prompts.messages.back().text.find(c.reason), std::string::npos) << prompts.messages.back().text;
    EXPECT_EQ(editor.FTX_Name->text().toStdString(), current().Name);
    prompts.messages.resize(shownBefore);
  }
  // The names accepted on the way (up to 40 characters, "-----") were
  // stored; what was refused was not.
  EXPECT_EQ(current().Name, "-----");
}

TEST_F(FM_BhTest, EnterInTheNameMovesOn)
{
  importSection(2);
  FM_Bh& editor = shown();
  editor.FTX_Name->setFocus();
  QTest::keyClick(editor.FTX_Name, Qt::Key_Return);
  EXPECT_TRUE(editor.CB_Type->hasFocus());
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
}

// The ordinary stiffener editor: the list of the current bulkhead's
// stiffeners in each view, the selection's shared values shown and stored
// without touching what the selected stiffeners do not share, moving and
// respacing the selection, adding and removing stiffeners, the soft-toe
// question, and the drawing's hooks into the form.

#include "DLL_GrKesp.h"
#include "FM_Second.h"
#include "FM_SecondWiz.h"
#include "OutilsForms.h"
#include "SeptinFixture.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <initializer_list>
#include <string>
#include <vector>

namespace {
ScantlingRecord secondProfile(std::int32_t type, float hweb, float tweb, float hflan = 0.0f, float tflan = 0.0f)
{
  ScantlingRecord s;
  s.Type = type;
  s.hweb = hweb;
  s.tweb = tweb;
  s.hflan = hflan;
  s.tflan = tflan;
  return s;
}

class FM_SecondTest : public SeptinEditorFixture<FM_Second, 4>
{
protected:
  // The imported arrangement's first bulkhead (vertical stiffeners, Y from
  // 0 to 16.13) with flat stiffeners at these positions; those numbered in
  // `selected` (from 1) are selected. The geometry is out of date.
  void withStiffeners(const std::vector<float>& positions, const std::vector<int>& selected)
  {
    importSection(2);
    ASSERT_EQ(bha().CurBulkhead, 1);
    std::vector<SecondaryStiffRecord> stiffeners(1);
    for (const float position : positions) {
      SecondaryStiffRecord s;
      s.Pos = position;
      s.Material = 1;
      s.Brackets[1].Fixed = SuiteTrue;
      s.Brackets[2].Fixed = SuiteTrue;
      s.Scant = secondProfile(1, 200.0f, 12.0f);
      stiffeners.push_back(s);
    }
    for (const int i : selected)
      stiffeners[static_cast<std::size_t>(i)].ResultSwitch = SuiteTrue;
    current().Stiffeners = stiffeners;
    BhaProgram::state().GeometryValid = false;
  }
  // A horizontal primary member across the vertical stiffeners: two bays,
  // and two spans on each stiffener.
  void withCrossingMember(float z)
  {
    PrimaryMemberRecord member;
    member.HV = 0;
    member.Pos = z;
    current().Members = {PrimaryMemberRecord{}, member};
    BhaProgram::state().GeometryValid = false;
  }
  SecondaryStiffRecord& stiffener(int i) { return current().Stiffeners[static_cast<std::size_t>(i)]; }
  std::vector<float> positions()
  {
    std::vector<float> p;
    for (std::size_t i = 1; i < current().Stiffeners.size(); ++i)
      p.push_back(current().Stiffeners[i].Pos);
    return p;
  }
  std::vector<int> selection()
  {
    std::vector<int> s;
    for (std::size_t i = 1; i < current().Stiffeners.size(); ++i)
      if (current().Stiffeners[i].ResultSwitch != 0)
        s.push_back(static_cast<int>(i));
    return s;
  }
  static std::vector<std::string> rows(const QListWidget& list)
  {
    std::vector<std::string> r;
    for (int i = 0; i < list.count(); ++i)
      r.push_back(list.item(i)->text().toStdString());
    return r;
  }
  static void enter(ZqInput* box, const QString& text)
  {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  static void chooseView(FM_Second& editor, int view) { editor.CB_Tab->setCurrentIndex(view); }
  static void clickTool(FM_Second& editor, int tool)
  {
    auto* button = editor.SS_type->findChild<QToolButton*>(QStringLiteral("Btn_%1").arg(tool));
    ASSERT_NE(button, nullptr);
    button->click();
  }
  static bool toolShown(const FM_Second& editor, int tool) { return editor.SS_type->actions().at(tool)->isVisible(); }
  static std::vector<int> pressedTools(const FM_Second& editor)
  {
    std::vector<int> pressed;
    for (int tool = 0; tool < editor.SS_type->Btns(); ++tool)
      if (editor.SS_type->BtnValue(tool))
        pressed.push_back(tool);
    return pressed;
  }
};

void expectPositions(const std::vector<float>& actual, const std::vector<float>& expected)
{
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-5) << "stiffener " << i + 1;
}
} // namespace

// --- Moving, respacing and the scantling rules, on the records alone ----------

TEST(FM_SecondRecords, MoveAndRespaceTheSelection)
{
  struct Case
  {
    std::vector<float> positions;
    std::vector<bool> selected;
    bool move; // else respace
    double value;
    std::vector<float> after;
  };
  const std::vector<Case> cases{
      {{1.0f, 1.5f, 3.0f}, {true, true, true}, true, 2.0, {2.0f, 2.5f, 4.0f}},
      {{1.0f, 1.5f, 3.0f}, {true, true, true}, false, 0.6, {1.0f, 1.6f, 2.2f}},
      // Only the selected ones move; the first selected one sets the shift.
      {{1.0f, 1.5f, 3.0f}, {false, true, true}, true, 2.0, {1.0f, 2.0f, 3.5f}},
      // Each selected one follows the previous selected one.
      {{1.0f, 1.5f, 3.0f, 4.0f}, {true, false, true, true}, false, 0.5, {1.0f, 1.5f, 1.5f, 2.0f}},
      // Nothing selected: nothing moves.
      {{1.0f, 1.5f}, {false, false}, true, 7.0, {1.0f, 1.5f}},
      {{}, {}, false, 1.0, {}},
  };
  for (const Case& c : cases) {
    std::vector<SecondaryStiffRecord> list(1);
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      SecondaryStiffRecord s;
      s.Pos = c.positions[i];
      s.ResultSwitch = c.selected[i] ? SuiteTrue : SuiteFalse;
      list.push_back(s);
    }
    if (c.positions.empty())
      list.clear();
    if (c.move)
      FM_Second::MoveSelected(list, c.value);
    else
      FM_Second::RespaceSelected(list, c.value);
    std::vector<float> after;
    for (std::size_t i = 1; i < list.size(); ++i)
      after.push_back(list[i].Pos);
    expectPositions(after, c.after);
    EXPECT_EQ(FM_Second::CountSelected(list), static_cast<int>(std::count(c.selected.begin(), c.selected.end(), true)));
  }
}

// Only what was entered is copied: -1 stands for a part left empty.
TEST(FM_SecondRecords, ApplyScantlingKeepsWhatWasNotEntered)
{
  const ScantlingRecord target = secondProfile(3, 200.0f, 12.0f, 100.0f, 15.0f);
  struct Case
  {
    ScantlingRecord input;
    ScantlingRecord after;
  };
  const std::vector<Case> cases{
      {secondProfile(-1, -1, -1, -1, -1), target},
      {secondProfile(-1, -1, 14, -1, -1), secondProfile(3, 200, 14, 100, 15)},
      {secondProfile(4, 300, -1, -1, 20), secondProfile(4, 300, 12, 100, 20)},
      {secondProfile(0, -1, -1, -1, -1), secondProfile(0, 200, 12, 100, 15)},
      // A zero is a value like any other.
      {secondProfile(-1, 0, 0, 0, 0), secondProfile(3, 0, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    ScantlingRecord s = target;
    FM_Second::ApplyScantling(s, c.input);
    EXPECT_EQ(s, c.after) << c.input.Type << " " << c.input.hweb << " " << c.input.tweb;
  }
}

// --- The editor -----------------------------------------------------------------

// The first stiffener of a bulkhead stands at its left limit (vertical
// stiffeners) or its lower limit (horizontal ones), the next 1 m further;
// the new one alone is selected, with fixed ends and material 1.
TEST_F(FM_SecondTest, AddItemPlacesAndSelectsTheNewStiffener)
{
  withStiffeners({}, {});
  current().Stiffeners.clear();
  FM_Second& editor = shown();
  EXPECT_TRUE(editor.CanAdd());
  EXPECT_FALSE(editor.CanInsert());
  EXPECT_FALSE(editor.CanRemove());
  EXPECT_FALSE(editor.LI_Stiff->isEnabled());
  EXPECT_EQ(editor.LI_Stiff->count(), 0);
  EXPECT_FALSE(editor.FTX_m[0]->isEnabled());
  EXPECT_EQ(editor.LB_yz[0]->text(), "&Y :");

  editor.AddItem();
  ASSERT_EQ(SuiteList::upperBound(current().Stiffeners), 1);
  EXPECT_FLOAT_EQ(stiffener(1).Pos, current().Box[1]);
  editor.AddItem();
  expectPositions(positions(), {current().Box[1], current().Box[1] + 1.0f});
  EXPECT_EQ(selection(), std::vector<int>{2});
  const SecondaryStiffRecord& added = stiffener(2);
  EXPECT_EQ(added.Brackets[1].Fixed, SuiteTrue);
  EXPECT_EQ(added.Brackets[2].Fixed, SuiteTrue);
  EXPECT_EQ(added.Brackets[1].Enabled, SuiteFalse);
  EXPECT_EQ(added.Material, 1);
  EXPECT_EQ(added.Scant, ScantlingRecord{});
  EXPECT_TRUE(added.Spans.empty());
  EXPECT_TRUE(editor.CanRemove());

  // Horizontal stiffeners start at the plating's lower limit.
  withStiffeners({}, {});
  current().HV = 0;
  current().Box[3] = 2.5f;
  editor.AddItem();
  EXPECT_FLOAT_EQ(stiffener(1).Pos, 2.5f);
  BhaProgramControls::RefreshAll();
  EXPECT_EQ(editor.LB_yz[0]->text(), "&Z :");
}

// An arrangement without bulkheads: nothing to list, add or remove.
TEST_F(FM_SecondTest, ArrangementWithoutBulkheads)
{
  FM_Second& editor = form();
  editor.RefreshControls();
  EXPECT_EQ(bha().CurBulkhead, 0);
  EXPECT_FALSE(editor.LI_Stiff->isEnabled());
  EXPECT_FALSE(editor.FTX_m[0]->isEnabled());
  EXPECT_FALSE(editor.CanRemove());
  editor.AddItem();
  editor.RemoveItem();
  EXPECT_TRUE(bha().Bulkheads.empty());
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(BhaProgram::busy());
}

// Positions and spacings entered apply to the whole selection, as one undo
// step, and the stiffeners are sorted again with their selection.
TEST_F(FM_SecondTest, PositionAndSpacingEntered)
{
  struct Case
  {
    std::vector<int> selected;
    int box;
    QString text;
    std::vector<float> after;
    std::vector<int> selectedAfter;
  };
  const std::vector<Case> cases{
      {{1, 2, 3}, 0, "2.0", {2.0f, 2.5f, 4.0f}, {1, 2, 3}},
      {{1, 2, 3}, 1, "0.6", {1.0f, 1.6f, 2.2f}, {1, 2, 3}},
      // Two moved past the third: sorted, the selection goes with them.
      {{1, 2}, 0, "3.5", {3.0f, 3.5f, 4.0f}, {2, 3}},
  };
  for (const Case& c : cases) {
    withStiffeners({1.0f, 1.5f, 3.0f}, c.selected);
    FM_Second& editor = shown();
    enter(editor.FTX_m[static_cast<std::size_t>(c.box)], c.text);
    expectPositions(positions(), c.after);
    EXPECT_EQ(selection(), c.selectedAfter);
    EXPECT_EQ(BhaProgram::state().UndoLabel, "Ordinary stiffener position change");
    EXPECT_FLOAT_EQ(undone().Stiffeners[1].Pos, 1.0f);
    EXPECT_TRUE(BhaProgram::state().GeometryValid);
  }
}

// What is not a number, or a negative spacing, is refused: nothing stored,
// no undo step, the shown value back.
TEST_F(FM_SecondTest, PositionAndSpacingRefused)
{
  withStiffeners({1.0f, 1.5f, 2.0f}, {1, 2, 3});
  FM_Second& editor = shown();
  EXPECT_EQ(editor.FTX_m[0]->text(), "1.000");
  EXPECT_EQ(editor.FTX_m[1]->text(), "0.500");
  for (const auto& [box, text] :
       {std::pair{0, QString("abc")}, std::pair{0, QString("2,5")}, std::pair{1, QString("-0.5")}, std::pair{1, QString("x")}}) {
    enter(editor.FTX_m[static_cast<std::size_t>(box)], text);
    expectPositions(positions(), {1.0f, 1.5f, 2.0f});
    EXPECT_TRUE(BhaProgram::state().UndoLabel.empty()) << text.toStdString();
    EXPECT_EQ(editor.FTX_m[0]->text(), "1.000");
    EXPECT_EQ(editor.FTX_m[1]->text(), "0.500");
  }
}

// The question counts the selected stiffeners; only Yes removes them,
// whatever their places.
TEST_F(FM_SecondTest, RemoveItemAsksFirst)
{
  for (const WinPrompts::Answer answer : {WinPrompts::Answer::No, WinPrompts::Answer::Yes}) {
    withStiffeners({1.0f, 1.5f, 2.0f, 2.5f}, {1, 3});
    FM_Second& editor = form();
    prompts.messages.clear();
    prompts.answers = {answer};
    editor.RemoveItem();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Are you sure to erase 2 ordinary stiff(s) ?");
    EXPECT_EQ(prompts.messages[0].title, BhaProgram::title());
    EXPECT_EQ(prompts.messages[0].buttons, WinPrompts::Buttons::YesNo);
    EXPECT_EQ(prompts.messages[0].icon, WinPrompts::Icon::Question);
    if (answer == WinPrompts::Answer::Yes)
      expectPositions(positions(), {1.5f, 2.5f});
    else
      expectPositions(positions(), {1.0f, 1.5f, 2.0f, 2.5f});
  }
  // Nothing selected: nothing to ask about.
  withStiffeners({1.0f}, {});
  prompts.messages.clear();
  form().RemoveItem();
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(SuiteList::upperBound(current().Stiffeners), 1);
}

// A click in the list selects the stiffeners of the selected rows and shows
// what they share, without an undo step.
TEST_F(FM_SecondTest, ListClickSelects)
{
  withStiffeners({1.0f, 1.5f, 2.0f, 2.7f}, {1});
  FM_Second& editor = shown();
  ASSERT_EQ(editor.LI_Stiff->count(), 4);
  EXPECT_FALSE(editor.FTX_m[1]->isEnabled());
  EXPECT_EQ(editor.LI_Stiff->font().family(), "Courier New");
  QTest::mouseClick(editor.LI_Stiff->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    editor.LI_Stiff->visualItemRect(editor.LI_Stiff->item(2)).center());
  EXPECT_EQ(selection(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(editor.FTX_m[1]->isEnabled());
  EXPECT_EQ(editor.FTX_m[1]->text(), "0.500");
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
  EXPECT_FALSE(BhaProgram::busy());

  QTest::mouseClick(editor.LI_Stiff->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    editor.LI_Stiff->visualItemRect(editor.LI_Stiff->item(3)).center());
  EXPECT_EQ(selection(), (std::vector<int>{1, 2, 3, 4}));
  // 0.5, 0.5, 0.7: no common spacing.
  EXPECT_TRUE(editor.FTX_m[1]->text().isEmpty());
  EXPECT_FALSE(editor.Marks().spacing);
}

// The rows of each view: the scantling of the view, "no bracket",
// "default", "invalid span" and the span bracket lengths.
TEST_F(FM_SecondTest, RowsOfEachView)
{
  withStiffeners({1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f}, {1});
  stiffener(7).Scant = secondProfile(3, 200.0f, 12.0f, 100.0f, 15.0f);
  stiffener(1).Brackets[1].Enabled = SuiteTrue;
  stiffener(1).Brackets[1].Scant = secondProfile(1, 150.0f, 10.0f);
  stiffener(1).Brackets[1].Length = 0.3f;
  withCrossingMember(10.0f);
  FM_Second& editor = shown();
  EXPECT_EQ(rows(*editor.LI_Stiff).back(), "07 A-200×12-100×15");
  EXPECT_EQ(rows(*editor.LI_Stiff).front(), "01 F-200×12");
  ASSERT_TRUE(editor.LI_Stiff->item(0)->isSelected());
  EXPECT_FALSE(editor.LI_Stiff->item(1)->isSelected());

  chooseView(editor, FM_Second::LowerBracket);
  EXPECT_EQ(BhaProgram::currentDetail(), 2);
  EXPECT_EQ(rows(*editor.LI_Stiff)[0], "01 F-150×10");
  EXPECT_EQ(rows(*editor.LI_Stiff)[1], "02 no bracket");
  EXPECT_FALSE(toolShown(editor, FM_Second::BulbTool));
  EXPECT_FALSE(toolShown(editor, FM_Second::NullTool));
  EXPECT_TRUE(toolShown(editor, FM_Second::AngleTool));
  EXPECT_TRUE(editor.PIC_Brack->isVisible());
  EXPECT_FALSE(editor.PIC_Mat->isVisible());
  EXPECT_EQ(editor.FTX_Stiff[4]->text(), "0.300");

  chooseView(editor, FM_Second::SpanScantling);
  EXPECT_TRUE(toolShown(editor, FM_Second::BulbTool));
  EXPECT_EQ(rows(*editor.LI_Stiff)[1], "02 default");
  EXPECT_TRUE(editor.PIC_Span->isVisible());
  EXPECT_TRUE(editor.PIC_Mat->isVisible());
  EXPECT_EQ(editor.LB_Span->text(), "Span 1");
  stiffener(2).SpanOfBay[1] = 9;
  QTest::mouseClick(editor.BT_Span[1], Qt::LeftButton);
  QTest::mouseClick(editor.BT_Span[0], Qt::LeftButton);
  EXPECT_EQ(rows(*editor.LI_Stiff)[1], "02 invalid span 01");

  stiffener(3).Spans[1].UpperBrackLen = 1.5f;
  chooseView(editor, FM_Second::SpanBracket);
  EXPECT_EQ(rows(*editor.LI_Stiff)[1], "02 invalid span 01");
  EXPECT_EQ(rows(*editor.LI_Stiff)[2], "03 00.0 01.5");
  EXPECT_FALSE(editor.PIC_Scant->isVisible());
  EXPECT_TRUE(editor.PIC_SpanBrack->isVisible());
  EXPECT_FALSE(editor.OP_Span->isVisible());
  EXPECT_TRUE(editor.PIC_SpanBrack1->isVisible());
}

// The bay steps: "<<" disabled on bay 1, ">>" on the last bay; the bay
// label in the current span's colour.
TEST_F(FM_SecondTest, BaySteps)
{
  withStiffeners({1.0f, 2.0f}, {1});
  withCrossingMember(10.0f);
  BhaProgram::state().View.Colors.Color.assign(28, 0);
  BhaProgram::state().View.Colors.Color[17] = Outils::PureRed;
  FM_Second& editor = shown();
  chooseView(editor, FM_Second::SpanScantling);
  EXPECT_EQ(editor.LB_Span->palette().color(QPalette::WindowText), QColor(Qt::red));
  ASSERT_EQ(SuiteList::upperBound(current().Levels), 2);
  EXPECT_EQ(current().CurLevel, 1);
  EXPECT_FALSE(editor.BT_Span[0]->isEnabled());
  EXPECT_TRUE(editor.BT_Span[1]->isEnabled());
  QTest::mouseClick(editor.BT_Span[1], Qt::LeftButton);
  EXPECT_EQ(current().CurLevel, 2);
  EXPECT_EQ(editor.LB_Span->text(), "Span 2");
  EXPECT_TRUE(editor.BT_Span[0]->isEnabled());
  EXPECT_FALSE(editor.BT_Span[1]->isEnabled());
  QTest::mouseClick(editor.BT_Span[0], Qt::LeftButton);
  EXPECT_EQ(current().CurLevel, 1);
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
}

// Soft toe with brackets is asked about: No leaves "No Soft toe" on every
// selected stiffener, Yes stores "Soft toe"; both are one undo step.
TEST_F(FM_SecondTest, SoftToeWithBracketsIsAsked)
{
  for (const WinPrompts::Answer answer : {WinPrompts::Answer::No, WinPrompts::Answer::Yes}) {
    withStiffeners({1.0f, 2.0f, 3.0f}, {1, 2});
    stiffener(2).Brackets[2].Enabled = SuiteTrue;
    FM_Second& editor = shown();
    ASSERT_TRUE(editor.fr_conn->isVisible());
    ASSERT_EQ(editor.CB_typeConn->count(), 2);
    EXPECT_EQ(editor.CB_typeConn->itemText(1), "Soft toe");
    prompts.messages.clear();
    prompts.answers = {answer};
    editor.CB_typeConn->setCurrentIndex(1);
    emit editor.CB_typeConn->activated(1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Warning: connection type SOFT TOE With brackets is not permetted.Do you want continue ?");
    EXPECT_EQ(prompts.messages[0].icon, WinPrompts::Icon::Critical);
    const int expected = answer == WinPrompts::Answer::Yes ? 1 : 0;
    EXPECT_EQ(stiffener(1).TypeConn, expected);
    EXPECT_EQ(stiffener(2).TypeConn, expected);
    EXPECT_EQ(stiffener(3).TypeConn, 0);
    EXPECT_EQ(editor.CB_typeConn->currentIndex(), expected);
    EXPECT_EQ(BhaProgram::state().UndoLabel, DLL_GrKesp::FormatRes(911));
  }
  // Without brackets nothing is asked.
  withStiffeners({1.0f, 2.0f}, {1, 2});
  FM_Second& editor = shown();
  prompts.messages.clear();
  editor.CB_typeConn->setCurrentIndex(1);
  emit editor.CB_typeConn->activated(1);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(stiffener(2).TypeConn, 1);
}

// Giving a bracket to a soft-toe stiffener asks too; No puts "No bracket"
// back and stores the bracket as absent.
TEST_F(FM_SecondTest, BracketOnASoftToeIsAsked)
{
  withStiffeners({1.0f, 2.0f}, {1});
  stiffener(1).TypeConn = 1;
  FM_Second& editor = shown();
  ASSERT_EQ(editor.CB_typeConn->currentIndex(), 1);
  chooseView(editor, FM_Second::UpperBracket);
  ASSERT_EQ(editor.OP_Brack[1]->checkState(), Qt::Checked);
  prompts.answers = {WinPrompts::Answer::No};
  editor.OP_Brack[1]->click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(stiffener(1).Brackets[2].Enabled, SuiteFalse);
  EXPECT_EQ(editor.OP_Brack[1]->checkState(), Qt::Checked);
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Ordinary brackets change");
  // Undo goes back to before the click, not to the refused bracket.
  EXPECT_EQ(undone().Stiffeners[1].Brackets[2].Enabled, SuiteFalse);

  prompts.answers = {WinPrompts::Answer::Yes};
  editor.OP_Brack[1]->click();
  EXPECT_EQ(stiffener(1).Brackets[2].Enabled, SuiteTrue);
  EXPECT_EQ(rows(*editor.LI_Stiff)[0], "01  no scantling");
}

// --- Showing and storing the selection -------------------------------------------

// Web heights 200 and 250: the height box is empty; a new thickness changes
// both thicknesses and keeps each height.
TEST_F(FM_SecondTest, EmptyBoxKeepsEachStiffenersValue)
{
  withStiffeners({1.0f, 2.0f, 3.0f}, {1, 2});
  stiffener(2).Scant.hweb = 250.0f;
  FM_Second& editor = shown();
  EXPECT_TRUE(editor.FTX_Stiff[0]->isEnabled());
  EXPECT_TRUE(editor.FTX_Stiff[0]->text().isEmpty());
  EXPECT_FALSE(editor.Marks().stiff[0]);
  EXPECT_EQ(editor.FTX_Stiff[1]->text(), "12.0");
  enter(editor.FTX_Stiff[1], "15");
  EXPECT_FLOAT_EQ(stiffener(1).Scant.tweb, 15.0f);
  EXPECT_FLOAT_EQ(stiffener(2).Scant.tweb, 15.0f);
  EXPECT_FLOAT_EQ(stiffener(3).Scant.tweb, 12.0f);
  EXPECT_FLOAT_EQ(stiffener(1).Scant.hweb, 200.0f);
  EXPECT_FLOAT_EQ(stiffener(2).Scant.hweb, 250.0f);
  EXPECT_EQ(stiffener(2).Scant.Type, 1);
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Ordinary stiffeners scantling change");
  EXPECT_FLOAT_EQ(undone().Stiffeners[2].Scant.tweb, 12.0f);
  EXPECT_EQ(rows(*editor.LI_Stiff)[1], "02 F-250×15");

  // A dimension that is not a number, or negative, is refused.
  for (const QString& text : {QString("-3"), QString("twelve")}) {
    BhaProgram::state().UndoLabel.clear();
    enter(editor.FTX_Stiff[1], text);
    EXPECT_FLOAT_EQ(stiffener(2).Scant.tweb, 15.0f) << text.toStdString();
    EXPECT_TRUE(BhaProgram::state().UndoLabel.empty()) << text.toStdString();
    EXPECT_EQ(editor.FTX_Stiff[1]->text(), "15.0");
  }
}

// A flat and an angle show both tools pressed, and storing with both kept
// keeps each type; pressing one tool releases the others and gives every
// selected stiffener that type; releasing the last pressed tool sets no
// scantling.
TEST_F(FM_SecondTest, TypeTools)
{
  withStiffeners({1.0f, 2.0f, 3.0f}, {1, 2});
  stiffener(2).Scant = secondProfile(3, 200.0f, 12.0f, 100.0f, 15.0f);
  FM_Second& editor = shown();
  EXPECT_EQ(pressedTools(editor), (std::vector<int>{FM_Second::FlatTool, FM_Second::AngleTool}));
  EXPECT_TRUE(editor.FTX_Stiff[2]->isEnabled());
  enter(editor.FTX_Stiff[0], "180");
  EXPECT_EQ(stiffener(1).Scant.Type, 1);
  EXPECT_EQ(stiffener(2).Scant.Type, 3);
  EXPECT_FLOAT_EQ(stiffener(2).Scant.hweb, 180.0f);

  BhaProgram::state().UndoLabel.clear();
  clickTool(editor, FM_Second::TBarTool);
  EXPECT_EQ(pressedTools(editor), std::vector<int>{FM_Second::TBarTool});
  EXPECT_EQ(stiffener(1).Scant.Type, 4);
  EXPECT_EQ(stiffener(2).Scant.Type, 4);
  EXPECT_EQ(stiffener(3).Scant.Type, 1);
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Ordinary type change");
  EXPECT_EQ(rows(*editor.LI_Stiff)[0], "01 T-180×12-0×0");

  clickTool(editor, FM_Second::TBarTool);
  EXPECT_TRUE(pressedTools(editor).empty());
  EXPECT_EQ(stiffener(1).Scant.Type, 0);
  EXPECT_EQ(stiffener(2).Scant.Type, 0);
  // Without a profile type the dimensions are not offered.
  EXPECT_FALSE(editor.FTX_Stiff[0]->isEnabled());
  EXPECT_TRUE(editor.FTX_Stiff[0]->text().isEmpty());
  EXPECT_FLOAT_EQ(stiffener(2).Scant.hweb, 180.0f);
}

// The spacing box shows the spacing only when the selected stiffeners are
// evenly spaced.
TEST_F(FM_SecondTest, CommonSpacing)
{
  struct Case
  {
    std::vector<float> positions;
    std::vector<int> selected;
    QString shown;
  };
  for (const Case& c : {Case{{1.0f, 1.5f, 2.0f}, {1, 2, 3}, "0.500"}, Case{{1.0f, 1.5f, 2.2f}, {1, 2, 3}, ""},
                        Case{{1.0f, 1.5f, 2.2f}, {2, 3}, "0.700"}, Case{{1.0f, 1.5f}, {2}, ""}}) {
    withStiffeners(c.positions, c.selected);
    FM_Second& editor = shown();
    EXPECT_EQ(editor.FTX_m[1]->text(), c.shown) << c.positions.back();
    EXPECT_EQ(editor.FTX_m[1]->isEnabled(), c.selected.size() > 1);
  }
}

// Stiffeners but none selected: every input disabled and empty, no
// material, the position 0.
TEST_F(FM_SecondTest, NothingSelected)
{
  withStiffeners({1.0f, 2.0f}, {});
  FM_Second& editor = shown();
  EXPECT_TRUE(editor.LI_Stiff->isEnabled());
  for (ZqInput* box : editor.FTX_Stiff) {
    EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
  }
  EXPECT_FALSE(editor.FTX_m[0]->isEnabled());
  EXPECT_EQ(editor.FTX_m[0]->text(), "0.000");
  EXPECT_FALSE(editor.FTX_m[1]->isEnabled());
  EXPECT_EQ(editor.CB_Mat->currentIndex(), -1);
  EXPECT_FALSE(editor.CB_Mat->isEnabled());
  EXPECT_FALSE(editor.SS_type->isEnabled());
  EXPECT_TRUE(pressedTools(editor).empty());
}

// The material list shows the shared material and stores the one chosen.
TEST_F(FM_SecondTest, Material)
{
  withStiffeners({1.0f, 2.0f, 3.0f}, {1, 2});
  stiffener(2).Material = 2;
  FM_Second& editor = shown();
  ASSERT_EQ(editor.CB_Mat->count(), BhaProgram::state().Bsd.SdN[9]);
  EXPECT_EQ(editor.CB_Mat->currentIndex(), -1);
  editor.CB_Mat->setCurrentIndex(2);
  emit editor.CB_Mat->activated(2);
  EXPECT_EQ(stiffener(1).Material, 3);
  EXPECT_EQ(stiffener(2).Material, 3);
  EXPECT_EQ(stiffener(3).Material, 1);
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Ordinary stiffener material change");
  BhaProgramControls::RefreshAll();
  EXPECT_EQ(editor.CB_Mat->currentIndex(), 2);
}

// A span given its own scantling starts from the stiffener's scantling
// and material; the row then shows it instead of "default".
TEST_F(FM_SecondTest, SpanOwnScantling)
{
  withStiffeners({1.0f, 2.0f}, {1});
  stiffener(1).Scant = secondProfile(3, 200.0f, 12.0f, 100.0f, 15.0f);
  stiffener(1).Material = 2;
  withCrossingMember(10.0f);
  FM_Second& editor = shown();
  chooseView(editor, FM_Second::SpanScantling);
  ASSERT_EQ(SuiteList::upperBound(stiffener(1).Spans), 2);
  EXPECT_EQ(rows(*editor.LI_Stiff)[0], "01 default");
  EXPECT_EQ(editor.OP_Span->checkState(), Qt::Checked);
  EXPECT_FALSE(editor.SS_type->isEnabled());
  EXPECT_FALSE(editor.CB_Mat->isEnabled());
  editor.OP_Span->click();
  const BhaSpanRecord& span = stiffener(1).Spans[static_cast<std::size_t>(stiffener(1).SpanOfBay[1])];
  EXPECT_EQ(span.OwnScant, SuiteTrue);
  EXPECT_EQ(span.Scant, stiffener(1).Scant);
  EXPECT_EQ(span.Material, 2);
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Ordinary span scantling change");
  EXPECT_EQ(rows(*editor.LI_Stiff)[0], "01 A-200×12-100×15");
  EXPECT_TRUE(editor.SS_type->isEnabled());
  EXPECT_EQ(editor.CB_Mat->currentIndex(), 1);
  // The other span keeps the stiffener's scantling.
  EXPECT_EQ(stiffener(1).Spans[static_cast<std::size_t>(stiffener(1).SpanOfBay[2])].OwnScant, SuiteFalse);
}

// The span bracket lengths: the lower one is the stiffener's own lower
// bracket on its first span, the upper one its upper bracket on its last.
TEST_F(FM_SecondTest, SpanBracketLengths)
{
  withStiffeners({1.0f, 2.0f}, {1, 2});
  withCrossingMember(10.0f);
  FM_Second& editor = shown();
  chooseView(editor, FM_Second::SpanBracket);
  const std::size_t first = static_cast<std::size_t>(stiffener(1).SpanOfBay[1]);
  ASSERT_EQ(first, 1u);
  EXPECT_FALSE(editor.FTX_Stiff[5]->isEnabled());
  EXPECT_TRUE(editor.FTX_Stiff[6]->isEnabled());
  EXPECT_FALSE(editor.SS_type->isEnabled());
  enter(editor.FTX_Stiff[6], "0.4");
  EXPECT_FLOAT_EQ(stiffener(1).Spans[1].UpperBrackLen, 0.4f);
  EXPECT_FLOAT_EQ(stiffener(2).Spans[1].UpperBrackLen, 0.4f);
  EXPECT_EQ(rows(*editor.LI_Stiff)[0], "01 00.0 00.4");

  QTest::mouseClick(editor.BT_Span[1], Qt::LeftButton);
  EXPECT_TRUE(editor.FTX_Stiff[5]->isEnabled());
  EXPECT_FALSE(editor.FTX_Stiff[6]->isEnabled());
  EXPECT_TRUE(editor.FTX_Stiff[6]->text().isEmpty());
}

// The connection frame in the stiffener view: shown with one bay, hidden
// with two or more; the drawing's hooks show and hide the frame and the
// span reduction panel of the editor.
TEST_F(FM_SecondTest, ConnectionFrame)
{
  withStiffeners({1.0f, 2.0f}, {1});
  FM_Second& editor = shown();
  EXPECT_TRUE(editor.fr_conn->isVisible());
  withCrossingMember(10.0f);
  BhaProgramControls::RefreshAll();
  EXPECT_FALSE(editor.fr_conn->isVisible());
  chooseView(editor, FM_Second::SpanScantling);
  EXPECT_TRUE(editor.fr_conn->isVisible());

  BhaProgram::host().controls.ShowConnectionFrame(false);
  EXPECT_FALSE(editor.fr_conn->isVisible());
  BhaProgram::host().controls.ShowConnectionFrame(true);
  EXPECT_TRUE(editor.fr_conn->isVisible());
  BhaProgram::host().controls.ShowSpanBracket(false);
  EXPECT_FALSE(editor.PIC_SpanBrack1->isVisible());
  BhaProgram::host().controls.ShowSpanBracket(true);
  EXPECT_TRUE(editor.PIC_SpanBrack1->isVisible());
}

// Span reductions that differ are not shown, and storing another input
// leaves each one as it was.
TEST_F(FM_SecondTest, SpanReductionsThatDifferAreKept)
{
  withStiffeners({1.0f, 2.0f}, {1, 2});
  stiffener(1).SpanRed = 0.1f;
  stiffener(2).SpanRed = 0.3f;
  FM_Second& editor = shown();
  EXPECT_TRUE(editor.FTX_Stiff[7]->text().isEmpty());
  enter(editor.FTX_Stiff[1], "14");
  EXPECT_FLOAT_EQ(stiffener(1).SpanRed, 0.1f);
  EXPECT_FLOAT_EQ(stiffener(2).SpanRed, 0.3f);
  enter(editor.FTX_Stiff[7], "0.2");
  EXPECT_FLOAT_EQ(stiffener(1).SpanRed, 0.2f);
  EXPECT_FLOAT_EQ(stiffener(2).SpanRed, 0.2f);
}

// A bracket that is not there offers no scantling inputs, and a change made
// in its view keeps the scantling it had.
TEST_F(FM_SecondTest, AbsentBracketKeepsItsScantling)
{
  withStiffeners({1.0f, 2.0f}, {1});
  stiffener(1).Brackets[2].Scant = secondProfile(3, 150.0f, 10.0f, 80.0f, 10.0f);
  FM_Second& editor = shown();
  chooseView(editor, FM_Second::UpperBracket);
  EXPECT_EQ(rows(*editor.LI_Stiff)[0], "01 no bracket");
  EXPECT_FALSE(editor.SS_type->isEnabled());
  EXPECT_FALSE(editor.FTX_Stiff[4]->isEnabled());
  EXPECT_TRUE(editor.FTX_Stiff[7]->isEnabled());
  enter(editor.FTX_Stiff[7], "0.2");
  EXPECT_EQ(stiffener(1).Brackets[2].Scant, secondProfile(3, 150.0f, 10.0f, 80.0f, 10.0f));
  editor.OP_Brack[0]->click();
  EXPECT_EQ(stiffener(1).Brackets[2].Fixed, SuiteFalse);
  EXPECT_EQ(stiffener(1).Brackets[2].Scant.Type, 3);
}

// In the bracket views the Bulb and Null tools are hidden and never pressed,
// even for a bracket of one of those types; an entered length is stored
// with the bracket's type as shown.
TEST_F(FM_SecondTest, HiddenToolsAreNotRead)
{
  withStiffeners({1.0f, 2.0f}, {1, 2});
  for (int i : {1, 2}) {
    stiffener(i).Brackets[1].Enabled = SuiteTrue;
    stiffener(i).Brackets[1].Scant = secondProfile(1, 150.0f, 10.0f);
  }
  stiffener(1).Scant.Type = 2;
  FM_Second& editor = shown();
  EXPECT_EQ(pressedTools(editor), (std::vector<int>{FM_Second::FlatTool, FM_Second::BulbTool}));
  chooseView(editor, FM_Second::LowerBracket);
  EXPECT_FALSE(toolShown(editor, FM_Second::BulbTool));
  EXPECT_EQ(pressedTools(editor), std::vector<int>{FM_Second::FlatTool});
  enter(editor.FTX_Stiff[4], "0.35");
  for (int i : {1, 2}) {
    EXPECT_FLOAT_EQ(stiffener(i).Brackets[1].Length, 0.35f);
    EXPECT_EQ(stiffener(i).Brackets[1].Scant.Type, 1);
  }
  // The stiffener's own type is untouched by the bracket views.
  EXPECT_EQ(stiffener(1).Scant.Type, 2);
  chooseView(editor, FM_Second::StiffenerScantling);
  EXPECT_TRUE(toolShown(editor, FM_Second::BulbTool));
  EXPECT_EQ(pressedTools(editor), (std::vector<int>{FM_Second::FlatTool, FM_Second::BulbTool}));
}

// The wizard button opens the wizard modally.
TEST_F(FM_SecondTest, WizardButton)
{
  withStiffeners({1.0f}, {1});
  FM_Second& editor = shown();
  QString shownCaption;
  onModal = [&shownCaption](QDialog& dialog) {
    if (dynamic_cast<FM_SecondWiz*>(&dialog))
      shownCaption = dialog.windowTitle();
  };
  QTest::mouseClick(editor.BT_Wizard, Qt::LeftButton);
  EXPECT_EQ(shownCaption, "Ordinary stiffeners creation");
}

// The corrugation editor: the corrugation data of a corrugated bulkhead
// shown, each number or support entered stored as one undo step with the
// corrugation lines recomputed, what is not a number or is negative
// refused, and nothing recorded by a refresh.

#include "FM_Corr.h"
#include "SeptinFixture.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <array>
#include <string>

namespace {
class FM_CorrTest : public SeptinEditorFixture<FM_Corr, 5>
{
protected:
  // The cargo hold bulkhead of the imported arrangement (vertical
  // stiffening, Y 0 to 16.13) made corrugated, with this data; the geometry
  // out of date.
  void withCorrugation(float start = 0.5f, float s1 = 1.6f, float a = 0.6f, float d = 0.9f)
  {
    importSection(2);
    bha().CurBulkhead = 1;
    BulkheadRecord& b = current();
    b.Type = Corrugated;
    b.CorrStart = start;
    b.CorrS1 = s1;
    b.CorrA = a;
    b.CorrD = d;
    b.FixedUpper = SuiteFalse;
    b.FixedLower = SuiteFalse;
    BhaProgram::state().GeometryValid = false;
  }
  static std::array<float, 4> lengths(const BulkheadRecord& b) { return {b.CorrStart, b.CorrS1, b.CorrA, b.CorrD}; }
  static void type(QLineEdit& box, const QString& text)
  {
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
  }
  const std::string& undoLabel() { return BhaProgram::state().UndoLabel; }
};
} // namespace

// A corrugated bulkhead takes the corrugation editor in place of the
// ordinary stiffener one; the form shows its data and records nothing.
TEST_F(FM_CorrTest, ShowsTheCorrugationData)
{
  withCorrugation();
  current().FixedUpper = SuiteTrue;
  BhaProgram::currentKind() = 4;
  FM_Corr& editor = shown();
  EXPECT_EQ(BhaProgram::currentKind(), 5);
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.LB_Title->text(), "Corrugation");
  const char* const expected[4] = {"0.500", "1.600", "0.600", "0.900"};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(editor.FTX_m[i]->text().toStdString(), expected[i]) << i;
  EXPECT_TRUE(editor.OP_Support[0]->isChecked());
  EXPECT_FALSE(editor.OP_Support[1]->isChecked());
  EXPECT_FALSE(editor.Image1->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_FALSE(editor.CanAdd());
  EXPECT_FALSE(editor.CanRemove());
  EXPECT_FALSE(editor.CanInsert());
  // Refreshing ticks the boxes without an undo step.
  current().FixedLower = SuiteTrue;
  editor.RefreshControls();
  EXPECT_TRUE(editor.OP_Support[1]->isChecked());
  EXPECT_TRUE(undoLabel().empty());
  EXPECT_FALSE(BhaProgram::state().ChangedSinceSaved);
  EXPECT_FALSE(BhaProgram::busy());
  // The lines were computed from the data: the first at the start, then
  // alternately S1 - a and a further on.
  ASSERT_GE(SuiteList::upperBound(current().Corrugations), 3);
  EXPECT_FLOAT_EQ(current().Corrugations[1].Y, 0.5f);
  EXPECT_FLOAT_EQ(current().Corrugations[2].Y, 1.5f);
  EXPECT_FLOAT_EQ(current().Corrugations[3].Y, 2.1f);
}

// Each number entered is stored in its own field as one undo step, the
// other numbers kept exactly (not rounded to what their boxes show), and
// the lines recomputed; Enter moves on.
TEST_F(FM_CorrTest, NumbersEntered)
{
  const std::array<QString, 4> typed{"1.25", "2", " 0.75 ", "0.5"};
  const std::array<float, 4> stored{1.25f, 2.0f, 0.75f, 0.5f};
  const std::array<float, 4> before{0.50004f, 1.6f, 0.6f, 0.9f};
  for (std::size_t i = 0; i < 4; ++i) {
    withCorrugation(before[0], before[1], before[2], before[3]);
    FM_Corr& editor = shown();
    type(*editor.FTX_m[i], typed[i]);
    QTest::keyClick(editor.FTX_m[i], Qt::Key_Return);
    std::array<float, 4> expected = before;
    expected[i] = stored[i];
    EXPECT_EQ(lengths(current()), expected) << i;
    EXPECT_EQ(lengths(undone()), before) << i;
    EXPECT_EQ(undoLabel(), "Corrugated data changes") << i;
    EXPECT_TRUE(BhaProgram::state().GeometryValid) << i;
    EXPECT_FLOAT_EQ(current().Corrugations[1].Y, expected[0]) << i;
    EXPECT_FALSE(editor.FTX_m[i]->hasFocus()) << i;
  }
  // A spacing of 2 with a flange of 0.6: lines 1.4 and 0.6 apart.
  withCorrugation();
  FM_Corr& editor = shown();
  type(*editor.FTX_m[1], "2");
  QTest::keyClick(editor.FTX_m[1], Qt::Key_Return);
  EXPECT_FLOAT_EQ(current().Corrugations[2].Y, 1.9f);
  EXPECT_FLOAT_EQ(current().Corrugations[3].Y, 2.5f);
}

// What is not wholly a number, or is negative, is refused: nothing stored,
// no undo step, the stored value back in the box, which keeps the focus.
TEST_F(FM_CorrTest, NumbersRefused)
{
  withCorrugation();
  FM_Corr& editor = shown();
  const BulkheadRecord before = current();
  for (const QString& text : {QString("abc"), QString("-0.5"), QString("1,5"), QString("2m"), QString("1e39")}) {
    for (std::size_t i = 0; i < 4; ++i) {
      const QString shown = editor.FTX_m[i]->text();
      type(*editor.FTX_m[i], text);
      QTest::keyClick(editor.FTX_m[i], Qt::Key_Return);
      EXPECT_EQ(current(), before) << text.toStdString() << " " << i;
      EXPECT_TRUE(undoLabel().empty()) << text.toStdString() << " " << i;
      EXPECT_EQ(editor.FTX_m[i]->text(), shown) << text.toStdString() << " " << i;
      EXPECT_TRUE(editor.FTX_m[i]->hasFocus()) << text.toStdString() << " " << i;
    }
  }
  // A spacing, a flange width and a depth are greater than 0.
  for (std::size_t i = 1; i < 4; ++i) {
    const QString shown = editor.FTX_m[i]->text();
    type(*editor.FTX_m[i], "0");
    QTest::keyClick(editor.FTX_m[i], Qt::Key_Return);
    EXPECT_EQ(current(), before) << i;
    EXPECT_EQ(editor.FTX_m[i]->text(), shown) << i;
  }
}

// Ticking the fixed lower support alone sets it and nothing else, as one
// undo step that Undo takes back; the upper support likewise.
TEST_F(FM_CorrTest, SupportsTicked)
{
  withCorrugation(0.50004f);
  FM_Corr& editor = shown();
  const BulkheadRecord before = current();
  QTest::mouseClick(editor.OP_Support[1], Qt::LeftButton);
  EXPECT_EQ(current().FixedLower, SuiteTrue);
  EXPECT_EQ(current().FixedUpper, SuiteFalse);
  EXPECT_EQ(lengths(current()), lengths(before));
  EXPECT_EQ(undoLabel(), "Corrugated data changes");
  EXPECT_EQ(undone().FixedLower, SuiteFalse);
  BhaProgramControls::Undo();
  EXPECT_EQ(current().FixedLower, SuiteFalse);
  EXPECT_FALSE(editor.OP_Support[1]->isChecked());

  QTest::mouseClick(editor.OP_Support[0], Qt::LeftButton);
  EXPECT_EQ(current().FixedUpper, SuiteTrue);
  EXPECT_EQ(current().FixedLower, SuiteFalse);
  QTest::mouseClick(editor.OP_Support[0], Qt::LeftButton);
  EXPECT_EQ(current().FixedUpper, SuiteFalse);

  // Nothing while the form is being filled.
  BhaProgram::state().UndoLabel.clear();
  BhaProgram::setBusy(true);
  editor.OP_Support[1]->setChecked(true);
  emit editor.OP_Support[1]->clicked(true);
  BhaProgram::setBusy(false);
  EXPECT_EQ(current().FixedLower, SuiteFalse);
  EXPECT_TRUE(undoLabel().empty());
}

// An arrangement without bulkheads: the form is empty and disabled, and
// nothing it could do touches a bulkhead.
TEST_F(FM_CorrTest, ArrangementWithoutBulkheads)
{
  FM_Corr& editor = form();
  editor.RefreshControls();
  EXPECT_EQ(bha().CurBulkhead, 0);
  for (ZqInput* box : editor.FTX_m) {
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(box->text().isEmpty());
  }
  for (QCheckBox* box : editor.OP_Support)
    EXPECT_FALSE(box->isEnabled());
  emit editor.OP_Support[0]->clicked(true);
  EXPECT_TRUE(bha().Bulkheads.empty());
  EXPECT_TRUE(undoLabel().empty());
  EXPECT_FALSE(BhaProgram::busy());
}

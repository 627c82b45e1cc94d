// The ordinary stiffener wizard: the start and number it proposes, the
// number following the start and spacing, the row it creates after the
// existing stiffeners (stepping over primary members of the same
// orientation), and what it refuses.

#include "FM_Second.h"
#include "FM_SecondWiz.h"
#include "SeptinFixture.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <vector>

namespace {
class FM_SecondWizTest : public SeptinEditorFixture<FM_Second, 4>
{
protected:
  // The imported arrangement's first bulkhead (vertical stiffeners) with
  // stiffeners at these positions, the first selected, and its right limit
  // at `yMax` (the computed limits as the wizard reads them).
  void withStiffeners(const std::vector<float>& positions, float yMax)
  {
    importSection(2);
    std::vector<SecondaryStiffRecord> stiffeners(1);
    for (const float position : positions) {
      SecondaryStiffRecord s;
      s.Pos = position;
      stiffeners.push_back(s);
    }
    if (stiffeners.size() > 1)
      stiffeners[1].ResultSwitch = SuiteTrue;
    current().Stiffeners = stiffeners;
    current().Box[4] = yMax;
  }
  void withMember(std::int32_t hv, float position)
  {
    PrimaryMemberRecord member;
    member.HV = hv;
    member.Pos = position;
    current().Members.push_back(member);
    if (current().Members.size() == 1)
      current().Members.insert(current().Members.begin(), PrimaryMemberRecord{});
  }
  SecondaryStiffRecord& stiffener(int i) { return current().Stiffeners[static_cast<std::size_t>(i)]; }
  std::vector<float> positions()
  {
    std::vector<float> p;
    for (std::size_t i = 1; i < current().Stiffeners.size(); ++i)
      p.push_back(current().Stiffeners[i].Pos);
    return p;
  }
  static void enter(ZqInput* box, const QString& text)
  {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
};

void expectWizardPositions(const std::vector<float>& actual, const std::vector<float>& expected)
{
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-4) << "stiffener " << i + 1;
}
} // namespace

// Last stiffener at 2.0, right limit 5.0: start 3.0, number 3; spacing 0.5
// gives 5 and keeps the start; Ok creates 3.0 to 5.0, the new ones alone
// selected, as one undo step.
TEST_F(FM_SecondWizTest, CreatesARowAfterTheLastStiffener)
{
  withStiffeners({1.0f, 2.0f}, 5.0f);
  FM_SecondWiz wizard;
  EXPECT_EQ(wizard.windowTitle(), "Ordinary stiffeners creation");
  EXPECT_EQ(wizard.FTX_m[0]->text(), "3.000");
  EXPECT_EQ(wizard.FTX_m[1]->text(), "1.000");
  EXPECT_EQ(wizard.FTX_m[2]->text(), "3");
  wizard.show();
  enter(wizard.FTX_m[1], "0.5");
  EXPECT_EQ(wizard.FTX_m[2]->text(), "5");
  EXPECT_EQ(wizard.FTX_m[0]->text(), "3.000");
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());

  QTest::mouseClick(wizard.BT_Ok, Qt::LeftButton);
  expectWizardPositions(positions(), {1.0f, 2.0f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f});
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(stiffener(i).ResultSwitch != 0, i > 2) << i;
  }
  const SecondaryStiffRecord& added = stiffener(3);
  EXPECT_EQ(added.Brackets[1].Fixed, SuiteTrue);
  EXPECT_EQ(added.Brackets[2].Fixed, SuiteTrue);
  EXPECT_EQ(added.Material, BhaProgram::state().Bsd.MatIndexes[1]);
  EXPECT_EQ(added.Scant, ScantlingRecord{});
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Ordinary stiffeners wizard creation");
  EXPECT_EQ(SuiteList::upperBound(undone().Stiffeners), 2);
  EXPECT_FALSE(wizard.isVisible());
  EXPECT_EQ(wizard.result(), QDialog::Accepted);
  EXPECT_TRUE(BhaProgram::state().GeometryValid);
}

// A primary member of the stiffeners' orientation on a new stiffener's
// place moves it and the ones after it by one spacing; a crossing member
// does not.
TEST_F(FM_SecondWizTest, StepsOverPrimaryMembers)
{
  struct Case
  {
    std::int32_t hv;
    std::vector<float> created;
  };
  for (const Case& c : {Case{1, {3.0f, 3.5f, 4.5f, 5.0f, 5.5f}}, Case{0, {3.0f, 3.5f, 4.0f, 4.5f, 5.0f}}}) {
    withStiffeners({2.0f}, 5.0f);
    withMember(c.hv, 4.0f);
    FM_SecondWiz wizard;
    wizard.show();
    enter(wizard.FTX_m[1], "0.5");
    ASSERT_EQ(wizard.FTX_m[2]->text(), "5");
    QTest::mouseClick(wizard.BT_Ok, Qt::LeftButton);
    std::vector<float> expected{2.0f};
    expected.insert(expected.end(), c.created.begin(), c.created.end());
    expectWizardPositions(positions(), expected);
  }
}

// Without stiffeners the row starts one spacing from the plating's limit:
// the left one for vertical stiffeners, the lower one for horizontal ones,
// and runs to the right or upper limit.
TEST_F(FM_SecondWizTest, FirstStiffenersOfABulkhead)
{
  withStiffeners({}, 5.0f);
  current().Stiffeners.clear();
  current().Box[1] = 0.5f;
  {
    FM_SecondWiz wizard;
    EXPECT_EQ(wizard.FTX_m[0]->text(), "1.500");
    EXPECT_EQ(wizard.FTX_m[2]->text(), "4");
  }
  current().HV = 0;
  current().Box[3] = 2.0f;
  current().ZHigh = 6.0f;
  FM_SecondWiz wizard;
  EXPECT_EQ(wizard.FTX_m[0]->text(), "3.000");
  EXPECT_EQ(wizard.FTX_m[2]->text(), "4");
  wizard.show();
  QTest::mouseClick(wizard.BT_Ok, Qt::LeftButton);
  expectWizardPositions(positions(), {3.0f, 4.0f, 5.0f, 6.0f});
}

// A zero spacing is refused, the spacing kept; the start typed changes
// the number, the number typed changes nothing else.
TEST_F(FM_SecondWizTest, ValuesEntered)
{
  withStiffeners({2.0f}, 5.0f);
  FM_SecondWiz wizard;
  wizard.show();
  enter(wizard.FTX_m[1], "0");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Spacing: \"0\" is out of bounds: the value must be greater than 0.001.\rThe box keeps 1.000.");
  EXPECT_EQ(prompts.messages[0].icon, WinPrompts::Icon::Exclamation);
  EXPECT_EQ(wizard.FTX_m[1]->text(), "1.000");

  enter(wizard.FTX_m[0], "2.5");
  EXPECT_EQ(wizard.FTX_m[2]->text(), "3");
  enter(wizard.FTX_m[0], "2.4");
  EXPECT_EQ(wizard.FTX_m[2]->text(), "3");
  enter(wizard.FTX_m[2], "2");
  EXPECT_EQ(wizard.FTX_m[0]->text(), "2.400");
  EXPECT_EQ(wizard.FTX_m[1]->text(), "1.000");

  // Not a number, or a negative number of stiffeners: refused, the value
  // before shown again.
  for (const auto& [box, text, shown] : {std::tuple{0, QString("abc"), QString("2.400")}, std::tuple{2, QString("-4"), QString("2")},
                                         std::tuple{1, QString("1.2.3"), QString("1.000")}}) {
    enter(wizard.FTX_m[static_cast<std::size_t>(box)], text);
    EXPECT_EQ(wizard.FTX_m[static_cast<std::size_t>(box)]->text(), shown) << text.toStdString();
  }
  QTest::mouseClick(wizard.BT_Ok, Qt::LeftButton);
  expectWizardPositions(positions(), {2.0f, 2.4f, 3.4f});
}

// A start beyond the bulkhead is refused, naming its extent; a number
// below 1 (no room left, or 0 typed) creates nothing, says so and leaves
// the wizard open; the list never shrinks. A fraction is no number of
// stiffeners.
TEST_F(FM_SecondWizTest, NumberBelowOneCreatesNothing)
{
  withStiffeners({1.0f, 2.0f, 3.0f, 4.0f}, 5.0f);
  FM_SecondWiz wizard;
  wizard.show();
  const QString start = wizard.FTX_m[0]->text();
  enter(wizard.FTX_m[0], "8");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text.rfind("Start position: \"8\" is out of bounds: the value must lie between ", 0), 0u)
      << prompts.messages[0].text;
  EXPECT_EQ(wizard.FTX_m[0]->text(), start);
  prompts.messages.clear();
  enter(wizard.FTX_m[2], "0.4");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text.rfind("Number: \"0.4\" is not a whole number.", 0), 0u) << prompts.messages[0].text;
  enter(wizard.FTX_m[0], "5");
  for (const QString& number : {QString("0")}) {
    enter(wizard.FTX_m[2], number);
    prompts.messages.clear();
    QTest::mouseClick(wizard.BT_Ok, Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1u) << number.toStdString();
    EXPECT_EQ(prompts.messages[0].text, "No stiffener created: the number of stiffeners must be 1 or more.");
    expectWizardPositions(positions(), {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
    EXPECT_TRUE(wizard.isVisible());
  }
}

// Cancel changes nothing, not even the undo state.
TEST_F(FM_SecondWizTest, Cancel)
{
  withStiffeners({2.0f}, 5.0f);
  BhaProgramControls::SaveUndo("Earlier change");
  const BhaRecord before = bha();
  FM_SecondWiz wizard;
  wizard.show();
  EXPECT_TRUE(wizard.Check1->isVisible());
  QTest::mouseClick(wizard.BT_Cancel, Qt::LeftButton);
  EXPECT_FALSE(wizard.isVisible());
  EXPECT_EQ(wizard.result(), QDialog::Rejected);
  EXPECT_EQ(bha(), before);
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Earlier change");
}

// The number counts the stiffener that lands on the limit, also when the
// division falls a hair short of a whole number.
TEST_F(FM_SecondWizTest, NumberCountsTheStiffenerOnTheLimit)
{
  struct Case
  {
    QString start, spacing, number;
  };
  for (const Case& c :
       {Case{"4.7", "0.1", "4"}, Case{"3.1", "0.1", "20"}, Case{"3", "0.3", "7"}, Case{"5", "1", "1"}}) {
    withStiffeners({2.0f}, 5.0f);
    FM_SecondWiz wizard;
    wizard.show();
    enter(wizard.FTX_m[1], c.spacing);
    enter(wizard.FTX_m[0], c.start);
    EXPECT_EQ(wizard.FTX_m[2]->text(), c.number) << c.start.toStdString() << " " << c.spacing.toStdString();
  }
}

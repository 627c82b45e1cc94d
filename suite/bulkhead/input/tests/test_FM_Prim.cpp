// The primary supporting members editor: the members kept sorted (vertical
// ones first, each group by position) with the current member followed to
// its new place, one member shown at a time, edits stored as one undo step,
// members added and removed.

#include "FM_Prim.h"
#include "SeptinFixture.h"
#include "ZqInput.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {
// A member tagged by its only extremity, so that a test can tell members
// of equal orientation and position apart.
PrimaryMemberRecord primMember(std::int32_t hv, float pos, float tag = 0.0f)
{
  PrimaryMemberRecord m;
  m.HV = hv;
  m.Pos = pos;
  m.Ends = {0.0f, tag};
  return m;
}

std::string primOrder(const std::vector<PrimaryMemberRecord>& members)
{
  std::string order;
  for (std::size_t i = 1; i < members.size(); ++i) {
    if (!order.empty())
      order += " ";
    order += (members[i].HV == 1 ? "V" : "H") + QString::number(members[i].Pos).toStdString();
  }
  return order;
}

class FM_PrimTest : public SeptinEditorFixture<FM_Prim, 3>
{
protected:
  // The imported arrangement's current bulkhead with these members, the
  // geometry out of date.
  void withMembers(std::vector<PrimaryMemberRecord> members, std::int16_t currentMember)
  {
    importSection(2);
    members.insert(members.begin(), PrimaryMemberRecord{});
    current().Members = std::move(members);
    current().CurMember = currentMember;
    BhaProgram::state().GeometryValid = false;
  }
  static void type(QLineEdit& box, const QString& text)
  {
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
  }
};
} // namespace

// Vertical members first, then horizontal ones, each by position; the
// member that was current is current at its new index, whichever it was.
TEST(FM_PrimSort, SortsAndFollowsTheCurrentMember)
{
  const std::vector<PrimaryMemberRecord> members{PrimaryMemberRecord{}, primMember(0, 5, 1), primMember(1, 2, 2), primMember(0, 1, 3),
                                                 primMember(1, 7, 4)};
  // The member current before (by its tag) and where it ends up.
  const std::pair<std::int16_t, std::int16_t> moves[] = {{1, 4}, {2, 1}, {3, 3}, {4, 2}};
  for (const auto& [before, after] : moves) {
    std::vector<PrimaryMemberRecord> sorted = members;
    std::int16_t current = before;
    FM_Prim::SortMembers(sorted, current);
    EXPECT_EQ(primOrder(sorted), "V2 V7 H1 H5");
    EXPECT_EQ(current, after) << before;
    EXPECT_EQ(sorted[static_cast<std::size_t>(current)].Ends[1], static_cast<float>(before));
  }
}

// Members of the same orientation and position are never exchanged with
// each other: the current one is followed by identity, not found by value.
TEST(FM_PrimSort, EqualMembersAndNoCurrentMember)
{
  struct Case
  {
    std::vector<PrimaryMemberRecord> members;
    std::int16_t current;
    std::string order;
    std::int16_t after;
    float tag; // of the member current after, when there is one
  };
  const std::vector<Case> cases{
      {{{}, primMember(1, 3, 1), primMember(0, 1, 2), primMember(1, 3, 3)}, 3, "V3 V3 H1", 2, 3.0f},
      {{{}, primMember(1, 3, 1), primMember(0, 1, 2), primMember(1, 3, 3)}, 1, "V3 V3 H1", 1, 1.0f},
      {{{}, primMember(0, 4, 1), primMember(0, 4, 2)}, 2, "H4 H4", 2, 2.0f},
      // No current member: the order still changes, the index does not.
      {{{}, primMember(0, 2, 1), primMember(1, 8, 2)}, 0, "V8 H2", 0, 0.0f},
      {{{}, primMember(0, 2, 1), primMember(1, 8, 2)}, 9, "V8 H2", 9, 0.0f},
      {{{}, primMember(0, 2, 1)}, 1, "H2", 1, 1.0f},
      {{}, 0, "", 0, 0.0f},
  };
  for (const Case& c : cases) {
    std::vector<PrimaryMemberRecord> sorted = c.members;
    std::int16_t current = c.current;
    FM_Prim::SortMembers(sorted, current);
    EXPECT_EQ(primOrder(sorted), c.order);
    EXPECT_EQ(current, c.after) << c.order;
    if (c.tag != 0.0f) {
      EXPECT_EQ(sorted[static_cast<std::size_t>(current)].Ends[1], c.tag) << c.order;
    }
  }
}

TEST(FM_PrimSort, SwapExchangesWholeMembers)
{
  PrimaryMemberRecord a = primMember(1, 3, 7);
  a.Ends = {0.0f, 1.0f, 2.0f, 3.0f};
  PrimaryMemberRecord b = primMember(0, 9, 8);
  const PrimaryMemberRecord a0 = a, b0 = b;
  FM_Prim::SwapMembers(a, b);
  EXPECT_EQ(a, b0);
  EXPECT_EQ(b, a0);
}

// A bulkhead without members: the form is disabled and the number empty;
// the first member is horizontal at the plating's lower limit (the lower
// stool's top here).
TEST_F(FM_PrimTest, BulkheadWithoutMembers)
{
  importSection(2);
  BulkheadRecord& b = current();
  b.Members.clear();
  b.Stool1On = SuiteTrue;
  b.Stool1Z = b.Box[2] + 1.25f;
  BhaProgram::state().GeometryValid = false;
  FM_Prim& editor = shown();
  ASSERT_FLOAT_EQ(current().Box[3], current().Stool1Z);
  for (QWidget* control : std::initializer_list<QWidget*>{editor.FTX_m, editor.CB_HorVer, editor.BT_Iprim[0], editor.BT_Iprim[1]})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_TRUE(editor.LB_Prim->text().isEmpty());
  EXPECT_TRUE(editor.FTX_m->text().isEmpty());
  EXPECT_EQ(editor.CB_HorVer->currentIndex(), -1);
  EXPECT_TRUE(editor.CanAdd());
  EXPECT_FALSE(editor.CanRemove());
  EXPECT_FALSE(editor.CanInsert());

  editor.AddItem();
  ASSERT_EQ(SuiteList::upperBound(current().Members), 1);
  EXPECT_EQ(current().CurMember, 1);
  EXPECT_EQ(current().Members[1].HV, 0);
  EXPECT_FLOAT_EQ(current().Members[1].Pos, current().Stool1Z);
  EXPECT_TRUE(editor.CanRemove());

  BhaProgramControls::RefreshAll();
  EXPECT_EQ(editor.LB_Title->text(), "Primary supporting members");
  EXPECT_TRUE(editor.FTX_m->isEnabled());
  EXPECT_EQ(editor.LB_Prim->text(), "1");
  EXPECT_EQ(editor.LB_yz->text(), "&Z :");
  EXPECT_FALSE(editor.BT_Iprim[0]->isEnabled());
  EXPECT_FALSE(editor.BT_Iprim[1]->isEnabled());
}

// A new member follows the current one: same orientation, 1 m further,
// sorted into place and current there. A current index that names no
// member gives the first-member default.
TEST_F(FM_PrimTest, AddItemFollowsTheCurrentMember)
{
  withMembers({primMember(1, 3), primMember(1, 6), primMember(0, 2)}, 1);
  BhaProgramControls::RefreshAll();
  ASSERT_EQ(primOrder(current().Members), "V3 V6 H2");
  form().AddItem();
  EXPECT_EQ(primOrder(current().Members), "V3 V4 V6 H2");
  EXPECT_EQ(current().CurMember, 2);

  current().CurMember = 4;
  form().AddItem();
  EXPECT_EQ(primOrder(current().Members), "V3 V4 V6 H2 H3");
  EXPECT_EQ(current().CurMember, 5);

  current().CurMember = 12;
  form().AddItem();
  EXPECT_EQ(current().Members[static_cast<std::size_t>(current().CurMember)].HV, 0);
  EXPECT_FLOAT_EQ(current().Members[static_cast<std::size_t>(current().CurMember)].Pos, current().Box[3]);
}

// The question names the member; only Yes removes it; a current index left
// beyond the list becomes 0; without a current member nothing is asked.
TEST_F(FM_PrimTest, RemoveItemAsksFirst)
{
  struct Case
  {
    std::int16_t current;
    WinPrompts::Answer answer;
    std::string left;
    std::int16_t after;
  };
  for (const Case& c : {Case{3, WinPrompts::Answer::Yes, "V3 V6", 0}, Case{3, WinPrompts::Answer::No, "V3 V6 H2", 3},
                        Case{1, WinPrompts::Answer::Yes, "V6 H2", 1}}) {
    withMembers({primMember(1, 3), primMember(1, 6), primMember(0, 2)}, c.current);
    prompts.messages.clear();
    prompts.answers = {c.answer};
    form().RemoveItem();
    ASSERT_EQ(prompts.messages.size(), 1u);
    const WinPrompts::Message& question = prompts.messages.front();
    EXPECT_EQ(question.text, "Are you sure to erase Primary supporting member " + std::to_string(c.current) + " ?");
    EXPECT_EQ(question.title, BhaProgram::title());
    EXPECT_EQ(question.buttons, WinPrompts::Buttons::YesNo);
    EXPECT_EQ(question.icon, WinPrompts::Icon::Question);
    EXPECT_EQ(primOrder(current().Members), c.left);
    EXPECT_EQ(current().CurMember, c.after);
  }
  prompts.messages.clear();
  current().CurMember = 0;
  form().RemoveItem();
  EXPECT_TRUE(prompts.messages.empty());

  // Removing the only member leaves none to remove.
  withMembers({primMember(0, 2)}, 1);
  form().RemoveItem();
  EXPECT_EQ(SuiteList::upperBound(current().Members), 0);
  EXPECT_FALSE(form().CanRemove());
}

// An arrangement without bulkheads has no bulkhead to fall back on: the
// form is disabled, and adding or removing changes nothing.
TEST_F(FM_PrimTest, ArrangementWithoutBulkheads)
{
  FM_Prim& editor = form();
  editor.RefreshControls();
  EXPECT_EQ(bha().CurBulkhead, 0);
  EXPECT_FALSE(editor.FTX_m->isEnabled());
  EXPECT_TRUE(editor.LB_Prim->text().isEmpty());
  EXPECT_FALSE(editor.CanRemove());
  editor.AddItem();
  editor.RemoveItem();
  EXPECT_TRUE(bha().Bulkheads.empty());
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(BhaProgram::busy());
}

// The number, the coordinate label, the orientation and the step buttons
// follow the current member; the buttons step through the members.
TEST_F(FM_PrimTest, StepsThroughTheMembers)
{
  withMembers({primMember(1, 3), primMember(0, 2)}, 0);
  FM_Prim& editor = shown();
  EXPECT_EQ(current().CurMember, 1);
  EXPECT_EQ(editor.LB_Prim->text(), "1");
  EXPECT_EQ(editor.LB_yz->text(), "&Y :");
  EXPECT_EQ(editor.CB_HorVer->currentIndex(), 1);
  EXPECT_EQ(editor.FTX_m->text(), "3.000");
  EXPECT_FALSE(editor.BT_Iprim[0]->isEnabled());
  EXPECT_TRUE(editor.BT_Iprim[1]->isEnabled());

  QTest::mouseClick(editor.BT_Iprim[1], Qt::LeftButton);
  EXPECT_EQ(current().CurMember, 2);
  // The refresh gives the position box the focus back.
  EXPECT_TRUE(editor.FTX_m->hasFocus());
  EXPECT_EQ(editor.LB_Prim->text(), "2");
  EXPECT_EQ(editor.LB_yz->text(), "&Z :");
  EXPECT_EQ(editor.CB_HorVer->currentIndex(), 0);
  EXPECT_EQ(editor.FTX_m->text(), "2.000");
  EXPECT_TRUE(editor.BT_Iprim[0]->isEnabled());
  EXPECT_FALSE(editor.BT_Iprim[1]->isEnabled());
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());

  QTest::mouseClick(editor.BT_Iprim[0], Qt::LeftButton);
  EXPECT_EQ(current().CurMember, 1);
  EXPECT_FALSE(BhaProgram::busy());
}

// A position entered is one undo step; the list is sorted again and the
// member stays current at its new place.
TEST_F(FM_PrimTest, PositionEnteredResortsTheMembers)
{
  withMembers({primMember(1, 3), primMember(1, 6), primMember(0, 2)}, 1);
  FM_Prim& editor = shown();
  type(*editor.FTX_m, "7.5");
  EXPECT_EQ(primOrder(current().Members), "V3 V6 H2");
  QTest::keyClick(editor.FTX_m, Qt::Key_Return);
  EXPECT_EQ(primOrder(current().Members), "V6 V7.5 H2");
  EXPECT_EQ(current().CurMember, 2);
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Primary supporting member data changes");
  EXPECT_EQ(primOrder(undone().Members), "V3 V6 H2");
  EXPECT_EQ(editor.LB_Prim->text(), "2");
  EXPECT_EQ(editor.FTX_m->text(), "7.500");
  // Enter moved on to the orientation.
  EXPECT_TRUE(editor.CB_HorVer->hasFocus());
  EXPECT_TRUE(BhaProgram::state().GeometryValid);
}

// What is not wholly a number is refused: nothing stored, no undo step,
// the stored position shown again with the focus.
TEST_F(FM_PrimTest, PositionRefused)
{
  withMembers({primMember(1, 3), primMember(0, 2)}, 1);
  FM_Prim& editor = shown();
  for (const QString& text : {QString("abc"), QString("3,5"), QString("4m"), QString("inf")}) {
    type(*editor.FTX_m, text);
    QTest::keyClick(editor.FTX_m, Qt::Key_Return);
    EXPECT_EQ(primOrder(current().Members), "V3 H2") << text.toStdString();
    EXPECT_TRUE(BhaProgram::state().UndoLabel.empty()) << text.toStdString();
    EXPECT_EQ(editor.FTX_m->text(), "3.000") << text.toStdString();
    EXPECT_TRUE(editor.FTX_m->hasFocus()) << text.toStdString();
  }
}

// A member turned vertical moves into the vertical group at its place and
// stays current; its position box is now a Y.
TEST_F(FM_PrimTest, OrientationChangeMovesTheMember)
{
  withMembers({primMember(1, 3), primMember(1, 6), primMember(0, 4)}, 3);
  FM_Prim& editor = shown();
  EXPECT_EQ(editor.LB_yz->text(), "&Z :");
  editor.CB_HorVer->setCurrentIndex(1);
  emit editor.CB_HorVer->activated(1);
  EXPECT_EQ(primOrder(current().Members), "V3 V4 V6");
  EXPECT_EQ(current().CurMember, 2);
  EXPECT_EQ(editor.LB_Prim->text(), "2");
  EXPECT_EQ(editor.LB_yz->text(), "&Y :");
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Primary supporting member data changes");

  // Nothing while the form is being filled.
  BhaProgram::setBusy(true);
  editor.CB_HorVer->setCurrentIndex(0);
  emit editor.CB_HorVer->activated(0);
  BhaProgram::setBusy(false);
  EXPECT_EQ(current().Members[2].HV, 1);
}

// A position outside the plating is refused, naming the bulkhead's extent;
// the member keeps its position, never moved to the limit.
TEST_F(FM_PrimTest, PositionOutsideThePlatingIsRefusedNotMoved)
{
  withMembers({primMember(0, 2)}, 1);
  FM_Prim& editor = shown();
  const float top = current().ZHigh;
  ASSERT_LT(top, 1000.0f);
  prompts.messages.clear();
  type(*editor.FTX_m, "1000");
  QTest::keyClick(editor.FTX_m, Qt::Key_Return);
  ASSERT_EQ(prompts.messages.size(), 1u);
  const std::string& warning = prompts.messages[0].text;
  EXPECT_NE(warning.find("\"1000\" is out of bounds: the value must lie between "), std::string::npos) << warning;
  EXPECT_NE(warning.find(" and 21.6."), std::string::npos) << warning;
  EXPECT_FLOAT_EQ(current().Members[1].Pos, 2.0f);
  EXPECT_EQ(editor.FTX_m->text(), "2.000");
  EXPECT_EQ(BhaProgram::state().UndoLabel, "");
}

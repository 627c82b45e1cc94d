// The stiffener form's edits: group boxes and toolbars on the current group,
// every other control on the stiffeners selected in the list, the rule that
// ties brackets to a soft-toe connection, one undo step per edit, and
// nothing done without a current panel or group.
#include "StiffFormFixture.h"

#include <QApplication>
#include <QPushButton>
#include <functional>

using namespace KespInCore;

namespace {
using StiffEdit = StiffFormTest;

constexpr const char* SoftToeWarning =
    "Warning: connection type SOFT TOE With brackets is not permetted.Do you want continue ?";
} // namespace

TEST_F(StiffEdit, RaisingTheNumberCopiesTheFirstProfile)
{
  stiffener(1, 2).Beff = 80;
  enter(FM_Stiff::BoxNumber, "5");
  ASSERT_EQ(group(1).Nstiff, 5);
  ASSERT_EQ(group(1).Stiffeners.size(), 6u);
  for (int i = 4; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(stiffener(1, i).Scant, stiffener(1, 1).Scant);
    EXPECT_EQ(stiffener(1, i).Mater, 0);
    EXPECT_EQ(stiffener(1, i).Bracket, 0);
    EXPECT_EQ(stiffener(1, i).TypeConn, 0);
    EXPECT_EQ(stiffener(1, i).SpanR, 0.0f);
  }
  EXPECT_EQ(stiffener(1, 3).Scant.Type, 2) << "an existing profile stays";
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(stiffener(1, i).Beff, -1) << i;
    EXPECT_EQ(stiffener(1, i).Selected, SuiteTrue) << i;
    EXPECT_TRUE(form->LI_Stiff->item(i - 1)->isSelected()) << i;
  }
  ASSERT_EQ(form->LI_Stiff->count(), 7);
  EXPECT_EQ(line(5), "    5 F 200×10");
  EXPECT_EQ(line(6), " 2  6 T 300×12 100×15");
  EXPECT_FLOAT_EQ(stiffener(1, 5).Calc.S, 5.0f) << "placed by the recomputation";

  // Lowering drops the stiffeners beyond the number with their data.
  stiffener(1, 5).Fatigue = FatigueDataRecord{};
  enter(FM_Stiff::BoxNumber, "3");
  EXPECT_EQ(group(1).Nstiff, 3);
  EXPECT_EQ(group(1).Stiffeners.size(), 4u);
  EXPECT_EQ(form->LI_Stiff->count(), 5);
  enter(FM_Stiff::BoxNumber, "5");
  EXPECT_FALSE(stiffener(1, 5).Fatigue.has_value());
}

// A number typed key by key is taken when entered, never at its first
// digits: "10" typed over 4 stiffeners never passes through "1", which would
// cut the group to one stiffener and lose the others' data. Undo gives back
// the group before the entry.
TEST_F(StiffEdit, ANumberTypedKeyByKeyKeepsTheStiffenersItKeeps)
{
  form->show();
  QApplication::setActiveWindow(form.get());
  ZqInput& number = box(FM_Stiff::BoxNumber);
  number.setFocus();
  ASSERT_TRUE(number.hasFocus());
  const StiffGroupRecord before = group(1);
  number.selectAll();
  QTest::keyClick(&number, Qt::Key_1);
  EXPECT_EQ(group(1), before) << "nothing stored while typed";
  QTest::keyClick(&number, Qt::Key_0);
  QTest::keyClick(&number, Qt::Key_Return);
  ASSERT_EQ(group(1).Nstiff, 10);
  EXPECT_EQ(stiffener(1, 3).Scant.Type, 2) << "the bulb stays";
  EXPECT_EQ(stiffener(1, 2).Scant, before.Stiffeners[2].Scant);
  EXPECT_EQ(stiffener(1, 10).Scant, stiffener(1, 1).Scant);
  Mkespin::Undo();
  EXPECT_EQ(group(1), before);
}

TEST_F(StiffEdit, CountsAndNumbersBeyondTheirBoundsAreRefused)
{
  struct Case
  {
    const char* what;
    int box;
    const char* typed;
  };
  const Case cases[] = {
      {"a negative number of stiffeners", FM_Stiff::BoxNumber, "-2"},
      {"a number of stiffeners beyond 16 bits", FM_Stiff::BoxNumber, "40000"},
      {"a node number beyond 16 bits", FM_Stiff::BoxNode, "70000"},
      {"text that is no number", FM_Stiff::BoxNumber, "abc"},
      {"a lone sign", FM_Stiff::BoxNumber, "-"},
      {"a blank number", FM_Stiff::BoxNumber, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StiffGroupRecord before = group(1);
    enter(c.box, c.typed);
    EXPECT_EQ(group(1).Nstiff, before.Nstiff);
    EXPECT_EQ(group(1).Stiffeners, before.Stiffeners);
    EXPECT_EQ(group(1).Inod, before.Inod);
    CtrlStiff::ShowStiffForm(true);
  }
  // An efficiency beyond 16 bits is refused too; the special option took
  // the panel's value the box showed.
  select({1});
  form->OP_Eff[1]->click();
  ASSERT_EQ(stiffener(1, 1).Beff, 90);
  enter(FM_Stiff::BoxEfficiency, "99999");
  EXPECT_EQ(stiffener(1, 1).Beff, 90);
}

TEST_F(StiffEdit, StartNodeMustLieOnThePanel)
{
  const std::int16_t sideTop = MCompute::AbsNode(MCompute::MakeNodeRef(2, 2), section());
  const std::int16_t sideFoot = MCompute::AbsNode(MCompute::MakeNodeRef(2, 1), section());
  ASSERT_NE(sideTop, 0);

  // Node 2 of the panel.
  enter(FM_Stiff::BoxNode, "2");
  EXPECT_EQ(group(1).Ipan, 1);
  EXPECT_EQ(group(1).Inod, 2);
  EXPECT_FLOAT_EQ(stiffener(1, 1).Calc.S, 5.0f);

  // A node of another panel on this panel's line keeps its own reference.
  PanelRecord& side = section().Panels[2];
  NodeRecord& extra = SuiteList::append(side.Nnode, side.Nodes);
  extra = side.Nodes[2];
  extra.y = 6.0f;
  extra.z = 0.0f;
  MCompute::ComputeSectionGeometry(section());
  const std::int16_t onLine = MCompute::AbsNode(MCompute::MakeNodeRef(2, 3), section());
  enter(FM_Stiff::BoxNode, QString::number(onLine));
  EXPECT_EQ(group(1).Ipan, 2);
  EXPECT_EQ(group(1).Inod, 3);

  // A node off the panel: "Bad node !", the start kept and shown again.
  const StiffGroupRecord kept = group(1);
  enter(FM_Stiff::BoxNode, QString::number(sideTop));
  EXPECT_EQ(group(1), kept);
  EXPECT_EQ(box(FM_Stiff::BoxNode).text(), QString::number(onLine));
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(), "Bad node !");
  EXPECT_NE(sideFoot, sideTop);

  // Node 0 changes nothing.
  enter(FM_Stiff::BoxNode, "0");
  EXPECT_EQ(group(1), kept);
}

TEST_F(StiffEdit, GroupBoxesWriteTheGroupOnly)
{
  box(FM_Stiff::BoxSpacing).setText("0.5");
  enter(FM_Stiff::BoxStart, "2");
  EXPECT_FLOAT_EQ(group(1).Start, 2.0f);
  EXPECT_FLOAT_EQ(group(1).Spac, 0.5f) << "every group box is read";
  EXPECT_EQ(group(1).Stiffeners.size(), 4u) << "the array keeps its size";
  EXPECT_FLOAT_EQ(stiffener(1, 3).Calc.S, 3.0f);
  EXPECT_EQ(Kespin::state().UndoText, "stiff. changes");

  // The group toolbars.
  struct Case
  {
    ZqToolbar* toolbar;
    int button;
    std::int32_t StiffGroupRecord::*field;
    std::int32_t code;
    const char* change;
  };
  const Case cases[] = {
      {form->SS_Cotation, 2, &StiffGroupRecord::Cot, 2, "stiff cotation change"},
      {form->SS_Cotation, 1, &StiffGroupRecord::Cot, 1, "stiff cotation change"},
      {form->SS_Direction, 1, &StiffGroupRecord::Dir, 1, "stiff direction change"},
      {form->SS_Side, 1, &StiffGroupRecord::Side, 2, "stiff side change"},
      {form->SS_Flange, 0, &StiffGroupRecord::Flange, -1, "stiff flange change"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    const SectionRecord before = section();
    click(*c.toolbar, c.button);
    EXPECT_EQ(group(1).*c.field, c.code);
    EXPECT_EQ(Kespin::state().UndoText, c.change);
    Mkespin::Undo();
    EXPECT_EQ(section(), before);
  }
  // A click on the pressed button tells nothing.
  Kespin::state().SectionModified = false;
  click(*form->SS_Cotation, 0);
  EXPECT_FALSE(Kespin::state().SectionModified);
}

TEST_F(StiffEdit, StiffenerBoxesWriteEverySelectedStiffener)
{
  // Stiffeners of both groups: the web shared, the flanges differing.
  stiffener(1, 1).Scant = {4, 300.0f, 12.0f, 90.0f, 15.0f};
  select({1, 4});
  ASSERT_TRUE(box(FM_Stiff::BoxFlangeWidth).text().isEmpty());
  enter(FM_Stiff::BoxWebHeight, "320");
  for (const auto& [g, i] : {std::pair{1, 1}, std::pair{2, 1}}) {
    EXPECT_EQ(stiffener(g, i).Scant.hweb, 320.0f);
    EXPECT_EQ(stiffener(g, i).Scant.tweb, 12.0f);
  }
  EXPECT_EQ(stiffener(1, 1).Scant.hflan, 90.0f) << "a blank box leaves its field";
  EXPECT_EQ(stiffener(2, 1).Scant.hflan, 100.0f);
  EXPECT_EQ(stiffener(1, 2).Scant.hweb, 200.0f) << "not selected";
  EXPECT_EQ(line(1), " 1  1 T 320×12 90×15");
  EXPECT_EQ(line(4), " 2  4 T 320×12 100×15");

  // The bracket boxes: a length rewrites no line of the bracket list, a
  // flange thickness rewrites the selected lines; neither recomputes.
  select({4});
  choose(*form->CB_Tab, 2);
  const QString before = line(4);
  stiffener(2, 1).Calc.S = 99.0f;
  enter(FM_Stiff::BoxBracketLength, "0.45");
  EXPECT_FLOAT_EQ(stiffener(2, 1).BrLen, 0.45f);
  EXPECT_EQ(line(4), before);
  click(*form->SS_Brack, 2);
  enter(FM_Stiff::BoxBracketFlangeThickness, "9");
  EXPECT_EQ(stiffener(2, 1).BrScant.tflan, 9.0f);
  EXPECT_EQ(line(4), " 2  4 T 150×10 0×9");
  EXPECT_EQ(stiffener(2, 1).Calc.S, 99.0f) << "no recomputation";

  enter(FM_Stiff::BoxSpanReduction, "0.2");
  EXPECT_FLOAT_EQ(stiffener(2, 1).SpanR, 0.2f);
}

TEST_F(StiffEdit, EfficiencyOptionsAndTypedEfficiency)
{
  // The special option with the box showing the panel's value starts from it.
  form->OP_Eff[1]->click();
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(stiffener(1, i).Beff, 90) << i;
  EXPECT_EQ(Kespin::state().UndoText, "stiff efficiency change");
  // The panel option: -1, the panel's value shown in the disabled box.
  form->OP_Eff[0]->click();
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(stiffener(1, i).Beff, -1) << i;
  EXPECT_FALSE(box(FM_Stiff::BoxEfficiency).isEnabled());
  EXPECT_EQ(box(FM_Stiff::BoxEfficiency).text(), "90");

  // Different efficiencies (box blank, neither option): the special option
  // gives 80.
  select({3, 4});
  ASSERT_TRUE(box(FM_Stiff::BoxEfficiency).text().isEmpty());
  form->OP_Eff[1]->click();
  EXPECT_EQ(stiffener(1, 3).Beff, 80);
  EXPECT_EQ(stiffener(2, 1).Beff, 80);

  // A value typed with neither option chosen ends in every selected
  // stiffener, the special option chosen, in one undo step.
  stiffener(1, 3).Beff = -1;
  select({3, 4});
  ASSERT_FALSE(form->OP_Eff[0]->isChecked());
  ASSERT_FALSE(form->OP_Eff[1]->isChecked());
  const SectionRecord before = section();
  enter(FM_Stiff::BoxEfficiency, "90");
  EXPECT_EQ(stiffener(1, 3).Beff, 90);
  EXPECT_EQ(stiffener(2, 1).Beff, 90);
  EXPECT_TRUE(form->OP_Eff[1]->isChecked());
  EXPECT_FALSE(form->OP_Eff[0]->isChecked());
  Mkespin::Undo();
  EXPECT_EQ(section(), before);
}

TEST_F(StiffEdit, ProfileTypeButtons)
{
  select({1, 3});
  ASSERT_EQ(pressed(*form->SS_type), (std::vector<bool>{true, true, false, false, false}));
  // A click on a button of a mixed selection gives every stiffener its type.
  click(*form->SS_type, 1);
  EXPECT_EQ(pressed(*form->SS_type), (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(stiffener(1, 1).Scant.Type, 2);
  EXPECT_EQ(stiffener(1, 3).Scant.Type, 2);
  EXPECT_EQ(line(1), " 1  1 B 200×10");
  EXPECT_EQ(Kespin::state().UndoText, "stiff type change");
  click(*form->SS_type, 3);
  EXPECT_EQ(stiffener(1, 1).Scant.Type, 4);
  EXPECT_TRUE(box(FM_Stiff::BoxFlangeWidth).isEnabled());

  // A release without a new press writes nothing and takes no undo step.
  Kespin::state().SectionModified = false;
  const SectionRecord before = section();
  click(*form->SS_type, 3);
  EXPECT_EQ(section(), before);
  EXPECT_FALSE(Kespin::state().SectionModified);
  EXPECT_EQ(pressed(*form->SS_type), (std::vector<bool>{false, false, false, true, false}));

  // The bracket types: the same rule, codes 1, 3 and 4.
  select({4});
  click(*form->SS_Brack, 1);
  EXPECT_EQ(stiffener(2, 1).BrScant.Type, 3);
  click(*form->SS_Brack, 2);
  EXPECT_EQ(stiffener(2, 1).BrScant.Type, 4);
  const SectionRecord kept = section();
  click(*form->SS_Brack, 2);
  EXPECT_EQ(section(), kept);
}

TEST_F(StiffEdit, BracketsAndASoftToeExcludeEachOther)
{
  // "At one end" for stiffeners 4 and 5, the second with a soft toe: No
  // leaves both without bracket.
  select({4, 5});
  prompts.answers = {WinPrompts::Answer::No};
  const SectionRecord before = section();
  choose(*form->CB_Brack, 1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, SoftToeWarning);
  EXPECT_EQ(prompts.messages[0].buttons, WinPrompts::Buttons::YesNo);
  EXPECT_EQ(prompts.messages[0].icon, WinPrompts::Icon::Critical);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(stiffener(2, i).Bracket, 0) << i;
    EXPECT_EQ(stiffener(2, i).BrScant.Type, 0) << i;
  }
  EXPECT_FLOAT_EQ(stiffener(2, 1).BrLen, 0.3f) << "the bracket's dimensions stay";
  EXPECT_EQ(stiffener(2, 1).BrScant.hweb, 150.0f);
  EXPECT_EQ(form->CB_Brack->currentIndex(), 0);
  EXPECT_EQ(stiffener(2, 2).TypeConn, 1);
  // One undo step for the whole edit.
  Mkespin::Undo();
  EXPECT_EQ(section(), before);

  // Yes keeps the bracket and the soft toe.
  select({4, 5});
  prompts.answers = {WinPrompts::Answer::Yes};
  choose(*form->CB_Brack, 2);
  EXPECT_EQ(stiffener(2, 1).Bracket, 2);
  EXPECT_EQ(stiffener(2, 2).Bracket, 2);
  EXPECT_EQ(stiffener(2, 2).TypeConn, 1);

  // "No bracket" clears the type, keeps the dimensions.
  choose(*form->CB_Brack, 0);
  EXPECT_EQ(stiffener(2, 1).Bracket, 0);
  EXPECT_EQ(stiffener(2, 1).BrScant.Type, 0);
  EXPECT_EQ(stiffener(2, 1).BrScant.hweb, 150.0f);
  EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST_F(StiffEdit, ASoftToeRefusedKeepsTheOthersConnection)
{
  // Stiffeners 4 (bracket), 1 and 2 (none) get a soft toe; No for the
  // first: it goes back to 0 and the ones after it keep their value.
  stiffener(1, 2).TypeConn = 0;
  select({1, 2, 4, 5});
  choose(*form->CB_Tab, 1);
  prompts.answers = {WinPrompts::Answer::No};
  choose(*form->CB_typeConn, 1);
  EXPECT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(stiffener(1, 1).TypeConn, 1);
  EXPECT_EQ(stiffener(1, 2).TypeConn, 1);
  EXPECT_EQ(stiffener(2, 1).TypeConn, 0);
  EXPECT_EQ(stiffener(2, 2).TypeConn, 1) << "kept, never the empty choice";
  EXPECT_EQ(form->CB_typeConn->currentIndex(), -1);
  EXPECT_EQ(Kespin::state().UndoText, "Type stiffeners connection");

  // Yes keeps it; no bracket asks nothing.
  prompts.answers = {WinPrompts::Answer::Yes};
  choose(*form->CB_typeConn, 1);
  EXPECT_EQ(stiffener(2, 1).TypeConn, 1);
  choose(*form->CB_typeConn, 0);
  for (const auto& [g, i] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}, std::pair{2, 2}})
    EXPECT_EQ(stiffener(g, i).TypeConn, 0);
  EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST_F(StiffEdit, MaterialChoice)
{
  choose(*form->CB_Tab, 1);
  select({1, 4});
  choose(*form->CB_Mat, 1);
  EXPECT_EQ(stiffener(1, 1).Mater, 1);
  EXPECT_EQ(stiffener(2, 1).Mater, 1);
  EXPECT_EQ(stiffener(1, 2).Mater, 0);
  EXPECT_EQ(Kespin::state().UndoText, "stiff material change");
  EXPECT_TRUE(line(1).contains("235")) << line(1).toStdString();
}

TEST_F(StiffEdit, EveryEditUndoesToTheRecordBeforeIt)
{
  struct Case
  {
    const char* what;
    std::function<void()> edit;
  };
  const Case cases[] = {
      {"number", [&] { enter(FM_Stiff::BoxNumber, "5"); }},
      {"start", [&] { enter(FM_Stiff::BoxStart, "1.5"); }},
      {"node", [&] { enter(FM_Stiff::BoxNode, "2"); }},
      {"web height", [&] { enter(FM_Stiff::BoxWebHeight, "250"); }},
      {"span reduction", [&] { enter(FM_Stiff::BoxSpanReduction, "0.1"); }},
      {"cotation", [&] { click(*form->SS_Cotation, 1); }},
      {"type", [&] { click(*form->SS_type, 4); }},
      {"bracket kind", [&] { choose(*form->CB_Brack, 2); }},
      {"material", [&] { choose(*form->CB_Mat, 2); }},
      {"connection", [&] { choose(*form->CB_typeConn, 1); }},
      {"special efficiency", [&] { form->OP_Eff[1]->click(); }},
      {"from previous", [&] {
         form->BT_Group[1]->click();
         group(2).Inod = 2;
         CtrlStiff::RecomputeStiffeners();
         Mkespin::ForgetUndo();
         form->OP_Fromnode[1]->click();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    section() = stiffenedSection();
    CtrlStiff::RecomputeStiffeners();
    CtrlStiff::ShowStiffForm(true);
    SectionRecord before = section();
    c.edit();
    if (std::string(c.what) == "from previous")
      before = Kespin::state().UndoSection;
    EXPECT_NE(section(), before) << "the edit changed nothing";
    Mkespin::Undo();
    EXPECT_EQ(section(), before);
  }
}

TEST_F(StiffEdit, NoCurrentPanelOrGroupChangesNothing)
{
  // Without a current group, the group edits.
  select({3, 4});
  ASSERT_EQ(panel().CurGroup, 0);
  Kespin::state().SectionModified = false;
  const SectionRecord before = section();
  box(FM_Stiff::BoxNumber).setText("7");
  form->FTX_Stiff_Change(FM_Stiff::BoxNumber);
  form->SS_Side->setBtnEnabled(1, true);
  click(*form->SS_Side, 1);
  form->OP_Fromnode[1]->setEnabled(true);
  form->OP_Fromnode[1]->click();
  EXPECT_EQ(section(), before);
  EXPECT_FALSE(Kespin::state().SectionModified);

  // Without a current panel, every edit.
  section().CurPanel = 0;
  const SectionRecord without = section();
  enter(FM_Stiff::BoxWebHeight, "250");
  click(*form->SS_type, 4);
  click(*form->SS_Brack, 0);
  form->OP_Eff[1]->click();
  choose(*form->CB_Mat, 2);
  choose(*form->CB_Brack, 2);
  choose(*form->CB_typeConn, 1);
  EXPECT_EQ(section(), without);
  EXPECT_FALSE(Kespin::state().SectionModified);
}

TEST_F(StiffEdit, FilledControlsWriteNothing)
{
  // Controls set by code while the form is filled raise no edit.
  Kespin::state().SectionModified = false;
  const SectionRecord before = section();
  select({4, 5});
  select({1});
  form->BT_Group[1]->click();
  form->BT_Group[0]->click();
  EXPECT_EQ(Kespin::state().SectionModified, false);
  SectionRecord after = section();
  // Only the selection flags and the current group follow the list.
  EXPECT_EQ(after.Panels[1].Groups[1].Stiffeners[1].Scant, before.Panels[1].Groups[1].Stiffeners[1].Scant);
  EXPECT_EQ(after.Panels[1].Groups[2].Stiffeners[1].Beff, 95);
  EXPECT_EQ(after.Panels[1].Groups[1].Start, 1.0f);
}

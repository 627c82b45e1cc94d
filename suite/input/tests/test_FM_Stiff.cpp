// The stiffener form's display: the current group, the selected stiffeners
// merged into one display (a field they differ on blank), which controls
// are enabled, the list modes and pages, and the navigation between groups.
#include "StiffFormFixture.h"

#include <QFontInfo>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>

using namespace KespInCore;

namespace {
using StiffDisplay = StiffFormTest;
} // namespace

TEST_F(StiffDisplay, ShowsTheCurrentGroup)
{
  EXPECT_EQ(box(FM_Stiff::BoxStart).text(), "1.000");
  EXPECT_EQ(box(FM_Stiff::BoxSpacing).text(), "1.000");
  EXPECT_EQ(box(FM_Stiff::BoxNumber).text(), "3");
  EXPECT_EQ(box(FM_Stiff::BoxNode).text(), "1");
  EXPECT_TRUE(form->OP_Fromnode[0]->isChecked());
  EXPECT_FALSE(form->OP_Fromnode[1]->isChecked());
  EXPECT_EQ(pressed(*form->SS_Cotation), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(pressed(*form->SS_Direction), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(pressed(*form->SS_Side), (std::vector<bool>{true, false}));
  EXPECT_EQ(pressed(*form->SS_Flange), (std::vector<bool>{false, true}));
  // The first group cannot continue from a previous one.
  EXPECT_FALSE(form->OP_Fromnode[1]->isEnabled());
  EXPECT_FALSE(form->BT_Group[0]->isEnabled());
  EXPECT_TRUE(form->BT_Group[1]->isEnabled());
  EXPECT_EQ(form->CB_Mat->count(), 3);

  // The next group: each toolbar shows its own code, the node box is empty.
  form->BT_Group[1]->click();
  EXPECT_EQ(panel().CurGroup, 2);
  EXPECT_EQ(box(FM_Stiff::BoxNumber).text(), "2");
  EXPECT_TRUE(box(FM_Stiff::BoxNode).text().isEmpty());
  EXPECT_FALSE(form->OP_Fromnode[0]->isChecked());
  EXPECT_TRUE(form->OP_Fromnode[1]->isChecked());
  EXPECT_EQ(pressed(*form->SS_Cotation), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(pressed(*form->SS_Direction), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(pressed(*form->SS_Side), (std::vector<bool>{false, true}));
  EXPECT_EQ(pressed(*form->SS_Flange), (std::vector<bool>{true, false}));
  EXPECT_TRUE(form->BT_Group[0]->isEnabled());
  EXPECT_FALSE(form->BT_Group[1]->isEnabled()) << "the last group";
  EXPECT_TRUE(form->OP_Fromnode[1]->isEnabled());
  // Its stiffeners are now the selection.
  EXPECT_FALSE(form->LI_Stiff->item(0)->isSelected());
  EXPECT_TRUE(form->LI_Stiff->item(3)->isSelected());
  EXPECT_EQ(stiffener(2, 2).Selected, SuiteTrue);
  EXPECT_EQ(stiffener(1, 1).Selected, SuiteFalse);
  EXPECT_FALSE(Kespin::filling());

  // A code without a button (distance kind 3) leaves its toolbar as it was.
  group(1).Cot = 3;
  form->BT_Group[0]->click();
  EXPECT_EQ(pressed(*form->SS_Cotation), (std::vector<bool>{false, true, false}));
}

TEST_F(StiffDisplay, ASelectionOverTwoGroupsLeavesNoCurrentGroup)
{
  select({2, 4});
  EXPECT_EQ(panel().CurGroup, 0);
  for (int i = FM_Stiff::BoxStart; i <= FM_Stiff::BoxNode; ++i) {
    EXPECT_FALSE(box(i).isEnabled()) << i;
    EXPECT_TRUE(box(i).text().isEmpty()) << i;
  }
  EXPECT_FALSE(form->OP_Fromnode[0]->isEnabled());
  EXPECT_FALSE(form->OP_Fromnode[1]->isEnabled());
  for (ZqToolbar* toolbar : {form->SS_Cotation, form->SS_Direction, form->SS_Side, form->SS_Flange})
    for (int b = 0; b < toolbar->Btns(); ++b)
      EXPECT_FALSE(toolbar->BtnEnabled(b)) << toolbar->objectName().toStdString();
  EXPECT_FALSE(form->BT_Group[0]->isEnabled());
  EXPECT_TRUE(form->BT_Group[1]->isEnabled());
  // The selection is read back into the stiffeners.
  EXPECT_EQ(stiffener(1, 1).Selected, SuiteFalse);
  EXPECT_EQ(stiffener(1, 2).Selected, SuiteTrue);
  EXPECT_EQ(stiffener(2, 1).Selected, SuiteTrue);

  // The stiffeners of one group again: it becomes current.
  select({4, 5});
  EXPECT_EQ(panel().CurGroup, 2);
  EXPECT_TRUE(box(FM_Stiff::BoxStart).isEnabled());
  EXPECT_EQ(box(FM_Stiff::BoxNumber).text(), "2");
}

TEST_F(StiffDisplay, SharedValuesShownDifferingOnesBlank)
{
  // Equal webs, different flanges.
  stiffener(2, 2).Scant.hflan = 120.0f;
  select({4, 5});
  EXPECT_EQ(box(FM_Stiff::BoxWebHeight).text(), "300");
  EXPECT_EQ(box(FM_Stiff::BoxWebThickness).text(), "12");
  EXPECT_TRUE(box(FM_Stiff::BoxFlangeWidth).text().isEmpty());
  EXPECT_EQ(box(FM_Stiff::BoxFlangeThickness).text(), "15");

  // Lengths within a thousandth are the same; whole numbers only when equal.
  stiffener(1, 1).Scant.hweb = 200.0004f;
  stiffener(1, 2).Beff = 96;
  stiffener(1, 1).Beff = 95;
  select({1, 2});
  EXPECT_FALSE(box(FM_Stiff::BoxWebHeight).text().isEmpty());
  EXPECT_TRUE(box(FM_Stiff::BoxEfficiency).text().isEmpty());
  EXPECT_TRUE(box(FM_Stiff::BoxEfficiency).isEnabled());
  EXPECT_FALSE(form->OP_Eff[0]->isChecked());
  EXPECT_FALSE(form->OP_Eff[1]->isChecked());

  // Nothing selected: every box blank, no type pressed.
  select({});
  for (int i = FM_Stiff::BoxWebHeight; i < FM_Stiff::BoxCount; ++i)
    EXPECT_TRUE(box(i).text().isEmpty()) << i;
  EXPECT_EQ(pressed(*form->SS_type), (std::vector<bool>(5, false)));
  EXPECT_EQ(form->CB_Mat->currentText(), " ");
  EXPECT_EQ(form->CB_typeConn->currentText(), " ");
}

TEST_F(StiffDisplay, TypeButtonsFollowTheTypesSelected)
{
  struct Case
  {
    const char* what;
    std::initializer_list<int> lines;
    std::vector<bool> types;
    bool web, flange;
  };
  const Case cases[] = {
      {"flat bars", {1, 2}, {true, false, false, false, false}, true, false},
      {"flat and bulb", {1, 3}, {true, true, false, false, false}, true, false},
      {"flat and T bar", {2, 4}, {true, false, false, true, false}, true, true},
      {"null", {5}, {false, false, false, false, true}, false, false},
  };
  stiffener(2, 2).Scant = {5, 0.0f, 0.0f, 0.0f, 0.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    select(c.lines);
    EXPECT_EQ(pressed(*form->SS_type), c.types);
    EXPECT_EQ(box(FM_Stiff::BoxWebHeight).isEnabled(), c.web);
    EXPECT_EQ(box(FM_Stiff::BoxWebThickness).isEnabled(), c.web);
    EXPECT_EQ(box(FM_Stiff::BoxFlangeWidth).isEnabled(), c.flange);
    EXPECT_EQ(box(FM_Stiff::BoxFlangeThickness).isEnabled(), c.flange);
    if (!c.web) {
      EXPECT_TRUE(box(FM_Stiff::BoxWebHeight).text().isEmpty());
    }
  }
  // A stiffener without scantling in the selection releases every button.
  stiffener(1, 2).Scant.Type = 0;
  select({1, 2, 3});
  EXPECT_EQ(pressed(*form->SS_type), (std::vector<bool>(5, false)));
  // A type no button stands for does not break the display.
  stiffener(1, 1).Scant.Type = 17;
  select({1});
  EXPECT_EQ(pressed(*form->SS_type), (std::vector<bool>(5, false)));
}

TEST_F(StiffDisplay, BracketPageFollowsTheBracketKind)
{
  select({4});
  EXPECT_EQ(form->CB_Brack->currentIndex(), 1);
  EXPECT_EQ(pressed(*form->SS_Brack), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(form->SS_Brack->isEnabled());
  EXPECT_EQ(box(FM_Stiff::BoxBracketLength).text(), "0.300");
  EXPECT_EQ(box(FM_Stiff::BoxBracketWebHeight).text(), "150");
  EXPECT_FALSE(box(FM_Stiff::BoxBracketFlangeWidth).isEnabled());

  // "No bracket" disables and empties the bracket controls.
  select({5});
  EXPECT_EQ(form->CB_Brack->currentIndex(), 0);
  EXPECT_EQ(pressed(*form->SS_Brack), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(form->SS_Brack->isEnabled());
  for (int i = FM_Stiff::BoxBracketLength; i <= FM_Stiff::BoxBracketFlangeThickness; ++i) {
    EXPECT_FALSE(box(i).isEnabled()) << i;
    EXPECT_TRUE(box(i).text().isEmpty()) << i;
  }
  // Different kinds: no entry.
  select({4, 5});
  EXPECT_EQ(form->CB_Brack->currentIndex(), -1);
}

TEST_F(StiffDisplay, MaterialEfficiencyAndConnection)
{
  // Group 1: default material, the panel's efficiency.
  EXPECT_EQ(form->CB_Mat->currentIndex(), 0);
  EXPECT_TRUE(form->CB_Mat->currentText().startsWith("(def: ")) << form->CB_Mat->currentText().toStdString();
  EXPECT_TRUE(form->OP_Eff[0]->isChecked());
  EXPECT_FALSE(form->OP_Eff[1]->isChecked());
  EXPECT_EQ(box(FM_Stiff::BoxEfficiency).text(), "90") << "the panel's";
  EXPECT_FALSE(box(FM_Stiff::BoxEfficiency).isEnabled());
  EXPECT_EQ(form->CB_typeConn->currentText(), "No Soft toe");

  select({4, 5});
  EXPECT_EQ(form->CB_Mat->currentIndex(), 2);
  EXPECT_TRUE(form->OP_Eff[1]->isChecked());
  EXPECT_EQ(box(FM_Stiff::BoxEfficiency).text(), "95");
  EXPECT_TRUE(box(FM_Stiff::BoxEfficiency).isEnabled());
  EXPECT_EQ(form->CB_typeConn->currentIndex(), 0);
  EXPECT_EQ(form->CB_typeConn->currentText(), " ") << "the connections differ";
  select({5});
  EXPECT_EQ(form->CB_typeConn->currentText(), "Soft toe");
  select({3, 4});
  EXPECT_EQ(form->CB_Mat->currentText(), " ") << "the materials differ";
}

TEST_F(StiffDisplay, AMaterialTheShipLacksIsShownUnknownAndKept)
{
  stiffener(1, 2).Mater = 5;
  select({2});
  EXPECT_EQ(stiffener(1, 2).Mater, 5) << "the record keeps its material";
  EXPECT_EQ(form->CB_Mat->currentIndex(), -1);
  EXPECT_EQ(form->CB_Mat->currentText(), "");
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(), "Material 5 : Unknown (stiff 2 in panel 1)");
  // Shown in a merged display too, the others untouched.
  select({1, 2});
  EXPECT_EQ(stiffener(1, 2).Mater, 5);
  EXPECT_EQ(stiffener(1, 1).Mater, 0);
}

TEST_F(StiffDisplay, ListModeChoosesPageAndConnectionFrame)
{
  EXPECT_EQ(form->CB_Tab->currentIndex(), 0);
  EXPECT_EQ(form->TAB_Stiff->currentIndex(), 0);
  EXPECT_TRUE(form->fraTypeConn->isHidden());
  EXPECT_EQ(form->LI_Stiff->selectionMode(), QAbstractItemView::ExtendedSelection);
  const QFont font = form->LI_Stiff->font();
  EXPECT_TRUE(QFontInfo(font).fixedPitch() || font.fixedPitch()) << "the lines are laid out in columns";
  const QStringList captions = {form->TAB_Stiff->tabText(0), form->TAB_Stiff->tabText(1), form->TAB_Stiff->tabText(2)};
  EXPECT_EQ(captions, (QStringList{"Scant", "Special", "Bracket"}));

  choose(*form->CB_Tab, 1);
  EXPECT_EQ(form->TAB_Stiff->currentIndex(), 1);
  EXPECT_FALSE(form->fraTypeConn->isHidden());
  EXPECT_EQ(line(1), " 1  1 (def) (pan)");
  EXPECT_TRUE(form->LI_Stiff->item(0)->isSelected()) << "the selection is kept";
  EXPECT_FALSE(form->LI_Stiff->item(3)->isSelected());

  choose(*form->CB_Tab, 2);
  EXPECT_EQ(form->TAB_Stiff->currentIndex(), 2);
  EXPECT_TRUE(form->fraTypeConn->isHidden());
  EXPECT_EQ(line(4), " 2  4 F 150×10");
  // A page chosen on the tabs changes the page only.
  form->TAB_Stiff->setCurrentIndex(1);
  EXPECT_EQ(form->CB_Tab->currentIndex(), 2);
  EXPECT_TRUE(form->fraTypeConn->isHidden());
  EXPECT_EQ(line(4), " 2  4 F 150×10");
}

TEST_F(StiffDisplay, StartOptionTakesAnUndoStep)
{
  // "from node" on a group that continues: node 1 of the panel proposed,
  // the group still continues.
  form->BT_Group[1]->click();
  form->OP_Fromnode[0]->click();
  EXPECT_EQ(box(FM_Stiff::BoxNode).text(), "1");
  EXPECT_EQ(group(2).Inod, 0);
  EXPECT_EQ(Kespin::state().UndoText, "stiff from node change");

  // "from previous stiffener" on group 1 is disabled; on group 2 after it
  // was given a node, it returns the group to continuing.
  group(2).Inod = 2;
  group(2).Ipan = 1;
  CtrlStiff::RecomputeStiffeners();
  const SectionRecord before = section();
  form->OP_Fromnode[1]->click();
  EXPECT_EQ(group(2).Inod, 0);
  EXPECT_TRUE(box(FM_Stiff::BoxNode).text().isEmpty());
  EXPECT_FLOAT_EQ(stiffener(2, 1).Calc.S, 4.0f) << "continues one spacing after stiffener 3";
  Mkespin::Undo();
  EXPECT_EQ(section(), before);
}

TEST_F(StiffDisplay, DirectoryButtonIsNotImplemented)
{
  const SectionRecord before = section();
  form->BT_Choose->click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Not implemented");
  EXPECT_EQ(section(), before);
}

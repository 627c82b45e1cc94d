// The node form: what it shows of the current node, which controls it
// enables for which node, and the edits it writes back.
#include "CtrlPhg.h"
#include "FM_Node.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MHyperShared.h"
#include "NodesFixture.h"
#include "OffscreenApplication.h"
#include "TheMain.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
using NodesFixture::node;

// GoogleTest builds a new fixture object for each test, but the section, mode and window pointers
// live in Kespin's globals. SetUp therefore resets them, and registers the form so that the free
// functions of CtrlPhg can reach it. Select mode and the node kind are set because RefreshNodeForm
// leaves the form alone in other states tested below.
class NodeForm : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Qt needs an application object before the first widget is constructed, so this precedes the
    // form.
    ensureApplication();
    Kespin::resetForTest();
    MHyperShared::ResetMainWindow();
    TheMain::Wire();
    form = std::make_unique<FM_Node>();
    // The fixture keeps ownership; the global only points at the form. TearDown resets the globals
    // before the member form is destroyed.
    Kespin::windows().node = form.get();
    Kespin::state().ObjectKind = Kespin::KindNodes;
    Kespin::state().MouseMode = Kespin::MouseSelect;
    section() = NodesFixture::threePanels();
  }
  void TearDown() override
  {
    TheMain::End();
    Kespin::resetForTest();
    MHyperShared::ResetMainWindow();
  }
  // This is the live section, not a copy: a test's writes are what the next filling shows, and
  // edits in the form appear here at once.
  static SectionRecord& section() { return Kespin::state().Section; }
  // Makes node n of panel p current and fills the form.
  void show(int p, int n)
  {
    // Panels and nodes count from 1, and each panel remembers its own current node. Both cursors
    // must be set before the refresh, which takes no arguments. Neither index is checked.
    section().CurPanel = static_cast<std::int16_t>(p);
    section().Panels[std::size_t(p)].CurNode = static_cast<std::int16_t>(n);
    CtrlPhg::RefreshNodeForm();
  }
  // The node is looked up through both cursors on each call, so after a move of CurPanel or
  // CurNode the same call gives another node.
  NodeRecord& current() { return section().Panels[std::size_t(section().CurPanel)].Nodes[std::size_t(section().Panels[std::size_t(section().CurPanel)].CurNode)]; }
  // The user replaces the text of a box.
  void type(ZqInput& box, const QString& text)
  {
    form->show();
    // A widget gets the keyboard focus only in an active window, so the form is shown and
    // activated before setFocus.
    QApplication::setActiveWindow(form.get());
    box.setFocus();
    // With the old text selected, the first key replaces it instead of adding to it.
    box.selectAll();
    QTest::keyClicks(&box, text);
    box.commit(); // the box left: the value is entered
  }

  // Declared before the form, so it is there first and outlives it: members are destroyed in
  // reverse order. It collects the messages that would otherwise be told to the user.
  WinPrompts::ScriptedPrompts prompts;
  std::unique_ptr<FM_Node> form;
};

TEST_F(NodeForm, ControlsAreThereWithTheirCaptions)
{
  // text() returns the caption with its ampersand, which marks the shortcut key and is not drawn:
  // "<&<" appears as "<<".
  EXPECT_EQ(form->BT_Inode[0]->text(), "<&<");
  EXPECT_EQ(form->BT_Inode[1]->text(), "&>>");
  EXPECT_EQ(form->OP_Knuckle->text(), "&Knuckle");
  EXPECT_EQ(form->BT_Corr->text(), "&Corrugated data...");
  EXPECT_EQ(form->BT_RoundWizard->text(), "Bilge &Wizard...");
  EXPECT_EQ(form->BT_Tools->text(), "T&ools...");
  // findChild searches by object name, so these two checks tie the names to the members: an array
  // element carries its index as a suffix, as in FTX_m_4 for FTX_m[4].
  EXPECT_EQ(form->findChild<ZqToolbar*>("SS_Curve"), form->SS_Curve);
  EXPECT_EQ(form->findChild<ZqInput*>("FTX_m_4"), form->FTX_m[4]);
  EXPECT_EQ(form->SS_Curve->Btns(), 4);
  EXPECT_EQ(form->SS_Inter->Btns(), 3);
  // The position codes 0 to 23, each carrying its code.
  ASSERT_EQ(form->CB_PosCode->count(), 24);
  // The code is read from the item's data, not from its caption, so a changed caption does not
  // disturb it.
  for (int i = 0; i < 24; ++i)
    EXPECT_EQ(form->CB_PosCode->itemData(i).toInt(), i);
}

TEST_F(NodeForm, FirstNodeOfAPanel)
{
  // A curve belongs to the node it ends at. The first node ends none, so it has no curve type, no
  // plate and no position code to choose.
  show(1, 1);
  EXPECT_FALSE(form->BT_Inode[0]->isEnabled());
  EXPECT_TRUE(form->BT_Inode[1]->isEnabled());
  EXPECT_FALSE(form->BT_RoundWizard->isEnabled());
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(form->SS_Curve->BtnEnabled(i));
    EXPECT_FALSE(form->SS_Curve->BtnValue(i));
  }
  EXPECT_EQ(form->LB_FirstNode->text(), "First node");
  // The plate number is the node number less one: node 1 gives 0, node 2 gives 1.
  EXPECT_EQ(form->LB_Plate->text(), "0");
  // -1 is Qt's index for no selection. Index 0 would be wrong here, as it stands for the valid
  // code 0.
  EXPECT_EQ(form->CB_PosCode->currentIndex(), -1);
  EXPECT_FALSE(form->CB_PosCode->isEnabled());
  EXPECT_EQ(form->LB_Inter->text(), "None");
  EXPECT_TRUE(form->FTX_m[FM_Node::BoxY]->isEnabled());
  EXPECT_EQ(form->FTX_m[FM_Node::BoxY]->text(), "0.000");
  // The flag is up only while code fills the controls; if it stayed up, later changes by the user
  // could not be told from a filling.
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(NodeForm, MiddleAndLastNodes)
{
  section().Panels[1].Nodes[2].PCod = 2;
  section().Panels[1].Nodes[2].Knuc = SuiteTrue;
  // Absn is entered by hand because this test does not call ComputeAbsNodes, which numbers the
  // nodes over all panels.
  section().Panels[1].Nodes[2].Absn = 2;
  show(1, 2);
  EXPECT_TRUE(form->BT_Inode[0]->isEnabled());
  EXPECT_TRUE(form->BT_Inode[1]->isEnabled());
  EXPECT_FALSE(form->BT_RoundWizard->isEnabled());
  EXPECT_TRUE(form->SS_Curve->BtnValue(FM_Node::ToolLine));
  EXPECT_EQ(form->LB_FirstNode->text(), "Line");
  EXPECT_EQ(form->LB_Node->text(), "2");
  EXPECT_EQ(form->LB_Plate->text(), "1");
  EXPECT_EQ(form->CB_PosCode->currentData().toInt(), 2);
  EXPECT_TRUE(form->CB_PosCode->isEnabled());
  EXPECT_TRUE(form->OP_Knuckle->isChecked());
  EXPECT_EQ(form->FTX_m[FM_Node::BoxY]->text(), "5.000");

  // Node 3 ends the panel, so there is no next node and the wizard becomes available. The knuckle
  // set on node 2 must not linger in the check box.
  show(1, 3);
  EXPECT_FALSE(form->BT_Inode[1]->isEnabled());
  EXPECT_TRUE(form->BT_RoundWizard->isEnabled());
  EXPECT_FALSE(form->OP_Knuckle->isChecked());
}

// Each curve type needs its own values: a tangent circle a corner and a radius, an arc a radius, a
// corrugation its data button, and a line none of them.
TEST_F(NodeForm, ValueBoxesFollowTheCurveType)
{
  struct Case
  {
    std::int32_t curve;
    bool tangent, radius, corrugation;
    const char* label;
  };
  const Case cases[] = {
      {NodeShape::Straight, false, false, false, "Line"},
      {NodeShape::Arc, false, true, false, "Arc"},
      {NodeShape::TangentCircle, true, true, false, "Tang. circle"},
      {NodeShape::Corrugation, false, false, true, "Corrugated"},
  };
  for (const Case& c : cases) {
    // The values are set for every type, the line included, so what is shown can depend on the
    // type alone and not on a value being zero.
    NodeRecord& last = section().Panels[2].Nodes[3];
    last.Shape.Cur = c.curve;
    last.Shape.yT = 11.0f;
    last.Shape.zT = 4.0f;
    last.Shape.R = 2.5f;
    show(2, 3);
    // isHidden() tells whether the control itself was hidden. isVisible() would not do, since it
    // is false for every child as long as the form is not shown.
    EXPECT_EQ(!form->FTX_m[FM_Node::BoxYTan]->isHidden(), c.tangent) << c.label;
    EXPECT_EQ(!form->FTX_m[FM_Node::BoxZTan]->isHidden(), c.tangent) << c.label;
    EXPECT_EQ(!form->LB_yTan->isHidden(), c.tangent) << c.label;
    EXPECT_EQ(!form->FTX_m[FM_Node::BoxR]->isHidden(), c.radius) << c.label;
    EXPECT_EQ(!form->LB_R->isHidden(), c.radius) << c.label;
    EXPECT_EQ(!form->BT_Corr->isHidden(), c.corrugation) << c.label;
    EXPECT_EQ(form->LB_FirstNode->text(), c.label);
    // The last node keeps its point editable, a tangent circle included.
    EXPECT_TRUE(form->FTX_m[FM_Node::BoxY]->isEnabled()) << c.label;
    // A tangent circle is no intersection.
    EXPECT_EQ(form->SS_Inter->BtnEnabled(FM_Node::ToolYEntered), !c.tangent) << c.label;
  }
  // The loop ended on the corrugation, so the type is set back. The corner and radius are still in
  // the record and appear with three decimals.
  section().Panels[2].Nodes[3].Shape.Cur = NodeShape::TangentCircle;
  show(2, 3);
  EXPECT_EQ(form->FTX_m[FM_Node::BoxYTan]->text(), "11.000");
  EXPECT_EQ(form->FTX_m[FM_Node::BoxZTan]->text(), "4.000");
  EXPECT_EQ(form->FTX_m[FM_Node::BoxR]->text(), "2.500");
}

TEST_F(NodeForm, ANodeBeforeATangentCircleIsFixed)
{
  // Node 2 is an ordinary point here; what locks it is the type of node 3, the curve that starts
  // from it.
  section().Panels[2].Nodes[3].Shape.Cur = NodeShape::TangentCircle;
  show(2, 2);
  EXPECT_FALSE(form->FTX_m[FM_Node::BoxY]->isEnabled());
  EXPECT_FALSE(form->FTX_m[FM_Node::BoxZ]->isEnabled());
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(form->SS_Inter->BtnEnabled(i));
  // So is a tangent circle that is not the last node.
  section().Panels[2].Nodes[2].Shape.Cur = NodeShape::TangentCircle;
  // Node 3 becomes a line again so that only node 2's own type can lock the box now.
  section().Panels[2].Nodes[3].Shape.Cur = NodeShape::Straight;
  show(2, 2);
  EXPECT_FALSE(form->FTX_m[FM_Node::BoxY]->isEnabled());
}

TEST_F(NodeForm, IntersectionKinds)
{
  // Needed before the filling: the form shows the numbers over all panels, and a linked node takes
  // the number of the node it stands on.
  GrKesp::ComputeAbsNodes(section().Panels, section().NPanels);
  // Takes the place of node 2 of panel 1: no number of its own.
  show(3, 1);
  // The node is number 1 in its panel, but the label gives its number over all panels, that of
  // node 2 of panel 1.
  EXPECT_EQ(form->LB_Node->text(), "2");
  EXPECT_FALSE(form->FTX_inode->isHidden());
  EXPECT_FALSE(form->PIC_With->isHidden());
  EXPECT_TRUE(form->PIC_Inter->isHidden());
  EXPECT_EQ(form->FTX_inode->text(), "2");
  EXPECT_FALSE(form->FTX_m[FM_Node::BoxY]->isEnabled());
  EXPECT_FALSE(form->FTX_m[FM_Node::BoxZ]->isEnabled());
  EXPECT_TRUE(form->SS_Inter->BtnValue(FM_Node::ToolNode));
  EXPECT_EQ(form->LB_Inter->text(), "Inter. with existing node");

  // Z entered on plate 1 of panel 2.
  show(3, 3);
  EXPECT_TRUE(form->FTX_inode->isHidden());
  EXPECT_FALSE(form->PIC_Inter->isHidden());
  EXPECT_FALSE(form->FTX_m[FM_Node::BoxY]->isEnabled());
  EXPECT_TRUE(form->FTX_m[FM_Node::BoxZ]->isEnabled());
  // Combo rows count from 0 and panels from 1, so panel 2 is row 1. Panel 2 has three nodes and
  // thus two plates; plate 1 is row 0.
  EXPECT_EQ(form->CB_Ipanel->count(), 3);
  EXPECT_EQ(form->CB_Ipanel->currentIndex(), 1);
  EXPECT_EQ(form->CB_Inode->count(), 2);
  EXPECT_EQ(form->CB_Inode->currentIndex(), 0);
  EXPECT_TRUE(form->SS_Inter->BtnValue(FM_Node::ToolZEntered));
  EXPECT_FALSE(form->SS_Inter->BtnValue(FM_Node::ToolNode));
  EXPECT_EQ(form->LB_Inter->text(), "z entered, y computed");

  // Y entered.
  show(3, 4);
  // The reverse of the case before: the entered coordinate is open and the computed one locked.
  // Row 1 stands for plate 2.
  EXPECT_TRUE(form->FTX_m[FM_Node::BoxY]->isEnabled());
  EXPECT_FALSE(form->FTX_m[FM_Node::BoxZ]->isEnabled());
  EXPECT_EQ(form->CB_Inode->currentIndex(), 1);
}

TEST_F(NodeForm, NotFilledInAnotherModeOrKind)
{
  show(1, 2);
  const QString shown = form->FTX_m[FM_Node::BoxY]->text();
  // Node 3 lies at another Y than node 2, so a filling that took place would change the text. An
  // unchanged text proves there was none.
  section().Panels[1].CurNode = 3;
  Kespin::state().MouseMode = Kespin::MouseInsertNode;
  CtrlPhg::RefreshNodeForm();
  EXPECT_EQ(form->FTX_m[FM_Node::BoxY]->text(), shown);
  // The mode goes back to Select so that only the object kind can hold back the next refresh.
  Kespin::state().MouseMode = Kespin::MouseSelect;
  Kespin::state().ObjectKind = Kespin::KindPanels;
  CtrlPhg::RefreshNodeForm();
  EXPECT_EQ(form->FTX_m[FM_Node::BoxY]->text(), shown);
}

TEST_F(NodeForm, APanelWithoutNodesIsTold)
{
  section().Panels[2] = NodesFixture::panel("Empty", {});
  show(1, 2);
  const QString shown = form->FTX_m[FM_Node::BoxY]->text();
  // CurPanel is set directly, since show() would also choose a current node, and this panel has
  // none.
  section().CurPanel = 2;
  CtrlPhg::RefreshNodeForm();
  // This stops the test before messages[0] is read from an empty list.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "No node on this panel 2 !");
  EXPECT_EQ(form->FTX_m[FM_Node::BoxY]->text(), shown);
  // The early way out must leave the flag down as well, not only a complete filling.
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(NodeForm, PreviousAndNextStayWithinThePanel)
{
  show(1, 2);
  QTest::mouseClick(form->BT_Inode[1], Qt::LeftButton);
  EXPECT_EQ(section().Panels[1].CurNode, 3);
  // The button moves the cursor and also fills the form again, so the box has gone from 5.000 to
  // 10.000.
  EXPECT_EQ(form->FTX_m[FM_Node::BoxY]->text(), "10.000");
  // Disabled on the last node; a request past it is ignored all the same.
  form->BT_Inode[1]->click();
  EXPECT_EQ(section().Panels[1].CurNode, 3);
  show(1, 1);
  form->BT_Inode[0]->click();
  EXPECT_EQ(section().Panels[1].CurNode, 1);
}

TEST_F(NodeForm, TypedCoordinatesGoIntoTheNode)
{
  show(1, 2);
  type(*form->FTX_m[FM_Node::BoxY], "6.25");
  type(*form->FTX_m[FM_Node::BoxZ], "-0.5");
  EXPECT_FLOAT_EQ(current().y, 6.25f);
  EXPECT_FLOAT_EQ(current().z, -0.5f);
  // The text typed stays as typed while the user is in the box.
  EXPECT_EQ(form->FTX_m[FM_Node::BoxZ]->text(), "-0.5");
  // Entering a coordinate must leave the curve type as it was.
  EXPECT_EQ(current().Shape.Cur, NodeShape::Straight);
}

TEST_F(NodeForm, ReadingBackWithoutACurveGivesNoCurve)
{
  NodeRecord& n = section().Panels[1].Nodes[2];
  // The node starts with a type and its data, so the reading back has something to clear in both.
  n.Shape.Cur = NodeShape::Corrugation;
  n.Shape.Corr = CorrugationRecord{};
  show(1, 2);
  // With the flag up, the button changes are not taken for edits by the user. The record stays as
  // it is until GetNodeControls is called below.
  Kespin::setFilling(true);
  for (int i = 0; i < 4; ++i)
    form->SS_Curve->setBtnValue(i, false);
  Kespin::setFilling(false);
  // This runs opposite to RefreshNodeForm: it takes the state of the controls and writes it into
  // the current node.
  CtrlPhg::GetNodeControls();
  EXPECT_EQ(current().Shape.Cur, NodeShape::FirstNode);
  EXPECT_FALSE(current().Shape.Corr.has_value());
}

TEST_F(NodeForm, ReadingBackACorrugationWithoutDataGivesASizedPointList)
{
  NodeRecord& n = section().Panels[1].Nodes[2];
  // The button will claim a corrugation while the record holds no data for it, so the reading back
  // has to create the data.
  n.Shape.Corr.reset();
  show(1, 2);
  Kespin::setFilling(true);
  for (int i = 0; i < 4; ++i)
    form->SS_Curve->setBtnValue(i, i == FM_Node::ToolCorrugated);
  Kespin::setFilling(false);
  CtrlPhg::GetNodeControls();
  ASSERT_EQ(current().Shape.Cur, NodeShape::Corrugation);
  ASSERT_TRUE(current().Shape.Corr.has_value());
  // The points run from index 0 to Ncorr + 4, which makes Ncorr + 5 of them. A shorter list would
  // be read past its end.
  EXPECT_EQ(current().Shape.Corr->Points.size(), std::size_t(current().Shape.Corr->Ncorr) + 5);
}

TEST_F(NodeForm, ABadNodeNumberFreesTheNode)
{
  GrKesp::ComputeAbsNodes(section().Panels, section().NPanels);
  show(3, 1);
  // Panel 1 has the numbers 1 to 3 and panel 2 starts on its last node, so number 4 is node 2 of
  // panel 2.
  type(*form->FTX_inode, "4");
  EXPECT_EQ(current().Inter, 3);
  EXPECT_EQ(current().Ipan, 2);
  EXPECT_EQ(current().Inod, 2);
  // The box holds numbers up to the highest node number; no node has 0.
  type(*form->FTX_inode, "0");
  // Inter 0 means a free node, 3 a node placed on an existing one.
  EXPECT_EQ(current().Inter, 0);
  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_EQ(prompts.messages.back().text, "Bad node !");
}

TEST_F(NodeForm, PositionCodeAndKnuckle)
{
  show(1, 2);
  form->CB_PosCode->setCurrentIndex(4);
  // Choosing an entry stores its code at once; no further call is needed.
  EXPECT_EQ(current().PCod, 4);
  // Panel 1's node 3 lies where the first node of panel 2 lies, and a
  // third panel's node is put there too: all three take the knuckle.
  section().Panels[3].Nodes[3].y = 10.0f;
  section().Panels[3].Nodes[3].z = 0.0f;
  show(1, 3);
  QTest::mouseClick(form->OP_Knuckle, Qt::LeftButton);
  // The knuckle belongs to the point, not to one node: nodes at (10, 0) take it in all three
  // panels, while node 2 at Y 5 keeps its own.
  EXPECT_EQ(section().Panels[1].Nodes[3].Knuc, SuiteTrue);
  EXPECT_EQ(section().Panels[2].Nodes[1].Knuc, SuiteTrue);
  EXPECT_EQ(section().Panels[3].Nodes[3].Knuc, SuiteTrue);
  EXPECT_EQ(section().Panels[1].Nodes[2].Knuc, SuiteFalse);
}

TEST_F(NodeForm, CorrugatedCurveGetsItsDefaultDescription)
{
  show(1, 2);
  // While a pick is pending the edit is not followed by a recomputation,
  // which would fit the count of corrugations to the piece: the record
  // holds what the tool set.
  Kespin::state().MouseMode = Kespin::MousePlaceNode;
  form->SS_Curve->setBtnValue(FM_Node::ToolCorrugated, true);
  EXPECT_EQ(current().Shape.Cur, NodeShape::Corrugation);
  ASSERT_TRUE(current().Shape.Corr.has_value());
  // c refers into the node's record. Choosing the line below drops that data, so c must not be
  // used after it.
  const CorrugationRecord& c = *current().Shape.Corr;
  EXPECT_FLOAT_EQ(c.x0, 0.0f);
  EXPECT_FLOAT_EQ(c.h0, 0.5f);
  EXPECT_FLOAT_EQ(c.x1, 0.1f);
  EXPECT_FLOAT_EQ(c.x2, 0.1f);
  EXPECT_FLOAT_EQ(c.h1, 1.0f);
  EXPECT_EQ(c.Ncorr, 5);
  EXPECT_EQ(c.Points.size(), 10u) << "points 0 to Ncorr + 4";

  // The pending mode must end first, or show() would not fill the form.
  Kespin::state().MouseMode = Kespin::MouseSelect;
  show(1, 2);
  ASSERT_TRUE(form->SS_Curve->BtnValue(FM_Node::ToolCorrugated));
  form->SS_Curve->setBtnValue(FM_Node::ToolLine, true);
  EXPECT_EQ(current().Shape.Cur, NodeShape::Straight);
  // The data goes with the type: a line must not keep a corrugation.
  EXPECT_FALSE(current().Shape.Corr.has_value());
  EXPECT_FALSE(form->SS_Curve->BtnValue(FM_Node::ToolCorrugated)); // filled again
  // A release sets nothing.
  form->SS_Curve->setBtnValue(FM_Node::ToolLine, false);
  EXPECT_EQ(current().Shape.Cur, NodeShape::Straight);
}

TEST_F(NodeForm, IntersectionToolsStartAPick)
{
  struct Case
  {
    int tool;
    std::int32_t mode;
    const char* prompt;
  };
  const Case cases[] = {
      {FM_Node::ToolYEntered, Kespin::MouseIntersectY, "Click on panel..."},
      {FM_Node::ToolZEntered, Kespin::MouseIntersectZ, "Click on panel..."},
      {FM_Node::ToolNode, Kespin::MousePickNode, "Click on node..."},
  };
  for (const Case& c : cases) {
    // The round before left a pick pending, in which the form is not filled, so each round returns
    // to Select first.
    Kespin::state().MouseMode = Kespin::MouseSelect;
    show(1, 2);
    form->SS_Inter->setBtnValue(c.tool, true);
    EXPECT_EQ(Kespin::state().MouseMode, c.mode);
    EXPECT_EQ(form->LB_Inter->text(), c.prompt);
    // The toolbar is locked while a pick is pending, so a second one cannot be started on top of
    // it.
    EXPECT_FALSE(form->SS_Inter->isEnabled());
  }
  // The next filling makes the toolbar usable again.
  Kespin::state().MouseMode = Kespin::MouseSelect;
  show(1, 2);
  EXPECT_TRUE(form->SS_Inter->isEnabled());
}

TEST_F(NodeForm, ReleasingTheIntersectionToolFreesTheNode)
{
  show(3, 3);
  // Unlike the curve buttons, where a release sets nothing, releasing this one is an edit: it
  // removes the intersection.
  form->SS_Inter->setBtnValue(FM_Node::ToolZEntered, false);
  EXPECT_EQ(current().Inter, 0);
}

TEST_F(NodeForm, ChoosingThePanelAndPlateOfAnIntersection)
{
  show(3, 3);
  form->CB_Ipanel->setCurrentIndex(0);
  EXPECT_EQ(current().Ipan, 1);
  // Another panel starts at its first plate, since the old plate number need not exist there.
  EXPECT_EQ(current().Inod, 1);
  EXPECT_EQ(form->CB_Inode->count(), 2);
  form->CB_Inode->setCurrentIndex(1);
  EXPECT_EQ(current().Ipan, 1);
  EXPECT_EQ(current().Inod, 2);
}
TEST_F(NodeForm, EnterMovesTheFocusToTheNextBox)
{
  show(1, 2);
  form->show();
  QApplication::setActiveWindow(form.get());
  form->FTX_m[FM_Node::BoxY]->setFocus();
  QTest::keyClick(form->FTX_m[FM_Node::BoxY], Qt::Key_Return);
  EXPECT_TRUE(form->FTX_m[FM_Node::BoxZ]->hasFocus());
  // Enter moves only the focus here; the current node stays.
  EXPECT_EQ(section().Panels[1].CurNode, 2);
}
} // namespace

// The contour node editor: showing a node, storing what is typed or
// clicked, refusing what is not a number, walking along the contour, and
// appending, inserting and removing nodes, with the search of a free place
// for an appended node.

#include "BhaMethod.h"
#include "FM_Node.h"
#include "SeptinFixture.h"
#include "SuiteProgram.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// One point the place search asked about, with the hit tolerance it used. Tests collect these to
// follow the path of the search, not just its result.
struct FmNodeTried
{
  float y, z, tolerance;
};

// Sets only the position and the curve type; a test that needs a tangent point or a radius fills
// them in afterwards.
NodeRecord fmNodeAt(float y, float z, std::int32_t curve = NodeShape::Straight)
{
  NodeRecord node;
  node.y = y;
  node.z = z;
  node.Shape.Cur = curve;
  return node;
}

// One decimal exactly, as the place search rounds every point it tries.
bool fmNodeOnTenths(float value)
{
  // A float cannot hold most tenths exactly, so ten times the value is compared with the nearest
  // whole number within a small margin.
  return std::fabs(value * 10.0f - std::round(value * 10.0f)) < 1e-3f;
}

// Sets up the node form inside a shown client window and gives the tests short ways to build a
// contour, to reach its nodes and to type into the boxes. Node numbers start at 1 throughout,
// because element 0 of an outline is a placeholder.
class FM_NodeTest : public SeptinFixture
{
protected:
  void SetUp() override
  {
    SeptinFixture::SetUp();
    BhaProgram::currentKind() = 2;
    BhaProgram::window().RefreshMenuToolBar = [this] { ++menuRefreshes; };
    form = dynamic_cast<FM_Node*>(BhaProgramControls::GetObjectForm(2));
    // The cast gives null when the program returns another kind of form. A fatal failure in SetUp
    // also keeps the test body from running with that null pointer.
    ASSERT_NE(form, nullptr);
    client->show();
    // Qt gives the keyboard focus only within the active window, and several tests check which box
    // has it.
    QApplication::setActiveWindow(client.get());
  }

  // An arrangement of one bulkhead with these nodes (none: never
  // dimensioned), drawn 30 m wide and 20 m high, node `current` shown.
  void useContour(const std::vector<NodeRecord>& nodes, std::int16_t current = 1)
  {
    BhaRecord& arrangement = bha();
    arrangement = BhaRecord{};
    arrangement.FrameBreadth = 30.0f;
    arrangement.FrameDepth = 20.0f;
    // Two elements, for the placeholder at index 0 and the one bulkhead at index 1.
    arrangement.Bulkheads.resize(2);
    arrangement.CurBulkhead = 1;
    BulkheadRecord& bulkhead = arrangement.Bulkheads[1];
    bulkhead.Name = "Hold";
    // Without nodes the outline stays completely empty, not even holding the placeholder. That is
    // how a bulkhead looks before it has been dimensioned.
    if (!nodes.empty()) {
      bulkhead.Outline.resize(1);
      bulkhead.Outline.insert(bulkhead.Outline.end(), nodes.begin(), nodes.end());
    }
    bulkhead.CurNode = current;
    // The nodes were just replaced, so geometry computed for an earlier contour must not pass as
    // current.
    BhaProgram::state().GeometryValid = false;
  }

  // Refers into the arrangement's own list, so the reference must not be kept across useContour,
  // which replaces the whole arrangement.
  BulkheadRecord& hold() { return bha().Bulkheads[1]; }
  int nodes() { return SuiteList::upperBound(hold().Outline); }
  // Uses at(), which throws for a number beyond the contour, so a wrong count ends the test with
  // an error.
  const NodeRecord& node(int k) { return hold().Outline.at(static_cast<std::size_t>(k)); }
  ZqInput* box(int index) { return form->FTX_m[static_cast<std::size_t>(index)]; }

  // What the user does: the box's text replaced by typing, then Enter.
  void typeInto(int index, const QString& text)
  {
    box(index)->selectAll();
    QTest::keyClicks(box(index), text);
    // Enter finishes the input. Until then the typed text is only in the box.
    QTest::keyClick(box(index), Qt::Key_Return);
  }

  // The toolbar's buttons are found by their object names, "Btn_" and the index; an unknown index
  // gives null.
  QToolButton* curveButton(int index) { return form->SS_Curve->findChild<QToolButton*>(QStringLiteral("Btn_%1").arg(index)); }

  FM_Node* form = nullptr;
  // Goes up when the menu and toolbar are refreshed, which serves as the sign that a full refresh
  // ran and not just one of this form.
  int menuRefreshes = 0;
};
} // namespace

// --- Showing a node -------------------------------------------------------------

TEST_F(FM_NodeTest, AContourWithoutNodesDisablesTheForm)
{
  struct Case
  {
    const char* what;
    // The two empty contours differ in size, 0 and 1, but both have no node. Code that tested the
    // list for being empty would miss the second.
    bool emptied; // the only node removed: the list keeps its unused element
  };
  for (const Case& c : {Case{"never dimensioned", false}, Case{"last node removed", true}}) {
    SCOPED_TRACE(c.what);
    useContour({fmNodeAt(2.0f, 3.0f)});
    form->RefreshControls();
    // The form has to be enabled first; otherwise the disabled state checked below could be left
    // over from before.
    ASSERT_TRUE(box(FM_Node::BoxY)->isEnabled());
    if (c.emptied) {
      // RemoveItem asks before it erases, so the answer has to be waiting before the call.
      prompts.answers = {WinPrompts::Answer::Yes};
      form->RemoveItem();
    } else {
      hold().Outline.clear();
    }
    form->RefreshControls();
    EXPECT_EQ(form->LB_Plate->text(), "");
    EXPECT_TRUE(box(FM_Node::BoxY)->text().isEmpty());
    for (QWidget* control :
         {static_cast<QWidget*>(box(FM_Node::BoxY)), static_cast<QWidget*>(box(FM_Node::BoxZ)), static_cast<QWidget*>(form->BT_Inode[0]),
          static_cast<QWidget*>(form->BT_Inode[1]), static_cast<QWidget*>(curveButton(0))})
      EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // With no node there is nothing to remove or to insert in front of; appending has to stay
    // possible to start a contour.
    EXPECT_FALSE(form->CanRemove());
    EXPECT_FALSE(form->CanInsert());
    EXPECT_TRUE(form->CanAdd());
    EXPECT_FALSE(BhaProgram::busy());
  }
}

TEST_F(FM_NodeTest, ShowsTheCurrentNodeAndItsCurve)
{
  struct Case
  {
    std::int32_t curve;
    int pressed;
    const char* name;
    bool circlePanel;
    bool tangentEnabled;
  };
  // A first node and a corrugation have no button of their own and press the line button; only the
  // name beside it tells them apart from a plain line.
  const Case cases[] = {
      {NodeShape::FirstNode, FM_Node::ButtonLine, "First Node", false, true},
      {NodeShape::Straight, FM_Node::ButtonLine, "Line", false, true},
      {NodeShape::Arc, FM_Node::ButtonArc, "Circle", true, false},
      {NodeShape::TangentCircle, FM_Node::ButtonTangentArc, "Tang. Circle", true, true},
      {NodeShape::Corrugation, FM_Node::ButtonLine, "Corrugated", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NodeRecord shown = fmNodeAt(2.5f, 7.25f, c.curve);
    shown.Shape.yT = 1.5f;
    shown.Shape.zT = 6.0f;
    shown.Shape.R = 0.75f;
    // The node under test is the second one, with a regular first node before it, so that it can
    // show any curve type.
    useContour({fmNodeAt(0.0f, 0.0f, NodeShape::FirstNode), shown}, 2);
    form->RefreshControls();
    EXPECT_EQ(form->LB_Plate->text(), "2");
    EXPECT_EQ(box(FM_Node::BoxY)->text(), "2.500");
    EXPECT_EQ(box(FM_Node::BoxZ)->text(), "7.250");
    EXPECT_EQ(box(FM_Node::BoxRadius)->text(), "0.750");
    for (int b = 0; b < 4; ++b)
      EXPECT_EQ(form->SS_Curve->BtnValue(b), b == c.pressed) << "button " << b;
    EXPECT_EQ(form->LB_FirstNode->text().toStdString(), c.name);
    // isVisibleTo asks whether the panel would show if the form did, so the result does not depend
    // on the windows around it.
    EXPECT_EQ(form->PAN_Circle->isVisibleTo(form), c.circlePanel);
    if (c.circlePanel) {
      // A plain arc is given by its radius alone, so its tangent boxes are locked; a tangent arc
      // needs the tangent point and opens them.
      EXPECT_EQ(box(FM_Node::BoxYTan)->isEnabled(), c.tangentEnabled);
      EXPECT_EQ(box(FM_Node::BoxZTan)->isEnabled(), c.tangentEnabled);
      EXPECT_TRUE(box(FM_Node::BoxRadius)->isEnabled());
    }
    EXPECT_FALSE(BhaProgram::busy());
  }
}

TEST_F(FM_NodeTest, NodeButtonsStopAtTheEndsOfTheContour)
{
  struct Case
  {
    std::int16_t current;
    bool back, forward;
    const char* plate;
  };
  const Case cases[] = {
      {1, false, true, "1"},
      {2, true, true, "2"},
      {3, true, false, "3"},
      // An index outside the contour shows the first node.
      {0, false, true, "1"},
      {7, false, true, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    useContour({fmNodeAt(0, 0, 0), fmNodeAt(4, 0), fmNodeAt(4, 6)}, c.current);
    form->RefreshControls();
    // Index 0 is the button to the previous node and index 1 the one to the next.
    EXPECT_EQ(form->BT_Inode[0]->isEnabled(), c.back);
    EXPECT_EQ(form->BT_Inode[1]->isEnabled(), c.forward);
    EXPECT_EQ(form->LB_Plate->text().toStdString(), c.plate);
  }
  // No bulkhead current yet: the first one is taken.
  useContour({fmNodeAt(0, 0, 0), fmNodeAt(4, 0)});
  bha().CurBulkhead = 0;
  form->RefreshControls();
  // The choice is written back into the arrangement; it is not a matter of the display alone.
  EXPECT_EQ(bha().CurBulkhead, 1);
  EXPECT_EQ(form->LB_Plate->text(), "1");
}

TEST_F(FM_NodeTest, NodeButtonsWalkAlongTheImportedHold)
{
  importSection(2);
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  ASSERT_NE(bulkhead, nullptr);
  const int count = SuiteList::upperBound(bulkhead->Outline);
  ASSERT_GE(count, 3);
  bulkhead->CurNode = 1;
  form->RefreshControls();
  for (int k = 2; k <= count; ++k) {
    // A click on a disabled button does nothing, so the walk stops here with the node number and
    // not with a confusing mismatch further on.
    ASSERT_TRUE(form->BT_Inode[1]->isEnabled()) << k;
    QTest::mouseClick(form->BT_Inode[1], Qt::LeftButton);
    EXPECT_EQ(bulkhead->CurNode, k);
    EXPECT_EQ(form->LB_Plate->text().toInt(), k);
    // The box shows three decimals, so the expected text is formatted the same way from the stored
    // value.
    EXPECT_EQ(box(FM_Node::BoxZ)->text(), QString::number(static_cast<double>(bulkhead->Outline[static_cast<std::size_t>(k)].z), 'f', 3));
  }
  EXPECT_FALSE(form->BT_Inode[1]->isEnabled());
  QTest::mouseClick(form->BT_Inode[0], Qt::LeftButton);
  // One step back from the last node, which also shows that the back button was enabled at the end
  // of the contour.
  EXPECT_EQ(bulkhead->CurNode, count - 1);
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty()); // walking changes nothing
}

// --- Storing what is typed or clicked ----------------------------------------------

TEST_F(FM_NodeTest, TypedValueIsStoredWithAnUndoStep)
{
  struct Case
  {
    int box;
    // Pointers to members let one loop cover fields of two structures. In each row one of the two
    // is null, and the check below reads through the other.
    float NodeRecord::*field; // null: a field of the shape
    float NodeShape::*shapeField;
    // A tangent arc places its node from the tangent point, so its
    // position is typed on an arc through a radius.
    std::int32_t curve;
  };
  const Case cases[] = {
      {FM_Node::BoxY, &NodeRecord::y, nullptr, NodeShape::Arc},
      {FM_Node::BoxZ, &NodeRecord::z, nullptr, NodeShape::Arc},
      {FM_Node::BoxYTan, nullptr, &NodeShape::yT, NodeShape::TangentCircle},
      {FM_Node::BoxZTan, nullptr, &NodeShape::zT, NodeShape::TangentCircle},
      {FM_Node::BoxRadius, nullptr, &NodeShape::R, NodeShape::Arc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    NodeRecord arc = fmNodeAt(4.0f, 2.0f, c.curve);
    arc.Shape.yT = 4.0f;
    arc.Shape.zT = 0.0f;
    // The node at (4, 2) can be reached from (0, 0) with this radius: the distance is about 4.47,
    // less than twice 5.
    arc.Shape.R = 5.0f;
    useContour({fmNodeAt(0, 0, 0), arc, fmNodeAt(4, 6)}, 2);
    // The full refresh comes before the baseline is taken, so what it computes and counts is not
    // blamed on the typing.
    BhaProgramControls::RefreshAll();
    const int refreshesBefore = menuRefreshes;
    const BhaRecord before = bha();

    typeInto(c.box, "3.25");

    const NodeRecord& stored = node(2);
    EXPECT_FLOAT_EQ(c.field ? stored.*(c.field) : stored.Shape.*(c.shapeField), 3.25f);
    EXPECT_EQ(stored.Shape.Cur, c.curve);
    EXPECT_EQ(BhaProgram::state().UndoLabel, "Node data changes");
    // The undo copy must hold the nodes as they were before the value was stored, so the step can
    // be taken back.
    EXPECT_EQ(BhaProgram::state().UndoBha.Bulkheads[1].Outline, before.Bulkheads[1].Outline);
    EXPECT_GT(menuRefreshes, refreshesBefore); // the whole refresh ran
    EXPECT_EQ(box(c.box)->text(), "3.250");
    EXPECT_TRUE(BhaProgram::state().GeometryValid);
  }
}

TEST_F(FM_NodeTest, LeavingABoxStoresItsValue)
{
  useContour({fmNodeAt(0, 0, 0), fmNodeAt(4, 0)}, 2);
  BhaProgramControls::RefreshAll();
  box(FM_Node::BoxZ)->setFocus();
  // A box can only be left if it had the focus, so this is made certain before anything is typed.
  ASSERT_TRUE(box(FM_Node::BoxZ)->hasFocus());
  box(FM_Node::BoxZ)->selectAll();
  QTest::keyClicks(box(FM_Node::BoxZ), "-1.5");
  // Half-typed, nothing is stored yet.
  EXPECT_FLOAT_EQ(node(2).z, 0.0f);
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
  // Moving the focus away is enough to store the value; Enter is not pressed in this test.
  box(FM_Node::BoxY)->setFocus();
  EXPECT_FLOAT_EQ(node(2).z, -1.5f);
  EXPECT_EQ(BhaProgram::state().UndoLabel, "Node data changes");
}

TEST_F(FM_NodeTest, EnterMovesToTheNextBox)
{
  useContour({fmNodeAt(0, 0, 0), fmNodeAt(4, 0)}, 2);
  BhaProgramControls::RefreshAll();
  // The refresh itself puts the focus into the first box, where the user starts.
  ASSERT_TRUE(box(FM_Node::BoxY)->hasFocus());
  QTest::keyClick(box(FM_Node::BoxY), Qt::Key_Return);
  EXPECT_TRUE(box(FM_Node::BoxZ)->hasFocus());
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty()); // nothing was typed
}

TEST_F(FM_NodeTest, WhatIsNotANumberIsRefused)
{
  // A blank and a lone minus sign are included because they can occur halfway through typing a
  // number, yet have no value.
  for (const char* typed : {"abc", "12a", " ", "-"}) {
    SCOPED_TRACE(typed);
    useContour({fmNodeAt(0, 0, 0), fmNodeAt(4, 2)}, 2);
    BhaProgramControls::RefreshAll();
    // Clears what an earlier round may have left, so an undo label seen afterwards can only come
    // from the refused input.
    BhaProgram::state().UndoLabel.clear();
    const BhaRecord before = bha();
    const int refreshesBefore = menuRefreshes;
    box(FM_Node::BoxY)->setFocus();

    typeInto(FM_Node::BoxY, QString::fromLatin1(typed));

    EXPECT_EQ(bha().Bulkheads[1].Outline, before.Bulkheads[1].Outline);
    EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
    EXPECT_EQ(menuRefreshes, refreshesBefore);
    EXPECT_EQ(box(FM_Node::BoxY)->text(), "4.000");
    // The focus stays where the mistake was, although Enter would otherwise move on to the next
    // box.
    EXPECT_TRUE(box(FM_Node::BoxY)->hasFocus());
  }
}

TEST_F(FM_NodeTest, CurveButtonsSetTheCurveType)
{
  struct Case
  {
    std::int32_t from;
    int clicked;
    std::int32_t to;
    bool circlePanel;
    bool tangentEnabled;
  };
  const Case cases[] = {
      {NodeShape::Straight, FM_Node::ButtonArc, NodeShape::Arc, true, false},
      {NodeShape::Straight, FM_Node::ButtonTangentArc, NodeShape::TangentCircle, true, true},
      {NodeShape::Arc, FM_Node::ButtonLine, NodeShape::Straight, false, true},
      // "Corrugated" is no curve type: the node keeps its own.
      {NodeShape::TangentCircle, FM_Node::ButtonCorrugated, NodeShape::TangentCircle, true, true},
      {NodeShape::Arc, FM_Node::ButtonCorrugated, NodeShape::Arc, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> button " << c.clicked);
    NodeRecord second = fmNodeAt(4, 4, c.from);
    // With the tangent point at y = 4 and a radius of 4, a quarter circle from (0, 0) to (4, 4) is
    // possible, so the node can be computed with the curve types tried here.
    second.Shape.yT = 4.0f;
    second.Shape.R = 4.0f;
    useContour({fmNodeAt(0, 0, 0), second}, 2);
    BhaProgramControls::RefreshAll();
    BhaProgram::state().UndoLabel.clear();

    QTest::mouseClick(curveButton(c.clicked), Qt::LeftButton);

    EXPECT_EQ(node(2).Shape.Cur, c.to);
    // Expected in all five cases: even the corrugation button, which leaves the curve type alone,
    // takes an undo step.
    EXPECT_EQ(BhaProgram::state().UndoLabel, "Node data changes");
    EXPECT_EQ(BhaProgram::state().UndoBha.Bulkheads[1].Outline[2].Shape.Cur, c.from);
    EXPECT_EQ(form->PAN_Circle->isVisibleTo(form), c.circlePanel);
    if (c.circlePanel) {
      EXPECT_EQ(box(FM_Node::BoxYTan)->isEnabled(), c.tangentEnabled);
    }
    EXPECT_EQ(form->LB_FirstNode->text().toStdString(), BhaMethod::CurveTypeName(c.to));
  }
}

TEST_F(FM_NodeTest, FillingTheFormStoresNothing)
{
  useContour({fmNodeAt(0, 0, 0), fmNodeAt(4, 4, NodeShape::Arc), fmNodeAt(8, 4, NodeShape::TangentCircle)}, 2);
  form->RefreshControls();
  // Moving to another node refills the boxes and buttons with other curve types. Values set by the
  // program must not be taken for input by the user.
  QTest::mouseClick(form->BT_Inode[1], Qt::LeftButton);
  form->RefreshControls();
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
  EXPECT_EQ(node(2).Shape.Cur, NodeShape::Arc);
  EXPECT_EQ(node(3).Shape.Cur, NodeShape::TangentCircle);
}

// --- Adding, inserting, removing -----------------------------------------------------

TEST_F(FM_NodeTest, AppendingStartsAContourAtTheOrigin)
{
  useContour({});
  form->AddItem();
  // Index 0 is filled with the placeholder along the way, so the first real node stands at 1 and
  // becomes the current one.
  ASSERT_EQ(nodes(), 1);
  EXPECT_FLOAT_EQ(node(1).y, 0.0f);
  EXPECT_FLOAT_EQ(node(1).z, 0.0f);
  EXPECT_EQ(node(1).Shape.Cur, NodeShape::FirstNode);
  EXPECT_EQ(hold().CurNode, 1);

  // The second node is placed one step away, as a line.
  form->AddItem();
  ASSERT_EQ(nodes(), 2);
  EXPECT_FLOAT_EQ(node(2).y, 1.2f);
  EXPECT_FLOAT_EQ(node(2).z, 1.2f);
  EXPECT_EQ(node(2).Shape.Cur, NodeShape::Straight);
  EXPECT_EQ(hold().CurNode, 2);
  EXPECT_EQ(node(1).Shape.Cur, NodeShape::FirstNode);

  // As the main window does it: undo point, add, refresh shows the new node.
  BhaProgramControls::SaveUndo("Add Node");
  form->AddItem();
  BhaProgramControls::RefreshAll();
  EXPECT_EQ(form->LB_Plate->text(), "3");
  // Three elements are the placeholder and two nodes: the copy was taken before the third node was
  // added.
  EXPECT_EQ(BhaProgram::state().UndoBha.Bulkheads[1].Outline.size(), 3u);
}

TEST_F(FM_NodeTest, AppendingWithoutABulkheadDoesNothing)
{
  bha() = BhaRecord{};
  form->RefreshControls();
  EXPECT_FALSE(box(FM_Node::BoxY)->isEnabled());
  EXPECT_FALSE(form->CanRemove());
  form->AddItem();
  form->InsertItem();
  form->RemoveItem();
  EXPECT_TRUE(bha().Bulkheads.empty());
  // Without a bulkhead even removing must not ask its question, since there is no node it could be
  // about.
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FM_NodeTest, AppendedNodeLandsOnAFreeSpotOfTheImportedHold)
{
  importSection(2);
  bha().FrameBreadth = 32.26f;
  bha().FrameDepth = 25.0f;
  // Nodes, members and stiffeners count as taken places for the search, as they do for picking in
  // the drawing.
  BhaProgram::host().state.PickFilter = BhaMethod::HitNodes | BhaMethod::HitMembers | BhaMethod::HitStiffeners;
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  ASSERT_NE(bulkhead, nullptr);
  // Kept for the hit test below. In the changed arrangement the new node would be found at its own
  // place.
  const BhaRecord arrangementBefore = bha();
  const std::vector<NodeRecord> before = bulkhead->Outline;
  const int count = SuiteList::upperBound(before);

  form->AddItem();

  ASSERT_EQ(SuiteList::upperBound(bulkhead->Outline), count + 1);
  // Compares over the length of the old outline, placeholder included, so appending must not alter
  // or move an existing node.
  EXPECT_TRUE(std::equal(before.begin(), before.end(), bulkhead->Outline.begin()));
  const NodeRecord& added = bulkhead->Outline.back();
  EXPECT_EQ(bulkhead->CurNode, count + 1);
  EXPECT_EQ(added.Shape.Cur, NodeShape::Straight);
  // Step 1.3 m: nothing of the arrangement was within 1.3 / 20 of the node.
  std::int16_t hitBulkhead = 0, index1 = 0, index2 = 0;
  EXPECT_EQ(BhaMethod::HitTest(arrangementBefore, added.y, added.z, hitBulkhead, index1, index2, 1.3f / 20.0f,
                               BhaProgram::host().state.PickFilter, 2),
            BhaMethod::HitNothing)
      << added.y << ", " << added.z;
  EXPECT_GE(added.y, 0.0f);
  // Half of the drawing's 32.26 m, because a half section extends from the centre line to one
  // side.
  EXPECT_LE(added.y, 16.13f);
  EXPECT_GE(added.z, 0.0f);
  EXPECT_LE(added.z, 25.0f);
}

TEST_F(FM_NodeTest, InsertingHalvesTheSegmentBeforeTheCurrentNode)
{
  // Before the first node: halfway from the origin, the old first node
  // becomes a line.
  NodeRecord first = fmNodeAt(2, 4, NodeShape::Arc);
  first.Shape.R = 3.0f;
  // The point halfway between the origin and (2, 4) is (1, 2). The new node takes over the arc and
  // its radius, while the old first node moves to index 2.
  useContour({first, fmNodeAt(6, 4)}, 1);
  form->InsertItem();
  ASSERT_EQ(nodes(), 3);
  EXPECT_EQ(hold().CurNode, 1);
  EXPECT_FLOAT_EQ(node(1).y, 1.0f);
  EXPECT_FLOAT_EQ(node(1).z, 2.0f);
  EXPECT_EQ(node(1).Shape.Cur, NodeShape::Arc);
  EXPECT_FLOAT_EQ(node(1).Shape.R, 3.0f);
  EXPECT_FLOAT_EQ(node(2).y, 2.0f);
  EXPECT_FLOAT_EQ(node(2).z, 4.0f);
  EXPECT_EQ(node(2).Shape.Cur, NodeShape::Straight);
  EXPECT_FLOAT_EQ(node(3).y, 6.0f);

  // Before a later node: a copy of it halfway from the previous node; the
  // node itself keeps its curve.
  NodeRecord third = fmNodeAt(4, 6, NodeShape::TangentCircle);
  third.Shape.yT = 4.0f;
  useContour({fmNodeAt(0, 0, 0), fmNodeAt(4, 0), third}, 3);
  form->InsertItem();
  ASSERT_EQ(nodes(), 4);
  EXPECT_EQ(hold().CurNode, 3);
  // The previous node is (4, 0) and the current one (4, 6), so the middle is (4, 3). The current
  // index stays 3 and now points to the new node.
  EXPECT_FLOAT_EQ(node(3).y, 4.0f);
  EXPECT_FLOAT_EQ(node(3).z, 3.0f);
  EXPECT_EQ(node(3).Shape.Cur, NodeShape::TangentCircle);
  EXPECT_FLOAT_EQ(node(3).Shape.yT, 4.0f);
  // Compares the whole record: the old node has moved up one index and is otherwise unchanged.
  EXPECT_EQ(node(4), third);
  EXPECT_EQ(node(1).Shape.Cur, NodeShape::FirstNode);

  // No node shown: nothing inserted.
  useContour({fmNodeAt(0, 0, 0), fmNodeAt(4, 0)}, 0);
  form->InsertItem();
  EXPECT_EQ(nodes(), 2);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FM_NodeTest, RemovingAsksFirst)
{
  // No: nothing changes.
  useContour({fmNodeAt(0, 0, 0), fmNodeAt(4, 0), fmNodeAt(4, 6)}, 2);
  prompts.answers = {WinPrompts::Answer::No};
  form->RemoveItem();
  EXPECT_EQ(nodes(), 3);
  ASSERT_EQ(prompts.messages.size(), 1u);
  const WinPrompts::Message& question = prompts.messages[0];
  // The question names the node by its number in the contour, so the user can see which one is
  // meant.
  EXPECT_EQ(question.text, "Are you sure to erase node 2 ?");
  EXPECT_EQ(question.buttons, WinPrompts::Buttons::YesNo);
  EXPECT_EQ(question.icon, WinPrompts::Icon::Question);
  EXPECT_EQ(question.title, BhaProgram::title());

  struct Case
  {
    std::int16_t removed;
    std::int16_t current; // afterwards
    float firstY;         // of the first node left
  };
  // The current index stays, so the node after the removed one becomes current. Removing node 1
  // leaves (4, 0) in front, which has to become the first node; after removing node 3 no node has
  // that index and it is set to 0.
  const Case cases[] = {
      {1, 1, 4.0f}, // the new first node starts the contour
      {2, 2, 0.0f},
      {3, 0, 0.0f}, // beyond the last node left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    useContour({fmNodeAt(0, 0, 0), fmNodeAt(4, 0), fmNodeAt(4, 6)}, c.removed);
    prompts.answers = {WinPrompts::Answer::Yes};
    form->RemoveItem();
    ASSERT_EQ(nodes(), 2);
    EXPECT_EQ(hold().CurNode, c.current);
    EXPECT_FLOAT_EQ(node(1).y, c.firstY);
    EXPECT_EQ(node(1).Shape.Cur, NodeShape::FirstNode);
  }
  // The refresh after the last node was removed shows the first one.
  form->RefreshControls();
  // The last case left the index at 0; the refresh moves it to the first node and stores it.
  EXPECT_EQ(hold().CurNode, 1);
}

// --- The place of an appended node -------------------------------------------------

TEST_F(FM_NodeTest, NewNodePlaceStartsOneStepAfterThePreviousNode)
{
  useContour({fmNodeAt(0, 0, 0)});
  std::vector<FmNodeTried> tried;
  NodeRecord added;
  // The last argument replaces the real hit test. It records the question and answers false,
  // meaning the place is free, so the search must stop after a single try.
  FM_Node::FindNewNodePlace(bha(), added, 1, [&](const BhaRecord&, float y, float z, float tolerance) {
    tried.push_back({y, z, tolerance});
    return false;
  });
  ASSERT_EQ(tried.size(), 1u);
  // The tolerance is a twentieth of the step: 1.2 / 20 = 0.06.
  EXPECT_FLOAT_EQ(tried[0].tolerance, 0.06f);
  EXPECT_FLOAT_EQ(added.y, 1.2f);
  EXPECT_FLOAT_EQ(added.z, 1.2f);

  // A narrow drawing whose step rounds to nothing takes half a metre.
  bha().FrameBreadth = 1.0f;
  bha().FrameDepth = 10.0f;
  tried.clear();
  FM_Node::FindNewNodePlace(bha(), added, 1, [&](const BhaRecord&, float y, float z, float tolerance) {
    tried.push_back({y, z, tolerance});
    return false;
  });
  ASSERT_EQ(tried.size(), 1u);
  // With the fallback step of 0.5 the tolerance follows as 0.5 / 20 = 0.025.
  EXPECT_FLOAT_EQ(tried[0].tolerance, 0.025f);
  EXPECT_FLOAT_EQ(added.y, 0.5f);
  EXPECT_FLOAT_EQ(added.z, 0.5f);
}

TEST_F(FM_NodeTest, NewNodePlaceIsClampedIntoTheDrawing)
{
  struct Case
  {
    std::int32_t symmetry;
    float y, z; // the previous node
    float placedY, placedZ;
  };
  // One step of 1.2 is added and the result is limited afterwards. From (-20, -5) the guess is
  // (-18.8, -3.8), which becomes (0, 0) in a half section and (-15, 0) with both sides; from
  // (14.5, 19.5) the guess (15.7, 20.7) becomes (15, 20).
  const Case cases[] = {
      {0, -20.0f, -5.0f, 0.0f, 0.0f},   // half section: nothing left of the centre line
      {1, -20.0f, -5.0f, -15.0f, 0.0f}, // both sides: down to -ViewWidth / 2
      {1, -5.0f, 3.0f, -3.8f, 4.2f},    // inside: the plain guess
      {0, 14.5f, 19.5f, 15.0f, 20.0f},  // beyond the top right corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.symmetry << " (" << c.y << ", " << c.z << ")");
    useContour({fmNodeAt(c.y, c.z, 0)});
    bha().SymFlag = c.symmetry;
    NodeRecord added;
    FM_Node::FindNewNodePlace(bha(), added, 1, [](const BhaRecord&, float, float, float) { return false; });
    EXPECT_FLOAT_EQ(added.y, c.placedY);
    EXPECT_FLOAT_EQ(added.z, c.placedZ);
  }
}

TEST_F(FM_NodeTest, NewNodePlaceMovesAwayFromWhatIsHit)
{
  useContour({fmNodeAt(6, 8, 0)});
  std::vector<FmNodeTried> tried;
  NodeRecord added;
  FM_Node::FindNewNodePlace(bha(), added, 1, [&](const BhaRecord&, float y, float z, float tolerance) {
    tried.push_back({y, z, tolerance});
    // The point is recorded before this line, so the sizes 1, 2 and 3 answer "taken" and the
    // fourth point is free.
    return tried.size() < 4; // the first three points are taken
  });
  ASSERT_EQ(tried.size(), 4u);
  EXPECT_FLOAT_EQ(tried[0].y, 7.2f);
  EXPECT_FLOAT_EQ(tried[0].z, 9.2f);
  for (std::size_t i = 1; i < tried.size(); ++i) {
    // Each move: at most half a step across and a step up or down, then
    // rounded to a tenth.
    EXPECT_LE(std::fabs(tried[i].y - tried[i - 1].y), 0.6f + 0.051f) << i;
    EXPECT_LE(std::fabs(tried[i].z - tried[i - 1].z), 1.2f + 0.051f) << i;
    EXPECT_TRUE(fmNodeOnTenths(tried[i].y) && fmNodeOnTenths(tried[i].z)) << i;
  }
  EXPECT_FLOAT_EQ(added.y, tried.back().y);
  EXPECT_FLOAT_EQ(added.z, tried.back().z);

  // Before the first node there is nothing to place it after.
  NodeRecord untouched = fmNodeAt(3, 3);
  tried.clear();
  // With 0 as the number of the previous node the search returns at once: no point is tried and
  // the node keeps its position.
  FM_Node::FindNewNodePlace(bha(), untouched, 0, [&](const BhaRecord&, float y, float z, float tolerance) {
    tried.push_back({y, z, tolerance});
    return false;
  });
  EXPECT_TRUE(tried.empty());
  EXPECT_FLOAT_EQ(untouched.y, 3.0f);
}

TEST_F(FM_NodeTest, NewNodePlaceGivesUpAfterAHundredMoves)
{
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    SuiteProgram::state().DebugMode = debug;
    prompts.messages.clear();
    // Close to the right edge, where 14 + 1.2 already exceeds 15, so the limits are at work from
    // the first guess on.
    useContour({fmNodeAt(14, 1, 0)});
    std::vector<FmNodeTried> tried;
    NodeRecord added;
    FM_Node::FindNewNodePlace(bha(), added, 1, [&](const BhaRecord&, float y, float z, float tolerance) {
      tried.push_back({y, z, tolerance});
      return true;
    });
    // The first guess and a hundred moves from it.
    ASSERT_EQ(tried.size(), 101u);
    // The limits hold for every point tried, not just for the one finally used.
    for (const FmNodeTried& point : tried) {
      EXPECT_GE(point.y, 0.0f);
      EXPECT_LE(point.y, 15.0f);
      EXPECT_GE(point.z, 0.0f);
      EXPECT_LE(point.z, 20.0f);
    }
    // Even without success the node gets a position, the last one tried.
    EXPECT_FLOAT_EQ(added.y, tried.back().y);
    EXPECT_FLOAT_EQ(added.z, tried.back().z);
    // The failure is reported in debug mode only; otherwise the node is placed without a message.
    if (debug) {
      ASSERT_EQ(prompts.messages.size(), 1u);
      EXPECT_EQ(prompts.messages[0].text, "Could not find a place for a new node !");
      EXPECT_EQ(prompts.messages[0].icon, WinPrompts::Icon::Exclamation);
    } else {
      EXPECT_TRUE(prompts.messages.empty());
    }
  }
}

TEST_F(FM_NodeTest, NewNodePlaceAvoidsTheOutline)
{
  // The first guess after the origin, (1.2, 1.2), lies on the first
  // segment of the outline.
  useContour({fmNodeAt(0, 1.2f, 0), fmNodeAt(5, 1.2f), fmNodeAt(0, 0)});
  bool valid = false;
  BhaMethod::ComputeGeometry(bha(), valid, 1);
  std::int16_t b = 0, i1 = 0, i2 = 0;
  // Confirms the starting point of the test: the first guess really is taken, with the same
  // tolerance the search uses.
  ASSERT_NE(BhaMethod::HitTest(bha(), 1.2f, 1.2f, b, i1, i2, 0.06f, 0, 2), BhaMethod::HitNothing);
  NodeRecord added;
  // Called without a replacement, so the real hit test decides which places are free.
  FM_Node::FindNewNodePlace(bha(), added, 3);
  EXPECT_EQ(BhaMethod::HitTest(bha(), added.y, added.z, b, i1, i2, 0.06f, 0, 2), BhaMethod::HitNothing) << added.y << ", " << added.z;
  EXPECT_FALSE(added.y == 1.2f && added.z == 1.2f);
}

TEST_F(FM_NodeTest, NewNodePlaceHitsWhatTheDrawingSelects)
{
  // A vertical primary member at y = 1.2 from z = 0 to 10: the first guess
  // after the origin, (1.2, 1.2), lies on it, which only counts when the
  // drawing selects primary members.
  for (std::int32_t filter : {0, static_cast<std::int32_t>(BhaMethod::HitMembers)}) {
    SCOPED_TRACE(filter);
    useContour({fmNodeAt(0, 0, 0)});
    PrimaryMemberRecord member;
    member.Pos = 1.2f;
    member.HV = 1;
    // As in the other lists, the value at index 0 is unused; the member's ends are 0 and 10.
    member.Ends = {0.0f, 0.0f, 10.0f};
    hold().Members = {PrimaryMemberRecord{}, member};
    // The search reads its filter from the host state, so it has to be set before the call.
    BhaProgram::host().state.PickFilter = filter;
    NodeRecord added;
    FM_Node::FindNewNodePlace(bha(), added, 1);
    const bool firstGuess = added.y == 1.2f && added.z == 1.2f;
    // Both directions are checked: with filter 0 the first guess must be kept, and with members
    // selected it must be given up.
    EXPECT_EQ(firstGuess, filter == 0) << added.y << ", " << added.z;
    std::int16_t b = 0, i1 = 0, i2 = 0;
    // Whichever place was chosen, it has to be free under the same filter the search used.
    EXPECT_EQ(BhaMethod::HitTest(bha(), added.y, added.z, b, i1, i2, 0.06f, filter, 2), BhaMethod::HitNothing);
  }
}

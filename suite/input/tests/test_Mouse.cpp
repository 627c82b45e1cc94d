// Clicks and moves on the section view: the pick tolerance, the selection,
// each one-shot mode with its wrong clicks, the zoom and its bounds, the
// hint and the coordinates; every edit undone gives back the record.

#include "MkespinFixture.h"
#include "Mouse.h"
#include "NodesFixture.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"

#include <QPointF>
#include <QScrollBar>

using namespace KespInCore;

namespace {
constexpr float VisibleWidth = 60.0f; // a pick tolerance of 0.3 m

class MouseTest : public KespInTest
{
protected:
  MouseTest()
  {
    view.resize(600, 400);
    Kespin::windows().graph = &view;
    Kespin::state().Config.ClickTolerance = 3.0f;
    Kespin::state().Config.ZoomFactor = 1.5f;
  }

  // The section, recomputed as the program holds it, in a view 60 m wide
  // centred on (5, 0).
  void use(const SectionRecord& section, std::int32_t kind = Kespin::KindNodes)
  {
    Kespin::State& s = Kespin::state();
    s.Section = section;
    s.ObjectKind = kind;
    // A drawing larger than the view, so that a zoom keeps the scroll bars.
    s.Section.DrawWidth = 100.0f;
    s.Section.DrawHeight = 80.0f;
    Mkespin::RecomputeAndRefresh();
    picture().Scale(5.0f - VisibleWidth / 2, 20.0f, 5.0f + VisibleWidth / 2, -20.0f);
  }
  Draw::PictureBox& picture() { return view.PIC_Section->picture(); }
  void click(float x, float y, int button = Mouse::LeftButton, int shift = Mouse::NoShift)
  {
    Mouse::MyMouseDown(view, button, shift, x, y);
  }
  // An edit's undo step as the command that starts the mode takes it.
  void enterMode(std::int32_t mode, const std::string& change = "node intersection type change")
  {
    Mkespin::RecomputeAndRefresh();
    Mkespin::SaveUndo(change);
    before = Kespin::state().UndoSection;
    Kespin::state().MouseMode = mode;
  }
  const NodeRecord& node(int p, int n) const
  {
    return Kespin::state().Section.Panels.at(std::size_t(p)).Nodes.at(std::size_t(n));
  }
  // Undo gives back the record as it was when the edit began.
  void expectUndoGivesBack()
  {
    Mkespin::Undo();
    EXPECT_TRUE(Kespin::state().Section == before);
  }

  FM_Graph view;
  SectionRecord before;
};

// One straight plate (0, 0)-(10, 0), or an arc between the same nodes.
SectionRecord onePlate(std::int32_t curve = NodeShape::Straight)
{
  SectionRecord s = NodesFixture::threePanels();
  s.Panels.resize(1);
  s.NPanels = 0;
  PanelRecord& plate = SuiteList::append(s.NPanels, s.Panels) =
      NodesFixture::panel("Plate", {NodesFixture::node(0, 0, NodeShape::FirstNode), NodesFixture::node(10, 0, curve)});
  if (curve == NodeShape::Arc)
    plate.Nodes[2].Shape.R = 100.0f; // 0.125 m deep at mid-chord
  s.NComp = 0;
  s.Compartments.resize(1);
  return s;
}
} // namespace

TEST_F(MouseTest, TheToleranceFollowsTheVisibleWidthAndTheSetting)
{
  EXPECT_FLOAT_EQ(Mouse::PickTolerance(60.0f), 0.3f);
  EXPECT_FLOAT_EQ(Mouse::PickTolerance(-60.0f), 0.3f);
  Kespin::state().Config.ClickTolerance = 6.0f;
  EXPECT_FLOAT_EQ(Mouse::PickTolerance(60.0f), 0.6f);

  // Zoomed in by 1.5 about a point: 40 m visible, 0.2 m.
  Kespin::state().Config.ClickTolerance = 3.0f;
  use(smallSection());
  enterMode(Kespin::MouseZoom);
  click(4.0f, 0.0f);
  EXPECT_FLOAT_EQ(picture().ScaleWidth, 40.0f);
  EXPECT_FLOAT_EQ(Mouse::PickTolerance(picture().ScaleWidth), 0.2f);
}

TEST_F(MouseTest, TheDrawingPointUnderAPixel)
{
  use(smallSection());
  view.PIC_Section->resize(600, 400);
  const QPointF at = Mouse::DrawingPoint(view, QPoint(300, 200));
  EXPECT_NEAR(at.x(), 5.0, 1e-6);
  EXPECT_NEAR(at.y(), 0.0, 1e-6);
  EXPECT_NEAR(Mouse::DrawingPoint(view, QPoint(0, 0)).x(), -25.0, 1e-6);
}

TEST_F(MouseTest, AClickOnAPanelOrNodeMakesItCurrent)
{
  use(smallSection());
  click(8.0f, 3.0f); // on the side
  const SectionRecord& s = Kespin::state().Section;
  EXPECT_EQ(s.CurPanel, 2);
  // A node becomes the current one in the node view.
  click(8.1f, 3.9f);
  EXPECT_EQ(s.CurPanel, 2);
  EXPECT_EQ(s.Panels[2].CurNode, 2);
  EXPECT_FALSE(Kespin::state().UndoAvailable);
}

TEST_F(MouseTest, InTheCompartmentViewAPanelIsNotSelected)
{
  use(smallSection(), Kespin::KindCompartments);
  Kespin::state().Section.CurPanel = 1;
  click(8.0f, 3.0f);
  EXPECT_EQ(Kespin::state().Section.CurPanel, 1);
}

TEST_F(MouseTest, AStrakeClickedBecomesCurrent)
{
  use(smallSection(), Kespin::KindStrakes);
  click(3.5f, 0.0f); // in the second strake, from 2 to 5
  const SectionRecord& s = Kespin::state().Section;
  EXPECT_EQ(s.CurPanel, 1);
  EXPECT_EQ(s.Panels[1].CurStrake, 2);
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(MouseTest, APlainClickSelectsOneStiffenerACtrlClickToggles)
{
  SectionRecord section = smallSection();
  PanelRecord& bottom = section.Panels[1];
  StiffGroupRecord& group = SuiteList::append(bottom.Nstigr, bottom.Groups);
  group.Ipan = 1;
  group.Inod = 1;
  for (int k = 0; k < 3; ++k)
    SuiteList::append(group.Nstiff, group.Stiffeners);
  use(section, Kespin::KindStiffeners);
  SectionRecord& s = Kespin::state().Section;
  std::vector<StiffenerRecord>& stiffeners = s.Panels[1].Groups[1].Stiffeners;
  // Each stiffener drawn standing up from where it stands.
  for (int k = 1; k <= 3; ++k) {
    stiffeners[std::size_t(k)].Calc.Y = stiffeners[std::size_t(k)].Calc.YTop = 1.0f + 2.0f * float(k);
    stiffeners[std::size_t(k)].Calc.S = 1.0f + 2.0f * float(k);
    stiffeners[std::size_t(k)].Calc.ZTop = 0.5f;
  }
  const auto selected = [&] {
    std::vector<int> on;
    for (int k = 1; k <= 3; ++k)
      if (stiffeners[std::size_t(k)].Selected != SuiteFalse)
        on.push_back(k);
    return on;
  };
  click(5.0f, 0.3f);
  EXPECT_EQ(selected(), std::vector<int>{2});
  click(7.0f, 0.3f, Mouse::LeftButton, Mouse::CtrlKey);
  EXPECT_EQ(selected(), (std::vector<int>{2, 3}));
  click(5.0f, 0.3f, Mouse::LeftButton, Mouse::CtrlKey);
  EXPECT_EQ(selected(), std::vector<int>{3});
  // Shift with Ctrl changes nothing.
  click(3.0f, 0.3f, Mouse::LeftButton, Mouse::CtrlKey | Mouse::ShiftKey);
  EXPECT_EQ(selected(), std::vector<int>{3});
  click(3.0f, 0.3f);
  EXPECT_EQ(selected(), std::vector<int>{1});
  EXPECT_EQ(MHyperShared::mainWindow().Hint, "Stiff : 1 (s=3.0)");
}

TEST_F(MouseTest, ANodeTiedToTheClickedPlateAtTheClickRounded)
{
  struct Case
  {
    std::int32_t mode;
    float x, y;
    float expectY, expectZ;
  };
  // The current node is the side's top (8, 4); a cut on the bottom plate 1-2.
  for (const Case c : {Case{Kespin::MouseIntersectY, 2.04f, 0.1f, 2.0f, 4.0f}, Case{Kespin::MouseIntersectZ, 2.0f, 0.06f, 8.0f, 0.1f}}) {
    use(smallSection());
    SectionRecord& s = Kespin::state().Section;
    s.CurPanel = 2;
    s.Panels[2].CurNode = 2;
    enterMode(c.mode);
    const NodeRecord edited = [&] {
      NodeRecord n = node(2, 2);
      n.Inter = c.mode;
      n.Ipan = 1;
      n.Inod = 1;
      n.y = c.expectY;
      n.z = c.expectZ;
      return n;
    }();
    click(c.x, c.y);
    EXPECT_EQ(node(2, 2).Inter, c.mode);
    EXPECT_EQ(node(2, 2).Ipan, 1);
    EXPECT_EQ(node(2, 2).Inod, 1);
    if (c.mode == Kespin::MouseIntersectY) {
      EXPECT_FLOAT_EQ(node(2, 2).y, edited.y);
    } else {
      EXPECT_FLOAT_EQ(node(2, 2).z, edited.z);
    }
    EXPECT_EQ(Kespin::state().MouseMode, Kespin::MouseSelect);
    expectUndoGivesBack();
  }
}

TEST_F(MouseTest, AWrongClickKeepsTheModeTellsWhyAndRecordsNothing)
{
  struct Case
  {
    std::int32_t mode;
    float x, y;
    const char* message;
  };
  for (const Case c : {Case{Kespin::MouseIntersectY, 20.0f, 20.0f, "Please click on a panel !"},
                       Case{Kespin::MouseIntersectZ, 20.0f, 20.0f, "Please click on a panel !"},
                       Case{Kespin::MousePickNode, 2.0f, 0.0f, "Please click on a node !"},
                       Case{Kespin::MouseWeldOnNode, 2.0f, 0.0f, "Please click on a node !"},
                       Case{Kespin::MouseWeldOnNode, 8.0f, 4.0f, "Please click on a node in the panel : Bottom"}}) {
    use(smallSection());
    MHyperShared::TraceMessage(0);
    Kespin::state().Section.CurPanel = 1;
    Kespin::state().MouseMode = c.mode;
    const SectionRecord unchanged = Kespin::state().Section;
    click(c.x, c.y);
    EXPECT_EQ(Kespin::state().MouseMode, c.mode);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(Kespin::state().Section == unchanged);
    EXPECT_FALSE(Kespin::state().UndoAvailable);
  }
}

TEST_F(MouseTest, ANodeTakesThePlaceOfTheClickedNodeNotOfItself)
{
  use(smallSection());
  SectionRecord& s = Kespin::state().Section;
  s.Panels[2].Nodes[2].y = 4.0f; // the side's top off to (4, 4)
  Mkespin::RecomputeAndRefresh();
  s.CurPanel = 2;
  s.Panels[2].CurNode = 2;
  enterMode(Kespin::MousePickNode);
  click(4.1f, 0.1f); // node 2 of the bottom
  EXPECT_EQ(node(2, 2).Inter, 3);
  EXPECT_EQ(node(2, 2).Ipan, 1);
  EXPECT_EQ(node(2, 2).Inod, 2);
  EXPECT_FLOAT_EQ(node(2, 2).y, 4.0f);
  EXPECT_FLOAT_EQ(node(2, 2).z, 0.0f);
  expectUndoGivesBack();

  // On the current node itself: told, and the mode ends.
  s.CurPanel = 1;
  s.Panels[1].CurNode = 2;
  enterMode(Kespin::MousePickNode);
  click(4.0f, 0.0f);
  EXPECT_EQ(messages().back(), "Can not intersect with itself");
  EXPECT_EQ(Kespin::state().MouseMode, Kespin::MouseSelect);
  EXPECT_EQ(node(1, 2).Inter, 0);
}

TEST_F(MouseTest, AnInsertedNodeLiesOnAStraightPlateOrAtTheRoundedClick)
{
  struct Case
  {
    std::int32_t curve;
    float y, z;
  };
  for (const Case c : {Case{NodeShape::Straight, 4.03f, 0.0f}, Case{NodeShape::Arc, 4.0f, 0.2f}}) {
    use(onePlate(c.curve));
    // The view a little wider, so that the click lies on the arc within
    // the tolerance whichever side it bulges.
    picture().Scale(-45.0f, 20.0f, 55.0f, -20.0f);
    enterMode(Kespin::MouseInsertNode, "insert node");
    click(4.03f, 0.2f);
    const PanelRecord& plate = Kespin::state().Section.Panels[1];
    ASSERT_EQ(plate.Nnode, 3) << c.curve;
    EXPECT_FLOAT_EQ(plate.Nodes[2].y, c.y);
    EXPECT_NEAR(plate.Nodes[2].z, c.z, 1e-6);
    EXPECT_FLOAT_EQ(plate.Nodes[3].y, 10.0f);
    EXPECT_EQ(Kespin::state().MouseMode, Kespin::MouseSelect);
    expectUndoGivesBack();
  }
}

TEST_F(MouseTest, InsertOnTheFirstNodeInsertsNothingAndEndsTheMode)
{
  use(onePlate());
  enterMode(Kespin::MouseInsertNode, "insert node");
  click(0.0f, 0.0f);
  EXPECT_EQ(Kespin::state().Section.Panels[1].Nnode, 2);
  EXPECT_EQ(Kespin::state().MouseMode, Kespin::MouseSelect);
  // A click on nothing keeps the mode.
  Kespin::state().MouseMode = Kespin::MouseInsertNode;
  click(5.0f, 10.0f);
  EXPECT_EQ(Kespin::state().MouseMode, Kespin::MouseInsertNode);
  EXPECT_EQ(Kespin::state().Section.Panels[1].Nnode, 2);
}

TEST_F(MouseTest, SetPositionMovesTheNodeOrTheTangentPointRounded)
{
  use(smallSection());
  SectionRecord& s = Kespin::state().Section;
  s.CurPanel = 2;
  s.Panels[2].CurNode = 2;
  Mkespin::RefreshViews();
  Kespin::state().MouseMode = Kespin::MousePlaceNode;
  before = s;
  click(7.04f, 5.96f);
  EXPECT_FLOAT_EQ(node(2, 2).y, 7.0f);
  EXPECT_FLOAT_EQ(node(2, 2).z, 6.0f);
  EXPECT_EQ(Kespin::state().UndoText, "set node position");
  EXPECT_EQ(Kespin::state().MouseMode, Kespin::MouseSelect);
  expectUndoGivesBack();

  s.Panels[2].Nodes[2].Shape.Cur = NodeShape::TangentCircle;
  s.Panels[2].Nodes[2].Shape.R = 1.0f;
  Mkespin::RecomputeAndRefresh();
  SectionRecord tangentMoved = s;
  Kespin::state().MouseMode = Kespin::MousePlaceNode;
  click(8.04f, 1.96f);
  const SectionRecord clicked = s;
  EXPECT_FLOAT_EQ(node(2, 2).Shape.yT, 8.0f);
  EXPECT_FLOAT_EQ(node(2, 2).Shape.zT, 2.0f);
  // Exactly the tangent point moved: the node itself is what the
  // computation makes of it.
  tangentMoved.Panels[2].Nodes[2].Shape.yT = 8.0f;
  tangentMoved.Panels[2].Nodes[2].Shape.zT = 2.0f;
  s = tangentMoved;
  Mkespin::RecomputeAndRefresh();
  EXPECT_TRUE(s == clicked);
}

TEST_F(MouseTest, TheWeldJointGoesOnTheClickedNodeOfTheCurrentPanel)
{
  // The strake view shows the nodes only when the user ticks them.
  Kespin::state().Always.Nodes = SuiteTrue;
  use(smallSection(), Kespin::KindStrakes);
  SectionRecord& s = Kespin::state().Section;
  s.CurPanel = 1;
  s.Panels[1].CurStrake = 1;
  Mkespin::RefreshViews();
  before = s;
  Kespin::state().MouseMode = Kespin::MouseWeldOnNode;
  click(4.05f, 0.05f);
  EXPECT_FLOAT_EQ(s.Panels[1].Strakes[1].Wid, 4.0f);
  EXPECT_EQ(Kespin::state().MouseMode, Kespin::MouseSelect);
  EXPECT_EQ(Kespin::state().UndoText, "strake move");
  expectUndoGivesBack();
}

TEST_F(MouseTest, ZoomInAndOutAboutTheClickWithinBounds)
{
  use(smallSection());
  Kespin::state().MouseMode = Kespin::MouseZoom;
  click(4.0f, 1.0f);
  EXPECT_FLOAT_EQ(picture().ScaleWidth, 40.0f);
  EXPECT_FLOAT_EQ(picture().ScaleLeft + picture().ScaleWidth / 2, 4.0f);
  EXPECT_FLOAT_EQ(picture().ScaleTop + picture().ScaleHeight / 2, 1.0f);
  EXPECT_EQ(Kespin::state().MouseMode, Kespin::MouseZoom);
  EXPECT_FALSE(Kespin::filling());
  click(4.0f, 1.0f, Mouse::RightButton);
  EXPECT_FLOAT_EQ(picture().ScaleWidth, 60.0f);

  // In as far as 1 cm: the click that would go below does nothing. Without
  // the bound the mapping shrank to nothing.
  float last = picture().ScaleWidth;
  for (int i = 0; i < 100; ++i) {
    click(4.0f, 1.0f);
    EXPECT_GE(picture().ScaleWidth, Mouse::ZoomInLimit);
    last = picture().ScaleWidth;
  }
  EXPECT_LT(last, Mouse::ZoomInLimit * 1.5f);
  EXPECT_TRUE(view.HS_Section->isVisibleTo(&view));
  // Out, the whole section shown once the view holds it all.
  click(4.0f, 1.0f, Mouse::RightButton);
  for (int i = 0; i < 30; ++i)
    click(4.0f, 1.0f, Mouse::RightButton);
  EXPECT_FALSE(view.HS_Section->isVisibleTo(&view));
  EXPECT_TRUE(std::isfinite(picture().ScaleHeight));
  // Beyond 100 times the section's 100 m, a zoom out does nothing.
  picture().Scale(-4000.0f, 3000.0f, 4000.0f, -3000.0f);
  click(4.0f, 1.0f, Mouse::RightButton);
  EXPECT_FLOAT_EQ(picture().ScaleWidth, 8000.0f);
  click(4.0f, 1.0f, Mouse::RightButton);
  EXPECT_FLOAT_EQ(picture().ScaleWidth, 8000.0f);
}

TEST_F(MouseTest, AMoveShowsTheObjectInTheHintLine)
{
  use(smallSection());
  Mouse::MyMouseMove(view, 0, 0, 8.05f, 3.95f);
  EXPECT_EQ(MHyperShared::mainWindow().Hint, "Node : 4"); // the copy at the side's foot has no number of its own
  Mouse::MyMouseMove(view, 0, 0, 8.0f, 2.0f);
  EXPECT_EQ(MHyperShared::mainWindow().Hint, "Panel : 2 (s=2.0)");
  Mouse::MyMouseMove(view, 0, 0, 20.0f, 20.0f);
  EXPECT_EQ(MHyperShared::mainWindow().Hint, "");
}

TEST_F(MouseTest, WithoutADrawingExtentAClickDoesNothing)
{
  use(smallSection());
  Kespin::state().EmptySection = true;
  Kespin::state().Section.CurPanel = 1;
  click(8.0f, 3.0f);
  EXPECT_EQ(Kespin::state().Section.CurPanel, 1);
}

TEST_F(MouseTest, AFailingStepIsToldOnlyUnderTheDebugSwitch)
{
  for (const bool debug : {false, true}) {
    use(smallSection());
    MHyperShared::TraceMessage(0);
    Kespin::state().DebugMode = debug;
    // A current node the panel does not have.
    Kespin::state().Section.CurPanel = 1;
    Kespin::state().Section.Panels[1].CurNode = 50;
    Kespin::state().MouseMode = Kespin::MouseIntersectY;
    click(2.0f, 0.0f);
    if (debug) {
      ASSERT_EQ(messages().size(), 1u);
      EXPECT_NE(messages().back().find("MyMouseDown"), std::string::npos) << messages().back();
      EXPECT_EQ(messages().back().rfind("Error : ", 0), 0u) << messages().back();
    } else {
      EXPECT_TRUE(messages().empty());
    }
  }
}

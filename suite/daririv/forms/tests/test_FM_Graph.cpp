// The section window: the current hold's section and the curves along the
// ship painted, the object under a point in its order of precedence, and a
// click on a node handed to the transverse beam editor.

#include "DaririvMainTest.h"
#include "FM_Graph.h"
#include "FM_TransBeam.h"
#include "MCompute.h"
#include "PictureBoxControl.h"
#include "TorEdit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

namespace {

PolyShape fmGraphRect(float x1, float y1, float x2, float y2)
{
  PolyShape s;
  s.Points = {{x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
  return s;
}

// One panel from (0, 0) to (10, 0) to (10, 5); node 3 stands in for
// another node (intersection kind 3). Over it a transverse beam band, a
// longitudinal beam square and an elongation node, overlapping at (9, 1).
DaririvHold fmGraphHold()
{
  DaririvHold hold;
  hold.SectionNo = 1;
  SectionRecord& s = hold.Section;
  s.NPanels = 1;
  s.Panels.resize(2);
  PanelRecord& p = s.Panels[1];
  p.Nnode = 3;
  p.Nodes.resize(4);
  p.Nodes[1].y = 0;
  p.Nodes[2].y = 10;
  p.Nodes[3].y = 10;
  p.Nodes[3].z = 5;
  p.Nodes[3].Inter = 3;
  p.Nodes[2].Shape.Cur = NodeShape::Straight;
  p.Nodes[3].Shape.Cur = NodeShape::Straight;
  p.Nodes[1].Absn = 1;
  p.Nodes[2].Absn = 2;
  p.Nodes[3].Absn = 3;
  hold.TransBeams.resize(2);
  hold.LongBeams.resize(2);
  hold.PickShapes[3].Beams = {PolyShape{}, fmGraphRect(0, 0.5f, 10, 1.5f), fmGraphRect(8, 0, 9.5f, 2)};
  hold.PickShapes[3].HatchNodes[1] = fmGraphRect(8.8f, 0.8f, 9.2f, 1.2f);
  return hold;
}

int fmGraphNonWhite(const QImage& image)
{
  int n = 0;
  for (int x = 0; x < image.width(); x += 2)
    for (int y = 0; y < image.height(); y += 2)
      n += image.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

TEST(FM_GraphHits, PrecedenceOfHatchNodesBeamsAndTheSection)
{
  DaririvModel model;
  model.Holds.resize(2);
  model.Holds[1] = fmGraphHold();
  model.CurrentHold = 1;
  ViewOptions view;
  view.Nodes = SuiteTrue;
  const struct
  {
    float y, z;
    int kind, index;
    const char* hint;
  } cases[] = {
      {9.0f, 1.0f, Daririv::GraphHit::HitHatchNode, 1, "Hatch nd. 1"}, {8.5f, 1.0f, Daririv::GraphHit::HitLongBeam, 1, "Lg. beam 1"},
      {4.0f, 1.0f, Daririv::GraphHit::HitTransBeam, 1, "Tr. beam 1"},  {10.0f, 0.02f, Daririv::GraphHit::HitNode, 2, "Node 2"},
      {10.0f, 5.0f, Daririv::GraphHit::HitPanel, 1, "Panel 1"}, // node 3 stands in for another: its panel
      {10.0f, 3.0f, Daririv::GraphHit::HitPanel, 1, "Panel 1"},        {5.0f, 4.0f, Daririv::GraphHit::HitNothing, 0, ""},
  };
  for (const auto& c : cases) {
    const Daririv::GraphHit hit = Daririv::FM_Graph::HitTest(model, view, c.y, c.z, 0.1f);
    EXPECT_EQ(hit.Kind, c.kind) << c.y << " " << c.z;
    EXPECT_EQ(hit.Index, c.index) << c.y << " " << c.z;
    EXPECT_EQ(Daririv::FM_Graph::HintOf(hit), c.hint);
  }
  view.Nodes = SuiteFalse; // nodes hidden: the panel
  EXPECT_EQ(Daririv::FM_Graph::HitTest(model, view, 10.0f, 0.02f, 0.1f).Kind, Daririv::GraphHit::HitPanel);
  model.CurrentHold = 0; // no current hold: nothing
  EXPECT_EQ(Daririv::FM_Graph::HitTest(model, view, 9.0f, 1.0f, 0.1f).Kind, Daririv::GraphHit::HitNothing);
}

class FM_GraphTest : public DaririvMainTest
{
};

TEST_F(FM_GraphTest, TheHoldsSectionIsPaintedAndAClickedNodeGoesToTheBeamEditor)
{
  Daririv::FM_Main& window = startOnItem(3);
  Daririv::ProgramState& state = Daririv::program();
  state.Model.CurrentHold = 1;
  window.ME_Obj[1]->trigger(); // the transverse beams
  ASSERT_EQ(state.CurrentKind, 2);
  auto* shown = dynamic_cast<Daririv::FM_Graph*>(window.GraphWindow());
  ASSERT_NE(shown, nullptr);
  Daririv::FM_Graph& graph = *shown;
  graph.PIC_Section_Paint();
  if (const char* dump = std::getenv("VH_DUMP_PICTURES"))
    graph.PIC_Section->image().save(QString(dump) + "/graph_section.png");
  EXPECT_GT(fmGraphNonWhite(graph.PIC_Section->image()), 500);
  EXPECT_GT(graph.PickTolerance, 0.0f);

  const SectionRecord& section = state.Model.Holds[1].Section;
  ASSERT_GE(section.NPanels, 1);
  // the first node of the section that stands for itself
  const PanelRecord& panel = section.Panels[1];
  int n = 1;
  while (n < panel.Nnode && panel.Nodes[static_cast<std::size_t>(n)].Inter == 3)
    ++n;
  const NodeRecord& node = panel.Nodes[static_cast<std::size_t>(n)];
  const Daririv::GraphHit hit = Daririv::FM_Graph::HitTest(state.Model, graph.View, node.y, node.z, graph.PickTolerance);
  ASSERT_EQ(hit.Kind, Daririv::GraphHit::HitNode) << "a beam or an elongation node covers node " << n << " of panel 1";
  ASSERT_GT(hit.AbsNode, 0);
  graph.MouseMoveAt(node.y, node.z);
  EXPECT_EQ(window.PAN_Object->text().toStdString(), "Node " + std::to_string(hit.AbsNode));

  // The start node box of the hold's beam had the focus: the click enters
  // the node there as if it had been typed.
  auto* beams = objectWindow<Daririv::FM_TransBeam>(2);
  ASSERT_NE(beams, nullptr);
  QApplication::setActiveWindow(&window);
  beams->FTX_Node[0]->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(beams->FTX_Node[0]->hasFocus());
  graph.MouseDownAt(node.y, node.z);
  NodeRef clicked;
  MCompute::RelNode(static_cast<std::int16_t>(hit.AbsNode), clicked, section);
  EXPECT_EQ(state.Model.Holds[1].TransBeams[1].StartNode, clicked);
  EXPECT_EQ(beams->FTX_Node[0]->text(), QString::number(hit.AbsNode));
  EXPECT_EQ(state.UndoText, "Hold Transverse Beam changes");

  // in the hold editor a click on a node enters nothing
  TorEdit::ForgetUndo(state);
  window.ME_Obj[0]->trigger();
  ASSERT_EQ(state.CurrentKind, 1);
  graph.MouseDownAt(node.y, node.z);
  EXPECT_TRUE(state.UndoText.empty());
}

TEST_F(FM_GraphTest, LoadsAndResultsAreDrawnAlongTheShipWithoutCoordinates)
{
  Daririv::FM_Main& window = startOnItem(3);
  Daririv::ProgramState& state = Daririv::program();
  auto* shown = dynamic_cast<Daririv::FM_Graph*>(window.GraphWindow());
  ASSERT_NE(shown, nullptr);
  Daririv::FM_Graph& graph = *shown;
  QLabel& yz = *window.PAN_yz;
  for (int kind : {4, 5}) {
    state.CurrentKind = kind;
    graph.PIC_Section_Paint(2);
    if (const char* dump = std::getenv("VH_DUMP_PICTURES"))
      graph.PIC_Section->image().save(QString(dump) + "/graph_kind" + QString::number(kind) + ".png");
    EXPECT_GT(fmGraphNonWhite(graph.PIC_Section->image()), 500) << kind;
    EXPECT_FLOAT_EQ(graph.ExtentKey, -1111.0f);
  }
  yz.setText("x");
  graph.MouseMoveAt(1.0f, 1.0f);
  EXPECT_TRUE(yz.text().isEmpty()); // kind 5
  state.CurrentKind = 4;
  graph.MouseMoveAt(1.0f, 2.5f);
  EXPECT_EQ(yz.text().toStdString(), "1.00,2.50");
}

TEST_F(FM_GraphTest, ThePictureIsFittedAgainOnlyWhenTheSectionOrTheSizeChanged)
{
  startOnItem(3);
  Daririv::ProgramState& state = Daririv::program();
  state.CurrentKind = 1;
  state.Model.CurrentHold = 1;
  Daririv::FM_Graph graph;
  graph.resize(600, 400);
  graph.PIC_Section_Paint();
  Draw::PictureBox& picture = graph.PIC_Section->picture();
  const float fitted = picture.ScaleWidth;
  ASSERT_NE(fitted, 0.0f);
  picture.ScaleWidth = 2.0f * fitted; // as a zoom would leave it
  graph.PIC_Section_Paint();
  EXPECT_FLOAT_EQ(picture.ScaleWidth, 2.0f * fitted);
  state.Model.Holds[1].SectionNo = static_cast<std::int16_t>(state.Model.Holds[1].SectionNo + 1); // another item
  graph.PIC_Section_Paint();
  EXPECT_FLOAT_EQ(picture.ScaleWidth, fitted);
}

} // namespace

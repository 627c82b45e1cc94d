// Every edit through the node and strake forms is one undo step: the undo
// copy is the section as it was before the edit; and the defaults a curve
// type brings.
#include "CtrlPhg.h"
#include "FM_Node.h"
#include "FM_Strake.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Nodes.h"
#include "NodesFixture.h"
#include "OffscreenApplication.h"
#include "TheMain.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QComboBox>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
using NodesFixture::node;

class NodeStrakeUndo : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    Kespin::resetForTest();
    MHyperShared::ResetMainWindow();
    TheMain::Wire();
    nodeForm = std::make_unique<FM_Node>();
    strakeForm = std::make_unique<FM_Strake>();
    Kespin::windows().node = nodeForm.get();
    Kespin::windows().strake = strakeForm.get();
    SectionRecord& s = section();
    s = NodesFixture::threePanels();
    PanelRecord& bottom = s.Panels[1];
    for (float width : {3.0f, 4.0f, 0.0f}) {
      StrakeRecord& strake = SuiteList::append(bottom.NStrake, bottom.Strakes);
      strake.Cot = 4;
      strake.Wid = width;
      strake.Th = 12.0f;
    }
    bottom.CurStrake = 1;
    MCompute::ComputeSectionGeometry(s);
    Kespin::state().Bsd.SdN[9] = 2;
  }
  void TearDown() override
  {
    TheMain::End();
    Kespin::resetForTest();
    MHyperShared::ResetMainWindow();
  }
  static SectionRecord& section() { return Kespin::state().Section; }
  static void showNode(int p, int n)
  {
    Kespin::state().ObjectKind = Kespin::KindNodes;
    Kespin::state().MouseMode = Kespin::MouseSelect;
    section().CurPanel = static_cast<std::int16_t>(p);
    section().Panels[std::size_t(p)].CurNode = static_cast<std::int16_t>(n);
    CtrlPhg::RefreshNodeForm();
  }
  static void showStrake()
  {
    Kespin::state().ObjectKind = Kespin::KindStrakes;
    section().CurPanel = 1;
    CtrlPhg::RefreshStrakeForm();
  }
  // One edit of a value box, as a paste is.
  static void edit(ZqInput& box, const char* text)
  {
    box.setText(text);
    emit box.changed();
  }

  WinPrompts::ScriptedPrompts prompts;
  std::unique_ptr<FM_Node> nodeForm;
  std::unique_ptr<FM_Strake> strakeForm;
};

TEST_F(NodeStrakeUndo, EveryEditGivesBackTheSectionBeforeIt)
{
  struct Case
  {
    const char* what;
    std::function<void()> show;
    std::function<void()> edit;
    bool changes = true; // a pick only starts: the section is as it was
  };
  FM_Node& n = *nodeForm;
  FM_Strake& s = *strakeForm;
  const Case cases[] = {
      {"node Y", [] { showNode(1, 2); }, [&] { edit(*n.FTX_m[FM_Node::BoxY], "5.5"); }},
      {"curve type", [] { showNode(1, 2); }, [&] { n.SS_Curve->setBtnValue(FM_Node::ToolArc, true); }},
      {"corrugation", [] { showNode(1, 2); }, [&] { n.SS_Curve->setBtnValue(FM_Node::ToolCorrugated, true); }},
      {"position code", [] { showNode(1, 2); }, [&] { n.CB_PosCode->setCurrentIndex(3); }},
      {"knuckle", [] { showNode(1, 3); }, [&] { n.OP_Knuckle->click(); }},
      {"intersection pick", [] { showNode(1, 2); }, [&] { n.SS_Inter->setBtnValue(FM_Node::ToolNode, true); }, false},
      {"intersection freed", [] { showNode(3, 3); }, [&] { n.SS_Inter->setBtnValue(FM_Node::ToolZEntered, false); }},
      {"intersection panel", [] { showNode(3, 3); }, [&] { n.CB_Ipanel->setCurrentIndex(2); }},
      {"intersection plate", [] { showNode(3, 4); }, [&] { n.CB_Inode->setCurrentIndex(0); }},
      {"strake width", [] { showStrake(); }, [&] { edit(*s.FTX_m[FM_Strake::BoxWidth], "2.5"); }},
      {"strake thickness", [] { showStrake(); }, [&] { edit(*s.FTX_m[FM_Strake::BoxThickness], "15"); }},
      {"strake material", [] { showStrake(); }, [&] { s.CB_Mat->setCurrentIndex(1); }},
      {"strake placing", [] { showStrake(); }, [&] { s.SS_Cotation->setBtnValue(FM_Strake::YOffset, true); }},
      {"welding joint on a node", [] { showStrake(); }, [] { CtrlPhg::StrakeOnNode({1, 2}); }},
  };
  for (const Case& c : cases) {
    c.show();
    const SectionRecord before = section();
    c.edit();
    EXPECT_EQ(section() != before, c.changes) << c.what;
    section() = Kespin::state().UndoSection;
    EXPECT_EQ(section(), before) << c.what;
  }
}

// A value is stored once, when entered: nothing while it is typed, one
// undo step holding the node as it was, and the next entry its own step.
TEST_F(NodeStrakeUndo, AnEnteredValueIsOneEdit)
{
  showNode(1, 2);
  nodeForm->show();
  QApplication::setActiveWindow(nodeForm.get());
  ZqInput& y = *nodeForm->FTX_m[FM_Node::BoxY];
  ZqInput& z = *nodeForm->FTX_m[FM_Node::BoxZ];
  const SectionRecord before = section();
  y.setFocus();
  ASSERT_EQ(QApplication::focusWidget(), &y);
  y.selectAll();
  QTest::keyClicks(&y, "-9.5");
  EXPECT_EQ(section(), before) << "nothing stored while typed";
  QTest::keyClick(&y, Qt::Key_Return);
  EXPECT_FLOAT_EQ(section().Panels[1].Nodes[2].y, -9.5f);
  // Undo gives back the node before the value, not the "-" typed first.
  EXPECT_EQ(Kespin::state().UndoSection, before);

  // The next value entered, in the same box or another, is the next edit.
  const SectionRecord afterY = section();
  y.setFocus();
  y.selectAll();
  QTest::keyClicks(&y, "-9");
  QTest::keyClick(&y, Qt::Key_Return);
  EXPECT_FLOAT_EQ(section().Panels[1].Nodes[2].y, -9.0f);
  EXPECT_EQ(Kespin::state().UndoSection, afterY);
  const SectionRecord afterSecondY = section();
  z.setFocus();
  z.selectAll();
  QTest::keyClicks(&z, "1");
  y.setFocus();
  EXPECT_EQ(Kespin::state().UndoSection, afterSecondY);
}

TEST_F(NodeStrakeUndo, ArcAndTangentCircleDefaults)
{
  // An arc 3.04 m from the previous node gets the chord rounded to 0.1 m.
  NodeRecord& arc = section().Panels[2].Nodes[2];
  arc.z = 3.04f;
  showNode(2, 2);
  nodeForm->SS_Curve->setBtnValue(FM_Node::ToolArc, true);
  EXPECT_EQ(section().Panels[2].Nodes[2].Shape.Cur, NodeShape::Arc);
  EXPECT_FLOAT_EQ(section().Panels[2].Nodes[2].Shape.R, 3.0f);

  // A tangent circle from (0, 0) to (2, 0): the corner (1, -1) and the
  // default radius.
  NodeRecord& tangent = section().Panels[1].Nodes[2];
  tangent.y = 2.0f;
  showNode(1, 2);
  nodeForm->SS_Curve->setBtnValue(FM_Node::ToolTangentArc, true);
  const NodeShape& shape = section().Panels[1].Nodes[2].Shape;
  EXPECT_EQ(shape.Cur, NodeShape::TangentCircle);
  EXPECT_FLOAT_EQ(shape.yT, 1.0f);
  EXPECT_FLOAT_EQ(shape.zT, -1.0f);
  EXPECT_FLOAT_EQ(shape.R, Kespin::state().Config.DefaultRadius);
}
} // namespace

namespace {
TEST(NodesAddPanel, ANewPanelHasItsFirstStrake)
{
  Kespin::resetForTest();
  SectionRecord& s = Kespin::state().Section;
  Nodes::AddPanel(s, NodesFixture::node(0, 0, NodeShape::FirstNode));
  ASSERT_EQ(s.Panels[1].NStrake, 1);
  EXPECT_EQ(s.Panels[1].CurStrake, 1);
  EXPECT_EQ(s.Panels[1].Strakes[1].Cot, 4);
  Kespin::resetForTest();
}
} // namespace

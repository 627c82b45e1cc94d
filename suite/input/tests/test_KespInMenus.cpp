// The Tools menus of the node, strake and panel forms: how they are built
// and popped up, each command's change of the section, its undo step and
// its errors, and the moves and copies of panels with the references that
// depend on them.
#include "FM_Node.h"
#include "FM_Panel.h"
#include "FM_PanelTransform.h"
#include "FM_Strake.h"
#include "ImportedProperties.h"
#include "KespInMainTest.h"
#include "KespInMenus.h"
#include "MCompute.h"
#include "Mkespin.h"
#include "MkespinFixture.h"
#include "Mouse.h"
#include "NodesFixture.h"
#include "SectionWindows.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {
using NodesFixture::node;

class Menus : public KespInMainTest
{
protected:
  void SetUp() override
  {
    KespInMainTest::SetUp();
    window = &startOnItem(1);
  }

  static SectionRecord& section() { return Kespin::state().Section; }
  static PanelRecord& panel(int p) { return section().Panels[static_cast<std::size_t>(p)]; }
  static NodeRecord& nodeAt(int p, int n) { return panel(p).Nodes[static_cast<std::size_t>(n)]; }

  // The section in place of the example, computed, its undo copy emptied,
  // node n of panel p current.
  static void use(const SectionRecord& s, std::int32_t kind = Kespin::KindNodes, int p = 1, int n = 1)
  {
    section() = s;
    section().CurPanel = static_cast<std::int16_t>(p);
    panel(p).CurNode = static_cast<std::int16_t>(n);
    Kespin::state().ObjectKind = kind;
    Mkespin::ForgetUndo();
    // Twice: the abscissae of the nodes next to a tangent arc settle on the
    // second pass, as they are after any later refresh.
    Mkespin::RecomputeAndRefresh();
    Mkespin::RecomputeAndRefresh();
  }

  static QAction* item(const char* name)
  {
    QAction* action = Kespin::windows().menu->findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  static void click(const char* name)
  {
    if (QAction* action = item(name))
      action->trigger();
  }

  // Undo after a command gives back the section as it was before it.
  void expectUndoGivesBack(const SectionRecord& before)
  {
    window->Undo();
    EXPECT_TRUE(section() == before);
  }

  FM_Main* window = nullptr;
};

// One panel (0, 0) (4, 3) (10, 5) (12, 5), node 2 current.
SectionRecord alignSection()
{
  SectionRecord s;
  SuiteList::resize(s.NPanels, s.Panels, 0);
  SuiteList::append(s.NPanels, s.Panels) =
      NodesFixture::panel("Web", {node(0, 0, NodeShape::FirstNode), node(4, 3), node(10, 5), node(12, 5)});
  return s;
}
} // namespace

TEST_F(Menus, TheFormsToolsButtonsPopUpTheirMenusAsDesigned)
{
  FM_Menu* form = Kespin::windows().menu;
  ASSERT_NE(form, nullptr);
  struct Expected
  {
    const char* menu;
    const char* caption;
    std::vector<std::string> items;
  };
  const Expected menus[] = {
      {"ME_Node", "Tools", {"Make horizontal", "Make vertical", "Align segment", "Insert node", "Set position with mouse"}},
      {"ME_MakeHorizontal", "Make horizontal", {"with previous node", "with next node"}},
      {"ME_MakeVertical", "Make vertical", {"with previous node", "with next node"}},
      {"ME_AlignSegment", "Align segment", {"Project node on segment", "Keep Z value, compute Y", "Keep Y value, compute Z"}},
      {"ME_Strake", "Strakes", {"Welding joint on node...", "Duplicate strake", "Welding joint position..."}},
      {"ME_Panel", "Panels", {"&Duplicate...", "&Transform...", "Duplicate and &mirror section"}},
  };
  for (const Expected& expected : menus) {
    auto* menu = form->findChild<QMenu*>(expected.menu);
    ASSERT_NE(menu, nullptr) << expected.menu;
    EXPECT_EQ(menu->title().toStdString(), expected.caption);
    std::vector<std::string> captions;
    for (QAction* action : menu->actions())
      captions.push_back(action->text().toStdString());
    EXPECT_EQ(captions, expected.items) << expected.menu;
  }
  EXPECT_TRUE(item("ME_StrakeAbsolute")->isEnabled());
  EXPECT_TRUE(item("ME_StrakeDuplicate")->isEnabled());

  // Each Tools button pops its own menu up; a click in the view none.
  const std::pair<QPushButton*, const char*> buttons[] = {{Kespin::windows().node->BT_Tools, "ME_Node"},
                                                          {Kespin::windows().strake->BT_Choose, "ME_Strake"},
                                                          {Kespin::windows().panel->BT_Choose, "ME_Panel"}};
  const std::int32_t kinds[] = {Kespin::KindNodes, Kespin::KindStrakes, Kespin::KindPanels};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& [button, name] = buttons[i];
    use(KespInCore::smallSection(), kinds[i]);
    auto* menu = form->findChild<QMenu*>(name);
    button->click();
    EXPECT_TRUE(menu->isVisible()) << name;
    for (auto* any : form->findChildren<QMenu*>())
      if (any != menu && any->parent() == form) {
        EXPECT_FALSE(any->isVisible()) << name << " showed " << any->objectName().toStdString();
      }
    menu->hide();
  }
}

TEST_F(Menus, AlignSegmentPutsTheNodeOnTheLineThroughItsNeighbours)
{
  struct Case
  {
    const char* item;
    float y, z;
  };
  const Case cases[] = {{"ME_AlignSegmentFixY", 4.0f, 2.0f}, {"ME_AlignSegmentFixZ", 6.0f, 3.0f}, {"ME_AlignSegmentProject", 4.4f, 2.2f}};
  for (const Case& c : cases) {
    use(alignSection(), Kespin::KindNodes, 1, 2);
    const SectionRecord before = section();
    click(c.item);
    EXPECT_NEAR(nodeAt(1, 2).y, c.y, 1e-5f) << c.item;
    EXPECT_NEAR(nodeAt(1, 2).z, c.z, 1e-5f) << c.item;
    EXPECT_EQ(Kespin::state().UndoText, "align segment");
    EXPECT_EQ(window->ME_EditUndo->text().toStdString(), "&Undo align segment");
    // The node form shows the new place.
    EXPECT_NEAR(Kespin::windows().node->FTX_m[0]->value(), c.y, 1e-3);
    expectUndoGivesBack(before);
  }
}

TEST_F(Menus, AlignSegmentOnAnEndNodeOrBeforeACurveChangesNothing)
{
  for (const int n : {1, 4}) {
    use(alignSection(), Kespin::KindNodes, 1, n);
    const SectionRecord before = section();
    click("ME_AlignSegmentProject");
    EXPECT_TRUE(section() == before) << n;
    EXPECT_FALSE(Kespin::state().UndoAvailable) << n;
  }
  EXPECT_TRUE(myBoxes.messages.empty());

  SectionRecord curved = alignSection();
  curved.Panels[1].Nodes[3].Shape.Cur = NodeShape::Arc;
  curved.Panels[1].Nodes[3].Shape.R = 20.0f;
  use(curved, Kespin::KindNodes, 1, 2);
  const SectionRecord before = section();
  click("ME_AlignSegmentFixY");
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Next node must be a line");
  EXPECT_TRUE(section() == before);
  EXPECT_FALSE(Kespin::state().UndoAvailable);
}

TEST_F(Menus, MakeHorizontalOrVerticalTakesTheNeighboursCoordinate)
{
  // Node 4 rounds the corner at its tangent point (10, 2).
  SectionRecord s;
  SuiteList::resize(s.NPanels, s.Panels, 0);
  NodeRecord arc = node(10, 3.5f, NodeShape::TangentCircle);
  arc.Shape.yT = 10.0f;
  arc.Shape.zT = 2.0f;
  arc.Shape.R = 1.0f;
  SuiteList::append(s.NPanels, s.Panels) =
      NodesFixture::panel("Hopper", {node(0, 0, NodeShape::FirstNode), node(4, 1), node(8, 1.5f), arc, node(10, 8)});

  // With next node on node 2: the tangent point of node 4 decides, not node 3.
  use(s, Kespin::KindNodes, 1, 2);
  SectionRecord before = section();
  click("ME_HorizNext");
  EXPECT_FLOAT_EQ(nodeAt(1, 2).z, 2.0f);
  EXPECT_FLOAT_EQ(nodeAt(1, 2).y, 4.0f);
  EXPECT_EQ(Kespin::state().UndoText, "make node horizontal");
  expectUndoGivesBack(before);

  use(s, Kespin::KindNodes, 1, 2);
  before = section();
  click("ME_VertPrev");
  EXPECT_FLOAT_EQ(nodeAt(1, 2).y, 0.0f);
  EXPECT_FLOAT_EQ(nodeAt(1, 2).z, 1.0f);
  EXPECT_EQ(Kespin::state().UndoText, "make node vertical");
  expectUndoGivesBack(before);

  // A tangent arc node with previous node: its tangent point goes level
  // with the node two places back.
  use(s, Kespin::KindNodes, 1, 4);
  click("ME_HorizPrev");
  EXPECT_FLOAT_EQ(nodeAt(1, 4).Shape.zT, nodeAt(1, 2).z);

  // On the last node with next node: the undo step alone.
  use(s, Kespin::KindNodes, 1, 5);
  before = section();
  click("ME_HorizNext");
  EXPECT_TRUE(section() == before);
  EXPECT_EQ(Kespin::state().UndoText, "make node horizontal");
  EXPECT_TRUE(Kespin::state().UndoAvailable);
}

TEST_F(Menus, ATangentArcOnNodeTwoKeepsItsTangentPointWithPreviousNode)
{
  SectionRecord s;
  SuiteList::resize(s.NPanels, s.Panels, 0);
  NodeRecord arc = node(3, 3, NodeShape::TangentCircle);
  arc.Shape.yT = 0.0f;
  arc.Shape.zT = 3.0f;
  arc.Shape.R = 1.0f;
  SuiteList::append(s.NPanels, s.Panels) = NodesFixture::panel("Bilge", {node(0, 0, NodeShape::FirstNode), arc, node(8, 3)});
  use(s, Kespin::KindNodes, 1, 2);
  click("ME_VertPrev");
  // There is no node before node 1 to take a coordinate from.
  EXPECT_FLOAT_EQ(nodeAt(1, 2).Shape.yT, 0.0f);
  EXPECT_FLOAT_EQ(nodeAt(1, 2).Shape.zT, 3.0f);
}

TEST_F(Menus, TheMousePickEntriesSetTheModeForTheNextClick)
{
  use(KespInCore::smallSection(), Kespin::KindNodes, 1, 2);
  struct Case
  {
    const char* item;
    std::int32_t mode;
    const char* undo; // "" for none
  };
  const Case cases[] = {{"ME_InsertNode", Kespin::MouseInsertNode, "insert node"},
                        {"ME_PosMouse", Kespin::MousePlaceNode, ""},
                        {"ME_StrakeOnNode", Kespin::MouseWeldOnNode, ""}};
  for (const Case& c : cases) {
    Mkespin::ForgetUndo();
    Kespin::state().MouseMode = Kespin::MouseSelect;
    const SectionRecord before = section();
    click(c.item);
    EXPECT_EQ(Kespin::state().MouseMode, c.mode) << c.item;
    EXPECT_EQ(Kespin::state().UndoAvailable, *c.undo != '\0') << c.item;
    if (*c.undo != '\0') {
      EXPECT_EQ(Kespin::state().UndoText, c.undo);
      EXPECT_TRUE(Kespin::state().UndoSection == before);
    }
  }
  // The welding joint pick shows every node and its number in one colour.
  const std::uint32_t pick = Kespin::state().Colors.Color[6];
  for (int p = 1; p <= section().NPanels; ++p)
    for (int n = 1; n <= panel(p).Nnode; ++n) {
      EXPECT_EQ(static_cast<std::uint32_t>(nodeAt(p, n).Colour), pick);
      EXPECT_EQ(nodeAt(p, n).Mark, 0.0f);
    }
  EXPECT_EQ(Kespin::state().View.Nodes, SuiteTrue);
  EXPECT_EQ(Kespin::state().View.NodeNumbers, SuiteTrue);
}

TEST_F(Menus, DuplicateStrakeCopiesTheStrakeIntoTheNextOnesWidth)
{
  // Bottom strakes of 2, 3 and 3 m, positioned along the plating.
  struct Case
  {
    int strake;
    std::vector<float> widths; // afterwards, the last one as computed
  };
  const Case cases[] = {{1, {2, 2, 1, 3}}, {2, {2, 3, 3, 0}}};
  for (const Case& c : cases) {
    SectionRecord s = KespInCore::smallSection();
    s.Panels[1].CurStrake = static_cast<std::int16_t>(c.strake);
    use(s, Kespin::KindStrakes);
    const SectionRecord before = section();
    click("ME_StrakeDuplicate");
    ASSERT_EQ(panel(1).NStrake, 4) << c.strake;
    EXPECT_EQ(panel(1).CurStrake, c.strake + 1);
    const StrakeRecord& original = before.Panels[1].Strakes[static_cast<std::size_t>(c.strake)];
    const StrakeRecord& copy = panel(1).Strakes[static_cast<std::size_t>(c.strake + 1)];
    EXPECT_EQ(copy.Th, original.Th);
    EXPECT_EQ(copy.Cot, original.Cot);
    for (std::size_t k = 0; k + 1 < c.widths.size(); ++k)
      EXPECT_FLOAT_EQ(panel(1).Strakes[k + 1].Wid, c.widths[k]) << c.strake << " strake " << k + 1;
    // The panel still ends where it did.
    EXPECT_NEAR(panel(1).Strakes[4].Send, before.Panels[1].Strakes[3].Send, 1e-5f);
    EXPECT_EQ(Kespin::state().UndoText, "duplicate strake");
    expectUndoGivesBack(before);
  }
  // A copy as wide as the next strake leaves that one empty, which the
  // computation points out; the command itself refuses nothing.
  for (const std::string& text : boxTexts())
    EXPECT_NE(text, "Next strake too small !");
}

TEST_F(Menus, DuplicateStrakeRefusesAStrakeWiderThanTheNextOrTheLastOne)
{
  SectionRecord wide = KespInCore::smallSection();
  wide.Panels[1].Strakes[1].Wid = 4.0f; // 4 m before a strake of 3
  for (auto [s, strake] : {std::pair{wide, 1}, std::pair{KespInCore::smallSection(), 3}}) {
    myBoxes.messages.clear();
    s.Panels[1].CurStrake = static_cast<std::int16_t>(strake);
    use(s, Kespin::KindStrakes);
    const SectionRecord before = section();
    click("ME_StrakeDuplicate");
    ASSERT_EQ(myBoxes.messages.size(), 1u) << strake;
    EXPECT_EQ(myBoxes.messages[0].text, "Next strake too small !");
    EXPECT_TRUE(section() == before);
    EXPECT_FALSE(Kespin::state().UndoAvailable);
  }
}

TEST_F(Menus, DuplicatePanelAsksForTheOffsetsAndCopiesTheWholePanel)
{
  use(NodesFixture::threePanels(), Kespin::KindPanels, 3);
  const SectionRecord before = section();
  std::string title;
  std::vector<double> offsets;
  myAnswerModal = [&](QDialog& dialog) {
    auto& transform = dynamic_cast<FM_PanelTransform&>(dialog);
    title = transform.windowTitle().toStdString();
    for (ZqInput* box : transform.FTX_m)
      offsets.push_back(box->value());
    transform.FTX_m[0]->setValue(5.0);
    transform.FTX_m[1]->setValue(0.0);
    transform.BT_Ok->click();
  };
  click("ME_PanelDuplicate_0");
  EXPECT_EQ(title, "Duplicate panel : 3");
  EXPECT_EQ(offsets, (std::vector<double>{-1.0, -1.0}));
  ASSERT_EQ(section().NPanels, 4);
  EXPECT_EQ(section().CurPanel, 4);
  EXPECT_EQ(panel(4).Name, "Copy of Girder");
  EXPECT_EQ(panel(3).Name, "Girder");
  ASSERT_EQ(panel(4).Nnode, 4);
  EXPECT_FLOAT_EQ(nodeAt(4, 2).y, 10.0f);
  EXPECT_FLOAT_EQ(nodeAt(4, 2).z, 2.0f);
  // The copy's first node, moved onto the side's foot (10, 0), takes its
  // place; its free node 2, moved onto the girder's node 3, joins that one.
  EXPECT_EQ(nodeAt(4, 1).Inter, 3);
  EXPECT_EQ((NodeRef{nodeAt(4, 1).Ipan, nodeAt(4, 1).Inod}), (NodeRef{1, 3}));
  EXPECT_EQ(nodeAt(4, 2).Inter, 3);
  EXPECT_EQ((NodeRef{nodeAt(4, 2).Ipan, nodeAt(4, 2).Inod}), (NodeRef{3, 3}));
  EXPECT_EQ(panel(4).Groups, panel(3).Groups);
  EXPECT_EQ(Kespin::state().UndoText, "Duplicate panel : 3");
  EXPECT_FALSE(Kespin::filling());
  expectUndoGivesBack(before);
}

TEST_F(Menus, CancelOfThePanelDialogChangesNothing)
{
  use(NodesFixture::threePanels(), Kespin::KindPanels, 2);
  const SectionRecord before = section();
  for (const char* name : {"ME_PanelDuplicate_0", "ME_PanelDuplicate_1"}) {
    myAnswerModal = [](QDialog& dialog) { dynamic_cast<FM_PanelTransform&>(dialog).BT_Cancel->click(); };
    click(name);
    EXPECT_TRUE(section() == before) << name;
    EXPECT_FALSE(Kespin::state().UndoAvailable) << name;
    EXPECT_FALSE(Kespin::filling()) << name;
  }
}

TEST_F(Menus, TransformWithMirrorMovesThePanelInPlaceAndSwapsItsStiffenerSides)
{
  SectionRecord s = NodesFixture::threePanels();
  s.Panels[1].Groups[1].Side = 1;
  use(s, Kespin::KindPanels, 1);
  const SectionRecord before = section();
  std::string title;
  myAnswerModal = [&](QDialog& dialog) {
    auto& transform = dynamic_cast<FM_PanelTransform&>(dialog);
    title = transform.windowTitle().toStdString();
    EXPECT_EQ(transform.FTX_m[0]->value(), 0.0);
    transform.OP_Miror->click();
    transform.BT_Ok->click();
  };
  click("ME_PanelDuplicate_1");
  EXPECT_EQ(title, "Transform panel : 1");
  ASSERT_EQ(section().NPanels, 3);
  EXPECT_EQ(panel(1).Name, "Mirror of Bottom");
  EXPECT_FLOAT_EQ(nodeAt(1, 3).y, -10.0f);
  EXPECT_FLOAT_EQ(nodeAt(1, 2).y, -5.0f);
  EXPECT_EQ(panel(1).Groups[1].Side, 2);
  expectUndoGivesBack(before);

  // Without the mirror the name says "Copy of" though nothing was copied,
  // and the sides stay.
  myAnswerModal = [](QDialog& dialog) {
    auto& transform = dynamic_cast<FM_PanelTransform&>(dialog);
    transform.FTX_m[1]->setValue(1.0);
    transform.BT_Ok->click();
  };
  click("ME_PanelDuplicate_1");
  EXPECT_EQ(panel(1).Name, "Copy of Bottom");
  EXPECT_FLOAT_EQ(nodeAt(1, 2).z, 1.0f);
  EXPECT_EQ(panel(1).Groups[1].Side, 1);
}

TEST(PanelMoves, TransformPanelMirrorsArcsTangentPointsAndCorrugations)
{
  SectionRecord s = NodesFixture::threePanels();
  NodeRecord& n = s.Panels[2].Nodes[2];
  n.Shape.Cur = NodeShape::Corrugation;
  n.Shape.R = 2.0f;
  n.Shape.cY = 3.0f;
  n.Shape.cZ = 4.0f;
  n.Shape.yT = 5.0f;
  n.Shape.zT = 6.0f;
  n.Shape.a1 = 0.5f;
  n.Shape.a2 = 1.0f;
  n.Shape.Corr = CorrugationRecord{1.0f, 0.3f, 2.0f, 3.0f, 0.4f, 0, {}};
  n.Inter = 3;
  KespInMenus::TransformPanel(s, 2, {1.0f, -2.0f, true}, true);
  const NodeRecord& m = s.Panels[2].Nodes[2];
  EXPECT_FLOAT_EQ(m.y, -9.0f);
  EXPECT_FLOAT_EQ(m.z, 3.0f);
  EXPECT_FLOAT_EQ(m.Shape.R, -2.0f);
  EXPECT_FLOAT_EQ(m.Shape.cY, -2.0f);
  EXPECT_FLOAT_EQ(m.Shape.cZ, 2.0f);
  EXPECT_FLOAT_EQ(m.Shape.yT, -4.0f);
  EXPECT_FLOAT_EQ(m.Shape.zT, 4.0f);
  EXPECT_EQ(m.Shape.a1, 3.141593f - 0.5f);
  EXPECT_EQ(m.Shape.a2, 3.141593f - 1.0f);
  EXPECT_FLOAT_EQ(m.Shape.Corr->h0, -0.3f);
  EXPECT_FLOAT_EQ(m.Shape.Corr->h1, -0.4f);
  EXPECT_FLOAT_EQ(m.Shape.Corr->x0, 1.0f);
  EXPECT_EQ(m.Inter, 0);
  // The other panels stay.
  EXPECT_TRUE(s.Panels[1] == NodesFixture::threePanels().Panels[1]);
}

TEST(PanelMoves, RemapNodeRefFindsTheMovedPlaceThenTheOwnPlaceThenNothing)
{
  const SectionRecord s = NodesFixture::threePanels();
  struct Case
  {
    NodeRef ref;
    KespInMenus::PanelTransform t;
    int panel, node;
    bool found;
    NodeRef result;
  };
  const Case cases[] = {
      {{1, 1}, {5.0f, 0.0f, false}, 0, 0, true, {1, 2}},  // (0, 0) moved to (5, 0): node 2 of the bottom
      {{1, 1}, {0.0f, 0.0f, true}, 0, 0, true, {1, 1}},   // on the centre line: itself
      {{1, 2}, {0.0f, 0.0f, true}, 0, 0, true, {1, 2}},   // (-5, 0) holds nothing: its own place
      {{1, 2}, {0.0f, 0.0f, false}, 1, 2, false, {0, 0}}, // itself skipped, the girder's foot is kind 3
      {{2, 2}, {0.0f, 5.0f, false}, 0, 0, true, {2, 3}},  // (10, 5) moved to (10, 10)
      {{1, 0}, {5.0f, 0.0f, false}, 0, 0, false, {1, 0}}, // no node named: unchanged
  };
  for (const Case& c : cases) {
    NodeRef ref = c.ref;
    EXPECT_EQ(KespInMenus::RemapNodeRef(s, ref, c.panel, c.t, c.node), c.found) << c.ref.Ipan << "," << c.ref.Inod;
    EXPECT_EQ(ref, c.result) << c.ref.Ipan << "," << c.ref.Inod;
  }
}

TEST_F(Menus, TransformRemovingIntersectionsJoinsCoincidingNodesOnly)
{
  use(NodesFixture::threePanels(), Kespin::KindPanels, 3);
  myAnswerModal = [](QDialog& dialog) {
    auto& transform = dynamic_cast<FM_PanelTransform&>(dialog);
    transform.OP_RemoveInter->click();
    transform.BT_Ok->click();
  };
  click("ME_PanelDuplicate_1");
  // (5, 0) coincides with node 2 of the bottom; (10, 2) lay on the side's
  // plate without meeting a node and becomes free. The last node, y entered
  // on the vertical side, was computed onto the side's node (10, 5): it
  // joins that node.
  ASSERT_FLOAT_EQ(nodeAt(3, 4).z, 5.0f);
  const std::pair<std::int32_t, NodeRef> expected[] = {{3, {1, 2}}, {0, {0, 0}}, {0, {0, 0}}, {3, {2, 2}}};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(nodeAt(3, n).Inter, expected[n - 1].first) << n;
    EXPECT_EQ((NodeRef{nodeAt(3, n).Ipan, nodeAt(3, n).Inod}), expected[n - 1].second) << n;
  }
}

namespace {
// A half section: bottom (0, 0) (5, 0), side from the bottom's end up to
// (5, 4), deck from the centre line (0, 4) to the side's top; a centred
// tank inside and a wing void.
SectionRecord halfSection()
{
  SectionRecord s;
  SuiteList::resize(s.NPanels, s.Panels, 0);
  SuiteList::append(s.NPanels, s.Panels) = NodesFixture::panel("Bottom", {node(0, 0, NodeShape::FirstNode), node(5, 0)});
  SuiteList::append(s.NPanels, s.Panels) = NodesFixture::panel("Side", {node(5, 0, NodeShape::FirstNode, 3, 1, 2), node(5, 4)});
  SuiteList::append(s.NPanels, s.Panels) =
      NodesFixture::panel("Deck", {node(0, 4, NodeShape::FirstNode), node(5, 4, NodeShape::Straight, 3, 2, 2)});
  SuiteList::resize(s.NComp, s.Compartments, 0);
  CompartmentRecord& tank = SuiteList::append(s.NComp, s.Compartments);
  tank.Name = "Tank";
  tank.Np = {{}, {1, 1}, {1, 2}, {2, 2}, {3, 1}};
  tank.VcoG[6] = 0.0f;
  CompartmentRecord& wing = SuiteList::append(s.NComp, s.Compartments);
  wing.Name = "Void";
  wing.Np = {{}, {1, 2}, {2, 2}, {0, 0}};
  wing.VcoG[6] = 2.5f;
  wing.VcoG[11] = 1.0f;
  wing.VcoG[12] = 3.0f;
  s.CurComp = 1;
  return s;
}
} // namespace

TEST_F(Menus, DuplicateAndMirrorSectionClosesAHalfSection)
{
  use(halfSection(), Kespin::KindPanels, 2);
  const SectionRecord before = section();
  click("ME_MirrorAll");
  ASSERT_EQ(section().NPanels, 6);
  EXPECT_EQ(section().CurPanel, 2);
  EXPECT_EQ(panel(4).Name, "Mirror of Bottom");
  EXPECT_EQ(panel(6).Name, "Mirror of Deck");
  EXPECT_FLOAT_EQ(nodeAt(4, 2).y, -5.0f);
  // The mirrored centre-line nodes take the place of the originals'; the
  // mirrored joints tie the mirrored panels together.
  struct Tie
  {
    int p, n;
    std::int32_t inter;
    NodeRef ref;
  };
  const Tie ties[] = {{4, 1, 3, {1, 1}}, {4, 2, 0, {0, 0}}, {5, 1, 3, {4, 2}}, {6, 1, 3, {3, 1}}, {6, 2, 3, {5, 2}}};
  for (const Tie& t : ties) {
    EXPECT_EQ(nodeAt(t.p, t.n).Inter, t.inter) << t.p << "." << t.n;
    EXPECT_EQ((NodeRef{nodeAt(t.p, t.n).Ipan, nodeAt(t.p, t.n).Inod}), t.ref) << t.p << "." << t.n;
  }
  // The centred tank runs round both halves; the void is copied.
  ASSERT_EQ(section().NComp, 3);
  EXPECT_EQ(section().Compartments[1].Np, (std::vector<NodeRef>{{}, {3, 1}, {5, 2}, {4, 2}, {1, 1}, {1, 2}, {2, 2}, {3, 1}}));
  const CompartmentRecord& mirrored = section().Compartments[3];
  EXPECT_EQ(mirrored.Name, "Mirror of Void");
  EXPECT_EQ(mirrored.Np, (std::vector<NodeRef>{{}, {4, 2}, {5, 2}, {0, 0}}));
  EXPECT_FLOAT_EQ(mirrored.VcoG[11], -1.0f);
  EXPECT_FLOAT_EQ(mirrored.VcoG[12], 3.0f);
  EXPECT_EQ(section().Compartments[2].Name, "Void");
  EXPECT_EQ(Kespin::state().UndoText, "Duplicate and mirror section");
  EXPECT_EQ(section().Main.SymFlag, before.Main.SymFlag);
  expectUndoGivesBack(before);
}

TEST_F(Menus, ADuplicatedStrakeSavesAndTheRulesApplicationFindsTheSameSection)
{
  const GrossProperties reference = importedProperties(database().string(), 1);
  ASSERT_GT(reference.area, 0.0);
  // A strake of the example whose followers are all of its plate: its
  // copy takes the room of plate of the same thickness and material.
  int found = 0, strake = 0;
  for (int p = 1; p <= section().NPanels && !found; ++p)
    for (int k = 1; k < panel(p).NStrake && !found; ++k) {
      const StrakeRecord& a = panel(p).Strakes[static_cast<std::size_t>(k)];
      bool same = a.HBr == 0.0f;
      for (int j = k + 1; j <= panel(p).NStrake; ++j) {
        const StrakeRecord& b = panel(p).Strakes[static_cast<std::size_t>(j)];
        same = same && b.Th == a.Th && b.Material == a.Material && b.HBr == 0.0f;
      }
      if (same)
        found = p, strake = k;
    }
  ASSERT_NE(found, 0);
  SectionRecord s = section();
  s.Panels[static_cast<std::size_t>(found)].CurStrake = static_cast<std::int16_t>(strake);
  use(s, Kespin::KindStrakes, found);
  const int strakes = panel(found).NStrake;
  click("ME_StrakeDuplicate");
  ASSERT_EQ(panel(found).NStrake, strakes + 1);
  window->ME_Save_Click();
  EXPECT_FALSE(Kespin::state().SectionModified);
  const GrossProperties split = importedProperties(database().string(), 1);
  EXPECT_NEAR(split.area, reference.area, 1e-6);
  EXPECT_NEAR(split.neutralAxis, reference.neutralAxis, 1e-6);
}

TEST_F(Menus, AMirroredSectionSavesAndImportsWithBothHalves)
{
  const GrossProperties reference = importedProperties(database().string(), 1);
  const int panels = section().NPanels;
  click("ME_MirrorAll");
  ASSERT_EQ(section().NPanels, 2 * panels);
  // A name the file cannot hold whole is cut to its 40 characters.
  const std::string longName = panel(11).Name;
  ASSERT_GT(longName.size(), 30u);
  EXPECT_EQ(panel(panels + 11).Name, ("Mirror of " + longName).substr(0, 40));
  window->ME_Save_Click();
  EXPECT_FALSE(Kespin::state().SectionModified);
  const GrossProperties mirrored = importedProperties(database().string(), 1);
  // The example is a whole section: its mirror lies over it, twice the
  // plating about the same neutral axis.
  EXPECT_NEAR(mirrored.area, 2.0 * reference.area, 1e-5);
  EXPECT_NEAR(mirrored.neutralAxis, reference.neutralAxis, 1e-5);
  SectionRecord read;
  bool quiet = true;
  ASSERT_GT(FIke2::ReadSection(database().string(), 1, read, true, quiet), 0.0f);
  EXPECT_EQ(read.NPanels, 2 * panels);
}

TEST_F(Menus, NothingRunsWhileTheFormsAreBeingFilled)
{
  SectionRecord s = KespInCore::smallSection();
  s.Panels[1].CurStrake = 1;
  use(s, Kespin::KindNodes, 1, 2);
  const SectionRecord before = section();
  myAnswerModal = [](QDialog& dialog) { dynamic_cast<FM_PanelTransform&>(dialog).BT_Ok->click(); };
  for (const char* name : {"ME_HorizNext", "ME_VertPrev", "ME_AlignSegmentProject", "ME_InsertNode", "ME_PosMouse", "ME_StrakeOnNode",
                           "ME_StrakeDuplicate", "ME_PanelDuplicate_0", "ME_PanelDuplicate_1", "ME_MirrorAll"}) {
    Kespin::setFilling(true);
    click(name);
    EXPECT_TRUE(section() == before) << name;
    EXPECT_FALSE(Kespin::state().UndoAvailable) << name;
    EXPECT_EQ(Kespin::state().MouseMode, Kespin::MouseSelect) << name;
  }
  EXPECT_TRUE(myModals.empty());
  Kespin::setFilling(false);
}

TEST(PanelMoves, ACopyMovedUpPointsItsGroupsZonesAndFreeNodesAtTheNodesThere)
{
  SectionRecord s = NodesFixture::threePanels();
  ASSERT_EQ(KespInMenus::AddPanelCopy(s, 1), 4);
  EXPECT_EQ(s.CurPanel, 4);
  EXPECT_TRUE(s.Panels[4] == s.Panels[1]);
  ASSERT_EQ(KespInMenus::AddCompartmentCopy(s, 1), 2);
  EXPECT_EQ(s.NComp, 2);
  EXPECT_EQ(s.CurComp, 1);
  EXPECT_TRUE(s.Compartments[2] == s.Compartments[1]);

  // The bottom's copy, 5 m up: (0, 5) (5, 5) (10, 5).
  const KespInMenus::PanelTransform up{0.0f, 5.0f, false};
  KespInMenus::TransformPanel(s, 4, up, false);
  KespInMenus::FixPanelRefs(s, 4, up);
  const PanelRecord& copy = s.Panels[4];
  // Free nodes: nothing at (0, 5) or (5, 5) but themselves; (10, 5) is the
  // side's node 2.
  const std::pair<std::int32_t, NodeRef> nodes[] = {{0, {0, 0}}, {0, {0, 0}}, {3, {2, 2}}};
  for (std::size_t n = 1; n <= 3; ++n) {
    EXPECT_EQ(copy.Nodes[n].Inter, nodes[n - 1].first) << n;
    EXPECT_EQ((NodeRef{copy.Nodes[n].Ipan, copy.Nodes[n].Inod}), nodes[n - 1].second) << n;
  }
  // The group started at the bottom's node 3, now at (10, 5): the side's
  // node 2 is met first. The transverse stiffening ran from node 2 to 3.
  EXPECT_EQ((NodeRef{copy.Groups[1].Ipan, copy.Groups[1].Inod}), (NodeRef{2, 2}));
  EXPECT_EQ((NodeRef{copy.Trans[1].Ipan1, copy.Trans[1].Inod1}), (NodeRef{4, 2}));
  EXPECT_EQ((NodeRef{copy.Trans[1].Ipan2, copy.Trans[1].Inod2}), (NodeRef{2, 2}));
  // The original keeps its references.
  EXPECT_TRUE(s.Panels[1] == NodesFixture::threePanels().Panels[1]);
}

TEST_F(Menus, ANodeOnAnotherPanelsPlateFindsThatPlateAgainAfterAMove)
{
  // The girder moved in place: its node 3, z entered on the side's first
  // plate, lies on it again.
  use(NodesFixture::threePanels(), Kespin::KindPanels, 3);
  myAnswerModal = [](QDialog& dialog) { dynamic_cast<FM_PanelTransform&>(dialog).BT_Ok->click(); };
  click("ME_PanelDuplicate_1");
  EXPECT_EQ(nodeAt(3, 3).Inter, 2);
  EXPECT_EQ((NodeRef{nodeAt(3, 3).Ipan, nodeAt(3, 3).Inod}), (NodeRef{2, 1}));
  EXPECT_FLOAT_EQ(nodeAt(3, 3).z, 2.0f);
}

TEST(PanelMoves, AFirstNodeMovedOffEveryPlateIsFreedNotTiedToItsOwnPanel)
{
  SectionRecord s = NodesFixture::threePanels();
  s.Panels[3].Nodes[1] = node(10, 1, NodeShape::FirstNode, 2, 2, 1);
  const KespInMenus::PanelTransform right{1.0f, 0.0f, false};
  KespInMenus::TransformPanel(s, 3, right, false);
  KespInMenus::FixPanelRefs(s, 3, right);
  for (const std::size_t n : {1u, 3u, 4u}) {
    EXPECT_EQ(s.Panels[3].Nodes[n].Inter, 0) << n;
    EXPECT_EQ((NodeRef{s.Panels[3].Nodes[n].Ipan, s.Panels[3].Nodes[n].Inod}), (NodeRef{0, 0})) << n;
  }
}

TEST_F(Menus, TheNextClickOnTheViewCarriesOutTheInsertOrThePlacing)
{
  use(KespInCore::smallSection(), Kespin::KindNodes, 1, 2);
  FM_Graph& view = *Kespin::windows().graph;
  const SectionRecord before = section();
  click("ME_InsertNode");
  Mouse::MyMouseDown(view, Mouse::LeftButton, Mouse::NoShift, 2.0f, 0.0f);
  ASSERT_EQ(panel(1).Nnode, 4);
  EXPECT_FLOAT_EQ(nodeAt(1, 2).y, 2.0f);
  EXPECT_EQ(Kespin::state().MouseMode, Kespin::MouseSelect);
  EXPECT_EQ(window->ME_EditUndo->text().toStdString(), "&Undo insert node");
  expectUndoGivesBack(before);

  use(KespInCore::smallSection(), Kespin::KindNodes, 1, 2);
  click("ME_PosMouse");
  Mouse::MyMouseDown(view, Mouse::LeftButton, Mouse::NoShift, 3.0f, 1.0f);
  EXPECT_FLOAT_EQ(nodeAt(1, 2).y, 3.0f);
  EXPECT_FLOAT_EQ(nodeAt(1, 2).z, 1.0f);
  EXPECT_EQ(Kespin::state().MouseMode, Kespin::MouseSelect);
}

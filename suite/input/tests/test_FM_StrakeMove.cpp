// The welding joint move: the dialog's boxes, the width the current strake
// gets from a node and a signed distance in each measure, the cut of a
// panel with a coordinate line, and every case that leaves the section as
// it was.
#include "FM_StrakeMove.h"
#include "MkespinFixture.h"
#include "NodesFixture.h"
#include "WinPrompts.h"
#include "ZqInput.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {
using KespInCore::KespInTest;
using NodesFixture::node;

StrakeRecord strake(std::int32_t cot, float width)
{
  StrakeRecord s;
  s.Cot = cot;
  s.Wid = width;
  s.Th = 10.0f;
  return s;
}

// Panel 1 rises from (0, 0) through (6, 2) to (12, 4), nodes 1 to 3;
// strakes 0.8 m in Z, 0.5 m in Z, 2 m in Y, then the rest along the curve.
// Panel 2 stands apart at Y = 20, nodes 4 and 5.
SectionRecord slope()
{
  SectionRecord s;
  SuiteList::resize(s.NPanels, s.Panels, 0);
  SuiteList::append(s.NPanels, s.Panels) = NodesFixture::panel("Slope", {node(0, 0, NodeShape::FirstNode), node(6, 2), node(12, 4)});
  SuiteList::append(s.NPanels, s.Panels) = NodesFixture::panel("Apart", {node(20, 0, NodeShape::FirstNode), node(20, 5)});
  PanelRecord& p = s.Panels[1];
  for (const StrakeRecord& k : {strake(2, 0.8f), strake(2, 0.5f), strake(1, 2.0f), strake(4, 0.0f)})
    SuiteList::append(p.NStrake, p.Strakes) = k;
  p.CurStrake = 2;
  s.CurPanel = 1;
  s.Tolerance = 0.001f;
  MCompute::ComputeSectionGeometry(s);
  return s;
}

class StrakeMove : public KespInTest
{
protected:
  StrakeMove() { Kespin::state().Section = slope(); }

  static PanelRecord& panel() { return Kespin::state().Section.Panels[1]; }

  static void type(ZqInput& box, const QString& text)
  {
    box.selectAll();
    QTest::keyClicks(&box, text);
    box.commit(); // the box left: the value is entered
  }

  // The dialog run as the strake menu runs it, answered by the script.
  static void run(const std::function<void(FM_StrakeMove&)>& script)
  {
    bool shown = false;
    Kespin::services().ShowModal = [&](QDialog& dialog) {
      auto* move = dynamic_cast<FM_StrakeMove*>(&dialog);
      ASSERT_NE(move, nullptr);
      shown = true;
      dialog.show();
      script(*move);
      EXPECT_FALSE(dialog.isVisible());
    };
    ShowStrakeMove("Welding joint position");
    EXPECT_TRUE(shown);
  }

  // Measure entry (0 Y, 1 Z, 2 S), node number and value, then Ok.
  static void moveTo(int measure, const char* nodeNumber, const char* value)
  {
    run([&](FM_StrakeMove& d) {
      EXPECT_EQ(d.windowTitle(), "Welding joint position");
      d.CB_Cot->setCurrentIndex(measure);
      type(*d.FTX_inode, nodeNumber);
      type(*d.FTX_m, value);
      QTest::mouseClick(d.BT_Ok, Qt::LeftButton);
    });
  }
};
} // namespace

TEST_F(StrakeMove, StartsWithItsThreeMeasuresAndNodeOne)
{
  FM_StrakeMove dialog;
  ASSERT_EQ(dialog.CB_Cot->count(), 3);
  const std::pair<const char*, int> entries[] = {{"Y value", 1}, {"Z value", 2}, {"S (Curv. abs.)", 4}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dialog.CB_Cot->itemText(i), entries[i].first);
    EXPECT_EQ(dialog.CB_Cot->itemData(i).toInt(), entries[i].second);
  }
  EXPECT_EQ(dialog.CB_Cot->currentIndex(), 0);
  EXPECT_EQ(dialog.FTX_inode->value(), 1.0);
  EXPECT_EQ(dialog.FTX_m->text(), "0.000");
  EXPECT_TRUE(dialog.BT_Ok->isDefault());
}

TEST_F(StrakeMove, TheBoxesKeepToTheirRanges)
{
  FM_StrakeMove dialog;
  dialog.show();
  // A node number beyond 1 to 999, or not whole, is refused: the box keeps
  // its number.
  WinPrompts::ScriptedPrompts prompts;
  const std::pair<const char*, double> nodes[] = {{"0", 1.0}, {"1", 1.0}, {"999", 999.0}, {"1500", 999.0}, {"-4", 999.0}, {"2.5", 999.0}};
  for (const auto& [typed, value] : nodes) {
    type(*dialog.FTX_inode, typed);
    EXPECT_EQ(dialog.FTX_inode->value(), value) << typed;
  }
  ASSERT_EQ(prompts.messages.size(), 4u);
  EXPECT_EQ(prompts.messages[1].text, "From Node: \"1500\" is out of bounds: the value must lie between 1 and 999.\rThe box keeps 999.");
  type(*dialog.FTX_m, "-12.5");
  EXPECT_EQ(dialog.FTX_m->value(), -12.5);
}

TEST_F(StrakeMove, TheStrakeEndsWhereTheNodeAndValueSay)
{
  struct Case
  {
    const char* what;
    std::int16_t strake;
    std::int32_t cot; // the current strake's placing for the move
    int measure;
    const char* node;
    const char* value;
    float width;
  };
  // Strake 1 ends at Z 0.8 (Y 2.4), strake 2 at Z 1.3 (Y 3.9).
  const Case cases[] = {
      {"Z from node 2 at Z 2.0", 2, 2, 1, "2", "-0.5", 0.7f},
      {"Y from node 2 at Y 6", 3, 1, 0, "2", "1", 3.1f},
      {"strake 1 from the panel's first node", 1, 1, 0, "2", "-3", 3.0f},
      {"S from node 1", 1, 4, 2, "1", "2", 2.0f},
      {"S to node 2 for a strake placed in Z", 2, 2, 2, "1", "6.324555", 1.2f},
      {"Y after the previous end at Y 2.4", 2, 1, 0, "1", "3", 0.6f},
      {"Y before the previous end: the distance", 2, 1, 0, "1", "2", 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kespin::resetForTest();
    Kespin::state().Section = slope();
    panel().CurStrake = c.strake;
    panel().Strakes[std::size_t(c.strake)].Cot = c.cot;
    MCompute::ComputeSectionGeometry(Kespin::state().Section);
    const SectionRecord before = Kespin::state().Section;
    moveTo(c.measure, c.node, c.value);
    EXPECT_NEAR(panel().Strakes[std::size_t(c.strake)].Wid, c.width, 1e-4);
    const Kespin::State& s = Kespin::state();
    EXPECT_EQ(s.UndoText, "strake move");
    EXPECT_EQ(s.UndoSection, before);
  }
}

TEST_F(StrakeMove, AStrakePlacedOtherwiseKeepsItsWidthButTheStepIsRecorded)
{
  panel().Strakes[2].Cot = 3;
  moveTo(1, "2", "-0.5");
  EXPECT_FLOAT_EQ(panel().Strakes[2].Wid, 0.5f);
  EXPECT_EQ(Kespin::state().UndoText, "strake move");
}

TEST_F(StrakeMove, WhatThePanelDoesNotHaveChangesNothing)
{
  struct Case
  {
    const char* what;
    int measure;
    const char* node;
    const char* value;
    std::int16_t curPanel, curStrake;
  };
  const Case cases[] = {
      {"no such node", 0, "99", "0", 1, 2},           {"Y line beyond the panel", 0, "3", "5", 1, 2},
      {"Z line below the panel", 1, "1", "-1", 1, 2}, {"abscissa beyond the panel", 2, "3", "1", 1, 2},
      {"node not on the panel", 2, "4", "0", 1, 2},   {"no current strake", 1, "2", "-0.5", 1, 0},
      {"no current panel", 1, "2", "-0.5", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kespin::resetForTest();
    Kespin::state().Section = slope();
    Kespin::state().Section.CurPanel = c.curPanel;
    panel().CurStrake = c.curStrake;
    const SectionRecord before = Kespin::state().Section;
    moveTo(c.measure, c.node, c.value);
    EXPECT_EQ(Kespin::state().Section, before);
    EXPECT_FALSE(Kespin::state().UndoAvailable);
    EXPECT_TRUE(MHyperShared::mainWindow().Messages.empty());
  }
}

TEST_F(StrakeMove, CancelAndEscapeChangeNothing)
{
  const std::function<void(FM_StrakeMove&)> answers[] = {
      [](FM_StrakeMove& d) { d.BT_Cancel->click(); },
      [](FM_StrakeMove& d) { QTest::keyClick(&d, Qt::Key_Escape); },
  };
  // The node marking of the pick is drawn in the section's colours: the
  // dialog's closing redraw puts them back.
  Mkespin::RefreshViews();
  for (const auto& answer : answers) {
    const SectionRecord before = Kespin::state().Section;
    run([&](FM_StrakeMove& d) {
      d.CB_Cot->setCurrentIndex(1);
      type(*d.FTX_inode, "2");
      type(*d.FTX_m, "-0.5");
      answer(d);
    });
    EXPECT_EQ(Kespin::state().Section, before);
    EXPECT_FALSE(Kespin::state().UndoAvailable);
  }
}

TEST_F(StrakeMove, FindPanelCut)
{
  const PanelRecord& p = panel();
  struct Case
  {
    int axis;
    float y, z;
    bool found;
    float otherY, otherZ, s;
  };
  const Case cases[] = {
      {1, 3.0f, 0.0f, true, 3.0f, 1.0f, 3.16228f},
      {2, 0.0f, 3.0f, true, 9.0f, 3.0f, 9.48683f},
      {1, 12.0f, 0.0f, true, 12.0f, 4.0f, 12.64911f},
      {1, 13.0f, 0.0f, false, 0, 0, 0},
      {2, 0.0f, -0.5f, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    float y = c.y, z = c.z, s = 0.0f;
    const bool found = FM_StrakeMove::FindPanelCut(p, c.axis, y, z, s, 0.001f);
    EXPECT_EQ(found, c.found) << c.axis << " " << c.y << " " << c.z;
    if (c.found) {
      EXPECT_NEAR(y, c.otherY, 1e-4);
      EXPECT_NEAR(z, c.otherZ, 1e-4);
      EXPECT_NEAR(s, c.s, 1e-4);
    }
  }
  PanelRecord single = NodesFixture::panel("One", {node(0, 0, NodeShape::FirstNode)});
  float y = 0.0f, z = 0.0f, s = 0.0f;
  EXPECT_FALSE(FM_StrakeMove::FindPanelCut(single, 1, y, z, s, 0.001f));
}

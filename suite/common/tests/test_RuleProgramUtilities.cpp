// The small procedures the rule program asks of the shared modules: value
// procedures, and the section queries of the rule engine.

#include "GeometrySections.h"
#include "MCompute.h"
#include "Outils.h"
#include "SuiteProgram.h"

#include <array>

namespace {
using RuleQueries = SectionGeometryTest;

// A deck from (0, 10) to (10, 10) with a node at 4, and a pillar from
// (4, 0) up to (4, 12) through the deck's node, with a node of its own
// there; strake 1 of the deck 4 m wide, strake 2 the rest.
SectionRecord deckAndPillar()
{
  SectionRecord section = emptySection();
  addPanel(section, "Deck", {{0.0f, 10.0f}, {4.0f, 10.0f}, {10.0f, 10.0f}});
  addPanel(section, "Pillar", {{4.0f, 0.0f}, {4.0f, 10.0f}, {4.0f, 12.0f}});
  addStrake(section.Panels[1], 4.0f);
  addStrake(section.Panels[1], 0.0f);
  section.Panels[1].Nodes[2].PCod = 3;
  section.Panels[1].Nodes[3].PCod = 5;
  WinPrompts::ScriptedPrompts boxes;
  MCompute::ComputeSectionGeometry(section);
  return section;
}
} // namespace

TEST(RuleValues, MaxAndMinSingleTakeTheFirstOfEquals)
{
  const std::vector<float> values = {0.0f, 3.0f, 7.0f, 7.0f, 1.0f, 1.0f};
  int index = -7;
  EXPECT_FLOAT_EQ(Outils::MaxSingle(values, index), 7.0f);
  EXPECT_EQ(index, 2) << "the second element";
  EXPECT_FLOAT_EQ(Outils::MinSingle(values, index), 1.0f);
  EXPECT_EQ(index, 4);
  EXPECT_FLOAT_EQ(Outils::MinSingle({0.0f, -2.0f, 5.0f}, index), -2.0f);
  EXPECT_EQ(index, 1);
  index = -7;
  EXPECT_FLOAT_EQ(Outils::MaxSingle({}, index), 0.0f);
  EXPECT_FLOAT_EQ(Outils::MinSingle({0.0f}, index), 0.0f) << "nothing from the first element on";
  EXPECT_EQ(index, -7);
}

TEST(RuleValues, IsGreaterIsStrict)
{
  EXPECT_FALSE(Outils::IsGreater(2.0f, 2.0f));
  EXPECT_TRUE(Outils::IsGreater(2.0001f, 2.0f));
  EXPECT_FALSE(Outils::IsGreater(1.9999f, 2.0f));
}

TEST(RuleValues, ALongShipFrom90MetresOr65UnderMilitaryRules)
{
  struct Case
  {
    float length;
    bool military, longShip;
  };
  const Case cases[] = {{65.0f, false, false}, {65.0f, true, true},   {64.99f, true, false},
                        {90.0f, false, true},  {90.0f, true, true},   {89.99f, false, false}};
  for (const Case& c : cases) {
    SuiteProgram::state().MilitaryMode = c.military;
    EXPECT_EQ(Outils::IsLongShip(c.length), c.longShip) << c.length << (c.military ? " /mil" : "");
  }
  SuiteProgram::state().MilitaryMode = false;
}

TEST_F(RuleQueries, EndFactorsAndEndReferences)
{
  EXPECT_FLOAT_EQ(MCompute::EndFactor(0), 1.0f);
  EXPECT_FLOAT_EQ(MCompute::EndFactor(1), 0.9f);
  EXPECT_FLOAT_EQ(MCompute::EndFactor(2), 0.0f);
  EXPECT_FLOAT_EQ(MCompute::EndFactor(-1), 0.0f);
  // Held as panel 3, panel 5, node 1, node 2: the ends are (3, 1) and (5, 2).
  const std::array<std::int16_t, 4> ends = {3, 5, 1, 2};
  EXPECT_TRUE(MCompute::IsEndOfRecord(ends, 3, 1));
  EXPECT_TRUE(MCompute::IsEndOfRecord(ends, 5, 2));
  EXPECT_FALSE(MCompute::IsEndOfRecord(ends, 3, 5)) << "the two panels are no end";
  EXPECT_FALSE(MCompute::IsEndOfRecord(ends, 3, 2));
  const std::array<NodeRef, 2> pairs = {NodeRef{3, 1}, NodeRef{5, 2}};
  EXPECT_TRUE(MCompute::IsInPairList(pairs, 5, 2));
  EXPECT_FALSE(MCompute::IsInPairList(pairs, 5, 1));
}

TEST_F(RuleQueries, StiffenersShareAPointOnlyWithTheSamePointOfTheOther)
{
  StiffenerRecord a, b;
  a.Calc = {1.0f, 2.0f, 0.0f, 1.0f, 2.3f, {0.0f, 0.9f, 1.1f}, {0.0f, 2.3f, 2.3f}};
  b.Calc = {5.0f, 2.0f, 0.0f, 5.0f, 2.3f, {0.0f, 4.9f, 5.1f}, {0.0f, 2.3f, 2.3f}};
  EXPECT_FALSE(MCompute::SharesStiffenerPoint(a, b, 0.001f));
  b.Calc.YFl[2] = 1.1005f; // b's flange end meets a's flange end
  EXPECT_TRUE(MCompute::SharesStiffenerPoint(a, b, 0.001f));
  EXPECT_FALSE(MCompute::SharesStiffenerPoint(a, b, 0.0001f));
  b.Calc.YFl[2] = 5.1f;
  b.Calc.YFl[1] = 1.1f; // the same place, but b's other flange end
  EXPECT_FALSE(MCompute::SharesStiffenerPoint(a, b, 0.001f));
}

TEST_F(RuleQueries, TheTransverseStiffeningAtAnAbscissa)
{
  SectionRecord section = deckAndPillar();
  PanelRecord& deck = section.Panels[1];
  TransStiffRecord& first = SuiteList::append(deck.NTrans, deck.Trans);
  first.Ipan1 = 1, first.Inod1 = 1, first.Ipan2 = 1, first.Inod2 = 2;
  first.Spac = 0.8f;
  first.Scant[1].Type = 2;
  TransStiffRecord& second = SuiteList::append(deck.NTrans, deck.Trans);
  second.Ipan1 = 1, second.Inod1 = 2, second.Ipan2 = 1, second.Inod2 = 3;
  second.Spac = 2.4f;
  second.Scant[1].Type = 4;
  second.Mater = 3;
  struct Case
  {
    float s;
    bool found;
    std::int32_t type;
    float spacing;
    std::int16_t index;
  };
  const Case cases[] = {{1.0f, true, 2, 0.8f, 1}, {4.0f, true, 2, 0.8f, 1}, {7.0f, true, 4, 2.4f, 2}, {10.5f, false, 0, 0.0f, 0}};
  for (const Case& c : cases) {
    std::int32_t type = -1;
    float spacing = -1.0f;
    std::int16_t index = -1;
    EXPECT_EQ(MCompute::FindTransverseAtAbscissa(section, 1, c.s, type, spacing, index, section.Tolerance), c.found) << c.s;
    EXPECT_EQ(type, c.type) << c.s;
    EXPECT_FLOAT_EQ(spacing, c.spacing) << c.s;
    EXPECT_EQ(index, c.index) << c.s;
  }
  // Its material: its own, else the default of the strake of its index.
  EXPECT_EQ(MCompute::GetTransverseMaterial(section, 1, 2), 3);
  section.Main.Mat = {0, 6, 6, 6};
  EXPECT_EQ(MCompute::GetTransverseMaterial(section, 1, 1), MCompute::DefaultStrakeMaterial(section, 1, 1));
  EXPECT_EQ(MCompute::GetTransverseMaterial(section, 1, 1), 6);
}

TEST_F(RuleQueries, TheNodeIntervalAndItsPositionCode)
{
  SectionRecord section = deckAndPillar();
  struct Case
  {
    float s;
    std::int16_t interval;
    std::int32_t code;
  };
  const Case cases[] = {{0.0f, 2, 3}, {4.0f, 2, 3}, {4.0005f, 2, 3}, {4.5f, 3, 5}, {10.0f, 3, 5}, {10.01f, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(MCompute::NodeIntervalAt(section.Panels[1], c.s, section.Tolerance), c.interval) << c.s;
    EXPECT_EQ(MCompute::GetNodeValueAt(section, 1, c.s), c.code) << c.s;
  }
  EXPECT_EQ(MCompute::GetNodeValueAt(section, 3, 1.0f), 0) << "no such panel";
  SectionRecord single = emptySection();
  addPanel(single, "Point", {{0.0f, 0.0f}});
  EXPECT_EQ(MCompute::GetNodeValueAt(single, 1, 0.0f), 0) << "fewer than two nodes";
}

TEST_F(RuleQueries, AConnectedPanelRunsThroughTheNode)
{
  SectionRecord section = deckAndPillar();
  // The deck's node 2 lies on the pillar, and the pillar's node 2 on the
  // deck; the deck's end nodes lie on no other panel.
  EXPECT_EQ(MCompute::HasConnectedPanel(section, {1, 2}), 2);
  EXPECT_EQ(MCompute::HasConnectedPanel(section, {2, 2}), 1);
  EXPECT_EQ(MCompute::HasConnectedPanel(section, {1, 3}), 0);
  // Once the pillar's node there is a copy of the deck's node, the pillar
  // is left out unless the nodes are not checked.
  NodeRecord& copy = section.Panels[2].Nodes[2];
  copy.Inter = 3;
  copy.Ipan = 1;
  copy.Inod = 2;
  EXPECT_EQ(MCompute::HasConnectedPanel(section, {1, 2}), 0);
  EXPECT_EQ(MCompute::HasConnectedPanel(section, {1, 2}, false), 2);
}

TEST_F(RuleQueries, AStrakeWhoseHoleIsNotFoundIsReportedWithItsPanel)
{
  // The panel's strakes, computed as the rule program asks, report each
  // failure with the strake's number and the panel's name.
  SectionRecord section = deckAndPillar();
  StrakeRecord& strake = section.Panels[1].Strakes[1];
  strake.HLoc = 5.0f; // beyond the strake's 4 m
  strake.HBr = 1.0f;
  strake.AbsNo = 1;
  MHyperShared::ResetMainWindow();
  MCompute::ComputeStrakes(section.Panels, 1, section.Tolerance);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Strake n°1 panel 'Deck' : hole not found"}));
}

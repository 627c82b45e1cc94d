// Stiffeners placed group by group, the checks of the groups, and the
// editing of the group list.

#include "GeometrySections.h"

#include <array>
#include <tuple>
#include <cmath>

using namespace MCompute;

using StiffenerGroups = SectionGeometryTest;

namespace {
// A bottom 10 m long along +Y, drawn 30 m wide (drawing unit 0.5 m).
SectionRecord bottomSection()
{
  // Panel numbers start at 1, so the panel added here is the one the tests reach as
  // section.Panels[1].
  SectionRecord section = emptySection();
  addPanel(section, "Bottom", {{0.0f, 0.0f}, {10.0f, 0.0f}});
  return section;
}

// Flattens the computed points in a fixed order: foot (Y, Z), top of the web, then the two ends of
// the flange line. The expected arrays in the tests must be written in this same order.
std::array<float, 8> calcOf(const StiffenerRecord& st)
{
  const StiffenerCalc& c = st.Calc;
  return {c.Y, c.Z, c.YTop, c.ZTop, c.YFl[1], c.ZFl[1], c.YFl[2], c.ZFl[2]};
}

void expectCalc(const StiffenerRecord& st, std::array<float, 8> expected)
{
  const std::array<float, 8> actual = calcOf(st);
  for (std::size_t k = 0; k < 8; ++k)
    EXPECT_NEAR(actual[k], expected[k], 1e-5) << "value " << k;
}
} // namespace

TEST_F(StiffenerGroups, WebsAndFlangesByProfileAndSide)
{
  SectionRecord section = bottomSection();
  // Without a start or spacing, addGroup puts the first stiffener at 0.5 m and the next ones 1 m
  // apart, here 0.5, 1.5, 2.5 and 3.5. The reference is filled in before the next group is added
  // and not used after that, so nothing depends on whether the list moves its elements when it
  // grows.
  StiffGroupRecord& left = addGroup(section.Panels[1], 4);
  // Scantlings are in millimetres and the geometry in metres: 300 less the flange's 15 puts the
  // top at 0.285, and the 100 wide flange reaches from 1.5 to 1.6.
  left.Stiffeners[2].Scant = {3, 300.0f, 10.0f, 100.0f, 15.0f}; // angle: web less the flange
  left.Stiffeners[3].Scant = {2, 0.0f, 10.0f, 0.0f, 0.0f};      // bulb without height
  // The flange values 50 and 5 are there to be cleared; with zeros the checks on hflan and tflan
  // below would pass without any clearing.
  left.Stiffeners[4].Scant = {1, 200.0f, 10.0f, 50.0f, 5.0f};   // flat bar
  StiffGroupRecord& right = addGroup(section.Panels[1], 1, 5.0f);
  right.Side = 2;
  // Inod and Ipan of 1 measure the start from the panel's first node, which gives a foot at 5.0.
  // Left alone, the group would go on from the last stiffener of the group before, at 3.5, and
  // land at 8.5.
  right.Inod = 1;
  right.Ipan = 1;
  ComputeSectionGeometry(section);
  EXPECT_TRUE(messages().empty());
  const StiffGroupRecord& g1 = section.Panels[1].Groups[1];
  // T bar: the flange centred on the web's top.
  expectCalc(g1.Stiffeners[1], {0.5f, 0.0f, 0.5f, 0.3f, 0.45f, 0.3f, 0.55f, 0.3f});
  EXPECT_FLOAT_EQ(g1.Stiffeners[1].Calc.S, 0.5f);
  // Angle: the flange on one side, both ends the same point.
  expectCalc(g1.Stiffeners[2], {1.5f, 0.0f, 1.5f, 0.285f, 1.6f, 0.285f, 1.6f, 0.285f});
  // Bulb of no height: the drawing unit, a quarter of it for the bulb, at three quarters of the web.
  expectCalc(g1.Stiffeners[3], {2.5f, 0.0f, 2.5f, 0.5f, 2.625f, 0.5f, 2.5f, 0.375f});
  // The size used for drawing is not written back: the bulb is drawn 0.125 m wide, yet the record
  // still holds 0.
  EXPECT_EQ(g1.Stiffeners[3].Scant.hflan, 0.0f);
  // Flat bar: no flange line, its flange data cleared.
  EXPECT_FLOAT_EQ(g1.Stiffeners[4].Calc.ZTop, 0.2f);
  EXPECT_EQ(g1.Stiffeners[4].Scant.hflan, 0.0f);
  EXPECT_EQ(g1.Stiffeners[4].Scant.tflan, 0.0f);
  // The right side points the other way.
  expectCalc(section.Panels[1].Groups[2].Stiffeners[1], {5.0f, 0.0f, 5.0f, -0.3f, 5.05f, -0.3f, 4.95f, -0.3f});
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(g1.Stiffeners[std::size_t(k)].AbsNo, k);
    EXPECT_EQ(g1.Stiffeners[std::size_t(k)].CalcErr, Placed);
  }
  // The numbering runs on from group to group: four stiffeners in group 1, so the first of group 2
  // is number 5.
  EXPECT_EQ(section.Panels[1].Groups[2].Stiffeners[1].AbsNo, 5);
}

TEST_F(StiffenerGroups, WebsFollowArcsAndAxes)
{
  SectionRecord section = emptySection();
  PanelRecord& bilge = addPanel(section, "Bilge", {{0.0f, 0.0f}, {2.0f, 2.0f}});
  bilge.Nodes[2].Shape.Cur = NodeShape::Arc;
  bilge.Nodes[2].Shape.R = 2.0f; // centre (0, 2)
  // The arc is a quarter circle of radius 2, so it is pi metres long, and this abscissa of pi / 2
  // lies halfway along it, at 45 degrees. The foot is then at Y = 1.414 and Z = 2 - 1.414 = 0.586.
  const float quarter = 3.14159265f / 2.0f;
  const ScantlingRecord flat{1, 200.0f, 10.0f, 0.0f, 0.0f};
  addGroup(bilge, 1, quarter).Stiffeners[1].Scant = flat; // normal to the plating, halfway round
  for (const std::int32_t dir : {1, 2}) {                  // parallel to Y, to Z
    StiffGroupRecord& group = addGroup(bilge, 1, quarter);
    // Starting again from node 1 puts all three groups at the same foot, so only the direction of
    // the web differs between them.
    group.Inod = 1;
    group.Ipan = 1;
    group.Dir = dir;
    group.Stiffeners[1].Scant = flat;
  }
  ComputeSectionGeometry(section);
  const float c = std::sqrt(2.0f);
  const StiffenerCalc& n = bilge.Groups[1].Stiffeners[1].Calc;
  EXPECT_NEAR(n.Y, c, 1e-4);
  EXPECT_NEAR(n.Z, 2.0f - c, 1e-4);
  // Towards the centre, 0.2 m.
  EXPECT_NEAR(n.YTop - n.Y, -0.2f / c, 1e-4);
  EXPECT_NEAR(n.ZTop - n.Z, 0.2f / c, 1e-4);
  const StiffenerCalc& y = section.Panels[1].Groups[2].Stiffeners[1].Calc;
  // The normal at this foot points to smaller Y and larger Z. A web parallel to one axis keeps the
  // sign the normal has on that axis: minus 0.2 along Y here, plus 0.2 along Z for the next group.
  EXPECT_NEAR(y.YTop - y.Y, -0.2f, 1e-5);
  EXPECT_NEAR(y.ZTop - y.Z, 0.0f, 1e-5);
  const StiffenerCalc& z = section.Panels[1].Groups[3].Stiffeners[1].Calc;
  EXPECT_NEAR(z.YTop - z.Y, 0.0f, 1e-5);
  EXPECT_NEAR(z.ZTop - z.Z, 0.2f, 1e-5);
}

TEST_F(StiffenerGroups, AGroupBeyondThePanelEndIsLaidOutBesideIt)
{
  SectionRecord section = bottomSection();
  addGroup(section.Panels[1], 2, 20.0f);
  ComputeSectionGeometry(section);
  // Only the first stiffener past the end is reported, though both are marked PanelEnded.
  EXPECT_EQ(messages(), std::vector<std::string>{"Stiffener n\u00B01 out of the panel n\u00B01"});
  const StiffGroupRecord& g = section.Panels[1].Groups[1];
  EXPECT_EQ(g.Stiffeners[1].CalcErr, PanelEnded);
  EXPECT_EQ(g.Stiffeners[2].CalcErr, PanelEnded);
  // Stiffener k collapses to one point at k drawing units on both axes: 0.5 for the first, 1.0 for
  // the second. All eight values are therefore equal.
  expectCalc(g.Stiffeners[1], {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  expectCalc(g.Stiffeners[2], {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
}

TEST_F(StiffenerGroups, AStiffenerBeforeThePreviousOneStopsTheGroup)
{
  SectionRecord section = bottomSection();
  // Start 5 and spacing -1: the second stiffener would fall at 4.0, behind the first.
  addGroup(section.Panels[1], 3, 5.0f, -1.0f);
  ComputeSectionGeometry(section);
  EXPECT_EQ(messages(), std::vector<std::string>{"Stiffener n\u00B02 in panel n\u00B01 before previous one"});
  const StiffGroupRecord& g = section.Panels[1].Groups[1];
  EXPECT_EQ(g.Stiffeners[1].CalcErr, Placed);
  EXPECT_EQ(g.Stiffeners[2].CalcErr, NotPlaced);
  EXPECT_EQ(g.Stiffeners[3].CalcErr, NotPlaced);
  // 6.0 is two drawing units of 0.5 m past the first stiffener at 5.0, not the 3.0 that the
  // spacing of -1 would lead to.
  EXPECT_FLOAT_EQ(g.Stiffeners[3].Calc.Y, 6.0f);
}

TEST_F(StiffenerGroups, MissingScantlingsAndFlanges)
{
  SectionRecord section = bottomSection();
  StiffGroupRecord& g = addGroup(section.Panels[1], 3);
  g.Stiffeners[1].Scant = {};                            // no scantling
  g.Stiffeners[2].Scant = {4, 300.0f, 10.0f, 0.0f, 0.0f}; // T bar without flange
  g.Stiffeners[3].Scant = {5, 0.0f, 0.0f, 0.0f, 0.0f};
  g.Stiffeners[3].Fatigue = FatigueDataRecord{}; // an empty fatigue detail goes
  ComputeSectionGeometry(section);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Panel 1: stiff 1 has no scantling", "Panel 1, stiff 2 : flange data not set"}));
  const StiffGroupRecord& placed = section.Panels[1].Groups[1];
  // Without scantling: the drawing unit, the flange mark a third below the foot.
  expectCalc(placed.Stiffeners[1], {0.5f, 0.0f, 0.5f, 0.5f, 0.5f, -0.5f / 3, 0.5f, -0.5f / 3});
  // A missing scantling is reported but does not count as an error of placing, unlike a missing
  // flange.
  EXPECT_EQ(placed.Stiffeners[1].CalcErr, Placed);
  EXPECT_EQ(placed.Stiffeners[2].CalcErr, FlangeMissing);
  // The third stiffener gets the same mark as the second, but no message of its own.
  EXPECT_EQ(placed.Stiffeners[3].CalcErr, FlangeMissing);
  EXPECT_FALSE(placed.Stiffeners[3].Fatigue.has_value());
}

TEST_F(StiffenerGroups, GroupChecks)
{
  SectionRecord section = bottomSection();
  PanelRecord& bottom = section.Panels[1];
  addGroup(bottom, 3);                      // 0.5 to 2.5
  addGroup(bottom, 0);                      // empty: reported, not tested
  StiffGroupRecord& over = addGroup(bottom, 2); // from the first node again: 0.5, 1.5
  over.Inod = 1;
  over.Ipan = 1;
  // Overlap is judged per side: this group covers the range of group 3 and part of that of group
  // 1, and neither pair is reported.
  StiffGroupRecord& opposite = addGroup(bottom, 2); // the same range on the other side
  opposite.Inod = 1;
  opposite.Ipan = 1;
  opposite.Side = 2;
  StiffGroupRecord& single = addGroup(bottom, 1, 9.0f); // one stiffener after the others
  single.Inod = 1;
  single.Ipan = 1;
  StiffGroupRecord& before = addGroup(bottom, 1, 8.0f); // one stiffener before the single one
  before.Inod = 1;
  before.Ipan = 1;
  // The order check looks across sides: at 8.0 this group is reported as before group 5 at 9.0,
  // although that one is on side 1.
  before.Side = 2;
  ComputeSectionGeometry(section);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Panel 1 : stiff. group 2 contains no stiff.",
                                                  "Panel 1 : stiff group 1 and group 3 overlap",
                                                  "Panel 1 : stiff group 6 before previous group"}));
}

TEST_F(StiffenerGroups, ASingleStiffenerGroupSpansItsOwnAbscissa)
{
  SectionRecord section = bottomSection();
  addGroup(section.Panels[1], 3);
  addGroup(section.Panels[1], 1); // goes on from the last stiffener of group 1
  ComputeSectionGeometry(section);
  // Group 1 ends at 2.5 and the default start of 0.5 is added to it. A group whose first and last
  // stiffener are the same one must raise neither the overlap nor the order message.
  EXPECT_FLOAT_EQ(section.Panels[1].Groups[2].Stiffeners[1].Calc.S, 3.0f);
  EXPECT_TRUE(messages().empty());
}

namespace {
// Builds three groups of one stiffener, with starts 1, 2 and 3 that let a test recognise a group
// after it has moved. Each pair of limits goes into both a transverse stiffener record and a span
// record, since both lists must be renumbered alike; 0 means no limiting group.
SectionRecord sectionWithZones(std::initializer_list<std::pair<std::int16_t, std::int16_t>> limits)
{
  SectionRecord section = bottomSection();
  PanelRecord& bottom = section.Panels[1];
  for (int g = 0; g < 3; ++g)
    addGroup(bottom, 1, 1.0f + g);
  for (const auto& [first, second] : limits) {
    TransStiffRecord& trans = SuiteList::append(bottom.NTrans, bottom.Trans);
    trans.Igrp1 = first;
    trans.Igrp2 = second;
    SpecialSpanRecord& span = SuiteList::append(bottom.NSpan, bottom.Spans);
    span.Igrp1 = first;
    span.Igrp2 = second;
  }
  // ToggleStiffSelection takes no panel number, so SelectionToggles needs the current panel set
  // here.
  section.CurPanel = 1;
  return section;
}

// Returns the limits held in Trans and checks on the way that Spans holds the same ones. It
// indexes both lists by NTrans, so it needs them filled in pairs, as the tests here do.
std::vector<std::pair<std::int16_t, std::int16_t>> groupLimits(const PanelRecord& panel)
{
  std::vector<std::pair<std::int16_t, std::int16_t>> limits;
  for (int n = 1; n <= panel.NTrans; ++n) {
    limits.emplace_back(panel.Trans[std::size_t(n)].Igrp1, panel.Trans[std::size_t(n)].Igrp2);
    EXPECT_EQ(panel.Spans[std::size_t(n)].Igrp1, panel.Trans[std::size_t(n)].Igrp1);
    EXPECT_EQ(panel.Spans[std::size_t(n)].Igrp2, panel.Trans[std::size_t(n)].Igrp2);
  }
  return limits;
}
} // namespace

TEST_F(StiffenerGroups, RemovingAGroupKeepsZonesOnTheirGroups)
{
  const struct
  {
    std::int16_t removed;
    // The pairs follow one rule: a limit at or above the removed number goes down by one, but not
    // below 1, and 0 stays 0. Removing group 2 turns 3 into 2 and 2 into 1; removing group 1
    // leaves 1 as it is.
    std::vector<std::pair<std::int16_t, std::int16_t>> before, after;
  } cases[] = {
      // Group 3 becomes 2, group 2 (removed) 1; a zone limited by no group stays so.
      {2, {{3, 2}, {0, 1}, {0, 0}}, {{2, 1}, {0, 1}, {0, 0}}},
      // The first group's zones pass to the group that takes its place.
      {1, {{1, 3}, {0, 2}}, {{1, 2}, {0, 1}}},
      // The last group goes: references to it fall back on the one before.
      {3, {{3, 3}, {1, 2}}, {{2, 2}, {1, 2}}},
  };
  for (const auto& c : cases) {
    // The helper takes an initializer list, which the vector in a case cannot be passed as, so the
    // zones are appended in the loop below.
    SectionRecord section = sectionWithZones({});
    PanelRecord& bottom = section.Panels[1];
    for (const auto& [first, second] : c.before) {
      TransStiffRecord& trans = SuiteList::append(bottom.NTrans, bottom.Trans);
      trans.Igrp1 = first, trans.Igrp2 = second;
      SpecialSpanRecord& span = SuiteList::append(bottom.NSpan, bottom.Spans);
      span.Igrp1 = first, span.Igrp2 = second;
    }
    RemoveStiffGroup(section, 1, bottom.Groups, c.removed, bottom.Nstigr);
    EXPECT_EQ(bottom.Nstigr, 2);
    // Two groups and the unused element 0, as the numbering starts at 1.
    EXPECT_EQ(bottom.Groups.size(), 3u);
    EXPECT_EQ(groupLimits(bottom), c.after) << "removing group " << c.removed;
  }
  SectionRecord section = sectionWithZones({{1, 2}});
  // The count is handed in by the caller. With a count of 0 there is no group to remove, and the
  // panel's own count stays at 3.
  std::int16_t none = 0;
  RemoveStiffGroup(section, 1, section.Panels[1].Groups, 1, none);
  EXPECT_EQ(section.Panels[1].Nstigr, 3);
}

TEST_F(StiffenerGroups, RemovedGroupsMoveDown)
{
  SectionRecord section = sectionWithZones({});
  PanelRecord& bottom = section.Panels[1];
  RemoveStiffGroup(section, 1, bottom.Groups, 1, bottom.Nstigr);
  EXPECT_FLOAT_EQ(bottom.Groups[1].Start, 2.0f);
  EXPECT_FLOAT_EQ(bottom.Groups[2].Start, 3.0f);
}

TEST_F(StiffenerGroups, InsertedGroupsAreInitialisedAndZonesFollow)
{
  SectionRecord section = sectionWithZones({{2, 1}, {3, 0}});
  // The width of 30 would give exactly 1.2 and hide the rounding; 31 / 25 is 1.24, which must come
  // out as 1.2.
  section.DrawWidth = 31.0f;
  InsertStiffGroup(section, 1, 2);
  const PanelRecord& bottom = section.Panels[1];
  ASSERT_EQ(bottom.Nstigr, 4);
  EXPECT_EQ(bottom.CurGroup, 2);
  EXPECT_FLOAT_EQ(bottom.Groups[3].Start, 2.0f); // the old group 2
  const StiffGroupRecord& g = bottom.Groups[2];
  EXPECT_FLOAT_EQ(g.Spac, 1.2f); // 31 / 25 to one decimal
  EXPECT_FLOAT_EQ(g.Start, 1.2f);
  EXPECT_EQ(g.Cot, 4);
  EXPECT_EQ(g.Inod, 0); // not the panel's first group
  EXPECT_EQ(g.Ipan, 1);
  EXPECT_EQ((std::array{g.Dir, g.Side, g.Flange}), (std::array<std::int32_t, 3>{0, 1, 1}));
  ASSERT_EQ(g.Nstiff, 1);
  EXPECT_EQ(g.Stiffeners[1].Beff, -1);
  EXPECT_EQ(g.Stiffeners[1].Scant.Type, 0);
  // Limits at or above the inserted number go up by one: 2 becomes 3 and 3 becomes 4, while 1 and
  // the unset 0 stay.
  EXPECT_EQ(groupLimits(bottom), (std::vector<std::pair<std::int16_t, std::int16_t>>{{3, 1}, {4, 0}}));

  InsertStiffGroup(section, 1, 1);
  EXPECT_EQ(section.Panels[1].Groups[1].Inod, 1); // the first group starts at node 1
}

TEST_F(StiffenerGroups, AnInsertedGroupIsTheSelection)
{
  SectionRecord section = sectionWithZones({});
  addPanel(section, "Deck", {{0.0f, 5.0f}, {10.0f, 5.0f}});
  // A selection in another panel, to show that inserting clears the whole section and not just the
  // panel edited.
  addGroup(section.Panels[2], 2).Stiffeners[2].Selected = SuiteTrue;
  for (StiffGroupRecord& group : section.Panels[1].Groups)
    for (StiffenerRecord& stiffener : group.Stiffeners)
      stiffener.Selected = SuiteTrue;
  section.CurPanel = 1;
  InsertStiffGroup(section, 1, 2);
  std::vector<std::tuple<int, int, int>> selected;
  for (int p = 1; p <= section.NPanels; ++p)
    for (int g = 1; g <= section.Panels[std::size_t(p)].Nstigr; ++g) {
      const StiffGroupRecord& group = section.Panels[std::size_t(p)].Groups[std::size_t(g)];
      for (int k = 1; k <= group.Nstiff; ++k)
        if (group.Stiffeners[std::size_t(k)].Selected != SuiteFalse)
          selected.emplace_back(p, g, k);
    }
  EXPECT_EQ(selected, (std::vector<std::tuple<int, int, int>>{{1, 2, 1}})) << "the new group's only stiffener";
}

TEST_F(StiffenerGroups, SelectionToggles)
{
  SectionRecord section = sectionWithZones({});
  addPanel(section, "Deck", {{0.0f, 5.0f}, {10.0f, 5.0f}});
  addGroup(section.Panels[2], 2).Stiffeners[1].Selected = SuiteTrue;
  section.Panels[1].CurGroup = 2;
  // The argument is the stiffener's number; the group is the panel's current one, set to 2 above.
  // Selecting it also drops the selection in the other panel.
  ToggleStiffSelection(section, 1);
  EXPECT_EQ(section.Panels[1].Groups[2].Stiffeners[1].Selected, SuiteTrue);
  EXPECT_EQ(section.Panels[2].Groups[1].Stiffeners[1].Selected, SuiteFalse);
  // A second call on the selected stiffener turns it off again and leaves it unselected.
  ToggleStiffSelection(section, 1);
  EXPECT_EQ(section.Panels[1].Groups[2].Stiffeners[1].Selected, SuiteFalse);
}

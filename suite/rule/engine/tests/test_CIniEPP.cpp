// The elementary plate panels of small flat panels: where Epps start and
// close, the strakes that list them, the Epps beside each stiffener, their
// width on the centre line, span and spacing, and the boundary test.

#include "EppFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {
using EppBuild = KernelTest;
using KespRule::CIniEPP::BuildPanelEpps;
using KespRule::CIniEPP::IsEppBoundary;

// Short forms of the occurrence kinds, so that the expected lists below read as one row for each
// panel.
constexpr std::int32_t EppN = OccurNode, EppT = OccurStiffener, EppJ = OccurStrakeJunction;

using EppList = std::vector<std::pair<int, int>>;

// The side of a stiffener entry: strake, Epp, occurrence.
struct EppSide
{
  // Strakes and Epps are numbered from 1, so 0 in both means there is no Epp on that side. The
  // occurrence is where the Epp closes as seen from the named strake.
  int strake, epp, occurrence;
  bool operator==(const EppSide&) const = default;
};

// Side 1 is the Epp that closes at the stiffener, side 2 the one that starts there.
std::pair<EppSide, EppSide> sidesOf(const KespRule::StiffResult& entry)
{
  return {{entry.Stk1, entry.Epp1, entry.Occ1}, {entry.Stk2, entry.Epp2, entry.Occ2}};
}

// Googletest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of EppSide. Without it a failed comparison would print raw bytes.
std::ostream& operator<<(std::ostream& out, const EppSide& side)
{
  return out << "(" << side.strake << ", " << side.epp << ", " << side.occurrence << ")";
}
} // namespace

// Each case lists the occurrences along a 4 m panel and the pairs (start, close) expected for each
// strake. For a junction at 1.5 m the occurrences are node 1, stiffener 2, junction 3, stiffeners
// 4 and 5, node 6. The Epp from 2 to 4 runs across the junction, so it ends the list of strake 1
// and begins the list of strake 2.
TEST_F(EppBuild, StrakeJunctionsShareTheEppsThatRunAcrossThem)
{
  struct Case
  {
    const char* what;
    // A width of 0 on the last strake gives it the rest of the panel.
    std::vector<std::pair<float, float>> strakes; // width, thickness
    std::vector<float> innerNodes;
    bool knuckle; // the inner node carries a knuckle mark
    std::vector<float> stiffeners;
    std::vector<std::int32_t> kinds;
    // Pairs of the occurrences where an Epp starts and closes, numbered from 1 along the panel.
    // They may lie outside the strake's own range in firstLast when an Epp crosses a junction.
    std::vector<EppList> epps; // per strake
    // First and last occurrence of each strake. Neighbours share the junction, as in {1, 3} and
    // {3, 6}.
    std::vector<std::pair<int, int>> firstLast;
  };
  const std::vector<Case> cases = {
    {"one strake", {{0.0f, 12.0f}}, {}, false, {1.0f, 2.0f, 3.0f}, {EppN, EppT, EppT, EppT, EppN}, {{{1, 2}, {2, 3}, {3, 4}, {4, 5}}}, {{1, 5}}},
    {"a junction between two stiffeners",
     {{1.5f, 12.0f}, {0.0f, 14.0f}},
     {},
     false,
     {1.0f, 2.0f, 3.0f},
     {EppN, EppT, EppJ, EppT, EppT, EppN},
     {{{1, 2}, {2, 4}}, {{2, 4}, {4, 5}, {5, 6}}},
     {{1, 3}, {3, 6}}},
    {"two junctions between two stiffeners",
     {{1.2f, 12.0f}, {0.5f, 13.0f}, {0.0f, 14.0f}},
     {},
     false,
     {1.0f, 2.0f, 3.0f},
     {EppN, EppT, EppJ, EppJ, EppT, EppT, EppN},
     {{{1, 2}, {2, 5}}, {{2, 5}}, {{2, 5}, {5, 6}, {6, 7}}},
     {{1, 3}, {3, 4}, {4, 7}}},
    {"a junction at a stiffener closes nothing itself",
     {{2.0f, 12.0f}, {0.0f, 14.0f}},
     {},
     false,
     {1.0f, 2.0f, 3.0f},
     {EppN, EppT, EppT, EppJ, EppT, EppN},
     {{{1, 2}, {2, 3}}, {{3, 5}, {5, 6}}},
     {{1, 4}, {4, 6}}},
    {"a junction at a plain inner node is crossed",
     {{2.0f, 12.0f}, {0.0f, 14.0f}},
     {2.0f},
     false,
     {1.0f, 3.0f},
     {EppN, EppT, EppJ, EppN, EppT, EppN},
     {{{1, 2}, {2, 5}}, {{2, 5}, {5, 6}}},
     {{1, 3}, {3, 6}}},
    {"a junction at a knuckle waits for the knuckle's Epp",
     {{2.0f, 12.0f}, {0.0f, 14.0f}},
     {2.0f},
     true,
     {1.0f, 3.0f},
     {EppN, EppT, EppJ, EppN, EppT, EppN},
     {{{1, 2}, {2, 4}}, {{4, 5}, {5, 6}}},
     {{1, 3}, {3, 6}}},
  };
  for (const Case& c : cases) {
    SectionRecord section = eppFlatSection(4.0f, c.innerNodes, c.strakes);
    PanelRecord& panel = section.Panels[1];
    // Nodes count from 1, so the single inner node is Nodes[2]. The mark must be set before
    // eppRun, which works out the occurrences from the section.
    if (c.knuckle)
      panel.Nodes[2].Knuc = SuiteTrue;
    addEppStiffeners(panel, c.stiffeners);
    KespRule::RuleRunResults run = eppRun(section);
    // The expected Epps are indices into this list, so they mean nothing if the order of kinds
    // differs. That is why this check stops the test.
    ASSERT_EQ(eppKinds(run.Occurrences[1]), c.kinds) << c.what;
    {
      // The inner block ends the scope right after the build, which leaves the checks below
      // outside it.
      TrapScope traps;
      BuildPanelEpps(section, 1, run.Occurrences[1], run.PanelResults[1], false);
    }
    const auto& strakes = run.PanelResults[1].Strakes;
    // Slot 0 is unused in the strake list, hence one element more than there are strakes.
    ASSERT_EQ(strakes.size(), c.strakes.size() + 1) << c.what;
    for (std::size_t s = 1; s < strakes.size(); ++s) {
      EXPECT_EQ(eppSpans(strakes[s]), c.epps[s - 1]) << c.what << ", strake " << s;
      EXPECT_EQ(strakes[s].EppCount, static_cast<int>(c.epps[s - 1].size())) << c.what;
      EXPECT_EQ((std::pair<int, int>{strakes[s].FirstOccurrence, strakes[s].LastOccurrence}), c.firstLast[s - 1])
        << c.what << ", strake " << s;
    }
    // An Epp listed under two strakes is the same Epp in both lists.
    for (std::size_t s = 2; s < strakes.size(); ++s) {
      // The last Epp of one strake and the first of the next are shared when they start at the
      // same occurrence. With two junctions between stiffeners, the Epp from 2 to 5 is compared
      // twice, strake 1 with 2 and then 2 with 3. With a junction at a stiffener the starts are 2
      // and 3, so nothing is compared. The counts come first because an empty strake has no
      // Epps[1].
      if (strakes[s - 1].EppCount > 0 && strakes[s].EppCount > 0 &&
          strakes[s - 1].Epps.back().Occdeb == strakes[s].Epps[1].Occdeb) {
        EXPECT_EQ(strakes[s - 1].Epps.back(), strakes[s].Epps[1]) << c.what;
      }
    }
    EXPECT_TRUE(myBoxes.messages.empty()) << c.what;
  }
}

// Checks both sides of each stiffener entry when one Epp lies under two strakes. The Epp from
// occurrence 2 to 4 is strake 1's Epp 2 for the stiffener it starts at, but strake 2's Epp 1 for
// the stiffener it closes at.
TEST_F(EppBuild, EveryStiffenerEntryNamesTheEppEndingAndTheEppStartingThere)
{
  // 0 node, 1 stiffener, 1.5 junction, 2 and 3 stiffeners, 4 node.
  SectionRecord section = eppFlatSection(4.0f, {}, {{1.5f, 12.0f}, {0.0f, 14.0f}});
  addEppStiffeners(section.Panels[1], {1.0f, 2.0f, 3.0f}, 0.0f, 0.0f);
  // Only the second stiffener has a reduced span, 2.5 - 0.4 = 2.1, so entry 1 shows that the
  // reduction does not spread to its neighbours.
  section.Panels[1].Groups[1].Stiffeners[2].SpanR = 0.4f;
  KespRule::RuleRunResults run = eppRun(section);
  ASSERT_EQ(eppKinds(run.Occurrences[1]), (std::vector<std::int32_t>{EppN, EppT, EppJ, EppT, EppT, EppN}));
  BuildPanelEpps(section, 1, run.Occurrences[1], run.PanelResults[1], false);
  const auto& entries = run.PanelResults[1].Stiffeners;
  ASSERT_EQ(entries.size(), 4u);
  // The first stiffener's Epp after it runs across the junction: it is
  // named by the strake it starts in, as its second Epp, closing at the
  // junction as far as that strake goes.
  const std::vector<std::pair<EppSide, EppSide>> expected = {
    {{1, 1, 2}, {1, 2, 3}},
    {{2, 1, 4}, {2, 2, 5}},
    {{2, 2, 5}, {2, 3, 6}},
  };
  for (std::size_t k = 1; k <= 3; ++k) {
    // Kind 1 marks an entry that was filled from an occurrence; a place left over keeps 0.
    EXPECT_EQ(entries[k].Kind, 1);
    EXPECT_EQ(sidesOf(entries[k]), expected[k - 1]) << "entry " << k;
  }
  // Entries count stiffeners only while Occur counts every occurrence. Entry 1 is occurrence 2,
  // and the junction at 3 pushes entry 3 on to occurrence 5.
  EXPECT_EQ(entries[1].Occur, 2);
  EXPECT_EQ(entries[3].Occur, 5);
  EXPECT_FLOAT_EQ(entries[1].Span, 2.5f) << "the panel's span";
  EXPECT_FLOAT_EQ(entries[2].Span, 2.1f) << "less the span reduction";
}

TEST_F(EppBuild, AStiffenerAtTheEndOfThePanelHasOnlyTheEppBeforeIt)
{
  SectionRecord section = eppFlatSection(4.0f, {}, {{0.0f, 12.0f}});
  addEppStiffeners(section.Panels[1], {2.0f, 4.0f});
  KespRule::RuleRunResults run = eppRun(section);
  const OccurrenceList& list = run.Occurrences[1];
  BuildPanelEpps(section, 1, list, run.PanelResults[1], false);
  const auto& entries = run.PanelResults[1].Stiffeners;
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(myBoxes.messages.empty());
  const KespRule::StiffResult& last = entries[2];
  // Several occurrences can stand at one point. Comparing chain ends tells whether two of them
  // share it, without relying on the order of the stiffener and the last node at 4 m.
  const int at = KespRule::CIniEPP::ChainEnd(list, last.Occur);
  EXPECT_EQ(at, KespRule::CIniEPP::ChainEnd(list, static_cast<int>(list.size()) - 1)) << "it stands at the final point";
  EXPECT_EQ(last.Stk1, 1);
  // Epp 1 runs from 0 to 2 m and Epp 2 from 2 to 4 m, where this stiffener closes it.
  EXPECT_EQ(last.Epp1, 2);
  EXPECT_EQ(last.Stk2, 0) << "nothing beyond the panel";
  EXPECT_EQ(last.Epp2, 0);
}

// The groups of the panel hold three stiffeners while the occurrence list is edited to show two or
// four. Either mismatch must give exactly one message, and the build must still finish with a
// usable list.
TEST_F(EppBuild, AStiffenerCountThatDoesNotMatchTheOccurrencesIsReported)
{
  SectionRecord section = eppFlatSection(4.0f, {}, {{0.0f, 12.0f}});
  addEppStiffeners(section.Panels[1], {1.0f, 2.0f, 3.0f});
  for (int extra : {-1, +1}) {
    // Both passes use the same message box, so what the first one left would spoil the count of
    // the second.
    myBoxes.messages.clear();
    // A fresh run is needed for each pass because the list is edited in place below.
    KespRule::RuleRunResults run = eppRun(section);
    OccurrenceList& list = run.Occurrences[1];
    ASSERT_EQ(list[3].Type, OccurStiffener);
    if (extra < 0)
      list.erase(list.begin() + 3); // a stiffener the list does not hold
    else
      list.insert(list.begin() + 3, list[3]); // one more than the groups count
    BuildPanelEpps(section, 1, list, run.PanelResults[1], false);
    ASSERT_EQ(myBoxes.messages.size(), 1u) << extra;
    EXPECT_EQ(myBoxes.messages[0].text, "Probleme in StiffL data on panel 1");
    const auto& entries = run.PanelResults[1].Stiffeners;
    // The list keeps a place for every stiffener of the panel and grows
    // for one it did not count.
    EXPECT_EQ(entries.size(), extra < 0 ? 4u : 5u);
    // With one occurrence missing, two of the three places are filled and the last keeps Kind 0.
    // With one too many, a fourth entry is added and filled.
    EXPECT_EQ(entries.back().Kind, extra < 0 ? 0 : 1);
  }
}

// A plate that leaves the centre line horizontally goes on as its mirror image on the other side,
// so the Epp touching the line is twice as wide as the part modelled. A sloping plate has a corner
// there and is not doubled.
TEST_F(EppBuild, AHalfPlateCutByTheCentreLineCountsTwice)
{
  struct Case
  {
    const char* what;
    std::vector<KernelPoint> points;
    // Expected widths of the first and last Epp, in quarters of the panel length.
    float firstWidth, lastWidth;
  };
  const std::vector<Case> cases = {
    {"starting on the centre line", {{0.0f, 0.0f}, {4.0f, 0.0f}}, 2.0f, 1.0f},
    {"ending on the centre line", {{4.0f, 0.0f}, {0.0f, 0.0f}}, 1.0f, 2.0f},
    {"rising from the centre line", {{0.0f, 0.0f}, {4.0f, 4.0f}}, 1.0f, 1.0f},
    {"off the centre line", {{0.5f, 0.0f}, {4.5f, 0.0f}}, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SectionRecord section;
    PanelRecord& panel = addEppPanel(section, c.points, "Keel");
    addEppStrake(panel, 0.0f, 16.0f);
    section.Main.SymFlag = 0;
    // The geometry has to be computed before the next line, which reads the panel length from the
    // S of its last node.
    MCompute::ComputeSectionGeometry(section);
    const float length = section.Panels[1].Nodes[2].S;
    // Stiffeners a quarter of the way in from either end.
    StiffGroupRecord& group = addEppStiffeners(section.Panels[1], {length / 4.0f, 3.0f * length / 4.0f});
    // The stiffeners were placed by their distance along the panel, so Y and Z are interpolated
    // here to put them on the plate. For the plate ending on the centre line, f = 0.25 gives Y = 4
    // + 0.25 * (0 - 4) = 3.
    for (std::size_t k = 1; k <= 2; ++k) {
      const float f = group.Stiffeners[k].Calc.S / length;
      group.Stiffeners[k].Calc.Y = c.points[0].first + f * (c.points[1].first - c.points[0].first);
      group.Stiffeners[k].Calc.Z = c.points[0].second + f * (c.points[1].second - c.points[0].second);
    }
    KespRule::RuleRunResults run = eppRun(section);
    BuildPanelEpps(section, 1, run.Occurrences[1], run.PanelResults[1], false);
    const auto& epps = run.PanelResults[1].Strakes[1].Epps;
    ASSERT_EQ(epps.size(), 4u) << c.what;
    const float quarter = length / 4.0f;
    // For the plate starting on the centre line a quarter is 1 m, so the three Epps measure 2, 2
    // and 1 m: the first doubled, the middle one two plain quarters, the last one quarter.
    EXPECT_NEAR(epps[1].Spac, c.firstWidth * quarter, 1e-4f) << c.what;
    EXPECT_NEAR(epps[2].Spac, 2.0f * quarter, 1e-4f) << c.what;
    EXPECT_NEAR(epps[3].Spac, c.lastWidth * quarter, 1e-4f) << c.what;
  }
}

// The same keel as in the first case of the previous test, but with another panel joined to its
// node at the centre line. The first Epp, from 0 to 1 m, then keeps its width of 1 instead of 2.
TEST_F(EppBuild, APanelMeetingAnotherOnTheCentreLineIsNotDoubled)
{
  // A centre girder standing on the keel's first node.
  SectionRecord section;
  addEppStrake(addEppPanel(section, {{0.0f, 0.0f}, {4.0f, 0.0f}}, "Keel"), 0.0f, 16.0f);
  addEppStrake(addEppPanel(section, {{0.0f, 0.0f}, {0.0f, 2.0f}}, "Girder"), 0.0f, 12.0f);
  // These three fields tie the girder's first node to node 1 of panel 1, and they are set before
  // the geometry is computed.
  section.Panels[2].Nodes[1].Inter = 3;
  section.Panels[2].Nodes[1].Ipan = 1;
  section.Panels[2].Nodes[1].Inod = 1;
  section.Main.SymFlag = 0;
  MCompute::ComputeSectionGeometry(section);
  addEppStiffeners(section.Panels[1], {1.0f});
  KespRule::RuleRunResults run = eppRun(section);
  BuildPanelEpps(section, 1, run.Occurrences[1], run.PanelResults[1], false);
  const auto& epps = run.PanelResults[1].Strakes[1].Epps;
  ASSERT_EQ(epps.size(), 3u);
  EXPECT_FLOAT_EQ(epps[1].Spac, 1.0f) << "the girder's junction is no free centre line";
}

// With longitudinal framing the span is that of the panel, 2.5, and the spacing is the distance
// between stiffeners, 1.0. With transverse framing the stiffener distance becomes the span and the
// frame spacing of 0.8 the spacing. The swap flag exchanges the two for transverse framing only.
TEST_F(EppBuild, SpanAndSpacingFollowTheFramingAndTheSwapFlag)
{
  struct Case
  {
    const char* what;
    bool transverse, swap;
    float span, spacing;
  };
  const std::vector<Case> cases = {
    {"longitudinal framing", false, false, 2.5f, 1.0f},
    {"longitudinal framing, swapped", false, true, 2.5f, 1.0f},
    {"transverse framing", true, false, 1.0f, 0.8f},
    {"transverse framing, swapped", true, true, 0.8f, 1.0f},
  };
  for (const Case& c : cases) {
    SectionRecord section = eppFlatSection(4.0f, {}, {{0.0f, 12.0f}});
    PanelRecord& panel = section.Panels[1];
    if (c.transverse) {
      TransStiffRecord& frames = SuiteList::append(panel.NTrans, panel.Trans);
      // The frames run from node 1 to node 2 of the panel, so they cover its whole length.
      frames.Ipan1 = 1, frames.Inod1 = 1, frames.Ipan2 = 1, frames.Inod2 = 2;
      frames.Spac = 0.8f;
      frames.Scant[1] = {4, 400.0f, 12.0f, 100.0f, 15.0f};
    }
    addEppStiffeners(panel, {1.0f, 2.0f, 3.0f});
    KespRule::RuleRunResults run = eppRun(section);
    BuildPanelEpps(section, 1, run.Occurrences[1], run.PanelResults[1], c.swap);
    // The second Epp lies between the stiffeners at 1 and 2 m, away from both ends of the panel.
    const KespRule::EppRecord& epp = run.PanelResults[1].Strakes[1].Epps.at(2);
    EXPECT_EQ(epp.Trans, c.transverse) << c.what;
    EXPECT_FLOAT_EQ(epp.Span, c.span) << c.what;
    EXPECT_FLOAT_EQ(epp.Spac, c.spacing) << c.what;
    // EppSpacing gives 0 for a transversely framed Epp, whatever the swap flag.
    EXPECT_FLOAT_EQ(KespRule::CIniEPP::EppSpacing(epp), c.transverse ? 0.0f : 1.0f) << c.what;
  }
}

TEST_F(EppBuild, TheBoundaryTestByKindRuleFlagsAndZoneLimits)
{
  // One panel with nodes 1..4, stiffeners of every kind that matters and
  // zones whose limits are an inner node and a stiffener.
  SectionRecord section = eppFlatSection(10.0f, {2.0f, 4.0f}, {{0.0f, 12.0f}});
  PanelRecord& panel = section.Panels[1];
  StiffGroupRecord& group = addEppStiffeners(panel, {1.0f, 3.0f, 5.0f, 6.0f, 7.0f, 8.0f});
  // Stiffeners 1 to 6 become occurrences 2, 4, 6, 7, 8 and 9, because the inner nodes at 2 and 4 m
  // take places 3 and 5. Stiffener 4 stays as built, as the plain flat bar to compare with.
  group.Stiffeners[1].Scant.Type = 0; // no scantling
  group.Stiffeners[2].Scant.Type = 5; // null, no efficiency of its own
  group.Stiffeners[2].Beff = 0;
  group.Stiffeners[3].Beff = 0; // a flat bar of no efficiency
  group.Stiffeners[5].Scant.Type = 0;
  group.Stiffeners[6].Scant.Type = 0;
  SpecialSpanRecord& span = SuiteList::append(panel.NSpan, panel.Spans);
  // The zone goes from a node to a stiffener, so both kinds of limit are tried. Each would bound
  // nothing without it: the node has no knuckle mark and the stiffener has no scantling.
  span.Ipan1 = 1, span.Inod1 = 3; // node at 4 m
  span.Igrp2 = 1, span.Istf2 = 5;  // the stiffener at 7 m
  DeckLoadRecord& load = SuiteList::append(panel.NDeckL, panel.DeckLoads);
  load.Ipan1 = 1, load.Inod1 = 1;
  load.Igrp2 = 1, load.Istf2 = 6; // the stiffener at 8 m
  OccurrenceList list = Occur::ComputeAllOccurrences(section)[1];
  ASSERT_EQ(eppKinds(list), (std::vector<std::int32_t>{EppN, EppT, EppN, EppT, EppN, EppT, EppT, EppT, EppT, EppN}));
  // A corrugation knuckle, a mid-point and a strake junction before the
  // last node.
  for (std::int32_t kind : {OccurKnuckle, OccurMidPoint, OccurStrakeJunction}) {
    // Everything but the kind is copied from the node at 4 m, which is a zone limit. The junction
    // and the mid-point are still expected to give false in the plain case, so the limit does not
    // carry over to these kinds.
    OccurrenceRecord o = list[5];
    o.Type = kind;
    list.insert(list.end() - 1, o);
  }
  // The mark is set on the occurrence itself, since the list is already computed.
  list[3].NodeFlag = SuiteTrue; // a knuckle mark on the node at 2 m
  // Each row: the occurrence, then the answer for (stiffener rule, nodec
  // rule) = (false, false), (true, false), (false, true).
  struct Row
  {
    int i;
    const char* what;
    bool plain, stiffenerRule, nodecRule;
  };
  const std::vector<Row> rows = {
    {1, "first node", true, true, true},
    {2, "no scantling", false, false, false},
    {3, "knuckle-marked node", true, true, true},
    {4, "null stiffener of no efficiency", false, false, false},
    {5, "inner node, a zone limit", true, true, true},
    {6, "flat bar of no efficiency", true, false, true},
    {7, "flat bar", true, true, true},
    {8, "no scantling, a zone limit", true, true, true},
    {9, "no scantling, a deck load limit", true, true, true},
    {10, "corrugation knuckle", true, true, false},
    {11, "corrugation mid-point", false, false, true},
    {12, "strake junction", false, false, false},
    {13, "last node", true, true, true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(IsEppBoundary(row.i, list, section, 1, false, false), row.plain) << row.what;
    EXPECT_EQ(IsEppBoundary(row.i, list, section, 1, true, false), row.stiffenerRule) << row.what;
    EXPECT_EQ(IsEppBoundary(row.i, list, section, 1, false, true), row.nodecRule) << row.what;
  }
  // Index 0 is the unused slot and 14 is one past the last occurrence; neither may count as a
  // boundary.
  EXPECT_FALSE(IsEppBoundary(0, list, section, 1, false, false));
  EXPECT_FALSE(IsEppBoundary(14, list, section, 1, false, false));
}

// The spacing is half the sum of the distances to the nearest boundary on either side. Occurrence
// 2 at 1 m has the node at 0 below and, skipping the stiffener without scantling at 2.5 m, the one
// at 3 m above: (1 + 2) / 2 = 1.5.
TEST_F(EppBuild, StiffenerSpacingIsTheMeanNominalDistanceToTheNearestBoundaries)
{
  SectionRecord section = eppFlatSection(4.0f, {}, {{0.0f, 12.0f}});
  StiffGroupRecord& group = addEppStiffeners(section.Panels[1], {1.0f, 2.5f, 3.0f});
  group.Stiffeners[2].Scant.Type = 0; // bounds nothing
  OccurrenceList list = Occur::ComputeAllOccurrences(section)[1];
  ASSERT_EQ(eppKinds(list), (std::vector<std::int32_t>{EppN, EppT, EppT, EppT, EppN}));
  // The developed length plays no part.
  for (std::size_t i = 1; i < list.size(); ++i)
    list[i].RealS = 3.0f * list[i].S;
  EXPECT_FLOAT_EQ(KespRule::CIniEPP::StiffenerSpacing(2, list, section, 1), 1.5f);  // 1 below, 2 above
  // A stiffener that bounds nothing still gets a spacing of its own.
  EXPECT_FLOAT_EQ(KespRule::CIniEPP::StiffenerSpacing(3, list, section, 1), 1.0f);  // 1.5 and 0.5
  EXPECT_FLOAT_EQ(KespRule::CIniEPP::StiffenerSpacing(4, list, section, 1), 1.5f);  // 2 and 1
  // The missing side counts as 0 and the sum is still halved: (1 + 0) / 2.
  EXPECT_FLOAT_EQ(KespRule::CIniEPP::StiffenerSpacing(5, list, section, 1), 0.5f);  // nothing above
}

// The transverse stiffeners' spans, side compartments, plating strakes and
// net scantlings.

#include "CIniTrans.h"
#include "EppFixtures.h"
#include "MHyperShared.h"

#include <gtest/gtest.h>

namespace {

// The main window's messages are shared by the whole program and some tests count them, so the
// fixture resets the window on both sides of a test.
class TransInit : public KernelTest
{
protected:
  void SetUp() override
  {
    KernelTest::SetUp();
    MHyperShared::ResetMainWindow();
  }
  void TearDown() override
  {
    // The window is reset before the base class is torn down, the reverse of the order in SetUp.
    MHyperShared::ResetMainWindow();
    KernelTest::TearDown();
  }
};

// A deck 10 m long along Y: nodes at 0, 4 and 10, strakes of 5 m (12 mm)
// and the rest (14 mm), longitudinals at 2, 6 and 8 whose scantlings the
// case sets, and one transverse web from the first node to the last.
SectionRecord transDeck(const std::vector<ScantlingRecord>& longitudinals, std::int16_t beff = -1)
{
  // A strake breadth of 0 takes the rest of the panel, here 5 to 10 m. The middle node at 4 m lies
  // inside the first strake, so node and strake junction stay distinct.
  SectionRecord section = eppFlatSection(10.0f, {4.0f}, {{5.0f, 12.0f}, {0.0f, 14.0f}});
  PanelRecord& panel = section.Panels[1];
  // Three positions are available, so a case may pass at most three longitudinals.
  const float at[] = {2.0f, 6.0f, 8.0f};
  for (std::size_t k = 0; k < longitudinals.size(); ++k) {
    // Every longitudinal gets a group of its own, so the one at 8 m is stiffener 1 of group 3, not
    // stiffener 3 of group 1. The tests on limits rely on this numbering.
    StiffGroupRecord& group = addEppStiffeners(panel, {at[k]}, 0.0f, 0.0f, longitudinals[k]);
    group.Stiffeners[1].Beff = beff;
  }
  TransStiffRecord& web = SuiteList::append(panel.NTrans, panel.Trans);
  web.Ipan1 = 1;
  web.Inod1 = 1;
  web.Ipan2 = 1;
  web.Inod2 = 3;
  web.Spac = 3.2f;
  web.Side = 2;
  web.Mater = 1;
  // Element 1 holds the web's own scantling, here 800 x 11 with a flange of 150 x 16; elements 2
  // and 3 are left for the brackets.
  web.Scant[1] = {4, 800.0f, 11.0f, 150.0f, 16.0f};
  return section;
}

constexpr ScantlingRecord transFlat{1, 200.0f, 12.0f, 0.0f, 0.0f};
constexpr ScantlingRecord transNoProfile{0, 0.0f, 0.0f, 0.0f, 0.0f};
// Type 5 is the null profile. Unlike type 0 it can still support a web, depending on the effective
// breadth set by transDeck.
constexpr ScantlingRecord transNull{5, 0.0f, 0.0f, 0.0f, 0.0f};

BsdRecord transBsd()
{
  BsdRecord bsd;
  bsd.Sd[3] = 20.0f;
  // Six materials exist, numbered from 1. Only number 1 gets the type that corrodes in these
  // tests; a web of material 2 therefore has no addition.
  for (std::size_t m = 1; m <= 6; ++m)
    bsd.MaterialIndexes[m] = m == 1 ? 1.0f : 2.0f; // 1 mild steel, the others a higher tensile one
  return bsd;
}

// The span ends as (start, end) abscissae from the web's first occurrence.
std::vector<std::pair<float, float>> transSpanAbscissae(const KespRule::TransResult& result)
{
  // Element 0 of the spans is unused and left out, so pair s - 1 of the result belongs to span s.
  std::vector<std::pair<float, float>> spans;
  for (std::size_t s = 1; s < result.Spans.size(); ++s)
    spans.emplace_back(result.Spans[s].StartS, result.Spans[s].EndS);
  return spans;
}

// Supports between the two limits cut the web into spans. The plain node at 4 m does not cut it,
// while the same node as a knuckle does, giving 0 to 4 and 4 to 10 m.
TEST_F(TransInit, SupportsSplitTheWebIntoSpans)
{
  struct Case
  {
    const char* what;
    std::vector<ScantlingRecord> longitudinals;
    std::int16_t beff;
    bool knuckle;
    std::vector<std::pair<float, float>> spans;
  };
  const Case cases[] = {
    {"no support between two nodes", {}, -1, false, {{0.0f, 10.0f}}},
    {"a longitudinal without profile", {transNoProfile}, -1, false, {{0.0f, 10.0f}}},
    {"a null longitudinal with an effective breadth", {transNull}, -1, false, {{0.0f, 10.0f}}},
    {"a null longitudinal without one", {transNull}, 0, false, {{0.0f, 2.0f}, {2.0f, 10.0f}}},
    {"flat bars", {transFlat, transFlat, transFlat}, -1, false, {{0.0f, 2.0f}, {2.0f, 6.0f}, {6.0f, 8.0f}, {8.0f, 10.0f}}},
    {"a knuckle", {}, -1, true, {{0.0f, 4.0f}, {4.0f, 10.0f}}},
  };
  for (const Case& c : cases) {
    SectionRecord section = transDeck(c.longitudinals, c.beff);
    // The flag has to be set before eppRun derives the occurrences, as the spans are built from
    // those and not from the nodes directly.
    section.Panels[1].Nodes[2].Knuc = c.knuckle ? SuiteTrue : SuiteFalse;
    KespRule::RuleRunResults run = eppRun(section);
    std::vector<KespRule::TransResult> results;
    KespRule::CIniTrans::BuildTransverseSpans(1, section, run.Occurrences[1], results);
    ASSERT_EQ(results.size(), 2u) << c.what;
    const KespRule::TransResult& web = results[1];
    EXPECT_EQ(transSpanAbscissae(web), c.spans) << c.what;
    EXPECT_EQ(web.SpanCount, static_cast<std::int16_t>(c.spans.size())) << c.what;
    // A web counts as multi-span from two spans on, that is, with at least one support between its
    // limits.
    EXPECT_EQ(web.MultiSpan, c.spans.size() >= 2) << c.what;
    EXPECT_EQ(web.Skip, 0) << c.what;
    EXPECT_FLOAT_EQ(web.Spacing, 3.2f) << c.what;
    // The spans chain from the first occurrence to the last.
    EXPECT_EQ(web.Spans[1].StartOccurrence, web.FirstOccurrence) << c.what;
    EXPECT_EQ(web.Spans.back().EndOccurrence, web.LastOccurrence) << c.what;
    // Every span must start at the very occurrence where the one before ends; comparing lengths
    // alone would not reveal a gap or an overlap of occurrences.
    for (std::size_t s = 2; s < web.Spans.size(); ++s)
      EXPECT_EQ(web.Spans[s].StartOccurrence, web.Spans[s - 1].EndOccurrence) << c.what;
    for (std::size_t s = 1; s < web.Spans.size(); ++s) {
      EXPECT_FLOAT_EQ(web.Spans[s].Length, c.spans[s - 1].second - c.spans[s - 1].first) << c.what;
      EXPECT_FLOAT_EQ(web.Spans[s].GrossWeb, 11.0f) << c.what;
      EXPECT_FLOAT_EQ(web.Spans[s].GrossFlange, 16.0f) << c.what;
    }
  }
}

TEST_F(TransInit, LimitsMayBeLongitudinalsAndTheSecondIsSoughtAfterTheFirst)
{
  SectionRecord section = transDeck({transFlat, transFlat, transFlat});
  TransStiffRecord& web = section.Panels[1].Trans[1];
  // Node numbers of 0 make the limits fall to the group and stiffener numbers set next, so the web
  // runs from the longitudinal at 2 m to the one at 8 m.
  web.Inod1 = web.Inod2 = 0;
  web.Igrp1 = 1;
  web.Istf1 = 1; // at 2 m
  web.Igrp2 = 3;
  web.Istf2 = 1; // at 8 m
  KespRule::RuleRunResults run = eppRun(section);
  std::vector<KespRule::TransResult> results;
  KespRule::CIniTrans::BuildTransverseSpans(1, section, run.Occurrences[1], results);
  const OccurrenceList& list = run.Occurrences[1];
  EXPECT_FLOAT_EQ(list[static_cast<std::size_t>(results[1].FirstOccurrence)].S, 2.0f);
  EXPECT_FLOAT_EQ(list[static_cast<std::size_t>(results[1].LastOccurrence)].S, 8.0f);
  // Span ends are measured from the web's first occurrence, not from the panel's start: the
  // support at 6 m becomes 6 - 2 = 4 and the end at 8 m becomes 6.
  EXPECT_EQ(transSpanAbscissae(results[1]), (std::vector<std::pair<float, float>>{{0.0f, 4.0f}, {4.0f, 6.0f}}));

  // A limit that is not there keeps its value: 0 for the first.
  web.Igrp1 = 7;
  OneBased<std::int16_t, 2> limits{};
  // Group 7 does not exist, so the first limit keeps the 0 it came with. The second is still found
  // at 8 m, independently of the first.
  KespRule::CIniTrans::FindZoneLimits(section, 1, 1, list, limits);
  EXPECT_EQ(limits[1], 0);
  EXPECT_FLOAT_EQ(list[static_cast<std::size_t>(limits[2])].S, 8.0f);
  limits = {};
  // A value other than 0 is put in beforehand to tell a kept limit from one that was reset.
  limits[2] = 3;
  web.Igrp2 = 9;
  KespRule::CIniTrans::FindZoneLimits(section, 1, 1, list, limits);
  EXPECT_EQ(limits[2], 3) << "kept";
}

TEST_F(TransInit, AWebWithoutWebHeightOrThicknessIsNotComputed)
{
  struct Case
  {
    float h1, e1;
    std::int16_t skip;
  };
  // Either dimension at 0 is enough to mark the web as skipped. The longitudinal at 2 m still
  // gives its two spans, so the lists stay filled for a skipped web too.
  for (const Case& c : {Case{800.0f, 11.0f, 0}, Case{0.0f, 11.0f, 1}, Case{800.0f, 0.0f, 1}}) {
    SectionRecord section = transDeck({transFlat});
    section.Panels[1].Trans[1].Scant[1].hweb = c.h1;
    section.Panels[1].Trans[1].Scant[1].tweb = c.e1;
    KespRule::RuleRunResults run = eppRun(section);
    std::vector<KespRule::TransResult> results;
    KespRule::CIniTrans::BuildTransverseSpans(1, section, run.Occurrences[1], results);
    EXPECT_EQ(results[1].Skip, c.skip) << c.h1 << " x " << c.e1;
    EXPECT_EQ(results[1].SpanCount, 2) << "the spans are built all the same";
  }
}

TEST_F(TransInit, APanelWithoutStiffeningsIsLeftAlone)
{
  SectionRecord section = eppFlatSection(4.0f, {}, {{0.0f, 12.0f}});
  KespRule::RuleRunResults run = eppRun(section);
  // The list has a size that does not fit the panel and carries a mark in element 1. Both must
  // survive, which shows that the function returns without resizing or resetting.
  std::vector<KespRule::TransResult> results(3);
  results[1].Skip = 1;
  KespRule::CIniTrans::BuildTransverseSpans(1, section, run.Occurrences[1], results);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[1].Skip, 1);
}

// Tests the decision for one occurrence at a time, on a panel that has stiffeners but no geometry.
TEST_F(TransInit, SupportsByOccurrenceKind)
{
  PanelRecord panel;
  panel.Groups.resize(2);
  // Element 0 is unused; the three others are a bulb, a null profile with breadth 0, which
  // supports, and one with breadth 1, which does not.
  panel.Groups[1].Stiffeners.resize(4);
  panel.Groups[1].Stiffeners[1].Scant.Type = 2;
  panel.Groups[1].Stiffeners[2].Scant.Type = 5;
  panel.Groups[1].Stiffeners[2].Beff = 0;
  panel.Groups[1].Stiffeners[3].Scant.Type = 5;
  panel.Groups[1].Stiffeners[3].Beff = 1;
  struct Case
  {
    const char* what;
    std::int32_t type;
    std::int16_t i2, nodeFlag;
    bool inter, support;
  };
  // I2 is the stiffener's number in group 1. The row with 9 asks for one beyond the group's end
  // and must answer no without reading it.
  const Case cases[] = {
    {"plain node", OccurNode, 0, 0, false, false},
    {"knuckle node", OccurNode, 0, 1, false, true},
    {"node of another panel", OccurNode, 0, 0, true, true},
    {"bulb", OccurStiffener, 1, 0, false, true},
    {"null without breadth", OccurStiffener, 2, 0, false, true},
    {"null with breadth", OccurStiffener, 3, 0, false, false},
    {"stiffener not in the group", OccurStiffener, 9, 0, false, false},
    {"corrugation knuckle", OccurKnuckle, 0, 0, false, true},
    {"strake junction", OccurStrakeJunction, 0, 0, false, false},
    {"corrugation mid-point", OccurMidPoint, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    OccurrenceRecord o;
    o.Type = c.type;
    o.I1 = 1;
    o.I2 = c.i2;
    o.NodeFlag = c.nodeFlag;
    o.Inter = c.inter;
    EXPECT_EQ(KespRule::CIniTrans::IsSpanSupport(o, panel), c.support) << c.what;
  }
}

// The slot is both input and output, and the result reports a conflict between two different
// loaded compartments on the same side.
TEST_F(TransInit, ASideSlotKeepsItsLoadedCompartment)
{
  std::vector<CompartmentRecord> compartments(4);
  compartments[1].VloaT = 1; // ballast
  compartments[2].VloaT = 0; // not loaded
  compartments[3].VloaT = 4; // bulk
  struct Case
  {
    std::int16_t slot;
    int c;
    bool conflict;
    std::int16_t after;
  };
  // An empty slot takes even an unloaded compartment, as in 0 + 2. A loaded one then replaces it
  // (2 + 1 gives 1), but is not displaced by an unloaded one (1 + 2 stays 1). Only 1 + 3, both
  // loaded, is a conflict, and the first stays.
  const Case cases[] = {
    {0, 0, false, 0}, {0, 2, false, 2}, {2, 1, false, 1}, {1, 1, false, 1}, {1, 2, false, 1}, {1, 3, true, 1}, {3, 0, false, 3},
  };
  for (const Case& c : cases) {
    std::int16_t slot = c.slot;
    EXPECT_EQ(KespRule::CIniTrans::NoteSideCompartment(compartments, c.c, slot), c.conflict) << c.slot << " + " << c.c;
    EXPECT_EQ(slot, c.after) << c.slot << " + " << c.c;
  }
}

// A side with two loaded compartments cannot be given a single one, so the web is skipped. The
// same two compartments on opposite sides are no conflict.
TEST_F(TransInit, TwoLoadedCompartmentsOnOneSideSkipTheWeb)
{
  SectionRecord section = transDeck({transFlat});
  section.Compartments.resize(3);
  section.NComp = 2;
  section.Compartments[1].VloaT = 1;
  section.Compartments[2].VloaT = 2;
  KespRule::RuleRunResults run = eppRun(section);
  OccurrenceList& list = run.Occurrences[1];
  // The change at 2.5 m lies inside the web's length, so the occurrences from 4 m on meet
  // compartment 2 after 1 has been noted.
  for (std::size_t o = 1; o < list.size(); ++o)
    list[o].LeftComp = list[o].S > 2.5f ? 2 : 1;
  std::vector<KespRule::TransResult> results;
  KespRule::CIniTrans::BuildTransverseSpans(1, section, list, results);
  EXPECT_EQ(results[1].Skip, 1);
  EXPECT_EQ(results[1].LeftComp, 1) << "the first one met stays";
  for (std::size_t o = 1; o < list.size(); ++o)
    list[o].LeftComp = 1, list[o].RightComp = 2;
  // The second build writes into the same results. Skip must return to 0, so the mark of the first
  // build may not be carried over.
  KespRule::CIniTrans::BuildTransverseSpans(1, section, list, results);
  EXPECT_EQ(results[1].Skip, 0);
  EXPECT_EQ(results[1].LeftComp, 1);
  EXPECT_EQ(results[1].RightComp, 2);
}

TEST_F(TransInit, ASpanTakesTheStrakeOfItsLongestRun)
{
  // Occurrences at 0..6 m; the strakes of the stretches ending at each.
  auto list = [](const std::vector<std::pair<float, std::int16_t>>& points) {
    OccurrenceList l(1);
    for (const auto& [s, strake] : points) {
      l.emplace_back();
      // The strake number of a point belongs to the stretch that ends there, so the number on the
      // first point adds no length.
      l.back().RealS = s;
      l.back().Strake = strake;
    }
    return l;
  };
  struct Case
  {
    const char* what;
    OccurrenceList occurrences;
    int strake;
  };
  // In the third row strake 1 has 2 + 2 = 4 m in all, but in two runs of 2 m, so the 3 m run of
  // strake 2 wins. In the last row both runs measure 2 m and the earlier strake, 3, is kept.
  const Case cases[] = {
    {"one strake", list({{0, 1}, {2, 1}, {5, 1}}), 1},
    {"the longer second", list({{0, 1}, {1, 1}, {2, 2}, {5, 2}}), 2},
    {"split parts measured apart", list({{0, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 1}, {7, 1}}), 2},
    {"a tie goes to the earlier run", list({{0, 3}, {2, 3}, {4, 4}}), 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KespRule::CIniTrans::SpanStrake(1, static_cast<int>(c.occurrences.size()) - 1, c.occurrences), c.strake) << c.what;
}

// Runs the whole step, which builds the spans itself before it computes their net scantlings,
// strakes and brackets.
TEST_F(TransInit, NetScantlingsOfSpansAndBrackets)
{
  SectionRecord section = transDeck({transFlat});
  TransStiffRecord& web = section.Panels[1].Trans[1];
  // Elements 2 and 3 are the two brackets, a flat bar and an angle, with their lengths at the same
  // positions in BrackLen. Their results are numbered 1 and 2.
  web.Scant[2] = {1, 400.0f, 12.0f, 0.0f, 0.0f};
  web.Scant[3] = {3, 400.0f, 13.0f, 100.0f, 15.0f};
  web.BrackLen = {0.0f, 0.0f, 0.6f, 0.5f};
  KespRule::RuleRunResults run = eppRun(section);
  const BsdRecord bsd = transBsd();
  KespRule::CIniTrans::InitialiseTransverses(bsd, section, run);
  EXPECT_TRUE(run.Options.TransverseInitDone);
  const KespRule::TransResult& result = run.PanelResults[1].Transverses[1];
  ASSERT_EQ(result.SpanCount, 2);
  // Mild steel with no compartment on its side: 0.5 mm per face.
  for (int s = 1; s <= 2; ++s) {
    const KespRule::TransSpanResult& span = result.Spans[static_cast<std::size_t>(s)];
    // The addition is stored for one face and taken off for two: 11 - 2 x 0.5 = 10 for the web and
    // 16 - 1 = 15 for the flange.
    EXPECT_FLOAT_EQ(span.Corrosion, 0.5f);
    EXPECT_FLOAT_EQ(span.NetWeb, 10.0f);
    EXPECT_FLOAT_EQ(span.NetFlange, 15.0f);
  }
  EXPECT_EQ(result.Spans[1].Strake, 1) << "0..2 m on the first strake";
  // This span covers 3 m of the first strake, from 2 to 5 m, and 5 m of the second, so the longer
  // run gives strake 2.
  EXPECT_EQ(result.Spans[2].Strake, 2) << "2..10 m mostly on the second";
  // A flat bracket has only a web; an angle also a flange.
  EXPECT_FLOAT_EQ(result.BracketNetWeb[1], 11.0f);
  // The flat bracket's flange stays at 0 and does not become -1.
  EXPECT_FLOAT_EQ(result.BracketNetFlange[1], 0.0f);
  EXPECT_FLOAT_EQ(result.BracketNetWeb[2], 12.0f);
  EXPECT_FLOAT_EQ(result.BracketNetFlange[2], 14.0f);
  EXPECT_EQ(MHyperShared::mainWindow().Messages.size(), 0u);

  // Done: a second call changes nothing.
  run.PanelResults[1].Transverses[1].Spacing = 99.0f;
  // The spacing of 99 serves as a mark: a rebuild would put back the 3.2 of the section.
  KespRule::CIniTrans::InitialiseTransverses(bsd, section, run);
  EXPECT_FLOAT_EQ(run.PanelResults[1].Transverses[1].Spacing, 99.0f);
}

// With one span the strake is taken at its middle, 10 / 2 = 5 m, exactly where the strakes meet.
// The stretch ending at that point belongs to strake 1, which settles the case.
TEST_F(TransInit, ASingleSpanTakesTheStrakeAtItsMiddleAndAnotherMaterialNoCorrosion)
{
  SectionRecord section = transDeck({});
  section.Panels[1].Trans[1].Mater = 2;
  KespRule::RuleRunResults run = eppRun(section);
  KespRule::CIniTrans::InitialiseTransverses(transBsd(), section, run);
  const KespRule::TransResult& result = run.PanelResults[1].Transverses[1];
  ASSERT_EQ(result.SpanCount, 1);
  EXPECT_EQ(result.Spans[1].Strake, 1) << "the middle, 5 m, ends the first strake";
  EXPECT_FLOAT_EQ(result.Spans[1].Corrosion, 0.0f);
  // With no addition the net web equals the gross 11 mm.
  EXPECT_FLOAT_EQ(result.Spans[1].NetWeb, 11.0f);
}

TEST_F(TransInit, AMaterialOutsideTheSixIsNotComputedWithAMessage)
{
  // The valid numbers are 1 to 6. The values lie just outside both ends, plus a negative one, none
  // of which may be used as an index.
  for (std::int16_t mater : {0, 7, -1}) {
    // Messages add up in the shared window, so it is emptied in every pass; otherwise the count of
    // one would fail from the second material on.
    MHyperShared::ResetMainWindow();
    SectionRecord section = transDeck({transFlat});
    section.Panels[1].Trans[1].Mater = mater;
    KespRule::RuleRunResults run = eppRun(section);
    KespRule::CIniTrans::InitialiseTransverses(transBsd(), section, run);
    const KespRule::TransResult& result = run.PanelResults[1].Transverses[1];
    EXPECT_EQ(result.Skip, 1) << mater;
    // Here 0 means not computed: the spans exist, but the step left their net values at the
    // initial 0.
    EXPECT_FLOAT_EQ(result.Spans[1].NetWeb, 0.0f) << mater << ": nothing computed";
    ASSERT_EQ(MHyperShared::mainWindow().Messages.size(), 1u) << mater;
    EXPECT_NE(MHyperShared::mainWindow().Messages[0].find("material " + std::to_string(mater)), std::string::npos)
      << MHyperShared::mainWindow().Messages[0];
    // The marker is set even though the web was skipped, so a further call does not repeat the
    // message.
    EXPECT_TRUE(run.Options.TransverseInitDone);
  }
}
} // namespace

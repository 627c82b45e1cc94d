// A section of an old database converted from its three records: main data,
// nodes rebuilt from shared points and crossing copies, shapes, strakes,
// stiffener groups with their scantlings, the zone lists and the
// compartments; and records that run past their lists refused whole.

#include "BoxSection.h"
#include "BsdRecord.h"
#include "FIke2.h"
#include "KespDos.h"
#include "OldDatabaseTest.h"

namespace {
// What one conversion leaves behind: the section as ConvertSection left it, and the success flag
// it returned. Tests of a refusal need both, since a refused record must also leave the section as
// it was.
struct Converted
{
  SectionRecord section;
  bool read = false;
};

// The start record is taken by value and filled in place, so a caller can hand in a section with
// data of its own and see afterwards which fields the conversion overwrote. Without a second
// argument the conversion fills a default record.
Converted convert(const KespRecords& r, SectionRecord start = {})
{
  Converted result{std::move(start)};
  result.read = KespDos::ConvertSection(result.section, r.main, r.geometry, r.compartments, r.compartmentCount);
  return result;
}

// Panels and nodes are counted from 1, so p and k are used as they stand, without subtracting 1.
// The at() calls throw on a number beyond the list, which fails the test instead of reading
// foreign memory.
const NodeRecord& node(const SectionRecord& s, int p, int k)
{
  return s.Panels.at(std::size_t(p)).Nodes.at(std::size_t(k));
}

// Takes the panel, the group in the panel and the stiffener in that group, each counted from 1 and
// checked by at().
const StiffenerRecord& stiffener(const SectionRecord& s, int p, int g, int n)
{
  return s.Panels.at(std::size_t(p)).Groups.at(std::size_t(g)).Stiffeners.at(std::size_t(n));
}

class KespDosConversion : public OldDatabaseTest
{
};
} // namespace

TEST_F(KespDosConversion, MainDataComeFromTheMainRecordAndTheIdStays)
{
  KespRecords r = boxSection();
  // A hex escape swallows every hex digit after it. The T and the blank end these two; a letter
  // from A to F in their place would become part of the escape.
  r.name("NEF \x82TRAV\x90 1"); // OEM: é and É
  r.main.SectX = 84.5f;
  // The old record's arrays count from 0 and the section's from 1, so the third value here is read
  // back below as SdX[3].
  r.main.SdX = {1.0f, 2.0f, 3.0f};
  r.main.Mat = {1, 2, 3};
  r.main.Mext = {7.5f, 8.5f};
  // Six moments in a flat list, the first index of the section's table running fastest: BS[i][j]
  // is element (i - 1) + 3 * (j - 1). BS[2][1] is element 1, 21; BS[1][2] is element 3, 12;
  // BS[3][2] is element 5, 32.
  r.main.BS = {11.0f, 21.0f, 31.0f, 12.0f, 22.0f, 32.0f};
  r.main.BWav = {5.0f, 6.0f};
  SectionRecord start;
  // The old record has nothing to put in ID and StoolVol, so both must come through with the
  // values set here.
  start.Main.ID = "KEPT-ID";
  start.Main.StoolVol = 42.0f;
  const Converted c = convert(r, start);
  ASSERT_TRUE(c.read);
  const SectionMainData& m = c.section.Main;
  EXPECT_EQ(m.Name, "NEF éTRAVÉ 1");
  EXPECT_EQ(m.ID, "KEPT-ID");
  EXPECT_EQ(m.StoolVol, 42.0f);
  EXPECT_EQ(m.SectX, 84.5f);
  EXPECT_EQ(m.SdX[3], 3.0f);
  EXPECT_EQ(m.Mat[2], 2);
  EXPECT_EQ(m.Mext[2], 8.5f);
  EXPECT_EQ(m.BS[2][1], 21.0f);
  EXPECT_EQ(m.BS[1][2], 12.0f);
  EXPECT_EQ(m.BS[3][2], 32.0f);
  // All the moments set above are non-zero, so the section keeps them as given and both
  // "calculate" switches stay off.
  EXPECT_EQ(m.UseCalcMoments, SuiteFalse);
  EXPECT_EQ(m.BWav1, 5.0f);
  EXPECT_EQ(m.BWav2, 6.0f);
  EXPECT_EQ(m.UseCalcWaveMoments, SuiteFalse);
  EXPECT_EQ(m.ToeAngle[1], 30.0f);
  EXPECT_EQ(m.ToeAngle[2], 45.0f);
  EXPECT_EQ(m.OptFull, 1);
  EXPECT_EQ(m.OptGrind, 2);
  EXPECT_FLOAT_EQ(c.section.Tolerance, 0.001f);
  EXPECT_EQ(c.section.Panels[1].Name, "BOTTOM");
}

// Zero stands for a moment not given. For BS the first two elements decide; for BWav either of the
// two does.
TEST_F(KespDosConversion, AMomentNotGivenIsComputed)
{
  struct Case
  {
    std::array<float, 6> bs;
    std::array<float, 2> wave;
    std::int16_t moments, waveMoments;
  };
  // The third case has zeros in elements 2 to 5 of BS and still expects the given moments to be
  // used, which pins the check to elements 0 and 1. Its wave pair {0, 1} and the second case's {1,
  // 0} show that one missing wave moment is enough.
  for (const Case& t : {Case{{0, 5, 5, 5, 5, 5}, {1, 1}, SuiteTrue, SuiteFalse}, Case{{5, 0, 5, 5, 5, 5}, {1, 0}, SuiteTrue, SuiteTrue},
                        Case{{5, 5, 0, 0, 0, 0}, {0, 1}, SuiteFalse, SuiteTrue}}) {
    KespRecords r = boxSection();
    r.main.BS = t.bs;
    r.main.BWav = t.wave;
    const Converted c = convert(r);
    EXPECT_EQ(c.section.Main.UseCalcMoments, t.moments);
    EXPECT_EQ(c.section.Main.UseCalcWaveMoments, t.waveMoments);
  }
}

TEST_F(KespDosConversion, SharedPointsAndCrossingCopiesBecomeIntersections)
{
  const Converted c = convert(boxSection());
  ASSERT_TRUE(c.read);
  const SectionRecord& s = c.section;
  ASSERT_EQ(s.NPanels, 5);
  struct Expected
  {
    int panel, node;
    // How the node is placed: 0 by its own coordinates, 1 as the cut of the referenced panel at a
    // given Y, 2 the same at a given Z, 3 as the very node named by ref.
    std::int32_t inter;
    NodeRef ref;
    float y, z;
  };
  // The bottom has three node entries in the old record but two nodes here: its crossing copy of
  // the point at Y = 5 makes no node, because the girder's node is defined as a cut of the bottom
  // instead.
  const std::vector<int> counts = {2, 2, 2, 3, 2};
  for (int p = 1; p <= 5; ++p)
    EXPECT_EQ(s.Panels[std::size_t(p)].Nnode, counts[std::size_t(p - 1)]) << "panel " << p;
  for (const Expected& e : {Expected{1, 1, 0, {}, 0, 0},        // a point of one panel
                            Expected{1, 2, 0, {}, 10, 0},       // a corner at its first use
                            Expected{2, 1, 3, {1, 2}, 10, 0},   // the corner again: the node it is
                            Expected{3, 1, 1, {1, 1}, 5, 0},    // the copy's panel came first: cut of the bottom with Y = 5
                            Expected{3, 2, 0, {}, 5, 5},        // the copy's panel comes later: a node of its own
                            Expected{4, 2, 3, {3, 2}, 5, 5},    // and the copy is that node
                            Expected{5, 1, 2, {2, 1}, 10, 2},   // a horizontal stringer cut from the side with Z = 2
                            Expected{5, 2, 2, {3, 1}, 5, 2}}) { // and from the girder
    const NodeRecord& n = node(s, e.panel, e.node);
    EXPECT_EQ(n.Inter, e.inter) << e.panel << "." << e.node;
    // With Inter 0 the node refers to no other, so the reference is compared just for the
    // remaining codes.
    if (e.inter != 0) {
      EXPECT_EQ((NodeRef{n.Ipan, n.Inod}), e.ref) << e.panel << "." << e.node;
    }
    EXPECT_FLOAT_EQ(n.y, e.y) << e.panel << "." << e.node;
    EXPECT_FLOAT_EQ(n.z, e.z) << e.panel << "." << e.node;
    EXPECT_EQ(n.Err, 0) << "the computed geometry places " << e.panel << "." << e.node;
  }
  // Nodes that are other nodes have no number of their own.
  EXPECT_EQ(node(s, 2, 1).Absn, 0);
  // Numbers run through the panels in order and skip nodes with Inter 3. Panel 1 takes 1 and 2,
  // the side's first node none, its second 3, so the girder starts at 4.
  EXPECT_EQ(node(s, 3, 1).Absn, 4);
  // After the girder's 4 and 5 the deck takes a single number, 6, for its last node, as its first
  // two are nodes of other panels. The stringer then gets 7 and 8.
  EXPECT_EQ(node(s, 5, 2).Absn, 8);
}

TEST_F(KespDosConversion, APointUsedOnlyAsACopyOnALaterPanelStillGivesOneNode)
{
  // The copy (kind 2 on its panel) after the plain entry: the plain entry is
  // the node, the copy a node that is it.
  KespRecords r;
  r.point(1, 1, 0, 0);
  // The shared point lies in the middle of panel 2 but at the start of panel 1. Panel 1 is
  // converted first, so its node 1 owns the point.
  r.point(2, 2, 4, 0);
  r.point(3, 1, 8, 0);
  r.point(4, 1, 4, 3);
  r.panel(1, {{2}, {4}});
  r.panel(2, {{1}, {2, 1}, {3}});
  const Converted c = convert(r);
  ASSERT_EQ(c.section.Panels[2].Nnode, 3);
  EXPECT_EQ(node(c.section, 1, 1).Inter, 0);
  // Unlike the bottom's crossing copy in the box section, this copy comes after the owner, so it
  // stays in its panel's count of 3 and refers back with code 3.
  EXPECT_EQ(node(c.section, 2, 2).Inter, 3);
  EXPECT_EQ((NodeRef{node(c.section, 2, 2).Ipan, node(c.section, 2, 2).Inod}), (NodeRef{1, 1}));
}

TEST_F(KespDosConversion, PositionCodeKnuckleAndEntriesWithoutANode)
{
  KespRecords r;
  r.point(1, 1, 0, 0);
  r.point(2, 0, 3, 0); // no node
  r.point(3, 1, 6, 0);
  // Four entries give two nodes: entry 2 names a point of kind 0 and entry 3 names point 0, which
  // is no point at all.
  r.panel(1, {{1}, {2}, {0}, {3}});
  // Index 3 is the fourth entry, which becomes node 2. Position code and knuckle must therefore be
  // looked up by entry, not by the number of the node made from it.
  r.geometry.NodePCod[3] = -4;
  r.geometry.NodeKnuckle[3] = 1;
  const Converted c = convert(r);
  ASSERT_EQ(c.section.Panels[1].Nnode, 2);
  EXPECT_EQ(node(c.section, 1, 2).y, 6.0f);
  EXPECT_EQ(node(c.section, 1, 2).PCod, -4);
  EXPECT_EQ(node(c.section, 1, 2).Knuc, SuiteTrue);
  EXPECT_EQ(node(c.section, 1, 1).Knuc, SuiteFalse);
}

TEST_F(KespDosConversion, CirclesAndCorrugationsGiveTheirShapes)
{
  KespRecords r;
  for (int pt = 1; pt <= 6; ++pt)
    r.point(pt, 1, float(pt), 0.0f);
  // Node 2 lies on the arc whose circle entry 3 carries: the circle is an
  // arc through points. Circle 1 is tangent to a point.
  r.panel(1, {{1}, {2, 0, 1}, {3, 12, 1}, {4, 11, 1}, {5, 21, 2}, {6}});
  // Both circles have the same CircleKind, so this field does not tell an arc from a tangent
  // circle here. What differs is the entry before: node 2 has shape 1 without a circle of its own,
  // and so joins node 3 in one arc.
  r.geometry.CircleKind = {1, 1, 0, 0, 0};
  r.geometry.CircleR = {7.5f, 3.25f, 0, 0, 0};
  // Circle 2 gets 9.0 for its tangent point, a value that would stand out if the wrong circle's
  // data reached node 4.
  r.geometry.CircleYT = {1.5f, 9.0f, 0, 0, 0};
  r.geometry.CircleZT = {-2.0f, 9.0f, 0, 0, 0};
  r.geometry.CorrN[0] = 3;
  r.geometry.CorrX0[0] = 0.1f;
  r.geometry.CorrH0[0] = 0.2f;
  r.geometry.CorrX1[0] = 0.3f;
  r.geometry.CorrX2[0] = 0.4f;
  r.geometry.CorrH1[0] = 0.5f;
  const Converted c = convert(r);
  ASSERT_EQ(c.section.Panels[1].Nnode, 6);
  EXPECT_EQ(node(c.section, 1, 6).Shape.Cur, NodeShape::Straight);
  // The kind 12 of entry 3 means circle 2, so both nodes of the arc take the radius 3.25, although
  // entry 2 itself names no circle.
  for (int k : {2, 3}) {
    EXPECT_EQ(node(c.section, 1, k).Shape.Cur, NodeShape::Arc) << k;
    EXPECT_EQ(node(c.section, 1, k).Shape.R, 3.25f) << k;
  }
  // Kind 11 means circle 1: radius 7.5 and the tangent point (1.5, -2.0).
  const NodeShape& tangent = node(c.section, 1, 4).Shape;
  EXPECT_EQ(tangent.Cur, NodeShape::TangentCircle);
  EXPECT_EQ(tangent.R, 7.5f);
  EXPECT_EQ(tangent.yT, 1.5f);
  EXPECT_EQ(tangent.zT, -2.0f);
  // With shape 2 the kind counts from 20, so 21 is corrugation 1, element 0 of the Corr arrays.
  const NodeShape& corrugated = node(c.section, 1, 5).Shape;
  EXPECT_EQ(corrugated.Cur, NodeShape::Corrugation);
  // Corr is a pointer-like member that is set for a corrugation alone; the assertion stops the
  // test before the lines below would go through an empty one.
  ASSERT_TRUE(corrugated.Corr);
  EXPECT_EQ(corrugated.Corr->Ncorr, 3);
  EXPECT_EQ(corrugated.Corr->x0, 0.1f);
  EXPECT_EQ(corrugated.Corr->h0, 0.2f);
  EXPECT_EQ(corrugated.Corr->x1, 0.3f);
  EXPECT_EQ(corrugated.Corr->x2, 0.4f);
  EXPECT_EQ(corrugated.Corr->h1, 0.5f);
  // One element more than Ncorr, as the lists count from 1 and slot 0 goes unused.
  EXPECT_EQ(corrugated.Corr->Points.size(), 4u);
  EXPECT_FALSE(node(c.section, 1, 4).Shape.Corr);
}

TEST_F(KespDosConversion, StrakesAndStiffenerGroupsWithTheirScantlings)
{
  KespRecords r = boxSection();
  // The last argument is the old Cot code. Code 0 becomes 4, while 1 and 2 keep their value.
  r.strake(1, 4.0f, 12.0f, 0);
  r.strake(1, 6.0f, 14.5f, 1);
  r.strake(2, 5.0f, 11.0f, 2);
  // Strake data lie in one list for the whole section; element 0 is the first strake of panel 1.
  r.geometry.StrakeHLoc[0] = 1.5f;
  r.geometry.StrakeHBr[0] = 0.6f;
  r.group(1, {1, 5, 0, 1, 0, 1, 0.5f, 2.0f});
  r.group(2, {2, 2, 1, 2, 1, 0, 0.5f, 1.0f}); // its point was made a node on the bottom
  r.group(3, {6, 1, 2, 0, 0, 0, 1.0f, 1.0f});
  // Point 60 is within the 60 points of the record, so the record is not refused. The group is
  // kept, with its own panel and node 0 as its reference.
  r.group(3, {60, 1, 2, 0, 0, 0, 1.0f, 1.0f}); // no node at that point
  r.scantling(1, 1, 3, 2, 200, 10, 80, 12);
  // Reaches past the bottom's five stiffeners on purpose: 4 and 5 take the scantling, and 6 to 9
  // end up in the warning.
  r.scantling(1, 4, 9, 3, 180, 9);
  const Converted c = convert(r);
  const PanelRecord& bottom = c.section.Panels[1];
  ASSERT_EQ(bottom.NStrake, 2);
  EXPECT_EQ(bottom.CurStrake, 1);
  EXPECT_EQ(bottom.Strakes[1].Wid, 4.0f);
  EXPECT_EQ(bottom.Strakes[1].Cot, 4);
  EXPECT_EQ(bottom.Strakes[1].HLoc, 1.5f);
  EXPECT_EQ(bottom.Strakes[1].HBr, 0.6f);
  EXPECT_EQ(bottom.Strakes[2].Th, 14.5f);
  EXPECT_EQ(bottom.Strakes[2].Cot, 1);
  EXPECT_EQ(c.section.Panels[2].Strakes[1].Cot, 2);

  ASSERT_EQ(bottom.Nstigr, 1);
  const StiffGroupRecord& g = bottom.Groups[1];
  EXPECT_EQ((NodeRef{g.Ipan, g.Inod}), (NodeRef{1, 1}));
  EXPECT_EQ(g.Nstiff, 5);
  EXPECT_EQ(g.Cot, 4);
  EXPECT_EQ(g.Dir, 2);
  EXPECT_EQ(g.Side, 1);
  EXPECT_EQ(g.Flange, 1);
  EXPECT_EQ(g.Start, 0.5f);
  EXPECT_EQ(g.Spac, 2.0f);
  const StiffGroupRecord& side = c.section.Panels[2].Groups[1];
  // The reference goes to the node that owns the point, here the end of the bottom, although the
  // group belongs to panel 2.
  EXPECT_EQ((NodeRef{side.Ipan, side.Inod}), (NodeRef{1, 2}));
  EXPECT_EQ(side.Cot, 1);
  EXPECT_EQ(side.Dir, 1);
  EXPECT_EQ(side.Side, 2);
  EXPECT_EQ(side.Flange, -1);
  const StiffGroupRecord& girder = c.section.Panels[3].Groups[2];
  EXPECT_EQ((NodeRef{girder.Ipan, girder.Inod}), (NodeRef{3, 0}));

  // -1 marks a stiffener that no efficiency zone covers.
  EXPECT_EQ(stiffener(c.section, 1, 1, 1).Beff, -1);
  const ScantlingRecord& angle = stiffener(c.section, 1, 1, 3).Scant;
  EXPECT_EQ(angle.Type, 3);
  EXPECT_EQ(angle.hweb, 200.0f);
  EXPECT_EQ(angle.tweb, 10.0f);
  EXPECT_EQ(angle.hflan, 80.0f);
  EXPECT_EQ(angle.tflan, 12.0f);
  EXPECT_EQ(stiffener(c.section, 1, 1, 5).Scant.Type, 2);
  EXPECT_EQ(stiffener(c.section, 1, 1, 5).Scant.hweb, 180.0f);
  // The second scantling group names stiffeners 6 to 9 that the panel lacks.
  EXPECT_EQ(warnings(), std::vector<std::string>{"Panel n°1 abs. stiffs. n°6 to 9 do not exist"});
}

TEST_F(KespDosConversion, ScantlingTypesMapToTheSectionsProfiles)
{
  // Pairs of old code and section type. Codes 2 and 3 change places and 0 becomes 5, so copying
  // the code would give wrong profiles.
  const std::vector<std::pair<std::int16_t, std::int32_t>> types = {{0, 5}, {1, 1}, {2, 3}, {3, 2}, {4, 4}};
  KespRecords r = boxSection();
  r.group(1, {1, 5, 0, 0, 0, 0, 0.5f, 2.0f});
  // One scantling group per stiffener, so that stiffener i + 1 carries code i.
  for (std::size_t i = 0; i < types.size(); ++i)
    r.scantling(1, int(i + 1), int(i + 1), types[i].first, 100, 8);
  const Converted c = convert(r);
  for (std::size_t i = 0; i < types.size(); ++i)
    EXPECT_EQ(stiffener(c.section, 1, 1, int(i + 1)).Scant.Type, types[i].second) << "code " << types[i].first;
}

TEST_F(KespDosConversion, ZoneListsFindTheirNodesAndStiffeners)
{
  KespRecords r = boxSection();
  r.strake(1, 4.0f, 12.0f, 0);
  r.strake(1, 6.0f, 12.0f, 0);
  r.strake(2, 5.0f, 11.0f, 0);
  // Stiffeners of the bottom at S = 0.5, 2.5, 4.5, 6.5, 8.5.
  r.group(1, {1, 5, 0, 0, 0, 0, 0.5f, 2.0f});
  // After the panel come point and stiffener of the start, then point and stiffener of the end:
  // from point 1, stiffener 2 to point 2, stiffener 4. A point of 0, as in the next line, gives
  // panel 0, meaning no node.
  r.transverse(1, 1, 2, 2, 4, 1, 2.4f, 0.3f, 0.4f);
  r.transverse(1, 0, 1, 0, 1, 0, 1.0f, 0.0f, 0.0f);
  r.specialSpan(2, 2, 0, 3, 0, 3.1f, 9.0f);
  r.deckLoad(4, 3, 4, 2, 1.5f);
  r.strakeMaterial(1, 2, 3, 2); // strake 3 is the side's
  // Strakes are numbered through the whole section. The bottom has 1 and 2, so number 3 is the
  // first strake of panel 2.
  r.strakeMaterial(2, 3, 3, 3);
  r.stiffenerMaterial(1, 4, 5, 2);
  r.efficiency(1, 0, 2, 5, 0, 2.5f); // from stiffener 2 to the last before point 5
  r.efficiency(1, 5, 0, 0, 5, 3.5f); // from the first beyond point 5 to stiffener 5
  const Converted c = convert(r);
  const PanelRecord& bottom = c.section.Panels[1];

  ASSERT_EQ(bottom.NTrans, 2);
  const TransStiffRecord& t = bottom.Trans[1];
  EXPECT_EQ((std::array<std::int16_t, 4>{t.Ipan1, t.Inod1, t.Ipan2, t.Inod2}), (std::array<std::int16_t, 4>{1, 1, 1, 2}));
  EXPECT_EQ((std::array<std::int16_t, 4>{t.Igrp1, t.Istf1, t.Igrp2, t.Istf2}), (std::array<std::int16_t, 4>{1, 2, 1, 4}));
  EXPECT_EQ(t.Spac, 2.4f);
  EXPECT_EQ(t.BrackLen[2], 0.3f);
  EXPECT_EQ(t.BrackLen[3], 0.4f);
  // Transverse types have a mapping of their own: 1 becomes 3 and 0 becomes 1, where a stiffener
  // scantling turns the same codes into 1 and 5.
  EXPECT_EQ(t.Scant[1].Type, 3);
  EXPECT_EQ(bottom.Trans[2].Scant[1].Type, 1);
  EXPECT_EQ(bottom.Trans[2].Ipan1, 0);

  // The first node at the point, panel by panel: the bottom's end, not the
  // side's first node that is it.
  const SpecialSpanRecord& span = c.section.Panels[2].Spans[1];
  EXPECT_EQ((NodeRef{span.Ipan1, span.Inod1}), (NodeRef{1, 2}));
  EXPECT_EQ((NodeRef{span.Ipan2, span.Inod2}), (NodeRef{2, 2}));
  EXPECT_EQ(span.SpanS, 3.1f);
  // The 9.0 given last in the record does not reach SpanL.
  EXPECT_EQ(span.SpanL, 0.0f);

  const DeckLoadRecord& load = c.section.Panels[4].DeckLoads[1];
  EXPECT_EQ((NodeRef{load.Ipan1, load.Inod1}), (NodeRef{2, 2}));
  EXPECT_EQ((NodeRef{load.Ipan2, load.Inod2}), (NodeRef{4, 3}));
  EXPECT_EQ(load.Type, 2);
  EXPECT_EQ(load.Load, 1.5f);

  EXPECT_EQ(bottom.Strakes[1].Material, 0);
  // The zone from 2 to 3 is cut at the panel's end: strake 2 gets its material, strake 3 brings
  // the warning checked at the end of this test.
  EXPECT_EQ(bottom.Strakes[2].Material, 2);
  EXPECT_EQ(c.section.Panels[2].Strakes[1].Material, 3);

  EXPECT_EQ(stiffener(c.section, 1, 1, 3).Mater, 0);
  EXPECT_EQ(stiffener(c.section, 1, 1, 4).Mater, 2);
  EXPECT_EQ(stiffener(c.section, 1, 1, 5).Mater, 2);

  std::vector<std::int16_t> beff;
  for (int n = 1; n <= 5; ++n)
    beff.push_back(stiffener(c.section, 1, 1, n).Beff);
  // Point 5 lies at S = 5, between stiffener 3 (4.5) and stiffener 4 (6.5). The first zone thus
  // covers 2 and 3, the second 4 and 5, and stiffener 1 stays uncovered. Halves are rounded to the
  // even number, so 2.5 gives 2 where ordinary rounding up would give 3.
  EXPECT_EQ(beff, (std::vector<std::int16_t>{-1, 2, 2, 4, 4})) << "2.5 and 3.5 to the even neighbour";

  EXPECT_EQ(warnings(), std::vector<std::string>{"Strake material n°1 belong to unknown strake in panel 1"});
}

TEST_F(KespDosConversion, AnEfficiencyZoneEndingBeyondTheLastStiffenerCoversThemAll)
{
  KespRecords r = boxSection();
  r.group(1, {1, 3, 0, 0, 0, 0, 0.5f, 2.0f}); // S = 0.5, 2.5, 4.5
  r.efficiency(1, 0, 2, 5, 0, 7.0f);          // point 5 lies at S = 5
  // Point 2 is the far end of the bottom at S = 10. The zone finds no start and is dropped without
  // a warning, so stiffener 3 keeps the 7 of the first zone.
  r.efficiency(1, 2, 0, 0, 3, 9.0f);          // no stiffener beyond point 2: skipped
  const Converted c = convert(r);
  EXPECT_EQ(stiffener(c.section, 1, 1, 1).Beff, -1);
  EXPECT_EQ(stiffener(c.section, 1, 1, 2).Beff, 7);
  EXPECT_EQ(stiffener(c.section, 1, 1, 3).Beff, 7);
  EXPECT_TRUE(warnings().empty());
}

TEST_F(KespDosConversion, AFailedStepIsWarnedOfAndTheNextGoesOn)
{
  KespRecords r = boxSection();
  r.group(1, {1, 3, 0, 0, 0, 0, 0.5f, 2.0f});
  // Beff is a 16-bit integer with 32767 as its largest value, so a million overflows during the
  // conversion.
  r.efficiency(1, 0, 1, 0, 2, 1.0e6f); // too large for an efficiency
  r.stiffenerMaterial(1, 3, 4, 2);     // stiffener 4 does not exist
  r.compartment(1, {1, 2}, 3, 5);
  const Converted c = convert(r);
  ASSERT_TRUE(c.read);
  // The order of the warnings is the order of the steps, not of the calls above: stiffener
  // materials are handled before efficiencies.
  EXPECT_EQ(warnings(), (std::vector<std::string>{"Panel n°1 abs. stiffs. n°4 to 4 do not exist",
                                                  "Error 'Overflow' while importing Stiff. Eff. in panel 1"}));
  // A zone that is partly missing still applies to the stiffeners that exist.
  EXPECT_EQ(stiffener(c.section, 1, 1, 3).Mater, 2);
  EXPECT_EQ(c.section.NComp, 1) << "the compartments come after the failed step";
}

TEST_F(KespDosConversion, CompartmentsFollowTheirPointsToTheNodesMadeOfThem)
{
  KespRecords r = boxSection();
  r.point(9, 0, 2.0f, 5.0f); // a point that is no node
  // Panels 4 and 5 are emptied and entered again, so that the deck can run through point 9 while
  // the stringer keeps its two points.
  r.geometry.PanelNodeCount[3] = 0;
  r.geometry.PanelNodeCount[4] = 0;
  r.panel(4, {{3}, {6, 2}, {9}, {4}}, "DECK");
  r.panel(5, {{7}, {8}}, "STRINGER");
  r.compartment(1, {2, 3, 6, 5}, 1, 1);
  // Point 4 must resolve to node 3 of the deck, not 4: point 9 stands before it in the entries but
  // makes no node.
  r.compartment(2, {9, 1, 4}, 4, 5); // point 9 leaves the circuit
  r.compartment(3, {}, 8, 9);
  for (std::size_t k = 0; k < 20; ++k)
    r.compartments.CompVcoG[k][0] = float(k + 1);
  for (std::size_t k = 0; k < 10; ++k)
    r.compartments.CompVload[k][1] = 0.5f * float(k + 1);
  const Converted c = convert(r);
  const SectionRecord& s = c.section;
  ASSERT_EQ(s.NComp, 3);
  // Slot 0 is the unused first element. Each point leads to the node that owns it, so point 2
  // gives the bottom's end and not the side's start.
  EXPECT_EQ(s.Compartments[1].Np, (std::vector<NodeRef>{{}, {1, 2}, {2, 2}, {3, 2}, {3, 1}}));
  EXPECT_EQ(s.Compartments[2].Np, (std::vector<NodeRef>{{}, {1, 1}, {4, 3}}));
  EXPECT_EQ(s.Compartments[3].Np, (std::vector<NodeRef>{{}})) << "a first slot of 0: no circuit";
  const CompartmentRecord& first = s.Compartments[1];
  EXPECT_EQ(first.Name, "Compartment 1");
  EXPECT_EQ(first.Type, 1);
  EXPECT_EQ(first.VloaT, 1);
  EXPECT_EQ(first.MainDest, 1);
  EXPECT_EQ(first.UseCalcYZ, SuiteFalse);
  EXPECT_EQ(first.UseCalcRoll, SuiteTrue);
  EXPECT_EQ(first.VcoG[1], 1.0f);
  EXPECT_EQ(first.VcoG[20], 20.0f);
  EXPECT_EQ(s.Compartments[2].MainDest, 4);
  // Load case 10 is k = 9, and 0.5 * 10 gives 5.0.
  EXPECT_EQ(s.Compartments[2].Vload[10], 5.0f);
  EXPECT_EQ(s.Compartments[3].Name, "Compartment 3");
  // Neither 8 nor 9 was passed on as it stands: the old destination codes are translated.
  EXPECT_EQ(s.Compartments[3].MainDest, 7);
}

TEST_F(KespDosConversion, StatusLineShowsTheImportAndIsReleasedAfter)
{
  std::vector<std::string> statusLines;
  // The handler writes to a local list by reference. It has to be removed before the assertion
  // below, which may leave the function and end the list's life while the handler could still be
  // called.
  MHyperShared::SetChangeHandler([&] { statusLines.push_back(MHyperShared::mainWindow().Status); });
  const Converted c = convert(boxSection());
  MHyperShared::SetChangeHandler(nullptr);
  ASSERT_TRUE(c.read);
  EXPECT_EQ(MHyperShared::mainWindow().Status, "Importing 'MIDSHIP FR. 120'...") << "the computations inside do not replace it";
  EXPECT_TRUE(MHyperShared::mainWindow().StatusSwitch);
  // Empty lines are allowed, any other text would mean that a computation inside the import wrote
  // its own status.
  for (const std::string& line : statusLines)
    EXPECT_TRUE(line.empty() || line == "Importing 'MIDSHIP FR. 120'...") << line;
}

TEST_F(KespDosConversion, RecordsThatRunPastTheirListsAreRefusedWhole)
{
  struct Case
  {
    const char* what;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*spoil)(KespRecords&);
    // Only the middle of the message; the loop adds the section's name before it and the full stop
    // after it.
    const char* reason;
  };
  const Case cases[] = {
      {"point above 60", [](KespRecords& r) { r.geometry.PlNo[4] = 61; },
       "the node entries of panel 2 name point 61, beyond the 60 points"},
      {"negative point", [](KespRecords& r) { r.geometry.PlNo[0] = -3; },
       "the node entries of panel 1 name point -3, beyond the 60 points"},
      {"node run past its list", [](KespRecords& r) { r.geometry.PanelFirstNode[4] = 100; },
       "the node entries of panel 5 (2 from 100) run past the 100 of their list"},
      {"first element 0", [](KespRecords& r) { r.geometry.PanelFirstNode[0] = 0; },
       "the node entries of panel 1 (3 from 0) run past the 100 of their list"},
      {"panel count", [](KespRecords& r) { r.geometry.PanelCount = 31; }, "it has 31 panels, where at most 30 can be read"},
      {"compartment count", [](KespRecords& r) { r.compartmentCount = 11; }, "it has 11 compartments, where at most 10 can be read"},
      {"efficiency zones",
       [](KespRecords& r) {
         // The zone is entered first so that panel 3 has a valid first element, 1. Raising the
         // count to 11 then makes the run end at element 11 of a list of 10.
         r.efficiency(3, 0, 1, 0, 1, 1.0f);
         r.geometry.PanelEffCount[2] = 11;
       },
       "the efficiency zones of panel 3 (11 from 1) run past the 10 of their list"},
      {"deck load point", [](KespRecords& r) { r.deckLoad(4, 3, 70, 1, 1.0f); },
       "the deck loads of panel 4 name point 70, beyond the 60 points"},
      {"circle 6",
       [](KespRecords& r) {
         // With shape 1 the kind is 10 plus the circle's number, so 16 asks for circle 6. Index 2
         // is entry 3 in the message.
         r.geometry.NodeKind[2] = 16;
         r.geometry.NodeShape[2] = 1;
       },
       "node entry 3 names circle 6, beyond the 5 circles"},
      {"corrugation 4",
       [](KespRecords& r) {
         // With shape 2 the kind is 20 plus the corrugation's number: 24 asks for corrugation 4.
         r.geometry.NodeKind[2] = 24;
         r.geometry.NodeShape[2] = 2;
       },
       "node entry 3 names corrugation 4, beyond the 3 corrugations"},
  };
  for (const Case& t : cases) {
    // All cases share one fixture, so messages and status line are reset here; otherwise a case
    // would see what the one before it left.
    myBoxes.messages.clear();
    MHyperShared::ResetMainWindow();
    KespRecords r = boxSection();
    t.spoil(r);
    SectionRecord start;
    start.Main.Name = "as it was";
    start.Main.ID = "ID-1";
    // A panel is added so that the comparison would also notice a conversion that had emptied or
    // resized the lists before refusing.
    SuiteList::resize(start.NPanels, start.Panels, 1);
    const SectionRecord before = start;
    const Converted c = convert(r, start);
    EXPECT_FALSE(c.read) << t.what;
    // The whole record is compared, which requires the checks to come before the first write to
    // the section.
    EXPECT_EQ(c.section, before) << t.what;
    EXPECT_EQ(warnings(),
              std::vector<std::string>{std::string("The section 'MIDSHIP FR. 120' of the old database was not read: ") + t.reason + "."})
        << t.what;
    EXPECT_EQ(MHyperShared::mainWindow().Status, "") << t.what;
  }
}

TEST_F(KespDosConversion, BasicShipDataTextsComeFromTheOemCodePage)
{
  BsdRecord bsd;
  // The zero bytes are added as a separate string, since a literal turned into a std::string ends
  // at its first zero byte.
  bsd.Ident[1] = std::string("N\x82R\x90") + std::string(26, '\0');
  bsd.Ident[2] = "  CHANTIERS   ";
  bsd.Ident[5] = std::string(30, ' ');
  KespDos::BsdTextsFromOem(bsd);
  // Zero bytes become blanks, and the width of 30 counts characters: 4 letters and 26 blanks. In
  // UTF-8 the two accented letters take two bytes each, so the string is 32 bytes long.
  EXPECT_EQ(bsd.Ident[1], "NéRÉ" + std::string(26, ' '));
  // Leading blanks are removed too, then the text is filled up again: 9 letters and 21 blanks.
  EXPECT_EQ(bsd.Ident[2], "CHANTIERS" + std::string(21, ' '));
  EXPECT_EQ(bsd.Ident[3], std::string(30, ' '));
  EXPECT_EQ(bsd.Ident[5], std::string(30, ' '));
}

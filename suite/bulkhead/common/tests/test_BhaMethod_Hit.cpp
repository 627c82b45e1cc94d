// Finding the object of a bulkhead arrangement under the mouse, on a
// computed 10 m by 8 m bulkhead with a horizontal primary member at 4 m, a
// vertical stiffener at 3 m cut into two spans by it, and two strake bands
// (the lower one split into two strakes at 5 m).

#include "BhaMethod.h"

#include <gtest/gtest.h>

using namespace BhaMethod;

namespace {
// How far a click may be from an object and still hit it; the test points lie 0.01 to 0.02 off
// their targets.
constexpr float Pick = 0.05f;
// The outline has no bit in this mask: it is tested whatever the mask says, as the case with mask
// 0 shows.
constexpr std::int32_t AllTests = HitNodes | HitMembers | HitStiffeners | HitStrakes;

NodeRecord hitNode(float y, float z)
{
  NodeRecord n;
  n.y = y;
  n.z = z;
  n.Shape.Cur = NodeShape::Straight;
  return n;
}

BulkheadRecord framedBulkhead(const std::string& name)
{
  BulkheadRecord b;
  b.Name = name;
  b.HV = 1; // vertical stiffeners
  // The fifth point repeats the first. AddNode accepts it because it compares with the last node
  // only, and the outline then has nodes 1 to 5.
  for (const auto& [y, z] : {std::pair{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 8.0f}, {0.0f, 8.0f}, {0.0f, 0.0f}})
    AddNode(b, hitNode(y, z));
  b.Members.resize(2);
  b.Members[1].Pos = 4.0f;
  b.Members[1].HV = 0;
  b.Stiffeners.resize(2);
  b.Stiffeners[1].Pos = 3.0f;
  b.Bands.resize(3);
  b.Bands[1].z = 4.0f;
  b.Bands[1].Strakes.resize(3);
  b.Bands[1].Strakes[1].y = 5.0f;
  b.Bands[1].Strakes[2].y = 10.0f;
  // Band 2 is given no strakes here; the computation adds one, which the fixture test checks.
  b.Bands[2].z = 8.0f;
  return b;
}

// All bulkheads get the same shape and lie on top of each other, so which one is hit depends on
// the search order alone. The computation has to run first, as it fills the extremities and strake
// outlines that the hit test reads.
BhaRecord computed(int bulkheads = 1)
{
  BhaRecord bha;
  bha.SymFlag = 1;
  bha.Bulkheads.resize(1);
  for (int i = 1; i <= bulkheads; ++i)
    bha.Bulkheads.push_back(framedBulkhead("BH " + std::to_string(i)));
  bool valid = false;
  ComputeGeometry(bha, valid, 1, [](const std::string&, const Outils::Args&) {});
  return bha;
}

struct Hit
{
  std::int32_t kind;
  std::int16_t bulkhead, index1, index2;
};

Hit hitAt(const BhaRecord& bha, float y, float z, std::int32_t mask, std::int32_t displayMode = 0)
{
  // The -1 values are replaced even on a miss, where the expected result is 0 for all three, so an
  // output left unwritten shows up.
  Hit hit{0, -1, -1, -1};
  hit.kind = HitTest(bha, y, z, hit.bulkhead, hit.index1, hit.index2, Pick, mask, displayMode);
  return hit;
}
} // namespace

TEST(BhaMethodHit, TheFixtureIsComputedAsTheTestsExpect)
{
  const BhaRecord bha = computed();
  const BulkheadRecord& b = bha.Bulkheads[1];
  ASSERT_EQ(b.Stiffeners[1].Spans.size(), 3u);
  EXPECT_EQ(b.Stiffeners[1].Spans[1].Level, 1);
  EXPECT_EQ(b.Stiffeners[1].Spans[2].Level, 2);
  ASSERT_EQ(b.Bands.size(), 3u);
  EXPECT_EQ(b.Bands[2].Strakes.size(), 2u);
}

// The normal order is nodes, outline, members, stiffeners, strakes, and last the plating as the
// bulkhead itself. An outline hit gives the segment's end node, so the bottom edge is 2; a hit on
// the plating gives 1. For a strake, index1 is the band and index2 the strake within it. In
// display modes 6 and 8 strakes come before members and stiffeners.
TEST(BhaMethodHit, EachObjectIsFoundInItsTurn)
{
  const BhaRecord bha = computed();
  struct Case
  {
    const char* what;
    float y, z;
    std::int32_t mask, displayMode;
    Hit expected;
  };
  const Case cases[] = {
      {"a node", 10.02f, 7.99f, AllTests, 0, {HitNode, 1, 3, 0}},
      {"the first node before the last one on it", 0.01f, 0.01f, AllTests, 0, {HitNode, 1, 1, 0}},
      {"the outline where no node is near", 5.0f, 0.01f, AllTests, 0, {HitOutlineSegment, 1, 2, 0}},
      {"a node without the node bit is the outline", 10.02f, 7.99f, 0, 0, {HitOutlineSegment, 1, 3, 0}},
      {"the primary member", 6.0f, 4.02f, AllTests, 0, {HitMemberKind, 1, 1, 0}},
      {"the crossing: the member before the stiffener", 3.0f, 4.0f, AllTests, 0, {HitMemberKind, 1, 1, 0}},
      {"the stiffener's lower span, in bay 1", 3.02f, 2.0f, AllTests, 0, {HitStiffenerKind, 1, 1, 1}},
      {"the stiffener's upper span, in bay 2", 2.98f, 6.0f, AllTests, 0, {HitStiffenerKind, 1, 1, 2}},
      {"a member without its bit is passed over", 6.0f, 4.02f, HitStrakes, 0, {HitStrakeKind, 1, 2, 1}},
      {"a stiffener without its bit is passed over", 3.02f, 2.0f, HitStrakes, 0, {HitStrakeKind, 1, 1, 1}},
      {"a strake of the lower band", 7.0f, 2.0f, AllTests, 0, {HitStrakeKind, 1, 1, 2}},
      {"the strake of the upper band", 7.0f, 6.0f, AllTests, 0, {HitStrakeKind, 1, 2, 1}},
      {"inside the plating without the strake bit: the bulkhead", 7.0f, 2.0f, HitNodes, 0, {HitOutlineSegment, 1, 1, 0}},
      {"result view: the strake before the stiffener", 3.02f, 2.0f, AllTests, 6, {HitStrakeKind, 1, 1, 1}},
      {"result view 8: the strake before the member", 6.0f, 4.02f, AllTests, 8, {HitStrakeKind, 1, 2, 1}},
      {"result view 6 without the strake bit: nothing inside", 7.0f, 2.0f, HitNodes, 6, {HitNothing, 0, 0, 0}},
      {"result view 8 without the strake bit: the bulkhead", 7.0f, 2.0f, HitNodes, 8, {HitOutlineSegment, 1, 1, 0}},
      {"outside the bulkhead", 12.0f, 2.0f, AllTests, 0, {HitNothing, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Hit hit = hitAt(bha, c.y, c.z, c.mask, c.displayMode);
    EXPECT_EQ(hit.kind, c.expected.kind) << c.what;
    EXPECT_EQ(hit.bulkhead, c.expected.bulkhead) << c.what;
    EXPECT_EQ(hit.index1, c.expected.index1) << c.what;
    EXPECT_EQ(hit.index2, c.expected.index2) << c.what;
  }
}

TEST(BhaMethodHit, TheCurrentBulkheadIsTriedFirst)
{
  BhaRecord bha = computed(3);
  // The point lies on the member of all three bulkheads, so the current one wins. Numbers outside
  // 1 to 3 (0, 9 and -1) start the search at bulkhead 1.
  const std::pair<std::int16_t, std::int16_t> cases[] = {{2, 2}, {3, 3}, {1, 1}, {0, 1}, {9, 1}, {-1, 1}};
  for (const auto& [current, expected] : cases) {
    bha.CurBulkhead = current;
    const Hit hit = hitAt(bha, 6.0f, 4.02f, AllTests);
    EXPECT_EQ(hit.kind, HitMemberKind) << current;
    EXPECT_EQ(hit.bulkhead, expected) << current;
  }
}

TEST(BhaMethodHit, ALaterBulkheadIsFoundWhenTheCurrentOneMisses)
{
  BhaRecord bha = computed(2);
  // Move the second bulkhead's stiffener away so that only it lies there.
  bha.Bulkheads[2].Stiffeners[1].Pos = 8.0f;
  // A fresh false flag forces the computation to run again after the stiffener was moved.
  bool valid = false;
  ComputeGeometry(bha, valid, 1, [](const std::string&, const Outils::Args&) {});
  bha.CurBulkhead = 1;
  // In result view 6 the plating alone does not count as the bulkhead.
  const Hit hit = hitAt(bha, 8.01f, 2.0f, HitStiffeners, 6);
  EXPECT_EQ(hit.kind, HitStiffenerKind);
  EXPECT_EQ(hit.bulkhead, 2);
  EXPECT_EQ(hit.index1, 1);
  // Elsewhere a point on the plating of the current bulkhead selects it.
  const Hit plating = hitAt(bha, 8.01f, 2.0f, HitStiffeners, 0);
  // The first bulkhead's plating contains the point and is accepted before bulkhead 2 is looked
  // at, so the stiffener there is not found.
  EXPECT_EQ(plating.kind, HitOutlineSegment);
  EXPECT_EQ(plating.bulkhead, 1);
  EXPECT_EQ(plating.index1, 1);
}

TEST(BhaMethodHit, AnArrangementWithoutBulkheadsOrGeometryHitsNothing)
{
  const Hit none = hitAt(BhaRecord{}, 0.0f, 0.0f, AllTests);
  EXPECT_EQ(none.kind, HitNothing);
  EXPECT_EQ(none.bulkhead, 0);
  EXPECT_EQ(none.index1, 0);
  EXPECT_EQ(none.index2, 0);

  // Entered but never computed: members and stiffeners have no extremities,
  // strakes no outline; nothing may be read beyond them.
  BhaRecord raw;
  raw.Bulkheads.resize(2);
  raw.Bulkheads[1] = framedBulkhead("BH 1");
  raw.Bulkheads[1].Outline.clear();
  // Four span entries are three spans, which would need extremities 1 to 4, while Ends stops at
  // index 1. The point at y = 3 lies on the stiffener's position, so the search does reach this
  // record.
  raw.Bulkheads[1].Stiffeners[1].Spans.resize(4);
  raw.Bulkheads[1].Stiffeners[1].Ends = {0.0f, 0.0f};
  EXPECT_EQ(hitAt(raw, 3.0f, 2.0f, AllTests).kind, HitNothing);
}

TEST(BhaMethodHit, PointInPolygon)
{
  // Points start at slot 1 and the last is joined to the first, so the start is not repeated. The
  // notch has its top edge pulled down to (2, 1): the point (2, 3) lies in the gap, while (3.5, 3)
  // is inside the right-hand peak.
  const Polygon square{{}, {0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  const Polygon notch{{}, {0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 1, 0}, {0, 4, 0}};
  struct Case
  {
    const Polygon* polygon;
    float y, z;
    bool inside;
  };
  const Case cases[] = {{&square, 2, 2, true},   {&square, 5, 2, false}, {&square, -0.1f, 2, false}, {&square, 2, 4.1f, false},
                        {&notch, 2, 0.5f, true}, {&notch, 2, 3, false},  {&notch, 3.5f, 3, true}};
  for (const Case& c : cases)
    EXPECT_EQ(IsPointInPolygon(*c.polygon, c.y, c.z), c.inside) << c.y << ", " << c.z;
  EXPECT_FALSE(IsPointInPolygon(Polygon{}, 0, 0));
  // Two points enclose nothing, so even a point lying on the line between them is outside.
  EXPECT_FALSE(IsPointInPolygon(Polygon{{}, {0, 0, 0}, {4, 0, 0}}, 2, 0));
}

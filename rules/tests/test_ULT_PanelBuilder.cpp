// The zone operations of the ultimate-strength section builder on one
// straight panel 3 m long, where s is the Y of a point: cutting into pieces,
// trimming, the one-zone-per-start rule, and the walks that find gaps and
// overlaps with the texts they log.

#include "TrapScope.h"
#include "ULT_PanelBuilder.h"
#include "UltSketch.h"
#include "__mlException.h"

#include <cmath>

namespace {
using Set = ULT_PanelBuilder::ZoneSet;
using Range = ULT_PanelBuilder::Range;

ULT_zone zone(double s1, double s2, double at = 0.0)
{
  return ULT_zone{s1, s2, SM_GeomYZ_Point(at, 0.0), nullptr};
}
} // namespace

class ULT_PanelBuilderTest : public UltSketch
{
protected:
  void SetUp() override
  {
    UltSketch::SetUp();
    p = panelThrough({node(0, 0), node(3, 0)});
    strake(p);
  }
  std::string coverageText(const char* what, const char* a, const char* b) const
  {
    return std::string("Preparation of Ultimate Strength data failed : Zone from s=") + a + " to s=" + b + what + std::to_string(p->Id());
  }

  SM_Tech_Panel* p = nullptr;
};

TEST_F(ULT_PanelBuilderTest, SplitsIntoEqualPiecesShorterThanATenthOfAMetre)
{
  const struct
  {
    double sa, sb;
    std::size_t pieces;
  } cases[] = {
      {1.0, 1.25, 3}, // a curved wall of 0.25 m
      {2.0, 1.75, 3}, // the ends in either order
      {0.0, 0.1, 2},  // exactly a tenth
      {0.2, 0.3, 1},  // 0.3 - 0.2 is just below a tenth
      {1.0, 1.0, 1},  // nothing to cut: one empty piece
  };
  for (const auto& c : cases) {
    Set set;
    ULT_PanelBuilder::__splitIntoZones(*p, c.sa, c.sb, set);
    ASSERT_EQ(set.size(), c.pieces) << c.sa << " .. " << c.sb;
    const double lo = std::min(c.sa, c.sb), hi = std::max(c.sa, c.sb);
    for (std::size_t k = 0; k < set.size(); ++k) {
      const double a = lo + (hi - lo) * double(k) / double(c.pieces);
      EXPECT_NEAR(set[k].s1, a, 1e-12);
      EXPECT_NEAR(set[k].s2, lo + (hi - lo) * double(k + 1) / double(c.pieces), 1e-12);
      EXPECT_NEAR(set[k].point.Y(), (set[k].s1 + set[k].s2) / 2.0, 1e-12);
      EXPECT_EQ(set[k].object, nullptr);
    }
  }
}

TEST_F(ULT_PanelBuilderTest, KeepsOneZonePerStartInOrder)
{
  Set set;
  EXPECT_TRUE(ULT_PanelBuilder::__insert(set, zone(1.0, 2.0)));
  EXPECT_TRUE(ULT_PanelBuilder::__insert(set, zone(0.0, 1.0)));
  EXPECT_FALSE(ULT_PanelBuilder::__insert(set, zone(1.0, 1.0)));
  ASSERT_EQ(set.size(), 2u);
  EXPECT_EQ(set[0].s1, 0.0);
  EXPECT_EQ(set[1].s1, 1.0);
  EXPECT_EQ(set[1].s2, 2.0);
}

TEST_F(ULT_PanelBuilderTest, TrimKeepsThePartBeforeTheCutElseThePartAfterElseNothing)
{
  const struct
  {
    double z1, z2, w1, w2;
    double s1, s2;
  } cases[] = {
      {0.5, 1.5, 1.2, 2.0, 0.5, 1.2}, // the cut starts inside: the part before stays
      {0.5, 1.5, 2.0, 1.2, 0.5, 1.2}, // the cut's ends in either order
      {1.5, 0.5, 1.2, 2.0, 0.5, 1.2}, // and the zone's
      {0.5, 1.5, 0.8, 1.2, 0.5, 0.8}, // a cut inside: still the part before
      {0.5, 1.5, 0.0, 0.8, 0.8, 1.5}, // the cut ends inside: the part after stays
      {0.5, 1.5, 0.0, 2.0, 1.0, 1.0}, // the cut covers it: empty at its point
      {0.5, 1.5, 2.0, 2.5, 0.5, 1.5}, // apart: unchanged
  };
  for (const auto& c : cases) {
    ULT_zone z = zone(c.z1, c.z2, 1.0);
    ULT_PanelBuilder::__trimZone(*p, z, c.w1, c.w2);
    EXPECT_DOUBLE_EQ(z.s1, c.s1) << c.w1 << " .. " << c.w2;
    EXPECT_DOUBLE_EQ(z.s2, c.s2) << c.w1 << " .. " << c.w2;
  }
}

TEST_F(ULT_PanelBuilderTest, PointsOffThePanelAreInNoZone)
{
  EXPECT_TRUE(ULT_PanelBuilder::__contains(*p, zone(0.5, 1.0), SM_GeomYZ_Point(1.00005, 0.0)));
  EXPECT_FALSE(ULT_PanelBuilder::__contains(*p, zone(0.5, 1.0), SM_GeomYZ_Point(1.001, 0.0)));
  EXPECT_FALSE(ULT_PanelBuilder::__contains(*p, zone(0.5, 1.0), SM_GeomYZ_Point(0.7, 1.0)));
}

TEST_F(ULT_PanelBuilderTest, WalksFindTheFirstGapAndTheFirstOverlapFromTheirStart)
{
  const struct
  {
    Set U;
    double from;
    std::optional<Range> gap, overlap;
  } cases[] = {
      {{zone(0, 1), zone(1, 2)}, 0.0, Range{2, 3}, std::nullopt},
      {{zone(0, 1), zone(1.5, 3)}, 0.0, Range{1, 1.5}, std::nullopt},
      {{zone(0, 1), zone(1.00005, 3)}, 0.0, std::nullopt, std::nullopt}, // within the tolerance
      {{zone(0, 1.2), zone(1, 3)}, 0.0, std::nullopt, Range{1, 1.2}},
      {{zone(0.5, 3)}, 0.5, std::nullopt, std::nullopt},              // nothing before the start is looked at
      {{zone(0, 2.5), zone(2, 3)}, 1.5, Range{1.5, 2}, std::nullopt}, // a zone starting before it does not count
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ULT_PanelBuilder::__findGap(c.from, c.U, 3.0), c.gap);
    EXPECT_EQ(ULT_PanelBuilder::__findOverlap(c.from, c.U), c.overlap);
  }
}

TEST_F(ULT_PanelBuilderTest, CoverageLogsEveryGapAfterTheFirstZoneAndGoesOn)
{
  ULT_PanelBuilder b;
  b.m_LsZones = {zone(0.3, 1.0)};
  b.m_HcZones = {zone(1.5, 1.8)};
  b.m_ForeignZones = {zone(2.0, 2.7)};
  b.m_TspZones = {zone(1.2, 1.2)}; // empty: ignored
  {
    TrapScope traps;
    b.__checkCoverage(*p);
  }
  EXPECT_EQ(logged(ML_MSG_ERROR), (std::vector<std::string>{coverageText(" is not covered in panel ", "1", "1.5"),
                                                            coverageText(" is not covered in panel ", "1.8", "2"),
                                                            coverageText(" is not covered in panel ", "2.7", "3")}));
}

TEST_F(ULT_PanelBuilderTest, CoverageLogsAndThrowsTheFirstOverlap)
{
  ULT_PanelBuilder b;
  b.m_LsZones = {zone(0.0, 1.3), zone(2.0, 3.0)};
  b.m_TspZones = {zone(1.0, 2.0), zone(2.9, 3.0)};
  std::string thrown;
  try {
    TrapScope traps;
    b.__checkCoverage(*p);
  } catch (const ML::__mlException<ML::__mlError>& e) {
    thrown = e.text();
  }
  const std::string text = coverageText(" is overlapped in panel ", "1", "1.3");
  EXPECT_EQ(thrown, text);
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{text});
}

TEST_F(ULT_PanelBuilderTest, CoverageOfNoZonesThrows)
{
  ULT_PanelBuilder b;
  b.m_HcZones = {zone(1.0, 1.0)};
  std::string thrown;
  try {
    b.__checkCoverage(*p);
  } catch (const ML::__mlException<ML::__mlError>& e) {
    thrown = e.text();
  }
  EXPECT_EQ(thrown, "Preparation of Ultimate Strength data failed : empty set of zones");
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
}

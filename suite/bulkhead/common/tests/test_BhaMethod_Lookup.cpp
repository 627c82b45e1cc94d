// The lookups of the bulkhead model: cutting a polygon with a grid line, a
// point inside or on a polygon, the strake at a point and the material of a
// stiffener's span.

#include "BhaMethod.h"

#include <gtest/gtest.h>

namespace {
BhaMethod::Polygon polygon(std::initializer_list<std::pair<float, float>> points)
{
  BhaMethod::Polygon p(1);
  for (const auto& [y, z] : points)
    p.push_back({y, z, 0.0f});
  return p;
}

// An L: 0..4 wide at the bottom (z 0..1), 0..1 wide above up to z 3.
BhaMethod::Polygon ell()
{
  return polygon({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}});
}

// Two bands (tops 3 and 6); the first with strakes up to y 2 and 5, the
// second up to 4 and 5.
BulkheadRecord banded()
{
  BulkheadRecord b;
  b.Bands.resize(3);
  b.Bands[1].z = 3.0f;
  b.Bands[2].z = 6.0f;
  for (const auto& [band, limits] : {std::pair{1, std::vector<float>{2.0f, 5.0f}}, std::pair{2, std::vector<float>{4.0f, 5.0f}}}) {
    b.Bands[static_cast<std::size_t>(band)].Strakes.resize(1);
    for (const float limit : limits) {
      BhaStrakeRecord s;
      s.y = limit;
      b.Bands[static_cast<std::size_t>(band)].Strakes.push_back(s);
    }
  }
  return b;
}
} // namespace

TEST(BhaMethodLookup, CutPolygonGivesTheSortedOtherCoordinates)
{
  std::vector<float> cuts{99.0f};
  ASSERT_TRUE(BhaMethod::CutPolygon(ell(), 0.5f, 2, cuts)) << "z = 0.5 crosses the L's foot";
  EXPECT_EQ(cuts, (std::vector<float>{0.0f, 4.0f}));
  ASSERT_TRUE(BhaMethod::CutPolygon(ell(), 2.0f, 1, cuts)) << "y = 2 crosses the foot only";
  EXPECT_EQ(cuts, (std::vector<float>{0.0f, 1.0f}));
  ASSERT_TRUE(BhaMethod::CutPolygon(ell(), 0.5f, 1, cuts)) << "y = 0.5 runs up the L's stem";
  EXPECT_EQ(cuts, (std::vector<float>{0.0f, 3.0f}));
  EXPECT_FALSE(BhaMethod::CutPolygon(ell(), 7.0f, 1, cuts));
  EXPECT_TRUE(cuts.empty()) << "earlier cuts are dropped";
  cuts = {1.0f};
  EXPECT_FALSE(BhaMethod::CutPolygon(BhaMethod::Polygon{}, 0.5f, 2, cuts));
  EXPECT_TRUE(cuts.empty());
}

TEST(BhaMethodLookup, PointInOrOnPolygonCountsTheBoundary)
{
  struct Case
  {
    float y, z;
    bool inside;
    const char* what;
  };
  const Case cases[] = {
      // The ray to the lower left passes through the corner (0, 0): counted once.
      {0.5f, 0.5f, true, "inside the foot"},       {0.5f, 2.5f, true, "inside the stem"},
      {3.0f, 2.0f, false, "in the L's notch"},     {2.0f, 1.0f, true, "on the notch's edge"},
      {4.0f, 0.5f, true, "on the right edge"},     {1.0f, 1.0f, true, "on the inner corner"},
      {0.0f, 0.0f, true, "on the first point"},    {2.0f, 1.0005f, true, "within 0.001 of an edge"},
      {2.0f, 1.01f, false, "just above the edge"}, {-0.5f, 0.5f, false, "left of it"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BhaMethod::IsPointInOrOnPolygon(ell(), c.y, c.z), c.inside) << c.what;
  EXPECT_FALSE(BhaMethod::IsPointInOrOnPolygon(BhaMethod::Polygon{}, 0.0f, 0.0f));
  // The hit test's own form leaves the boundary out.
  const BhaMethod::Polygon square = polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  EXPECT_TRUE(BhaMethod::IsPointInOrOnPolygon(square, 1.0f, 2.0f));
  EXPECT_FALSE(BhaMethod::IsPointInPolygon(square, 1.0f, 2.0f));
  EXPECT_TRUE(BhaMethod::IsPointInOrOnPolygon(square, 1.0f, 1.0f)) << "the diagonal ray meets the corner (0, 0)";
}

TEST(BhaMethodLookup, FindStrakeAtTakesTheFirstBandAndStrakeReachingThePoint)
{
  const BulkheadRecord b = banded();
  struct Case
  {
    float y, z;
    int band, strake;
    bool found;
  };
  const Case cases[] = {
      {1.0f, 1.0f, 1, 1, true}, {2.0f, 3.0f, 1, 1, true}, {2.0005f, 3.0005f, 1, 1, true}, {2.5f, 2.0f, 1, 2, true},
      {3.0f, 4.0f, 2, 1, true}, {4.5f, 5.0f, 2, 2, true}, {6.0f, 5.0f, 2, 2, false},      {1.0f, 7.0f, 2, 1, false},
  };
  for (const Case& c : cases) {
    int band = -1, strake = -1;
    EXPECT_EQ(BhaMethod::FindStrakeAt(b, c.y, c.z, band, strake), c.found) << c.y << ", " << c.z;
    EXPECT_EQ(band, c.band) << c.y << ", " << c.z;
    EXPECT_EQ(strake, c.strake) << c.y << ", " << c.z;
  }
  int band = -1, strake = -1;
  EXPECT_FALSE(BhaMethod::FindStrakeAt(BulkheadRecord{}, 1.0f, 1.0f, band, strake));
  EXPECT_EQ(band, 0);
  EXPECT_EQ(strake, 0);
}

TEST(BhaMethodLookup, SpanMaterialIsTheSpansOnlyWithItsOwnScantling)
{
  SecondaryStiffRecord s;
  s.Material = 2;
  s.Spans.resize(3);
  s.Spans[1].Material = 5; // without its own scantling: not used
  s.Spans[2].OwnScant = SuiteTrue;
  s.Spans[2].Material = 4;
  EXPECT_EQ(BhaMethod::SpanMaterial(1, s), 2);
  EXPECT_EQ(BhaMethod::SpanMaterial(2, s), 4);
  EXPECT_EQ(BhaMethod::SpanMaterial(3, s), 2) << "a span past the records";
  EXPECT_EQ(BhaMethod::SpanMaterial(0, s), 2);
}

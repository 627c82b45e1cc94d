/*
 * Tests the roll angle, the search for a compartment's highest points when heeled, and the items
 * built from a stored section's compartments and loads. The first tests call the calculations on
 * records in memory. The others go through a real database: the fixture creates it and exports a
 * ship record, store() writes section 1, and getkespcomp or getkespload fills the items. The items
 * are preset to 0xAB bytes, so a field that was not written can be told from one that was.
 */
#include "BsdRecord.h"
#include "KespTestSupport.h"
#include "TrapScope.h"
#include "ZqKespCompartments.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace ZqKesp32;

namespace {
// V2 and V9 are 1-based, so they sit at indexes 1 and 8; the other values stay zero.
std::array<float, 30> mainValues(float v2, float v9)
{
  std::array<float, 30> values{};
  values[1] = v2;
  values[8] = v9;
  return values;
}

// Points 1 to 8: a compartment's outline (0, 0), (10, 0), (10, 5), (0, 6),
// (5, 8), and a box (10, 9), (0, 9), (0, -1).
SectionGeometryRecord pointGeometry()
{
  SectionGeometryRecord g;
  // Outlines name points by 1-based number: point 5 is index 4, which is (5, 8).
  const float y[8] = {0, 10, 10, 0, 5, 10, 0, 0};
  const float z[8] = {0, 0, 5, 6, 8, 9, 9, -1};
  for (int p = 0; p < 8; ++p) {
    g.PointY[p] = y[p];
    g.PointZ[p] = z[p];
  }
  return g;
}

// Only the given positions are written. A shorter list set over a longer one leaves the old tail
// in place unless it ends with a 0.
void setOutline(CompLoadRecord& c, int compartment, std::vector<std::int16_t> points)
{
  for (std::size_t k = 0; k < points.size(); ++k)
    c.CompNode[k][compartment - 1] = points[k];
}

// Returns a reference, so it serves for setting inputs as well as for reading results. Both
// numbers are 1-based: value 11 of compartment 2 is CompVcoG[10][1].
float& value(CompLoadRecord& c, int compartment, int j)
{
  return c.CompVcoG[j - 1][compartment - 1];
}

struct KespCompartmentFixture : KespLibraryFixture
{
  // Six items are the limit that the append test runs into.
  std::vector<CompartmentItem> items = std::vector<CompartmentItem>(6);

  void SetUp() override
  {
    KespLibraryFixture::SetUp();
    BsdRecord ship;
    ship.Sd[2] = 25.0f; // V2
    ship.Sd[9] = 0.8f;  // V9: a roll angle of 0.28
    ASSERT_EQ(exportkespbsd(library, path, ship), 0);
    ASSERT_EQ(extendkespdb(library, path), 0);
    // Done byte by byte so that padding and spare fields are covered too; an untouched 16-bit
    // field then reads as 0xABAB.
    for (auto& item : items)
      std::fill_n(reinterpret_cast<unsigned char*>(&item), sizeof item, 0xAB);
  }

  // Exports all three records of section 1 before the section is added to the directory. A failed
  // ASSERT in here leaves only this helper, and the calling test carries on.
  void store(const SectionGeometryRecord& g, std::int16_t count, const CompLoadRecord& c)
  {
    MainSecRecord main{};
    std::memcpy(main.Name.data(), "Hold 2", 6);
    main.SectX = 88.5f;
    ASSERT_EQ(exportkespmainsec(library, path, 1, main), 0);
    ASSERT_EQ(exportsectiongeometry(library, path, 1, g), 0);
    ASSERT_EQ(exportkespcompload(library, path, 1, count, c), 0);
    ASSERT_EQ(addsectkespdb(library, path, main.Name, main.SectX), 0);
  }
};
} // namespace

TEST(ZqKespCompartments, RollAngleFromTheBlockCoefficientAndBreadth)
{
  struct Case
  {
    float v2, v9;
    double theta;
  };
  // The expected angles fit 14k / (V2 + 65) with 0.35 as the upper limit: 14 × 1.8 = 25.2 over 25
  // + 65 = 90 gives 0.28, while 33.6 / 75 would be 0.448. With V2 at -65 the divisor is zero and
  // at -80 it is negative; both give the limit.
  const Case cases[] = {
      {25.0f, 0.8f, 0.28},          // k = 1.8: 25.2 / 90
      {10.0f, 0.6f, 0.35},          // k = 2.4: 33.6 / 75, held at 0.35
      {95.0f, 0.95f, 0.035},        // k = 0.4
      {275.0f, 0.5f, 35.0 / 340.0}, // k = 2.5
      {-65.0f, 0.8f, 0.35},         // no breadth to divide by: the limit
      {-80.0f, 0.8f, 0.35},
  };
  TrapScope traps;
  for (const Case& c : cases)
    EXPECT_NEAR(MOTION(mainValues(c.v2, c.v9)), c.theta, 1e-6) << c.v2 << " " << c.v9;
}

TEST(ZqKespCompartments, HighestPointsHeeledToEitherSide)
{
  // 8 cos 0.3 is 7.643 and 5 sin 0.3 is 1.478. Side -1 adds them to 9.12, side 1 subtracts to
  // about 6.17.
  EXPECT_NEAR(kespHeeledHeight(0.3, -1, 5.0, 8.0), 9.12, 0.005);
  EXPECT_NEAR(kespHeeledHeight(0.3, 1, 5.0, 8.0), 6.17, 0.005);

  KespSectionMemory m;
  m.geometry = pointGeometry();
  setOutline(m.compartments, 1, {1, 2, 3, 4, 5});
  value(m.compartments, 1, 6) = 2.0f; // off the centre line: value 13 is negated
  // Values 11 and 12 receive the highest point for one side, 13 and 14 for the other. Point 5, (5,
  // 8), wins both ways: 9.12 against 7.73 for (10, 5), and 6.17 against 5.73 for (0, 6).
  ASSERT_EQ(CCHAUT(m, 1, 0.3), 0);
  EXPECT_EQ(value(m.compartments, 1, 11), 5.0f);
  EXPECT_EQ(value(m.compartments, 1, 12), 8.0f);
  EXPECT_EQ(value(m.compartments, 1, 13), -5.0f);
  EXPECT_EQ(value(m.compartments, 1, 14), 8.0f);

  // A box: each side has its own highest corner; on the centre line the
  // second side copies the first.
  setOutline(m.compartments, 2, {1, 2, 6, 7});
  ASSERT_EQ(CCHAUT(m, 2, 0.3), 0);
  EXPECT_EQ(value(m.compartments, 2, 11), 10.0f);
  EXPECT_EQ(value(m.compartments, 2, 12), 9.0f);
  // Value 6 is zero here. Without the copy this side would have chosen (0, 9), whose height of
  // 8.60 beats the 5.64 of (10, 9).
  EXPECT_EQ(value(m.compartments, 2, 13), 10.0f);
  EXPECT_EQ(value(m.compartments, 2, 14), 9.0f);
}

TEST(ZqKespCompartments, TheOutlineEndsAtItsFirstZero)
{
  KespSectionMemory m;
  m.geometry = pointGeometry();
  setOutline(m.compartments, 1, {1, 2, 0, 6});
  value(m.compartments, 1, 6) = 1.0f;
  ASSERT_EQ(CCHAUT(m, 1, 0.3), 0);
  EXPECT_EQ(value(m.compartments, 1, 11), 10.0f); // (10, 0), not (10, 9)
  EXPECT_EQ(value(m.compartments, 1, 12), 0.0f);
  // EXPECT_EQ treats -0 and 0 as equal, so the sign is not tested here.
  EXPECT_EQ(value(m.compartments, 1, 13), -0.0f); // (0, 0) heeled to the other side
  EXPECT_EQ(value(m.compartments, 1, 14), 0.0f);

  // One point is no outline: nothing is changed.
  setOutline(m.compartments, 2, {5, 0});
  // A mark that would be overwritten if a result were stored.
  value(m.compartments, 2, 11) = 77.0f;
  ASSERT_EQ(CCHAUT(m, 2, 0.3), 0);
  EXPECT_EQ(value(m.compartments, 2, 11), 77.0f);

  // A point number beyond the 60 points is refused.
  setOutline(m.compartments, 3, {1, 61, 2});
  EXPECT_EQ(CCHAUT(m, 3, 0.3), 1);
  // Point 1 is valid and comes before 61, yet no result has been stored for the compartment.
  EXPECT_EQ(value(m.compartments, 3, 11), 0.0f);
}

TEST_F(KespCompartmentFixture, CompartmentsBecomeItemsWithTheirHighestPoints)
{
  CompLoadRecord c;
  setOutline(c, 1, {1, 2, 3, 4, 5});
  setOutline(c, 2, {1, 2, 6, 7});
  c.CompType[0] = 1;
  c.CompType[1] = 4;
  // Each value has a number of its own, so the new order in the items can be read off: 5, 6, 7, 9,
  // 10, 1, 3.
  for (int j = 1; j <= 10; ++j) {
    value(c, 1, j) = static_cast<float>(j);
    value(c, 2, j) = static_cast<float>(100 + j);
  }
  // Zero makes the tank's two sides equal. The engine room keeps 106, so its sides are found
  // separately.
  value(c, 1, 6) = 0.0f; // on the centre line
  for (int j = 1; j <= 4; ++j)
    c.CompVload[j - 1][1] = static_cast<float>(200 + j);
  store(pointGeometry(), 2, c);

  // Starts at -1, so the 2 checked below must have been written by the call.
  std::int16_t count = -1;
  ASSERT_EQ(getkespcomp(library, path, 1, count, items), 0);
  ASSERT_EQ(count, 2);
  const CompartmentItem& tank = items[0];
  EXPECT_EQ(std::vector<float>(tank.Values.begin(), tank.Values.begin() + 7), (std::vector<float>{5, 0, 7, 9, 10, 1, 3}));
  EXPECT_EQ(tank.Values[10], -5.0f); // the centre-line copy of the first side
  EXPECT_EQ(tank.Values[11], 8.0f);
  EXPECT_EQ(tank.Values[12], -5.0f);
  EXPECT_EQ(tank.Values[13], 8.0f);
  EXPECT_EQ(tank.TypeClass, 2);
  EXPECT_EQ(tank.Marker, 3);
  EXPECT_STREQ(tank.Name.data(), "Comp 1 Tank");
  EXPECT_EQ(tank.Spare1[0], 0xAB); // never written
  EXPECT_EQ(tank.Spare3[1], 0xAB);

  const CompartmentItem& engine = items[1];
  // The first three are the compartment's CompVload values 2, 1 and 4. The last four are the two
  // highest points, the second with its y negated.
  EXPECT_EQ(std::vector<float>(engine.Values.begin() + 7, engine.Values.end()),
            (std::vector<float>{202, 201, 204, 0, 9, -10, 9})); // heeled: (0, 9) and (10, 9)
  EXPECT_EQ(engine.TypeClass, 3);
  EXPECT_STREQ(engine.Name.data(), "Comp 2 Engine room");
  EXPECT_EQ(items[2].Marker, static_cast<std::int16_t>(0xABAB));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(KespCompartmentFixture, LoadsAreAppendedMidwayBetweenTheirPoints)
{
  SectionGeometryRecord g = pointGeometry();
  // Rows 2 and 4 have a zero end and give no load. The other two give the midpoints (5, 0) and,
  // from (10, 5) and (0, 6), (5, 5.5).
  const std::int16_t ends[4][2] = {{1, 2}, {0, 5}, {3, 4}, {5, 0}};
  for (int i = 0; i < 4; ++i) {
    g.DeckNode1[i] = ends[i][0];
    g.DeckNode2[i] = ends[i][1];
  }
  store(g, 0, CompLoadRecord{});
  // The count goes in as the number of items already used: two loads after 3 make 5, at indexes 3
  // and 4.
  std::int16_t count = 3;
  ASSERT_EQ(getkespload(library, path, 1, count, items), 0);
  ASSERT_EQ(count, 5);
  EXPECT_EQ(items[2].TypeClass, static_cast<std::int16_t>(0xABAB)); // before the loads: untouched
  EXPECT_EQ(std::vector<float>(items[3].Values.begin(), items[3].Values.begin() + 3), (std::vector<float>{88.5f, 5.0f, 0.0f}));
  EXPECT_EQ(std::vector<float>(items[4].Values.begin(), items[4].Values.begin() + 3), (std::vector<float>{88.5f, 5.0f, 5.5f}));
  EXPECT_EQ(items[3].TypeClass, 100);
  EXPECT_EQ(items[4].TypeClass, 100);
  EXPECT_EQ(items[3].Marker, static_cast<std::int16_t>(0xABAB)); // not written for a load
  EXPECT_EQ(items[5].TypeClass, static_cast<std::int16_t>(0xABAB));

  // No room for them after the sixth item: nothing is written.
  count = 5;
  const std::vector<CompartmentItem> before = items;
  EXPECT_EQ(getkespload(library, path, 1, count, items), 1);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(std::memcmp(items.data(), before.data(), sizeof(CompartmentItem) * items.size()), 0);
}

TEST_F(KespCompartmentFixture, ASectionWithoutCompartmentsSaysSoOnce)
{
  store(pointGeometry(), 0, CompLoadRecord{});
  // A wrong count on entry, to show that it is reset to 0 although the call returns 0.
  std::int16_t count = 4;
  EXPECT_EQ(getkespcomp(library, path, 1, count, items), 0);
  EXPECT_EQ(count, 0);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "No compartment data in KESP section");
}

TEST_F(KespCompartmentFixture, BadPointsAndTooFewItemsAreRefused)
{
  CompLoadRecord c;
  setOutline(c, 1, {1, 2, 3});
  // The first compartment is valid and the second names point 99. Item 0 still has its preset
  // bytes afterwards, so the good compartment was not written either.
  setOutline(c, 2, {4, 99, 5});
  SectionGeometryRecord g = pointGeometry();
  g.DeckNode1[0] = 2;
  g.DeckNode2[0] = 70;
  store(g, 2, c);
  std::int16_t count = 0;
  EXPECT_EQ(getkespcomp(library, path, 1, count, items), 1);
  EXPECT_EQ(getkespload(library, path, 1, count, items), 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(items[0].TypeClass, static_cast<std::int16_t>(0xABAB));

  // With the outline valid again, the next refusal can only come from offering one item for two
  // compartments. The section is already in the directory, so exporting its compartments again is
  // enough.
  setOutline(c, 2, {4, 6, 5});
  ASSERT_EQ(exportkespcompload(library, path, 1, 2, c), 0);
  EXPECT_EQ(getkespcomp(library, path, 1, count, std::span<CompartmentItem>(items.data(), 1)), 1);
  EXPECT_EQ(getkespcomp(library, path, 2, count, items), 1); // no such section
  EXPECT_EQ(count, 0);
}

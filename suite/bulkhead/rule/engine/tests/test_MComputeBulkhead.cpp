/*
 * Checks the geometry helpers of the bulkhead calculation on a small rectangular outline whose
 * results can be worked out by hand. The highest and lowest nodes are tested upright and at small
 * angles, then the same search is followed into the compartment's VcoG slots, with and without
 * mirroring about the centre line. Node lists start at element 1, and the angle's sign decides
 * which end of a level edge wins.
 */
#include "MComputeBulkhead.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// The run's bulkhead outline (0, 20) (0.8, 20) (0.8, 26) (0, 26) (0, 20),
// element 0 unused.
std::vector<NodeRecord> highestPointsOutline()
{
  std::vector<NodeRecord> outline(1);
  for (const auto& [y, z] :
       std::vector<std::pair<float, float>>{{0.0f, 20.0f}, {0.8f, 20.0f}, {0.8f, 26.0f}, {0.0f, 26.0f}, {0.0f, 20.0f}}) {
    NodeRecord n;
    n.y = y;
    n.z = z;
    outline.push_back(n);
  }
  return outline;
}

std::pair<float, float> nodePoint(const NodeRecord& n)
{
  return {n.y, n.z};
}
} // namespace

TEST(MComputeBulkhead, IsCentredCompartment)
{
  CompartmentRecord c;
  // The two values bracket the tolerance: 0.0009 still counts as centred, 0.002 to the other side
  // does not.
  c.VcoG[6] = 0.0009f;
  EXPECT_TRUE(MCompute::IsCentredCompartment(c, 0));
  EXPECT_FALSE(MCompute::IsCentredCompartment(c, 1)) << "only a symmetric arrangement";
  EXPECT_FALSE(MCompute::IsCentredCompartment(c, 2));
  c.VcoG[6] = -0.002f;
  EXPECT_FALSE(MCompute::IsCentredCompartment(c, 0));
}

TEST(MComputeBulkhead, ExtremePointsKeepTheFirstOfEqualNodes)
{
  const std::vector<NodeRecord> outline = highestPointsOutline();
  NodeRecord high, low;
  MCompute::ExtremePoints(outline, 0.0, high, low);
  EXPECT_EQ(nodePoint(high), std::make_pair(0.8f, 26.0f)) << "node 3 comes before node 4";
  EXPECT_EQ(nodePoint(low), std::make_pair(0.0f, 20.0f));
  MCompute::ExtremePoints(outline, -0.1, high, low);
  EXPECT_EQ(nodePoint(high), std::make_pair(0.0f, 26.0f)) << "leaning towards -y";
  EXPECT_EQ(nodePoint(low), std::make_pair(0.8f, 20.0f));
  MCompute::ExtremePoints(outline, 0.1, high, low);
  EXPECT_EQ(nodePoint(high), std::make_pair(0.8f, 26.0f));
  EXPECT_EQ(nodePoint(low), std::make_pair(0.0f, 20.0f));

  NodeRecord keepHigh, keepLow;
  keepHigh.y = 5.0f;
  keepLow.z = -5.0f;
  // A list with only the unused element and an empty list both hold no nodes, so the caller's
  // points must survive both calls.
  MCompute::ExtremePoints(std::vector<NodeRecord>(1), 0.3, keepHigh, keepLow);
  MCompute::ExtremePoints({}, 0.3, keepHigh, keepLow);
  EXPECT_EQ(nodePoint(keepHigh), std::make_pair(5.0f, 0.0f)) << "no nodes: unchanged";
  EXPECT_EQ(nodePoint(keepLow), std::make_pair(0.0f, -5.0f));
}

TEST(MComputeBulkhead, HighestPointsAndTheirMirrorsOnTheCentreLine)
{
  BulkheadRecord bulkhead;
  bulkhead.Outline = highestPointsOutline();
  // c+ and d+ lean to -y, c- and d- to +y.
  const std::array<float, 4> angles{-0.05f, 0.05f, -0.07f, 0.07f};

  CompartmentRecord off;
  off.VcoG[6] = 0.4f;
  MCompute::CompartmentHighestPoints(0, bulkhead, off, angles);
  const float offExpected[8] = {0.0f, 26.0f, 0.8f, 26.0f, 0.0f, 26.0f, 0.8f, 26.0f};
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_EQ(off.VcoG[11 + i], offExpected[i]) << "VcoG " << 11 + i;

  CompartmentRecord centred;
  MCompute::CompartmentHighestPoints(0, bulkhead, centred, angles);
  // The slots from 11 hold y, z pairs for c+, c-, d+ and d-. Leaning to -y, the centred
  // compartment gets the mirror of (0.8, 26), which is (-0.8, 26), where the off-centre one gets
  // (0, 26).
  const float centredExpected[8] = {-0.8f, 26.0f, 0.8f, 26.0f, -0.8f, 26.0f, 0.8f, 26.0f};
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_EQ(centred.VcoG[11 + i], centredExpected[i]) << "centred, VcoG " << 11 + i;

  CompartmentRecord unsymmetric;
  MCompute::CompartmentHighestPoints(2, bulkhead, unsymmetric, angles);
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_EQ(unsymmetric.VcoG[11 + i], offExpected[i]) << "not symmetric, VcoG " << 11 + i;
}

TEST(MComputeBulkhead, CoefficientByCode)
{
  // Codes other than 0 and 1, negative ones included, give 0.
  const std::pair<std::int32_t, float> cases[] = {{0, 1.0f}, {1, 0.9f}, {2, 0.0f}, {-1, 0.0f}};
  for (const auto& [code, expected] : cases)
    EXPECT_EQ(MCompute::CoefficientByCode(code), expected) << code;
}

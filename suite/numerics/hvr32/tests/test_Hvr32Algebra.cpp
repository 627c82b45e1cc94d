/*
 * Tests the packed symmetric matrix and its routines on matrices small enough to work out by hand:
 * storage order, factorisation, solution, products and the holding of a node.
 */
#include "Hvr32Algebra.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using Hvr32::PackedMatrix;

PackedMatrix spd3()
{
  // [4 2 0; 2 5 1; 0 1 3]
  PackedMatrix m(3);
  m(1, 1) = 4;
  m(1, 2) = 2;
  m(2, 2) = 5;
  m(2, 3) = 1;
  m(3, 3) = 3;
  return m;
}

TEST(Hvr32Algebra, PackedIndexIsColumnByColumnUpperTriangle)
{
  // Column j starts at j(j − 1)/2, so (1, 3) has index 3; order 700 needs 700·701/2 = 245350
  // entries.
  EXPECT_EQ(Hvr32::packedIndex(1, 1), 0u);
  EXPECT_EQ(Hvr32::packedIndex(1, 2), 1u);
  EXPECT_EQ(Hvr32::packedIndex(2, 2), 2u);
  EXPECT_EQ(Hvr32::packedIndex(3, 1), 3u); // either order
  EXPECT_EQ(Hvr32::packedIndex(3, 3), 5u);
  EXPECT_EQ(Hvr32::packedSize(700), 245350u);
}

TEST(Hvr32Algebra, FactorAndSolveReproduceTheRightHandSide)
{
  const PackedMatrix m = spd3();
  // GSCHOL factorises in place, so the copy keeps m for the products.
  PackedMatrix f = m;
  ASSERT_EQ(Hvr32::GSCHOL(f), 0);
  std::vector<double> x{1.0, -2.0, 0.5};
  std::vector<double> b(3);
  Hvr32::GSMATV(m, x, b);
  EXPECT_DOUBLE_EQ(b[0], 0.0);
  EXPECT_DOUBLE_EQ(b[1], -7.5);
  EXPECT_DOUBLE_EQ(b[2], -0.5);
  ASSERT_EQ(Hvr32::GSBKSO(f, b), 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(b[i], x[i], 1e-14);
  // Off-diagonal entries count twice: 2·2·(1·−2) = −8 and 2·1·(−2·0.5) = −2.
  EXPECT_DOUBLE_EQ(Hvr32::GSVMV(x, m, x), 4 - 8 + 20 - 2 + 0.75);
  EXPECT_DOUBLE_EQ(Hvr32::GSDOTS(2.0, x, x), 2.0 * 5.25);
}

TEST(Hvr32Algebra, NonPositivePivotAndZeroDiagonalAreReported)
{
  PackedMatrix singular(2); // [1 1; 1 1]
  singular(1, 1) = 1;
  singular(1, 2) = 1;
  singular(2, 2) = 1;
  // The second pivot is 1 − 1·1 = 0.
  EXPECT_EQ(Hvr32::GSCHOL(singular), 1);

  PackedMatrix zeroDiagonal(2);
  zeroDiagonal(1, 1) = 1;
  std::vector<double> b{1.0, 1.0};
  EXPECT_EQ(Hvr32::GSBKSO(zeroDiagonal, b), 1);
  EXPECT_EQ(b[0], 1.0); // untouched
}

TEST(Hvr32Algebra, HoldIdentityDecouplesTheNode)
{
  PackedMatrix m = spd3();
  // Row and column 2 are cleared and their diagonal becomes 1; the other diagonals stay.
  m.holdIdentity(2);
  EXPECT_EQ(m(1, 2), 0.0);
  EXPECT_EQ(m(2, 3), 0.0);
  EXPECT_EQ(m(2, 2), 1.0);
  EXPECT_EQ(m(1, 1), 4.0);
}
} // namespace

/*
 * Checks how PrepareBulkheadCompartments readies the two compartments of a bulkhead for the liquid
 * pressures. From the accelerations it picks a condition for each compartment, turns the
 * combinations c+, c-, d+, d- into angles, and uses these to find the highest points of the
 * contour, which it stores in VcoG[11] to VcoG[18]. It changes both the bulkhead and the
 * acceleration vector, so a test that calls it twice has to start from fresh ones. The
 * accelerations are set by hand or come from the kernel, whose functions must run in order: rule
 * parameters, ship motions, compartment accelerations.
 */
#include "BhaPressure.h"
#include "CRuleKernel.h"
#include "KernelFixtures.h"
#include "TextException.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Septrule;

namespace {
// The contour is closed by repeating its first node, and element 0 stays empty because nodes are
// counted from 1. The box covers y 0 to 0.8, on one side of the centre line.
BulkheadRecord prepareBoxBulkhead()
{
  BulkheadRecord b;
  b.Outline.resize(1);
  for (const auto& [y, z] :
       std::vector<std::pair<float, float>>{{0.0f, 20.0f}, {0.8f, 20.0f}, {0.8f, 26.0f}, {0.0f, 26.0f}, {0.0f, 20.0f}}) {
    NodeRecord n;
    n.y = y;
    n.z = z;
    b.Outline.push_back(n);
  }
  return b;
}

// Condition 1 and 2 with different combinations: (aY, aZ) of c+, c-, d+, d-.
std::vector<CompartmentAccelerations> prepareTwoConditions()
{
  CompartmentAccelerations a;
  for (int lc = 1; lc <= 2; ++lc) {
    const float aY = lc == 1 ? 1.0f : 2.0f;
    a.acc(2, lc, 2) = 0.5f * aY;
    a.acc(3, lc, 2) = -10.0f;
    a.acc(2, lc, 3) = -0.5f * aY;
    a.acc(3, lc, 3) = -10.0f;
    a.acc(2, lc, 4) = 0.7f * aY;
    a.acc(3, lc, 4) = -11.0f;
    a.acc(2, lc, 5) = -0.7f * aY;
    a.acc(3, lc, 5) = -9.0f;
  }
  // Element 0 is a placeholder; compartments 1 and 2 get equal copies, so a difference between
  // them after the call comes from the compartments.
  return {CompartmentAccelerations{}, a, a};
}
} // namespace

TEST(CPressureCompartments, BallastTakesTheSecondCondition)
{
  BulkheadRecord bulkhead = prepareBoxBulkhead();
  bulkhead.Compartments[1].MainDest = 1; // ballast
  bulkhead.Compartments[2].MainDest = 4;
  // A centre away from y 0 keeps the compartment from being treated as centred, which would
  // replace contour points by mirrored ones.
  bulkhead.Compartments[1].VcoG[6] = 0.4f;
  bulkhead.Compartments[2].VcoG[6] = 0.4f;
  std::vector<CompartmentAccelerations> acc = prepareTwoConditions();
  CPressure::PrepareBulkheadCompartments(0, bulkhead, acc);

  EXPECT_EQ(acc[1].Condition, 2);
  EXPECT_EQ(acc[2].Condition, 1);
  // Each angle is atan(aY / aZ) in the condition chosen: for c+ that is atan(1 / -10) = -0.0997 in
  // condition 2 and about half of it in condition 1.
  const float expected2[4] = {std::atan(1.0f / -10.0f), std::atan(-1.0f / -10.0f), std::atan(1.4f / -11.0f), std::atan(-1.4f / -9.0f)};
  const float expected1[4] = {std::atan(0.5f / -10.0f), std::atan(-0.5f / -10.0f), std::atan(0.7f / -11.0f), std::atan(-0.7f / -9.0f)};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(acc[1].Angle[i], expected2[i], 1e-6) << i;
    EXPECT_NEAR(acc[2].Angle[i], expected1[i], 1e-6) << i;
  }
  EXPECT_EQ(acc[1].Angle[0], -acc[1].Angle[1]) << "c- mirrors c+ under the same vertical component";
  // c+ leans to -y (negative angle): the top node nearest the centre line.
  EXPECT_EQ(bulkhead.Compartments[1].VcoG[11], 0.0f);
  EXPECT_EQ(bulkhead.Compartments[1].VcoG[12], 26.0f);
  // Both top nodes are at z 26, so the lean alone decides: c- leans the other way and takes the
  // node at y 0.8.
  EXPECT_EQ(bulkhead.Compartments[1].VcoG[13], 0.8f);
  EXPECT_EQ(bulkhead.Compartments[1].VcoG[14], 26.0f);
}

TEST(CPressureCompartments, CentredCompartmentOfASymmetricArrangementIsMirrored)
{
  // The centres stay at y 0 and the first argument is 0, the symmetric arrangement. The contour
  // then stands for one half, and the points of c+ and d+ are those of c- and d- with y turned.
  BulkheadRecord bulkhead = prepareBoxBulkhead();
  std::vector<CompartmentAccelerations> acc = prepareTwoConditions();
  CPressure::PrepareBulkheadCompartments(0, bulkhead, acc);
  for (std::size_t k = 1; k <= 2; ++k) {
    const CompartmentRecord& c = bulkhead.Compartments[k];
    EXPECT_EQ(c.VcoG[11], -c.VcoG[13]) << k;
    EXPECT_EQ(c.VcoG[12], c.VcoG[14]) << k;
    EXPECT_EQ(c.VcoG[15], -c.VcoG[17]) << k;
    EXPECT_EQ(c.VcoG[16], c.VcoG[18]) << k;
    // Fixes the size as well: with every coordinate left at 0 the mirror checks above would pass
    // too.
    EXPECT_EQ(c.VcoG[13], 0.8f) << k;
  }
  BulkheadRecord free = prepareBoxBulkhead();
  // Renewed because the call above has written conditions and angles into acc.
  acc = prepareTwoConditions();
  CPressure::PrepareBulkheadCompartments(2, free, acc);
  EXPECT_EQ(free.Compartments[1].VcoG[11], 0.0f) << "not symmetric: the contour's own point";
}

TEST(CPressureCompartments, KernelCombinationsGiveTheAnglesOfTheRules)
{
  // The kernel's combinations hold minus g in their vertical component: the
  // angle of c+ is atan(0.5 aY2 / (-0.5 aZ2 - g)).
  const BsdRecord bsd = exampleBulkCarrier();
  BsdRecord ship = bsd;
  RuleParameters rp;
  CRuleKernel::ComputeRuleParameters(ship, rp);
  ShipMotions motions;
  CRuleKernel::ComputeShipMotions(ship, motions, rp);
  BulkheadRecord bulkhead = prepareBoxBulkhead();
  for (std::size_t k = 1; k <= 2; ++k) {
    bulkhead.Compartments[k].VcoG[5] = 100.0f;
    bulkhead.Compartments[k].VcoG[6] = 5.0f;
    bulkhead.Compartments[k].VcoG[7] = 23.0f;
  }
  bulkhead.Compartments[2].MainDest = 1;
  // Copied after the centres and the ballast mark are set, since the kernel reads this list and
  // not the bulkhead. Element 0 is again a placeholder.
  std::vector<CompartmentRecord> compartments{CompartmentRecord{}, bulkhead.Compartments[1], bulkhead.Compartments[2]};
  std::vector<CompartmentAccelerations> acc;
  CRuleKernel::ComputeCompartmentAccelerations(ship, 2, compartments, motions, acc);
  ASSERT_EQ(acc.size(), 3u);
  CPressure::PrepareBulkheadCompartments(0, bulkhead, acc);
  for (std::size_t k = 1; k <= 2; ++k) {
    const int lc = acc[k].Condition;
    const double aY2 = acc[k].acc(2, lc, 1), aZ2 = acc[k].acc(3, lc, 1);
    // With aY2 at 0 the angles would be 0 whatever the shares, and the comparison below would
    // prove nothing.
    ASSERT_GT(aY2, 0.0) << k;
    // The shares of c+, c-, d+, d-. The sign applies to the vertical part too, so c+ and c- have
    // different divisors here and their angles are not exact mirrors when aZ2 is not 0.
    const double shares[4] = {0.5, -0.5, 0.7, -0.7};
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_NEAR(acc[k].Angle[i], std::atan(shares[i] * aY2 / (-shares[i] * aZ2 - 9.81)), 1e-5) << k << " " << i;
  }
  EXPECT_EQ(acc[2].Condition, 2);
}

TEST(CPressureCompartments, WithoutAccelerationsNothingIsPrepared)
{
  BulkheadRecord bulkhead = prepareBoxBulkhead();
  std::vector<CompartmentAccelerations> none;
  // An empty vector has no elements 1 and 2 for the compartments; this must end in an exception
  // and not in reading past its end.
  EXPECT_THROW(CPressure::PrepareBulkheadCompartments(0, bulkhead, none), TextException);
}

TEST(CPressureCompartments, AccelerationsLeftAtZeroGiveUprightAngles)
{
  BulkheadRecord bulkhead = prepareBoxBulkhead();
  // The vertical component is 0 as well, so a plain atan(aY / aZ) would be 0 / 0 and give NaN,
  // which fails the comparison with 0.
  std::vector<CompartmentAccelerations> zero(3);
  CPressure::PrepareBulkheadCompartments(0, bulkhead, zero);
  for (std::size_t k = 1; k <= 2; ++k)
    for (float angle : zero[k].Angle)
      EXPECT_EQ(angle, 0.0f) << k;
  EXPECT_EQ(bulkhead.Compartments[1].VcoG[14], 26.0f) << "straight up: the top of the contour";
}

// The accelerations at the basic ship data's gravity centres: one record
// per centre, each the accelerations at its point.

#include "CRuleKernel.h"
#include "KernelFixtures.h"
#include "TrapScope.h"

namespace {
using GravityCentreAccelerationsTest = KernelTest;
} // namespace

TEST_F(GravityCentreAccelerationsTest, OneRecordPerCentreAtItsPoint)
{
  TrapScope traps;
  BsdRecord bsd = exampleBulkCarrier();
  RuleParameters rp;
  CRuleKernel::ComputeRuleParameters(bsd, rp);
  ShipMotions motions;
  CRuleKernel::ComputeShipMotions(bsd, motions, rp);
  bsd.NbCg = 2;
  bsd.Cg1 = {0.0f, 40.0f, 180.0f};
  bsd.Cg2 = {0.0f, 0.0f, 12.0f};
  bsd.Cg3 = {0.0f, 5.0f, 18.0f};
  std::vector<CompartmentAccelerations> accelerations;
  CRuleKernel::ComputeGravityCentreAccelerations(bsd, motions, accelerations);
  ASSERT_EQ(accelerations.size(), 3u);
  for (std::size_t k = 1; k <= 2; ++k) {
    CompartmentAccelerations expected;
    CRuleKernel::ComputeAccelerationsAt(bsd, bsd.Cg1[k], bsd.Cg2[k], bsd.Cg3[k], motions, expected);
    EXPECT_EQ(accelerations[k], expected) << k;
  }
  // Further forward and higher: larger vertical and transverse accelerations.
  EXPECT_GT(accelerations[2].acc(3, 1, 0), accelerations[1].acc(3, 1, 0));
  EXPECT_GT(accelerations[2].acc(2, 1, 1), accelerations[1].acc(2, 1, 1));
}

TEST_F(GravityCentreAccelerationsTest, NoCentreLeavesTheArrayAlone)
{
  const BsdRecord bsd = exampleBulkCarrier();
  std::vector<CompartmentAccelerations> accelerations(4);
  CRuleKernel::ComputeGravityCentreAccelerations(bsd, ShipMotions{}, accelerations);
  EXPECT_EQ(accelerations.size(), 4u);
}

#include "FP_exception.h"
#include "FpUnit.h"
#include "WSP_ComputeScope.h"

#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>

namespace {
volatile double zero = 0.0;
volatile double one = 1.0;
volatile double three = 3.0;
volatile double sink = 0.0;

// Computed and kept, so that no division is left out.
void divide(double a, double b)
{
  sink = a / b;
}
} // namespace

TEST(ComputeScope, DivisionByZeroTrapsAndThirdsRoundUpwardsInside)
{
  const double nearestThird = one / three;
  {
    WSP_ComputeScope computing;
    EXPECT_TRUE(WSP_ComputeScope::active());
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    EXPECT_GT(one / three, nearestThird);
    EXPECT_THROW(divide(one, zero), FP_exception);
    EXPECT_THROW(divide(zero, zero), FP_exception); // invalid operation
    // Still armed after a caught trap.
    EXPECT_THROW(divide(three, zero), FP_exception);
  }
  EXPECT_FALSE(WSP_ComputeScope::active());
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  EXPECT_TRUE(std::isinf(one / zero));
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(ComputeScope, OnlyTheOutermostScopeSwitchesTheSetting)
{
  WSP_ComputeScope outer;
  {
    WSP_ComputeScope inner;
  }
  // The inner scope ending left the traps on.
  EXPECT_THROW(divide(one, zero), FP_exception);
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
}

TEST(ComputeScope, CallsIntoQtRunWithoutTrapsAndGiveTheSettingBack)
{
  WSP_ComputeScope computing;
  {
    WSP_QtCallScope qt;
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_TRUE(std::isinf(one / zero)); // raises the zero-divide flag, masked
  }
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  // The flag raised in Qt's code does not fire later, and the traps are back.
  volatile double fine = three / one;
  EXPECT_EQ(fine, 3.0);
  EXPECT_THROW(divide(one, zero), FP_exception);
}

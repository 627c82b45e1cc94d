// The application's floating-point scope: rounding upwards with the traps on
// inside it; the caller's rounding back and every trap masked after it,
// however it is left.

#include "FP_exception.h"
#include "FaultingOps.h"
#include "FpUnit.h"
#include "TrapScope.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace {
using namespace FaultingOps;

constexpr unsigned int trapScopeMasks = FpUnit::Fp_Overflow | FpUnit::Fp_Underflow | FpUnit::Fp_Inexact;

// The caller's rounding modes a scope must give back.
constexpr int callerRoundings[] = {FE_TONEAREST, FE_DOWNWARD, FE_TOWARDZERO, FE_UPWARD};

TEST(TrapScope, RoundsUpwardsWithTheTrapsOnThenGivesBackTheCallersRounding)
{
  for (int caller : callerRoundings) {
    SCOPED_TRACE(caller);
    std::fesetround(caller);
    {
      TrapScope scope;
      EXPECT_EQ(std::fegetround(), FE_UPWARD);
      EXPECT_EQ(FpUnit::maskedExceptions(), trapScopeMasks);
      // A third rounded upwards, three times over, passes one.
      EXPECT_GT(divide(1.0, 3.0) * 3.0, 1.0);
      EXPECT_THROW(divide(1.0, 0.0), FP_exception);
      EXPECT_THROW(divide(0.0, 0.0), FP_exception);
    }
    EXPECT_EQ(std::fegetround(), caller);
    EXPECT_EQ(FpUnit::maskedExceptions(), unsigned(FpUnit::Fp_All));
    EXPECT_TRUE(std::isinf(divide(1.0, 0.0)));
    std::feclearexcept(FE_ALL_EXCEPT);
  }
  std::fesetround(FE_TONEAREST);
}

TEST(TrapScope, LeftByItsOwnTrapItStillGivesBackTheCallersRounding)
{
  std::fesetround(FE_TOWARDZERO);
  try {
    TrapScope scope;
    divide(0.0, 0.0);
    ADD_FAILURE() << "0 / 0 did not trap";
  } catch (const FP_exception& e) {
    EXPECT_STREQ(e.what(), "FLT_INVALID_OPERATION");
  }
  EXPECT_EQ(std::fegetround(), FE_TOWARDZERO);
  EXPECT_EQ(FpUnit::maskedExceptions(), unsigned(FpUnit::Fp_All));
  std::fesetround(FE_TONEAREST);
}

std::uint32_t translatedCode = 0;

void noteCode(std::uint32_t code, AsyncFault::Pointers*)
{
  translatedCode = code;
}

TEST(TrapScope, AGivenTranslatorSeesEachFaultBeforeTheDefaultTranslation)
{
  translatedCode = 0;
  {
    TrapScope scope(noteCode);
    EXPECT_THROW(divide(1.0, 0.0), FP_exception);
    EXPECT_EQ(translatedCode, std::uint32_t(AsyncFault::Code_FltDivideByZero));
  }
  EXPECT_EQ(AsyncFault::translator(), nullptr);
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}
} // namespace

// A trap inside the C maths library cannot be thrown where it happens: a C++
// caller with cleanups around a call of a noexcept C function ends in
// std::terminate when an exception comes out of it. Such a fault waits until
// the computation asks for it, and the process lives.

#include "AsyncExceptionEnabler.h"
#include "FP_exception.h"
#include "FaultingOps.h"
#include "FpUnit.h"

#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using namespace FaultingOps;

// The logarithm taken with a destructor live across the call: the shape of
// almost every rule function, and the one that used to end the process.
[[gnu::noinline]] double logarithmWithCleanup(double x)
{
  std::vector<double> kept(3, x);
  const double r = logarithm(kept[1]);
  kept.push_back(r);
  return kept.back();
}

struct Case
{
  const char* what;
  double (*run)();
  double result;
  std::uint32_t code;
};

const Case libraryTraps[] = {
    {"log(0)", [] { return logarithm(0.0); }, -HUGE_VAL, 0xC000008E},
    {"log(0) with a cleanup in the caller", [] { return logarithmWithCleanup(0.0); }, -HUGE_VAL, 0xC000008E},
    {"acos(2)", [] { return arcCosine(2.0); }, NAN, 0xC0000090},
    {"sqrt(-1)", [] { return squareRoot(-1.0); }, NAN, 0xC0000090},
};

std::uint32_t g_translated = 0;
void recordingTranslator(std::uint32_t code, AsyncFault::Pointers* pointers)
{
  g_translated = code;
  throw FP_exception(*pointers->record);
}
} // namespace

TEST(DeferredFaults, ALibraryTrapWaitsAndIsThrownWhenAskedFor)
{
  for (const Case& c : libraryTraps) {
    SCOPED_TRACE(c.what);
    AsyncExceptionEnabler enabler;
    double result = 0.0;
    EXPECT_NO_THROW(result = c.run());
    if (std::isnan(c.result))
      EXPECT_TRUE(std::isnan(result));
    else
      EXPECT_EQ(result, c.result);
    ASSERT_TRUE(AsyncFault::hasDeferred());
    try {
      AsyncFault::throwDeferred();
      ADD_FAILURE() << "nothing thrown";
    } catch (const FP_exception& e) {
      EXPECT_EQ(e.code(), c.code);
    }
    EXPECT_FALSE(AsyncFault::hasDeferred());
    // The traps are on again, for our code and for the library.
    EXPECT_EQ(FpUnit::status(), 0u);
    EXPECT_THROW(divide(1.0, 0.0), FP_exception);
    EXPECT_THROW(divide(0.0, 0.0), FP_exception);
    EXPECT_NO_THROW(c.run());
    EXPECT_TRUE(AsyncFault::hasDeferred());
    EXPECT_THROW(AsyncFault::throwDeferred(), FP_exception);
  }
}

TEST(DeferredFaults, TheFirstFaultIsReportedAndTheOthersAreQuietUntilThen)
{
  AsyncExceptionEnabler enabler;
  logarithm(0.0);
  arcCosine(2.0);           // still unmasked: waits too, the first one is kept
  EXPECT_TRUE(std::isinf(divide(1.0, 0.0))); // masked since the logarithm
  try {
    AsyncFault::throwDeferred();
    ADD_FAILURE() << "nothing thrown";
  } catch (const FP_exception& e) {
    EXPECT_EQ(std::string(e.what()), "FLT_DIVIDE_BY_ZERO");
  }
  EXPECT_THROW(divide(1.0, 0.0), FP_exception);
  EXPECT_THROW(divide(0.0, 0.0), FP_exception);
  EXPECT_NO_THROW(AsyncFault::throwDeferred()); // nothing waits
}

TEST(DeferredFaults, TheScopesTranslatorTranslatesIt)
{
  g_translated = 0;
  AsyncExceptionEnabler enabler(recordingTranslator);
  arcCosine(2.0);
  EXPECT_THROW(AsyncFault::throwDeferred(), FP_exception);
  EXPECT_EQ(g_translated, 0xC0000090u);
}

TEST(DeferredFaults, AFaultLeftWaitingEndsWithTheScope)
{
  {
    AsyncExceptionEnabler enabler;
    logarithm(0.0);
    EXPECT_TRUE(AsyncFault::hasDeferred());
  }
  EXPECT_FALSE(AsyncFault::hasDeferred());
  EXPECT_EQ(FpUnit::maskedExceptions(), unsigned(FpUnit::Fp_All));
  std::feclearexcept(FE_ALL_EXCEPT);
  // Outside every scope nothing waits and nothing traps.
  EXPECT_EQ(logarithm(0.0), -HUGE_VAL);
  EXPECT_FALSE(AsyncFault::hasDeferred());
  std::feclearexcept(FE_ALL_EXCEPT);
}

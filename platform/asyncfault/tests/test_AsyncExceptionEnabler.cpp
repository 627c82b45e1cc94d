// Live faults inside and outside enabled scopes.

#include "AsyncExceptionEnabler.h"
#include "FP_exception.h"
#include "FaultingOps.h"
#include "FpUnit.h"
#include "SEGV_exception.h"

#include <cfenv>
#include <cmath>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace {
using namespace FaultingOps;

// The exceptions that stay masked inside a scope: 0x08 | 0x10 | 0x20 = 0x38, which leaves invalid,
// denormal and zero-divide to trap.
constexpr unsigned int scopeMasks = FpUnit::Fp_Overflow | FpUnit::Fp_Underflow | FpUnit::Fp_Inexact;
// About 4.9e-321, far below the smallest normal double (about 2.2e-308), yet doubling it is exact.
const double denormal = std::numeric_limits<double>::denorm_min() * 1000.0;

// One faulting operation with the name and code its exception must carry; what labels it in
// failure messages.
struct Trap
{
  const char* what;
  std::function<void()> run;
  const char* name;
  std::uint32_t code;
};

std::vector<Trap> floatingPointTraps()
{
  std::vector<Trap> traps = {
      {"1 / 0", [] { divide(1.0, 0.0); }, "FLT_DIVIDE_BY_ZERO", 0xC000008E},
      {"-1 / 0", [] { divide(-1.0, 0.0); }, "FLT_DIVIDE_BY_ZERO", 0xC000008E},
      {"0 / 0", [] { divide(0.0, 0.0); }, "FLT_INVALID_OPERATION", 0xC0000090},
      {"inf - inf", [] { divide(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()); },
       "FLT_INVALID_OPERATION", 0xC0000090},
      {"1L / 0L on the x87 unit", [] { divideLong(1.0L, 0.0L); }, "FLT_DIVIDE_BY_ZERO", 0xC000008E},
  };
#if defined(__x86_64__)
  // Added on x86-64 alone, because elsewhere FpUnit keeps the denormal exception masked and the
  // multiplication would simply complete.
  traps.push_back({"denormal * 2", [] { multiply(denormal, 2.0); }, "FLT_DENORMAL_OPERAND", 0xC000008D});
#endif
  return traps;
}

// The floating-point exception that run() turned into, if any.
std::optional<FP_exception> trapOf(const std::function<void()>& run)
{
  try {
    run();
  } catch (const FP_exception& e) {
    // Copies the exception out, since the thrown object ends with this handler. A fault of another
    // type is not caught and reaches the caller.
    return e;
  }
  return std::nullopt;
}

// Checks both the masks and their effect: faulting operations complete with default results and
// merely raise flags. Call it outside a scope; it ends with the flags cleared, so it can be
// repeated within a test.
void expectNoTraps()
{
  EXPECT_EQ(FpUnit::maskedExceptions(), unsigned(FpUnit::Fp_All));
  EXPECT_TRUE(std::isinf(divide(1.0, 0.0)));
  EXPECT_TRUE(std::isnan(divide(0.0, 0.0)));
  EXPECT_TRUE(std::isnan(squareRoot(-1.0)));
  EXPECT_EQ(multiply(denormal, 2.0), denormal * 2.0);
  EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
  EXPECT_NE(std::fetestexcept(FE_INVALID), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(AsyncExceptionEnabler, FloatingPointTrapsBecomeFpException)
{
  for (const Trap& trap : floatingPointTraps()) {
    // A fresh scope for each trap keeps one case from depending on the state the previous one
    // left.
    AsyncExceptionEnabler enabler;
    const std::optional<FP_exception> e = trapOf(trap.run);
    ASSERT_TRUE(e.has_value()) << trap.what;
    EXPECT_STREQ(e->what(), trap.name) << trap.what;
    EXPECT_EQ(e->code(), trap.code) << trap.what;
    EXPECT_NE(e->where(), nullptr) << trap.what;
  }
  // In each round the caught copy is destroyed before the enabler, as it was declared later, so
  // its destructor cleans the unit first.
  EXPECT_EQ(FpUnit::status(), 0u);
}

TEST(AsyncExceptionEnabler, NothingTrapsOutsideAScope)
{
  expectNoTraps();
  {
    AsyncExceptionEnabler enabler;
    EXPECT_THROW(divide(1.0, 0.0), FP_exception);
  }
  expectNoTraps();
}

TEST(AsyncExceptionEnabler, EndMasksEveryTrapAndGivesBackTheTranslatorInForce)
{
  // Does nothing when called; it serves as a recognisable non-null pointer to find again after the
  // scope.
  const AsyncFault::Translator before = [](std::uint32_t, AsyncFault::Pointers*) {};
  AsyncFault::setTranslator(before);
  // Unmasks all but inexact before the scope. Its end must still mask everything, so the masks are
  // not restored the way the translator is.
  FpUnit::setMaskedExceptions(FpUnit::Fp_Inexact); // traps already on, as the application sets them
  {
    AsyncExceptionEnabler enabler;
    // An enabler made without a translator puts null in force, so the one set before does not see
    // the scope's faults.
    EXPECT_EQ(AsyncFault::translator(), nullptr);
  }
  EXPECT_EQ(FpUnit::maskedExceptions(), unsigned(FpUnit::Fp_All));
  EXPECT_EQ(AsyncFault::translator(), before);
  // The translator outlives the test on this thread, so it has to be removed by hand.
  AsyncFault::setTranslator(nullptr);
  expectNoTraps();
}

TEST(AsyncExceptionEnabler, ScopeUnmasksZeroDivideInvalidAndDenormalOnly)
{
  AsyncExceptionEnabler enabler;
#if defined(__x86_64__)
  EXPECT_EQ(FpUnit::maskedExceptions(), scopeMasks);
#endif
  // Overflow, underflow and inexact results go on quietly.
  EXPECT_TRUE(std::isinf(multiply(1e308, 10.0)));
  // The exact product, 1e-600, is far below the double range and underflows to 0; 1e308 * 10 above
  // overflows to infinity.
  EXPECT_EQ(multiply(1e-300, 1e-300), 0.0);
  EXPECT_NEAR(divide(1.0, 3.0), 1.0 / 3.0, 1e-16);
  // All three bits of 0x38 must be raised, which shows that the operations above did hit these
  // exceptions and were not trapped.
  EXPECT_EQ(FpUnit::status() & scopeMasks, scopeMasks);
}

// Throwing out of a signal handler skips the normal return that reloads the floating-point state,
// so masks and rounding must be put back by hand. Repeated rounds show that one fault does not
// disarm the next.
TEST(AsyncExceptionEnabler, ScopeGoesOnTrappingAfterAnExceptionWithTheCallersRounding)
{
  std::fesetround(FE_UPWARD);
  {
    AsyncExceptionEnabler enabler;
    for (int round = 0; round < 3; ++round) {
      EXPECT_THROW(divide(1.0, 0.0), FP_exception) << round;
      EXPECT_EQ(std::fegetround(), FE_UPWARD) << round;
      EXPECT_EQ(FpUnit::status(), 0u) << round;
      // Rounded to nearest, 1/3 is 0.33333333333333331; rounded upwards it is the next double,
      // 0.33333333333333337. Equality would mean that the upward mode was lost.
      EXPECT_GT(divide(1.0, 3.0), 1.0 / 3.0) << round; // still rounding upwards
      // A second fault of another kind in the same round needs the traps to be on again after the
      // first.
      EXPECT_THROW(divide(0.0, 0.0), FP_exception) << round;
    }
  }
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  std::fesetround(FE_TONEAREST);
  expectNoTraps();
}

TEST(AsyncExceptionEnabler, EverySecondScopeTrapsAgain)
{
  for (int scope = 0; scope < 4; ++scope) {
    {
      AsyncExceptionEnabler enabler;
      EXPECT_THROW(divide(2.0, 0.0), FP_exception) << scope;
    }
    // Besides checking the masks, this leaves the zero-divide flag raised, so the next scope opens
    // with a stale flag as well.
    EXPECT_TRUE(std::isinf(divide(2.0, 0.0))) << scope;
  }
}

// A sticky flag from masked code must not fire once its trap is unmasked, and must be visible
// again when the scope ends.
TEST(AsyncExceptionEnabler, FlagsRaisedBeforeTheScopeNeitherFireNorGetLost)
{
  divide(1.0, 0.0);
  divideLong(1.0L, 0.0L); // leaves the x87 zero-divide flag raised too
  ASSERT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
  {
    AsyncExceptionEnabler enabler;
    EXPECT_EQ(FpUnit::status(), 0u);
    // The x87 unit reports a pending unmasked exception at a following x87 instruction, so a flag
    // left over from before would trap here. The quotient 0.75 is exact and raises nothing itself.
    EXPECT_EQ(divideLong(3.0L, 4.0L), 0.75L); // next x87 instruction: no stale trap
    EXPECT_EQ(divide(3.0, 4.0), 0.75);
    divide(1.0, 3.0); // inexact, masked
  }
  // The flags afterwards are the union of both sides: zero-divide from before the scope and
  // inexact from inside it. Nothing raised invalid.
  EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
  EXPECT_NE(std::fetestexcept(FE_INEXACT), 0);
  EXPECT_EQ(std::fetestexcept(FE_INVALID), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(AsyncExceptionEnabler, NullPointerReadBecomesSegvException)
{
  AsyncExceptionEnabler enabler;
  try {
    readAt(0);
    ADD_FAILURE() << "no exception";
  } catch (const SEGV_exception& e) {
    EXPECT_STREQ(e.what(), "ACCESS_VIOLATION");
    EXPECT_EQ(e.code(), 0xC0000005u);
    EXPECT_FALSE(e.IsWrite());
    EXPECT_EQ(e.BadAddress(), nullptr);
  }
  // The scope keeps working, for memory faults and traps alike.
  EXPECT_THROW(readAt(8), SEGV_exception);
  EXPECT_THROW(divide(1.0, 0.0), FP_exception);
}

#if defined(__x86_64__)
TEST(AsyncExceptionEnabler, WriteFaultTellsWriteAndAddress)
{
  AsyncExceptionEnabler enabler;
  try {
    // Low enough to lie in the unmapped first page, and non-zero so that the reported address
    // differs from a default null.
    writeAt(0x10, 1);
    ADD_FAILURE() << "no exception";
  } catch (const SEGV_exception& e) {
    EXPECT_TRUE(e.IsWrite());
    EXPECT_EQ(e.BadAddress(), reinterpret_cast<const void*>(0x10));
    EXPECT_NE(e.where(), nullptr);
  }
}

// The processor's integer and floating-point traps both arrive as SIGFPE, so the code has to tell
// them apart.
TEST(AsyncExceptionEnabler, IntegerDivideByZeroIsNotAFloatingPointException)
{
  AsyncExceptionEnabler enabler;
  try {
    divideInt(1, 0);
    ADD_FAILURE() << "no exception";
  } catch (const FP_exception&) {
    // This handler must stand before the AsyncException one: FP_exception derives from it and
    // would be caught there unnoticed.
    ADD_FAILURE() << "taken for a floating-point trap";
  } catch (const AsyncException& e) {
    EXPECT_STREQ(e.what(), "INT_DIVIDE_BY_ZERO");
    EXPECT_EQ(e.code(), 0xC0000094u);
  }
}
#endif

// Translators of the tests record what they saw.
std::uint32_t g_seenCode = 0;
// Compared with null and not dereferenced afterwards, since the record need not outlive the
// translator call.
const AsyncFault::Record* g_seenRecord = nullptr;
void* g_seenContext = nullptr;
// Shared by both translators; a test that counts calls resets it first.
int g_calls = 0;

// Unrelated to AsyncException, so catching it proves that the translator threw and not the default
// translation.
struct OwnFault
{
  std::uint32_t code;
};

// Stores what it saw before throwing, because nothing after the throw runs.
void throwingTranslator(std::uint32_t code, AsyncFault::Pointers* pointers)
{
  ++g_calls;
  g_seenCode = code;
  g_seenRecord = pointers->record;
  g_seenContext = pointers->context;
  throw OwnFault{code};
}

// Returns normally, which hands the fault on to the default translation.
void quietTranslator(std::uint32_t code, AsyncFault::Pointers*)
{
  ++g_calls;
  g_seenCode = code;
}

TEST(AsyncExceptionEnabler, TranslatorDecidesWhatIsThrown)
{
  g_calls = 0;
  {
    AsyncExceptionEnabler enabler(throwingTranslator);
    EXPECT_EQ(AsyncFault::translator(), throwingTranslator);
    try {
      divide(1.0, 0.0);
      ADD_FAILURE() << "no exception";
    } catch (const OwnFault& f) {
      EXPECT_EQ(f.code, 0xC000008Eu);
    }
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_seenCode, 0xC000008Eu);
    EXPECT_NE(g_seenRecord, nullptr);
    EXPECT_NE(g_seenContext, nullptr);
  }
  EXPECT_EQ(AsyncFault::translator(), nullptr);
}

TEST(AsyncExceptionEnabler, TranslatorThatReturnsLeavesTheDefaultTranslation)
{
  g_calls = 0;
  AsyncExceptionEnabler enabler(quietTranslator);
  EXPECT_THROW(divide(0.0, 0.0), FP_exception);
  EXPECT_THROW(readAt(0), SEGV_exception);
  // One call for each fault; the code kept is that of the later one, the access violation.
  EXPECT_EQ(g_calls, 2);
  EXPECT_EQ(g_seenCode, 0xC0000005u);
}

TEST(AsyncExceptionEnabler, NestedScopesRestoreTranslatorsButMaskEveryTrap)
{
  g_calls = 0;
  {
    AsyncExceptionEnabler outer(throwingTranslator);
    {
      AsyncExceptionEnabler inner(quietTranslator);
      EXPECT_EQ(AsyncFault::translator(), quietTranslator);
      // The inner translator is asked once and returns, so the default class arrives and not the
      // outer translator's OwnFault.
      EXPECT_THROW(divide(1.0, 0.0), FP_exception);
      EXPECT_EQ(g_calls, 1);
    }
    // Each scope's end masks every trap, also inside an outer scope.
    EXPECT_EQ(FpUnit::maskedExceptions(), unsigned(FpUnit::Fp_All));
    EXPECT_TRUE(std::isinf(divide(1.0, 0.0)));
    // The outer translator and fault handlers are back.
    EXPECT_EQ(AsyncFault::translator(), throwingTranslator);
    // A memory fault does not depend on the floating-point masks, so it can still show that the
    // outer translator works after the inner end has masked the traps.
    EXPECT_THROW(readAt(0), OwnFault);
    EXPECT_EQ(g_calls, 2);
  }
  EXPECT_EQ(AsyncFault::translator(), nullptr);
  // The masked 1 / 0 above left its flag raised.
  std::feclearexcept(FE_ALL_EXCEPT);
}

// The inner scope replaced throwingTranslator and the outer one replaced null. After the
// assignment the inner end installs null, although the outer scope is still open.
TEST(AsyncExceptionEnabler, AssignmentTakesTheReplacedTranslator)
{
  AsyncExceptionEnabler outer(throwingTranslator);
  {
    AsyncExceptionEnabler inner(quietTranslator);
    inner = outer; // inner now gives back what outer replaced
  }
  EXPECT_EQ(AsyncFault::translator(), nullptr);
}

// Signal actions in force before the tests' scopes.
int g_passedOn = 0;
// Returning is enough because the tests send these signals with raise(). After a real fault the
// same instruction would run again and fault again.
void countingHandler(int)
{
  ++g_passedOn;
}

// Puts a counting handler under the enablers for each of the three fault signals, so tests can see
// when a signal is passed on or an action is restored.
class SignalActions : public ::testing::Test
{
protected:
  // The index of a signal here is also the index of its saved action in myOriginal.
  static constexpr int signals[3] = {SIGFPE, SIGSEGV, SIGBUS};
  struct sigaction myOriginal[3];

  void SetUp() override
  {
    struct sigaction counting = {};
    // Installed without SA_SIGINFO, so sa_handler is the member in use and can be compared in
    // expectCountingHandlers().
    counting.sa_handler = countingHandler;
    sigemptyset(&counting.sa_mask);
    for (int i = 0; i < 3; ++i)
      sigaction(signals[i], &counting, &myOriginal[i]);
    g_passedOn = 0;
  }
  void TearDown() override
  {
    for (int i = 0; i < 3; ++i)
      sigaction(signals[i], &myOriginal[i], nullptr);
  }
  static void expectCountingHandlers()
  {
    for (int sig : signals) {
      // A null new action makes sigaction a pure query that leaves the handler in place.
      struct sigaction now;
      sigaction(sig, nullptr, &now);
      EXPECT_EQ(now.sa_handler, countingHandler) << sig;
    }
  }
};

TEST_F(SignalActions, ScopeEndPutsThePreviousHandlersBack)
{
  // The second pass shows that handlers can be installed again after a complete restore.
  for (int scope = 0; scope < 2; ++scope) {
    {
      AsyncExceptionEnabler outer;
      // Nested on purpose: the end of the inner scope must not lose the actions that the outer one
      // saved.
      AsyncExceptionEnabler inner;
      EXPECT_THROW(readAt(0), SEGV_exception);
    }
    expectCountingHandlers();
  }
}

TEST_F(SignalActions, SignalsThatAreNotFaultsGoToThePreviousHandler)
{
  AsyncExceptionEnabler enabler;
  // A raised signal carries no faulting instruction, so it must reach countingHandler instead of
  // becoming an exception.
  EXPECT_NO_THROW(raise(SIGSEGV));
  EXPECT_NO_THROW(raise(SIGFPE));
  EXPECT_EQ(g_passedOn, 2);
}

TEST_F(SignalActions, OtherThreadsKeepTheirTranslationAsBefore)
{
  AsyncExceptionEnabler enabler(quietTranslator);
  // Starts non-null, so the null expected below must have been written by the other thread.
  AsyncFault::Translator seen = quietTranslator;
  std::thread([&] {
    seen = AsyncFault::translator();
    // raise() signals the calling thread, which has no scope of its own even though the
    // process-wide handlers are installed.
    raise(SIGBUS); // outside any scope: handled as before
  }).join();
  EXPECT_EQ(seen, nullptr);
  EXPECT_EQ(g_passedOn, 1);
  // The thread that owns the scope still traps, and quietTranslator returns, so the default class
  // is thrown.
  EXPECT_THROW(divide(1.0, 0.0), FP_exception);
}
} // namespace

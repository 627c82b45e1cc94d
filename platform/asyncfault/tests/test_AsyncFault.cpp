// The fault layer without faults: codes by signal, the default translation and
// the per-thread translator.

#include "AsyncException.h"
#include "AsyncFault.h"
#include "FP_exception.h"
#include "FpUnit.h"
#include "SEGV_exception.h"

#include <csignal>
#include <gtest/gtest.h>
#include <thread>
#include <typeinfo>

namespace {
// Runs each row through codeFromSignal, which sees only the signal, its code and the pending
// floating-point flags. For FPE_FLTUND the flags decide: the denormal flag alone gives 0xC000008D,
// while underflow, both together or neither give 0xC0000093. SIGILL has no code here and yields 0.
TEST(AsyncFault, CodeOfEachFaultSignal)
{
  struct Case
  {
    int signal, signalCode;
    unsigned int pending;
    std::uint32_t code;
  } cases[] = {
      {SIGFPE, FPE_FLTDIV, FpUnit::Fp_ZeroDivide, 0xC000008E},
      {SIGFPE, FPE_FLTINV, FpUnit::Fp_Invalid, 0xC0000090},
      {SIGFPE, FPE_FLTOVF, 0, 0xC0000091},
      {SIGFPE, FPE_FLTRES, 0, 0xC000008F},
      {SIGFPE, FPE_FLTSUB, 0, 0xC000008C},
      {SIGFPE, FPE_INTDIV, 0, 0xC0000094},
      {SIGFPE, FPE_INTOVF, 0, 0xC0000095},
      // The kernel reports a denormal operand as an underflow.
      {SIGFPE, FPE_FLTUND, FpUnit::Fp_Denormal, 0xC000008D},
      {SIGFPE, FPE_FLTUND, FpUnit::Fp_Underflow, 0xC0000093},
      {SIGFPE, FPE_FLTUND, FpUnit::Fp_Underflow | FpUnit::Fp_Denormal, 0xC0000093},
      {SIGFPE, FPE_FLTUND, 0, 0xC0000093},
      // A code the kernel does not diagnose falls back on the context.
      {SIGFPE, 999, FpUnit::Fp_ZeroDivide | FpUnit::Fp_Inexact, 0xC000008E},
      {SIGFPE, 999, FpUnit::Fp_Denormal, 0xC000008D},
      {SIGFPE, 999, 0, 0},
      {SIGSEGV, SEGV_MAPERR, 0, 0xC0000005},
      {SIGSEGV, SEGV_ACCERR, 0, 0xC0000005},
      {SIGBUS, BUS_ADRALN, 0, 0x80000002},
      {SIGBUS, BUS_ADRERR, 0, 0xC0000006},
      {SIGILL, ILL_ILLOPC, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AsyncFault::codeFromSignal(c.signal, c.signalCode, c.pending), c.code) << c.signal << " " << c.signalCode << " " << c.pending;
}

// Code 0 and codes such as 0xC000008C, a floating-point signal's code in the test above, come out
// as the plain AsyncException base.
TEST(AsyncFault, DefaultTranslationPicksTheClassByCode)
{
  struct Case
  {
    std::uint32_t code;
    const std::type_info& type;
  } cases[] = {
      {0xC000008D, typeid(FP_exception)},   {0xC000008E, typeid(FP_exception)},   {0xC0000090, typeid(FP_exception)},
      {0xC0000092, typeid(FP_exception)},   {0xC0000093, typeid(FP_exception)},   {0xC0000005, typeid(SEGV_exception)},
      {0xC0000094, typeid(AsyncException)}, {0xC0000006, typeid(AsyncException)}, {0xC000008C, typeid(AsyncException)},
      {0, typeid(AsyncException)},
  };
  for (const Case& c : cases) {
    AsyncFault::Record record;
    record.code = c.code;
    try {
      AsyncFault::throwDefault(record);
    } catch (const AsyncException& e) {
      // Catching by reference keeps the dynamic type; a copy taken by value would make typeid
      // report AsyncException for every row.
      EXPECT_EQ(typeid(e), c.type) << std::hex << c.code;
      EXPECT_EQ(e.code(), c.code);
    }
  }
}

// The two translators do nothing because only their addresses are compared.
void translatorA(std::uint32_t, AsyncFault::Pointers*) {}
void translatorB(std::uint32_t, AsyncFault::Pointers*) {}

TEST(AsyncFault, TranslatorBelongsToTheThread)
{
  // Asserted, not just expected, since the results below assume that the thread starts without a
  // translator.
  ASSERT_EQ(AsyncFault::translator(), nullptr);
  EXPECT_EQ(AsyncFault::setTranslator(translatorA), nullptr);
  EXPECT_EQ(AsyncFault::translator(), translatorA);
  // Starts non-null so that a null afterwards must have been written by the other thread.
  AsyncFault::Translator seenElsewhere = translatorB;
  std::thread([&] { seenElsewhere = AsyncFault::translator(); }).join();
  EXPECT_EQ(seenElsewhere, nullptr);
  // setTranslator returns the one it replaces; setting null also leaves the thread clean for later
  // tests.
  EXPECT_EQ(AsyncFault::setTranslator(nullptr), translatorA);
  EXPECT_EQ(AsyncFault::translator(), nullptr);
}
} // namespace

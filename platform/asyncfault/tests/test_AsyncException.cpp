// Exceptions built from fault records: names by code, fields and copies.

#include "AsyncException.h"
#include "FP_exception.h"
#include "FaultingOps.h"
#include "FpUnit.h"
#include "SEGV_exception.h"

#include <cfenv>
#include <gtest/gtest.h>

namespace {
// Builds a record around a fixed, recognisable instruction address that is compared but never
// dereferenced. The info words matter to SEGV_exception alone and default to 0.
AsyncFault::Record recordOf(std::uint32_t code, std::uintptr_t info0 = 0, std::uintptr_t info1 = 0)
{
  AsyncFault::Record record;
  record.code = code;
  record.address = reinterpret_cast<const void*>(0x401000);
  record.infoCount = 2;
  record.info[0] = info0;
  record.info[1] = info1;
  return record;
}

// Spells the codes as literals instead of AsyncFault enumerators, so that a mistaken enumerator
// cannot agree with itself. The names go beyond that enum: BREAKPOINT and STACK_OVERFLOW, for
// example, have no enumerator there.
TEST(AsyncException, NameOfEveryCode)
{
  struct Case
  {
    std::uint32_t code;
    const char* name;
  } cases[] = {
      {0x80000002, "DATATYPE_MISALIGNMENT"},
      {0x80000003, "BREAKPOINT"},
      {0x80000004, "SINGLE_STEP"},
      {0xC0000005, "ACCESS_VIOLATION"},
      {0xC0000006, "IN_PAGE_ERROR"},
      {0xC000001D, "ILLEGAL_INSTRUCTION"},
      {0xC0000025, "NONCONTINUABLE_EXCEPTION"},
      {0xC0000026, "INVALID_DISPOSITION"},
      {0xC000008C, "ARRAY_BOUNDS_EXCEEDED"},
      {0xC000008D, "FLT_DENORMAL_OPERAND"},
      {0xC000008E, "FLT_DIVIDE_BY_ZERO"},
      {0xC000008F, "FLT_INEXACT_RESULT"},
      {0xC0000090, "FLT_INVALID_OPERATION"},
      {0xC0000091, "FLT_OVERFLOW"},
      {0xC0000092, "FLT_STACK_CHECK"},
      {0xC0000093, "FLT_UNDERFLOW"},
      {0xC0000094, "INT_DIVIDE_BY_ZERO"},
      {0xC0000095, "INT_OVERFLOW"},
      {0xC0000096, "PRIV_INSTRUCTION"},
      {0xC00000FD, "STACK_OVERFLOW"},
      // Not in the table, including neighbours of codes that are.
      {0, "UNKNOWN_EXCEPTION"},
      {0x80000001, "UNKNOWN_EXCEPTION"},
      {0xC0000004, "UNKNOWN_EXCEPTION"},
      {0xC0000097, "UNKNOWN_EXCEPTION"},
      {0xC00000FE, "UNKNOWN_EXCEPTION"},
      {0xFFFFFFFF, "UNKNOWN_EXCEPTION"},
  };
  for (const Case& c : cases) {
    // Floating-point codes are built as the plain base class here, so the floating-point unit is
    // not touched.
    const AsyncException e(recordOf(c.code));
    EXPECT_STREQ(e.what(), c.name) << std::hex << c.code;
    EXPECT_EQ(e.code(), c.code);
    EXPECT_EQ(e.where(), reinterpret_cast<const void*>(0x401000));
  }
}

// The specific name comes from the override of what(), while the text stored in std::runtime_error
// is the same for each code.
TEST(AsyncException, BaseMessageStaysTheGenericText)
{
  const AsyncException e(recordOf(0xC0000094));
  EXPECT_STREQ(e.what(), "INT_DIVIDE_BY_ZERO");
  EXPECT_STREQ(e.std::runtime_error::what(), "Asynchronous Win32 exception");
  // A handler that catches std::exception sees the specific name too, because what() is virtual.
  const std::exception& asStd = e;
  EXPECT_STREQ(asStd.what(), "INT_DIVIDE_BY_ZERO");
}

TEST(AsyncException, CopiesKeepEveryField)
{
  const AsyncException original(recordOf(0xC0000091));
  AsyncException copy(original);
  EXPECT_STREQ(copy.what(), "FLT_OVERFLOW");
  EXPECT_EQ(copy.code(), 0xC0000091u);
  EXPECT_EQ(copy.where(), original.where());

  // Starts from a code that differs from the original's, so the name and code read afterwards must
  // have come from the assignment.
  AsyncException assigned(recordOf(0x12345));
  assigned = original;
  EXPECT_STREQ(assigned.what(), "FLT_OVERFLOW");
  EXPECT_EQ(assigned.code(), 0xC0000091u);
  EXPECT_EQ(assigned.where(), original.where());
  EXPECT_STREQ(assigned.std::runtime_error::what(), "Asynchronous Win32 exception");
}

TEST(SEGV_exception, ReadsWriteFlagAndBadAddressFromTheRecord)
{
  const SEGV_exception write(recordOf(0xC0000005, 1, 0x10));
  EXPECT_STREQ(write.what(), "ACCESS_VIOLATION");
  EXPECT_TRUE(write.IsWrite());
  EXPECT_EQ(write.BadAddress(), reinterpret_cast<const void*>(0x10));

  // Only a first word of exactly 1 marks a write.
  for (std::uintptr_t word : {std::uintptr_t(0), std::uintptr_t(2), std::uintptr_t(8)}) {
    const SEGV_exception e(recordOf(0xC0000005, word, 0xdead0));
    EXPECT_FALSE(e.IsWrite()) << word;
    EXPECT_EQ(e.BadAddress(), reinterpret_cast<const void*>(0xdead0));
  }

  // The copy starts as a write at 0x10 and is then assigned a read at 0x20, so both fields have to
  // change.
  SEGV_exception copy(write);
  EXPECT_TRUE(copy.IsWrite());
  EXPECT_EQ(copy.BadAddress(), reinterpret_cast<const void*>(0x10));
  copy = SEGV_exception(recordOf(0xC0000005, 0, 0x20));
  EXPECT_FALSE(copy.IsWrite());
  EXPECT_EQ(copy.BadAddress(), reinterpret_cast<const void*>(0x20));
}

TEST(FP_exception, BuildingAndDestroyingCleanTheUnitCopyingDoesNot)
{
  // Upward rounding differs from the default, so a constructor that reset the rounding mode would
  // be noticed.
  std::fesetround(FE_UPWARD);
  FaultingOps::divide(1.0, 0.0); // masked: raises the zero-divide flag only
  ASSERT_NE(FpUnit::status() & FpUnit::Fp_ZeroDivide, 0u);
  const unsigned int masks = FpUnit::maskedExceptions();
  {
    // Construction has to clear the zero-divide flag raised above while leaving masks and rounding
    // as they were.
    FP_exception original(recordOf(0xC000008E));
    EXPECT_STREQ(original.what(), "FLT_DIVIDE_BY_ZERO");
    EXPECT_EQ(FpUnit::status(), 0u);
    EXPECT_EQ(std::fegetround(), FE_UPWARD); // the caller's mode survives
    EXPECT_EQ(FpUnit::maskedExceptions(), masks);

    {
      // Must be built before the 0 / 0 below: its constructor would wipe the invalid flag that the
      // copy and the assignment are expected to leave raised.
      FP_exception target(recordOf(0xC0000090));
      FaultingOps::divide(0.0, 0.0);
      FP_exception copy(original);
      EXPECT_EQ(copy.code(), 0xC000008Eu);
      EXPECT_NE(FpUnit::status() & FpUnit::Fp_Invalid, 0u);
      target = copy;
      EXPECT_STREQ(target.what(), "FLT_DIVIDE_BY_ZERO");
      EXPECT_NE(FpUnit::status() & FpUnit::Fp_Invalid, 0u);
    }
    // Both target and copy have been destroyed here, and the invalid flag went with them.
    EXPECT_EQ(FpUnit::status(), 0u); // the copy's end cleans like any other
    // Raises a flag again so that the end of original has something to clear.
    FaultingOps::divide(1.0, 0.0);
  }
  EXPECT_EQ(FpUnit::status(), 0u);
  // The rounding mode belongs to the thread, so later tests would inherit the upward one.
  std::fesetround(FE_TONEAREST);
}
} // namespace

/*
 * Gives a processor fault a readable name. The constructor takes code and address out of the
 * record and looks the name up in a fixed table, so the exception does not depend on the record,
 * which may be a local of the signal handler.
 */
#include "AsyncException.h"

namespace {
struct CodeName
{
  std::uint32_t code;
  const char* name;
};

constexpr CodeName codeNames[] = {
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
};

const char* nameOf(std::uint32_t code)
{
  for (const CodeName& entry : codeNames)
    if (entry.code == code)
      return entry.name;
  // A code outside the table still gets a text, so what() does not return null.
  return "UNKNOWN_EXCEPTION";
}
} // namespace

AsyncException::AsyncException(const AsyncFault::Record& record)
    : std::runtime_error("Asynchronous Win32 exception"), myWhere(record.address), myCode(record.code)
{
  // Points to a string literal, so copies of the exception can share it without owning anything.
  myName = nameOf(myCode);
}

AsyncException::~AsyncException() = default;

const char* AsyncException::what() const noexcept
{
  return myName;
}

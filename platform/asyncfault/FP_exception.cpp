/*
 * Both ends of the exception's life make the same two FpUnit calls, which drop raised flags and
 * empty the x87 stack.
 */
#include "FP_exception.h"

#include "FpUnit.h"

FP_exception::FP_exception(const AsyncFault::Record& record) : AsyncException(record)
{
  FpUnit::clearStatus();
  FpUnit::reinitialise();
}

FP_exception::~FP_exception()
{
  FpUnit::clearStatus();
  FpUnit::reinitialise();
}

#pragma once
// The floating-point setting of the rules application for one scope: rounding
// towards plus infinity and the zero-divide, invalid-operation and denormal
// traps on, so that an unguarded division or root stops with an FP_exception
// instead of going on with an infinity or a NaN. At its end the rounding mode
// in force before it is back and every trap is masked (AsyncExceptionEnabler).

#include "AsyncExceptionEnabler.h"

class TrapScope
{
public:
  TrapScope();
  // Faults of the scope go to the translator first, as in an
  // AsyncExceptionEnabler made with it.
  explicit TrapScope(AsyncFault::Translator translator);
  ~TrapScope();
  TrapScope(const TrapScope&) = delete;
  TrapScope& operator=(const TrapScope&) = delete;

private:
  int myRounding;
  AsyncExceptionEnabler myTraps;
};

#pragma once
// The floating-point setting of the rules application for one scope: rounding
// towards plus infinity and the zero-divide, invalid-operation and denormal
// traps on, so that an unguarded division or root fails the test with an
// FP_exception instead of passing with an infinity or a NaN.

#include "AsyncExceptionEnabler.h"

#include <cfenv>

class TrapScope
{
public:
  TrapScope() : myRounding(std::fegetround()) { std::fesetround(FE_UPWARD); }
  ~TrapScope() { std::fesetround(myRounding); }
  TrapScope(const TrapScope&) = delete;
  TrapScope& operator=(const TrapScope&) = delete;

private:
  int myRounding;
  AsyncExceptionEnabler myTraps;
};

#pragma once
// The program's busy flag set while a form fills its own controls, so that
// their handlers do not take the filling for the user's edits; the flag
// comes back as it was.

#include "SuiteProgram.h"

class BusyFlagScope
{
public:
  BusyFlagScope() : myWas(SuiteProgram::state().Busy) { SuiteProgram::state().Busy = -1; }
  ~BusyFlagScope() { SuiteProgram::state().Busy = myWas; }
  BusyFlagScope(const BusyFlagScope&) = delete;
  BusyFlagScope& operator=(const BusyFlagScope&) = delete;

  // The user's edits are ignored while the flag is set.
  static bool busy() { return SuiteProgram::state().Busy != 0; }

private:
  std::int16_t myWas;
};

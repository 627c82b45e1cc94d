#pragma once
// The floating-point setting of the rules application's own computations: the
// import of a section and the rule calculation run rounding towards plus
// infinity, with the zero-divide, invalid-operation and denormal-operand
// traps unmasked, so that a division by zero or the root of a negative number
// fails with an FP_exception naming the fault instead of going on with an
// infinity or a NaN.
//
// The setting holds only inside a WSP_ComputeScope. Qt is built without the
// unwinding tables that let an exception leave a trapping instruction, so a
// trap inside Qt's own code (layout, painting) would end the process; the
// windows and the event loop therefore run in the default setting (round to
// nearest, every trap masked), and a computation that calls back into Qt (a
// message posted during the calculation is shown at once in the message
// window) does so inside a WSP_QtCallScope. docs/kvb-rules.md says more.
//
// The setting is the application's TrapScope; compute scopes nest, and only
// the outermost one switches the setting.
#include "TrapScope.h"

#include <memory>

class WSP_ComputeScope
{
public:
  WSP_ComputeScope();
  ~WSP_ComputeScope();
  WSP_ComputeScope(const WSP_ComputeScope&) = delete;
  WSP_ComputeScope& operator=(const WSP_ComputeScope&) = delete;

  // Whether the calling code runs inside a compute scope.
  static bool active() { return smy_depth > 0; }

private:
  std::unique_ptr<TrapScope> mySetting; // only in the outermost scope
  static int smy_depth;
};

// Qt's setting for a call from a computation back into Qt: every trap masked
// and round to nearest while it lives; the computation's masks, rounding and
// raised flags come back when it ends.
class WSP_QtCallScope
{
public:
  WSP_QtCallScope();
  ~WSP_QtCallScope();
  WSP_QtCallScope(const WSP_QtCallScope&) = delete;
  WSP_QtCallScope& operator=(const WSP_QtCallScope&) = delete;

private:
  unsigned int myMasked;
  unsigned int myFlags;
  int myRounding;
};

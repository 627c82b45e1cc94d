#pragma once
// Scope guard of processor faults: while it lives, faults of the thread that
// made it become exceptions (through the given translator, or else as
// FP_exception, SEGV_exception or AsyncException), and the zero-divide,
// invalid-operation and denormal-operand floating-point traps are unmasked
// (overflow, underflow and inexact stay masked). When it ends every
// floating-point trap is masked, whatever was in force before, and the
// translator and fault handlers it replaced are back. The rounding mode is
// never touched.

#include "AsyncFault.h"

class AsyncExceptionEnabler
{
public:
  AsyncExceptionEnabler();
  explicit AsyncExceptionEnabler(AsyncFault::Translator translator);
  // A copy would put the replaced handlers back twice.
  AsyncExceptionEnabler(const AsyncExceptionEnabler&) = delete;
  // Takes the other's replaced translator and control word.
  AsyncExceptionEnabler& operator=(const AsyncExceptionEnabler& other);
  ~AsyncExceptionEnabler();

private:
  AsyncFault::Translator myPreviousTranslator = nullptr;
  unsigned int myControlWord = 0; // the exception masks set for the scope (FpUnit bits)
  AsyncFault::SignalHooks myHooks;
  unsigned int myOuterFlags = 0; // flags raised before the scope, raised again after it
};

#pragma once
// The calling thread's floating-point exception masks and status flags, in one
// bit layout for every platform. glibc's <fenv.h> knows no denormal-operand
// exception; on x86-64 it is handled here through MXCSR and the x87 control
// word. Elsewhere the denormal bit always reads as masked and not raised, and
// traps the hardware cannot deliver stay masked.

namespace FpUnit {
enum Exception : unsigned int {
  Fp_Invalid = 0x01,
  Fp_Denormal = 0x02,
  Fp_ZeroDivide = 0x04,
  Fp_Overflow = 0x08,
  Fp_Underflow = 0x10,
  Fp_Inexact = 0x20,
  Fp_All = 0x3f
};

// Exceptions that do not trap.
unsigned int maskedExceptions();
// Masks exactly the given exceptions, unmasks the others, and returns the
// masks now in force (the control word of the scope).
unsigned int setMaskedExceptions(unsigned int masked);

// Raised (sticky) exception flags.
unsigned int status();
// Raises the given flags without trapping; call with those exceptions masked.
void addStatus(unsigned int raised);
// Clears every exception flag.
void clearStatus();
// Brings the unit back to a clean state (no flags, nothing pending, an empty
// x87 register stack) keeping the thread's masks and rounding mode.
void reinitialise();

// Unmasked exceptions raised in an interrupted context (a ucontext_t), which
// is what made it trap; 0 where the context cannot be read.
unsigned int pendingTraps(const void* context);
// Called by a fault handler that leaves by throwing: the kernel gives a
// handler a fresh floating-point state and throwing skips the return that
// would reload the interrupted one, so this puts the interrupted thread's
// masks and rounding mode back in force. With dropPending, the raised flags
// are cleared both in force and in the context, so that nothing re-fires.
void resumeFromContext(void* context, bool dropPending);
// Masks the given exceptions in an interrupted context, so that the trapping
// instruction, executed again when the handler returns, completes with its
// default result (an infinity or a NaN); the flags stay raised. Returns false
// where the context cannot be written.
bool maskInContext(void* context, unsigned int traps);

// Every trap masked for one scope, for code that reads numbers from outside
// (a file, a line typed): the library's conversion computes with denormals
// and overflows at the ends of the range, and a value read is checked before
// it is used. The caller's masks and raised flags come back at its end.
class AllMasked
{
public:
  AllMasked() : myMasks(maskedExceptions()), myFlags(status()) { setMaskedExceptions(Fp_All); }
  ~AllMasked()
  {
    clearStatus();
    addStatus(myFlags);
    setMaskedExceptions(myMasks);
  }
  AllMasked(const AllMasked&) = delete;
  AllMasked& operator=(const AllMasked&) = delete;

private:
  unsigned int myMasks;
  unsigned int myFlags;
};
} // namespace FpUnit

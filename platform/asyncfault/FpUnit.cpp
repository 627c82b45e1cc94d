#include "FpUnit.h"

#include <cfenv>

#if defined(__x86_64__)
#include <ucontext.h>
#endif

namespace FpUnit {
namespace {
struct FeBit
{
  unsigned int ours;
  int fe;
};
constexpr FeBit feBits[] = {{Fp_Invalid, FE_INVALID},
                            {Fp_ZeroDivide, FE_DIVBYZERO},
                            {Fp_Overflow, FE_OVERFLOW},
                            {Fp_Underflow, FE_UNDERFLOW},
                            {Fp_Inexact, FE_INEXACT}};

int toFe(unsigned int bits)
{
  int fe = 0;
  for (const FeBit& b : feBits)
    if (bits & b.ours)
      fe |= b.fe;
  return fe;
}

[[maybe_unused]] unsigned int fromFe(int fe)
{
  unsigned int bits = 0;
  for (const FeBit& b : feBits)
    if (fe & b.fe)
      bits |= b.ours;
  return bits;
}

#if defined(__x86_64__)
// MXCSR keeps the flags in bits 0-5 and the masks in bits 7-12, in our order;
// the x87 status and control words keep them in bits 0-5.
constexpr unsigned int mxcsrMaskShift = 7;
constexpr unsigned short x87StatusPending = 0x80ff; // flags, stack fault, error summary, busy

unsigned int readMxcsr()
{
  unsigned int v;
  asm volatile("stmxcsr %0" : "=m"(v));
  return v;
}

void writeMxcsr(unsigned int v)
{
  asm volatile("ldmxcsr %0" : : "m"(v));
}

unsigned short readX87Control()
{
  unsigned short v;
  asm volatile("fnstcw %0" : "=m"(v));
  return v;
}

void writeX87Control(unsigned short v)
{
  asm volatile("fldcw %0" : : "m"(v));
}

unsigned short readX87Status()
{
  unsigned short v;
  asm volatile("fnstsw %0" : "=m"(v));
  return v;
}

// Empties the x87 unit (flags, pending exceptions, register stack) and sets its
// control word.
void resetX87(unsigned short control)
{
  asm volatile("fninit");
  writeX87Control(control);
}

// The denormal-operand mask, which <fenv.h> does not reach.
void setDenormalMasked(bool masked)
{
  const unsigned int mxcsr = readMxcsr();
  const unsigned int dm = unsigned(Fp_Denormal) << mxcsrMaskShift;
  writeMxcsr(masked ? (mxcsr | dm) : (mxcsr & ~dm));
  const unsigned short cw = readX87Control();
  writeX87Control(masked ? (cw | Fp_Denormal) : (cw & ~Fp_Denormal));
}

_libc_fpstate* fpStateOf(const void* context)
{
  return context ? static_cast<const ucontext_t*>(context)->uc_mcontext.fpregs : nullptr;
}
#endif
} // namespace

unsigned int maskedExceptions()
{
#if defined(__x86_64__)
  return (readMxcsr() >> mxcsrMaskShift) & Fp_All;
#else
  return Fp_All & ~fromFe(fegetexcept());
#endif
}

unsigned int setMaskedExceptions(unsigned int masked)
{
  masked &= Fp_All;
  fedisableexcept(toFe(masked));
  feenableexcept(toFe(~masked & Fp_All));
#if defined(__x86_64__)
  setDenormalMasked(masked & Fp_Denormal);
#endif
  return maskedExceptions();
}

unsigned int status()
{
#if defined(__x86_64__)
  return (readMxcsr() | readX87Status()) & Fp_All;
#else
  return fromFe(fetestexcept(FE_ALL_EXCEPT));
#endif
}

void addStatus(unsigned int raised)
{
#if defined(__x86_64__)
  writeMxcsr(readMxcsr() | (raised & Fp_All));
#else
  feraiseexcept(toFe(raised));
#endif
}

void clearStatus()
{
#if defined(__x86_64__)
  asm volatile("fnclex");
  writeMxcsr(readMxcsr() & ~Fp_All);
#else
  feclearexcept(FE_ALL_EXCEPT);
#endif
}

void reinitialise()
{
#if defined(__x86_64__)
  // The x86-64 calling convention leaves the x87 stack empty across calls, so
  // emptying it here loses nothing of the caller's.
  resetX87(readX87Control());
  writeMxcsr(readMxcsr() & ~Fp_All);
#else
  feclearexcept(FE_ALL_EXCEPT);
#endif
}

unsigned int pendingTraps(const void* context)
{
#if defined(__x86_64__)
  const _libc_fpstate* fp = fpStateOf(context);
  if (!fp)
    return 0;
  const unsigned int sse = fp->mxcsr & ~(fp->mxcsr >> mxcsrMaskShift);
  const unsigned int x87 = fp->swd & ~fp->cwd;
  return (sse | x87) & Fp_All;
#else
  (void)context;
  return 0;
#endif
}

void resumeFromContext(void* context, bool dropPending)
{
#if defined(__x86_64__)
  _libc_fpstate* fp = fpStateOf(context);
  if (!fp)
    return;
  if (dropPending) {
    fp->mxcsr &= ~unsigned(Fp_All);
    fp->swd &= static_cast<unsigned short>(~x87StatusPending);
  }
  // The x87 flags of the context are not carried over: only code that has
  // trapped leaves any, and those are the ones to drop.
  resetX87(fp->cwd);
  writeMxcsr(fp->mxcsr);
#else
  (void)context;
  if (dropPending)
    feclearexcept(FE_ALL_EXCEPT);
#endif
}

bool maskInContext(void* context, unsigned int traps)
{
#if defined(__x86_64__)
  _libc_fpstate* fp = fpStateOf(context);
  if (!fp)
    return false;
  traps &= Fp_All;
  fp->mxcsr |= traps << mxcsrMaskShift;
  fp->cwd |= static_cast<unsigned short>(traps);
  // A masked x87 exception must not stay pending: clear the error summary and
  // busy bits, keep the flags.
  fp->swd &= static_cast<unsigned short>(~0x8080u);
  return true;
#else
  (void)context;
  (void)traps;
  return false;
#endif
}
} // namespace FpUnit

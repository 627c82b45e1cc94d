#include "AsyncFault.h"

#include "AsyncException.h"
#include "FP_exception.h"
#include "FpUnit.h"
#include "SEGV_exception.h"

#include <ucontext.h>

namespace AsyncFault {
namespace {
// Plain thread-local words, readable from a signal handler without any
// initialisation on first use.
thread_local Translator t_translator = nullptr;
thread_local int t_scopes = 0; // scopes of this thread whose hooks are installed

constexpr int hookedSignals[3] = {SIGFPE, SIGSEGV, SIGBUS};

// What the first of our handlers replaced: the action for threads outside
// every scope and for signals that are not faults.
struct sigaction g_outside[3];

int slotOf(int signal)
{
  for (int i = 0; i < 3; ++i)
    if (hookedSignals[i] == signal)
      return i;
  return 0;
}

bool isFault(const siginfo_t* info)
{
  return info != nullptr && info->si_code > 0;
}

const void* instructionOf(const void* context)
{
#if defined(__x86_64__)
  if (context)
    return reinterpret_cast<const void*>(static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#endif
  (void)context;
  return nullptr;
}

bool isWriteAccess(const void* context)
{
#if defined(__x86_64__)
  // Bit 1 of the page-fault error code marks a write.
  if (context)
    return (static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_ERR] & 2) != 0;
#endif
  (void)context;
  return false;
}

// Fault codes of raised exceptions, in the order the kernel picks one.
struct TrapCode
{
  unsigned int trap;
  std::uint32_t code;
};
constexpr TrapCode trapCodes[] = {{FpUnit::Fp_Invalid, Code_FltInvalidOperation}, {FpUnit::Fp_ZeroDivide, Code_FltDivideByZero},
                                  {FpUnit::Fp_Overflow, Code_FltOverflow},        {FpUnit::Fp_Underflow, Code_FltUnderflow},
                                  {FpUnit::Fp_Denormal, Code_FltDenormalOperand}, {FpUnit::Fp_Inexact, Code_FltInexactResult}};

std::uint32_t codeFromTraps(unsigned int traps)
{
  for (const TrapCode& t : trapCodes)
    if (traps & t.trap)
      return t.code;
  return 0;
}

Record recordOf(int signal, const siginfo_t& info, const void* context, unsigned int pendingTraps)
{
  Record record;
  record.code = codeFromSignal(signal, info.si_code, pendingTraps);
  if (signal == SIGFPE) {
    record.address = info.si_addr; // the instruction
  } else {
    record.address = instructionOf(context);
    record.infoCount = 2;
    record.info[0] = isWriteAccess(context) ? 1 : 0;
    record.info[1] = reinterpret_cast<std::uintptr_t>(info.si_addr);
  }
  return record;
}

// Gives the signal to the action that was in force before our hooks.
void passOn(int signal, siginfo_t* info, void* context)
{
  const struct sigaction& before = g_outside[slotOf(signal)];
  if (before.sa_flags & SA_SIGINFO) {
    if (before.sa_sigaction) {
      before.sa_sigaction(signal, info, context);
      return;
    }
  } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
    before.sa_handler(signal);
    return;
  } else if (before.sa_handler == SIG_IGN && !isFault(info)) {
    return;
  }
  // The default action (a fault cannot be ignored): a fault re-executes the
  // faulting instruction on return and ends the process as it would have
  // without us; a sent signal is sent again.
  struct sigaction dfl = {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(signal, &dfl, nullptr);
  if (!isFault(info))
    raise(signal);
}

// No signal is blocked while it runs (SA_NODEFER, empty mask), so leaving it
// by an exception leaves the thread's signal mask as it was.
void onFault(int signal, siginfo_t* info, void* context)
{
  if (t_scopes == 0 || !isFault(info)) {
    passOn(signal, info, context);
    return;
  }
  const unsigned int pending = FpUnit::pendingTraps(context);
  FpUnit::resumeFromContext(context, signal == SIGFPE);
  const Record record = recordOf(signal, *info, context, pending);
  Pointers pointers;
  pointers.record = &record;
  pointers.context = context;
  if (Translator translator = t_translator)
    translator(record.code, &pointers);
  throwDefault(record);
}

bool isOurs(const struct sigaction& action)
{
  return (action.sa_flags & SA_SIGINFO) && action.sa_sigaction == onFault;
}
} // namespace

Translator setTranslator(Translator translator)
{
  Translator previous = t_translator;
  t_translator = translator;
  return previous;
}

Translator translator()
{
  return t_translator;
}

std::uint32_t codeFromSignal(int signal, int signalCode, unsigned int pendingTraps)
{
  switch (signal) {
  case SIGFPE:
    switch (signalCode) {
    case FPE_INTDIV:
      return Code_IntDivideByZero;
    case FPE_INTOVF:
      return Code_IntOverflow;
    case FPE_FLTDIV:
      return Code_FltDivideByZero;
    case FPE_FLTOVF:
      return Code_FltOverflow;
    case FPE_FLTUND:
      // The kernel reports a denormal operand as an underflow.
      return (pendingTraps & FpUnit::Fp_Underflow) || !(pendingTraps & FpUnit::Fp_Denormal) ? Code_FltUnderflow : Code_FltDenormalOperand;
    case FPE_FLTRES:
      return Code_FltInexactResult;
    case FPE_FLTINV:
      return Code_FltInvalidOperation;
    case FPE_FLTSUB:
      return Code_ArrayBoundsExceeded;
    default:
      return codeFromTraps(pendingTraps);
    }
  case SIGSEGV:
    return Code_AccessViolation;
  case SIGBUS:
    return signalCode == BUS_ADRALN ? Code_DatatypeMisalignment : Code_InPageError;
  default:
    return 0;
  }
}

void throwDefault(const Record& record)
{
  if (record.code >= Code_FltDenormalOperand && record.code <= Code_FltUnderflow)
    throw FP_exception(record);
  if (record.code == Code_AccessViolation)
    throw SEGV_exception(record);
  throw AsyncException(record);
}

void SignalHooks::install()
{
  if (myInstalled)
    return;
  struct sigaction ours = {};
  ours.sa_sigaction = onFault;
  ours.sa_flags = SA_SIGINFO | SA_NODEFER;
  sigemptyset(&ours.sa_mask);
  for (int i = 0; i < 3; ++i) {
    sigaction(hookedSignals[i], &ours, &mySaved[i]);
    if (!isOurs(mySaved[i]))
      g_outside[i] = mySaved[i];
  }
  ++t_scopes;
  myInstalled = true;
}

void SignalHooks::restore()
{
  if (!myInstalled)
    return;
  --t_scopes;
  for (int i = 0; i < 3; ++i)
    sigaction(hookedSignals[i], &mySaved[i], nullptr);
  myInstalled = false;
}
} // namespace AsyncFault

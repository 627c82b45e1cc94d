#include "AsyncFault.h"

#include "AsyncException.h"
#include "FP_exception.h"
#include "FpUnit.h"
#include "SEGV_exception.h"

#include <dlfcn.h>
#include <link.h>
#include <mutex>
#include <string_view>
#include <ucontext.h>

namespace AsyncFault {
namespace {
// Plain thread-local words, readable from a signal handler without any
// initialisation on first use.
thread_local Translator t_translator = nullptr;
thread_local int t_scopes = 0; // scopes of this thread whose hooks are installed
// A floating-point fault of foreign code, waiting for throwDeferred().
thread_local bool t_hasDeferred = false;
thread_local Record t_deferred;
thread_local unsigned int t_deferredTraps = 0; // the traps masked for it (FpUnit bits)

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

// The executable segments of this program's own code: the program itself and
// the shared libraries beside this one, all built with -fnon-call-exceptions.
// Collected once, before the first hooks are installed, and only read by the
// handler.
struct CodeRange
{
  std::uintptr_t begin = 0, end = 0;
};
constexpr int maxOwnRanges = 128;
CodeRange g_own[maxOwnRanges];
int g_ownCount = 0;
std::once_flag g_ownCollected;

std::string_view folderOf(std::string_view path)
{
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

int noteIfOwn(struct dl_phdr_info* object, std::size_t, void* ourFolder)
{
  const std::string_view name = object->dlpi_name ? object->dlpi_name : "";
  const std::string_view folder = *static_cast<const std::string_view*>(ourFolder);
  const bool own = name.empty() || (!folder.empty() && folderOf(name) == folder);
  if (!own)
    return 0;
  for (int i = 0; i < object->dlpi_phnum && g_ownCount < maxOwnRanges; ++i) {
    const ElfW(Phdr)& segment = object->dlpi_phdr[i];
    if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X)) {
      const std::uintptr_t begin = object->dlpi_addr + segment.p_vaddr;
      g_own[g_ownCount++] = CodeRange{begin, begin + segment.p_memsz};
    }
  }
  return 0;
}

void collectOwnCode()
{
  Dl_info self = {};
  std::string_view folder;
  if (dladdr(reinterpret_cast<void*>(&collectOwnCode), &self) != 0 && self.dli_fname)
    folder = folderOf(self.dli_fname);
  dl_iterate_phdr(noteIfOwn, &folder);
}

bool isOwnCode(const void* instruction)
{
  if (g_ownCount == 0 || instruction == nullptr)
    return true; // nothing known: throw where the fault is, as before
  const auto at = reinterpret_cast<std::uintptr_t>(instruction);
  for (int i = 0; i < g_ownCount; ++i)
    if (at >= g_own[i].begin && at < g_own[i].end)
      return true;
  return false;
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
  if (signal == SIGFPE && pending != 0 && !isOwnCode(instructionOf(context)) && FpUnit::maskInContext(context, pending)) {
    // Foreign code: let it finish with the default result (see
    // throwDeferred); the first fault is the one reported.
    if (!t_hasDeferred) {
      t_deferred = recordOf(signal, *info, context, pending);
      t_hasDeferred = true;
    }
    t_deferredTraps |= pending;
    return;
  }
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

bool hasDeferred()
{
  return t_hasDeferred;
}

void throwDeferred()
{
  if (!t_hasDeferred)
    return;
  const Record record = t_deferred;
  const unsigned int traps = t_deferredTraps;
  t_hasDeferred = false;
  t_deferredTraps = 0;
  // The flags raised while the traps were masked must not fire once they are
  // unmasked again.
  FpUnit::clearStatus();
  if (t_scopes > 0)
    FpUnit::setMaskedExceptions(FpUnit::maskedExceptions() & ~traps);
  Pointers pointers;
  pointers.record = &record;
  if (Translator translator = t_translator)
    translator(record.code, &pointers);
  throwDefault(record);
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
  std::call_once(g_ownCollected, collectOwnCode);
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
  if (--t_scopes == 0) {
    t_hasDeferred = false;
    t_deferredTraps = 0;
  }
  for (int i = 0; i < 3; ++i)
    sigaction(hookedSignals[i], &mySaved[i], nullptr);
  myInstalled = false;
}
} // namespace AsyncFault

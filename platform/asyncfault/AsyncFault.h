#pragma once
// Our own layer for processor faults: a fault of the running code (a memory
// access violation, a floating-point or integer arithmetic trap) reaches a
// signal handler, which describes it in a Record with a numeric fault code and
// hands it to the calling thread's translator; the translator, or failing it
// the default translation, throws a C++ exception out of the faulting
// instruction (everything is built with -fnon-call-exceptions).
//
// The handlers are installed only while an AsyncExceptionEnabler lives; the
// translator is per thread.

#include <csignal>
#include <cstdint>

namespace AsyncFault {
// What is known of one fault.
struct Record
{
  std::uint32_t code = 0;          // fault code (see AsyncException for the names)
  const void* address = nullptr;   // the instruction at fault, when known
  std::uint32_t infoCount = 0;     // number of meaningful words in info
  std::uintptr_t info[2] = {0, 0}; // memory faults: [0] 1 for a write, else 0; [1] the address accessed
};

// What a translator receives: the record and the interrupted thread's
// ucontext_t (may be null).
struct Pointers
{
  const Record* record = nullptr;
  void* context = nullptr;
};

// A translator usually throws; when it returns, the default translation
// throws instead, so a fault never resumes.
using Translator = void (*)(std::uint32_t code, Pointers* pointers);

// Fault codes produced on this platform.
enum Code : std::uint32_t {
  Code_DatatypeMisalignment = 0x80000002,
  Code_AccessViolation = 0xC0000005,
  Code_InPageError = 0xC0000006,
  Code_FltDenormalOperand = 0xC000008D,
  Code_FltDivideByZero = 0xC000008E,
  Code_FltInexactResult = 0xC000008F,
  Code_FltInvalidOperation = 0xC0000090,
  Code_FltOverflow = 0xC0000091,
  Code_FltUnderflow = 0xC0000093,
  Code_ArrayBoundsExceeded = 0xC000008C,
  Code_IntDivideByZero = 0xC0000094,
  Code_IntOverflow = 0xC0000095
};

// Installs the calling thread's translator (null: default translation only)
// and returns the one it replaces.
Translator setTranslator(Translator translator);
Translator translator();

// Fault code of a fault signal. pendingTraps (FpUnit bits) are the unmasked
// floating-point exceptions raised in the interrupted context; they tell a
// denormal operand from an underflow, which the kernel reports alike.
// Returns 0 for what this layer does not name.
std::uint32_t codeFromSignal(int signal, int signalCode, unsigned int pendingTraps = 0);

// A floating-point trap inside code that an exception cannot leave (the C
// maths library, Qt and every other library that is not this program's own:
// they are built without -fnon-call-exceptions, and a C++ caller of a
// noexcept C function ends in std::terminate when an exception comes out of
// it) is not thrown where it happens. The handler masks the trapping
// exceptions in the interrupted context, the library's function completes
// with the default result (an infinity or a NaN), and the fault waits in the
// thread. throwDeferred() then unmasks those traps again and throws the
// waiting fault as the handler would have; computations call it where they
// can fail (after each step). A fault still waiting when the thread's last
// scope ends is dropped with the scope's setting.
bool hasDeferred();
void throwDeferred();

// Throws the exception class that fits the record's code: FP_exception for
// floating-point codes, SEGV_exception for an access violation,
// AsyncException otherwise.
[[noreturn]] void throwDefault(const Record& record);

// The fault handlers of one scope: install() puts ours in place of the
// signal actions in force, restore() puts those back. Scopes of one thread
// nest; a thread outside every scope sees the actions that ours replaced.
class SignalHooks
{
public:
  void install();
  void restore();

private:
  struct sigaction mySaved[3] = {};
  bool myInstalled = false;
};
} // namespace AsyncFault

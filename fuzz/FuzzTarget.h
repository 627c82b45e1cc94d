#pragma once
// One input of the fuzz driver, run as the rules application runs a file:
// the section item imported into a fresh ship and, when the import accepts
// it, the complete rule calculation with the default options, both under
// rounding towards plus infinity with the floating-point traps on.
//
// What is sound: the import either succeeds or refuses the file with a text
// exception; the calculation either ends or throws a text exception that is
// the last error it logged. Anything else is a finding: another exception
// leaving either, an access violation turned into an exception, a failure
// not logged, or memory running out (in the worker's limited address space)
// in either. Crashes and hangs are caught by the supervising process, not
// here.

#include <cstdint>
#include <string>

namespace FuzzTarget {
enum class Stage {
  Refused,    // the import refused the file
  Calculated, // imported, and the calculation ended without a failure
  Stopped,    // imported, and the calculation stopped with a logged text
  Finding     // something unsound: see the text
};

struct Outcome
{
  Stage stage = Stage::Refused;
  std::string text;     // the failure's text, or what is wrong
  bool trapped = false; // a floating-point trap was caught on the way
};

// Runs the item of the file. The model registry is emptied before and after.
Outcome run(const std::string& path, std::uint32_t item);

// Names the exception being handled, for a finding: "<where> let ... escape".
std::string escaped(const char* where);
} // namespace FuzzTarget

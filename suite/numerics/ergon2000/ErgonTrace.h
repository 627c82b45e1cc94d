#pragma once
// The trace of one ultimate strength computation: a plain text log for the
// engineer, the file "33" in the user's own temporary folder (SafeFile::
// privateTempFolder), replaced by every
// computation. Each line is a label followed by its values, separated by
// blanks; numbers are written round-to-nearest whatever mode the computation
// runs in. A trace that cannot be opened is skipped: it is a log, not data.

#include "ErgonElements.h"
#include "NearestRounding.h"

#include <fstream>
#include <string>
#include <string_view>

namespace Ergon2000 {
class ErgonTrace
{
public:
  // The trace file of the user's temporary folder, opened anew.
  ErgonTrace();
  explicit ErgonTrace(const std::string& path);

  const std::string& path() const { return path_; }

  template <class... Values> void line(std::string_view label, const Values&... values)
  {
    if (!out_)
      return;
    const NearestRounding nearest;
    out_ << label;
    ((out_ << ' ', write(values)), ...);
    out_ << '\n';
  }

  // The path of the trace file: the user's temporary folder followed by "33".
  static std::string tracePath();

private:
  void write(double value);
  void write(float value) { write(double(value)); }
  void write(int value) { out_ << value; }
  void write(long value) { out_ << value; }
  void write(const char* text) { out_ << text; }
  void write(const std::string& text) { out_ << text; }

  std::string path_;
  std::ofstream out_;
};

// The element listing: every element with its material, geometry, links and
// the quantities of its kind.
void writeElementListing(ErgonTrace& trace, const ElementTable& elements);
} // namespace Ergon2000

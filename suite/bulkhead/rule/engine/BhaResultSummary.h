#pragma once
// The whole of a bulkhead calculation's results as text: per chosen
// bulkhead its strakes with their plate panels and loads, its ordinary
// stiffeners with their spans and loads, the renewal values of a run that
// asked for them, and the messages the run logged. The test driver prints
// it, the program writes it beside the trace files. Numbers are written
// with a point whatever the user's language.

#include "BhaRecord.h"
#include "BhaResultRecord.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Septrule::BhaResultSummary {

inline constexpr const char* SummaryName = "Bha_Summary.txt";

// `value` with `decimals` digits after the point (a very large value, as
// the 1e38 of a zero divisor, in exponent form), never "-0".
std::string Number(double value, int decimals);

void Print(std::ostream& out, const BhaRecord& bha, const BhaResults& results, const std::vector<std::string>& messages);

} // namespace Septrule::BhaResultSummary

namespace Septrule {

// Every message the main window's list receives while it lives, also those
// the list has already let go of (it keeps only its newest lines). It takes
// the list's change handler and leaves none when it goes: one at a time, in
// a program or test that sets no handler of its own meanwhile. When the
// list is full of one text, one more of the same changes nothing it can see
// and is missed.
class MessageRecorder
{
public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  const std::vector<std::string>& messages() const { return myMessages; }
  // Also told of each status text shown, as the line reads it.
  void setStatusObserver(std::function<void(const std::string&)> observer) { myStatusObserver = std::move(observer); }

private:
  void changed();

  std::vector<std::string> myMessages;
  std::vector<std::string> mySeen; // the list as last seen
  std::string myStatus;
  std::function<void(const std::string&)> myStatusObserver;
};

} // namespace Septrule

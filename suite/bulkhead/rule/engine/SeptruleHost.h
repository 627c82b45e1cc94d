#pragma once
// What the bulkhead calculation asks of the program that runs it: to enable
// the result commands the run's options allow and open the first result
// window, and to refresh everything from the arrangement. Status texts and
// messages go through the shared main-window lines (MHyperShared), boxes
// through WinPrompts. Without a program (the tests, the test driver) the
// default host does nothing.

#include "BhaResultRecord.h"

namespace Septrule {

class SeptruleHost
{
public:
  virtual ~SeptruleHost() = default;
  virtual void EnableResults(const BhaRunOptions&) {}
  virtual void RefreshAll() {}
};

// The host in use; nullptr puts back the one that does nothing.
void SetHost(SeptruleHost* host);
SeptruleHost& host();

// A box with the text, an OK button and the program's title.
void ShowBox(const std::string& text);

} // namespace Septrule

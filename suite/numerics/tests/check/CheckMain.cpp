#include "CheckModes.h"

#include "NumText.h"
#include "WinPrompts.h"

#include <ostream>

namespace HullNumCheck {
namespace {
// The driver has no window: the libraries' message boxes go to the error
// stream, each as one line.
class ErrorStreamPrompts : public WinPrompts::Handler
{
public:
  explicit ErrorStreamPrompts(std::ostream& err) : err_(err) {}
  WinPrompts::Answer message(const WinPrompts::Message& box) override
  {
    err_ << box.text << '\n';
    return WinPrompts::firstButton(box.buttons);
  }
  std::optional<std::string> file(const WinPrompts::FilePrompt&) override { return std::nullopt; }

private:
  std::ostream& err_;
};
} // namespace

void printUsage(std::ostream& out)
{
  out << "usage: HullNumCheck section FILE [--girder]\n"
         "       HullNumCheck section --example DATABASE ITEM\n"
         "       HullNumCheck global FILE\n"
         "       HullNumCheck ultimate FILE\n"
         "The input formats are described in docs/hull-numerics.md.\n";
}

int runHullNumCheck(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
  if (arguments.empty()) {
    printUsage(err);
    return 2;
  }
  // The libraries' message boxes and status texts go to the error stream:
  // the driver has no window.
  ErrorStreamPrompts prompts(err);
  WinPrompts::setHandler(&prompts);
  NumUtil::setStatusSink([&err](NumUtil::WindowHandle, const char* text) { err << text << '\n'; });
  const std::string mode = arguments.front();
  const Arguments rest(arguments.begin() + 1, arguments.end());
  int status = 2;
  if (mode == "section")
    status = runSectionCheck(rest, out, err);
  else if (mode == "global")
    status = runGlobalCheck(rest, out, err);
  else if (mode == "ultimate")
    status = runUltimateCheck(rest, out, err);
  else
    printUsage(err);
  NumUtil::setStatusSink({});
  WinPrompts::setHandler(nullptr);
  return status;
}
} // namespace HullNumCheck

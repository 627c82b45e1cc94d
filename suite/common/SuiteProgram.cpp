/*
 * Keeps the program-wide state and the end handler in function statics, which are made at first
 * use.
 */
#include "SuiteProgram.h"

#include <cstdlib>
#include <filesystem>

namespace {
std::function<void()>& endHandler()
{
  static std::function<void()> handler;
  return handler;
}
} // namespace

SuiteProgram::State& SuiteProgram::state()
{
  static State theState;
  return theState;
}

std::string SuiteProgram::ProgramFolder()
{
  std::error_code failed;
  // The link leads to the running program; if it cannot be resolved, the current folder serves.
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", failed);
  return failed ? std::filesystem::current_path().string() : program.parent_path().string();
}

void SuiteProgram::EndProgram()
{
  // A handler that returns lets the caller go on.
  if (endHandler())
    endHandler()();
  else
    std::exit(EXIT_FAILURE);
}

void SuiteProgram::SetEndHandler(std::function<void()> handler)
{
  endHandler() = std::move(handler);
}

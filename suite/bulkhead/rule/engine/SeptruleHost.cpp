/*
 * The host set is held by a bare pointer and not owned, so its setter must put back nullptr before
 * destroying it; host() then returns the static idle object.
 */
#include "SeptruleHost.h"

#include "SuiteProgram.h"
#include "WinPrompts.h"

namespace {
Septrule::SeptruleHost& idleHost()
{
  static Septrule::SeptruleHost host;
  return host;
}

Septrule::SeptruleHost* currentHost = nullptr;
} // namespace

void Septrule::SetHost(SeptruleHost* host)
{
  currentHost = host;
}

Septrule::SeptruleHost& Septrule::host()
{
  return currentHost ? *currentHost : idleHost();
}

void Septrule::ShowBox(const std::string& text)
{
  WinPrompts::message({text, SuiteProgram::state().Title, WinPrompts::Buttons::OK, WinPrompts::Icon::None});
}

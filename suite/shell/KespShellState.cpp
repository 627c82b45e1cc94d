/*
 * Holds the shell's one shared State, built on the first call of state().
 */
#include "KespShellState.h"

KespShell::State& KespShell::state()
{
  static State shell;
  return shell;
}

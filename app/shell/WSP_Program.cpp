/*
 * Keeps the shared state in a function-local static, built on first use.
 */
#include "WSP_Program.h"

WSP_Program::State& WSP_Program::state()
{
  static State theState;
  return theState;
}

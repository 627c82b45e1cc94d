/*
 * Holds one program state and one hook set, each made on first use.
 */
#include "SeptruleState.h"

Septrule::ProgramState& Septrule::program()
{
  static ProgramState state;
  return state;
}

Septrule::Forms& Septrule::forms()
{
  static Forms hooks;
  return hooks;
}

void Septrule::resetProgramForTest()
{
  // Assigned in place, so references already taken stay valid; forms() is untouched.
  program() = ProgramState{};
}

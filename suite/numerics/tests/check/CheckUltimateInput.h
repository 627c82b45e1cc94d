#pragma once
// The text input of the ultimate check: the run options, the section values
// and the plate and stiffener elements of one section (docs/hull-numerics.md).

#include "CheckInput.h"
#include "Ergon2000.h"

namespace HullNumCheck {
struct UltimateInput
{
  Ergon2000::TY_UltSection section;
  Ergon2000::TY_UltOptions options;
};

// Reads the lines; a fault throws InputError "file:line: what is wrong".
UltimateInput readUltimateInput(InputLines& lines);
} // namespace HullNumCheck

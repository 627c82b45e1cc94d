// Test driver of the numerical hull libraries: prints what Hvr32 and
// Ergon 2000 make of a section, a ship-beam model or ultimate-strength
// elements given as text (docs/hull-numerics.md).

#include "CheckModes.h"

#include <iostream>

int main(int argc, char** argv)
{
  HullNumCheck::Arguments arguments(argv + 1, argv + argc);
  return HullNumCheck::runHullNumCheck(arguments, std::cout, std::cerr);
}

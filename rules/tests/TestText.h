#pragma once
// Helpers shared by the tests of the rule library.

#include "TextException.h"

#include <string>

// Runs f and returns the text it throws, or "" when it throws nothing.
template <class F>
std::string thrownText(F f)
{
  try {
    f();
  } catch (const TextException& e) {
    return e.what();
  }
  return "";
}

#pragma once
// Small helpers shared by the ultimate-strength classes.

#include "TextException.h"

#include <sstream>
#include <string>

namespace ULT_Common
{
// A number as an output stream writes it by default (six significant
// digits), the form the ultimate-strength messages use.
inline std::string streamText(double value)
{
  std::ostringstream out;
  out << value;
  return out.str();
}

// Throws the text unless the value is strictly positive; the guard every
// division or root of the model goes through.
inline void requirePositive(double value, const char* text)
{
  if (!(value > 0.0))
    throw TextException(text);
}
} // namespace ULT_Common

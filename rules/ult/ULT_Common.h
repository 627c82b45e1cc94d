#pragma once
// Small helpers shared by the ultimate-strength classes.

#include "NearestRounding.h"
#include "TextException.h"

#include <locale>
#include <sstream>
#include <string>

namespace ULT_Common
{
// A number as an output stream writes it by default (six significant
// digits), the form the ultimate-strength messages use, whatever the
// rounding mode of the run.
inline std::string streamText(double value)
{
  const NearestRounding nearest;
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

// A number in fixed notation with that many decimals, as the messages that
// place an element write it, whatever the rounding of the run or the locale
// of the program.
inline std::string fixedText(double value, int decimals)
{
  const NearestRounding nearest;
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out.setf(std::ios::fixed, std::ios::floatfield);
  out.precision(decimals);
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

// The stress of a stretched or unstrained element, which may not be
// compressive.
inline double tensileStress(double sigma, const char* failure)
{
  if (sigma < 0.0)
    throw TextException(failure);
  return sigma;
}
} // namespace ULT_Common

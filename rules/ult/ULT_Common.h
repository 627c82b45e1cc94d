#pragma once
// Small helpers shared by the ultimate-strength classes.

#include "TextException.h"

#include <cfenv>
#include <locale>
#include <sstream>
#include <string>

namespace ULT_Common
{
// Round-to-nearest for the lifetime of a writer, whatever the caller's mode:
// the rules application rounds upwards, under which a stream would print 0.1
// as "0.100001". Only numbers are written in its scope, nothing computed.
class NearestRounding
{
public:
  NearestRounding() : mySaved(std::fegetround()) { std::fesetround(FE_TONEAREST); }
  ~NearestRounding() { std::fesetround(mySaved); }
  NearestRounding(const NearestRounding&) = delete;
  NearestRounding& operator=(const NearestRounding&) = delete;

private:
  int mySaved;
};

// A number as an output stream writes it by default (six significant
// digits), the form the ultimate-strength messages use.
inline std::string streamText(double value)
{
  const NearestRounding nearest;
  std::ostringstream out;
  out.imbue(std::locale::classic());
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

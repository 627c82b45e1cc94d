#pragma once
// The one exception type of the model and rule libraries: it carries the exact
// text of the failure, which callers show or log unchanged.

#include <stdexcept>
#include <string>

class TextException : public std::runtime_error
{
public:
  explicit TextException(const std::string& text) : std::runtime_error(text) {}
  explicit TextException(const char* text) : std::runtime_error(text) {}

  std::string text() const { return what(); }
};

// The guard of the libraries: throws `text` unless `ok`. Write the condition
// that must hold. A comparison that must let a NaN through is written as the
// negation of the failure it looks for, require(!(x <= 0.0), ...), which is
// not the same as require(x > 0.0, ...): the second refuses a NaN.
inline void require(bool ok, const char* text)
{
  if (!ok)
    throw TextException(text);
}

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

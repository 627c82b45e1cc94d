#pragma once
// The failure of a text database operation. Its text says what went wrong and,
// for a file that does not read as a database, the file and the line:
//   File "C:\ships\vessel.ke2", line 57: a number was expected, not "12abc"

#include "TextException.h"

#include <cstddef>
#include <string>

class DatabaseError : public TextException
{
public:
  explicit DatabaseError(const std::string& text) : TextException(text) {}
  DatabaseError(const std::string& path, std::size_t line, const std::string& what)
      : TextException("File \"" + path + "\", line " + std::to_string(line) + ": " + what)
  {
  }
};

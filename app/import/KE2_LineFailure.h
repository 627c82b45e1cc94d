#pragma once
// A failure of a create step that belongs to one data line of its block,
// not to the last line the block read: the import names that line (a
// strake's material is found wrong only once every strake line is read).

#include "TextException.h"

#include <cstdint>
#include <string>

class KE2_LineFailure : public TextException
{
public:
  KE2_LineFailure(const std::string& text, std::uint32_t line) : TextException(text), myLine(line) {}

  std::uint32_t line() const { return myLine; }

private:
  std::uint32_t myLine;
};

#pragma once
// The failure of a section import: its text is the importer's own ("' Line 57
// : _e_invalidLineFormat in __filter_MAIN::parseDimensions"); the file and the
// line number travel with it for callers that show them apart.

#include "TextException.h"

#include <cstdint>
#include <string>

class KE2_ImportError : public TextException
{
public:
  KE2_ImportError(const std::string& text, const std::string& fileName, std::uint32_t line)
      : TextException(text), myFileName(fileName), myLine(line)
  {
  }

  const std::string& fileName() const { return myFileName; }
  std::uint32_t line() const { return myLine; }

private:
  std::string myFileName;
  std::uint32_t myLine;
};

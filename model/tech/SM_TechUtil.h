#pragma once
// Small helpers shared by the technical objects of a section: the current
// section and printf-style failure texts.

#include "SM.h"
#include "SM_Tech_Section.h"
#include "TextException.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace SM_TechUtil
{
// The current section, the first registered one; with none registered the
// operation named fails with "Invalid section found in <operation>".
inline SM_Tech_Section& currentSection(const char* operation)
{
  const auto& sections = SM::SectionSet();
  if (sections.empty())
    throw TextException(std::string("Invalid section found in ") + operation);
  return **sections.begin();
}

// A text made with a printf format, for failure texts that carry values.
inline std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string formatText(const char* format, ...)
{
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}
} // namespace SM_TechUtil

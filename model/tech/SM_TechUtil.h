#pragma once
// Small helpers shared by the technical objects of a section: the current
// section and its panels, checks that answer instead of throwing, and
// printf-style failure texts.

#include "SM.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "TextException.h"

#include <cmath>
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

// The first panel of the current section for which `holds` is true, or null.
template <class Holds>
SM_Tech_Panel* firstPanelWhere(const char* operation, Holds holds)
{
  for (SM_Tech_Panel* panel : currentSection(operation).getPanelList())
    if (holds(*panel))
      return panel;
  return nullptr;
}

// Whether `query` runs through, a text exception counting as no.
template <class Query>
bool succeeds(Query query)
{
  try {
    query();
    return true;
  } catch (const TextException&) {
    return false;
  }
}

// Whether the range [e1, e2] of panel abscissas answers a look-up at s: at
// its start only when the stretch after the point is asked about, at its end
// only when the stretch before it is, and anywhere strictly inside.
inline bool rangeAnswers(double s, double e1, double e2, bool before)
{
  if (std::fabs(s - e1) < SM_GeomYZ::Confusion_Epsilon)
    return !before;
  if (std::fabs(s - e2) < SM_GeomYZ::Confusion_Epsilon)
    return before;
  return e1 < s && s < e2;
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

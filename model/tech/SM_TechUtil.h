#pragma once
// Small helpers shared by the technical objects of a section: the current
// section and its panels, the look-ups that answer instead of throwing
// (SM_Query.h), and printf-style failure texts.

#include "SM.h"
#include "SM_Query.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_GeomYZ.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace SM_TechUtil
{
// Two lengths closer than this are one (metres).
inline constexpr double Tolerance = SM_GeomYZ::Confusion_Epsilon;

// An object's id as the texts print it.
inline unsigned long idOf(const SM_Tech_Object& object) { return static_cast<unsigned long>(object.Id()); }

// Whether the list holds the item.
template <class T>
bool holds(const std::vector<T*>& list, const T* item)
{
  return std::find(list.begin(), list.end(), item) != list.end();
}

using SM_Query::noAnswer;
using SM_Query::noAnswerWith;
using SM_Query::orThrow;

// The current section, the first registered one; null when none is
// registered, the operation named then failing with "Invalid section found
// in <operation>".
inline SM_Tech_Section* findCurrentSection(const char* operation, std::string* why = nullptr)
{
  const auto& sections = SM::SectionSet();
  if (sections.empty())
    return noAnswerWith(why, [operation] { return std::string("Invalid section found in ").append(operation); });
  return *sections.begin();
}

inline SM_Tech_Section& currentSection(const char* operation)
{
  std::string why;
  return *orThrow(findCurrentSection(operation, &why), why);
}

// The first panel of the current section that holds an object, as
// holds(panel, why) answers for each panel in turn: true, false, or
// std::nullopt for a panel that cannot tell (having written why). Null when
// there is no current section (failing as `operation`), when a panel before
// the holder cannot tell, or when no panel holds the object (`notFound`).
template <class Holds>
SM_Tech_Panel* findFirstPanel(const char* operation, const char* notFound, std::string* why, Holds holds)
{
  const SM_Tech_Section* section = findCurrentSection(operation, why);
  if (section == nullptr)
    return nullptr;
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    const std::optional<bool> held = holds(*panel, why);
    if (!held)
      return nullptr;
    if (*held)
      return panel;
  }
  return noAnswer(why, notFound);
}

// holds(panel, why) of findFirstPanel for an object found in one of the
// panel's lists that fail when empty (walls, strakes, plate panels): a panel
// whose list is empty cannot tell.
template <class T, class List>
auto listedIn(const T* object, const List* (SM_Tech_Panel::*findList)(std::string*) const)
{
  return [object, findList](const SM_Tech_Panel& panel, std::string* why) -> std::optional<bool> {
    const List* list = (panel.*findList)(why);
    if (list == nullptr)
      return std::nullopt;
    return std::find(list->begin(), list->end(), object) != list->end();
  };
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

#pragma once
// A look-up that can fail comes in two forms. The query, findX(..., why),
// answers null or std::nullopt where the accessor X fails and, when `why` is
// given, writes there the text X fails with; it does not throw for that
// failure. The accessor is the query with that text thrown:
//
//   std::string why;
//   return SM_Query::orThrow(findX(..., &why), why);
//
// so the logic exists once. Code that only asks calls the query without
// `why`.

#include "TextException.h"

#include <optional>
#include <string>

namespace SM_Query
{
// What a query answers where it finds nothing: null or std::nullopt.
struct NoAnswer
{
  template <class T>
  operator T*() const
  {
    return nullptr;
  }
  template <class T>
  operator std::optional<T>() const
  {
    return std::nullopt;
  }
};

// Nothing found, for the reason `text`, written to `why` when asked for.
inline NoAnswer noAnswer(std::string* why, const char* text)
{
  if (why)
    *why = text;
  return {};
}

// The same with a text that is only made when asked for.
template <class MakeText>
NoAnswer noAnswerWith(std::string* why, MakeText makeText)
{
  if (why)
    *why = makeText();
  return {};
}

// The answer of a query; `why` thrown when it found nothing.
template <class T>
T* orThrow(T* found, const std::string& why)
{
  if (found == nullptr)
    throw TextException(why);
  return found;
}
template <class T>
T orThrow(std::optional<T> found, const std::string& why)
{
  if (!found)
    throw TextException(why);
  return *found;
}
} // namespace SM_Query

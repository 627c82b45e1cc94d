#pragma once
// Reader of the SPECIAL SPAN block: ranges of a panel, from a node or
// longitudinal to another, over which the longitudinals take a given span.
// An unspecified start goes on from the end of the panel's previous special
// span (or the panel's start), an unspecified end runs to the panel's end.

#include "KE2_ZoneLimits.h"

#include <cstdint>
#include <vector>

class Filter_KE2;

class __filter_SPECIAL_SPAN
{
public:
  static constexpr const char* ClassName = "__filter_SPECIAL_SPAN";

  struct SpanLine : KE2_ZoneLimits
  {
    double span = 0.0;  // SpanS, m
    double spanL = 0.0; // read, not used
  };

  explicit __filter_SPECIAL_SPAN(Filter_KE2* owner) : myOwner(owner) {}
  __filter_SPECIAL_SPAN(const __filter_SPECIAL_SPAN&) = delete;
  __filter_SPECIAL_SPAN& operator=(const __filter_SPECIAL_SPAN&) = delete;
  virtual ~__filter_SPECIAL_SPAN() = default;

  virtual void Load();
  virtual void Save();

  bool parseHeader();
  void parseBody();
  void parseSpecialSpan(const char* line);
  void createSpecialSpans();

  const std::vector<SpanLine>& spans() const { return mySpans; }

private:
  Filter_KE2* myOwner;
  std::vector<SpanLine> mySpans;
};

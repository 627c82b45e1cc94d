/*
 * Finds the point of a span limit and the profile and material of a span, without changing the
 * stiffener. Numbers start at 1; one out of range gives a limit of 0 or the stiffener's own
 * profile.
 */
#include "CGeoStiffSpans.h"

#include "BhaMethod.h"

namespace {
const BhaSpanRecord* spanAt(int i, const SecondaryStiffRecord& stiffener)
{
  return i >= 1 && static_cast<std::size_t>(i) < stiffener.Spans.size() ? &stiffener.Spans[static_cast<std::size_t>(i)] : nullptr;
}

float limitAt(int i, const SecondaryStiffRecord& stiffener)
{
  return i >= 1 && static_cast<std::size_t>(i) < stiffener.Ends.size() ? stiffener.Ends[static_cast<std::size_t>(i)] : 0.0f;
}
} // namespace

void CGeoStiff::SpanLimitPoint(int i, const SecondaryStiffRecord& stiffener, float& y, float& z, std::int32_t direction, float offset)
{
  // Limit 2.5, offset 0.1 and position 4 give (2.6, 4) when horizontal, (4, 2.6) when vertical.
  const float along = limitAt(i, stiffener) + offset;
  if (direction == 0) {
    y = along;
    z = stiffener.Pos;
  } else {
    y = stiffener.Pos;
    z = along;
  }
}

ScantlingRecord CGeoStiff::SpanProfile(int i, const SecondaryStiffRecord& stiffener)
{
  const BhaSpanRecord* span = spanAt(i, stiffener);
  return span && span->OwnScant ? span->Scant : stiffener.Scant;
}

std::int16_t CGeoStiff::SpanMaterial(int i, const SecondaryStiffRecord& stiffener)
{
  return BhaMethod::SpanMaterial(i, stiffener);
}

#pragma once
// One calculation point of the hull girder loads: a selected frame with its
// abscissa, or an abscissa given alone (frame NoFrame).

#include <cstdint>

struct CalcPoint
{
  static constexpr std::int16_t NoFrame = -200;

  std::int16_t Frame = NoFrame;
  float X = 0.0f; // m from the aft end

  bool operator==(const CalcPoint&) const = default;
};

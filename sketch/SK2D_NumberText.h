#pragma once
// The one way the sketch, its views and the graphs write a number for a
// person: in the format of its quantity, under round-to-nearest whatever
// mode the caller computes in, and never as a negative zero. A magnitude
// below 1e-12 is the noise of a difference of equal numbers (a coordinate
// on the centre line, a tick at the origin) and is written as zero.

#include <QString>

namespace SK2D_NumberText {
struct Format
{
  char kind;     // 'f' fixed decimals, 'g' significant digits
  int precision; // decimals for 'f', significant digits for 'g'
  bool trim;     // 'f' only: trailing zeros (and a bare point) left out
};

// Lengths, coordinates and draughts in metres: to the millimetre, without
// trailing zeros ("12.5", "8.25", "6").
inline constexpr Format Metres{'f', 3, true};

QString text(double value, Format format);
} // namespace SK2D_NumberText

#pragma once
// Tolerances and constants of the section plane. Every geometric comparison
// of the model uses these bounds, so that all parts decide coincidence alike.

class SM_GeomYZ
{
public:
  SM_GeomYZ() = delete;

  // Bound on a squared distance (m2): point coincidence and every "at" test;
  // also the bound of the cross and dot product tests of lines.
  static constexpr double Coincidence_Epsilon = 1e-8;
  // Bound on a length (m): vertical and horizontal tests, snapping of
  // curvilinear fractions, radius checks, zero-length segments.
  static constexpr double Confusion_Epsilon = 1e-4;
  // One millimetre in model units, for callers outside the plane geometry.
  static constexpr double mm_Epsilon = 1e-3;
  // The value of pi of every angle computation of the model (deliberately not
  // the full-precision constant: stored results depend on it).
  static constexpr double Pi = 3.14159265359;
  // Infinite or unset value.
  static constexpr double Inf = 1e38;
};

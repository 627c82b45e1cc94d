#pragma once
// A span that replaces the span of the longitudinal stiffeners over a range of
// a panel's curvilinear abscissa. Defined by abscissas only, so mirroring the
// panel carries it over unchanged.

class SM_Tech_SpecialSpan
{
public:
  // Range first, span last; the ends may come in either order.
  SM_Tech_SpecialSpan(double s1, double s2, double span);
  SM_Tech_SpecialSpan(const SM_Tech_SpecialSpan&) = default;
  SM_Tech_SpecialSpan& operator=(const SM_Tech_SpecialSpan&) = default;
  virtual ~SM_Tech_SpecialSpan() = default;

  // The same range and span on the mirrored panel; y is not needed.
  SM_Tech_SpecialSpan mirrorByY(double y) const;

  double myStart; // one end of the range, m
  double myEnd;   // the other end, m
  double mySpan;  // span within the range, m
};

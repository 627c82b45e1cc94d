#pragma once
// The hull-girder stresses that links and lumped stiffeners share, in kN/m2
// before the element's modulus factor.

#include "SM_GeomYZ_Point.h"

#include <utility>

class TWS_Section;

namespace TWS_Stress {
// (M_v, M_h) of the load combination a1 ... a7.
std::pair<double, double> moments(double a1, double a2, double a3, double a4, double a5, double a6, double a7);

// The bending stress at one point for any moments. The checks read the
// same point for every load case and loading condition; its moduli and the
// turn of the principal axes depend on none of them and are found once.
class PointBending
{
public:
  // A point that carries no stress: every stress is 0.
  PointBending() = default;
  // factor: the element's modulus factor (modulusFactor), which scales the
  // stress in N/mm2.
  PointBending(TWS_Section& section, const SM_GeomYZ_Point& point, bool principal, double factor);

  // P1 / Z_verti + P2 / Z_horiz, kN/m2 before the element's factor.
  double unfactored(double M_v, double M_h) const;
  bool carries() const { return myCarries; }
  // The element's stress, N/mm2: unfactored * factor / 1000.
  double operator()(double M_v, double M_h) const { return myCarries ? unfactored(M_v, M_h) * myFactor / 1000.0 : 0.0; }

private:
  bool myCarries = false;
  bool myTurn = false;
  double myCos = 1.0, mySin = 0.0;
  double myZ_v = 1.0, myZ_h = 1.0;
  double myFactor = 0.0;
};

// P1 / Z_verti + P2 / Z_horiz at the point, (P1, P2) the moments (M_v, M_h)
// along the principal axes of type 6 when principal is true.
double bending(TWS_Section& section, const SM_GeomYZ_Point& point, double M_v, double M_h, bool principal);

// The moment of the yielding check, M1 + M2 along the first principal axis
// of type 6 when principal is true.
double yieldingMoment(TWS_Section& section, double M1, double M2, bool principal);

// The factor E e / 206000 of an element of modulus E and efficiency e.
double modulusFactor(double E, double e);
} // namespace TWS_Stress

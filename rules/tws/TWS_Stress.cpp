#include "TWS_Stress.h"

#include "TWS_AreaFactor.h"
#include "TWS_Principal.h"
#include "TWS_Section.h"
#include "TextException.h"

#include <cmath>

namespace TWS_Stress {
std::pair<double, double> moments(double a1, double a2, double a3, double a4, double a5, double a6, double a7)
{
  return {TWS_Section::Calc_Vertical_Moment_HG(a1, a2, a4, a5, a6), TWS_Section::Calc_Horizontal_Moment_HG(a3, a4, a7)};
}

PointBending::PointBending(TWS_Section& section, const SM_GeomYZ_Point& point, bool principal, double factor)
    : myCarries(true), myTurn(principal), myFactor(factor)
{
  // The turn of the moments onto the principal axes, as
  // TWS_Section::Get_Principal_Vectors makes it.
  section.Get_Principal_Vectors(KVB_Rules::Area_E_Ref_Bend, 0.0, 0.0, principal);
  if (principal) {
    const TWS_PrincipalTurn turn(section.Get_Principal_Angle(KVB_Rules::Area_E_Ref_Bend));
    myCos = turn.c;
    mySin = turn.s;
  }
  myZ_v = section.Get_Z_HG_Verti(point.Y(), point.Z(), principal);
  myZ_h = section.Get_Z_HG_Horiz(point.Y(), point.Z(), principal);
  // A modulus is 0 only when its inertia is: no stress can be given then.
  if (myZ_v == 0.0 || myZ_h == 0.0)
    throw TextException("Section modulus found = 0. in the hull girder bending stress");
}

double PointBending::unfactored(double M_v, double M_h) const
{
  if (!myTurn)
    return M_v / myZ_v + M_h / myZ_h;
  const auto [P1, P2] = TWS_PrincipalTurn(myCos, mySin)(M_v, M_h);
  return P1 / myZ_v + P2 / myZ_h;
}

double bending(TWS_Section& section, const SM_GeomYZ_Point& point, double M_v, double M_h, bool principal)
{
  return PointBending(section, point, principal, 1.0).unfactored(M_v, M_h);
}

double yieldingMoment(TWS_Section& section, double M1, double M2, bool principal)
{
  return section.Get_Principal_Vectors(KVB_Rules::Area_E_Ref_Bend, M1 + M2, 0.0, principal).first;
}

double modulusFactor(double E, double e)
{
  return E * e / TWS_AreaFactor::E_Ref;
}
} // namespace TWS_Stress

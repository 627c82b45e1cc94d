// Section moduli of the hull girder (area type 6) and the moments of the
// hull-girder load combinations.

#include "SM_GeomYZ.h"
#include "TWS_Section.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

using namespace KVB_Rules;

namespace {
constexpr areaType Bend = Area_E_Ref_Bend;
constexpr double HalfPi = 0.5 * SM_GeomYZ::Pi;

// The principal angle lies in [-pi/2, pi/2]: the first principal axis
// measures vertical bending except at -pi/2 itself.
bool firstAxisIsVertical(double theta)
{
  return theta > -HalfPi && theta <= HalfPi;
}
bool inTurnedRange(double theta)
{
  return (theta > -3.0 * HalfPi && theta <= -HalfPi) || (theta > HalfPi && theta <= 3.0 * HalfPi);
}
} // namespace

double TWS_Section::modulus(double I, double d)
{
  return d == 0.0 ? SM_GeomYZ::Inf : I / d;
}

double TWS_Section::Get_Z_AB(bool principal)
{
  if (!principal) {
    const double z_min = _Get_Extreme(Bend, Coord_z, Extreme_Min);
    return modulus(Get_y_z_Inertiae(Bend).first, Get_y_z_cg(Bend).second - z_min);
  }
  const double theta = Get_Principal_Angle(Bend);
  const auto [I1, I2] = Get_Principal_Inertiae(Bend);
  if (firstAxisIsVertical(theta))
    return modulus(I1, std::fabs(_Get_Extreme(Bend, Coord_csi, Extreme_Min)));
  if (theta > -3.0 * HalfPi && theta <= -HalfPi)
    return modulus(I2, std::fabs(_Get_Extreme(Bend, Coord_eta, Extreme_Max)));
  if (theta > HalfPi && theta <= 3.0 * HalfPi)
    return modulus(I2, std::fabs(_Get_Extreme(Bend, Coord_eta, Extreme_Min)));
  throw TextException("Alarm: Bad theta angle in TWS_Section::Get_Z_AB");
}

double TWS_Section::Get_Z_AD(double D, double D_TopDeck, double B)
{
  if (D > D_TopDeck)
    throw TextException("D_TopDeck found < D_moulded in calculation of Z_AD");
  const double z_min = _Get_Extreme(Bend, Coord_z, Extreme_Min);
  if (z_min != 0.0)
    throw TextException("z_min found != 0 in calculation of Z_AD");
  const double z_max = _Get_Extreme(Bend, Coord_z, Extreme_Max);
  if (D < z_min)
    throw TextException("D_moulded found < z_min in calculation of Z_AD. Modulus at Deck (Z_AD) will not be calculated.");
  if (D > z_max)
    throw TextException("D_moulded found > z_max in calculation of Z_AD. Modulus at Deck (Z_AD) will not be calculated.");
  const double z_g = std::fabs(Get_y_z_cg(Bend).second);
  double d = D - z_g;
  if (z_max > D_TopDeck) {
    // A continuous member above the top deck: its distance counts, reduced
    // by how far inboard its highest point lies.
    const auto top = _Get_Extreme_at(Bend, Coord_z, Extreme_Max, z_max, Extreme_Max);
    if (top.empty())
      throw TextException("No point found at z_max in calculation of Z_AD");
    if (B <= 0.0)
      throw TextException("Breadth found <= 0. in calculation of Z_AD");
    double y_T = top.front().first;
    for (const auto& p : top)
      y_T = std::max(y_T, p.first);
    d = std::max(D - z_g, (z_max - z_g) * (0.9 + 0.2 * y_T / B));
  }
  return modulus(Get_y_z_Inertiae(Bend).first, d);
}

namespace {
// A point of the section's outline worked out along another road (a link's
// point, its coordinates turned onto the principal axes) may come out a
// rounding error beyond the extreme of the nodes, under the upward rounding
// of the run: it lies on the section all the same.
constexpr double outlineTolerance = SM_GeomYZ::Coincidence_Epsilon;

bool beyond(double v, double min, double max)
{
  return v < min - outlineTolerance || v > max + outlineTolerance;
}
} // namespace

std::pair<double, double> TWS_Section::principalPointInBounds(double y, double z)
{
  const auto [eta, csi] = Get_Principal_Point(Bend, y, z);
  if (beyond(csi, _Get_Extreme(Bend, Coord_csi, Extreme_Min), _Get_Extreme(Bend, Coord_csi, Extreme_Max)))
    throw TextException("csi out of bounds in TWS_Section::Get_Z_HG_Verti");
  if (beyond(eta, _Get_Extreme(Bend, Coord_eta, Extreme_Min), _Get_Extreme(Bend, Coord_eta, Extreme_Max)))
    throw TextException("eta out of bounds in TWS_Section::Get_Z_HG_Verti");
  return {eta, csi};
}

double TWS_Section::bendingModulus(double y, double z, bool principal, bool vertical)
{
  if (!principal) {
    const double v = vertical ? z : y;
    const whatcoordType coord = vertical ? Coord_z : Coord_y;
    if (beyond(v, _Get_Extreme(Bend, coord, Extreme_Min), _Get_Extreme(Bend, coord, Extreme_Max)))
      throw TextException(vertical ? "z out of bounds in TWS_Section::Get_Z_HG_Verti" : "y out of bounds in TWS_Section::Get_Z_HG_Horiz");
    // Distance from the neutral axis, wherever the section's base lies.
    const auto [I_y, I_z] = Get_y_z_Inertiae(Bend);
    const auto [y_g, z_g] = Get_y_z_cg(Bend);
    return vertical ? modulus(I_y, z - z_g) : modulus(I_z, y - y_g);
  }
  const auto [eta, csi] = principalPointInBounds(y, z);
  const double theta = Get_Principal_Angle(Bend);
  const auto [I1, I2] = Get_Principal_Inertiae(Bend);
  // The axis of vertical bending is the first principal axis, or the second
  // for the turned ranges of the angle.
  const bool first = firstAxisIsVertical(theta);
  if (!first && !inTurnedRange(theta))
    throw TextException(vertical ? "Alarm: Bad theta angle in TWS_Section::Get_Z_HG_Verti"
                                 : "Alarm: Bad theta angle in TWS_Section::Get_Z_HG_Horiz");
  return first == vertical ? modulus(I1, csi) : modulus(I2, eta);
}

double TWS_Section::Get_Z_HG_Verti(double y, double z, bool principal)
{
  return bendingModulus(y, z, principal, true);
}

double TWS_Section::Get_Z_HG_Horiz(double y, double z, bool principal)
{
  return bendingModulus(y, z, principal, false);
}

double TWS_Section::Get_Z_A(double y, double z, bool principal)
{
  return std::fabs(Get_Z_HG_Verti(y, z, principal));
}

double TWS_Section::Calc_Vertical_Moment_HG(double a1, double a2, double f, double c1, double c2)
{
  return std::fabs(a1) * c1 * f + std::fabs(a2) * f * c2;
}

double TWS_Section::Calc_Horizontal_Moment_HG(double a, double f, double c)
{
  return -std::fabs(a) * f * c;
}

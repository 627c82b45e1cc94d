#include "FO_p_CW.h"

#include "FO_Common.h"
#include "SM_GeomYZ.h"

#include <algorithm>
#include <cmath>

namespace
{
using FO_Common::degToRad;
// Beyond these wall angles the cargo does not press on the wall.
constexpr double alphaMaxFull = 1.579522973054868;    // 90.5 deg
constexpr double alphaMaxPartial = 1.5882496193148399; // 91 deg

double K_C(double alpha, double psi, double alphaMax)
{
  if (alpha > alphaMax)
    return 0.0;
  const double c = std::cos(alpha), s = std::sin(alpha);
  return c * c + (1.0 - std::sin(psi * degToRad)) * s * s;
}

// The cargo pressure of a load case for the cargo height h above the point.
double byLoadCase(double rho_C, double K, double h, double d, double y, double y_G, std::int32_t loadCase, double a_X,
                  double a_Y, double a_Z)
{
  switch (loadCase) {
  case SM_Tech::lca_H1:
    return rho_C * (K * a_Z * h + 0.25 * a_X * std::fabs(d));
  case SM_Tech::lca_H2:
    return rho_C * (K * a_Z * h - 0.25 * a_X * std::fabs(d));
  case SM_Tech::lca_R1_PortWea:
  case SM_Tech::lca_R1_PortLee:
  case SM_Tech::lca_R2_PortWea:
  case SM_Tech::lca_R2_PortLee:
  case SM_Tech::lca_P1_PortWea:
  case SM_Tech::lca_P1_PortLee:
  case SM_Tech::lca_P2_PortWea:
  case SM_Tech::lca_P2_PortLee:
    return rho_C * (K * a_Z * h + 0.25 * a_Y * (y - y_G));
  default:
    return 0.0;
  }
}
} // namespace

FO_p_CW_FullHold::FO_p_CW_FullHold(double alpha, double y, double z, double z_bot)
    : myAlpha(alpha), myY(y), myZ(z), myZ_bot(z_bot)
{
}

double FO_p_CW_FullHold::operator()(double psi, double rho_C, double h_C, double d, double y_G, std::int32_t loadCase,
                                    double a_X, double a_Y, double a_Z) const
{
  require(!(psi < 0.0), "psi is found < 0.0 in p_CW calculation");
  require(!(psi >= 90.0), "psi is found >= 90.0 in p_CW calculation");
  require(!(rho_C < 0.0), "rho_C is found < 0.0 in p_CW calculation");
  require(!(h_C < 0.0), "h_C is found < 0.0 in p_CW calculation");
  const double h = std::max(myZ_bot + h_C - myZ, 0.0);
  return byLoadCase(rho_C, K_C(myAlpha, psi, alphaMaxFull), h, d, myY, y_G, loadCase, a_X, a_Y, a_Z);
}

FO_p_CW_PartialHold::FO_p_CW_PartialHold(double alpha, double y, double z, double z_bot)
    : myAlpha(alpha), myY(y), myZ(z), myZ_bot(z_bot)
{
}

double FO_p_CW_PartialHold::operator()(double psi, double rho_C, double B_H, double h_HPL, double M, double b_IB,
                                       double l_H, double d, double y_G, std::int32_t loadCase, double a_X, double a_Y,
                                       double a_Z) const
{
  require(!(psi < 0.0), "psi is found < 0.0 in p_CW calculation");
  require(!(psi > 90.0), "psi is found > 90.0 in p_CW calculation");
  require(!(rho_C < 0.0), "rho_C is found < 0.0 in p_CW calculation");
  require(!(B_H <= 0.0), "B_H is found <= 0.0 in p_CW calculation");
  require(!(h_HPL < 0.0), "h_HPL is found < 0.0 in p_CW calculation");
  require(!(M < 0.0), "M is found < 0.0 in p_CW calculation");
  require(!(b_IB < 0.0), "b_IB is found < 0.0 in p_CW calculation");
  require(!(l_H <= 0.0), "l_H is found <= 0.0 in p_CW calculation");
  if (rho_C == 0.0)
    return 0.0;
  // Half the angle of repose is below 45 degrees, so its tangent is finite.
  const double tanHalfPsi = std::tan(0.5 * psi * degToRad);
  const double h_prime = h_HPL - myZ_bot;
  const double h_1 = M / (rho_C * B_H * l_H) - (B_H + b_IB) * h_prime / (2.0 * B_H) - 0.1875 * B_H * tanHalfPsi + h_prime;
  const double absY = std::fabs(myY);
  double delta = 0.0;
  if (absY <= 0.25 * B_H)
    delta = tanHalfPsi * B_H / 4.0;
  else if (absY <= 0.5 * B_H)
    delta = tanHalfPsi * (0.5 * B_H - absY);
  const double h = std::max(myZ_bot + h_1 + delta - myZ, 0.0);
  return byLoadCase(rho_C, K_C(myAlpha, psi, alphaMaxPartial), h, d, myY, y_G, loadCase, a_X, a_Y, a_Z);
}

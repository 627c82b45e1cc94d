#include "FO_p_CS.h"

#include "FO_Common.h"
#include "SM_GeomYZ.h"

#include <cmath>

namespace {
using FO_Common::degToRad;
constexpr double alphaMax = 1.579522973054868; // 90.5 deg

// Share of the cargo head acting normal to a wall at angle alpha; none on a
// wall facing downwards.
double K(double alpha, double psi)
{
  if (alpha > alphaMax)
    return 0.0;
  const double s = std::sin(alpha);
  const double c = std::cos(alpha);
  return (1.0 - std::sin(psi * degToRad)) * s * s + c * c;
}

void checkPsiRho(double psi, double rho_C)
{
  require(!(psi < 0.0), "psi is found < 0.0 in p_CS calculation");
  require(!(psi >= 90.0), "psi is found >= 90.0 in p_CS calculation");
  require(!(rho_C < 0.0), "rho_C is found < 0.0 in p_CS calculation");
}
} // namespace

FO_p_CS_FullHold::FO_p_CS_FullHold(double alpha, double z, double h_DB) : myAlpha(alpha), myZ(z), myH_DB(h_DB) {}

double FO_p_CS_FullHold::operator()(double psi, double rho_C, double h_C) const
{
  checkPsiRho(psi, rho_C);
  require(!(h_C < 0.0), "h_C is found < 0.0 in p_CS calculation");
  return rho_C * SM_Tech::my_g * K(myAlpha, psi) * std::max(0.0, myH_DB + h_C - myZ);
}

FO_p_CS_PartialHold::FO_p_CS_PartialHold(double alpha, double y, double z, double h_DB) : myAlpha(alpha), myY(y), myZ(z), myH_DB(h_DB) {}

double FO_p_CS_PartialHold::Calc_z_C(double psi, double rho_C, double B_H, double h_HT, double M, double b_IB, double l_H, double h_DB)
{
  checkPsiRho(psi, rho_C);
  require(!(B_H <= 0.0), "B_H is found <= 0.0 in p_CS calculation");
  require(!(h_HT <= 0.0), "h_HT (height of hopper tank from BL) is found <= 0.0 in p_CS calculation");
  require(!(M < 0.0), "M is found < 0.0 in p_CS calculation");
  require(!(b_IB < 0.0), "b_IB is found < 0.0 in p_CS calculation");
  require(!(l_H <= 0.0), "l_H is found <= 0.0 in p_CS calculation");
  require(!(h_DB < 0.0), "h_DB is found <= 0.0 in p_CS calculation");
  if (rho_C == 0.0)
    return 0.0;
  const double h1 = h_HT - h_DB;
  // psi < 90 deg, so the tangent of its half is finite.
  return M / (l_H * rho_C * B_H) - h1 * (b_IB + B_H) / (2.0 * B_H) - 0.1875 * B_H * std::tan(0.5 * psi * degToRad) + h1 + h_DB;
}

double FO_p_CS_PartialHold::operator()(double psi, double rho_C, double B_H, double h_HT, double M, double b_IB, double l_H) const
{
  if (rho_C == 0.0)
    return 0.0;
  const double z_C = Calc_z_C(psi, rho_C, B_H, h_HT, M, b_IB, l_H, myH_DB);
  const double tanHalfPsi = std::tan(0.5 * psi * degToRad);
  const double a = std::fabs(myY);
  double rise = 0.0;
  if (a <= 0.25 * B_H)
    rise = 0.25 * B_H * tanHalfPsi;
  else if (a <= 0.5 * B_H)
    rise = (0.5 * B_H - a) * tanHalfPsi;
  return rho_C * SM_Tech::my_g * K(myAlpha, psi) * std::max(0.0, z_C + rise - myZ);
}

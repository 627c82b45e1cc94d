#include "FO_ratioLateral_Buck_Longitudinal.h"

#include "FO_Common.h"
#include "SM_GeomYZ.h"

namespace
{
}

FO_ratioLateral_Buck_Longitudinal::FO_ratioLateral_Buck_Longitudinal(double E, double a, double b, double W_st_f, double W_st_p,
                                                                     double t, double t_a, double h_w, double R_eH, double S,
                                                                     double A_x, double I_x)
  : FO_ratioLateral_Buck(E, a, b, W_st_f, W_st_p, t, t_a, h_w, R_eH, S), myA_x(A_x), myI_x(I_x)
{
  require(!(A_x <= 0.0), "A_x is found <= 0.0 in FO_ratioLateral_Buck_Longitudinal");
  require(!(I_x <= 0.0), "I_x is found <= 0.0 in FO_ratioLateral_Buck_Longitudinal");
}

double FO_ratioLateral_Buck_Longitudinal::tau_1(double tau) const
{
  const bool longPanel = myA / myB >= 2.0;
  return FO_ratioLateral_Buck::tau_1(tau, longPanel ? 1.47 : 1.96, longPanel ? 0.49 : 0.37);
}

double FO_ratioLateral_Buck_Longitudinal::w_0() const
{
  return std::min({myA / 250.0, myB / 250.0, 10.0});
}

double FO_ratioLateral_Buck_Longitudinal::w(double p) const
{
  const double a2 = myA * myA;
  return w_0() + p * myB * a2 * a2 / (3.84e9 * myE * myI_x);
}

double FO_ratioLateral_Buck_Longitudinal::F_Ki() const
{
  return (SM_GeomYZ::Pi * SM_GeomYZ::Pi / (myA * myA)) * myE * std::max(myI_x, myB * myT * myT * myT / 12e4) * 1e4;
}

double FO_ratioLateral_Buck_Longitudinal::p_z(double sigma_a, double tau) const
{
  const double k = SM_GeomYZ::Pi * myB / myA;
  return (myT_a / myB) * (sigma_a * k * k * (1.0 + myA_x / (myT_a * myB)) + std::sqrt(2.0) * tau_1(tau));
}

double FO_ratioLateral_Buck_Longitudinal::c_f() const
{
  const double r = myA / (2.0 * myB);
  const double c_xa = myA >= 2.0 * myB ? (r + 2.0 * myB / myA) * (r + 2.0 * myB / myA) : (1.0 + r * r) * (1.0 + r * r);
  // The bracket is above -0.91/c_xa >= -0.91, so the denominator stays positive.
  const double c_px = 1.0 / (0.91 * (12e4 * myI_x / (myT * myT * myT * myB) - 1.0) / c_xa + 1.0);
  return F_Ki() * (SM_GeomYZ::Pi * SM_GeomYZ::Pi / (myA * myA)) * (1.0 + c_px);
}

double FO_ratioLateral_Buck_Longitudinal::M_0(double sigma_a, double tau, double p) const
{
  const double pz = p_z(sigma_a, tau);
  const double margin = c_f() - pz;
  require(!(margin <= 0.0), "(c_f - p_z) found <= 0. in M_0 calculation of FO_ratioLateral_Buck");
  return F_Ki() * pz * w(p) / margin;
}

double FO_ratioLateral_Buck_Longitudinal::M_1(double p) const
{
  return p * myB * myA * myA / 24000.0;
}

double FO_ratioLateral_Buck_Longitudinal::sigma_b(double sigma_a, double tau, double p, bool pressureFromStiffenerSide) const
{
  return bendingStress(M_0(sigma_a, tau, p), M_1(p), p, pressureFromStiffenerSide);
}

double FO_ratioLateral_Buck_Longitudinal::I_req(double sigma_a, double tau) const
{
  // At or past R_eH/S the stiffener has no bending reserve left and the
  // formula would divide by zero or turn negative.
  const double reserve = myR_eH / myS - sigma_a;
  require(!(reserve <= 0.0), "(R_eH/S - sigma_a) found <= 0. in I_req calculation of FO_ratioLateral_Buck");
  return (p_z(sigma_a, tau) * myA * myA / (SM_GeomYZ::Pi * SM_GeomYZ::Pi * 1e4)) * (w_0() * myH_w / reserve + myA * myA / (SM_GeomYZ::Pi * SM_GeomYZ::Pi * myE));
}

#include "FO_ratioLateral_Buck_Transverse.h"

#include "FO_BucklingStress.h"
#include "FO_Common.h"
#include "SM_GeomYZ.h"

namespace
{
}

FO_ratioLateral_Buck_Transverse::FO_ratioLateral_Buck_Transverse(double E, double a, double b, double W_st_f, double W_st_p,
                                                                 double t, double t_a, double h_w, double R_eH, double S,
                                                                 double A_y, double I_y, std::int32_t n)
  : FO_ratioLateral_Buck(E, a, b, W_st_f, W_st_p, t, t_a, h_w, R_eH, S), myA_y(A_y), myI_y(I_y), myN(n)
{
  require(!(A_y <= 0.0), "A_y is found <= 0.0 in FO_ratioLateral_Buck_Transverse");
  require(!(I_y <= 0.0), "I_y is found <= 0.0 in FO_ratioLateral_Buck_Transverse");
  require(n >= 1, "n  is found <= 0 in FO_ratioLateral_Buck_Transverse");
}

double FO_ratioLateral_Buck_Transverse::get_c_x(double psi)
{
  require(!(psi > 1.0), "Wrong value of Psi in FO_ratioLateral_Buck_Transverse::get_c_x");
  return psi >= 0.0 ? 0.5 * (1.0 + psi) : 0.5 / (1.0 - psi);
}

double FO_ratioLateral_Buck_Transverse::tau_1(double tau) const
{
  const double n2 = double(myN) * myN;
  return myA / nb() >= 0.5 ? FO_ratioLateral_Buck::tau_1(tau, 0.37, 1.96 / n2) : FO_ratioLateral_Buck::tau_1(tau, 0.49, 1.47 / n2);
}

double FO_ratioLateral_Buck_Transverse::p_z(double sigma1, double sigma2, double tau) const
{
  const double c_y = get_c_x(FO_BucklingStress::psi(sigma1, sigma2));
  return (myT_a / myA) * (2.0 * c_y * FO_BucklingStress::sigma_gov(sigma1, sigma2) + std::sqrt(2.0) * tau_1(tau));
}

double FO_ratioLateral_Buck_Transverse::w_0() const
{
  return std::min({myA / 250.0, nb() / 250.0, 10.0});
}

double FO_ratioLateral_Buck_Transverse::w(double p) const
{
  const double denominator = 4.0 * 3.84e9 * myE * myI_y;
  require(!(denominator <= 0.0), "Division by 0. in FO_ratioLateral_Buck_Transverse");
  const double nb2 = nb() * nb();
  return w_0() + 5.0 * p * myA * nb2 * nb2 / denominator;
}

double FO_ratioLateral_Buck_Transverse::F_Ki() const
{
  return (SM_GeomYZ::Pi * SM_GeomYZ::Pi / (nb() * nb())) * myE * std::max(myI_y, myA * myT * myT * myT / 12e4) * 1e4;
}

double FO_ratioLateral_Buck_Transverse::c_f() const
{
  const double r = nb() / (2.0 * myA);
  const double c_ya = nb() >= 2.0 * myA ? (r + 2.0 * myA / nb()) * (r + 2.0 * myA / nb()) : (1.0 + r * r) * (1.0 + r * r);
  // The bracket is above -0.91/c_ya >= -0.91, so the denominator stays positive.
  const double c_py = 1.0 / (0.91 * (12e4 * myI_y / (myT * myT * myT * myA) - 1.0) / c_ya + 1.0);
  return 2.0 * F_Ki() * (SM_GeomYZ::Pi * SM_GeomYZ::Pi / (nb() * nb())) * (1.0 + c_py);
}

double FO_ratioLateral_Buck_Transverse::M_0(double sigma1, double sigma2, double tau, double p) const
{
  const double pz = p_z(sigma1, sigma2, tau);
  const double margin = c_f() - pz;
  require(!(margin <= 0.0), "(c_f-p_z) found <= 0. in M_0 calculation of FO_ratioLateral_Buck_Transverse");
  return F_Ki() * pz * w(p) / margin;
}

double FO_ratioLateral_Buck_Transverse::M_1(double p) const
{
  return p * myA * double(myN) * myN * myB * myB / 16000.0;
}

double FO_ratioLateral_Buck_Transverse::sigma_b(double sigma1, double sigma2, double tau, double p,
                                                bool pressureFromStiffenerSide) const
{
  return bendingStress(M_0(sigma1, sigma2, tau, p), M_1(p), p, pressureFromStiffenerSide);
}

double FO_ratioLateral_Buck_Transverse::I_req(double sigma1, double sigma2, double tau) const
{
  const double nb2 = nb() * nb();
  return (p_z(sigma1, sigma2, tau) * nb2 / (SM_GeomYZ::Pi * SM_GeomYZ::Pi * 1e4)) * (w_0() * myH_w / (myR_eH / myS) + nb2 / (SM_GeomYZ::Pi * SM_GeomYZ::Pi * myE));
}

double FO_ratioLateral_Buck_Transverse::operator()(double sigma1, double sigma2, double tau, double p,
                                                   bool pressureFromStiffenerSide) const
{
  if (p != 0.0)
    return sigma_b(sigma1, sigma2, tau, p, pressureFromStiffenerSide) / (myR_eH / myS);
  return I_req(sigma1, sigma2, tau) / myI_y;
}

#include "FO_ratioLateral_Buck.h"

#include "FO_Common.h"

FO_ratioLateral_Buck::FO_ratioLateral_Buck(double E, double a, double b, double W_st_f, double W_st_p, double t, double t_a,
                                           double h_w, double R_eH, double S)
  : myE(E), myA(a), myB(b), myW_st_f(W_st_f), myW_st_p(W_st_p), myT(t), myT_a(t_a), myH_w(h_w), myR_eH(R_eH), myS(S)
{
  require(!(E <= 0.0), "E      is found <= 0.0 in FO_ratioLateral_Buck");
  require(!(a <= 0.0), "a      is found <= 0.0 in FO_ratioLateral_Buck");
  require(!(b <= 0.0), "b      is found <= 0.0 in FO_ratioLateral_Buck");
  require(!(W_st_f <= 0.0), "W_st_f is found <= 0.0 in FO_ratioLateral_Buck");
  require(!(W_st_p <= 0.0), "W_st_p is found <= 0.0 in FO_ratioLateral_Buck");
  require(!(t <= 0.0), "t      is found <= 0.0 in FO_ratioLateral_Buck");
  require(!(t_a <= 0.0), "t_a    is found <= 0.0 in FO_ratioLateral_Buck");
  require(!(h_w <= 0.0), "h_w    is found <= 0.0 in FO_ratioLateral_Buck");
  require(!(R_eH <= 0.0), "R_eH   is found <= 0.0 in FO_ratioLateral_Buck");
  require(!(S <= 0.0), "S      is found <= 0.0 in FO_ratioLateral_Buck");
}

double FO_ratioLateral_Buck::tau_1(double tau, double m_1, double m_2) const
{
  const double critical = myT * std::sqrt(myR_eH * myE * (m_1 / (myA * myA) + m_2 / (myB * myB)));
  return std::max(std::fabs(tau) - critical, 0.0);
}

double FO_ratioLateral_Buck::modulus(double p, bool pressureFromStiffenerSide) const
{
  if (p == 0.0)
    return std::min(myW_st_p, myW_st_f);
  return pressureFromStiffenerSide ? myW_st_f : myW_st_p;
}

double FO_ratioLateral_Buck::bendingStress(double M_0, double M_1, double p, bool pressureFromStiffenerSide) const
{
  return (M_0 + M_1) / (modulus(p, pressureFromStiffenerSide) * 1000.0);
}

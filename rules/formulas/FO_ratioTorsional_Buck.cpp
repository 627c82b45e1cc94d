#include "FO_ratioTorsional_Buck.h"

#include "FO_Common.h"
#include "SM_GeomYZ.h"

FO_ratioTorsional_Buck::FO_ratioTorsional_Buck(double E, double a, double b, double I_P, double I_T, double I_omega, double t,
                                               double h_w, double t_w, double R_eH, double S)
  : myE(E), myA(a), myB(b), myI_P(I_P), myI_T(I_T), myI_omega(I_omega), myT(t), myH_w(h_w), myT_w(t_w), myR_eH(R_eH), myS(S)
{
  require(!(E <= 0.0), "E       is found <= 0.0 in Sigma_KiT calculation");
  require(!(a <= 0.0), "a       is found <= 0.0 in Sigma_KiT calculation");
  require(!(b < 0.0), "b       is found < 0.0 in Sigma_KiT calculation");
  require(!(I_P <= 0.0), "I_P     is found <= 0.0 in Sigma_KiT calculation");
  require(!(I_T < 0.0), "I_T     is found < 0.0 in Sigma_KiT calculation");
  require(!(I_omega <= 0.0), "I_omega is found <= 0.0 in Sigma_KiT calculation");
  require(!(t <= 0.0), "t       is found <= 0.0 in Sigma_KiT calculation");
  require(!(h_w <= 0.0), "h_w     is found <= 0.0 in Sigma_KiT calculation");
  require(!(t_w <= 0.0), "t_w     is found <= 0.0 in Sigma_KiT calculation");
  require(!(R_eH <= 0.0), "R_eH is found <= 0.0 in FO_ratioTorsional_Buck");
  require(!(S <= 0.0), "S    is found <= 0.0 in FO_ratioTorsional_Buck");
}

double FO_ratioTorsional_Buck::Sigma_KiT() const
{
  const double pi = SM_GeomYZ::Pi;
  const double d = 0.75 * pi * pi * pi * pi * 1e6 * myI_omega *
                   (myB / (myT * myT * myT) + 4.0 * myH_w / (3.0 * myT_w * myT_w * myT_w));
  require(!(d <= 0.0), "Division by 0.0 in Sigma_KiT calculation");
  const double a2 = myA * myA;
  const double epsilon = 1.0 + std::sqrt(a2 * a2 / d);
  return (myE / myI_P) * (epsilon * pi * pi * myI_omega * 100.0 / a2 + 0.385 * myI_T);
}

double FO_ratioTorsional_Buck::Kappa_T() const
{
  require(!(myR_eH <= 0.0), "R_eH      is found <= 0.0 in Kappa_T calculation");
  const double sigma_ET = Sigma_KiT();
  require(!(sigma_ET <= 0.0), "Sigma_KiT is found <= 0.0 in Kappa_T calculation");
  const double lambda = std::sqrt(myR_eH / sigma_ET);
  if (lambda <= 0.2)
    return 1.0;
  const double phi = 0.5 * (1.0 + 0.21 * (lambda - 0.2) + lambda * lambda);
  // phi >= (1 + lambda^2)/2 >= lambda, so the root's argument is not negative.
  return 1.0 / (phi + std::sqrt(std::max(phi * phi - lambda * lambda, 0.0)));
}

double FO_ratioTorsional_Buck::operator()(double sigma_a) const
{
  return myS * sigma_a / (Kappa_T() * myR_eH);
}

double FO_ratioTorsional_Buck::resistance() const
{
  return Kappa_T() * myR_eH / myS;
}

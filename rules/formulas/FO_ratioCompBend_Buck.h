#pragma once
// Buckling of a flat elementary plate panel under compression and in-plane
// bending: buckling factors, reduction factor and utilisation ratio.

#include "FO_Buckling_Strength.h"

#include <cstdint>

class FO_ratioCompBend_Buck : public FO_Buckling_Strength
{
public:
  // transverseFraming: the panel's stiffeners run across its long side.
  // edgeType1, edgeType2: profile types (SM_Tech::scantlingType_e) at the long
  // edges, 6 where there is no stiffener.
  FO_ratioCompBend_Buck(double E, double R_eH, double S, double spac, double span, bool transverseFraming, std::int32_t edgeType1,
                        std::int32_t edgeType2);

  // Buckling factor of longitudinal framing.
  static double K_x(double psi);
  // Mean edge factor of the two long edges.
  double F_1() const;
  // Buckling factor of transverse framing.
  double K_y(double psi) const;
  double K(double psi) const;
  double lambda(double t, double psi) const;

  double get_Kappa_x(double lambda, double psi) const;
  double get_Kappa_y(double lambda, double psi) const;
  // Reduction factor of the panel for thickness t and edge stresses.
  double get_Kappa(double t, double sigma1, double sigma2) const;
  double get_e_1(double kappa) const;

  // Utilisation ratio (|sigma_gov| S / (R_eH kappa))^e_1.
  double operator()(double t, double sigma1, double sigma2) const;

protected:
  bool myTransverseFraming;
  std::int32_t myEdgeType1;
  std::int32_t myEdgeType2;
};

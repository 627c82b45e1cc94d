#pragma once
// A strip of plating carried by transverse frames and no longitudinal
// stiffener: in compression it collapses at a stress that depends on the plate
// slenderness across the frame spacing s and on the aspect ratio s / l of the
// plate panel (l its breadth between longitudinal supports).

#include "ULT_Element.h"

class ULT_TransvFramePlate : public ULT_Element
{
public:
  ULT_TransvFramePlate(double Spacing, double Span, double z, double t_p, double b_p, double R_eH_p, double E_p, SM_Tech_Object* object,
                       double efficiency);

  double Calc_sigma_Critical(double epsilon) const override;

protected:
  double Calc_beta_E(double epsilon) const override;

public:
  ~ULT_TransvFramePlate() override;

  double Get_Spacing() const { return m_Spac; }
  double Get_Span() const { return m_Span; }
  void Set_Spacing(double Spacing)
  {
    m_Spac = Spacing;
    m_AspectCurrent = false;
  }
  void Set_Span(double Span)
  {
    m_Span = Span;
    m_AspectCurrent = false;
  }

  // Compressive collapse stress (negative) at a relative strain <= 0.
  double Calc_sigma_CR5(double epsilon) const;

  // Whether the collapse formula gives a compressive stress at every
  // slenderness for the aspect ratio s / l (0 < s / l < 1). Its bracket,
  // with x = 1 / beta_E,
  //   f(x) = r (2.25 x - 1.25 x^2) + 0.1 (1 - r) (1 + x^2)^2,
  // is positive for small and for large x; for a panel nearly as long
  // between its frames as it is broad it dips below 0 in between (small
  // strains of a slender plate), where the formula turns tensile. It holds
  // for s / l below Largest_Aspect(), about 0.689.
  static bool Takes_Aspect(double r);
  static double Largest_Aspect();

  // A plate without thickness, a panel no shorter than it is broad or one of
  // an aspect the formula does not take (Takes_Aspect) cannot be evaluated:
  // refused with the reason in words, before the strains are tried.
  void Check_Curve() const override;
  // A plate element without stiffener between the panel's longitudinal
  // supports (its breadth l apart); plating without thickness a hard corner.
  std::unique_ptr<ULT_Element> Substitute(std::string& assumed) const override;

protected:
  double m_Spac;
  double m_Span;

private:
  // The aspect ratio s / l and the share 0.1 (1 - s / l) of the collapse
  // stress that goes with it, which do not involve the strain: found on the
  // first compressive evaluation with a positive breadth, by the collapse
  // stress's own expressions, and again after a setter of either.
  mutable double m_Aspect = 0.0;
  mutable double m_AspectShare = 0.0;
  mutable bool m_AspectCurrent = false;
};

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

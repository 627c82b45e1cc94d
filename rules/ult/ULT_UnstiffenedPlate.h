#pragma once
// A plate element without stiffener: plating between two longitudinal
// supports a breadth apart, compressed along its length. In tension it is
// elasto-plastic; in compression it carries the yield stress times the
// effective share of a plate of that breadth, 2.25 / beta - 1.25 / beta^2
// beyond a slenderness beta of 1.25, all of it below.
//
// It stands in for a piece of transversely framed plating whose own
// collapse formula cannot be evaluated: a panel nearly as long between its
// frames as it is broad (an unstiffened double-bottom girder between floors)
// is a plate compressed across its breadth, whose collapse the framed-plate
// formula does not take. The breadth between the longitudinal supports is the
// larger side of such a panel, so the plate's collapse stress found on it is
// on the safe side of the panel's own.
//
// Units: mm, N/mm2.

#include "ULT_Element.h"

class ULT_UnstiffenedPlate : public ULT_Element
{
public:
  // Breadth: the distance between the plate's longitudinal supports, mm.
  // Plating without thickness or breadth has no slenderness: refused.
  ULT_UnstiffenedPlate(double Breadth, double z, double t_p, double b_p, double R_eH_p, double E_p, SM_Tech_Object* object,
                       double efficiency);

  double Calc_sigma_Critical(double epsilon) const override;

protected:
  double Calc_beta_E(double epsilon) const override;

public:
  ~ULT_UnstiffenedPlate() override;

  double Get_Breadth() const { return m_Breadth; }

private:
  double m_Breadth;
};

#pragma once
// A hard corner: plating at a junction or along a curved wall that never
// buckles and is purely elasto-plastic in compression and tension.

#include "ULT_Element.h"

class ULT_HardCorner : public ULT_Element
{
public:
  ULT_HardCorner(double z, double t_p, double b_p, double R_eH_p, double E_p, SM_Tech_Object* object, double efficiency);

  double Calc_sigma_Critical(double epsilon) const override;

protected:
  // A hard corner has no slenderness: calling this is an error.
  double Calc_beta_E(double epsilon) const override;

public:
  ~ULT_HardCorner() override;
};

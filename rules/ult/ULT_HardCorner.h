#pragma once
// A hard corner: plating at a junction or along a curved wall that never
// buckles and is purely elasto-plastic in compression and tension.

#include "ULT_Element.h"

#include <memory>

class ULT_HardCorner : public ULT_Element
{
public:
  ULT_HardCorner(double z, double t_p, double b_p, double R_eH_p, double E_p, SM_Tech_Object* object, double efficiency);

  // A hard corner at the element's height with its whole area, yield
  // stress and modulus (a stiffener's profile and plating together) and
  // its object: the element elastic-perfectly plastic.
  static std::unique_ptr<ULT_HardCorner> Carrying(const ULT_Element& element);
  // A hard corner at height z (mm) carrying that area (mm2, its efficiency
  // counted) at that yield stress and modulus. Refuses what the element's
  // constructor refuses.
  static std::unique_ptr<ULT_HardCorner> Carrying(double z, double area, double R_eH, double E, SM_Tech_Object* object);

  double Calc_sigma_Critical(double epsilon) const override;
  // Never fails, nor is ever replaced.
  void Check_Curve() const override {}

protected:
  // A hard corner has no slenderness: calling this is an error.
  double Calc_beta_E(double epsilon) const override;

public:
  ~ULT_HardCorner() override;
};

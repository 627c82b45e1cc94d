#include "ULT_HardCorner.h"

#include "TextException.h"

ULT_HardCorner::ULT_HardCorner(double z, double t_p, double b_p, double R_eH_p, double E_p, SM_Tech_Object* object, double efficiency)
    : ULT_Element(z, t_p, b_p, R_eH_p, E_p, object, efficiency)
{
}

ULT_HardCorner::~ULT_HardCorner() = default;

double ULT_HardCorner::Calc_sigma_Critical(double epsilon) const { return Calc_sigma_ElastoPlastic(epsilon); }

double ULT_HardCorner::Calc_beta_E(double) const
{
  throw TextException("Alarm: Calc_beta_E not to be implemented (and called) for ULT_HardCorner");
}

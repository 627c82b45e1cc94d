#include "ULT_HardCorner.h"

#include "TextException.h"

ULT_HardCorner::ULT_HardCorner(double z, double t_p, double b_p, double R_eH_p, double E_p, SM_Tech_Object* object, double efficiency)
    : ULT_Element(z, t_p, b_p, R_eH_p, E_p, object, efficiency)
{
}

ULT_HardCorner::~ULT_HardCorner() = default;

std::unique_ptr<ULT_HardCorner> ULT_HardCorner::Carrying(const ULT_Element& element)
{
  return Carrying(element.Get_z(), element.Calc_Area_Total(), element.Calc_R_eH(), element.Calc_E(), element.Get_Object());
}

std::unique_ptr<ULT_HardCorner> ULT_HardCorner::Carrying(double z, double area, double R_eH, double E, SM_Tech_Object* object)
{
  if (area < 0.0)
    throw TextException("area < 0. in ULT_HardCorner::Carrying");
  auto corner = std::make_unique<ULT_HardCorner>(z, 0.0, 0.0, R_eH, E, object, 1.0);
  corner->m_Area = area;
  return corner;
}

double ULT_HardCorner::Calc_sigma_Critical(double epsilon) const { return Calc_sigma_ElastoPlastic(epsilon); }

double ULT_HardCorner::Calc_beta_E(double) const
{
  throw TextException("Alarm: Calc_beta_E not to be implemented (and called) for ULT_HardCorner");
}

/*
 * Takes the elasto-plastic stress for any strain and, for a compressive one, reduces it once the
 * plate is slender enough. Calc_beta_E supplies that slenderness, which grows with the root of the
 * strain.
 */
#include "ULT_UnstiffenedPlate.h"

#include "TextException.h"

#include <cmath>

ULT_UnstiffenedPlate::ULT_UnstiffenedPlate(double Breadth, double z, double t_p, double b_p, double R_eH_p, double E_p,
                                           SM_Tech_Object* object, double efficiency)
    : ULT_Element(z, t_p, b_p, R_eH_p, E_p, object, efficiency), m_Breadth(Breadth)
{
  if (!(m_Breadth > 0.0))
    throw TextException("Breadth <= 0. in ULT_UnstiffenedPlate::ULT_UnstiffenedPlate");
  if (!(t_p > 0.0))
    throw TextException("t_p <= 0. in ULT_UnstiffenedPlate::ULT_UnstiffenedPlate");
}

ULT_UnstiffenedPlate::~ULT_UnstiffenedPlate() = default;

double ULT_UnstiffenedPlate::Calc_beta_E(double epsilon) const
{
  return m_Breadth / m_t_p * std::sqrt(std::fabs(epsilon) * m_R_eH / m_E);
}

double ULT_UnstiffenedPlate::Calc_sigma_Critical(double epsilon) const
{
  if (std::isnan(epsilon))
    throw TextException("Alarm: Critical Error in ULT_UnstiffenedPlate::Calc_sigma_Critical");
  const double yield = Calc_sigma_ElastoPlastic(epsilon);
  if (epsilon >= 0.0)
    return yield;
  const double beta = Calc_beta_E(epsilon);
  // The two branches meet without a jump: at beta = 1.25 the share is 1.8 - 0.8 = 1. At beta = 2.5
  // it has fallen to 0.9 - 0.2 = 0.7.
  return beta > 1.25 ? yield * (2.25 / beta - 1.25 / (beta * beta)) : yield;
}

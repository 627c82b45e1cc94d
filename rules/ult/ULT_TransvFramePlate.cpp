#include "ULT_TransvFramePlate.h"

#include "TextException.h"
#include "ULT_Common.h"

#include <cmath>

ULT_TransvFramePlate::ULT_TransvFramePlate(double Spacing, double Span, double z, double t_p, double b_p, double R_eH_p, double E_p,
                                           SM_Tech_Object* object, double efficiency)
    : ULT_Element(z, t_p, b_p, R_eH_p, E_p, object, efficiency), m_Spac(Spacing), m_Span(Span)
{
  if (!(m_Spac > 0.0))
    throw TextException("m_Spac <= 0. in ULT_TransvFramePlate::ULT_TransvFramePlate");
  if (!(m_Span > 0.0))
    throw TextException("m_Span <= 0. in ULT_TransvFramePlate::ULT_TransvFramePlate");
}

ULT_TransvFramePlate::~ULT_TransvFramePlate() = default;

double ULT_TransvFramePlate::Calc_beta_E(double epsilon) const
{
  const double x = std::fabs(epsilon) * m_R_eH / m_E;
  if (x < 0.0)
    throw TextException("Negative value under square root in ULT_TransvFramePlate::Calc_beta_E");
  // Plating of no thickness has no slenderness to speak of.
  if (!(m_t_p > 0.0))
    throw TextException("t_p found <= 0. in ULT_TransvFramePlate::Calc_beta_E");
  return std::sqrt(x) * m_Spac / m_t_p;
}

double ULT_TransvFramePlate::Calc_sigma_CR5(double epsilon) const
{
  if (epsilon > 0.0)
    throw TextException("Calc_sigma_CR5 should not be called for tensile strains");
  const double phi = Calc_phi(epsilon);
  const double beta = Calc_beta_E(epsilon);
  const double R = m_R_eH;
  if (!(m_Span > 0.0))
    throw TextException("l found <= 0. in ULT_TransvFramePlate::Calc_sigma_CR5");
  if (!m_AspectCurrent) {
    m_Aspect = m_Spac / m_Span;
    m_AspectShare = 0.1 * (1.0 - m_Aspect);
    m_AspectCurrent = true;
  }
  const double r = m_Aspect;
  if (!(r < 1.0))
    throw TextException("Alarm: s / l found > 1. in ULT_TransvFramePlate::Calc_sigma_CR5");
  if (!(beta > 0.0))
    throw TextException("beta_E found <= 0. in ULT_TransvFramePlate::Calc_sigma_CR5");
  const double inv2 = 1.0 / (beta * beta);
  const double sigma = phi * R * (r * (2.25 / beta - 1.25 * inv2) + m_AspectShare * (1.0 + inv2) * (1.0 + inv2));
  if (phi * R > 0.0 || sigma > 0.0)
    throw TextException("Alarm: tensile stress in Calc_sigma_CR5");
  // The less compressive of yield and collapse; on a tie the collapse stress.
  return phi * R > sigma ? phi * R : sigma;
}

double ULT_TransvFramePlate::Calc_sigma_Critical(double epsilon) const
{
  if (std::isnan(epsilon))
    throw TextException("Alarm: Critical Error in ULT_TransvFramePlate::Calc_sigma_Critical");
  if (epsilon >= 0.0)
    return ULT_Common::tensileStress(Calc_sigma_ElastoPlastic(epsilon),
                                     "sigma_Crit found < 0. with tensile strain in ULT_TransvFramePlate::Calc_sigma_Critical");
  const double sigma = Calc_sigma_CR5(epsilon);
  if (!(sigma < 0.0))
    throw TextException("sigma_Crit found >= 0. with compressive strain in ULT_TransvFramePlate::Calc_sigma_Critical");
  return sigma;
}

/*
 * Gives the stress of a transversely framed strip of plating at a relative strain.
 * Calc_sigma_Critical sends tension to the elasto-plastic stress and compression to the collapse
 * formula in Calc_sigma_CR5, which takes its slenderness from Calc_beta_E. That formula turns
 * tensile for some aspect ratios, so Takes_Aspect tests a ratio and Largest_Aspect finds the
 * limit. Check_Curve turns both into a refusal in words, and Substitute builds the element to use
 * instead.
 */
#include "ULT_TransvFramePlate.h"

#include "TextException.h"
#include "ULT_Common.h"
#include "ULT_HardCorner.h"
#include "ULT_UnstiffenedPlate.h"

#include <cmath>

ULT_TransvFramePlate::ULT_TransvFramePlate(double Spacing, double Span, double z, double t_p, double b_p, double R_eH_p, double E_p,
                                           SM_Tech_Object* object, double efficiency)
    : ULT_Element(z, t_p, b_p, R_eH_p, E_p, object, efficiency), m_Spac(Spacing), m_Span(Span)
{
  // The negated comparison refuses NaN as well as zero and negative values.
  if (!(m_Spac > 0.0))
    throw TextException("m_Spac <= 0. in ULT_TransvFramePlate::ULT_TransvFramePlate");
  if (!(m_Span > 0.0))
    throw TextException("m_Span <= 0. in ULT_TransvFramePlate::ULT_TransvFramePlate");
}

ULT_TransvFramePlate::~ULT_TransvFramePlate() = default;

double ULT_TransvFramePlate::Calc_beta_E(double epsilon) const
{
  // The strain is relative to the yield strain, hence the factor m_R_eH / m_E. With epsilon -1,
  // 235 / 206000, a spacing of 800 and a thickness of 10, beta is 0.0338 * 80, about 2.70.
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
  // With r = 0.5 and beta = 2 the bracket is 0.5 * 0.8125 + 0.05 * 1.5625 = 0.484, so phi * R =
  // -235 gives about -114, which is returned as the less compressive of the two.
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

bool ULT_TransvFramePlate::Takes_Aspect(double r)
{
  if (!(r > 0.0 && r < 1.0))
    return false;
  // f'(x) = 0.4 (1 - r) x^3 + (0.4 (1 - r) - 2.5 r) x + 2.25 r: as the cubic
  // x^3 + p x + q with q > 0 it has one negative root, and either no
  // positive one (f rises from f(0) = 0.1 (1 - r) > 0) or two, the larger
  // f's only minimum for x > 0.
  const double p = 1.0 - 6.25 * r / (1.0 - r);
  const double q = 5.625 * r / (1.0 - r);
  // This sign tells the two cases apart. For r = 0.5, p = -5.25 and q = 5.625 give about +275, so
  // the ratio passes without looking for a minimum.
  if (4.0 * p * p * p + 27.0 * q * q >= 0.0)
    return true;
  // Only a negative p gets here, since q * q is never negative, so the root is real; the same sign
  // test keeps the argument of acos within -1 and 1.
  const double m = std::sqrt(-p / 3.0);
  // The trigonometric solution for three real roots; this branch of it is the largest root, where
  // the minimum lies. For r = 0.7, x is about 3.05 and the bracket about -0.15, so the ratio is
  // refused.
  const double x = 2.0 * m * std::cos(std::acos(1.5 * q / (p * m)) / 3.0);
  const double x2 = x * x;
  return r * (2.25 * x - 1.25 * x2) + 0.1 * (1.0 - r) * (1.0 + x2) * (1.0 + x2) > 0.0;
}

double ULT_TransvFramePlate::Largest_Aspect()
{
  // Bisection, run once and kept: lo moves only to ratios that pass and hi only to ratios that
  // fail, so the result errs on the accepted side.
  static const double largest = [] {
    double lo = 0.0, hi = 1.0;
    for (int i = 0; i < 60; ++i) {
      const double mid = 0.5 * (lo + hi);
      (Takes_Aspect(mid) ? lo : hi) = mid;
    }
    return lo;
  }();
  return largest;
}

void ULT_TransvFramePlate::Check_Curve() const
{
  using ULT_Common::fixedText;
  if (!(m_t_p > 0.0))
    throw TextException("the plating has no net thickness");
  const double r = m_Spac / m_Span;
  const std::string aspect =
      "s / l = " + fixedText(m_Spac, 0) + " / " + fixedText(m_Span, 0) + " = " + fixedText(r, 3);
  // Takes_Aspect would refuse such a ratio too, but this test comes first so that the message
  // names the frames and not the formula.
  if (!(r < 1.0))
    throw TextException("its frames are no closer than its longitudinal supports (" + aspect + ")");
  if (!Takes_Aspect(r))
    throw TextException("the collapse formula of transversely framed plating turns tensile at small strains for " + aspect +
                        " (it holds for s / l below " + fixedText(Largest_Aspect(), 3) + ")");
  ULT_Element::Check_Curve();
}

std::unique_ptr<ULT_Element> ULT_TransvFramePlate::Substitute(std::string& assumed) const
{
  // ULT_UnstiffenedPlate throws on a plate without thickness, so that case has to go to the base
  // class.
  if (!(m_t_p > 0.0))
    return ULT_Element::Substitute(assumed);
  assumed = "a plate element without stiffener, " + ULT_Common::fixedText(m_Span, 0) + " mm broad between its longitudinal supports";
  return std::make_unique<ULT_UnstiffenedPlate>(m_Span, m_z, m_t_p, m_b_p, m_R_eH_p, m_E_p, m_Object, m_Efficiency);
}

/*
 * Finds the stress that a stiffener and its plating carry at a relative strain. A compressive
 * evaluation goes through at(), which joins the strain, the cached terms and the plate slenderness
 * in one bundle and hands it to the collapse modes. CR1, CR2 and CR4 start from elastic buckling
 * stresses passed through one shared plasticity correction, while CR3 works with effective areas
 * alone; the sign comes from Calc_phi. The strain-independent terms sit in m_Terms, which const
 * methods refill when it is out of date. A formula whose terms could not be found asks the profile
 * directly and raises its own failure.
 */
#include "ULT_LongStiffener.h"

#include "SM_Tech_Object.h"
#include "SM_Tech_PlatedInertia.h"
#include "TextException.h"
#include "ULT_Common.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <string>

using ULT_Common::requirePositive;

namespace
{
constexpr double pi2 = 9.869604401089358;

// Share of a plate or web that stays effective at the slenderness beta:
// 2.25/beta - 1.25/beta^2 beyond 1.25, all of it below.
double effectiveShare(double beta) { return beta > 1.25 ? 2.25 / beta - 1.25 / (beta * beta) : 1.0; }

// The same for a slenderness that may not be negative.
double effectiveShare(double beta, const char* failure)
{
  if (beta < 0.0)
    throw TextException(failure);
  // The two branches meet at 1.25, where 1.8 - 0.8 = 1, so the share has no jump. At beta = 2 it
  // is 1.125 - 0.3125 = 0.8125.
  return effectiveShare(beta);
}

// Unlike ==, this tells -0.0 from 0.0 and finds a NaN equal to an identical NaN, so such a
// dimension does not make terms() search again on each call.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Web height below the flange, unchecked: an angle's is measured over its
// flange.
double webHeight(const SM_Tech_Scantling& profile)
{
  double h_w = profile.hWeb();
  if (profile.type() == SM_Tech::scant_Angle)
    h_w -= profile.tFlange();
  return h_w;
}

double checkedWebHeight(double h_w)
{
  if (!(h_w > 0.0))
    throw TextException("h_w found <= 0. in ULT_LongStiffener::Get_h_w");
  return h_w;
}

// The elastic buckling stress corrected for plasticity at the relative
// strain: 0 at no strain; else sigma_E / |eps| while sigma_E <= R |eps| / 2,
// and R (1 - R |eps| / (4 sigma_E)) beyond. The magnitude of the strain is
// what counts: compressive strains are negative here, and with the sign kept
// the elastic branch could never be taken and buckling would never govern.
template <class ElasticStress>
double plasticCorrection(double epsilon, double R, ElasticStress elasticStress, const char* failure)
{
  // Leaves before elasticStress is called: there is no strain to divide by, and a failure of the
  // elastic stress does not surface at zero strain.
  if (epsilon == 0.0)
    return 0.0;
  const double sigma_E = elasticStress();
  requirePositive(sigma_E, failure);
  const double e = std::fabs(epsilon);
  // With R = 300 and |eps| = 1 the branches part at 150: sigma_E = 100 gives 100, sigma_E = 600
  // gives 300 (1 - 300 / 2400) = 262.5, and at 150 both give 150, so the curve has no step. The
  // result is a magnitude; the callers' phi brings the sign.
  if (sigma_E <= R * e / 2.0)
    return sigma_E / e;
  return R * (1.0 - R * e / (4.0 * sigma_E));
}

// Phi times the area-weighted mean of the profile's and the plate's stresses.
double profileAndPlate(double phi, double A_s, double sigma_s, double A_p, double sigma_p, const char* failure)
{
  requirePositive(A_s + A_p, failure);
  return phi * (A_s * sigma_s + A_p * sigma_p) / (A_s + A_p);
}
} // namespace

// The base class is given the plating alone; the body then replaces area, modulus and yield stress
// by those of profile and plating together. The degree of fixation is found last because it reads
// the span, profile and plating members.
ULT_LongStiffener::ULT_LongStiffener(SM_Tech_Scantling netProfile, double R_eH_s, double E_s, double Span, double z, double t_p, double b_p,
                                     double R_eH_p, double E_p, SM_Tech_Object* object, double efficiency)
    : ULT_Element(z, t_p, b_p, R_eH_p, E_p, object, efficiency), m_DegreeOfFixation(0.0), m_Net_Scantling(netProfile), m_R_eH_s(R_eH_s),
      m_E_s(E_s), m_Span(Span)
{
  if (!(R_eH_s > 0.0))
    throw TextException("m_R_eH_s <= 0. in ULT_LongStiffener::ULT_LongStiffener");
  if (!(E_s > 0.0))
    throw TextException("m_E_s\t   <= 0. in ULT_LongStiffener::ULT_LongStiffener");
  if (!(Span > 0.0))
    throw TextException("m_Span   <= 0. in ULT_LongStiffener::ULT_LongStiffener");
  // The formulas use the single modulus m_E for profile and plating, so the two must be exactly
  // equal.
  if (E_p != E_s)
    throw TextException("Error: The section contains elements with different Young moduli values");
  const double A_s = m_Net_Scantling.getArea();
  const double A_p = b_p * t_p;
  // The yield stress is the area-weighted mean of profile and plate.
  requirePositive(A_s + A_p, "A_S + b_p*t_p found <= 0. in ULT_LongStiffener::ULT_LongStiffener");
  m_Area = efficiency * (A_s + A_p);
  m_E = E_s;
  // 1000 mm2 at 355 and 3000 mm2 at 235 give (355000 + 705000) / 4000 = 265 N/mm2. The efficiency
  // reduces the area only, not this mean.
  m_R_eH = (A_s * R_eH_s + A_p * R_eH_p) / (A_s + A_p);
  m_DegreeOfFixation = _Calc_Degree_Of_Fixation();
}

ULT_LongStiffener::~ULT_LongStiffener() = default;

// ---- terms of the element alone ------------------------------------------

inline const ULT_LongStiffener::Terms& ULT_LongStiffener::terms() const
{
  // The plating is compared bit for bit: a -0 breadth is another input.
  if (!m_TermsCurrent || !sameBits(m_Terms.b_p, m_b_p) || !sameBits(m_Terms.t_p, m_t_p))
    findTerms();
  return m_Terms;
}

// Fills a local copy and stores it at the end, so an exception that leaves this method does not
// mark half-found terms as current. Calc_sigma_E2 and Calc_sigma_E4, called from here, must go on
// reading the members and the profile directly: through terms() they would start this search again
// without end.
void ULT_LongStiffener::findTerms() const
{
  Terms k;
  k.b_p = m_b_p;
  k.t_p = m_t_p;
  k.A_p = m_b_p * m_t_p;
  if (m_t_p != 0.0)
    k.slenderPlate = m_b_p / m_t_p;
  k.pi2E = pi2 * m_E;
  const double t_w = Get_t_w();
  k.h_w = webHeight(m_Net_Scantling);
  if (t_w > 0.0 && k.h_w > 0.0)
    k.slenderWeb = k.h_w / t_w;
  k.A_f = m_Net_Scantling.hFlange() * Get_t_f();
  k.webFull = k.A_p + k.h_w * t_w + k.A_f;
  try {
    k.A_s = m_Net_Scantling.getArea();
    k.z_s = m_Net_Scantling.getHcg();
    k.J_s = m_Net_Scantling.getJ_a();
    k.flanged = m_Net_Scantling.is_flanged_profile();
    const double I_P = m_Net_Scantling.getI_P();
    // These two results are dropped: the calls only find out whether the profile can give them. If
    // one fails, profileMeasured stays false and the properties are asked of the profile at each
    // use.
    m_Net_Scantling.getI_omega();
    m_Net_Scantling.getI_T();
    k.profileMeasured = true;
    if (k.A_p + k.A_s != 0.0) {
      // Takes the same arguments as the call in I_E when bE1 is the full breadth, so using it
      // there gives the same number.
      k.I_full = SM_Tech_PlatedInertia::inertia(k.A_s, k.z_s, k.J_s, m_b_p, m_t_p);
      k.haveI_full = true;
    }
    // Calc_sigma_E2 refuses these cases; testing them first keeps its exception from skipping the
    // flat bar's term below.
    if (I_P > 0.0 && m_Span > 0.0) {
      k.sigmaE2 = Calc_sigma_E2();
      k.haveSigmaE2 = true;
    }
    if (!k.flanged && k.h_w > 0.0) {
      k.sigmaE4 = Calc_sigma_E4();
      k.haveSigmaE4 = true;
    }
  } catch (const TextException&) {
    // The formulas ask the profile at each use and fail there, as before.
  }
  m_Terms = k;
  m_TermsCurrent = true;
}

inline double ULT_LongStiffener::profileArea(const Terms& k) const { return k.profileMeasured ? k.A_s : m_Net_Scantling.getArea(); }

inline bool ULT_LongStiffener::flangedProfile(const Terms& k) const
{
  return k.profileMeasured ? k.flanged : m_Net_Scantling.is_flanged_profile();
}

// Finds the plate slenderness and its share once per strain. The result refers to the cached
// terms, so it must not outlive a change of span, profile or plating.
inline ULT_LongStiffener::Strained ULT_LongStiffener::at(double epsilon) const
{
  const Terms& k = terms();
  const double beta_E = betaE(k, epsilon);
  // A negative slenderness has no share; its users refuse it.
  return {k, epsilon, beta_E, beta_E < 0.0 ? 0.0 : effectiveShare(beta_E)};
}

// ---- plating -------------------------------------------------------------

double ULT_LongStiffener::Calc_beta_E(double epsilon) const { return betaE(terms(), epsilon); }

// With b_p = 800, t_p = 16, a yield stress of 0.0016 times the modulus and a strain of -1, beta_E
// is 50 * 0.04 = 2. The sign of the strain drops out, so a negative result can come only from a
// negative dimension.
inline double ULT_LongStiffener::betaE(const Terms& k, double epsilon) const
{
  // Unplated: a slenderness of 1 means a full share, and the ratio left unset in the terms is not
  // read.
  if (m_t_p == 0.0)
    return 1.0;
  return k.slenderPlate * std::sqrt(std::fabs(epsilon * m_R_eH / m_E));
}

// These entries each build the strained state anew, while the collapse modes pass one state to the
// inline versions. They call bE directly, so overriding Calc_b_E alone does not change a collapse
// stress.
double ULT_LongStiffener::Calc_b_E(double epsilon) const { return bE(at(epsilon)); }
double ULT_LongStiffener::Calc_b_E1(double epsilon) const { return bE1(at(epsilon)); }
double ULT_LongStiffener::Calc_sigma_CP(double epsilon) const { return sigmaCP(at(epsilon)); }
double ULT_LongStiffener::Calc_A_E(double epsilon) const { return A_E(at(epsilon)); }
double ULT_LongStiffener::Calc_I_E(double epsilon) const { return I_E(at(epsilon)); }

inline double ULT_LongStiffener::bE(const Strained& s) const
{
  if (s.beta_E < 0.0)
    throw TextException("beta_E found < 0. in ULT_LongStiffener::Calc_b_E");
  return m_b_p * s.share;
}

// This breadth, used for the inertia, shrinks faster than that of bE, used for the area: at beta_E
// = 2 a breadth of 800 mm counts as 400 here and as 650 there.
inline double ULT_LongStiffener::bE1(const Strained& s) const { return s.beta_E > 1.0 ? m_b_p / s.beta_E : m_b_p; }

inline double ULT_LongStiffener::sigmaCP(const Strained& s) const
{
  if (s.beta_E < 0.0)
    throw TextException("beta_E found < 0. in ULT_LongStiffener::Calc_Sigma_CP");
  return m_R_eH * s.share;
}

inline double ULT_LongStiffener::A_E(const Strained& s) const
{
  const double A_E = profileArea(s.k) + bE(s) * m_t_p;
  if (!(A_E > 0.0))
    throw TextException("Negative value of A_E in ULT_LongStiffener::Calc_A_E");
  return A_E;
}

inline double ULT_LongStiffener::I_E(const Strained& s) const
{
  if (!s.k.profileMeasured)
    return m_Net_Scantling.getInertiaMax(bE1(s), m_t_p);
  // Up to a slenderness of 1 the whole plating takes part.
  if (!(s.beta_E > 1.0) && s.k.haveI_full)
    return s.k.I_full;
  return SM_Tech_PlatedInertia::inertia(s.k.A_s, s.k.z_s, s.k.J_s, bE1(s), m_t_p);
}

// ---- web -----------------------------------------------------------------

double ULT_LongStiffener::Get_h_w() const { return checkedWebHeight(webHeight(m_Net_Scantling)); }

double ULT_LongStiffener::Get_b_f() const
{
  const double b_f = m_Net_Scantling.hFlange();
  if (b_f < 0.0)
    throw TextException("b_f found < 0. in ULT_LongStiffener::Get_b_f");
  return b_f;
}

double ULT_LongStiffener::Calc_beta_w(double epsilon) const { return betaW(terms(), epsilon); }

inline double ULT_LongStiffener::betaW(const Terms& k, double epsilon) const
{
  const double x = std::fabs(epsilon) * m_R_eH / m_E;
  const double t_w = Get_t_w();
  if (x < 0.0 || t_w < 0.0)
    throw TextException("Negative value under square root in ULT_LongStiffener::Calc_beta_w");
  // No web thickness: 1 gives a full share without looking at the web height, which hWe still
  // checks afterwards.
  if (t_w == 0.0)
    return 1.0;
  // Without a web height the ratio is not among the terms, and the check
  // refuses it.
  const double h_w_over_t_w = k.h_w > 0.0 ? k.slenderWeb : checkedWebHeight(k.h_w) / t_w;
  const double beta_w = h_w_over_t_w * std::sqrt(x);
  // A strain of zero is refused here too, since it makes the product 0: a web with thickness needs
  // a non-zero strain.
  if (!(beta_w > 0.0))
    throw TextException("Negative or Null Value returned from ULT_LongStiffener::Calc_beta_w");
  return beta_w;
}

double ULT_LongStiffener::Calc_h_we(double epsilon) const { return hWe(terms(), epsilon); }

inline double ULT_LongStiffener::hWe(const Terms& k, double epsilon) const
{
  const double share = effectiveShare(betaW(k, epsilon), "ca_beta_w found < 0. in ULT_LongStiffener::Calc_h_we");
  return checkedWebHeight(k.h_w) * share;
}

// ---- elastic buckling ----------------------------------------------------

double ULT_LongStiffener::Calc_sigma_E1(double epsilon) const { return sigmaE1(at(epsilon)); }

inline double ULT_LongStiffener::sigmaE1(const Strained& s) const
{
  requirePositive(m_Span, "Span found <= 0. in ULT_LongStiffener::Calc_sigma_E1");
  const double I_e = I_E(s);
  const double A_e = A_E(s);
  // E = 200000, I_e = 1e8 mm4, A_e = 10000 mm2 and a span of 4000 mm give 1.974e14 / 1.6e11 = 1234
  // N/mm2.
  return s.k.pi2E * I_e / (A_e * m_Span * m_Span);
}

double ULT_LongStiffener::Calc_sigma_E2() const
{
  const double I_P = m_Net_Scantling.getI_P();
  requirePositive(I_P, "I_P found <= 0. in ULT_LongStiffener::Calc_sigma_E2");
  requirePositive(m_Span, "Span found <= 0. in ULT_LongStiffener::Calc_sigma_E2");
  // The part from I_omega is divided by the square of the span; the part from I_T does not depend
  // on it. The degree of fixation is the stored one, so a later Set_Span changes only the divisor.
  return (m_E / I_P) * (m_DegreeOfFixation * pi2 * m_Net_Scantling.getI_omega() / (m_Span * m_Span) + 0.385 * m_Net_Scantling.getI_T());
}

inline double ULT_LongStiffener::sigmaE2(const Terms& k) const { return k.haveSigmaE2 ? k.sigmaE2 : Calc_sigma_E2(); }

double ULT_LongStiffener::Calc_sigma_E4() const
{
  if (m_Net_Scantling.is_flanged_profile())
    throw TextException("Alarm: sigma_E4 should not be calculated for flanged profiles");
  const double ratio = Get_t_w() / Get_h_w();
  // t_w = 12 and h_w = 240 give 160000 * 0.05^2 = 400 N/mm2.
  return 160000.0 * ratio * ratio;
}

inline double ULT_LongStiffener::sigmaE4(const Terms& k) const { return k.haveSigmaE4 ? k.sigmaE4 : Calc_sigma_E4(); }

// Runs from the constructor, so it uses members already set there and not the cached terms.
// Unplated elements return 1 before the division by t_p^3; a plated profile whose I_omega is 0 is
// refused at the denominator.
double ULT_LongStiffener::_Calc_Degree_Of_Fixation() const
{
  const double l = m_Span;
  const double I_w = m_Net_Scantling.getI_omega();
  const double b_p = m_b_p;
  const double t_p = m_t_p;
  const double t_w = Get_t_w();
  const double h_w = Get_h_w();
  requirePositive(l, "a found <= 0. in ULT_LongStiffener::Calc_Degree_Of_Fixation");
  if (t_p == 0.0)
    return 1.0;
  requirePositive(t_w, "t_w found <= 0. in ULT_LongStiffener::Calc_Degree_Of_Fixation");
  static const double pi4 = std::pow(std::numbers::pi, 4);
  // Plate and web each add a term: b_p = 800 with t_p = 16 adds 800 / 4096 = 0.195, and h_w = 240
  // with t_w = 12 adds 960 / 5184 = 0.185.
  const double denominator = 0.75 * pi4 * I_w * (b_p / (t_p * t_p * t_p) + 4.0 * h_w / (3.0 * t_w * t_w * t_w));
  requirePositive(denominator, "Division by 0.0 in ULT_LongStiffener::Calc_Degree_Of_Fixation");
  return 1.0 + std::sqrt(l * l * l * l / denominator);
}

// ---- plastic correction --------------------------------------------------

double ULT_LongStiffener::Calc_sigma_C1(double epsilon) const { return sigmaC1(at(epsilon)); }

inline double ULT_LongStiffener::sigmaC1(const Strained& s) const
{
  // The elastic stress is passed as a callable so that inertia and area are worked out only at a
  // non-zero strain.
  return plasticCorrection(
      s.epsilon, m_R_eH, [&] { return sigmaE1(s); }, "sigma_E1 found <= 0. in ULT_LongStiffener::Calc_Sigma_C1");
}

double ULT_LongStiffener::Calc_sigma_C2(double epsilon) const { return sigmaC2(terms(), epsilon); }

inline double ULT_LongStiffener::sigmaC2(const Terms& k, double epsilon) const
{
  return plasticCorrection(epsilon, m_R_eH, [&] { return sigmaE2(k); }, "sigma_E2 found <= 0. in ULT_LongStiffener::Calc_Sigma_C2");
}

double ULT_LongStiffener::Calc_sigma_C4(double epsilon) const { return sigmaC4(terms(), epsilon); }

inline double ULT_LongStiffener::sigmaC4(const Terms& k, double epsilon) const
{
  return plasticCorrection(epsilon, m_R_eH, [&] { return sigmaE4(k); }, "sigma_E4 found <= 0. in ULT_LongStiffener::Calc_Sigma_C4");
}

// ---- collapse modes ------------------------------------------------------

double ULT_LongStiffener::Calc_sigma_CR1(double epsilon) const { return sigmaCR1(at(epsilon)); }

inline double ULT_LongStiffener::sigmaCR1(const Strained& s) const
{
  const double phi = Calc_phi(s.epsilon);
  const double sigma_C1 = sigmaC1(s);
  const double A_s = profileArea(s.k);
  const double b_E = bE(s);
  requirePositive(A_s + m_b_p * m_t_p, "A_S + b_p*t_p found <= 0. in ULT_LongStiffener::Calc_Sigma_CR1");
  requirePositive(A_s + b_E * m_t_p, "A_S + b_E*t_p found <= 0. in ULT_LongStiffener::Calc_Sigma_CR1");
  // Refers the stress to the full section: A_s = 2000 mm2 with 12800 mm2 of plating, 10400 of it
  // effective, gives a factor of 12400 / 14800 = 0.838.
  return phi * sigma_C1 * (A_s + b_E * m_t_p) / (A_s + m_b_p * m_t_p);
}

double ULT_LongStiffener::Calc_sigma_CR2(double epsilon) const { return sigmaCR2(at(epsilon)); }

inline double ULT_LongStiffener::sigmaCR2(const Strained& s) const
{
  const double phi = Calc_phi(s.epsilon);
  const double sigma_C2 = sigmaC2(s.k, s.epsilon);
  const double sigma_CP = sigmaCP(s);
  // The plating counts with its full area A_p because sigma_CP already holds the effective share;
  // using b_E as well would count the loss twice.
  return profileAndPlate(phi, profileArea(s.k), sigma_C2, s.k.A_p, sigma_CP, "A_S + b_p*t_p found <= 0. in ULT_LongStiffener::Calc_Sigma_CR2");
}

double ULT_LongStiffener::Calc_sigma_CR3(double epsilon) const { return sigmaCR3(at(epsilon)); }

inline double ULT_LongStiffener::sigmaCR3(const Strained& s) const
{
  if (!flangedProfile(s.k))
    throw TextException("Alarm: Calc_Sigma_CR3 called for a not flanged profile");
  const double phi = Calc_phi(s.epsilon);
  const double b_E = bE(s);
  const double h_we = hWe(s.k, s.epsilon);
  // The web height and the flange breadth are checked as they are used:
  // the full and effective areas hold them.
  checkedWebHeight(s.k.h_w);
  Get_b_f();
  const double t_w = Get_t_w();
  const double full = s.k.webFull;
  // The flange counts in full in both areas. Plating 12800, web 4000 and flange 2250 mm2 make
  // 19050; shares of 0.8125 and 0.918 leave 10400 + 3672 + 2250 = 16322, a factor of 0.857.
  const double effective = b_E * m_t_p + h_we * t_w + s.k.A_f;
  requirePositive(full, "b_p*t_p + h_w*t_w + b_f*t_f found <= 0. in ULT_LongStiffener::Calc_Sigma_CR3");
  requirePositive(effective, "b_E*t_p + h_we*t_w + b_f*t_f found <= 0. in ULT_LongStiffener::Calc_Sigma_CR3");
  return phi * m_R_eH * effective / full;
}

double ULT_LongStiffener::Calc_sigma_CR4(double epsilon) const { return sigmaCR4(at(epsilon)); }

inline double ULT_LongStiffener::sigmaCR4(const Strained& s) const
{
  if (flangedProfile(s.k))
    throw TextException("Alarm: Calc_Sigma_CR4 called for a flanged profile");
  const double phi = Calc_phi(s.epsilon);
  const double sigma_C4 = sigmaC4(s.k, s.epsilon);
  const double sigma_CP = sigmaCP(s);
  return profileAndPlate(phi, profileArea(s.k), sigma_C4, s.k.A_p, sigma_CP, "A_S + b_p*t_p found <= 0. in ULT_LongStiffener::Calc_Sigma_CR4");
}

double ULT_LongStiffener::Calc_sigma_Local_Web(double epsilon) const { return sigmaLocalWeb(at(epsilon)); }

inline double ULT_LongStiffener::sigmaLocalWeb(const Strained& s) const
{
  // A profile is either flanged or not: the kind decides the mode.
  if (flangedProfile(s.k))
    return sigmaCR3(s);
  return sigmaCR4(s);
}

double ULT_LongStiffener::Calc_sigma_Crit_Buck(double epsilon) const
{
  // Refuses zero and NaN as well. Calc_sigma_Critical sorts these out itself and goes straight to
  // sigmaCritBuck.
  if (!(epsilon < 0.0))
    throw TextException("Invalid value for epsilon in ULT_LongStiffener::Calc_sigma_Crit_Buck");
  return sigmaCritBuck(at(epsilon));
}

inline double ULT_LongStiffener::sigmaCritBuck(const Strained& s) const
{
  // A mode that gives no compression counts as carrying nothing.
  auto compressive = [](double sigma) { return sigma < 0.0 ? sigma : 0.0; };
  const double cr1 = compressive(sigmaCR1(s));
  const double cr2 = compressive(sigmaCR2(s));
  const double web = compressive(sigmaLocalWeb(s));
  // All three are zero or negative, so the largest is the weakest mode: -210, -185 and -240 give
  // -185 N/mm2, and a mode of 0 makes the result 0.
  return std::max(cr1, std::max(cr2, web));
}

double ULT_LongStiffener::Calc_sigma_Critical(double epsilon) const
{
  // Tested first because a NaN fails the comparison below and would be taken for a compressive
  // strain.
  if (std::isnan(epsilon))
    throw TextException("Alarm: Critical Error in ULT_LongStiffener::Calc_sigma_Critical");
  if (epsilon >= 0.0)
    return ULT_Common::tensileStress(Calc_sigma_ElastoPlastic(epsilon),
                                     "sigma_Crit found < 0. with tensile strain in ULT_LongStiffener::Calc_sigma_Critical");
  const double buckling = sigmaCritBuck(at(epsilon));
  const double yield = Calc_phi(epsilon) * m_R_eH;
  // The less compressive one governs, so buckling cannot give more than yield: -280 against -265
  // gives -265.
  const double sigma = buckling > yield ? buckling : yield;
  // The buckling stress is at most 0, so a positive value here means that the yield term was
  // positive under a compressive strain.
  if (sigma > 0.0) {
    std::string text = "sigma_Crit found >= 0. with compressive strain in ULT_LongStiffener::Calc_sigma_Critical";
    if (m_Object != nullptr)
      text += " in Stiffener " + std::to_string(m_Object->Id());
    throw TextException(text);
  }
  return sigma;
}

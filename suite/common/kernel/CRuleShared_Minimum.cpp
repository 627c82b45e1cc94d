// The rule minimum thicknesses of plating and stiffener webs, and the grab
// allowance of dry bulk holds.

#include "BsdRecord.h"
#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "CMathUtil.h"
#include "SuiteProgram.h"

#include <cmath>

namespace {
// What every minimum thickness reads of the ship and the panel.
struct MinimumTerms
{
  double L;   // rule length, m
  double k;   // material factor
  double sk;  // its square root
  double s;   // spacing, m
  double Q;   // L^(1/3) k^(1/6)
  bool isLong;
  int ST; // ship type code

  // a L sqrt(k) + c + 4.5 s, the form most minima take.
  double lengthTerm(double a, double c) const { return CRuleShared::LinearMinimumTerm(a * L, k, c, 4.5 * s); }
  // a sqrt(k) + c + s.
  double rootTerm(double a, double c) const { return a * sk + c + s; }
  // Q + 4.5 s.
  double cubeRoot() const { return CRuleShared::CubeRootMinimumTerm(L, k, s); }
};

// Builds the shared inputs once per call, so each formula below reads the same L, k and spacing.
// The material factor comes from the panel's own yield stress, not from the ship's material table.
MinimumTerms minimumTerms(const EppRecord& epp, const BsdRecord& ship)
{
  MinimumTerms m{};
  m.L = ship.Sd[1];
  m.k = CRuleKernel::MaterialFactor(epp.YieldStress);
  m.sk = std::sqrt(m.k);
  m.s = epp.Spacing;
  // A spacing of zero drops the 4.5 s term and leaves only the cube root part.
  m.Q = CRuleShared::CubeRootMinimumTerm(m.L, m.k, 0.0);
  // A rule length of exactly 90 m counts as long.
  m.isLong = m.L >= 90.0;
  m.ST = ship.SdN[1];
  return m;
}

bool isMidRegion(double x, double L)
{
  // Both limits belong to the region: for L = 100 m it runs from 30 to 70 m inclusive.
  return 0.3 * L <= x && x <= 0.7 * L;
}

// A null compartment gives false, so callers may pass the empty side of a panel without testing it
// first.
bool hasDestination(const CompartmentRecord* compartment, std::int32_t a, std::int32_t b = -1)
{
  return compartment && (compartment->MainDest == a || compartment->MainDest == b);
}

bool hasType(const CompartmentRecord* compartment, std::int32_t type)
{
  return compartment && compartment->Type == type;
}

// Inner bottom and inner side with liquid cargo on either side.
double liquidCargoMinimum(const MinimumTerms& m, double t)
{
  // The result can only rise above the t passed in. Ship types other than 6, 9 and 21 get t back
  // unchanged.
  if (m.ST == 6 || m.ST == 21)
    return std::max(t, m.L >= 275.0 ? m.rootTerm(1.5, 8.2) : m.cubeRoot());
  if (m.ST == 9)
    return std::max(t, m.cubeRoot());
  return t;
}

double sideMinimum(const MinimumTerms& m, const EppRecord& epp, const BsdRecord& ship)
{
  const double DF = ship.Sd[4];
  double t;
  // The lower end decides, so a panel that crosses the height DF is treated as lying below it.
  // With L = 100, k = 1 and s = 0.7 the general value is 3.1 + 2.1 + 3.15 = 8.35 mm below and 1.3
  // + 2.1 + 3.15 = 6.55 mm above.
  if (std::min(epp.Z1, epp.Z2) < DF) {
    t = m.isLong ? m.lengthTerm(0.031, 2.1) : m.lengthTerm(0.017, 3.1);
    // These ship types replace the general value at either length class; type 19 also has a floor
    // of 8 sqrt(k).
    if (m.ST == 4 || m.ST == 5)
      t = m.lengthTerm(0.028, 2.1);
    else if (m.ST == 19)
      t = std::max(m.lengthTerm(0.031, 2.1), 8.0 * m.sk);
  } else {
    t = m.isLong ? m.lengthTerm(0.013, 2.1) : m.lengthTerm(0.004, 3.0);
    if (m.ST == 19)
      t = std::max(m.lengthTerm(0.013, 2.1), 8.0 * m.sk);
  }
  return t;
}

double strengthDeckMinimum(const MinimumTerms& m, const EppRecord& epp, double x)
{
  const bool flag = epp.StrakeFlag != 0;
  // M holds over the middle of the length and E at the two ends; between them t runs from E at x =
  // 0 to M at 0.3 L, and back to E from 0.7 L to L.
  const double M = m.lengthTerm(flag ? 0.04 : 0.032, m.isLong ? 1.6 : 2.1);
  const double E = m.lengthTerm(0.013, 2.1);
  const double L = m.L;
  double t;
  if (x < 0.3 * L)
    t = CMathUtil::Interpolate(0.0, E, 0.3 * L, M, x);
  else if (x > 0.7 * L)
    t = CMathUtil::Interpolate(0.7 * L, M, L, E, x);
  else
    t = M;
  // The listed ship types discard the interpolated t, so their minimum does not vary with x.
  switch (m.ST) {
  case 3:
    return E;
  case 4:
  case 5:
    return m.rootTerm(2.2, 2.1);
  case 8:
    if (flag)
      return L >= 220.0 ? m.rootTerm(6.0, 7.5) : m.lengthTerm(0.04, 1.6);
    return L >= 220.0 ? m.rootTerm(6.0, 5.7) : m.lengthTerm(0.032, 1.6);
  case 9:
    return (L >= 200.0 ? 0.085 * L + 8.0 : 0.02 * L + 5.5) * m.sk;
  case 19:
    return 7.0;
  default:
    return t;
  }
}

double deckLoadMinimum(const MinimumTerms& m, std::int32_t deckLoadType)
{
  switch (deckLoadType) {
  case 1:
    return (m.isLong ? 8.0 : 9.7) * m.s * m.sk;
  case 5:
    return 4.5;
  case 2:
  case 3:
  case 4:
    // The two forms nearly meet at L = 120: with k = 1 and s = 0.7 the first gives 0.48 + 1.3 +
    // 3.15 = 4.93 mm, the second 2.2 + 2.1 + 0.7 = 5.0 mm.
    return m.L < 120.0 ? m.lengthTerm(0.004, 1.3) : m.rootTerm(2.2, 2.1);
  default:
    return 0.0;
  }
}

double girderMinimum(const MinimumTerms& m, const EppRecord& epp, const BsdRecord& ship, double x)
{
  // Both ends must lie within 1 mm of Y = 0; a panel that only touches the centre line does not
  // qualify.
  const bool onCentreLine = std::fabs(epp.Y1) < 0.001 && std::fabs(epp.Y2) < 0.001;
  const bool mid = isMidRegion(x, m.L);
  const double LK = m.L * m.sk;
  if (!m.isLong) {
    if (epp.PanelType == 13)
      return (0.0015 * LK + 3.7) * CRuleKernel::CoefficientCt(ship);
    if (onCentreLine)
      return (mid ? 2.1 : 1.7) * m.Q;
    return 1.4 * m.Q;
  }
  // The two branches join without a step, since 0.015 L is 1.8 at L = 120.
  double t = m.L < 120.0 ? 0.015 * LK + 3.7 : 1.8 * m.sk + 3.7;
  if (m.ST == 6 || m.ST == 9 || m.ST == 10 || m.ST == 21)
    t = 1.45 * m.Q;
  else if (m.ST == 8)
    t = 0.015 * LK + 4.1;
  // Panel type 13 stops here; only type 11 is also held to the cube root minimum G.
  if (epp.PanelType == 13)
    return t;
  // With L = 125 and k = 1, Q is 5: on the centre line in the middle region G is 11.0 mm, which
  // overrides the general t of 1.8 + 3.7 = 5.5 mm.
  const double G = onCentreLine ? (mid ? 2.2 : 1.8) * m.Q : (mid ? 1.7 : 1.6) * m.Q;
  return std::max(t, G);
}

double bulkheadMinimum(const MinimumTerms& m, const EppRecord& epp)
{
  const bool dry = CRuleKernel::IsDryOnBothSides(epp.LoadType[1], epp.LoadType[2]);
  const double tankStart = m.L < 120.0 ? m.lengthTerm(0.013, 1.7) : m.rootTerm(2.2, 3.6);
  double t = tankStart;
  // In the general case dryness lowers the minimum for panel type -5 only. The ship types handled
  // below use the dry value for panel type 15 as well.
  if (epp.PanelType == -5 && dry)
    t = m.L < 120.0 ? m.lengthTerm(0.004, 1.3) : m.rootTerm(2.2, 2.1);
  const double L = m.L;
  if (m.ST == 6 || m.ST == 21) {
    if (L >= 275.0)
      return m.rootTerm(1.5, dry ? 7.5 : 8.2);
    return (dry ? 0.85 * m.Q : m.Q) + 4.5 * m.s;
  }
  if (m.ST == 8)
    return m.lengthTerm(0.013, dry ? 1.3 : 1.7);
  if (m.ST == 9)
    return (dry ? 0.85 * m.Q : m.Q) + 4.5 * m.s;
  return t;
}
} // namespace

float CRuleShared::MinimumPlateThickness(const EppRecord& epp, const BsdRecord& ship, const CompartmentRecord* compartment1,
                                         const CompartmentRecord* compartment2, double x, std::int32_t deckLoadType)
{
  const MinimumTerms m = minimumTerms(epp, ship);
  // One side with destination 2 or 3 is enough.
  const bool liquid = hasDestination(compartment1, 2, 3) || hasDestination(compartment2, 2, 3);
  double t = 0.0;
  switch (epp.PanelType) {
  case 1:
    t = m.isLong ? m.lengthTerm(0.04, 3.8) : m.lengthTerm(0.026, 5.1);
    break;
  case 2: {
    const bool flag = epp.StrakeFlag != 0;
    // The flag adds 0.9 mm in both length classes.
    t = m.isLong ? m.lengthTerm(0.032, flag ? 2.8 : 1.9) : m.lengthTerm(0.018, flag ? 4.1 : 3.2);
    break;
  }
  case 3:
  case 4:
  case 5:
    t = sideMinimum(m, epp, ship);
    break;
  case 6:
  case 8:
    t = strengthDeckMinimum(m, epp, x);
    break;
  case 7:
  case 9:
    t = deckLoadMinimum(m, deckLoadType);
    break;
  case 10:
    t = m.lengthTerm(0.024, 1.9);
    if (m.ST == 4 || m.ST == 5)
      t = m.lengthTerm(0.02, 2.0);
    // The order matters: this replaces the value for ship types 4 and 5, and the liquid cargo step
    // after it can only raise the result.
    if (hasType(compartment1, 4) || hasType(compartment2, 4))
      t = m.lengthTerm(0.024, 3.0);
    if (liquid)
      t = liquidCargoMinimum(m, t);
    break;
  case 11:
  case 13:
    t = girderMinimum(m, epp, ship, x);
    break;
  case 12:
    t = m.L < 120.0 ? m.lengthTerm(0.013, 1.7) : m.rootTerm(2.2, 3.6);
    if (liquid)
      t = liquidCargoMinimum(m, t);
    break;
  case 15:
  case -5:
    t = bulkheadMinimum(m, epp);
    break;
  case 16:
    t = m.L < 120.0 ? m.lengthTerm(0.013, 1.7) : m.rootTerm(2.2, 3.6);
    if (m.ST == 9)
      t = m.lengthTerm(0.013, 0.8);
    else if (m.ST == 6 || m.ST == 21)
      t = m.L >= 275.0 ? m.rootTerm(3.0, 4.5) : m.lengthTerm(0.013, 0.8);
    break;
  // Panel types without a case keep t = 0, meaning no minimum.
  default:
    break;
  }
  return static_cast<float>(t);
}

float CRuleShared::MilitaryMinimumPlateThickness(const EppRecord& epp, const BsdRecord&, const CompartmentRecord*, const CompartmentRecord*,
                                                 double, std::int32_t)
{
  if (epp.PanelType == -5)
    return 0.0f;
  return epp.PanelType == 16 ? 4.0f : 5.0f;
}

float CRuleShared::MinimumWebThickness(const EppRecord& epp, const BsdRecord& ship)
{
  const MinimumTerms m = minimumTerms(epp, ship);
  const bool military = SuiteProgram::state().MilitaryMode;
  double t;
  if (m.L < 120.0) {
    t = m.lengthTerm(0.004, 0.8);
    // The coefficient therefore acts only from 90 m up to, but not including, 120 m.
    if (!military && m.isLong)
      t *= CRuleKernel::CoefficientCt(ship);
  } else {
    t = m.rootTerm(2.2, 1.6);
  }
  // These ship types overwrite t, including any coefficient applied above.
  if (m.ST == 8)
    t = m.L >= 220.0 ? m.rootTerm(3.0, 4.5) : m.lengthTerm(0.013, 0.8);
  else if (m.ST == 6 || m.ST == 9 || m.ST == 10 || m.ST == 21)
    t = m.L < 275.0 ? 0.75 * std::cbrt(m.L * m.sk) + 4.5 * m.s : m.rootTerm(1.5, 7.0);
  return static_cast<float>(t);
}

void CRuleShared::AddGrabAllowance(const SectionRecord& section, const EppRecord& epp, double zLimit, float& allowance)
{
  // Compartments are numbered from 1; 0 (none) and numbers past the end count as not dry bulk
  // instead of being used as an index.
  const auto dryBulk = [&section](std::int16_t number) {
    return number >= 1 && static_cast<std::size_t>(number) < section.Compartments.size() &&
           section.Compartments[static_cast<std::size_t>(number)].MainDest == 4;
  };
  if (!dryBulk(epp.Compartment[1]) && !dryBulk(epp.Compartment[2]))
    return;
  if (epp.Y1 == epp.Y2) // a vertical panel
    return;
  // Both ends must be strictly below the limit; a panel that reaches it gets no addition.
  if (epp.Z1 < zLimit && epp.Z2 < zLimit)
    allowance += 2.0f;
}

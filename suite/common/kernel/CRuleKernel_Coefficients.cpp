// The small rule coefficients the criteria, the renewal and minimum
// thicknesses and the fatigue check ask for one at a time.

#include "CRuleKernel.h"

#include "CRuleKernelMath.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <optional>

using CRuleKernelMath::Interpolate;

namespace {
// Asked anew by each coefficient that depends on it, so no result here is kept across a change of
// mode.
bool coefficientMilitaryMode() { return SuiteProgram::state().MilitaryMode; }

// Value of a quantity given at 235, 315, 355 N/mm2 and constant beyond
// them, over the four ranges of the yield stress.
double renewalByYield(double R, double at235, double at315, double at355)
{
  // Flat below 235 and beyond 355, linear between: with 20, 18 and 17.5, a yield of 275 gives 19.
  if (R < 235.0)
    return at235;
  if (R <= 315.0)
    return Interpolate(235.0, at235, 315.0, at315, R);
  if (R <= 355.0)
    return Interpolate(315.0, at315, 355.0, at355, R);
  return at355;
}
} // namespace

// Equals 235 / R below 235 (200 gives 1.175), then runs linearly between tabulated points up to
// 390 and follows a power law beyond. A yield of 335 lies midway between 0.78 and 0.72 and gives
// 0.75.
double CRuleKernel::MaterialFactor(float yield)
{
  // This has to precede the divisions by the yield; a NaN fails the condition too.
  require(yield > 0.0f, "The yield stress must be greater than 0 N/mm2: a material without yield stress has no material factor.");
  const double R = yield;
  if (R < 235.0)
    return 235.0 / R;
  if (R <= 315.0)
    return Interpolate(235.0, 1.0, 315.0, 0.78, R);
  if (R <= 355.0)
    return Interpolate(315.0, 0.78, 355.0, 0.72, R);
  if (R <= 390.0)
    return Interpolate(355.0, 0.72, 390.0, 0.70, R);
  return std::pow(235.0 / R, 0.75);
}

// Gives back the yield itself up to 235 and less than it above: 315 has the factor 0.78 and counts
// as about 301. The yield must be positive, as MaterialFactor demands.
double CRuleKernel::EquivalentYield(float yield)
{
  return 235.0 / MaterialFactor(yield);
}

// Type 1 has a fixed modulus, types 2 to 4 take it from the material's own properties, and any
// other type yields 0, which a caller must not divide by.
double CRuleKernel::YoungModulus(int n, const BsdRecord& bsd)
{
  require(n >= 1 && n <= 6, "A material number must lie between 1 and 6.");
  const float type = bsd.MaterialIndexes[static_cast<std::size_t>(n)];
  if (type == 1.0f)
    return 206000.0;
  if (type == 2.0f || type == 3.0f || type == 4.0f)
    return bsd.MatProps[static_cast<std::size_t>(n)][2];
  return 0.0;
}

double CRuleKernel::DepthOnCentreLine(const SectionRecord& section)
{
  std::optional<double> bottom, deck;
  for (int p = 1; p <= section.NPanels && !(bottom && deck); ++p)
  {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    // The code of the first node is read from Nodes[2], so a panel needs at least two nodes.
    if (panel.Nnode <= 1)
      continue;
    for (int i = 1; i <= panel.Nnode && !(bottom && deck); ++i)
    {
      const NodeRecord& node = panel.Nodes[static_cast<std::size_t>(i)];
      // The first node of a panel has no code of its own: the panel's
      // first piece carries the second node's.
      const std::int32_t code = i == 1 ? panel.Nodes[2].PCod : node.PCod;
      if (std::fabs(node.y) >= 0.001f)
        continue;
      // The first match in panel order is kept; later nodes with the same code do not replace it.
      if (!bottom && (code == 1 || code == 2))
        bottom = node.z;
      else if (!deck && code == 10)
        deck = node.z;
    }
  }
  return deck.value_or(0.0) - bottom.value_or(0.0);
}

// Zone 1 to 5 by the position along the rule length, which must not be 0. A position on a limit
// falls to the middle side: 0.1 is in zone 2, 0.3 and 0.7 in zone 3, 0.9 in zone 4.
int CRuleKernel::GetLengthZone(const SectionRecord& section, const BsdRecord& bsd)
{
  const double xi = static_cast<double>(section.Main.SectX) / bsd.Sd[1];
  if (xi < 0.1)
    return 1;
  if (xi < 0.3)
    return 2;
  if (xi <= 0.7)
    return 3;
  if (xi <= 0.9)
    return 4;
  return 5;
}

// Both branches meet at 120, where 0.02 * L reaches 2.4; a length of 100 gives 2.
float CRuleKernel::LengthHeightTerm(float L)
{
  return L < 120.0f ? static_cast<float>(0.02 * L) : 2.4f;
}

bool CRuleKernel::IsDryOnBothSides(std::int32_t content1, std::int32_t content2)
{
  auto dry = [](std::int32_t c) { return c == 0 || c == 4; };
  return dry(content1) && dry(content2);
}

// A point exactly at half of Sd[3] does not count as below.
bool CRuleKernel::IsBelowHalfDepth(float z, const BsdRecord& bsd)
{
  return static_cast<double>(z) < bsd.Sd[3] / 2.0;
}

// One-sided: any z below h passes, however far down, and above h the margin is 1.5. With h = 10, z
// = 11.5 passes and z = 11.6 does not.
bool CRuleKernel::IsNearLevel(float h, float z)
{
  return static_cast<double>(z) - 1.5 <= h;
}

// Any value other than 1, 0 included, gives 1.
int CRuleKernel::OtherSide(int side)
{
  return side == 1 ? 2 : 1;
}

// Clamps b between 6 and 9 for a up to 50, and between a / 7 and a / 6 above. With a = 84 the
// bounds are 12 and 14, so b = 10 becomes 12.
float CRuleKernel::LimitByLength(float a, float b)
{
  const double low = a <= 50.0f ? 6.0 : a / 7.0;
  const double high = a <= 50.0f ? 9.0 : a / 6.0;
  double limited = b;
  if (b < low)
    limited = low;
  if (b > high)
    limited = high;
  return static_cast<float>(limited);
}

// The value of SdN[1] picks the test: 13 never exceeds, 12 compares SdX[2] with SdX[1] at 4 % and
// ignores z, the rest compare z at 1 %. Only a surplus counts; a value below the depth passes,
// however large the gap.
bool CRuleKernel::ExceedsGeometryTolerance(const BsdRecord& bsd, const SectionRecord& section, float z)
{
  const double depth = section.Main.SdX[1];
  if (bsd.SdN[1] == 13)
    return false;
  if (bsd.SdN[1] == 12)
    return section.Main.SdX[2] - depth >= 0.04 * depth;
  return z - depth >= 0.01 * depth;
}

std::string CRuleKernel::LoadCaseName(int kind, int variant)
{
  // Both indices are checked before the table is read; a pair outside it has an empty name. Kind 3
  // with variant 1 is "c+", while kind 2 is "b" for each variant.
  if (variant < 0 || variant > 2)
    return "";
  static const char* const names[4][3] = {{"a", "a1", "a2"}, {"b", "b", "b"}, {"c", "c+", "c-"}, {"d", "d+", "d-"}};
  if (kind < 1 || kind > 4)
    return "";
  return names[kind - 1][variant];
}

int CRuleKernel::GetTierNumber(float h, float reference)
{
  // The limits are compared as floats, like the heights they are set against.
  static const double steps[5] = {1.2, 3.6, 6.0, 8.4, 10.8};
  int tier = 0;
  // Counts the limits reached, a height on a limit included: with reference 2 and h = 8 the limits
  // 3.2, 5.6 and 8 are reached, giving 3. The test on tier must come first, as it keeps the index
  // inside steps.
  while (tier < 5 && h >= static_cast<float>(static_cast<double>(reference) + steps[tier]))
    ++tier;
  return tier;
}

float CRuleKernel::EndConnectionCoefficient(int a, int b, int c, bool d)
{
  if (a != 1)
    return 0.0f;
  // Only b = 2 and b = 4 look at c, and both give 0 when it is outside 1 to 3.
  const bool listed = c >= 1 && c <= 3;
  switch (b)
  {
  case 1:
    return d ? 1.0f : 1.25f;
  case 2:
    if (!listed)
      return 0.0f;
    return d ? (c == 2 ? 0.5f : 0.75f) : 1.0f;
  case 4:
    if (c == 1)
      return 1.0f;
    if (c == 2)
      return 1.75f;
    if (c == 3)
      return d ? 1.0f : 1.5f;
    return 0.0f;
  case 5:
    return 2.0f;
  case 7:
    return 0.5f;
  default:
    return 0.0f;
  }
}

// Returns the stress term and hands back ln(1e5) and the shape it was computed with, so that the
// caller goes on with the same values.
float CRuleKernel::FatigueDamageTerms(float L, double& lnNR, double& shape, const BsdRecord& bsd)
{
  // At L = 1 the logarithm that divides below would be 0, and under 1 negative.
  require(L > 1.0f, "The fatigue damage terms need a rule length above 1 m.");
  lnNR = std::log(1e5);
  double xi = (73.0 - 0.07 * L) / 60.0;
  // In military mode a small Sd[9] lowers the shape in proportion: L = 100 gives 1.1, and Sd[9] =
  // 0.5 brings it to about 0.917.
  if (coefficientMilitaryMode() && bsd.Sd[9] < 0.6f)
    xi = (73.0 - 0.07 * L) * (bsd.Sd[9] / 0.6) / 60.0;
  // The floor comes after the reduction so that it holds for both; without the reduction it takes
  // over above a length of about 314.
  xi = std::max(xi, 0.85);
  shape = xi;
  const double a = 5.36e8 / (4.0 * std::log10(static_cast<double>(L)));
  return static_cast<float>(std::pow(lnNR, 1.0 / xi) / std::cbrt(std::tgamma(1.0 + 3.0 / xi) * a));
}

float CRuleKernel::FatigueShipTypeFactor(int shipType)
{
  // Military mode has its own test on the type, so the list below does not apply there.
  if (coefficientMilitaryMode())
    return shipType == 19 ? 0.5f : 0.75f;
  switch (shipType)
  {
  case 6: case 7: case 8: case 9: case 10: case 20:
    return 0.6f;
  default:
    return 0.75f;
  }
}

float CRuleKernel::StressConcentrationFactors(int kind, bool flag, float t, int mode)
{
  // Modes 1 and 2 are fixed values that ignore the kind, the flag and the thickness.
  if (mode == 1)
    return 1.4f;
  if (mode == 2)
    return 1.0f;
  if (mode != 0 || kind < 1 || kind > 9)
    return 0.0f;
  // K1, K2 of detail kinds 1 to 9.
  static const double pairs[9][2] = {{2.1, 1.85}, {2.1, 1.85}, {2.4, 2.1}, {4.5, 3.95}, {1.8, 1.6},
                                     {2.15, 1.9}, {4.5, 3.95}, {2.1, 1.85}, {2.35, 2.05}};
  // The table holds for a thickness of 30; the square root scales it, so 7.5 halves the value.
  const double K = pairs[kind - 1][flag ? 1 : 0];
  return static_cast<float>(K * std::sqrt(t / 30.0));
}

float CRuleKernel::SnCurveConstant(float t)
{
  // Thicknesses under 16 count as 16 and keep the full constant; 32 lowers it to about 3.11e12.
  const double thickness = std::max(static_cast<double>(t), 16.0);
  return static_cast<float>(5.802e12 * std::pow(16.0 / thickness, 0.9));
}

float CRuleKernel::CoefficientCt(const BsdRecord& bsd)
{
  if (coefficientMilitaryMode())
  {
    Outils::MsgWarning("Ct cannot be calculated for military ships");
    return 0.0f;
  }
  const double L = bsd.Sd[1], T = bsd.Sd[6];
  require(L > 0.0, "Ct needs a rule length greater than 0.");
  // Lengths above 40 keep 1. With L = 20 and T = 1 the first formula gives 0.85, and the cap holds
  // back a large T / L.
  double ct = 1.0;
  if (L <= 25.0)
    ct = 3.0 * T / L + 0.7;
  else if (L <= 40.0)
    ct = 2.0 * T / L + 0.85;
  return static_cast<float>(std::min(ct, 1.0));
}

float CRuleKernel::CoefficientCNp(int kind, float L, int shipType, int code)
{
  if (coefficientMilitaryMode())
  {
    Outils::MsgWarning("CNp cannot be calculated for military ships");
    return 0.0f;
  }
  const bool special = code == 11 && (shipType == 7 || shipType == 20 || shipType == 21);
  const bool longShip = L >= 90.0f;
  if (kind == 1 || kind == 2)
    return special ? (longShip ? 0.85f : 0.8f) : (longShip ? 0.8f : 0.75f);
  if (kind == 3)
    return special ? (longShip ? 0.89f : 0.8f) : (longShip ? 0.85f : 0.81f);
  return 0.0f;
}

float CRuleKernel::CoefficientCNs(int kind, float L, int m)
{
  if (coefficientMilitaryMode())
  {
    Outils::MsgWarning("CNs cannot be calculated for military ships");
    return 0.0f;
  }
  const bool shortShip = L < 90.0f;
  if (kind == 2 && m >= 1 && m < 3)
    return shortShip ? 0.75f : 0.8f;
  if (kind == 2 && m >= 3 && m < 5)
    return shortShip ? 0.8f : 0.81f;
  if (kind == 3 && m >= 1 && m < 3)
    return shortShip ? 0.81f : 0.85f;
  // Here alone the length makes no difference.
  if (kind == 3 && m >= 3 && m < 5)
    return 0.81f;
  return 0.0f;
}

// Kinds outside 1 to 4 leave both outputs as they were, so the caller must set them beforehand.
// Kind 4 with a yield of 335 gives 50 and 29.5.
void CRuleKernel::RenewalStressTerms(float yield, int kind, float& first, float& second)
{
  const double R = yield;
  if (kind == 1)
  {
    first = static_cast<float>(renewalByYield(R, 20.0, 18.0, 17.5));
    second = 0.0f;
  }
  else if (kind >= 2 && kind <= 4)
  {
    first = static_cast<float>(renewalByYield(R, 56.0, 51.0, 49.0));
    second = static_cast<float>(kind == 4 ? renewalByYield(R, 34.0, 30.0, 29.0) : renewalByYield(R, 17.0, 15.0, 14.5));
  }
}

void CRuleKernel::CoefficientCCwACfA(int kind, float L, float& web, float& flange)
{
  if (coefficientMilitaryMode())
  {
    Outils::MsgWarning("CCwACfA cannot be calculated for military ships");
    web = 0.0f;
    flange = 0.0f;
    return;
  }
  const bool shortShip = L < 90.0f;
  if (kind == 1 || kind == 2)
  {
    web = shortShip ? 0.25f : 0.2f;
    flange = shortShip ? 0.2f : 0.15f;
  }
  else if (kind == 3)
  {
    web = shortShip ? 0.18f : 0.15f;
    flange = shortShip ? 0.15f : 0.11f;
  }
  // Kinds 1 to 3 set the deductions above; what goes out is the share that remains, so 0.25
  // becomes 0.75.
  web = static_cast<float>(1.0 - web);
  flange = static_cast<float>(1.0 - flange);
}

// Types outside 1 to 4 leave a and b untouched. CRuleShared::RequiredGrossModulus holds the same
// pairs on its own, so a change here does not reach it.
void CRuleKernel::ProfileCoefficients(float h, std::int32_t profileType, float& a, float& b)
{
  switch (profileType)
  {
  case 1:
    a = 0.035f;
    b = 2.8f;
    break;
  case 2:
    a = h <= 200.0f ? 0.07f : 0.035f;
    b = h <= 200.0f ? 0.4f : 7.4f;
    break;
  case 3:
  case 4:
    a = 0.06f;
    b = 14.0f;
    break;
  default:
    break;
  }
}

/*
 * Computes the static and wave pressures of the sea at one point of the section. SeaPressures
 * reads the ship's data, refreshes the relative motion in the run, then fills two sets: element 0
 * of the first with the static pressure, slots 1 to 4 with the upright wave cases and 5 to 8 with
 * the inclined ones. The first set is taken with a draught ratio of 1 and with minimum pressures,
 * the second with the real ratio and without those minimums. A short ship stops after the first
 * upright case.
 */
#include "CPressure.h"
#include "CPressureIndex.h"

#include "CRuleKernel.h"
#include "Outils.h"

#include <algorithm>
#include <cmath>

namespace KespRule::CPressure {
namespace {
using namespace Index;
constexpr double Pi = 3.14159265358979323846;

bool oddKind(int kind)
{
  return kind == 1 || kind == 3;
}

// Kinds 3 and 4 repeat kinds 1 and 2 at half the wave height; an unknown kind gives no wave.
double waveCoefficient(int kind)
{
  if (kind == 1 || kind == 2)
    return 1.0;
  if (kind == 3 || kind == 4)
    return 0.5;
  return 0.0;
}

// The decay of the wave pressure with depth below the waterline.
double decay(double T, double z, double r, double L, double factor)
{
  // Equals 1 at the waterline and shrinks with depth: T 10, z 0, r 1, L 200 and factor 2 give
  // exp(-0.314), about 0.73.
  return std::exp(-factor * Pi * (T - z) / (r * L));
}


// y / B_W: a section without a waterline breadth has no roll share.
double breadthShare(double y, double breadth)
{
  return breadth == 0.0 ? 0.0 : y / breadth;
}
} // namespace

float DeckTierCoefficient(float z, float freeboardDepth)
{
  static const float coefficients[6] = {1.0f, 0.75f, 0.56f, 0.42f, 0.32f, 0.25f};
  // The clamp keeps the index inside the table: tiers above 5 share 0.25, and a negative one
  // counts as 0.
  const int tier = std::clamp(CRuleKernel::GetTierNumber(z, freeboardDepth), 0, 5);
  return coefficients[tier];
}

float StaticSeaPressure(float T, float z, bool deck, float phi)
{
  // A deck takes a fixed pressure scaled by its tier, even above the waterline, where the side
  // gets 0.
  if (deck)
    return static_cast<float>(10.0 * phi);
  if (z <= T)
    return static_cast<float>(RhoG * (static_cast<double>(T) - z));
  return 0.0f;
}

float UprightWavePressure(int kind, bool deck, float T, float z, float h1, float x, float n, float L, float CB, float V, float phi,
                          bool set2, float r)
{
  const double ck = waveCoefficient(kind);
  const double H = ck * h1 * std::pow(static_cast<double>(r), 0.25);
  // Only the first set uses the deck formulas; a deck in the second set goes on to the side
  // formulas below.
  if (deck && !set2) {
    const double dk = oddKind(kind) ? 1.0 : 0.0;
    const double speed = std::max(static_cast<double>(V), 13.0);
    const double root = CB == 0.0f ? 0.0 : std::sqrt(speed * L / CB);
    const double xl = static_cast<double>(x) / L;
    if (x >= 0.0f && x <= L / 2.0f)
      return static_cast<float>(17.5 * n * dk * phi);
    if (x > L / 2.0f && x < 0.75f * L) {
      // The height at 0.75 L, where 0.05 is 0.75 less 0.7. It is held at 0 or more so that the
      // root below stays real.
      const double H075 = std::max(ck * (2.66 * 0.05 * 0.05 + 0.14) * root - (static_cast<double>(z) - T), 0.0);
      // Runs linearly between the two neighbouring zones: the factor 4 (xl - 0.5) is 0 at half
      // length and 1 at 0.75 L.
      return static_cast<float>(n * dk * phi * (17.5 + 4.0 * (xl - 0.5) * (19.6 * std::sqrt(H075) - 17.5)));
    }
    const double HF = std::max(ck * (2.66 * (xl - 0.7) * (xl - 0.7) + 0.14) * root - (static_cast<double>(z) - T), 0.8);
    return static_cast<float>(19.6 * n * dk * phi * std::sqrt(HF));
  }
  const double e = decay(T, z, r, L, 2.0);
  double p = 0.0;
  // Odd kinds add pressure and even ones take it away. Between T - H and T the even kinds use z -
  // T in place of -H, which meets this branch at z = T - H and reaches 0 at the waterline.
  if (z <= T - H)
    p = (oddKind(kind) ? 1.0 : -1.0) * RhoG * H * e;
  else if (z <= T)
    p = oddKind(kind) ? RhoG * H * e : RhoG * (static_cast<double>(z) - T) * e;
  else {
    // Turns negative above the crest, so the maximum below brings it back to 0, or to 0.15 L for
    // kind 1 of the first set.
    p = oddKind(kind) ? RhoG * (H + T - z) : 0.0;
    const double minimum = kind == 1 && !set2 ? 0.15 * L : 0.0;
    p = std::max(p, minimum);
  }
  return static_cast<float>(p);
}

float InclinedWavePressure(int draught, bool deck, float y, float z, int factor, float T, const ShipMotions& motions, float L, float phi,
                           bool set2, float r)
{
  const int d = motionIndex(draught);
  const double c = factor == 1 ? 1.0 : 0.5;
  const double r4 = std::pow(static_cast<double>(r), 0.25);
  const double H2 = c * motions.H2Section[static_cast<std::size_t>(d)] * r4;
  // Set for the section by ComputeRelativeMotion, which SeaPressures calls beforehand.
  const double h1 = motions.RelativeSection;
  const double roll = motions.RollAmplitude[static_cast<std::size_t>(d)];
  const double share = breadthShare(y, motions.Breadth[static_cast<std::size_t>(d)]);
  const double V1 = share * h1 + y * roll;
  const double Td = T, zd = z;
  if (deck) {
    const double s = y >= 0.0f ? 0.4 : 0.0;
    double p = s * RhoG * (Td + c * V1 - zd);
    // The side factor is part of this minimum, so it is 0 for negative y. With phi 0.75, s 0.4 and
    // L 100 it is 4.5.
    const double minimum = !set2 && factor == 1 ? 0.15 * phi * s * L : 0.0;
    return static_cast<float>(std::max(p, minimum));
  }
  // The roll share fades with depth at half the rate of the relative motion share.
  const auto below = [&] { return RhoG * c * r4 * (share * h1 * decay(Td, zd, r, L, 2.0) + y * roll * decay(Td, zd, r, L, 1.0)); };
  if (zd <= Td - H2)
    return static_cast<float>(below());
  if (zd <= Td) {
    // In the wave's reach the lee side fades out toward the waterline.
    const double s = y >= 0.0f ? 1.0 : (H2 == 0.0 ? 0.0 : (Td - zd) / H2);
    // With H2 2 and a point 0.5 below the waterline, the lee side keeps a quarter of the pressure.
    return static_cast<float>(s * below());
  }
  const double s = y >= 0.0f ? 1.0 : 0.0;
  double p = s * RhoG * (Td + c * r4 * V1 - zd);
  // Unlike on a deck, this minimum holds for negative y too.
  const double minimum = !set2 && factor == 1 ? 0.15 * L : 0.0;
  return static_cast<float>(std::max(p, minimum));
}

void SeaPressures(int draught, float y, float z, bool deck, PressureSet& set1, PressureSet& set2, const BsdRecord& bsd,
                  const SectionRecord& section, RuleRunResults& run)
{
  const float T1 = bsd.Sd[6];
  const float T = draught == 1 ? T1 : bsd.Sd[27];
  // Equals 1 at draught 1, where the two sets then differ only by the deck formulas and the
  // minimums.
  const float r = T / T1;
  const float L = bsd.Sd[1], CB = bsd.Sd[9], V = bsd.Sd[10];
  const float phi = DeckTierCoefficient(z, bsd.Sd[4]);
  const float n = run.Global.RulePar.n;
  const float x = section.Main.SectX;

  set1[0] = StaticSeaPressure(T, z, deck, phi);
  ShipMotions& motions = run.Global.Motions;
  // Has to come before RelativeSection is read, here and in the inclined cases; the run's motions
  // are changed by it.
  CRuleKernel::ComputeRelativeMotion(x, bsd, motions, section.Main.SdX[1]);
  const float h1 = motions.RelativeSection;

  auto upright = [&](int kind) {
    set1[static_cast<std::size_t>(kind)] = UprightWavePressure(kind, deck, T, z, h1, x, n, L, CB, V, phi, false, 1.0f);
    set2[static_cast<std::size_t>(kind)] = UprightWavePressure(kind, deck, T, z, h1, x, n, L, CB, V, phi, true, r);
  };
  upright(1);
  if (!Outils::IsLongShip(L)) {
    // The remaining slots keep what the caller passed in, so the sets must come in cleared.
    set1[3] = set1[1];
    return;
  }
  for (int kind = 2; kind <= 4; ++kind)
    upright(kind);
  auto inclined = [&](std::size_t slot, float yAt, int factor) {
    set1[slot] = InclinedWavePressure(draught, deck, yAt, z, factor, T, motions, L, phi, false, 1.0f);
    set2[slot] = InclinedWavePressure(draught, deck, yAt, z, factor, T, motions, L, phi, true, r);
  };
  inclined(5, y, 1);
  // Slots 6 and 8 mirror the point: for y 8 they hold the pressure at -8, the ship heeled the
  // other way.
  inclined(6, -y, 1);
  inclined(7, y, 2);
  inclined(8, -y, 2);
}

} // namespace KespRule::CPressure

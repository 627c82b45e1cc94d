// Sloshing and impact pressures of a partly filled tank on a bulkhead point.
//
// The compartment's values used: VcoG(2) effective free-surface length,
// (8) lowest level, (9) top level, (10) height; Vload(3) liquid density;
// TransSmooth (LoadFlag5) a smooth tank or low bottom transverses.

#include "BhaPressure.h"

#include <cmath>

namespace Septrule::CPressure {
namespace {
constexpr double SloshG = 9.81;

bool sloshNearZero(double v)
{
  return std::fabs(v) < 0.001;
}

// A smooth tank lets the liquid run freely along its length.
double sloshingCoefficient(const CompartmentRecord& compartment)
{
  return compartment.LoadFlag5 != SuiteFalse ? 1.0 : 0.4;
}
} // namespace

float SloshingPressure(const BsdRecord& bsd, const CompartmentRecord& compartment, const ShipMotions& motions, int lc)
{
  const double L = bsd.Sd[1];
  const double f = L < 200.0 ? 0.008 * L + 0.4 : 0.004 * L + 1.2;
  const double rho = compartment.Vload[3], le = compartment.VcoG[2];
  const double AP = motions.PitchAmplitude[static_cast<std::size_t>(lc)];
  return static_cast<float>(sloshingCoefficient(compartment) * rho * SloshG * f * le * AP);
}

float SloshingPressureAt(const BsdRecord& bsd, const CompartmentRecord& compartment, const ShipMotions& motions, int lc, float z,
                         float zRef)
{
  const double P = SloshingPressure(bsd, compartment, motions, lc);
  const double h = compartment.VcoG[10];
  if (sloshNearZero(h))
    return 0.0f;
  // Rising over the lower 0.6 of the height, flat up to 0.7, falling to 0 at
  // the top.
  const double u = static_cast<double>(z) - zRef;
  if (u < 0.6 * h)
    return static_cast<float>(P * u / (0.6 * h));
  if (u <= 0.7 * h)
    return static_cast<float>(P);
  return static_cast<float>(P * (h - u) / (0.3 * h));
}

float ImpactPressure(const BsdRecord& bsd, const CompartmentRecord& compartment, const ShipMotions& motions, int lc)
{
  const double L = bsd.Sd[1];
  // A ship without a length has no wave to pitch in.
  if (L == 0.0)
    return 0.0f;
  const double rho = compartment.Vload[3], le = compartment.VcoG[2];
  const double AP = motions.PitchAmplitude[static_cast<std::size_t>(lc)];
  return static_cast<float>(sloshingCoefficient(compartment) * rho * SloshG * le * AP * (le / L + 0.9) * (0.007 * L + 2.6));
}

int ComputeSloshingPressures(const BsdRecord& bsd, const CompartmentRecord& compartment, int side, const ShipMotions& motions, int lc,
                             float z, float zRef, bool reduction, float d, PressureBlocks& blocks)
{
  blocks.fill(PressureBlock{});
  const double zMin = compartment.VcoG[8], zTop = compartment.VcoG[9], h = compartment.VcoG[10];

  PressureBlock& slosh = blocks[1];
  slosh.Ps = static_cast<float>(0.2 * compartment.Vload[3] * SloshG * (z - zMin));
  slosh.Pw[1] = SloshingPressureAt(bsd, compartment, motions, lc, z, zRef);
  slosh.Origin = OriginText("Slosh", side);

  // The impact acts on the upper 0.15 of the tank only; the block is filled
  // (and counted) for every point all the same.
  PressureBlock& impact = blocks[2];
  impact.Ps = 0.0f;
  if (z >= zTop - 0.15 * h - 0.001)
    impact.Pw[1] = ImpactPressure(bsd, compartment, motions, lc);
  // A tank of no height has no reduction band (and 0.3 h would divide by 0).
  if (reduction && !sloshNearZero(h) && d < 0.3 * h)
    impact.Pw[1] = static_cast<float>(impact.Pw[1] * (1.0 - d / (0.3 * h)));
  impact.Origin = OriginText("Impact", side);
  return 2;
}

} // namespace Septrule::CPressure

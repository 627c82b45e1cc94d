// Liquid, bulk and flooding pressures of one compartment on a bulkhead point.
//
// The compartment's values used: VcoG(1) length, (3) breadth, (9) top level,
// (11..18) highest points (y, z) of c+, c-, d+, d-; Vload(2) air pipe level,
// (3) liquid density, (4) relief valve setting (bar), (5) bulk mass (t),
// (6) bulk density, (7) friction angle (degrees).

#include "BhaPressure.h"
#include "CRuleKernel.h"

#include <algorithm>
#include <cmath>

namespace Septrule::CPressure {
namespace {
// Taken with densities in t/m3 and heights in m, it gives pressures in kN/m2, the unit the 100
// factor on the relief valve setting in bar also leads to.
constexpr double TankG = 9.81;

// Acceleration component (1 x, 2 y, 3 z) of one case (0 upright, 2..5 the
// combinations c+, c-, d+, d-) in loading condition lc.
double tankAcceleration(const CompartmentAccelerations& accelerations, int component, int lc, int loadCase)
{
  return accelerations.acc(component, lc, loadCase);
}

// rho (aY (y - yH) + aZ (z - zH) + g (z - zTop)) for the combination
// combination (0 c+, 1 c-, 2 d+, 3 d-) and its highest point.
float inclinedLiquidPressure(const CompartmentRecord& compartment, const CompartmentAccelerations& accelerations, int lc, float y, float z,
                             int combination)
{
  const double rho = compartment.Vload[3], zTop = compartment.VcoG[9];
  // The highest points lie as (y, z) pairs from index 11, so combination 2 (d+) reads 15 and 16.
  // The accelerations of the same combination sit at load case 2 + combination, here 4. Both
  // offsets must keep the order c+, c-, d+, d-.
  const double yH = compartment.VcoG[static_cast<std::size_t>(11 + 2 * combination)];
  const double zH = compartment.VcoG[static_cast<std::size_t>(12 + 2 * combination)];
  const double aY = tankAcceleration(accelerations, 2, lc, 2 + combination);
  const double aZ = tankAcceleration(accelerations, 3, lc, 2 + combination);
  // The sum runs in double and is narrowed once at the end. Heights count from two different
  // points: the acceleration terms from the highest point of the inclined tank, the gravity term
  // from the tank top.
  return static_cast<float>(rho * (aY * (y - yH) + aZ * (z - zH) + TankG * (z - zTop)));
}
} // namespace

// A negative side brings its own minus sign in place of the blank: side 1 gives "LIQ 1", side -1
// gives "LIQ-1".
std::string OriginText(const char* word, int side)
{
  std::string text = word;
  if (side >= 0)
    text += ' ';
  text += std::to_string(side);
  return text;
}

// Takes the largest of three pressures: the head to a level halfway up the air pipe, the head to
// the tank top plus the relief valve setting, and a minimum that depends on the ship length but
// not on z.
float LiquidStaticPressure(const BsdRecord& bsd, const CompartmentRecord& compartment, float z)
{
  const double rho = compartment.Vload[3], zTop = compartment.VcoG[9], zAP = compartment.Vload[2], pPV = compartment.Vload[4];
  // With the top at 10 and the air pipe at 12 the level is 11. An air pipe level below the top, or
  // left at 0, counts as no pipe and gives the top itself.
  const double zL = zTop + 0.5 * std::max(zAP - zTop, 0.0);
  // The cap at 200 also keeps the divisor 420 - L1 at 220 or more. At the cap the minimum head is
  // 0.8 * 200 / 220, about 0.73 m.
  const double L1 = bsd.Sd[1] <= 200.0f ? static_cast<double>(bsd.Sd[1]) : 200.0;
  return static_cast<float>(
      std::max({rho * TankG * (zL - z), rho * TankG * (zTop - z) + 100.0 * pPV, rho * TankG * 0.8 * L1 / (420.0 - L1)}));
}

float LiquidPressureCaseB(const CompartmentRecord& compartment, const CompartmentAccelerations& accelerations, int lc, float z, float sigma)
{
  const double rho = compartment.Vload[3], l = compartment.VcoG[1], zTop = compartment.VcoG[9];
  const double aX1 = tankAcceleration(accelerations, 1, lc, 0), aZ1 = tankAcceleration(accelerations, 3, lc, 0);
  // Both terms carry sigma, so the calls with 1 and -1 give opposite values. The x acceleration
  // acts over half the compartment length and does not depend on the point.
  return static_cast<float>(rho * (sigma * 0.5 * aX1 * l + sigma * aZ1 * (zTop - z)));
}

float LiquidPressureCaseC(const CompartmentRecord& compartment, const CompartmentAccelerations& accelerations, int lc, float y, float z,
                          int variant)
{
  // Variant 1 is c+; any other value is taken as c-.
  return inclinedLiquidPressure(compartment, accelerations, lc, y, z, variant == 1 ? 0 : 1);
}

float LiquidPressureCaseD(const CompartmentRecord& compartment, const CompartmentAccelerations& accelerations, int lc, float y, float z,
                          int variant)
{
  // Variant 1 is d+ (combination 2); any other value is taken as d- (combination 3).
  return inclinedLiquidPressure(compartment, accelerations, lc, y, z, variant == 1 ? 2 : 3);
}

// Ps has to be set before the closing loop, which limits each wave pressure against it: with Ps 20
// a value of -35 becomes -20, while -15 stays. Odd entries from 3 hold the first variant of cases
// b, c and d, the even ones after them the second.
void ComputeLiquidPressures(const BsdRecord& bsd, const CompartmentRecord& compartment, const CompartmentAccelerations& accelerations,
                            int lc, float y, float z, PressureBlock& block)
{
  block.Ps = LiquidStaticPressure(bsd, compartment, z);
  block.Pw[1] = 0.0f;
  block.Pw[2] = 0.0f;
  block.Pw[3] = LiquidPressureCaseB(compartment, accelerations, lc, z, 1.0f);
  block.Pw[5] = LiquidPressureCaseC(compartment, accelerations, lc, y, z, 1);
  block.Pw[7] = LiquidPressureCaseD(compartment, accelerations, lc, y, z, 1);
  block.Pw[4] = LiquidPressureCaseB(compartment, accelerations, lc, z, -1.0f);
  block.Pw[6] = LiquidPressureCaseC(compartment, accelerations, lc, y, z, 2);
  block.Pw[8] = LiquidPressureCaseD(compartment, accelerations, lc, y, z, 2);
  // A tank never sucks on its wall: the total of each case is at least 0.
  for (std::size_t i = 1; i <= 8; ++i)
    if (block.Ps + block.Pw[i] < 0.0f)
      block.Pw[i] = -block.Ps;
}

// Levels the cargo off as if it filled a box of the compartment's length and breadth above z0. The
// stool and the hopper take up room, so their sections are added to the cargo's: 1000 t at density
// 1 in a 10 by 20 hold without either stands 5 m above z0.
float BulkCargoHeight(const CompartmentRecord& compartment, const HopperData& hopper, float z0)
{
  const double rhoB = compartment.Vload[6], l = compartment.VcoG[1], b = compartment.VcoG[3];
  // These three are divisors, and a compartment without bulk data may hold zeros in them.
  if (rhoB == 0.0 || l == 0.0 || b == 0.0)
    return 0.0f;
  const double M = compartment.Vload[5];
  // A hopper whose top lies below z0 takes no room, hence the lower limit of 0.
  const double hopperArea = static_cast<double>(hopper.HopperBreadth) * std::max(static_cast<double>(hopper.HopperTop) - z0, 0.0);
  return static_cast<float>((hopper.StoolVolume / l + M / (rhoB * l) + hopperArea) / b + z0);
}

float BulkPressure(const CompartmentRecord& compartment, float cargoHeight, float a, float z, float s, float c)
{
  // A point at or above the cargo surface gets no load; without this test the height difference
  // would turn the sign of the pressure.
  if (cargoHeight <= z)
    return 0.0f;
  const double rhoB = compartment.Vload[6], phi = compartment.Vload[7];
  // The factor turns degrees into radians. A friction angle of 30 gives tan 30 and t * t = 1/3, so
  // with s = 0 and c = 1 a third of the full head acts, with s = 1 and c = 0 all of it.
  const double t = std::tan((45.0 - phi / 2.0) * 0.01745329);
  return static_cast<float>(static_cast<double>(a) * rhoB * (static_cast<double>(cargoHeight) - z) *
                            (static_cast<double>(s) * s + static_cast<double>(c) * c * t * t));
}

void ComputeBulkPressures(const CompartmentRecord& compartment, const HopperData& hopper, const CompartmentAccelerations& accelerations,
                          int lc, float z, float s, float c, float z0, PressureBlock& block)
{
  // One height serves the static and both wave pressures, so the three differ only in the
  // acceleration passed.
  const float hB = BulkCargoHeight(compartment, hopper, z0);
  const float aZ1 = static_cast<float>(tankAcceleration(accelerations, 3, lc, 0));
  block.Ps = BulkPressure(compartment, hB, static_cast<float>(TankG), z, s, c);
  // Clears all wave entries first; only 3 and 4, the two signs of the vertical acceleration, are
  // filled afterwards.
  block.Pw = {};
  // The downward case unloads the wall: its negative value is kept as it is.
  block.Pw[3] = BulkPressure(compartment, hB, aZ1, z, s, c);
  block.Pw[4] = BulkPressure(compartment, hB, -aZ1, z, s, c);
}

void ComputeFloodingPressures(const BsdRecord& bsd, const CompartmentAccelerations& accelerations, int lc, float z, PressureBlock& block)
{
  const double pMin = 3.924 * CRuleKernel::LengthHeightTerm(bsd.Sd[1]);
  // Sd[4] is the flooding level when it is given; within 0.001 of zero it counts as not given and
  // Sd[3] stands in.
  const double zF = std::fabs(bsd.Sd[4]) < 0.001f ? bsd.Sd[3] : bsd.Sd[4];
  const double aZ1 = tankAcceleration(accelerations, 3, lc, 0);
  // Above the flooding level zF - z is negative, and the minimum then holds. It bounds the wave
  // pressure below in the same way, so neither falls under pMin.
  block.Ps = static_cast<float>(std::max(10.05525 * (zF - z), pMin));
  block.Pw = {};
  block.Pw[1] = static_cast<float>(std::max(0.615 * aZ1 * (zF - z), pMin));
}

// Fills blocks from index 1 without gaps and returns how many are in use; block 0 stays empty.
// Cargo types 3 and 5 can give both a liquid and a bulk block, 1 and 2 only liquid, 4 only bulk,
// while flooding does not look at the cargo type.
int ComputeTankPressures(bool liquid, bool bulk, bool flooding, const BsdRecord& bsd, const CompartmentRecord& compartment,
                         const HopperData& hopper, const CompartmentAccelerations& accelerations, int side, int lc, int cargoType, float y,
                         float z, float s, float c, float z0, PressureBlocks& blocks)
{
  // Blocks of an earlier point would otherwise remain behind the returned count.
  blocks.fill(PressureBlock{});
  int count = 0;
  if (liquid && (cargoType == 1 || cargoType == 2 || cargoType == 3 || cargoType == 5)) {
    PressureBlock& block = blocks[static_cast<std::size_t>(++count)];
    ComputeLiquidPressures(bsd, compartment, accelerations, lc, y, z, block);
    block.Origin = OriginText("LIQ", side);
  }
  if (bulk && (cargoType == 3 || cargoType == 4 || cargoType == 5)) {
    PressureBlock& block = blocks[static_cast<std::size_t>(++count)];
    ComputeBulkPressures(compartment, hopper, accelerations, lc, z, s, c, z0, block);
    block.Origin = OriginText("BULK", side);
  }
  if (flooding) {
    PressureBlock& block = blocks[static_cast<std::size_t>(++count)];
    ComputeFloodingPressures(bsd, accelerations, lc, z, block);
    block.Origin = OriginText("FLOOD", side);
  }
  return count;
}

} // namespace Septrule::CPressure

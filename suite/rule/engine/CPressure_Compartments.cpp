#include "CPressure.h"
#include "CPressureIndex.h"

#include "CRuleKernel.h"

#include <algorithm>
#include <cmath>

// The compartment's values taken here: VcoG(1) length, (3) breadth, (8)
// bottom, (9) top, (10) height, (11..18) highest points (y, z) of c+, c-,
// d+, d-; load values Vload(2) air pipe top, (3) liquid density, (4) relief
// valve setting (bar), (5) bulk mass (t), (6) bulk density, (7) angle of
// repose (degrees); LoadFlag(2) the risk of resonance with roll.

namespace KespRule::CPressure {
namespace {
using namespace Index;
constexpr double G = 9.81;

bool nearZero(double v)
{
  return std::fabs(v) < 0.001;
}



// Upright-ship acceleration component (1 X, 2 Y, 3 Z) of draught d.
double upright(const CompartmentAccelerations& acc, int component, int d)
{
  return acc.acc(component, motionIndex(d), 0);
}

void clearRecords(PressureRecords& records)
{
  for (PressureValues& r : records)
    r = PressureValues{};
}

// The sloshing pressure at z from its base value: rising over the lower
// 0.6 of the height, flat to 0.7, falling to the top.
double sloshingAt(double p0, double z, double zb, double h)
{
  if (z < zb + 0.6 * h)
    return p0 * (z - zb) / (0.6 * h);
  if (z <= zb + 0.7 * h)
    return p0;
  return p0 * (zb + h - z) / (0.3 * h);
}

// The share of the roll and sway: none for a tank narrower than 0.3 B.
double sloshingShare(const BsdRecord& bsd, const CompartmentRecord& compartment)
{
  const double B = bsd.Sd[2], bC = compartment.VcoG[3];
  if (B == 0.0 || !(bC / B > 0.3))
    return 0.0;
  return compartment.LoadFlag[2] != 0 ? 1.0 : 0.4;
}

double sloshingForce(int kind, const BsdRecord& bsd, const CompartmentRecord& compartment, const ShipMotions& motions, int d)
{
  if (kind == 1)
    return 0.8 * compartment.VcoG[3] * motions.RollAmplitude[at(motionIndex(d))];
  return 4.9 - 0.01 * bsd.Sd[1];
}
} // namespace

std::string CompartmentOrigin(const char* word, int compartment)
{
  return std::string(word) + " " + std::to_string(compartment);
}

void LiquidPressures(PressureValues& record, const BsdRecord& bsd, const CompartmentRecord& compartment, const CompartmentAccelerations& acc,
                     int d, float y, float z)
{
  const double rho = compartment.Vload[3], zTop = compartment.VcoG[9], zAP = compartment.Vload[2];
  const double pPV = compartment.Vload[4], lC = compartment.VcoG[1];
  const double L1 = std::min(static_cast<double>(bsd.Sd[1]), 200.0);
  const double zd = z;
  const double pS = std::max({rho * G * (zTop + 0.5 * std::max(zAP - zTop, 0.0) - zd), rho * G * (zTop - zd) + 100.0 * pPV,
                              rho * G * 0.8 * L1 / (420.0 - L1)});
  record.Static = static_cast<float>(pS);
  OneBased<double, 8> p{};
  const double b = rho * (0.5 * upright(acc, 1, d) * lC + upright(acc, 3, d) * (zTop - zd));
  p[3] = b;
  p[4] = -b;
  for (int i = 1; i <= 4; ++i) {
    const double yH = compartment.VcoG[at(9 + 2 * i)], zH = compartment.VcoG[at(10 + 2 * i)];
    const double aTY = acc.acc(2, motionIndex(d), 1 + i), aTZ = acc.acc(3, motionIndex(d), 1 + i);
    p[at(4 + i)] = rho * (aTY * (y - yH) + aTZ * (zd - zH) + G * (zd - zTop));
  }
  // The tank's total pressure never goes below zero.
  for (int j = 1; j <= 8; ++j)
    record.Slots[at(j)] = static_cast<float>(pS + p[at(j)] < 0.0 ? -pS : p[at(j)]);
}

float BulkLevel(const CompartmentRecord& compartment, const SectionMainData& hold, float centreLineDepth)
{
  const double rho = compartment.Vload[6], lC = compartment.VcoG[1], breadth = compartment.VcoG[3];
  if (rho == 0.0 || lC == 0.0 || breadth == 0.0)
    return 0.0f;
  const double M = compartment.Vload[5];
  // The cross-section the cargo fills per metre of hold (its own, the
  // stools' and the hopper corners' below the hopper top), spread over the
  // hold's breadth, stands that high above the inner bottom (the depth on
  // the centre line). The sum alone is an area, not a level: taken as one
  // it put the surface hundreds of metres up.
  const double area = M / (rho * lC) + hold.StoolVol / lC +
                      hold.HopperBreadth * std::max(static_cast<double>(hold.HopperHeight) - centreLineDepth, 0.0);
  return static_cast<float>(centreLineDepth + area / breadth);
}

float BulkPressureAt(float a, float level, float density, float repose, float z, float uY, float uZ)
{
  if (level <= z)
    return 0.0f;
  const double t = std::tan((45.0 - repose / 2.0) * 0.01745329);
  return static_cast<float>(static_cast<double>(a) * density * (static_cast<double>(level) - z) *
                            (static_cast<double>(uY) * uY + t * t * uZ * uZ));
}

void BulkPressures(PressureValues& record, const CompartmentRecord& compartment, const SectionMainData& hold,
                   const CompartmentAccelerations& acc, int d, float z, float uY, float uZ, float centreLineDepth)
{
  const float level = BulkLevel(compartment, hold, centreLineDepth);
  const float rho = compartment.Vload[6], repose = compartment.Vload[7];
  const float aZ = static_cast<float>(upright(acc, 3, d));
  record.Static = BulkPressureAt(9.81f, level, rho, repose, z, uY, uZ);
  record.Slots[3] = BulkPressureAt(aZ, level, rho, repose, z, uY, uZ);
  record.Slots[4] = BulkPressureAt(-aZ, level, rho, repose, z, uY, uZ);
}

void FloodingPressures(PressureValues& record, const BsdRecord& bsd, const CompartmentAccelerations& acc, int d, float z)
{
  const double zF = nearZero(bsd.Sd[4]) ? bsd.Sd[3] : bsd.Sd[4];
  const double pMin = 3.924 * CRuleKernel::LengthHeightTerm(bsd.Sd[1]);
  record.Static = static_cast<float>(std::max(RhoG * (zF - z), pMin));
  record.Slots[1] = static_cast<float>(std::max(0.615 * upright(acc, 3, d) * (zF - z), pMin));
}

int CompartmentPressures(const RuleRunResults& run, PressureRecords& records, bool liquid, bool bulk, bool flooding, const BsdRecord& bsd,
                         const SectionRecord& section, int compartment, int draught, int loadType, float y, float z, float uY, float uZ)
{
  clearRecords(records);
  if (compartment < 1 || at(compartment) >= section.Compartments.size())
    return 0;
  const CompartmentRecord& record = section.Compartments[at(compartment)];
  const CompartmentAccelerations acc =
      at(compartment) < run.Global.Accelerations.size() ? run.Global.Accelerations[at(compartment)] : CompartmentAccelerations{};
  int count = 0;
  if (liquid && (loadType == 1 || loadType == 2 || loadType == 3 || loadType == 5)) {
    PressureValues& r = records[at(++count)];
    LiquidPressures(r, bsd, record, acc, draught, y, z);
    r.Origin = CompartmentOrigin("LIQ", compartment);
  }
  if (bulk && (loadType == 3 || loadType == 4 || loadType == 5)) {
    PressureValues& r = records[at(++count)];
    BulkPressures(r, record, section.Main, acc, draught, z, uY, uZ, run.CentreLineDepth);
    r.Origin = "BULK";
  }
  if (flooding && count < 2) {
    PressureValues& r = records[at(++count)];
    FloodingPressures(r, bsd, acc, draught, z);
    r.Origin = "FLOOD";
  }
  return count;
}

float SloshingBase(int kind, const BsdRecord& bsd, const CompartmentRecord& compartment, const ShipMotions& motions, int d)
{
  const double B = bsd.Sd[2], bC = compartment.VcoG[3];
  const double s = sloshingShare(bsd, compartment);
  if (s == 0.0)
    return 0.0f;
  const double F = sloshingForce(kind, bsd, compartment, motions, d);
  return static_cast<float>((1.0 - 0.3 * B / bC) * s * 1.15 * compartment.Vload[3] * G * F * std::sqrt(B));
}

float ImpactBase(int kind, const BsdRecord& bsd, const CompartmentRecord& compartment, const ShipMotions& motions, int d)
{
  const double s = sloshingShare(bsd, compartment);
  const double F = sloshingForce(kind, bsd, compartment, motions, d);
  return static_cast<float>((0.375 * bsd.Sd[2] - 4.0) * F * s * 0.8 * compartment.Vload[3] * 9.81);
}

int SloshingAndImpact(PressureRecords& records, const BsdRecord& bsd, const SectionRecord& section, int compartment,
                      const ShipMotions& motions, int draught, float z, float y, float yMax, float yMin, bool negativeSide, bool reduction,
                      float reductionDistance)
{
  clearRecords(records);
  records[2].Origin = " ";
  if (compartment < 1 || at(compartment) >= section.Compartments.size())
    return 2;
  const CompartmentRecord& c = section.Compartments[at(compartment)];
  const double zb = c.VcoG[8], zTop = c.VcoG[9], h = c.VcoG[10], bC = c.VcoG[3];

  PressureValues& slosh = records[1];
  slosh.Origin = CompartmentOrigin("Slosh", compartment);
  slosh.Static = static_cast<float>(0.2 * c.Vload[3] * G * (z - zb));
  if (!nearZero(h)) {
    slosh.Slots[5] = static_cast<float>(sloshingAt(SloshingBase(1, bsd, c, motions, draught), z, zb, h));
    slosh.Slots[7] = static_cast<float>(sloshingAt(SloshingBase(2, bsd, c, motions, draught), z, zb, h));
  }

  PressureValues& impact = records[2];
  const bool high = z >= zTop - 0.15 * h;
  const bool outboard = y >= yMax - 0.3 * bC || (negativeSide && y < 0.0f && y <= yMin + 0.3 * bC);
  if (high && outboard) {
    impact.Origin = CompartmentOrigin("Impact", compartment);
    impact.Slots[5] = ImpactBase(1, bsd, c, motions, draught);
    impact.Slots[7] = ImpactBase(2, bsd, c, motions, draught);
  }
  // The reduction spreads over 0.3 of the height; a tank of no height has
  // none to spread over.
  if (reduction && !nearZero(h)) {
    const double factor = 1.0 - reductionDistance / (0.3 * h);
    impact.Slots[5] = static_cast<float>(impact.Slots[5] * factor);
    impact.Slots[7] = static_cast<float>(impact.Slots[7] * factor);
  }
  return 2;
}

} // namespace KespRule::CPressure

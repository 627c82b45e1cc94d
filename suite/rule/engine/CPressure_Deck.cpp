/*
 * Works out the pressures a deck load puts on a point, and prepares the highest points of
 * compartments under acceleration. DeckLoadPressures picks a branch by mode and load type, then
 * fills the caller's record through distributed or wheel, which take their accelerations from the
 * rule kernel and the run's motions. IsCargoDeckLoad reads the same type codes, so the two must
 * change together. CompartmentHighestPoints stands apart: it needs accelerations computed
 * beforehand and writes its angles back into them.
 */
#include "CPressure.h"
#include "CPressureIndex.h"

#include "CRuleKernel.h"
#include "MCCComp.h"
#include "SuiteProgram.h"

#include <algorithm>
#include <cmath>

namespace KespRule::CPressure {
namespace {
using namespace Index;

// A distributed load: slot 3 the load case b share, slot 4 its opposite
// when the load can lift off, every other slot 0.
void distributed(PressureValues& record, float pS, float aZ, bool opposite, const char* origin)
{
  // Saved before the slots are cleared, because a load that cannot lift off gets this value back.
  const float slot4 = record.Slots[4];
  record.Static = pS;
  record.Slots = {};
  // The static pressure scaled by aZ over gravity: pS 10 with aZ 1.962 gives 2.
  record.Slots[3] = static_cast<float>(static_cast<double>(aZ) * pS / 9.81);
  record.Slots[4] = opposite ? -record.Slots[3] : slot4;
  record.Origin = origin;
}

void wheel(PressureValues& record, float y, float z, const BsdRecord& bsd, const SectionRecord& section, const DeckLoadRecord& load,
           const ShipMotions& motions)
{
  record.Origin = "Wheel";
  // Without wheels there is no load per wheel to divide out, so only the origin is set.
  if (std::fabs(static_cast<float>(load.Wheel)) < 0.001f)
    return;
  const double F = static_cast<double>(load.Load) / load.Wheel;
  // Slot 3 uses the acceleration at half the length, not at the section; slots 5 and 7 use the one
  // at the point itself.
  const double aZm = VerticalAccelerationAt(bsd, motions, bsd.Sd[1] / 2.0f);
  CompartmentAccelerations point;
  CRuleKernel::ComputeAccelerationsAt(bsd, section.Main.SectX, y, z, motions, point);
  const double aZ2 = point.acc(3, 1, 1);
  record.Static = static_cast<float>(9.81 * F);
  double slot3 = aZm * F;
  if (load.LiftTruck != 0)
    slot3 /= 2.0;
  record.Slots[1] = record.Slots[2] = record.Slots[6] = record.Slots[8] = 0.0f;
  record.Slots[3] = static_cast<float>(slot3);
  // With F 5 and aZ2 2, slot 5 gets 5 and slot 7 gets 7.
  record.Slots[5] = static_cast<float>(0.5 * F * aZ2);
  record.Slots[7] = static_cast<float>(0.7 * F * aZ2);
}
} // namespace

float VerticalAccelerationAt(const BsdRecord& bsd, const ShipMotions& motions, float x)
{
  CompartmentAccelerations point;
  CRuleKernel::ComputeAccelerationsAt(bsd, x, 0.0f, 0.0f, motions, point);
  return point.acc(3, 1, 0);
}

void DeckLoadPressures(float y, float z, const BsdRecord& bsd, PressureValues& record, const SectionRecord& section,
                       const DeckLoadRecord& load, const RuleRunResults& run)
{
  const ShipMotions& motions = run.Global.Motions;
  // Evaluated only in the branches that call it, so a wheel load or an unknown type does not pay
  // for it.
  const auto aZ = [&] { return VerticalAccelerationAt(bsd, motions, section.Main.SectX); };
  const float q = load.Load;
  if (SuiteProgram::state().MilitaryMode) {
    switch (load.Type) {
    // The pressure never falls below 10: q 0.6 gives 10, q 1.5 gives 15.
    case 1: distributed(record, std::max(10.0f * q, 10.0f), aZ(), true, "UniCarg"); break;
    case 2: distributed(record, 7.5f, aZ(), false, "OpAccDeck"); break;
    case 3: distributed(record, 5.0f, aZ(), false, "OpAccDeck"); break;
    case 4: distributed(record, 15.0f, aZ(), false, "OpAccDeck"); break;
    case 5: distributed(record, 10.0f, aZ(), false, "OpAccDeck"); break;
    case 6: distributed(record, 10.0f * q, aZ(), true, "Ammunition"); break;
    case 7: wheel(record, y, z, bsd, section, load, motions); break;
    default: break;
    }
    return;
  }
  switch (load.Type) {
  case 1: distributed(record, std::max(10.0f * q, 10.0f), aZ(), true, "UniCarg"); break;
  case 2: distributed(record, 5.0f, aZ(), false, "AccDeck"); break;
  case 3: distributed(record, 3.0f, aZ(), false, "AccDeck"); break;
  case 4: distributed(record, 2.5f, aZ(), false, "AccDeck"); break;
  case 5: wheel(record, y, z, bsd, section, load, motions); break;
  default: break;
  }
}

bool IsCargoDeckLoad(const DeckLoadRecord& load)
{
  const std::int32_t t = load.Type;
  if (t == 2 || t == 3 || t == 4)
    return false;
  // Type 5 is a wheel load outside military mode and so still counts as cargo there.
  return !(SuiteProgram::state().MilitaryMode && (t == 5 || t == 6));
}

void CompartmentHighestPoints(const BsdRecord& bsd, SectionRecord& section, const ShipMotions& motions,
                              std::vector<CompartmentAccelerations>& accelerations)
{
  (void)bsd;
  (void)motions;
  for (int c = 1; c <= section.NComp && at(c) < section.Compartments.size(); ++c) {
    if (at(c) >= accelerations.size())
      break;
    CompartmentRecord& compartment = section.Compartments[at(c)];
    CompartmentAccelerations& acc = accelerations[at(c)];
    // The chosen index selects the accelerations below and is kept in Condition.
    const int d = compartment.MainDest == 1 ? 2 : 1;
    acc.Condition = static_cast<std::int16_t>(d);
    for (int i = 0; i < 4; ++i) {
      // With aTY 2 and aTZ 10 the angle is atan(0.2), about 0.197 rad.
      const double aTY = acc.acc(2, d, 2 + i), aTZ = acc.acc(3, d, 2 + i);
      // Without a vertical component the surface stands upright; with no
      // acceleration at all it stays level.
      acc.Angle[at(i)] = static_cast<float>(aTZ != 0.0 ? std::atan(aTY / aTZ) : (aTY == 0.0 ? 0.0 : std::copysign(1.5707963267948966, aTY)));
    }
    MCCComp::ComputeHighestPoints(section, compartment, acc.Angle);
  }
}

} // namespace KespRule::CPressure

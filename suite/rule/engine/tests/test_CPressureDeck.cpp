// The deck load pressures of merchant and military ships, and which deck
// loads count as cargo.

#include "CPressure.h"
#include "CRuleKernel.h"
#include "KernelFixtures.h"

#include <gtest/gtest.h>

namespace {
namespace CPressure = KespRule::CPressure;
using KespRule::PressureValues;

// SetUp computes the rule parameters and motions of one ship, and pressures() sends a pre-filled
// record through DeckLoadPressures with them, so every test compares only what the call wrote.
class DeckLoadPressure : public KernelTest
{
protected:
  void SetUp() override
  {
    KernelTest::SetUp();
    bsd = exampleBulkCarrier();
    // The parameters come first because ComputeShipMotions is handed them.
    CRuleKernel::ComputeRuleParameters(bsd, run.Global.RulePar);
    CRuleKernel::ComputeShipMotions(bsd, run.Global.Motions, run.Global.RulePar);
    section.Main.SectX = 60.0f;
  }

  // A record whose every value is 7 and origin "old": what is not written shows.
  static PressureValues stale()
  {
    PressureValues r;
    r.Static = 7.0f;
    r.Slots.fill(7.0f);
    r.Origin = "old";
    return r;
  }

  // The point is fixed at y 3, z 18; the section's x of 60 comes from SetUp. Without wheels given,
  // the count is 0, which matters only to the wheel types.
  PressureValues pressures(std::int32_t type, float q, std::int16_t wheels = 0, bool liftTruck = false)
  {
    DeckLoadRecord load;
    load.Type = type;
    load.Load = q;
    load.Wheel = wheels;
    load.LiftTruck = liftTruck ? SuiteTrue : SuiteFalse;
    PressureValues r = stale();
    CPressure::DeckLoadPressures(3.0f, 18.0f, bsd, r, section, load, run);
    return r;
  }

  BsdRecord bsd;
  SectionRecord section;
  KespRule::RuleRunResults run;
};

TEST_F(DeckLoadPressure, DistributedLoadsOfAMerchantShip)
{
  const float aZ = CPressure::VerticalAccelerationAt(bsd, run.Global.Motions, 60.0f);
  ASSERT_GT(aZ, 0.0f);
  struct Case { std::int32_t type; float q; float pS; bool opposite; const char* origin; };
  const Case cases[] = {
      {1, 1.5f, 15.0f, true, "UniCarg"}, {1, 0.5f, 10.0f, true, "UniCarg"}, {2, 0.0f, 5.0f, false, "AccDeck"},
      {3, 0.0f, 3.0f, false, "AccDeck"}, {4, 0.0f, 2.5f, false, "AccDeck"},
  };
  for (const Case& c : cases) {
    const PressureValues r = pressures(c.type, c.q);
    EXPECT_EQ(r.Origin, c.origin);
    EXPECT_FLOAT_EQ(r.Static, c.pS) << c.type;
    EXPECT_NEAR(r.Slots[3], aZ * c.pS / 9.81, 1e-4) << c.type;
    // Only uniform cargo also gets the opposite sign in slot 4. For accommodation the 7 of stale()
    // must survive, which shows the slot is not written, whereas the slots checked below are set
    // to zero.
    EXPECT_FLOAT_EQ(r.Slots[4], c.opposite ? -r.Slots[3] : 7.0f) << c.type;
    for (std::size_t k : {1u, 2u, 5u, 6u, 7u, 8u})
      EXPECT_FLOAT_EQ(r.Slots[k], 0.0f) << c.type << " slot " << k;
  }
  // A type the merchant table does not list leaves the record as it was.
  EXPECT_EQ(pressures(6, 2.0f), stale());
  EXPECT_EQ(pressures(0, 2.0f), stale());
}

TEST_F(DeckLoadPressure, WheelLoads)
{
  // No wheels: the origin only.
  PressureValues expected = stale();
  expected.Origin = "Wheel";
  EXPECT_EQ(pressures(5, 10.0f, 0), expected);

  // The load of 10 is shared by 2 wheels, so the static value is 9.81 * 5 = 49.05.
  const double F = 5.0;
  // Slot 3 takes the vertical acceleration at half the length, not at the section's x as the
  // distributed loads do.
  const float aZm = CPressure::VerticalAccelerationAt(bsd, run.Global.Motions, bsd.Sd[1] / 2.0f);
  CompartmentAccelerations point;
  // Same x, y and z as pressures() uses, since slots 5 and 7 depend on the acceleration at the
  // point itself.
  CRuleKernel::ComputeAccelerationsAt(bsd, 60.0f, 3.0f, 18.0f, run.Global.Motions, point);
  const double aZ2 = point.acc(3, 1, 1);
  // With a zero here the checks of slots 5 and 7 would pass without showing their factors 0.5 and
  // 0.7.
  ASSERT_NE(aZ2, 0.0);
  for (bool lift : {false, true}) {
    const PressureValues r = pressures(5, 10.0f, 2, lift);
    EXPECT_EQ(r.Origin, "Wheel");
    EXPECT_NEAR(r.Static, 9.81 * F, 1e-4);
    // A lift truck halves slot 3 alone; the static value and slots 5 and 7 are the same for both
    // kinds.
    EXPECT_NEAR(r.Slots[3], aZm * F * (lift ? 0.5 : 1.0), 1e-4);
    EXPECT_FLOAT_EQ(r.Slots[4], 7.0f);
    EXPECT_NEAR(r.Slots[5], 0.5 * F * aZ2, 1e-4);
    EXPECT_NEAR(r.Slots[7], 0.7 * F * aZ2, 1e-4);
    for (std::size_t k : {1u, 2u, 6u, 8u})
      EXPECT_FLOAT_EQ(r.Slots[k], 0.0f);
  }
}

// The type numbers mean other loads here than on a merchant ship: 6 is ammunition, wheels move
// from 5 to 7, and 8 is not listed. Uniform cargo keeps its minimum of 10 (0.2 gives 10, not 2),
// but ammunition has none at that height: 0.5 gives 5.
TEST_F(DeckLoadPressure, MilitaryDecks)
{
  setMilitary(true);
  const float aZ = CPressure::VerticalAccelerationAt(bsd, run.Global.Motions, 60.0f);
  struct Case { std::int32_t type; float q; float pS; bool opposite; const char* origin; };
  const Case cases[] = {
      {1, 0.2f, 10.0f, true, "UniCarg"},    {2, 0.0f, 7.5f, false, "OpAccDeck"}, {3, 0.0f, 5.0f, false, "OpAccDeck"},
      {4, 0.0f, 15.0f, false, "OpAccDeck"}, {5, 0.0f, 10.0f, false, "OpAccDeck"}, {6, 0.5f, 5.0f, true, "Ammunition"},
  };
  for (const Case& c : cases) {
    const PressureValues r = pressures(c.type, c.q);
    EXPECT_EQ(r.Origin, c.origin);
    EXPECT_FLOAT_EQ(r.Static, c.pS) << c.type;
    EXPECT_NEAR(r.Slots[3], aZ * c.pS / 9.81, 1e-4);
    EXPECT_FLOAT_EQ(r.Slots[4], c.opposite ? -r.Slots[3] : 7.0f) << c.type;
  }
  EXPECT_EQ(pressures(7, 10.0f, 2).Origin, "Wheel");
  EXPECT_EQ(pressures(8, 10.0f, 2), stale());
}

// Type 5 is the one that differs along with 6: cargo on a merchant ship, not on a military one.
// Types 0 and 7 count as cargo in both.
TEST_F(DeckLoadPressure, WhichDeckLoadsAreCargo)
{
  struct Case { std::int32_t type; bool merchant, military; };
  const Case cases[] = {{1, true, true}, {2, false, false}, {3, false, false}, {4, false, false},
                        {5, true, false}, {6, true, false},  {7, true, true},   {0, true, true}};
  for (const Case& c : cases) {
    DeckLoadRecord load;
    load.Type = c.type;
    // The switch is set before each check because the answer depends on it and the previous case
    // left it military.
    setMilitary(false);
    EXPECT_EQ(CPressure::IsCargoDeckLoad(load), c.merchant) << c.type;
    setMilitary(true);
    EXPECT_EQ(CPressure::IsCargoDeckLoad(load), c.military) << c.type;
  }
}

} // namespace

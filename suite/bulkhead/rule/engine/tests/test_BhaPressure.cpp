/*
 * Checks the pressures that CPressure computes at a point of a bulkhead against values worked out
 * by hand: liquid, dry bulk and flooding, then sloshing and impact in tanks. The fixtures build a
 * ship, a tank and its accelerations from plain records, and the tests change the few fields their
 * case needs. Some tests take one pressure alone; others call the functions that gather pressures
 * into numbered blocks with an origin text and return how many were filled. Blocks are often
 * filled with junk beforehand, because these functions must overwrite whatever an earlier point
 * left there.
 */
#include "BhaPressure.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Septrule;

namespace {
// A ship of L 250, depth 20 at the strength deck and 15 at the freeboard
// deck.
BsdRecord pressureShip(float L = 250.0f, float freeboardDepth = 15.0f)
{
  BsdRecord bsd;
  bsd.Sd[1] = L;
  bsd.Sd[2] = 32.0f;
  bsd.Sd[3] = 20.0f;
  bsd.Sd[4] = freeboardDepth;
  return bsd;
}

// A tank from 20 to 26 of length 10 and breadth 8 holding water, its highest
// points c+ (0.8, 26), c- (0, 26), d+ (0.8, 25), d- (0, 25).
CompartmentRecord waterTank()
{
  CompartmentRecord c;
  c.VcoG[1] = 10.0f;
  c.VcoG[2] = 20.0f;
  c.VcoG[3] = 8.0f;
  c.VcoG[8] = 20.0f;
  c.VcoG[9] = 26.0f;
  c.VcoG[10] = 6.0f;
  // Pairs of y and z, copied into VcoG[11] to VcoG[18]. The d points sit 1 m under the tank top,
  // so a formula that mixes up the level of the point and the level of the top gives a different
  // number.
  const float highest[8] = {0.8f, 26.0f, 0.0f, 26.0f, 0.8f, 25.0f, 0.0f, 25.0f};
  for (std::size_t i = 0; i < 8; ++i)
    c.VcoG[11 + i] = highest[i];
  c.Vload[3] = 1.0f;
  return c;
}

// Distinct accelerations in each condition, so that a value taken from the
// wrong one shows: upright (aX1, 0, aZ1) = (2, 0, 3) in condition 1 and
// (4, 0, 5) in condition 2; the combinations (0, aY, aZ) of c+, c-, d+, d-.
CompartmentAccelerations tankAccelerations()
{
  CompartmentAccelerations a;
  for (int lc = 1; lc <= 2; ++lc) {
    // The indices of acc are direction (1 x, 2 y, 3 z), condition and case: case 0 is upright,
    // cases 2 to 5 are c+, c-, d+, d-. The vertical components of the combinations are the same in
    // both conditions, so between conditions 1 and 2 a combination differs by its transverse part
    // alone.
    const float f = static_cast<float>(lc);
    a.acc(1, lc, 0) = 2.0f * f;
    a.acc(3, lc, 0) = 1.0f + 2.0f * f;
    a.acc(2, lc, 2) = 1.5f * f;
    a.acc(3, lc, 2) = -11.0f;
    a.acc(2, lc, 3) = -1.5f * f;
    a.acc(3, lc, 3) = -8.6f;
    a.acc(2, lc, 4) = 2.1f * f;
    a.acc(3, lc, 4) = -12.0f;
    a.acc(2, lc, 5) = -2.1f * f;
    a.acc(3, lc, 5) = -7.6f;
  }
  return a;
}

// No field keeps the value of a cleared block, so an element that a function forgets to reset
// cannot compare equal to PressureBlock{}.
PressureBlocks dirtyBlocks()
{
  PressureBlocks blocks{};
  for (PressureBlock& b : blocks) {
    b.Ps = 99.0f;
    b.Pw.fill(99.0f);
    b.Origin = "old";
  }
  return blocks;
}
} // namespace

TEST(CPressureTank, OriginWritesTheSideAsTheLegacyNumberText)
{
  EXPECT_EQ(CPressure::OriginText("LIQ", 1), "LIQ 1");
  EXPECT_EQ(CPressure::OriginText("Impact", 2), "Impact 2");
}

TEST(CPressureTank, LiquidStaticPressureTakesTheLargestHead)
{
  struct Case
  {
    const char* what;
    float L, zAP, pPV, z, expected;
  };
  const double g = 9.81;
  // From z 20 to the top at 26 the head is 6 m. An air pipe at 28 adds half of its 2 m above the
  // top: 7 m, or 68.67. At z 30 both heads are negative and the floor 0.8 g L1 / (420 - L1)
  // governs, with L1 limited to 200: 7.13 for L 250 and 2.45 for L 100.
  const Case cases[] = {
      {"air pipe 2 m above the top: level halfway up", 250.0f, 28.0f, 0.0f, 20.0f, static_cast<float>(g * 7.0)},
      {"air pipe left at 0: the top of the tank", 250.0f, 0.0f, 0.0f, 20.0f, static_cast<float>(g * 6.0)},
      {"relief valve of 0.2 bar adds 20", 250.0f, 0.0f, 0.2f, 20.0f, static_cast<float>(g * 6.0 + 20.0)},
      {"above the air pipe: L1 200 of L 250", 250.0f, 28.0f, 0.0f, 30.0f, static_cast<float>(g * 0.8 * 200.0 / 220.0)},
      {"above the air pipe: L1 = L below 200", 100.0f, 28.0f, 0.0f, 30.0f, static_cast<float>(g * 0.8 * 100.0 / 320.0)},
  };
  for (const Case& c : cases) {
    CompartmentRecord tank = waterTank();
    // Vload[2] is a level, with 0 meaning that no air pipe is given; Vload[4] is in bar and enters
    // the pressure times 100.
    tank.Vload[2] = c.zAP;
    tank.Vload[4] = c.pPV;
    EXPECT_NEAR(CPressure::LiquidStaticPressure(pressureShip(c.L), tank, c.z), c.expected, 1e-4) << c.what;
  }
}

TEST(CPressureTank, LiquidDynamicPressuresUseTheCompartmentsCondition)
{
  const CompartmentRecord tank = waterTank();
  const CompartmentAccelerations acc = tankAccelerations();
  PressureBlock block;
  // Junk in the eight slots: the zeros expected in slots 1 and 2 below have to be written by the
  // function, not just left alone.
  block.Pw.fill(7.0f);
  // At (0.4, 20), 6 m under the top; Ps = 6 g = 58.86.
  CPressure::ComputeLiquidPressures(pressureShip(), tank, acc, 1, 0.4f, 20.0f, block);
  EXPECT_NEAR(block.Ps, 58.86f, 1e-4);
  EXPECT_EQ(block.Pw[1], 0.0f) << "case a has no liquid pressure";
  EXPECT_EQ(block.Pw[2], 0.0f);
  // Case b+ adds the longitudinal part over half the tank length, 0.5 x 2 x 10 = 10, to the
  // vertical part over 6 m of depth, 3 x 6 = 18. Slot 4 holds the same 28 with the sign turned.
  EXPECT_NEAR(block.Pw[3], 0.5 * 2.0 * 10.0 + 3.0 * 6.0, 1e-4);
  EXPECT_NEAR(block.Pw[4], -28.0, 1e-4);
  // rho (aY (y - yH) + aZ (z - zH) + g (z - zTop)).
  EXPECT_NEAR(block.Pw[5], 1.5 * (0.4 - 0.8) + -11.0 * (20.0 - 26.0) - 58.86, 1e-4);
  // Each combination measures from its own highest point: c- from (0, 26), which gives -0.6 + 51.6
  // - 58.86 = -7.86.
  EXPECT_NEAR(block.Pw[6], -1.5 * (0.4 - 0.0) + -8.6 * (20.0 - 26.0) - 58.86, 1e-4);
  // For d+ the inertia part counts from its point at z 25, but the static part taken off still
  // counts from the tank top at 26: -0.84 + 60 - 58.86 = 0.30.
  EXPECT_NEAR(block.Pw[7], 2.1 * (0.4 - 0.8) + -12.0 * (20.0 - 25.0) - 58.86, 1e-4);
  EXPECT_NEAR(block.Pw[8], -2.1 * (0.4 - 0.0) + -7.6 * (20.0 - 25.0) - 58.86, 1e-4);

  // The same block is passed again, so the values of condition 1 must be replaced: slot 3 goes
  // from 28 to 50.
  CPressure::ComputeLiquidPressures(pressureShip(), tank, acc, 2, 0.4f, 20.0f, block);
  EXPECT_NEAR(block.Pw[3], 0.5 * 4.0 * 10.0 + 5.0 * 6.0, 1e-4) << "condition 2's upright accelerations";
  EXPECT_NEAR(block.Pw[5], 3.0 * (0.4 - 0.8) + 66.0 - 58.86, 1e-4) << "and its combinations";
}

TEST(CPressureTank, LiquidTotalNeverBelowZero)
{
  CompartmentRecord tank = waterTank();
  tank.Vload[3] = 1.025f;
  CompartmentAccelerations acc = tankAccelerations();
  // Now b- would be -1.025 x (10 + 12 x 6) = -84.05, while Ps is only 1.025 x 58.86 = 60.33.
  // Without the limit the total would be a suction of about 23.7.
  acc.acc(3, 1, 0) = 12.0f; // a case b that lifts the liquid off the wall
  PressureBlock block;
  CPressure::ComputeLiquidPressures(pressureShip(), tank, acc, 1, 0.4f, 20.0f, block);
  EXPECT_GT(block.Pw[3], 0.0f) << "a positive value is kept";
  // Compared exactly: the limited value has to be -Ps itself, since a rounded neighbour could
  // leave the total just below 0.
  EXPECT_EQ(block.Pw[4], -block.Ps) << "the total of case b- is exactly 0";
  EXPECT_EQ(block.Ps + block.Pw[4], 0.0f);
  for (std::size_t i = 1; i <= 8; ++i)
    EXPECT_GE(block.Ps + block.Pw[i], 0.0f) << "slot " << i;
}

TEST(CPressureTank, BulkCargoLevelAndPressures)
{
  CompartmentRecord hold = waterTank();
  hold.VcoG[1] = 20.0f;
  hold.VcoG[3] = 10.0f;
  hold.Vload[5] = 3000.0f; // t
  hold.Vload[6] = 1.5f;    // t/m3
  hold.Vload[7] = 30.0f;   // degrees
  // The first value is divided by the hold length, 15 / 20 = 0.75. The third is a level and not a
  // height: with the base level at 1 it counts 3 - 1 = 2 m, and 2 x 2 = 4 enters the sum.
  const CPressure::HopperData hopper{15.0f, 2.0f, 3.0f};
  // (15 / 20 + 3000 / (1.5 x 20) + 2 x 3) / 10 + 0.
  const float hB = CPressure::BulkCargoHeight(hold, hopper, 0.0f);
  EXPECT_NEAR(hB, 10.675f, 1e-4);
  EXPECT_NEAR(CPressure::BulkCargoHeight(hold, hopper, 1.0f), (0.75 + 100.0 + 4.0) / 10.0 + 1.0, 1e-4)
      << "the hopper counts above the base level only";

  const CompartmentAccelerations acc = tankAccelerations();
  PressureBlock block;
  block.Pw.fill(5.0f);
  // The point at z 5 lies 10.675 - 5 = 5.675 m under the cargo level. The two values after z
  // weight the wall: the first counts as it is, the second is multiplied by tan2.
  CPressure::ComputeBulkPressures(hold, hopper, acc, 1, 5.0f, 0.0f, 1.0f, 0.0f, block);
  // The angle is 45 degrees less half the 30 degrees of the cargo, so tan2 is 1/3 and Ps becomes
  // 83.51 / 3 = 27.84.
  const double tan2 = std::pow(std::tan((45.0 - 15.0) * 0.01745329), 2.0);
  EXPECT_NEAR(block.Ps, 9.81 * 1.5 * 5.675 * tan2, 1e-3);
  EXPECT_NEAR(block.Pw[3], 3.0 * 1.5 * 5.675 * tan2, 1e-3);
  EXPECT_NEAR(block.Pw[4], -3.0 * 1.5 * 5.675 * tan2, 1e-3) << "bulk values are not limited";
  for (std::size_t i : {1u, 2u, 5u, 6u, 7u, 8u})
    EXPECT_EQ(block.Pw[i], 0.0f) << "slot " << i;
  CPressure::ComputeBulkPressures(hold, hopper, acc, 1, 5.0f, 1.0f, 0.0f, 0.0f, block);
  EXPECT_NEAR(block.Ps, 9.81 * 1.5 * 5.675, 1e-3) << "the wall coefficient s alone";

  // Passing hB itself makes the depth under the cargo exactly 0; the block must then be empty and
  // not hold the values of the call before.
  CPressure::ComputeBulkPressures(hold, hopper, acc, 1, hB, 0.0f, 1.0f, 0.0f, block);
  EXPECT_EQ(block, PressureBlock{}) << "at the cargo level";
  CPressure::ComputeBulkPressures(hold, hopper, acc, 1, 11.0f, 0.0f, 1.0f, 0.0f, block);
  EXPECT_EQ(block, PressureBlock{}) << "above it";
}

TEST(CPressureTank, BulkWithoutDensityLengthOrBreadthHasNoCargo)
{
  // 0 stands for the density in Vload[6]; 1 and 3 are the indices in VcoG of the length and the
  // breadth. Each of them is a divisor in the cargo height, so a 0 has to be caught before the
  // division.
  for (std::size_t field : {0u, 1u, 3u}) {
    CompartmentRecord hold = waterTank();
    hold.Vload[5] = 3000.0f;
    hold.Vload[6] = 1.5f;
    if (field == 0)
      hold.Vload[6] = 0.0f;
    else
      hold.VcoG[field] = 0.0f;
    const CPressure::HopperData hopper{15.0f, 2.0f, 3.0f};
    EXPECT_EQ(CPressure::BulkCargoHeight(hold, hopper, 0.0f), 0.0f) << field;
    PressureBlock block;
    // With the cargo level at 0, a point at z 0.5 is above the cargo and gets an empty block.
    CPressure::ComputeBulkPressures(hold, hopper, tankAccelerations(), 1, 0.5f, 0.0f, 1.0f, 0.0f, block);
    EXPECT_EQ(block, PressureBlock{}) << field;
  }
}

TEST(CPressureTank, FloodingLevelAndMinimum)
{
  struct Case
  {
    const char* what;
    float L, freeboardDepth, z, Ps, Pw1;
  };
  // Ps is 1.025 g times the depth under the deck, Pw[1] is 0.615 x 3 times that depth, and neither
  // goes below pmin = 3.924 x 0.02 L, with L limited to 120: 9.4176. In the first case 0.615 x 3 x
  // 5 = 9.225 is therefore raised to 9.4176; in the second 18.45 stands.
  const Case cases[] = {
      {"under the freeboard deck", 250.0f, 15.0f, 10.0f, 50.27625f, 9.4176f},
      {"freeboard depth 0: the strength deck", 250.0f, 0.0f, 10.0f, 100.5525f, 0.615f * 3.0f * 10.0f},
      {"above the flooding level: pmin", 250.0f, 15.0f, 18.0f, 9.4176f, 9.4176f},
      {"L below 120: pmin 3.924 x 0.02 L", 100.0f, 15.0f, 18.0f, 7.848f, 7.848f},
  };
  for (const Case& c : cases) {
    PressureBlock block;
    block.Pw.fill(3.0f);
    CPressure::ComputeFloodingPressures(pressureShip(c.L, c.freeboardDepth), tankAccelerations(), 1, c.z, block);
    EXPECT_NEAR(block.Ps, c.Ps, 1e-4) << c.what;
    EXPECT_NEAR(block.Pw[1], c.Pw1, 1e-4) << c.what;
    for (std::size_t i = 2; i <= 8; ++i)
      EXPECT_EQ(block.Pw[i], 0.0f) << c.what << " slot " << i;
  }
}

TEST(CPressureTank, BlocksFollowTheSwitchesAndTheCargoType)
{
  struct Case
  {
    int cargoType;
    bool liquid, bulk, flooding;
    std::vector<std::string> origins;
  };
  // Types 1 and 2 give a liquid block, 4 a bulk block, 3 and 5 both, 0 and 6 neither; flooding
  // depends on its switch alone. A block that is left out leaves no gap: the next one moves up, so
  // the position in blocks does not tell the kind and Origin has to be read.
  const Case cases[] = {
      {0, true, true, true, {"FLOOD 2"}},
      {1, true, true, true, {"LIQ 2", "FLOOD 2"}},
      {2, true, true, false, {"LIQ 2"}},
      {3, true, true, true, {"LIQ 2", "BULK 2", "FLOOD 2"}},
      {4, true, true, true, {"BULK 2", "FLOOD 2"}},
      {5, true, true, true, {"LIQ 2", "BULK 2", "FLOOD 2"}},
      {5, false, true, true, {"BULK 2", "FLOOD 2"}},
      {6, true, true, true, {"FLOOD 2"}},
      {2, false, false, false, {}},
  };
  // 3000 / (1.5 x 10) / 8 = 25 above the base level 0, so the point at z 20.5 is 4.5 m under the
  // cargo and 5.5 m under the tank top: both kinds give a positive Ps.
  CompartmentRecord hold = waterTank();
  hold.Vload[5] = 3000.0f; // cargo up to 25
  hold.Vload[6] = 1.5f;
  for (const Case& c : cases) {
    PressureBlocks blocks = dirtyBlocks();
    // The 2 after the accelerations is the number that ends the origin texts; the 1 is the
    // condition.
    const int n = CPressure::ComputeTankPressures(c.liquid, c.bulk, c.flooding, pressureShip(), hold, CPressure::HopperData{},
                                                  tankAccelerations(), 2, 1, c.cargoType, 0.4f, 20.5f, 0.0f, 1.0f, 0.0f, blocks);
    ASSERT_EQ(n, static_cast<int>(c.origins.size())) << "cargo type " << c.cargoType;
    for (int i = 1; i <= 3; ++i) {
      const PressureBlock& b = blocks[static_cast<std::size_t>(i)];
      if (i <= n) {
        EXPECT_EQ(b.Origin, c.origins[static_cast<std::size_t>(i - 1)]) << "cargo type " << c.cargoType;
        EXPECT_GT(b.Ps, 0.0f) << b.Origin;
      } else {
        EXPECT_EQ(b, PressureBlock{}) << "cargo type " << c.cargoType << ": element " << i << " is cleared";
      }
    }
  }
}

TEST(CPressureTank, RunFixtureFloodsAtTheMinimum)
{
  // A ballast compartment not loaded, a ship of L 120 floods to 20: at every
  // point of a bulkhead from 20 to 26 only the flooding block, at pmin.
  CompartmentRecord empty;
  empty.MainDest = 1;
  // A cargo type of 0 suppresses the liquid and bulk blocks although both switches are on in the
  // call below.
  empty.VloaT = 0;
  PressureBlocks blocks = dirtyBlocks();
  // At z 20 the depth under the deck is exactly 0 and above it negative. L 120 is where the limit
  // of pmin is reached: 3.924 x 2.4 = 9.4176.
  for (float z : {20.0f, 23.0f, 26.0f}) {
    const int n = CPressure::ComputeTankPressures(true, true, true, pressureShip(120.0f, 20.0f), empty, CPressure::HopperData{},
                                                  tankAccelerations(), 1, 2, empty.VloaT, 0.4f, z, 0.0f, 1.0f, 0.0f, blocks);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(blocks[1].Origin, "FLOOD 1");
    EXPECT_NEAR(blocks[1].Ps, 9.4176f, 1e-5) << z;
    EXPECT_NEAR(blocks[1].Pw[1], 9.4176f, 1e-5) << z;
  }
}

namespace {
// A smooth tank of L 250 (f 2.2), le 20, pitch 0.1 rad in condition 1 and
// 0.05 in condition 2: P = 1.025 g 2.2 x 20 x 0.1.
ShipMotions pitchingShip()
{
  ShipMotions m;
  m.PitchAmplitude[1] = 0.1f;
  m.PitchAmplitude[2] = 0.05f;
  return m;
}

CompartmentRecord sloshingTank()
{
  CompartmentRecord c = waterTank();
  c.Vload[3] = 1.025f;
  c.VcoG[8] = 20.0f;
  c.VcoG[9] = 30.0f;
  c.VcoG[10] = 10.0f;
  c.LoadFlag5 = SuiteTrue;
  return c;
}
} // namespace

TEST(CPressureSloshing, SloshingPressureByLengthAndTank)
{
  const CompartmentRecord smooth = sloshingTank();
  const ShipMotions m = pitchingShip();
  // P is 44.24. The pressure is proportional to the pitch amplitude, so half the pitch in
  // condition 2 gives 22.12.
  const double P = 1.025 * 9.81 * 2.2 * 20.0 * 0.1;
  EXPECT_NEAR(CPressure::SloshingPressure(pressureShip(250.0f), smooth, m, 1), P, 1e-4);
  EXPECT_NEAR(CPressure::SloshingPressure(pressureShip(250.0f), smooth, m, 2), P / 2.0, 1e-4) << "condition 2's pitch";
  EXPECT_NEAR(CPressure::SloshingPressure(pressureShip(150.0f), smooth, m, 1), 1.025 * 9.81 * 1.6 * 20.0 * 0.1, 1e-4) << "f below 200";
  CompartmentRecord rough = smooth;
  // Without the flag for a smooth tank the pressure drops to 0.4 P, here 17.70.
  rough.LoadFlag5 = SuiteFalse;
  EXPECT_NEAR(CPressure::SloshingPressure(pressureShip(250.0f), rough, m, 1), 0.4 * P, 1e-4);
}

TEST(CPressureSloshing, DistributionOverTheHeight)
{
  const CompartmentRecord tank = sloshingTank();
  const ShipMotions m = pitchingShip();
  const BsdRecord bsd = pressureShip();
  const float P = CPressure::SloshingPressure(bsd, tank, m, 1);
  // The share of P rises linearly over the first 0.6 h, stays at 1 up to 0.7 h and falls to 0 over
  // the last 0.3 h: at z 23 it is 3 / 6, at z 28 it is (30 - 28) / 3.
  struct Case
  {
    float z, share;
  };
  // zRef 20, h 10.
  const Case cases[] = {{20.0f, 0.0f}, {23.0f, 0.5f}, {26.0f, 1.0f}, {26.5f, 1.0f}, {27.0f, 1.0f}, {28.0f, 2.0f / 3.0f}, {30.0f, 0.0f}};
  for (const Case& c : cases)
    EXPECT_NEAR(CPressure::SloshingPressureAt(bsd, tank, m, 1, c.z, 20.0f), P * c.share, 1e-3) << c.z;
  // With zRef at 22 the rise starts there, so z 23 is 1 m up a ramp of 6 m.
  EXPECT_NEAR(CPressure::SloshingPressureAt(bsd, tank, m, 1, 23.0f, 22.0f), P / 6.0, 1e-3) << "measured from zRef";
}

TEST(CPressureSloshing, BlocksOfATankWithoutHeight)
{
  CompartmentRecord flat = sloshingTank();
  flat.VcoG[10] = 0.0f;
  PressureBlocks blocks = dirtyBlocks();
  // With h 0 the shares of the height would divide by 0; the sloshing part must come out as 0
  // instead. Both blocks are still counted.
  const int n = CPressure::ComputeSloshingPressures(pressureShip(), flat, 1, pitchingShip(), 1, 18.0f, 20.0f, true, -1.0f, blocks);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(blocks[1].Origin, "Slosh 1");
  EXPECT_EQ(blocks[1].Pw[1], 0.0f);
  // The static part is 0.2 rho g (z - zMin) and is not cut off at 0: 2.011 x -2 = -4.02.
  EXPECT_NEAR(blocks[1].Ps, 0.2 * 1.025 * 9.81 * (18.0 - 20.0), 1e-4) << "negative below zMin";
  EXPECT_EQ(blocks[2].Origin, "Impact 1");
  EXPECT_EQ(blocks[3], PressureBlock{}) << "element 3 is cleared";

  // At the top the impact applies; a reduction band of 0.3 h = 0 reduces
  // nothing (and divides by nothing).
  CPressure::ComputeSloshingPressures(pressureShip(), flat, 1, pitchingShip(), 1, 31.0f, 20.0f, true, -1.0f, blocks);
  // The distance -1 is smaller than the band of 0, so a test of the distance against the band
  // alone would let the reduction through and divide by 0.
  EXPECT_NEAR(blocks[2].Pw[1], CPressure::ImpactPressure(pressureShip(), flat, pitchingShip(), 1), 1e-4);
  EXPECT_GT(blocks[2].Pw[1], 0.0f);
}

TEST(CPressureSloshing, ImpactNearTheTopWithItsReduction)
{
  const CompartmentRecord tank = sloshingTank(); // top 30, h 10: impact from 28.5
  const ShipMotions m = pitchingShip();
  const BsdRecord bsd = pressureShip();
  const double impact = 1.025 * 9.81 * 20.0 * 0.1 * (20.0 / 250.0 + 0.9) * (0.007 * 250.0 + 2.6);
  EXPECT_NEAR(CPressure::ImpactPressure(bsd, tank, m, 1), impact, 1e-3);

  struct Case
  {
    const char* what;
    float z;
    bool reduction;
    float d;
    double expected;
  };
  // The full impact is 85.73 and acts from 30 - 0.15 x 10 = 28.5, that level included. The
  // reduction takes off d / (0.3 h): a stool of 1 m leaves 2/3, or 57.15. From d = 3 on the factor
  // is back to 1, and without the flag d has no effect.
  const Case cases[] = {
      {"below zTop - 0.15 h", 28.0f, false, 0.0f, 0.0},
      {"at zTop - 0.15 h", 28.5f, false, 0.0f, impact},
      {"at the top", 30.0f, false, 1.0f, impact},
      {"reduced by the stool of 1 m", 30.0f, true, 1.0f, impact * (1.0 - 1.0 / 3.0)},
      {"a stool of 0.3 h or more: no reduction", 30.0f, true, 3.0f, impact},
  };
  for (const Case& c : cases) {
    PressureBlocks blocks = dirtyBlocks();
    ASSERT_EQ(CPressure::ComputeSloshingPressures(bsd, tank, 2, m, 1, c.z, 20.0f, c.reduction, c.d, blocks), 2) << c.what;
    EXPECT_EQ(blocks[2].Origin, "Impact 2") << c.what;
    EXPECT_EQ(blocks[2].Ps, 0.0f) << c.what;
    EXPECT_NEAR(blocks[2].Pw[1], c.expected, 1e-3) << c.what;
    for (std::size_t i = 2; i <= 8; ++i) {
      EXPECT_EQ(blocks[1].Pw[i], 0.0f) << c.what;
      EXPECT_EQ(blocks[2].Pw[i], 0.0f) << c.what;
    }
    EXPECT_NEAR(blocks[1].Pw[1], CPressure::SloshingPressureAt(bsd, tank, m, 1, c.z, 20.0f), 1e-5) << c.what;
  }
}

TEST(CPressureSloshing, ShipWithoutLengthHasNoImpact)
{
  const CompartmentRecord tank = sloshingTank();
  EXPECT_EQ(CPressure::ImpactPressure(pressureShip(0.0f), tank, pitchingShip(), 1), 0.0f);
  PressureBlocks blocks{};
  // L divides in the impact formula, so L 0 must give 0 rather than infinity. The point is at the
  // tank top, where impact would otherwise act, and its block is still counted and named.
  EXPECT_EQ(CPressure::ComputeSloshingPressures(pressureShip(0.0f), tank, 1, pitchingShip(), 1, 30.0f, 20.0f, false, 0.0f, blocks), 2);
  EXPECT_EQ(blocks[2].Pw[1], 0.0f);
  EXPECT_EQ(blocks[2].Origin, "Impact 1");
}

// The compartment pressures: liquid, bulk, flooding, sloshing and impact,
// their origins, and the compartments' highest points.

#include "CPressure.h"
#include "KernelFixtures.h"
#include "FIke2.h"
#include "MCompute.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
namespace CPressure = KespRule::CPressure;
using KespRule::PressureValues;

class CompartmentPressure : public KernelTest
{
};

BsdRecord compartmentShip(float L = 150.0f)
{
  BsdRecord bsd;
  bsd.Sd[1] = L;
  bsd.Sd[2] = 24.0f; // B
  bsd.Sd[3] = 14.0f; // D
  bsd.Sd[4] = 12.0f; // D_F
  bsd.Sd[6] = 9.0f;
  bsd.Sd[27] = 5.0f;
  return bsd;
}

// A wing ballast tank from z 2 to 12, 20 m long and 8 m broad.
CompartmentRecord ballastTank()
{
  CompartmentRecord c;
  c.MainDest = 1;
  c.VloaT = 1;
  c.VcoG[1] = 20.0f; // length
  c.VcoG[3] = 8.0f;  // breadth
  c.VcoG[8] = 2.0f;  // bottom
  c.VcoG[9] = 12.0f; // top
  c.VcoG[10] = 10.0f;
  c.Vload[2] = 13.0f; // air pipe top
  c.Vload[3] = 1.025f;
  c.Vload[4] = 0.0f;
  return c;
}

// A section of three compartments, the third the tank.
SectionRecord threeCompartments(const CompartmentRecord& third)
{
  SectionRecord section;
  section.NComp = 3;
  section.Compartments.resize(4);
  section.Compartments[3] = third;
  section.Main.SectX = 75.0f;
  return section;
}

TEST_F(CompartmentPressure, LiquidStaticTakesTheLargestCandidate)
{
  const BsdRecord bsd = compartmentShip();
  const CompartmentAccelerations acc;
  struct Case { float z, zAP, pPV; double expected; };
  const double rg = 1.025 * 9.81, L1 = 150.0;
  const double third = rg * 0.8 * L1 / (420.0 - L1);
  const Case cases[] = {
      // the air pipe's half height governs
      {4.0f, 13.0f, 0.0f, rg * (12.0 + 0.5 - 4.0)},
      // the relief valve's setting governs
      {4.0f, 13.0f, 0.25f, rg * (12.0 - 4.0) + 25.0},
      // above the air pipe the first candidate is negative: the length term governs
      {13.5f, 13.0f, 0.0f, std::max(rg * (12.0 - 13.5), third)},
  };
  for (const Case& c : cases) {
    CompartmentRecord tank = ballastTank();
    tank.Vload[2] = c.zAP;
    tank.Vload[4] = c.pPV;
    PressureValues r;
    CPressure::LiquidPressures(r, bsd, tank, acc, 1, 3.0f, c.z);
    EXPECT_NEAR(r.Static, c.expected, 1e-3) << c.z;
  }
  // L' is capped at 200 m.
  CompartmentRecord tank = ballastTank();
  PressureValues r;
  CPressure::LiquidPressures(r, compartmentShip(300.0f), tank, acc, 1, 3.0f, 20.0f);
  EXPECT_NEAR(r.Static, rg * 0.8 * 200.0 / 220.0, 1e-3);
}

TEST_F(CompartmentPressure, LiquidSlotsAndTheTotalNeverBelowZero)
{
  const BsdRecord bsd = compartmentShip();
  CompartmentRecord tank = ballastTank();
  tank.VcoG[11] = 0.0f; // c+ highest point
  tank.VcoG[12] = 12.0f;
  tank.VcoG[15] = 6.0f; // d+ highest point
  tank.VcoG[16] = 12.0f;
  CompartmentAccelerations acc;
  acc.acc(1, 2, 0) = 0.5f;  // a_X1, ballast
  acc.acc(3, 2, 0) = 2.0f;  // a_Z1
  acc.acc(3, 2, 2) = 5.0f;  // a_TZ of c+
  acc.acc(2, 2, 4) = 3.0f;  // a_TY of d+
  acc.acc(3, 2, 4) = -9.0f; // a_TZ of d+
  const float y = 2.0f, z = 4.0f;
  PressureValues r;
  CPressure::LiquidPressures(r, bsd, tank, acc, 2, y, z);
  const double rho = 1.025;
  const double b = rho * (0.5 * 0.5 * 20.0 + 2.0 * (12.0 - z));
  EXPECT_FLOAT_EQ(r.Slots[1], 0.0f);
  EXPECT_FLOAT_EQ(r.Slots[2], 0.0f);
  EXPECT_NEAR(r.Slots[3], b, 1e-4);
  EXPECT_NEAR(r.Slots[4], -b, 1e-4);
  // c+ pulls more than the static pressure pushes: exactly -p_S.
  ASSERT_LT(rho * (5.0 * (z - 12.0) + 9.81 * (z - 12.0)), -r.Static);
  EXPECT_FLOAT_EQ(r.Slots[5], -r.Static);
  const double dplus = rho * (3.0 * (y - 6.0) + -9.0 * (z - 12.0) + 9.81 * (z - 12.0));
  EXPECT_NEAR(r.Slots[7], r.Static + dplus < 0.0 ? -r.Static : dplus, 1e-3);
  EXPECT_GE(r.Static + r.Slots[7], 0.0f);
}

TEST_F(CompartmentPressure, OriginsCarryTheNumberAfterOneBlank)
{
  const BsdRecord bsd = compartmentShip();
  const SectionRecord section = threeCompartments(ballastTank());
  KespRule::RuleRunResults run;
  run.Global.Accelerations.resize(4);
  CPressure::PressureRecords records;
  records[1].Static = 99.0f;
  records[2].Origin = "stale";
  EXPECT_EQ(CPressure::CompartmentPressures(run, records, true, true, false, bsd, section, 3, 2, 1, 2.0f, 4.0f, 0.0f, 1.0f), 1);
  EXPECT_EQ(records[1].Origin, "LIQ 3");
  EXPECT_EQ(records[2], PressureValues{}); // cleared first
  CPressure::SloshingAndImpact(records, bsd, section, 3, ShipMotions{}, 2, 11.9f, 7.0f, 8.0f, -8.0f, false, false, 0.0f);
  EXPECT_EQ(records[1].Origin, "Slosh 3");
  EXPECT_EQ(records[2].Origin, "Impact 3");
}

TEST_F(CompartmentPressure, WhichKindsTheLoadTypeAndSwitchesSelect)
{
  const BsdRecord bsd = compartmentShip();
  KespRule::RuleRunResults run;
  run.Global.Accelerations.resize(4);
  struct Case { int loadType; bool liquid, bulk, flooding; std::vector<std::string> origins; };
  const Case cases[] = {
      {0, true, true, false, {}},
      {1, true, true, false, {"LIQ 3"}},
      {2, false, true, false, {}},
      {3, true, true, false, {"LIQ 3", "BULK"}},
      {4, true, true, false, {"BULK"}},
      {5, true, true, false, {"LIQ 3", "BULK"}},
      {6, true, true, false, {}},
      {0, false, false, true, {"FLOOD"}},
      {4, false, false, true, {"FLOOD"}},
      // never more than the two records there is room for
      {5, true, true, true, {"LIQ 3", "BULK"}},
  };
  for (const Case& c : cases) {
    CompartmentRecord tank = ballastTank();
    tank.VloaT = c.loadType;
    const SectionRecord section = threeCompartments(tank);
    CPressure::PressureRecords records;
    const int count = CPressure::CompartmentPressures(run, records, c.liquid, c.bulk, c.flooding, bsd, section, 3, 1, c.loadType, 2.0f, 4.0f,
                                                      0.0f, 1.0f);
    ASSERT_EQ(count, static_cast<int>(c.origins.size())) << c.loadType;
    for (int k = 1; k <= count; ++k)
      EXPECT_EQ(records[static_cast<std::size_t>(k)].Origin, c.origins[static_cast<std::size_t>(k - 1)]) << c.loadType;
  }
}

// A hold: 10 000 t of density 2.5 over 25 m, no stool and no hopper.
CompartmentRecord bulkHold()
{
  CompartmentRecord c;
  c.VloaT = 4;
  c.VcoG[1] = 25.0f;
  c.VcoG[3] = 20.0f;
  c.Vload[5] = 10000.0f;
  c.Vload[6] = 2.5f;
  c.Vload[7] = 30.0f;
  return c;
}

TEST_F(CompartmentPressure, BulkLevelAndPressureOnWallsAndBottoms)
{
  SectionMainData hold;
  const CompartmentRecord c = bulkHold();
  EXPECT_NEAR(CPressure::BulkLevel(c, hold, 16.0f), 10000.0 / (2.5 * 25.0), 1e-3);
  // With stool and hopper: V_S / l_C + b_hop max(h_hop - D_CL, 0).
  hold.StoolVol = 50.0f;
  hold.HopperBreadth = 2.0f;
  hold.HopperHeight = 17.0f;
  EXPECT_NEAR(CPressure::BulkLevel(c, hold, 16.0f), 160.0 + 2.0 + 2.0, 1e-3);
  hold.HopperHeight = 7.0f;
  EXPECT_NEAR(CPressure::BulkLevel(c, hold, 16.0f), 162.0, 1e-3);
  // No density, length or breadth: no level.
  for (int k : {1, 2, 3}) {
    CompartmentRecord empty = c;
    (k == 1 ? empty.Vload[6] : k == 2 ? empty.VcoG[1] : empty.VcoG[3]) = 0.0f;
    EXPECT_FLOAT_EQ(CPressure::BulkLevel(empty, hold, 16.0f), 0.0f) << k;
  }

  const double t = std::tan((45.0 - 15.0) * 0.01745329);
  struct Case { float uY, uZ; double factor; };
  const Case cases[] = {{0.0f, 1.0f, t * t}, {1.0f, 0.0f, 1.0}, {0.6f, 0.8f, 0.36 + t * t * 0.64}};
  for (const Case& w : cases)
    EXPECT_NEAR(CPressure::BulkPressureAt(9.81f, 12.0f, 2.5f, 30.0f, 2.0f, w.uY, w.uZ), 9.81 * 2.5 * 10.0 * w.factor, 1e-3) << w.uY;
  EXPECT_FLOAT_EQ(CPressure::BulkPressureAt(9.81f, 12.0f, 2.5f, 30.0f, 12.0f, 1.0f, 0.0f), 0.0f);

  // The record: static with g, slots 3 and 4 with +/- a_Z1.
  CompartmentAccelerations acc;
  acc.acc(3, 1, 0) = 1.5f;
  PressureValues r;
  SectionMainData none;
  CPressure::BulkPressures(r, c, none, acc, 1, 100.0f, 1.0f, 0.0f, 16.0f);
  EXPECT_NEAR(r.Static, 9.81 * 2.5 * 60.0, 1e-2);
  EXPECT_NEAR(r.Slots[3], 1.5 * 2.5 * 60.0, 1e-3);
  EXPECT_NEAR(r.Slots[4], -1.5 * 2.5 * 60.0, 1e-3);
  for (std::size_t k : {1u, 2u, 5u, 6u, 7u, 8u})
    EXPECT_FLOAT_EQ(r.Slots[k], 0.0f);
  // No density: nothing at all.
  CompartmentRecord light = c;
  light.Vload[6] = 0.0f;
  PressureValues zero;
  CPressure::BulkPressures(zero, light, none, acc, 1, 2.0f, 1.0f, 0.0f, 16.0f);
  EXPECT_EQ(zero, PressureValues{});
}

TEST_F(CompartmentPressure, FloodingKeepsItsMinimumAboveTheFloodingLevel)
{
  CompartmentAccelerations acc;
  acc.acc(3, 1, 0) = 2.0f;
  struct Case { float L, DF, D, z; double pMin, zF; };
  const Case cases[] = {
      {100.0f, 12.0f, 14.0f, 13.0f, 3.924 * 2.0, 12.0}, // above z_F: p_min
      {150.0f, 12.0f, 14.0f, 13.0f, 3.924 * 2.4, 12.0},
      {150.0f, 0.0f, 14.0f, 2.0f, 3.924 * 2.4, 14.0}, // no D_F: D
  };
  for (const Case& c : cases) {
    BsdRecord bsd = compartmentShip(c.L);
    bsd.Sd[4] = c.DF;
    bsd.Sd[3] = c.D;
    PressureValues r;
    CPressure::FloodingPressures(r, bsd, acc, 1, c.z);
    EXPECT_NEAR(r.Static, std::max(10.05525 * (c.zF - c.z), c.pMin), 1e-3) << c.L;
    EXPECT_NEAR(r.Slots[1], std::max(0.615 * 2.0 * (c.zF - c.z), c.pMin), 1e-3) << c.L;
    for (std::size_t k = 2; k <= 8; ++k)
      EXPECT_FLOAT_EQ(r.Slots[k], 0.0f);
  }
}

TEST_F(CompartmentPressure, SloshingProfileAndNarrowTanks)
{
  const BsdRecord bsd = compartmentShip();
  ShipMotions motions;
  motions.RollAmplitude[1] = 0.4f;
  CompartmentRecord tank = ballastTank();
  tank.VcoG[3] = 12.0f; // b_C / B = 0.5
  const SectionRecord section = threeCompartments(tank);
  const double B = 24.0, bC = 12.0, rho = 1.025;
  const double p1 = (1.0 - 0.3 * B / bC) * 0.4 * 1.15 * rho * 9.81 * (0.8 * bC * 0.4) * std::sqrt(B);
  const double p2 = (1.0 - 0.3 * B / bC) * 0.4 * 1.15 * rho * 9.81 * (4.9 - 1.5) * std::sqrt(B);
  EXPECT_NEAR(CPressure::SloshingBase(1, bsd, tank, motions, 1), p1, 1e-3);
  EXPECT_NEAR(CPressure::SloshingBase(2, bsd, tank, motions, 1), p2, 1e-3);
  // The roll resonance flag raises the share to 1.
  CompartmentRecord resonant = tank;
  resonant.LoadFlag[2] = SuiteTrue;
  EXPECT_NEAR(CPressure::SloshingBase(2, bsd, resonant, motions, 1), p2 / 0.4, 1e-3);

  struct Case { float z; double share; };
  // bottom 2, height 10: rising to 8, flat to 9, falling to 12.
  const Case cases[] = {{2.0f, 0.0}, {5.0f, 0.5}, {8.0f, 1.0}, {8.5f, 1.0}, {10.5f, 0.5}, {12.0f, 0.0}};
  for (const Case& c : cases) {
    CPressure::PressureRecords records;
    EXPECT_EQ(CPressure::SloshingAndImpact(records, bsd, section, 3, motions, 1, c.z, 0.0f, 8.0f, -8.0f, false, false, 0.0f), 2);
    EXPECT_NEAR(records[1].Static, 0.2 * rho * 9.81 * (c.z - 2.0), 1e-4);
    EXPECT_NEAR(records[1].Slots[5], c.share * p1, 1e-3) << c.z;
    EXPECT_NEAR(records[1].Slots[7], c.share * p2, 1e-3) << c.z;
  }

  // b_C at 0.3 B or below: no sloshing and no impact, even in the impact zone.
  CompartmentRecord narrow = tank;
  narrow.VcoG[3] = 7.2f;
  const SectionRecord narrowSection = threeCompartments(narrow);
  CPressure::PressureRecords records;
  CPressure::SloshingAndImpact(records, bsd, narrowSection, 3, motions, 1, 11.0f, 7.9f, 8.0f, -8.0f, false, false, 0.0f);
  for (std::size_t k = 1; k <= 8; ++k) {
    EXPECT_FLOAT_EQ(records[1].Slots[k], 0.0f);
    EXPECT_FLOAT_EQ(records[2].Slots[k], 0.0f);
  }
}

TEST_F(CompartmentPressure, ImpactZoneAndReduction)
{
  const BsdRecord bsd = compartmentShip();
  ShipMotions motions;
  motions.RollAmplitude[2] = 0.4f;
  CompartmentRecord tank = ballastTank();
  tank.VcoG[3] = 12.0f;
  const SectionRecord section = threeCompartments(tank);
  const double i1 = (0.375 * 24.0 - 4.0) * (0.8 * 12.0 * 0.4) * 0.4 * 0.8 * 1.025 * 9.81;
  EXPECT_NEAR(CPressure::ImpactBase(1, bsd, tank, motions, 2), i1, 1e-3);
  struct Case { float z, y; bool negativeSide; bool impact; };
  // zone: z >= 12 - 1.5, y >= 8 - 3.6, or (negative side) y <= -8 + 3.6
  const Case cases[] = {
      {10.6f, 4.4f, false, true},  {10.4f, 7.0f, false, false}, {11.0f, 4.3f, false, false},
      {11.0f, -5.0f, true, true},  {11.0f, -5.0f, false, false}, {11.0f, -4.3f, true, false},
  };
  for (const Case& c : cases) {
    CPressure::PressureRecords records;
    CPressure::SloshingAndImpact(records, bsd, section, 3, motions, 2, c.z, c.y, 8.0f, -8.0f, c.negativeSide, false, 0.0f);
    EXPECT_EQ(records[2].Origin, c.impact ? "Impact 3" : " ") << c.z << " " << c.y;
    EXPECT_NEAR(records[2].Slots[5], c.impact ? i1 : 0.0, 1e-3);
  }
  CPressure::PressureRecords reduced;
  CPressure::SloshingAndImpact(reduced, bsd, section, 3, motions, 2, 11.0f, 7.0f, 8.0f, -8.0f, false, true, 1.5f);
  EXPECT_NEAR(reduced[2].Slots[5], i1 * 0.5, 1e-3);
}

TEST_F(CompartmentPressure, HighestPointsFollowTheTotalAccelerationsOfTheGoverningDraught)
{
  // A ballast box from y 2 to 10, z 0 to 6, of four panels.
  SectionRecord section;
  FIke2::ClearSection(section);
  section.Main.SymFlag = 1;
  for (const std::vector<KernelPoint>& side : {std::vector<KernelPoint>{{2.0f, 0.0f}, {10.0f, 0.0f}}, {{10.0f, 0.0f}, {10.0f, 6.0f}},
                                               {{10.0f, 6.0f}, {2.0f, 6.0f}}, {{2.0f, 6.0f}, {2.0f, 0.0f}}}) {
    PanelRecord& panel = addKernelPanel(section, side);
    panel.Nodes[1].Shape.Cur = NodeShape::FirstNode;
    panel.Nodes[2].Shape.Cur = NodeShape::Straight;
  }
  MCompute::ComputeSectionGeometry(section);
  section.Compartments.resize(1);
  CompartmentRecord& box = SuiteList::append(section.NComp, section.Compartments);
  box.Np = {NodeRef{}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 1}, NodeRef{}};
  box.MainDest = 1;
  std::vector<CompartmentAccelerations> acc(2);
  // Scantling draught leaning the other way: it must not be taken.
  acc[1].acc(2, 1, 2) = -5.0f;
  acc[1].acc(3, 1, 2) = 9.0f;
  acc[1].acc(2, 2, 2) = 2.0f; // c+ leans to +y
  acc[1].acc(3, 2, 2) = 9.0f;
  acc[1].acc(2, 2, 3) = -1.0f; // c- to -y
  acc[1].acc(3, 2, 3) = 9.0f;
  acc[1].acc(2, 2, 4) = 3.0f; // d+ with no vertical component: upright
  CPressure::CompartmentHighestPoints(compartmentShip(), section, ShipMotions{}, acc);
  EXPECT_EQ(acc[1].Condition, 2);
  EXPECT_NEAR(acc[1].Angle[0], std::atan(2.0 / 9.0), 1e-6);
  EXPECT_NEAR(acc[1].Angle[1], std::atan(-1.0 / 9.0), 1e-6);
  EXPECT_NEAR(acc[1].Angle[2], 3.14159265 / 2.0, 1e-6);
  EXPECT_FLOAT_EQ(acc[1].Angle[3], 0.0f); // no acceleration at all: level
  const CompartmentRecord& c = section.Compartments[1];
  EXPECT_FLOAT_EQ(c.VcoG[11], 10.0f); // c+: the outer top corner
  EXPECT_FLOAT_EQ(c.VcoG[12], 6.0f);
  EXPECT_FLOAT_EQ(c.VcoG[13], 2.0f); // c-: the inner top corner
  EXPECT_FLOAT_EQ(c.VcoG[14], 6.0f);
  EXPECT_FLOAT_EQ(c.VcoG[15], 10.0f); // d+: the outermost nodes, the first one found
}

} // namespace

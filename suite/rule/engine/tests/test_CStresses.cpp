// The hull girder stresses at a calculation point, on hand-made hull girder
// properties and loads so that each stress can be worked out by hand.

#include "CRuleKernel.h"
#include "CStrengthOnHull.h"
#include "CStresses.h"
#include "KernelFixtures.h"
#include "TrapScope.h"

#include <cmath>
#include <numbers>

namespace {
// Material 3 of the example is mild steel (k = 1), material 2 AH36 (k = 0.72).
constexpr int stressMild = 3;
constexpr int stressAH36 = 2;
constexpr double stressK36 = 0.72;

class StressTest : public KernelTest
{
protected:
  BsdRecord bsd = exampleBulkCarrier();
  KespRule::GlobalResults global;
  KespRule::RunOptions options;
  OccurrenceList occurrences{1};

  void SetUp() override
  {
    KernelTest::SetUp();
    // Net and gross sections told apart by their inertias.
    global.NetProperties.NeutralAxis = 0.0f;
    global.NetProperties.InertiaY = 1.0f;
    global.NetProperties.InertiaZ = 1.0f;
    global.GrossProperties.NeutralAxis = 1.0f;
    global.GrossProperties.InertiaY = 2.0f;
    global.GrossProperties.InertiaZ = 4.0f;
    global.Check.ModuliKept = true;
    for (int g = 1; g <= 9; ++g) {
      global.Psf.factor(g, 1) = 1.0f;
      global.Psf.factor(g, 2) = 1.15f;
    }
    options.PsfKind = 1;
    // Three occurrences along a plate, each unit result told apart.
    for (int o = 1; o <= 3; ++o) {
      OccurrenceRecord r;
      r.Y = 0.0f;
      r.Z = static_cast<float>(o);
      for (int q = 1; q <= 5; ++q)
        for (int slot = 1; slot <= 2; ++slot) {
          r.GrossShear.at(slot, q) = static_cast<float>(100 * o + 10 * q + slot);
          r.NetShear.at(slot, q) = static_cast<float>(-(100 * o + 10 * q + slot));
        }
      occurrences.push_back(r);
    }
  }

  KespRule::EppCalcContext plate(float z, int material = stressMild) const
  {
    KespRule::EppCalcContext c;
    c.Kind = 1.0f;
    c.Material = static_cast<std::int16_t>(material);
    c.Bending = 100.0f;
    c.LoadY = 0.0f;
    c.LoadZ = z;
    c.Y1 = c.Y2 = 0.0f;
    c.Z1 = c.Z2 = z;
    c.First = 1;
    c.Last = 3;
    c.LoadOccurrence = 1;
    return c;
  }
  KespRule::EppCalcContext stiffener(float z, int material = stressMild) const
  {
    KespRule::EppCalcContext c = plate(z, material);
    c.Kind = 2.0f;
    return c;
  }
};
} // namespace

TEST_F(StressTest, TorsionValuesAreTheSaintVenantWarpingTorqueAndBimomentKinds)
{
  for (int i = 1; i <= 3; ++i)
    for (int kind = 1; kind <= 8; ++kind)
      global.Check.DaririvValues[static_cast<std::size_t>(kind)][static_cast<std::size_t>(i)] = static_cast<float>(10 * kind + i);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(KespRule::CStresses::SaintVenantTorque(global.Check, i), 40 + i);
    EXPECT_EQ(KespRule::CStresses::WarpingTorque(global.Check, i), 50 + i);
    EXPECT_EQ(KespRule::CStresses::Bimoment(global.Check, i), 80 + i);
  }
}

TEST_F(StressTest, TheSecondSafetyFactorGroupsCombineTheLoadsAsTheKernelDoesForGroupOne)
{
  // The kernel's own combinations on the example's midship loads; a group
  // with group 1's factors must give them back.
  SectionRecord section;
  section.Main.SectX = 108.5f;
  section.Main.SdX = {0.0f, 20.0f, 20.0f, 32.26f};
  section.Main.BS[1][1] = 1350000.0f;
  section.Main.BS[2][1] = 1180000.0f;
  section.Main.UseCalcMoments = SuiteTrue;
  section.Main.UseCalcWaveMoments = SuiteTrue;
  section.Main.ShearStrength[1] = 42000.0f;
  for (std::int16_t behaviour : {std::int16_t(0), std::int16_t(2)}) {
    bsd.ShipBehaviours[1] = behaviour;
    bsd.Swbm[3][1] = 300000.0f; // the minimum hogging moment the second set takes
    ::HullGirderResults& loads = global.Loads;
    {
      TrapScope traps;
      CRuleKernel::ComputeRuleParameters(bsd, loads.Rule);
      CRuleKernel::LoadPartialSafetyFactors(1, loads.Safety, "/nonexistent-stress-folder");
      CStrengthOnHull::ComputeHullGirderStrength(bsd, section, loads, {});
    }
    global.Psf = loads.Safety;
    for (int f = 1; f <= 2; ++f)
      global.Psf.factor(4, f) = global.Psf.factor(1, f);
    if (behaviour == 2) {
      ASSERT_NE(loads.CaseSag2[1], loads.CaseSag[1]);
    }
    for (int lc = 1; lc <= 4; ++lc) {
      const KespRule::CStresses::CaseLoads one = KespRule::CStresses::LoadsOfCase(global, bsd, 1, lc);
      const KespRule::CStresses::CaseLoads four = KespRule::CStresses::LoadsOfCase(global, bsd, 4, lc);
      EXPECT_NEAR(four.Hog, one.Hog, 1e-6 * std::fabs(one.Hog)) << lc;
      EXPECT_NEAR(four.Sag, one.Sag, 1e-6 * std::fabs(one.Sag)) << lc;
      EXPECT_NEAR(four.Hog2, one.Hog2, 1e-6 * std::fabs(one.Hog2)) << lc;
      EXPECT_NEAR(four.Sag2, one.Sag2, 1e-6 * std::fabs(one.Sag2)) << lc;
      EXPECT_NEAR(four.Horizontal, one.Horizontal, 1e-6 * std::fabs(one.Horizontal) + 1e-6) << lc;
      // Group 7 is the kernel's third set.
      const KespRule::CStresses::CaseLoads seven = KespRule::CStresses::LoadsOfCase(global, bsd, 7, lc);
      EXPECT_EQ(seven.Hog2, loads.CaseThird[static_cast<std::size_t>(lc)]);
      EXPECT_EQ(seven.Sag2, loads.CaseThird[static_cast<std::size_t>(lc + 4)]);
    }
  }
}

// --- Local criteria ------------------------------------------------------------

TEST_F(StressTest, PlatingTakesTheLargerMomentAndNeverTheStiffenerFloor)
{
  global.Loads.CaseHog[1] = 1000.0f;
  global.Loads.CaseSag[1] = -3000.0f;
  KespRule::LoadCaseResult r;
  TrapScope traps;
  KespRule::CStresses::LocalCriteriaStresses(1, false, false, bsd, plate(2.0f), false, global, occurrences, r, options);
  EXPECT_NEAR(r.SigmaX1, 2.0 * 3000.0 * 0.001, 1e-5); // sagging governs by magnitude
  // On the neutral axis without horizontal moment: no stress, no floor.
  KespRule::CStresses::LocalCriteriaStresses(1, false, false, bsd, plate(0.0f), false, global, occurrences, r, options);
  EXPECT_EQ(r.SigmaX1, 0.0f);
  KespRule::EppCalcContext none = plate(2.0f);
  none.Bending = 0.0f;
  KespRule::CStresses::LocalCriteriaStresses(1, false, false, bsd, none, false, global, occurrences, r, options);
  EXPECT_EQ(r.SigmaX1, 0.0f);
}

TEST_F(StressTest, StiffenerStressHasItsFloors)
{
  struct Case
  {
    float z, bending;
    int material;
    double expected;
  };
  // Hogging moment 1000 kN.m (group 4 factors 1.0 on still water).
  global.Loads.DesignSwbm[1] = 100000.0f;
  const Case cases[] = {
      {0.1f, 100.0f, stressMild, 60.0},             // 10 N/mm² raised to 60 / k
      {0.1f, 100.0f, stressAH36, 60.0 / stressK36}, // the same, k 0.72
      {2.0f, 0.0f, stressAH36, 45.0 / stressK36},   // no bending efficiency: exactly 45 / k
      {-1.0f, 100.0f, stressMild, 100.0},           // above the floor: as computed
  };
  for (const Case& c : cases) {
    KespRule::EppCalcContext s = stiffener(c.z, c.material);
    s.Bending = c.bending;
    KespRule::LoadCaseResult r;
    TrapScope traps;
    // Side flag True and below the axis: the sagging row, here zero; above:
    // the hogging row.
    KespRule::CStresses::LocalCriteriaStresses(1, false, false, bsd, s, c.z >= 0.0f, global, occurrences, r, options);
    EXPECT_NEAR(r.SigmaX1, c.expected, 1e-4) << c.z << " " << c.material;
  }
}

TEST_F(StressTest, StiffenerRowFollowsTheSideFlagAndTheNeutralAxis)
{
  global.Loads.DesignSwbm[1] = 100000.0f;  // hogging: 100 N/mm² at 1 m
  global.Loads.DesignSwbm[2] = -200000.0f; // sagging: 200 N/mm² at 1 m
  struct Case
  {
    bool side;
    float z;
    double expected;
  };
  const Case cases[] = {{false, 1.0f, 200.0}, {false, -1.0f, 100.0}, {true, 1.0f, 100.0}, {true, -1.0f, 200.0}};
  for (const Case& c : cases) {
    KespRule::LoadCaseResult r;
    TrapScope traps;
    KespRule::CStresses::LocalCriteriaStresses(1, false, false, bsd, stiffener(c.z), c.side, global, occurrences, r, options);
    EXPECT_NEAR(r.SigmaX1, c.expected, 1e-3) << c.side << " " << c.z;
  }
}

TEST_F(StressTest, StiffenersTakeTheFactorsOfGroupFour)
{
  global.Loads.DesignSwbm[1] = 100000.0f;
  global.Loads.WaveUsed[1] = 100000.0f;
  global.Loads.CaseHog[1] = 1.0f; // group 1's, not for stiffeners
  global.Psf.factor(4, 1) = 1.5f;
  global.Psf.factor(4, 2) = 2.0f;
  KespRule::LoadCaseResult r;
  TrapScope traps;
  KespRule::CStresses::LocalCriteriaStresses(1, false, false, bsd, stiffener(1.0f), true, global, occurrences, r, options);
  EXPECT_NEAR(r.SigmaX1, (1.5 * 100000.0 + 0.625 * 2.0 * 1.0 * 100000.0) * 0.001, 1e-3);
}

TEST_F(StressTest, NetSectionOnlyWhenTheModuliWereKept)
{
  global.Loads.CaseHog[1] = 1000.0f;
  global.Loads.CaseHorizontal[1] = 500.0f;
  KespRule::EppCalcContext c = plate(3.0f);
  c.LoadY = 2.0f;
  KespRule::LoadCaseResult r;
  TrapScope traps;
  KespRule::CStresses::LocalCriteriaStresses(1, false, false, bsd, c, false, global, occurrences, r, options);
  // Net: N 0, I_Y 1, I_Z 1, f_S 1.
  EXPECT_NEAR(r.SigmaX1, (2.0 * 500.0 + 3.0 * 1000.0) * 0.001, 1e-6);
  global.Check.ModuliKept = false;
  KespRule::CStresses::LocalCriteriaStresses(1, false, false, bsd, c, false, global, occurrences, r, options);
  // Gross: N 1, I_Y 2, I_Z 4, f_S 1 / 0.9.
  EXPECT_NEAR(r.SigmaX1, (2.0 * 500.0 / 4.0 + 2.0 * 1000.0 / 2.0) * 0.001 / 0.9, 1e-6);
}

TEST_F(StressTest, ShearStressOfPlating)
{
  global.Loads.CaseShear[2] = 2000.0f;
  KespRule::EppCalcContext c = plate(10.0f);
  c.UZ = 1.0f;
  const double L = 200.0; // the example's 217 m, limited
  const double tau0 = 47.0 * (1.0 - 6.3 / std::sqrt(L));
  TrapScope traps;
  KespRule::LoadCaseResult r;
  // Rule shear stress: γ_S t + 0.625 f3 γ_W t, f3 of case b = 1.
  KespRule::CStresses::LocalCriteriaStresses(2, false, false, bsd, c, false, global, occurrences, r, options);
  EXPECT_NEAR(r.Tau1, tau0 * (1.0 + 0.625 * 1.15), 1e-4);
  // With the shear flow: u_Q of the element that starts at the first
  // occurrence (net results, 122 with sign), or ends at the last (321).
  KespRule::CStresses::LocalCriteriaStresses(2, true, false, bsd, c, false, global, occurrences, r, options);
  EXPECT_NEAR(r.Tau1, 122.0 * 2000.0 * 0.001, 1e-3);
  c.LoadOccurrence = 3;
  KespRule::CStresses::LocalCriteriaStresses(2, true, false, bsd, c, false, global, occurrences, r, options);
  EXPECT_NEAR(r.Tau1, 321.0 * 2000.0 * 0.001, 1e-3);
  global.Check.ModuliKept = false; // gross results, f_S 1 / 0.9
  KespRule::CStresses::LocalCriteriaStresses(2, true, false, bsd, c, false, global, occurrences, r, options);
  EXPECT_NEAR(r.Tau1, 321.0 * 2000.0 * 0.001 / 0.9, 1e-3);
}

TEST_F(StressTest, ShortShipHasNoShearStressAndStiffenersKeepTheirs)
{
  options.PsfKind = 2;
  global.Loads.CaseShear[1] = 2000.0f;
  KespRule::EppCalcContext c = plate(10.0f);
  c.UZ = 1.0f;
  TrapScope traps;
  for (bool flow : {false, true}) {
    KespRule::LoadCaseResult r;
    r.Tau1 = 7.0f;
    KespRule::CStresses::LocalCriteriaStresses(1, flow, false, bsd, c, false, global, occurrences, r, options);
    EXPECT_EQ(r.Tau1, 0.0f);
    KespRule::LoadCaseResult s;
    s.Tau1 = 7.0f;
    KespRule::CStresses::LocalCriteriaStresses(1, flow, false, bsd, stiffener(1.0f), false, global, occurrences, s, options);
    EXPECT_EQ(s.Tau1, 7.0f);
  }
}

TEST_F(StressTest, TorsionAddsTheWarpingStressInCaseC)
{
  global.Check.DaririvValues[KespRule::CStresses::BimomentKind] = {0.0f, -4.0f, 3.0f, 2.0f};
  KespRule::EppCalcContext c = plate(0.0f);
  c.LoadOccurrence = 3; // the last: the element that ends there, net u_B -351
  TrapScope traps;
  KespRule::LoadCaseResult r;
  KespRule::CStresses::LocalCriteriaStresses(3, false, true, bsd, c, false, global, occurrences, r, options);
  EXPECT_NEAR(r.SigmaX1, (0.625 * 1.15 * 351.0 * 4.0 + 1.0 * 2.0 * 351.0) * 0.001, 1e-5);
  // Other load cases and without the switch: none.
  KespRule::CStresses::LocalCriteriaStresses(1, false, true, bsd, c, false, global, occurrences, r, options);
  EXPECT_EQ(r.SigmaX1, 0.0f);
  KespRule::CStresses::LocalCriteriaStresses(3, false, false, bsd, c, false, global, occurrences, r, options);
  EXPECT_EQ(r.SigmaX1, 0.0f);
}

TEST_F(StressTest, RuleShearStressBands)
{
  const double tau0 = 47.0 * (1.0 - 6.3 / std::sqrt(200.0));
  const double D = 20.0; // the example's depth
  struct Case
  {
    float uz, z;
    double expected;
  };
  const Case cases[] = {
      {1.0f, -1.0f, 0.5 * tau0},
      {1.0f, 2.5f, (2.0 * 2.5 / D + 0.5) * tau0},
      {1.0f, 5.0f, tau0}, // 0.25 D
      {-1.0f, 10.0f, tau0},
      {1.0f, 15.0f, tau0}, // 0.75 D
      {1.0f, 16.0f, (2.5 - 2.0 * 16.0 / D) * tau0},
      {1.0f, 20.0f, 0.5 * tau0},
      {1.0f, 25.0f, 0.5 * tau0},
      {0.0f, 10.0f, 0.0}, // a horizontal deck plate
      {static_cast<float>(std::sin(20.0 * std::numbers::pi / 180.0)) * 0.999f, 10.0f, 0.0},
  };
  for (const Case& c : cases) {
    KespRule::EppCalcContext p = plate(c.z);
    p.UZ = c.uz;
    TrapScope traps;
    EXPECT_NEAR(KespRule::CStresses::RuleShearStress(bsd, p), c.expected, 1e-4) << c.uz << " " << c.z;
  }
  KespRule::EppCalcContext p = plate(10.0f, stressAH36);
  p.UZ = 1.0f;
  EXPECT_NEAR(KespRule::CStresses::RuleShearStress(bsd, p), tau0 / stressK36, 1e-4);
}

// --- Buckling ----------------------------------------------------------------------

namespace {
struct BucklingCase
{
  bool military;
  int material;
  float stress; // before the limits
  float expected;
  bool mark;
};

void PrintTo(const BucklingCase& c, std::ostream* os)
{
  *os << (c.military ? "military" : "merchant") << ", material " << c.material << ", " << c.stress;
}

class BucklingLimits : public StressTest, public ::testing::WithParamInterface<BucklingCase>
{
};
} // namespace

TEST_P(BucklingLimits, EntriesAreLimited)
{
  const BucklingCase c = GetParam();
  setMilitary(c.military);
  // M'_h 1000 kN.m: σ = z N/mm² at both ends; M'_s 0 gives a zero row.
  global.Loads.CaseHog2[1] = 1000.0f;
  KespRule::EppCalcContext p = plate(c.stress, c.material);
  KespRule::CStresses::BucklingTable sigma{};
  KespRule::CStresses::BucklingMarks marks{};
  float tau = 0.0f;
  {
    TrapScope traps;
    KespRule::CStresses::BucklingStresses(1, false, false, bsd, p, occurrences, global, sigma, tau, options, marks);
  }
  for (int j = 1; j <= 2; ++j) {
    EXPECT_NEAR(sigma[1][static_cast<std::size_t>(j)], c.expected, 1e-5 * std::fabs(c.expected));
    EXPECT_EQ(marks[static_cast<std::size_t>(1 + 2 * (j - 1))], c.mark);
  }
  // The sagging row is zero before the limits.
  const double k = c.material == stressMild ? 1.0 : stressK36;
  const float zero = c.military ? -0.0001f : static_cast<float>(-30.0 / k);
  EXPECT_NEAR(sigma[2][1], zero, 1e-6 * std::fabs(zero));
  EXPECT_EQ(marks[2], !c.military);
  EXPECT_EQ(marks[4], !c.military);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BucklingLimits,
    ::testing::Values(BucklingCase{false, stressMild, -10.0f, -30.0f, true}, BucklingCase{false, stressMild, 200.0f, 30.0f, true},
                      BucklingCase{false, stressMild, 0.0f, -30.0f, true}, BucklingCase{false, stressMild, -100.0f, -100.0f, false},
                      BucklingCase{false, stressMild, 10.0f, 10.0f, false},
                      BucklingCase{false, stressAH36, -10.0f, static_cast<float>(-30.0 / stressK36), true},
                      BucklingCase{false, stressAH36, 200.0f, static_cast<float>(30.0 / stressK36), true},
                      BucklingCase{true, stressMild, -10.0f, -10.0f, false}, BucklingCase{true, stressMild, 0.0f, -0.0001f, false},
                      BucklingCase{true, stressMild, 200.0f, 30.0f, true}, BucklingCase{true, stressMild, 10.0f, 10.0f, false}));

TEST_F(StressTest, BucklingAddsTheHorizontalStressWithTheRowSign)
{
  global.Loads.CaseHog2[3] = 100000.0f;  // σv = 100 z
  global.Loads.CaseSag2[3] = -100000.0f; // σv = -100 z
  global.Loads.CaseHorizontal[3] = 20000.0f;
  KespRule::EppCalcContext p = plate(1.0f);
  p.Z1 = 1.0f, p.Z2 = 2.0f;
  p.Y1 = -1.0f, p.Y2 = 3.0f;
  KespRule::CStresses::BucklingTable sigma{};
  KespRule::CStresses::BucklingMarks marks{};
  float tau = 0.0f;
  TrapScope traps;
  KespRule::CStresses::BucklingStresses(3, false, false, bsd, p, occurrences, global, sigma, tau, options, marks);
  // Hogging: both ends in tension, s = +1, capped at 30; sagging: s = -1.
  EXPECT_FLOAT_EQ(sigma[1][1], 30.0f);
  EXPECT_FLOAT_EQ(sigma[1][2], 30.0f);
  EXPECT_NEAR(sigma[2][1], -100.0 - 20.0, 1e-3);
  EXPECT_NEAR(sigma[2][2], -200.0 - 60.0, 1e-3);
}

TEST_F(StressTest, BucklingShearTakesTheLargestUnitFlowAlongThePanel)
{
  global.Loads.CaseShear[1] = 1000.0f;
  global.Check.ModuliKept = false; // gross results, f_S 1 / 0.9
  KespRule::EppCalcContext p = plate(1.0f);
  p.First = 1, p.Last = 3;
  KespRule::CStresses::BucklingTable sigma{};
  KespRule::CStresses::BucklingMarks marks{};
  float tau = -1.0f;
  TrapScope traps;
  KespRule::CStresses::BucklingStresses(1, true, false, bsd, p, occurrences, global, sigma, tau, options, marks);
  // Values taken: 122 (start of the first), 221 and 222 (both of the
  // second), 321 (end of the last): the largest 321.
  EXPECT_NEAR(tau, 321.0 * 1000.0 * 0.001 / 0.9, 1e-3);
  // A plate panel without occurrences between its ends has no shear flow.
  for (auto [first, last] : {std::pair{0, 0}, std::pair{3, 1}}) {
    KespRule::EppCalcContext none = p;
    none.First = static_cast<std::int16_t>(first), none.Last = static_cast<std::int16_t>(last);
    float t = -1.0f;
    KespRule::CStresses::BucklingStresses(1, true, false, bsd, none, occurrences, global, sigma, t, options, marks);
    EXPECT_EQ(t, 0.0f) << first << " " << last;
  }
  // Stiffeners keep theirs; a short ship has none.
  float kept = 5.0f;
  KespRule::CStresses::BucklingStresses(1, true, false, bsd, stiffener(1.0f), occurrences, global, sigma, kept, options, marks);
  EXPECT_EQ(kept, 5.0f);
  options.PsfKind = 2;
  KespRule::CStresses::BucklingStresses(1, true, false, bsd, p, occurrences, global, sigma, tau, options, marks);
  EXPECT_EQ(tau, 0.0f);
}

// --- Ultimate check, criteria, allowables, fatigue ---------------------------------

TEST_F(StressTest, UltimateCheckStressIsTheMoreCompressiveRowLessTheHorizontalStress)
{
  global.Loads.CaseThird[2] = 100000.0f;
  global.Loads.CaseThird[6] = -50000.0f;
  global.Loads.HorizontalUsed = 1000.0f; // case b: f2 = 0
  global.Loads.CaseThird[4] = 100000.0f;
  global.Loads.CaseThird[8] = -50000.0f;
  KespRule::EppCalcContext s = stiffener(2.0f);
  s.Y1 = 2.0f;
  TrapScope traps;
  EXPECT_NEAR(KespRule::CStresses::UltimateCheckStress(2, false, bsd, s, global, occurrences), -100.0, 1e-4);
  // Case d: f2 = 1, γ_W 1.15 of group 7 here.
  EXPECT_NEAR(KespRule::CStresses::UltimateCheckStress(4, false, bsd, s, global, occurrences), -100.0 - 0.625 * 1.15 * 1000.0 * 2.0 * 0.001, 1e-4);
}

TEST_F(StressTest, CriterionStressesOnTheGrossSection)
{
  KespRule::RuleRunResults run;
  run.Global = global;
  run.Global.Check.ModuliKept = true; // ignored: always gross
  ::HullGirderResults& loads = run.Global.Loads;
  loads.Total = {0.0f, 20000.0f, -30000.0f};
  loads.TotalShear = 1000.0f;
  KespRule::EppCalcContext p = plate(0.0f);
  p.Z1 = 3.0f, p.Z2 = -3.0f; // gross N 1: distances 2 and 4
  TrapScope traps;
  // 1: the larger distance with the larger moment magnitude over I_Y 2.
  EXPECT_NEAR(KespRule::CStresses::HullGirderCriterionStress(1, bsd, run, p, occurrences), 4.0 * 30000.0 / 2.0 * 0.001, 1e-4);
  EXPECT_NEAR(KespRule::CStresses::HullGirderCriterionStress(1, bsd, run, stiffener(3.0f), occurrences), 2.0 * 30000.0 / 2.0 * 0.001, 1e-4);
  // 3: u_Q gross at the start of the first (122) and the end of the last (321).
  EXPECT_NEAR(KespRule::CStresses::HullGirderCriterionStress(3, bsd, run, p, occurrences), 321.0 * 1000.0 * 0.001, 1e-3);
  EXPECT_EQ(KespRule::CStresses::HullGirderCriterionStress(3, bsd, run, stiffener(3.0f), occurrences), 0.0f);
  // Without torsion 2 and 4 are 0.
  EXPECT_EQ(KespRule::CStresses::HullGirderCriterionStress(2, bsd, run, p, occurrences), 0.0f);
  EXPECT_EQ(KespRule::CStresses::HullGirderCriterionStress(4, bsd, run, p, occurrences), 0.0f);
  // Half bending efficiency halves them.
  p.Bending = 50.0f;
  EXPECT_NEAR(KespRule::CStresses::HullGirderCriterionStress(1, bsd, run, p, occurrences), 0.5 * 4.0 * 30000.0 / 2.0 * 0.001, 1e-4);
}

TEST_F(StressTest, CriterionStressesWithTorsion)
{
  KespRule::RuleRunResults run;
  run.Global = global;
  run.Options.UseDaririvResults = true;
  ::HullGirderResults& loads = run.Global.Loads;
  loads.DesignSwbm = {0.0f, 10000.0f, -8000.0f};
  loads.WaveUsed = {0.0f, 20000.0f, -30000.0f};
  loads.HorizontalUsed = 4000.0f;
  loads.TotalShear = 1000.0f;
  KespRule::HullGirderCheck& check = run.Global.Check;
  check.DaririvValues[KespRule::CStresses::BimomentKind] = {0.0f, 1.0f, -2.0f, 0.5f}; // B = 2 + 0.5
  check.DaririvValues[KespRule::CStresses::SaintVenantKind] = {0.0f, 1.0f, -3.0f, 0.0f};
  check.DaririvValues[KespRule::CStresses::WarpingKind] = {0.0f, 1.0f, 1.0f, 0.0f};
  KespRule::EppCalcContext p = plate(0.0f);
  p.Y1 = 2.0f, p.Z1 = 3.0f; // |Z - N| 2
  p.Y2 = 0.0f, p.Z2 = 1.0f; // on the axis
  TrapScope traps;
  // End 1: B u_B (gross u_B 152) + M_WH |Y| / I_Z + the moments at distance 2.
  const double end1Hog = 2.5 * 152.0 + 4000.0 * 2.0 / 4.0 + 10000.0 * 2.0 / 2.0 + 0.4 * 20000.0 * 2.0 / 2.0;
  const double end1Sag = 2.5 * 152.0 + 4000.0 * 2.0 / 4.0 + 8000.0 * 2.0 / 2.0 + 0.4 * 30000.0 * 2.0 / 2.0;
  const double end2 = 2.5 * 351.0; // u_B at the end of the last occurrence, on the axis
  EXPECT_NEAR(KespRule::CStresses::HullGirderCriterionStress(2, bsd, run, p, occurrences), std::max({end1Hog, end1Sag, end2}) * 0.001, 1e-4);
  // A stiffener takes its hogging moments with their signs.
  loads.DesignSwbm[1] = -50000.0f;
  KespRule::EppCalcContext s = stiffener(3.0f);
  s.Y1 = 2.0f;
  const double hog = 2.5 * 152.0 + 2000.0 - 50000.0 + 0.4 * 20000.0;
  const double sag = 2.5 * 152.0 + 2000.0 + 8000.0 + 0.4 * 30000.0;
  EXPECT_NEAR(KespRule::CStresses::HullGirderCriterionStress(2, bsd, run, s, occurrences), std::max(hog, sag) * 0.001, 1e-4);
  // 4: per end |u_Q Q_T| + the largest |u_SV T_SV,i E/G + u_W T_W,i| (the
  // unit Saint Venant flow carries G/E).
  const double eg = 206000000.0 / 79230776.0;
  const double c4end1 = 122.0 * 1000.0 + std::max(std::fabs(132.0 * eg + 142.0), std::fabs(132.0 * -3.0 * eg + 142.0));
  const double c4end2 = 321.0 * 1000.0 + std::max(std::fabs(331.0 * eg + 341.0), std::fabs(331.0 * -3.0 * eg + 341.0));
  EXPECT_NEAR(KespRule::CStresses::HullGirderCriterionStress(4, bsd, run, p, occurrences), std::max(c4end1, c4end2) * 0.001, 1e-3);
  EXPECT_EQ(KespRule::CStresses::HullGirderCriterionStress(4, bsd, run, s, occurrences), 0.0f);
}

TEST_F(StressTest, AllowableStresses)
{
  struct Case
  {
    int criterion;
    double k, factor, expected;
  };
  const Case cases[] = {{1, 1.0, 1.0, 175.0}, {1, 0.72, 0.9, 175.0 * 0.9 / 0.72}, {2, 0.72, 0.9, 175.0 / 0.72},
                        {3, 0.78, 1.0, 110.0 / 0.78}, {4, 1.0, 2.0, 110.0}, {5, 1.0, 1.0, 0.0}, {0, 1.0, 1.0, 0.0}};
  for (const Case& c : cases)
    EXPECT_NEAR(KespRule::CStresses::AllowableHullGirderStress(c.criterion, c.k, c.factor), c.expected, 1e-4) << c.criterion;
}

TEST_F(StressTest, FatigueRangesAndTheirFloor)
{
  global.Loads.WaveUsed = {0.0f, 200000.0f, -300000.0f};
  global.Loads.HorizontalUsed = 100000.0f;
  OneBased<float, 4> ranges{};
  TrapScope traps;
  KespRule::CStresses::FatigueStressRanges(options, bsd, stiffener(2.0f), global, 1.0f, 2.0f, ranges);
  const double g = 0.625 * 1.15;
  // Cases a and b: f1 1, f2 0; c and d: f1 0.4, f2 1.
  const double ab = (2.0 * g * 200000.0 + 2.0 * g * 300000.0) * 0.001;
  const double cd = (2.0 * g * 0.4 * 200000.0 + 2.0 * g * 0.4 * 300000.0 + 2.0 * 1.0 * g * 100000.0) * 0.001;
  EXPECT_NEAR(ranges[1], ab, 1e-3);
  EXPECT_NEAR(ranges[2], ab, 1e-3);
  EXPECT_NEAR(ranges[3], cd, 1e-3);
  EXPECT_NEAR(ranges[4], cd, 1e-3);
  // Near the neutral axis and the centre line: the floor 90 / k.
  KespRule::CStresses::FatigueStressRanges(options, bsd, stiffener(0.0f, stressAH36), global, 0.0f, 0.0f, ranges);
  for (int lc = 1; lc <= 4; ++lc)
    EXPECT_NEAR(ranges[static_cast<std::size_t>(lc)], 90.0 / stressK36, 1e-4);
}

TEST(StressUnitValues, ALinkedOccurrenceReadsThePointItIsLinkedTo)
{
  // 1 node, 2 strake junction linked to 3, 3 stiffener standing there (a
  // wall node with results), 4 node; the gross u_Q of each slot set apart.
  OccurrenceList list(5);
  list[2].HdlOcc = 3;
  for (std::size_t i = 1; i <= 4; ++i) {
    list[i].GrossShear.at(1, 2) = 10.0f * static_cast<float>(i) + 1.0f;
    list[i].GrossShear.at(2, 2) = 10.0f * static_cast<float>(i) + 2.0f;
  }
  list[2].GrossShear = {}; // the junction itself gets nothing from the shear input
  EXPECT_FLOAT_EQ(32.0f, KespRule::CStresses::UnitValue(list, 2, 2, 2, false));
  EXPECT_FLOAT_EQ(31.0f, KespRule::CStresses::UnitValue(list, 2, 1, 2, false));
  EXPECT_FLOAT_EQ(12.0f, KespRule::CStresses::UnitValue(list, 1, 2, 2, false));
  EXPECT_FLOAT_EQ(0.0f, KespRule::CStresses::UnitValue(list, 2, 1, 2, true));
  EXPECT_FLOAT_EQ(0.0f, KespRule::CStresses::UnitValue(list, 5, 1, 2, false)); // beyond the list
  // A chain that loops keeps the occurrence's own (empty) values.
  list[3].HdlOcc = 2;
  EXPECT_FLOAT_EQ(0.0f, KespRule::CStresses::UnitValue(list, 2, 2, 2, false));
}

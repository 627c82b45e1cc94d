// The ship's motions, the relative motions along the ship and the
// accelerations at the compartments' centres of gravity.

#include "CRuleKernel.h"
#include "KernelFixtures.h"
#include "TrapScope.h"

#include <cmath>

namespace {
using ShipMotionsTest = KernelTest;

// Each run owns its ship data, so a test can change bsd before compute() without affecting another
// run.
struct MotionRun
{
  BsdRecord bsd = exampleBulkCarrier();
  RuleParameters rp;
  ShipMotions motions;

  void compute()
  {
    TrapScope traps;
    // The parameters come first because the motions are calculated from them.
    CRuleKernel::ComputeRuleParameters(bsd, rp);
    CRuleKernel::ComputeShipMotions(bsd, motions, rp);
  }
};
} // namespace

TEST_F(ShipMotionsTest, TheExampleShipsMotionsFollowFromItsParameters)
{
  MotionRun run;
  run.compute();
  const ShipMotions& m = run.motions;
  const double aB = run.rp.aB, L = 217.0, B = 32.26;
  EXPECT_FLOAT_EQ(m.Surge, 0.5f);
  EXPECT_NEAR(m.Heave, aB * 9.81, 1e-5);
  EXPECT_NEAR(m.Sway, 0.775 * aB * 9.81, 1e-5);
  EXPECT_NEAR(m.Yaw, 1.581 * aB * 9.81 / L, 1e-7);
  // Scantling draught: GM 2.5, roll radius 11.291: E = 1.39 GM B / delta^2 < 1.
  EXPECT_NEAR(m.RollAmplitude[1], aB, 1e-6);
  EXPECT_NEAR(m.RollPeriod[1], 2.2 * 11.291 / std::sqrt(2.5), 1e-4);
  // Ballast draught: GM 8.5, roll radius 14.517.
  const double E2 = 1.39 * 8.5 * B / (14.517 * 14.517);
  // E is about 1.81 here. The check makes sure that the ballast condition exercises the formula
  // and not the lower bound of 1.
  ASSERT_GT(E2, 1.0);
  EXPECT_NEAR(m.RollAmplitude[2], aB * std::sqrt(E2), 1e-6);
  const double TR2 = 2.2 * 14.517 / std::sqrt(8.5);
  // The acceleration is the amplitude times the squared circular frequency, 2 pi divided by the
  // roll period.
  EXPECT_NEAR(m.RollAcceleration[2], aB * std::sqrt(E2) * std::pow(6.283185 / TR2, 2.0), 1e-6);
  EXPECT_NEAR(m.PitchPeriod[1], 0.575 * std::sqrt(L), 1e-5);
  // Relative motion at midship: 0.42 n C (C_B + 0.7) against D - 0.9 T = 7.22.
  const double h1M = std::min(0.42 * run.rp.C * (0.86 + 0.7), 20.0 - 0.9 * 14.2);
  EXPECT_NEAR(m.RelativeMid, h1M, 1e-5);
  EXPECT_NEAR(m.RelativeFore, (4.35 / std::sqrt(0.86) - 3.25) * h1M, 1e-5);
  // The fore end's factor is 4.35 / sqrt(0.86) - 3.25 = 1.44, and the aft end takes 0.7 of it,
  // 1.01, so it stays just above the midship value.
  EXPECT_NEAR(m.RelativeAft, 0.7 * (4.35 / std::sqrt(0.86) - 3.25) * h1M, 1e-5);
  EXPECT_NEAR(m.H2Mid[1], B * m.RollAmplitude[1] / 2.0 + 0.5 * h1M, 1e-5);
  EXPECT_EQ(m.Reserved1, (OneBased<float, 3>{}));
  EXPECT_EQ(m.H2Mid[3], 0.0f) << "the third condition is never set";
}

TEST_F(ShipMotionsTest, MissingStabilityDataDefaultsByShipType)
{
  struct Case
  {
    std::int16_t type;
    double GM, delta;
  };
  // The defaults follow the breadth of 30: GM is 0.16, 0.12 or 0.07 of it and the roll radius 0.30
  // or 0.35.
  const Case cases[] = {{20, 4.8, 9.0}, {6, 3.6, 10.5}, {7, 3.6, 10.5}, {1, 2.1, 10.5}};
  for (const Case& c : cases)
  {
    MotionRun run;
    run.bsd.Sd[2] = 30.0f;
    run.bsd.SdN[1] = c.type;
    // Zeroing these four entries removes GM and roll radius for both conditions, so both fall back
    // on the same defaults.
    for (std::size_t k = 11; k <= 14; ++k)
      run.bsd.Sd[k] = 0.0f;
    run.compute();
    for (std::size_t k = 1; k <= 2; ++k)
      EXPECT_NEAR(run.motions.RollPeriod[k], 2.2 * c.delta / std::sqrt(c.GM), 1e-4) << "type " << c.type << " condition " << k;
  }
}

TEST_F(ShipMotionsTest, RollAmplitudeFactorIsAtLeastOne)
{
  // 1.39 x 0.5 x 30 / 144 = 0.14 lies below the bound and gives 1. A roll radius of 0 gives 1 as
  // well, without a division.
  EXPECT_DOUBLE_EQ(CRuleKernel::RollAmplitudeFactorE(0.5f, 30.0f, 12.0f), 1.0);
  EXPECT_NEAR(CRuleKernel::RollAmplitudeFactorE(8.0f, 30.0f, 6.0f), 1.39 * 8.0 * 30.0 / 36.0, 1e-6);
  EXPECT_DOUBLE_EQ(CRuleKernel::RollAmplitudeFactorE(8.0f, 30.0f, 0.0f), 1.0);
  // A ship length of 0 returns the floor value instead of dividing by it.
  EXPECT_DOUBLE_EQ(CRuleKernel::LongitudinalFactorKX(100.0f, 0.0f), 0.018);
  EXPECT_DOUBLE_EQ(CRuleKernel::LongitudinalFactorKX(50.0f, 100.0f), 0.018) << "1.2/4 - 0.55 + 0.2 is below the floor";
  EXPECT_NEAR(CRuleKernel::LongitudinalFactorKX(0.0f, 100.0f), 0.2, 1e-12);
}

TEST_F(ShipMotionsTest, AftEndRelativeMotionOfAFullMerchantShipIsTheMidshipOne)
{
  for (bool military : {false, true})
  {
    setMilitary(military);
    MotionRun run;
    run.bsd.Sd[9] = 0.9f;
    run.compute();
    const double h1M = run.motions.RelativeMid;
    // At a block coefficient of 0.9 the end formula gives 0.7 x 1.335 = 0.93 of the midship
    // motion. The merchant ship takes the full midship value instead, while the military one keeps
    // the formula.
    const double expected = military ? 0.7 * (4.35 / std::sqrt(0.9) - 3.25) * h1M : h1M;
    EXPECT_NEAR(run.motions.RelativeAft, expected, 1e-5) << (military ? "military" : "merchant");
  }
}

TEST_F(ShipMotionsTest, RelativeMotionAtTheSectionByItsPlaceAlongTheShip)
{
  MotionRun run;
  run.compute();
  ShipMotions& m = run.motions;
  // The breadths are set by hand, since compute() does not call CopyBreadths; the expected
  // H2Section below rests on these 30 m.
  m.Breadth = {0.0f, 30.0f, 30.0f, 30.0f};
  const double L = 217.0, T = 14.2;
  struct Case
  {
    double x;
    double depth;
    double h1;
  };
  // The midship value holds from 0.3 L to 0.7 L, limited by the local depth: 16 - 12.78 = 3.22 in
  // the second case. Outside that range the motion runs linearly to the end values, so 0.15 L and
  // 0.85 L give the mean of both.
  const Case cases[] = {
      {0.3 * L, 20.0, std::min<double>(m.RelativeMid, 20.0 - 0.9 * T)},
      {0.7 * L, 16.0, std::min<double>(m.RelativeMid, 16.0 - 0.9 * T)},
      {0.0, 20.0, m.RelativeAft},
      {0.15 * L, 20.0, (m.RelativeAft + m.RelativeMid) / 2.0},
      {0.85 * L, 20.0, (m.RelativeMid + m.RelativeFore) / 2.0},
      {L, 20.0, m.RelativeFore},
  };
  for (const Case& c : cases)
  {
    CRuleKernel::ComputeRelativeMotion(static_cast<float>(c.x), run.bsd, m, static_cast<float>(c.depth));
    EXPECT_NEAR(m.RelativeSection, c.h1, 2e-4) << "x " << c.x;
    EXPECT_NEAR(m.H2Section[2], 30.0 * m.RollAmplitude[2] / 2.0 + 0.5 * c.h1, 2e-4) << "x " << c.x;
  }
  // Just past 0.7 L the motion leaves the midship value toward the fore end.
  CRuleKernel::ComputeRelativeMotion(static_cast<float>(0.71 * L), run.bsd, m, 20.0f);
  EXPECT_GT(m.RelativeSection, m.RelativeMid);
}

TEST_F(ShipMotionsTest, CompartmentAccelerationsForBothConditionsAndAllCases)
{
  MotionRun run;
  run.compute();
  std::vector<CompartmentRecord> compartments(3);
  // Entries 5 to 7 hold the centre's position along, across and above, as their use in the
  // formulas below shows.
  compartments[1].VcoG[5] = 108.5f; // on the centre line
  compartments[1].VcoG[6] = 0.0f;
  compartments[1].VcoG[7] = 8.0f;
  compartments[2].VcoG[5] = 60.0f;
  compartments[2].VcoG[6] = 12.0f;
  compartments[2].VcoG[7] = 17.0f;
  std::vector<CompartmentAccelerations> acc;
  {
    TrapScope traps;
    CRuleKernel::ComputeCompartmentAccelerations(run.bsd, 2, compartments, run.motions, acc);
  }
  ASSERT_EQ(acc.size(), 3u);
  const ShipMotions& m = run.motions;
  for (int k = 1; k <= 2; ++k)
  {
    SCOPED_TRACE(k);
    // On the centre line the inclined vertical acceleration vanishes.
    EXPECT_EQ(acc[1].acc(3, k, 1), 0.0f);
    // Cases 2 to 5 carry gravity as -9.81 in the vertical direction, whereas cases 0 and 1 hold
    // the motion's amplitudes alone.
    for (int c = 2; c <= 5; ++c)
    {
      EXPECT_FLOAT_EQ(acc[1].acc(3, k, c), -9.81f);
      EXPECT_EQ(acc[1].acc(1, k, c), 0.0f);
    }
    // Off the centre line, case by case.
    const double zRef = k == 1 ? 14.2 : 7.2;
    const double roll = m.RollAmplitude[k] * 9.81 + m.RollAcceleration[k] * (17.0 - zRef);
    const double KX = CRuleKernel::LongitudinalFactorKX(60.0f, 217.0f);
    const double aY2 = std::sqrt(m.Sway * m.Sway + roll * roll + m.Yaw * m.Yaw * KX * 217.0 * 217.0);
    const double aZ2 = m.RollAcceleration[k] * 12.0;
    EXPECT_NEAR(acc[2].acc(2, k, 1), aY2, 1e-5);
    EXPECT_NEAR(acc[2].acc(3, k, 1), aZ2, 1e-6);
    const double pitch = m.PitchAmplitude[k] * 9.81 + m.PitchAcceleration[k] * (17.0 - zRef);
    // 0.25 is the square of the surge acceleration 0.5.
    EXPECT_NEAR(acc[2].acc(1, k, 0), std::sqrt(0.25 + pitch * pitch), 1e-5);
    EXPECT_NEAR(acc[2].acc(3, k, 0), std::sqrt(m.Heave * m.Heave + m.PitchAcceleration[k] * m.PitchAcceleration[k] * KX * 217.0 * 217.0), 1e-5);
    // Cases 2 to 5 take these shares of the inclined amplitudes. The vertical share has the
    // opposite sign to the transverse one, and gravity is added to it.
    const double shares[4] = {0.5, -0.5, 0.7, -0.7};
    for (int c = 0; c < 4; ++c)
    {
      EXPECT_NEAR(acc[2].acc(2, k, c + 2), shares[c] * aY2, 1e-5) << "case " << c + 2;
      EXPECT_NEAR(acc[2].acc(3, k, c + 2), -shares[c] * aZ2 - 9.81, 1e-5) << "case " << c + 2;
    }
  }
  EXPECT_EQ(acc[2].Condition, 0);
  EXPECT_EQ(acc[2].Angle, (std::array<float, 4>{}));
}

TEST_F(ShipMotionsTest, ASectionWithoutCompartmentsKeepsTheAccelerationsItHad)
{
  MotionRun run;
  run.compute();
  std::vector<CompartmentAccelerations> acc(2);
  acc[1].Condition = 2;
  // A count of 0 leaves the list untouched, in size as well as in content.
  CRuleKernel::ComputeCompartmentAccelerations(run.bsd, 0, {}, run.motions, acc);
  ASSERT_EQ(acc.size(), 2u);
  EXPECT_EQ(acc[1].Condition, 2);

  // A new call with compartments starts from zeroed records.
  std::vector<CompartmentRecord> one(2);
  CRuleKernel::ComputeCompartmentAccelerations(run.bsd, 1, one, run.motions, acc);
  EXPECT_EQ(acc[1].Condition, 0);
}

TEST_F(ShipMotionsTest, BreadthsAreCopiedIntoEveryCondition)
{
  SectionRecord section;
  section.Main.SdX[3] = 32.26f;
  ShipMotions m;
  CRuleKernel::CopyBreadths(exampleBulkCarrier(), section, m);
  // Slot 0 stays 0 because conditions count from 1.
  EXPECT_EQ(m.Breadth, (OneBased<float, 3>{0.0f, 32.26f, 32.26f, 32.26f}));
}

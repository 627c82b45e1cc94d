// The hull girder loads at a section: distributions along the ship, wave
// and still water moments, shear forces, bow flare and the load cases.

#include "CRuleKernel.h"
#include "CStrengthOnHull.h"
#include "KernelFixtures.h"
#include "TextException.h"
#include "TrapScope.h"

#include <cmath>

namespace {
using HullGirderLoadsTest = KernelTest;

// The example's midship section as its MAIN block holds it.
SectionRecord exampleMidshipSection()
{
  SectionRecord section;
  // Half of the length of 217 m, so the values at the section equal those at midship.
  section.Main.SectX = 108.5f;
  section.Main.SdX = {0.0f, 20.0f, 20.0f, 32.26f};
  // Still water moments are entered as magnitudes, hogging in row 1 and sagging in row 2; the
  // sagging one becomes negative in the design values.
  section.Main.BS[1][1] = 1350000.0f;
  section.Main.BS[2][1] = 1180000.0f;
  section.Main.BWav1 = 2480000.0f;
  section.Main.BWav2 = 2600000.0f;
  // With this set the still water moments come from the ship's data, and the section's own values
  // above are passed over.
  section.Main.UseCalcMoments = SuiteTrue;
  section.Main.UseCalcWaveMoments = SuiteTrue;
  section.Main.ShearStrength[1] = 42000.0f;
  return section;
}

// Inputs and results of one calculation. A test alters the ship, section or flags and then calls
// compute(), which may be repeated on the same object.
struct HullGirderRun
{
  BsdRecord bsd = exampleBulkCarrier();
  SectionRecord section = exampleMidshipSection();
  OneBased<std::int16_t, 40> flags{};
  HullGirderResults results;

  void compute()
  {
    TrapScope traps;
    // The rule parameters and safety factors go into the same results object that the strength
    // step receives, so both must be filled before it.
    CRuleKernel::ComputeRuleParameters(bsd, results.Rule);
    ScratchFolder none;
    CRuleKernel::LoadPartialSafetyFactors(1, results.Safety, none.path);
    CStrengthOnHull::ComputeHullGirderStrength(bsd, section, results, flags);
  }

  // A folder without PSF.dat.
  struct ScratchFolder
  {
    // A fixed path that is never created, so no factors can be read from a file.
    std::string path = "/nonexistent-kernel-folder";
  };
};

// One distribution factor at the fraction xi of a 200 m ship: xi = 0.25 is evaluated at x = 50 m.
// For kind 3, `which` picks the positive (1) or negative (2) shear factor.
double factorOf(int kind, double xi, float CB = 0.86f, int shipType = 1, int which = 1)
{
  OneBased<double, 2> f{};
  CStrengthOnHull::DistributionFactorAt(kind, static_cast<float>(xi * 200.0), 200.0f, CB, f, shipType);
  return f[static_cast<std::size_t>(which)];
}
} // namespace

TEST_F(HullGirderLoadsTest, TheExampleShipsLoadsAtMidship)
{
  HullGirderRun run;
  run.compute();
  const HullGirderResults& r = run.results;
  // Follows from 190 C L^2 B C_B 1e-3 with C = 9.99383, L = 217, B = 32.26 and C_B = 0.86; the
  // sagging value uses 110 (C_B + 0.7) in place of 190 C_B.
  EXPECT_NEAR(r.WaveMid[1], 2480664.40458, 1.0);
  EXPECT_NEAR(r.WaveMid[2], -2605153.07115, 1.0);
  EXPECT_EQ(r.WaveSection, r.WaveMid) << "the section lies at L/2";
  EXPECT_NEAR(r.WaveShearSection[1], 22919.2352301, 0.02);
  EXPECT_NEAR(r.WaveShearSection[2], -22919.2352301, 0.02);
  // The shear factor at midship is 0.7, so the base value is about 32742.
  EXPECT_NEAR(r.WaveShearBase, 22919.2352301 / 0.7, 0.03);

  // Still water moments from the ship's navigation moments (behaviour 0).
  EXPECT_EQ(r.DesignSwbm[1], 1350000.0f);
  EXPECT_EQ(r.DesignSwbm[2], -1180000.0f);
  EXPECT_EQ(r.MinHogging, 0.0f);
  EXPECT_EQ(r.WaveUsed, r.WaveSection);
  EXPECT_NEAR(r.Total[1], 1350000.0 + 2480664.40458, 1.0);
  // The safety factor acts on the wave part only: 1.15 * 2480664.4 + 1350000 = 4202764.1.
  EXPECT_NEAR(r.Factored[1], 1.15 * 2480664.40458 + 1350000.0, 1.0);
  EXPECT_NEAR(r.Factored[2], -1180000.0 - 1.15 * 2605153.07115, 1.0);
  // Vertical wave load factors of cases a to d, after an unused slot 0.
  const double c[] = {0.0, 1.0, 1.0, 0.4, 0.4};
  for (std::size_t i = 1; i <= 4; ++i)
  {
    // For case 1 this is 0.71875 * 2480664.4 + 1350000 = 3132977.5. The still water part is never
    // reduced.
    EXPECT_NEAR(r.CaseHog[i], 1.15 * 0.625 * c[i] * 2480664.40458 + 1350000.0, 1.0) << i;
    EXPECT_NEAR(r.CaseSag[i], -1.15 * 0.625 * c[i] * 2605153.07115 - 1180000.0, 1.0) << i;
    EXPECT_EQ(r.CaseSag2[i], r.CaseSag[i]) << "behaviour 0 keeps the sagging moment";
    // The third set uses 1.3 in place of 1.15 and holds hogging in slots 1 to 4 and sagging in 5
    // to 8.
    EXPECT_NEAR(r.CaseThird[i], 1.3 * 0.625 * c[i] * 2480664.40458 + 1350000.0, 1.0) << i;
    EXPECT_NEAR(r.CaseThird[i + 4], -1.3 * 0.625 * c[i] * 2605153.07115 - 1180000.0, 1.0) << i;
    EXPECT_NEAR(r.CaseShear[i], 1.15 * 0.625 * c[i] * 22919.2352301 + 42000.0, 0.05) << i;
  }
  EXPECT_NEAR(r.TotalShear, 42000.0 + 22919.2352301, 0.05);

  // Horizontal wave moment: 1.6 n L^2.1 T C_B, in cases c and d only.
  const double horizontal = 1.6 * std::pow(217.0, 2.1) * 14.2 * 0.86;
  // The tolerance is relative because the moment is about 1.58 million and is stored in single
  // precision.
  EXPECT_NEAR(r.HorizontalMid, horizontal, horizontal * 1e-6);
  EXPECT_EQ(r.HorizontalUsed, r.HorizontalSection);
  EXPECT_EQ(r.CaseHorizontal[1], 0.0f);
  EXPECT_NEAR(r.CaseHorizontal[3], 1.15 * 0.625 * horizontal, horizontal * 1e-6);

  // Rule still water moments at midship: 175 n1 C L^2 B (C_B + 0.7) 1e-3 less the wave moment.
  const double S = 175.0 * r.Rule.C * 217.0 * 217.0 * 32.26 * 1.56 * 1e-3;
  // S is about 4144562, which leaves 1663897 for hogging and -1539409 for sagging.
  EXPECT_NEAR(r.RuleSwbmMid[1], S - 2480664.40458, 2.0);
  EXPECT_NEAR(r.RuleSwbmMid[2], -S + 2605153.07115, 2.0);

  // Slot 0 is unused; the break points themselves run from 0 to 1 as fractions of the length.
  EXPECT_EQ(r.WavePoints, (std::vector<float>{0.0f, 0.0f, 0.4f, 0.5f, 0.65f, 1.0f}));
  // A bulk carrier (type 7) keeps its still water moment over 0.15 L to 0.85 L.
  EXPECT_EQ(r.SwbmPoints, (std::vector<float>{0.0f, 0.0f, 0.15f, 0.85f, 1.0f, 0.0f}));
  EXPECT_EQ(r.ShearPoints.size(), 9u);
}

TEST_F(HullGirderLoadsTest, DistributionFactorsAlongTheShip)
{
  EXPECT_DOUBLE_EQ(factorOf(1, 0.5), 1.0);
  // The falling branch does not meet the plateau exactly: 2.86 * (1 - 0.65) = 1.001.
  EXPECT_NEAR(factorOf(1, 0.65), 1.001, 1e-9);
  EXPECT_DOUBLE_EQ(factorOf(1, 0.4), 1.0) << "the 2.5 xi segment ends before 0.4";
  EXPECT_NEAR(factorOf(1, 0.2), 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(factorOf(2, 0.5), 1.0);
  // For ship type 1 the factor climbs from 0.2 to 1 over 0.3 L, so 0.15 is halfway and gives 0.6.
  EXPECT_NEAR(factorOf(2, 0.15), 0.2 + 0.8 * 0.5, 1e-7);
  // Type 21 reaches 1 already at 0.15 L, so xi = 0.1 gives about 0.733; the fall after 0.85 L
  // mirrors it.
  EXPECT_NEAR(factorOf(2, 0.1, 0.86f, 21), 0.2 + 0.8 * 0.1 / 0.15, 1e-6);
  EXPECT_NEAR(factorOf(2, 0.925, 0.86f, 21), 1.0 - 0.8 * 0.5, 1e-6);
  EXPECT_DOUBLE_EQ(factorOf(3, 0.5, 0.86f, 1, 1), 0.7);
  EXPECT_DOUBLE_EQ(factorOf(3, 0.5, 0.86f, 1, 2), -0.7);
  // The ratio of the hogging to the sagging wave moment, 163.4 / 171.6 = 0.952 for this C_B. It
  // scales the positive factor aft and the negative one forward.
  const double K = 190.0 * 0.86f / (110.0 * (0.86f + 0.7));
  EXPECT_NEAR(CStrengthOnHull::ShearDistributionCoefficient(0.86f), K, 1e-12);
  EXPECT_NEAR(factorOf(3, 0.25, 0.86f, 1, 1), 0.92 * K, 1e-12);
  EXPECT_NEAR(factorOf(3, 0.75, 0.86f, 1, 2), -K, 1e-12);
  EXPECT_NEAR(factorOf(3, 0.9, 0.86f, 1, 1), 6.67 * 0.1, 1e-6);
  // Positions off the ship give 1, not 0, for both signs, even for the shear factors that are
  // negative on board.
  for (int kind = 1; kind <= 3; ++kind)
    for (double xi : {-0.1, 1.2})
      for (int which = 1; which <= 2; ++which)
        EXPECT_DOUBLE_EQ(factorOf(kind, xi, 0.86f, 1, which), 1.0) << "kind " << kind << " xi " << xi;
  OneBased<double, 2> f{};
  CStrengthOnHull::DistributionFactorAt(1, 10.0f, 0.0f, 0.86f, f, 1);
  EXPECT_EQ(f, (OneBased<double, 2>{0.0, 1.0, 1.0})) << "no length, no distribution";
}

TEST_F(HullGirderLoadsTest, DesignStillWaterMomentsByBehaviourCode)
{
  struct Case
  {
    std::int16_t behaviour;
    float H, S, Hmin;
    float hog, sag, minimum; // < -1e8: the rule value
  };
  // A marker far below any moment in the table; the checks compare with -1e8 so that they need no
  // exact match.
  constexpr float rule = -1e9f;
  const Case cases[] = {
      {0, 1350000.0f, 1180000.0f, 500000.0f, 1350000.0f, -1180000.0f, 0.0f},
      {1, 1350000.0f, 1180000.0f, 500000.0f, 0.0f, -1180000.0f, 0.0f},
      {1, 1350000.0f, 0.0f, 0.0f, 0.0f, rule, 0.0f},
      {2, 1350000.0f, 1180000.0f, 500000.0f, 1350000.0f, 0.0f, 500000.0f},
      {2, 0.0f, 1180000.0f, 500000.0f, rule, 0.0f, 500000.0f},
      {0, 0.0f, 0.0f, 0.0f, rule, rule, 0.0f},
  };
  for (const Case& c : cases)
  {
    HullGirderRun run;
    // Behaviour 0 keeps both moments, 1 drops hogging and 2 drops sagging but takes the minimum
    // hogging moment. A zero input for a moment that is kept falls back to the rule value.
    run.bsd.ShipBehaviours[1] = c.behaviour;
    run.bsd.Swbm[1][1] = c.H;
    run.bsd.Swbm[2][1] = c.S;
    run.bsd.Swbm[3][1] = c.Hmin;
    run.compute();
    const HullGirderResults& r = run.results;
    SCOPED_TRACE(testing::Message() << "behaviour " << c.behaviour << " H " << c.H << " S " << c.S);
    EXPECT_EQ(r.DesignSwbm[1], c.hog < -1e8f ? r.RuleSwbmSection[1] : c.hog);
    EXPECT_EQ(r.DesignSwbm[2], c.sag < -1e8f ? r.RuleSwbmSection[2] : c.sag);
    EXPECT_EQ(r.MinHogging, c.minimum);
    if (c.behaviour == 2)
    {
      // With the midship sagging moment this is -0.71875 * 2605153.1 + 500000 = -1372453.8.
      EXPECT_NEAR(r.CaseSag2[1], 1.15 * 0.625 * r.WaveUsed[2] + c.Hmin, 1.0) << "the minimum hogging moment stands for sagging";
    }
  }

  // The section's own still water moments.
  HullGirderRun own;
  // The section's minimum hogging moment is kept here, whereas with the ship's moments behaviour 0
  // sets it to zero.
  own.section.Main.UseCalcMoments = SuiteFalse;
  own.section.Main.BS[1][1] = 900000.0f;
  own.section.Main.BS[2][1] = 800000.0f;
  own.section.Main.BS[3][1] = 100000.0f;
  own.compute();
  EXPECT_EQ(own.results.DesignSwbm, (LoadPair{0.0f, 900000.0f, -800000.0f}));
  EXPECT_EQ(own.results.MinHogging, 100000.0f);
}

TEST_F(HullGirderLoadsTest, SectionsOwnWaveMomentsReplaceTheRuleOnesOnlyWhenAsked)
{
  // One object is computed three times to show that both conditions are needed: flag 22 set and
  // UseCalcWaveMoments false.
  HullGirderRun run;
  run.section.Main.UseCalcWaveMoments = SuiteFalse;
  run.compute();
  EXPECT_EQ(run.results.WaveUsed, run.results.WaveSection) << "the run does not ask for them";
  run.flags[22] = SuiteTrue;
  run.compute();
  EXPECT_EQ(run.results.WaveUsed, (LoadPair{0.0f, 2480000.0f, 2600000.0f}));
  run.section.Main.UseCalcWaveMoments = SuiteTrue;
  run.compute();
  EXPECT_EQ(run.results.WaveUsed, run.results.WaveSection) << "the section computes its own";
}

TEST_F(HullGirderLoadsTest, ShearForceUsedFollowsTheSignOfTheStillWaterShear)
{
  for (float qsw : {42000.0f, -30000.0f, 0.0f})
  {
    HullGirderRun run;
    run.section.Main.ShearStrength[1] = qsw;
    run.section.Main.SectX = 50.0f; // where the two wave shear forces differ
    run.compute();
    const LoadPair& q = run.results.WaveShearSection;
    // At midship the two forces differ only in sign, and the choice between them could not be seen
    // in full.
    ASSERT_NE(q[1], -q[2]);
    // A still water shear of zero picks neither wave force, so the total is zero as well.
    const double qw = qsw > 0.0f ? q[1] : qsw < 0.0f ? q[2] : 0.0;
    EXPECT_NEAR(run.results.TotalShear, qsw + qw, 0.01) << qsw;
    EXPECT_NEAR(run.results.CaseShear[3], 1.15 * 0.625 * 0.4 * qw + qsw, 0.01) << qsw;
  }
}

TEST_F(HullGirderLoadsTest, BowFlareRaisesTheSaggingMomentOfFastShips)
{
  BsdRecord bsd = exampleBulkCarrier();
  bsd.Sd[1] = 150.0f;
  bsd.Sd[2] = 20.0f;
  bsd.Sd[10] = 25.0f;
  bsd.BowFlare = {0.0f, 4.0f, 3.0f, 3.0f, 3.0f}; // b, a0, a1, a2
  RuleParameters rp;
  CRuleKernel::ComputeRuleParameters(bsd, rp);
  double area = 0.0;
  ASSERT_TRUE(CStrengthOnHull::HasBowFlareEffect(bsd, rp, area));
  // With 0.1 L = 15 m this is 12 * 15 + 12 = 192, one of the areas tried below.
  EXPECT_NEAR(area, (6.0 + 3.0 + 3.0) * 15.0 + 12.0, 1e-9);
  // Between 1.0 and 1.2 whatever the flare area, 1.0 aft of 0.4 L.
  for (double a : {0.0, 50.0, 192.0, 1e5})
  {
    for (float x : {30.0f, 60.0f, 67.5f, 75.0f, 140.0f})
    {
      const float f = CStrengthOnHull::BowFlareFactor(bsd, x, rp, a);
      EXPECT_GE(f, 1.0f) << a << " " << x;
      EXPECT_LE(f, 1.2f) << a << " " << x;
      // 60 m is 0.4 L; from there on the factor may rise.
      if (x < 60.0f)
      {
        EXPECT_EQ(f, 1.0f);
      }
    }
  }
  EXPECT_FLOAT_EQ(CStrengthOnHull::BowFlareFactor(bsd, 140.0f, rp, 1e5), 1.2f);
  // 67.5 m is midway between 60 m, where the factor is 1, and 75 m, where it has reached 1.2.
  EXPECT_FLOAT_EQ(CStrengthOnHull::BowFlareFactor(bsd, 67.5f, rp, 1e5), 1.1f);
  LoadPair flared{}, plain{};
  CStrengthOnHull::ComputeWaveMomentsAt(140.0f, bsd, rp, flared);
  // At the lower speed the flare no longer counts, which gives the unraised moments to compare
  // with.
  bsd.Sd[10] = 17.0f;
  CStrengthOnHull::ComputeWaveMomentsAt(140.0f, bsd, rp, plain);
  EXPECT_FLOAT_EQ(flared[2], plain[2] * CStrengthOnHull::BowFlareFactor(bsd, 140.0f, rp, area));
  EXPECT_EQ(flared[1], plain[1]) << "hogging is not flared";

  // A merchant ship of 200 m never; the same ship in military mode does.
  bsd.Sd[1] = 200.0f;
  bsd.Sd[10] = 25.0f;
  CRuleKernel::ComputeRuleParameters(bsd, rp);
  EXPECT_FALSE(CStrengthOnHull::HasBowFlareEffect(bsd, rp, area));
  setMilitary(true);
  // The breadth is halved too, and the rule parameters are worked out again because ship and mode
  // have both changed.
  bsd.Sd[2] = 10.0f;
  CRuleKernel::ComputeRuleParameters(bsd, rp);
  EXPECT_TRUE(CStrengthOnHull::HasBowFlareEffect(bsd, rp, area));
}

TEST_F(HullGirderLoadsTest, MilitaryWaveMomentsUseTheirOwnBreadthAndSpeed)
{
  setMilitary(true);
  BsdRecord bsd = exampleBulkCarrier();
  bsd.Sd[1] = 120.0f;
  bsd.Sd[10] = 20.0f;
  // This breadth, not the ship's 32.26 m, enters the vertical moment.
  bsd.Sd[21] = 14.0f;
  bsd.Sd[22] = 12.0f; // below 0.75 V: 15 knots are used
  RuleParameters rp;
  CRuleKernel::ComputeRuleParameters(bsd, rp);
  LoadPair m{};
  CStrengthOnHull::ComputeWaveMomentsAt(60.0f, bsd, rp, m);
  const double C = rp.C, L = 120.0;
  const double Fw = 0.164 * 15.0 / std::sqrt(L);
  // At 120 m the first term gives 0.6 C and governs; the cap of 0.8 C takes over from 160 m.
  const double h = std::min(C * L / 200.0, 0.8 * C);
  const double a = 7.1 * h * std::pow(1.0 + 1.26 * Fw, 2.0) / L;
  EXPECT_NEAR(m[1], 150.0 * C * L * L * 14.0 * 0.86 * (1.0 + a) * 1e-3, 0.5);
  EXPECT_NEAR(CStrengthOnHull::HorizontalWaveMomentAt(60.0f, bsd, rp), 0.42 * h * L * L * 14.2 * 0.86, 0.5);

  // A short military ship has no wave parameter, hence no wave moment.
  bsd.Sd[1] = 60.0f;
  CRuleKernel::ComputeRuleParameters(bsd, rp);
  CStrengthOnHull::ComputeWaveMomentsAt(30.0f, bsd, rp, m);
  EXPECT_EQ(m[1], 0.0f);
  EXPECT_EQ(m[2], 0.0f);
}

TEST_F(HullGirderLoadsTest, AllowableShearStressOverTheYieldRanges)
{
  // Below 235 the stress is proportional to the yield and keeps its sign; above, it rises through
  // the steel grades to 150 and stays there. A yield of zero gives 150, not zero.
  const std::pair<float, double> cases[] = {{0.0f, 150.0},  {-10.0f, -110.0 * 10.0 / 235.0}, {200.0f, 110.0 * 200.0 / 235.0},
                                            {235.0f, 110.0}, {275.0f, 125.0}, {315.0f, 140.0}, {335.0f, 145.0}, {355.0f, 150.0}, {400.0f, 150.0}};
  for (const auto& [yield, tau] : cases)
    EXPECT_NEAR(CStrengthOnHull::AllowableShearStress(yield), tau, 1e-9) << yield;
}

TEST_F(HullGirderLoadsTest, LoadCaseFactors)
{
  OneBased<double, 4> f{};
  // Kind 2 is the pattern of the horizontal moment, present in cases c and d only. The array is
  // reused below, so each call must overwrite all four factors.
  CRuleKernel::GetLoadCaseFactors(2, f);
  EXPECT_EQ(f, (OneBased<double, 4>{0.0, 0.0, 0.0, 1.0, 1.0}));
  for (int kind : {1, 3, 0})
  {
    CRuleKernel::GetLoadCaseFactors(kind, f);
    EXPECT_EQ(f, (OneBased<double, 4>{0.0, 1.0, 1.0, 0.4, 0.4})) << kind;
  }
}

TEST_F(HullGirderLoadsTest, IncompleteShipDataIsRefused)
{
  HullGirderRun run;
  // A complete run first, so that the results hold real values and a partial overwrite would show.
  run.compute();
  run.bsd.Sd[2] = 0.0f;
  const HullGirderResults before = run.results;
  // Called directly because compute() would refill the rule parameters and safety factors before
  // the refusal.
  EXPECT_THROW(CStrengthOnHull::ComputeHullGirderStrength(run.bsd, run.section, run.results, run.flags), TextException);
  EXPECT_EQ(run.results, before);
}

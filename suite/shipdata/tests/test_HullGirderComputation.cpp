// The hull girder computation of the basic ship data program: calculation
// points, rule moduli, load distributions and what each option computes.

#include "CManagerGeneral.h"
#include "CRuleKernel.h"
#include "CStrengthOnHull.h"
#include "TextException.h"
#include "TrapScope.h"
#include "YarbFixtures.h"

#include <cmath>

namespace {
using HullGirderComputation = YarbTest;

// Follows the hull girder computation from the calculation points to the rule moduli,
// accelerations and load curves. pointsOf() drops slot 0 of the vector that BuildCalculationPoints
// fills, since points count from 1; that slot must be there even when no point is found.
// ComputeHullGirder takes the record, a still-water choice from 1 to 3 and five options, and
// writes into the results and curves it is given. What an option leaves out keeps its earlier
// content, so several tests put marker values there first.
std::vector<CalcPoint> pointsOf(const BsdRecord& bsd)
{
  std::vector<CalcPoint> points;
  CManagerGeneral::BuildCalculationPoints(bsd, points);
  return std::vector<CalcPoint>(points.begin() + 1, points.end());
}

// The options go by position: the tests below use the third alone for the section moduli and the
// fourth alone for ship motions and point accelerations.
constexpr std::array<bool, 5> All{true, true, true, true, true};
} // namespace

TEST_F(HullGirderComputation, FrameAndLocationAtOneAbscissaAreTwoSortedPoints)
{
  BsdRecord bsd = yarbBulkCarrier();
  bsd.NbSelFrames = 2;
  bsd.SelFrames[1] = 100; // 16 + 80 x 0.85 = 84.0 m
  bsd.SelFrames[2] = 10;  // 8.0 m
  bsd.NbXLoc = 2;
  bsd.XLoc[1] = 84.0f;
  bsd.XLoc[2] = 50.0f;
  const std::vector<CalcPoint> points = pointsOf(bsd);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0].Frame, 10);
  EXPECT_NEAR(points[0].X, 8.0f, 1e-4);
  // A point given by abscissa has no frame number and carries NoFrame instead.
  EXPECT_EQ(points[1], (CalcPoint{CalcPoint::NoFrame, 50.0f}));
  EXPECT_NEAR(points[2].X, 84.0f, 1e-3);
  EXPECT_NEAR(points[3].X, 84.0f, 1e-3);
  // Which of the two comes first at 84.0 m is left open. Only their Frame values tell them apart,
  // and a frame and a location at one place are not merged.
  EXPECT_NE(points[2].Frame, points[3].Frame);
}

TEST_F(HullGirderComputation, FramePointsEndAtTheFirstFrameOutsideTheTable)
{
  BsdRecord bsd = yarbBulkCarrier();
  bsd.NbFrameGroups = 2;
  // The table now ends at frame 150. Frame 200 lies outside and ends the list, so frame 7 is not
  // taken although it is inside the table.
  bsd.FrameGroupLast = {0, 20, 150, 0};
  bsd.NbSelFrames = 3;
  bsd.SelFrames[1] = 5;
  bsd.SelFrames[2] = 200;
  bsd.SelFrames[3] = 7;
  const std::vector<CalcPoint> points = pointsOf(bsd);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].Frame, 5);

  bsd.NbFrameGroups = 0;
  EXPECT_TRUE(pointsOf(bsd).empty());
}

TEST_F(HullGirderComputation, LocationsWithinAMillimetreAreOnePoint)
{
  struct Case
  {
    float second;
    std::size_t points;
  };
  // A gap of 0.5 mm gives one point and 2 mm gives two. The third case puts the second location
  // below the first, so the distance must count by magnitude.
  for (const Case c : {Case{10.0005f, 1}, Case{10.002f, 2}, Case{9.9995f, 1}}) {
    BsdRecord bsd = yarbBulkCarrier();
    bsd.NbXLoc = 2;
    bsd.XLoc[1] = 10.0f;
    bsd.XLoc[2] = c.second;
    EXPECT_EQ(pointsOf(bsd).size(), c.points) << c.second;
  }
}

TEST_F(HullGirderComputation, SortExchangesWholePointsByAbscissa)
{
  // Slot 0 is a placeholder, as points count from 1. The frame numbers serve as tags that show
  // whether a whole point moved and not just its abscissa. Frame 3 was given after frame 2 at the
  // same 10.0 m and comes out before it, so the order of equal points is not kept.
  std::vector<CalcPoint> points{{}, {1, 30.0f}, {2, 10.0f}, {3, 10.0f}, {4, 20.0f}};
  CManagerGeneral::SortPoints(points);
  // The exchange sort takes the later of two equal abscissae first here:
  // equal points are never compared, but exchanges with others move them.
  EXPECT_EQ(points[1].Frame, 3);
  EXPECT_EQ(points[2].Frame, 2);
  EXPECT_EQ(points[3].Frame, 4);
  EXPECT_EQ(points[4].Frame, 1);
}

TEST_F(HullGirderComputation, SaggingModulusAddsMagnitudes)
{
  TrapScope traps;
  BsdRecord bsd = yarbBulkCarrier();
  BsdRuleResults results;
  HullGirderCurves curves;
  CManagerGeneral::ComputeHullGirder(bsd, results, 1, {false, false, true, false, false}, curves);
  LoadPair wave{};
  // The expected values use the wave moments at half length, worked out from the rule parameters
  // that the moduli option has just left in results.
  CStrengthOnHull::ComputeWaveMomentsAt(bsd.Sd[1] / 2.0f, bsd, results.RuleParameters, wave);
  // The wave sagging moment is negative. Added with its sign to the still-water 1180000 it would
  // lower the sum, and the test could not tell magnitudes from signed values if it were zero.
  ASSERT_LT(wave[2], 0.0f);
  // Deck: material 2 (355 N/mm2); bottom: material 1 (315 N/mm2).
  const double kDeck = CRuleKernel::MaterialFactor(355.0f), kBottom = CRuleKernel::MaterialFactor(315.0f);
  // kNm divided by N/mm2 and multiplied by 0.001 gives m3. The still-water sagging moment alone
  // makes 1180000 / 175 x 0.001 = 6.74 m3, before the wave part and the material factor.
  const double zs = (std::fabs(wave[2]) + 1180000.0) / 175.0 * 0.001;
  const double zh = (1350000.0 + wave[1]) / 175.0 * 0.001;
  // Slot 1 holds the modulus for hogging, slot 2 the one for sagging and slot 3 the rule minimum.
  EXPECT_NEAR(results.ModuliDeck[1], zh * kDeck, 1e-4);
  EXPECT_NEAR(results.ModuliDeck[2], zs * kDeck, 1e-4);
  EXPECT_NEAR(results.ModuliBottom[2], zs * kBottom, 1e-4);
  EXPECT_NEAR(results.ModuliDeck[3], kDeck * CRuleKernel::SaggingMomentTerm(bsd, results.RuleParameters), 1e-5);
  // A sagging moment given with a sign counts by its magnitude as well.
  bsd.Swbm[2][1] = -1180000.0f;
  BsdRuleResults signedResults;
  CManagerGeneral::ComputeHullGirder(bsd, signedResults, 1, {false, false, true, false, false}, curves);
  EXPECT_FLOAT_EQ(signedResults.ModuliDeck[2], results.ModuliDeck[2]);
}

TEST_F(HullGirderComputation, MilitaryMinimumModulusFollowsTheZoneYield)
{
  TrapScope traps;
  // The mode is program state and not part of the record, so it has to be set before the
  // computation is called.
  SuiteProgram::state().MilitaryMode = true;
  BsdRecord bsd = yarbBulkCarrier();
  bsd.Sd[21] = 1.0f;
  bsd.Sd[22] = 20.0f;
  BsdRuleResults results;
  HullGirderCurves curves;
  CManagerGeneral::ComputeHullGirder(bsd, results, 1, {false, false, true, false, false}, curves);
  LoadPair wave{};
  CStrengthOnHull::ComputeWaveMomentsAt(bsd.Sd[1] / 2.0f, bsd, results.RuleParameters, wave);
  ASSERT_GT(wave[1], 0.0f);
  const double sum = (std::fabs(wave[1]) + std::fabs(wave[2])) * 0.001;
  // In this mode the minimum is the sum of both wave moment magnitudes over twice the allowable
  // shear stress of the zone's own yield stress. The deck's 355 against the bottom's 315 therefore
  // gives the deck the smaller modulus, as the last check expects.
  EXPECT_NEAR(results.ModuliDeck[3], sum / (2.0 * CStrengthOnHull::AllowableShearStress(355.0f)), 1e-5);
  EXPECT_NEAR(results.ModuliBottom[3], sum / (2.0 * CStrengthOnHull::AllowableShearStress(315.0f)), 1e-5);
  EXPECT_LT(results.ModuliDeck[3], results.ModuliBottom[3]);
}

TEST_F(HullGirderComputation, BuildersProposalSpreadsTheUsersMoments)
{
  TrapScope traps;
  BsdRecord bsd = yarbBulkCarrier();
  bsd.NbXLoc = 2;
  bsd.XLoc[1] = 108.5f; // midship: factor 1
  bsd.XLoc[2] = 10.0f;
  BsdRuleResults results;
  HullGirderCurves curves;
  CManagerGeneral::ComputeHullGirder(bsd, results, 1, All, curves);
  ASSERT_EQ(curves.NbPoints, 2);
  ASSERT_EQ(curves.SwHog.size(), 3u);
  // The points are sorted by abscissa, so the midship location, given first, is point 2 and the
  // one at 10 m is point 1. The vectors have size 3 because slot 0 is unused.
  EXPECT_FLOAT_EQ(curves.SwHog[2], 1350000.0f);
  EXPECT_FLOAT_EQ(curves.SwSag[2], 1180000.0f);
  EXPECT_LT(curves.SwHog[1], curves.SwHog[2]);
  for (std::size_t i = 1; i <= 2; ++i) {
    EXPECT_FLOAT_EQ(curves.TotalHog[i], curves.SwHog[i] + curves.WaveHog[i]);
    EXPECT_FLOAT_EQ(curves.TotalSag[i], curves.SwSag[i] + curves.WaveSag[i]);
    // The curves keep sagging moments and negative shear as magnitudes, unlike
    // ComputeWaveMomentsAt, which returns sagging below zero. That is why the totals above are
    // plain sums.
    EXPECT_GE(curves.WaveSag[i], 0.0f);
    EXPECT_GE(curves.ShearNeg[i], 0.0f);
  }
  EXPECT_EQ(curves.PointFrame[1], CalcPoint::NoFrame);
  // The still-water curve: 0 at the ends, the user's moments in the middle.
  EXPECT_FLOAT_EQ(curves.SwHogBp[2], 1350000.0f);
  EXPECT_FLOAT_EQ(curves.SwSagBp[3], 1180000.0f);
  EXPECT_FLOAT_EQ(curves.BpShear[8], 1.0f);
  EXPECT_FLOAT_EQ(curves.BpWave2[3], 0.5f);
}

TEST_F(HullGirderComputation, ProposalModulusChoiceLoadsAsTheRuleStandard)
{
  TrapScope traps;
  BsdRecord bsd = yarbBulkCarrier();
  bsd.NbXLoc = 3;
  bsd.XLoc = {0.0f, 20.0f, 108.5f, 190.0f};
  BsdRuleResults standard, proposal;
  HullGirderCurves standardCurves, proposalCurves;
  // Choices 2 and 3 must give the same still-water loads, compared exactly and without tolerance.
  CManagerGeneral::ComputeHullGirder(bsd, standard, 2, All, standardCurves);
  CManagerGeneral::ComputeHullGirder(bsd, proposal, 3, All, proposalCurves);
  EXPECT_EQ(standardCurves.SwHog, proposalCurves.SwHog);
  EXPECT_EQ(standardCurves.SwSag, proposalCurves.SwSag);
  EXPECT_EQ(standardCurves.SwHogBp, proposalCurves.SwHogBp);
  LoadPair rule{};
  CStrengthOnHull::RuleStillWaterMomentsAt(108.5f, bsd, standard.RuleParameters, rule);
  // 108.5 m is the second of the three sorted locations. The curve holds the sagging moment as a
  // magnitude, hence the fabs.
  EXPECT_FLOAT_EQ(standardCurves.SwHog[2], rule[1]);
  EXPECT_FLOAT_EQ(standardCurves.SwSag[2], std::fabs(rule[2]));
}

TEST_F(HullGirderComputation, NoPointLeavesOnlyTheBreakpointValues)
{
  TrapScope traps;
  BsdRecord bsd = yarbBulkCarrier();
  BsdRuleResults results;
  HullGirderCurves curves;
  curves.NbPoints = 4;
  // Leftovers of an earlier run. With no point the count is set to 0 but the old vector stays, so
  // a reader must go by NbPoints and not by the vector's size.
  curves.SwHog = {0.0f, 7.0f};
  CManagerGeneral::ComputeHullGirder(bsd, results, 2, All, curves);
  EXPECT_EQ(curves.NbPoints, 0);
  EXPECT_EQ(curves.SwHog, (std::vector<float>{0.0f, 7.0f}));
  EXPECT_GT(curves.WaveHogBp[3], 0.0f);
  EXPECT_GT(curves.ShearPosBp[3], 0.0f);
  EXPECT_GT(curves.WaveHorizBp[3], 0.0f);
}

TEST_F(HullGirderComputation, OptionsChooseWhatIsComputed)
{
  TrapScope traps;
  BsdRecord bsd = yarbBulkCarrier();
  bsd.NbCg = 2;
  // Cg1, Cg2 and Cg3 hold the three coordinates of a point from slot 1 on: the second point is
  // 150, 0, 2, the values given to ComputeAccelerationsAt further down.
  bsd.Cg1 = {0.0f, 50.0f, 150.0f};
  bsd.Cg2 = {0.0f, 5.0f, 0.0f};
  bsd.Cg3 = {0.0f, 10.0f, 2.0f};
  BsdRuleResults results;
  // Markers that must survive a run in which motions and moduli are not asked for.
  results.ShipMotions.Surge = 99.0f;
  results.ModuliDeck[1] = 7.0f;
  HullGirderCurves curves;
  CManagerGeneral::ComputeHullGirder(bsd, results, 1, {true, false, false, false, false}, curves);
  EXPECT_GT(results.RuleParameters.C, 0.0f);
  EXPECT_FLOAT_EQ(results.ShipMotions.Surge, 99.0f);
  EXPECT_FLOAT_EQ(results.ModuliDeck[1], 7.0f);
  EXPECT_TRUE(results.PointAccelerations.empty());
  EXPECT_GT(bsd.Sd[27], 0.0f); // the ballast draught used is stored

  CManagerGeneral::ComputeHullGirder(bsd, results, 1, {false, false, false, true, false}, curves);
  EXPECT_NE(results.ShipMotions.Surge, 99.0f);
  // Slot 0 plus the two points.
  ASSERT_EQ(results.PointAccelerations.size(), 3u);
  CompartmentAccelerations expected;
  CRuleKernel::ComputeAccelerationsAt(bsd, 150.0f, 0.0f, 2.0f, results.ShipMotions, expected);
  EXPECT_EQ(results.PointAccelerations[2], expected);

  bsd.NbCg = 0;
  // With no point the accelerations are not even cleared: the five entries stay, so NbCg tells how
  // many are valid.
  results.PointAccelerations.resize(5);
  CManagerGeneral::ComputeHullGirder(bsd, results, 1, {false, false, false, true, false}, curves);
  EXPECT_EQ(results.PointAccelerations.size(), 5u);
}

// A zone whose icon stands on no material (a new database) or on a material
// without yield stress: the modulus is not computed and the refusal names
// the zone and its material.
TEST_F(HullGirderComputation, AZoneWithoutYieldStressIsNamed)
{
  TrapScope traps;
  struct Case
  {
    std::size_t field; // MatIndexes: 2 deck, 3 bottom
    std::int16_t material;
    const char* said;
  };
  for (const Case& c : {Case{3, 0, "Bottom zone, material 0: "}, Case{2, 0, "Deck zone, material 0: "}, Case{2, 5, "Deck zone, material 5: "}}) {
    SCOPED_TRACE(c.said);
    BsdRecord bsd = yarbBulkCarrier();
    bsd.MatIndexes[c.field] = c.material;
    BsdRuleResults results;
    HullGirderCurves curves;
    // The exception is caught by hand because its text is checked as well as its type.
    try {
      CManagerGeneral::ComputeHullGirder(bsd, results, 1, {false, false, true, false, false}, curves);
      ADD_FAILURE() << "computed without a yield stress";
    } catch (const TextException& refused) {
      const std::string text = refused.what();
      // rfind with position 0 can match only at the start, so the message must begin with the zone
      // and its material number.
      EXPECT_EQ(text.rfind(c.said, 0), 0u) << text;
      EXPECT_NE(text.find("the yield stress must be greater than 0"), std::string::npos) << text;
    }
  }
}

// The small rule coefficients: material, section and geometry tests, load
// case names and tiers, fatigue and the renewal coefficients.

#include "CRuleKernel.h"
#include "KernelFixtures.h"
#include "TextException.h"

#include <cmath>

namespace {
using RuleCoefficientsTest = KernelTest;
}

// Checks the steel factor k on both sides of each place where its rule changes, then ties the
// equivalent yield to it as 235 / k, so the two functions cannot drift apart.
TEST_F(RuleCoefficientsTest, MaterialFactorOverTheYieldRanges)
{
  // Below 235 the factor is 235 / yield, so 200 gives 1.175. From 235 to 390 the listed grades
  // have fixed values, and at 391 a power law takes over. The step is not smooth: k falls from
  // 0.70 at 390 to about 0.683 at 391, which is why both neighbours are listed.
  const std::pair<float, double> cases[] = {
      {200.0f, 1.175},       {235.0f, 1.0},  {275.0f, 0.89}, {315.0f, 0.78}, {355.0f, 0.72},
      {390.0f, 0.70},        {391.0f, std::pow(235.0 / 391.0, 0.75)}, {460.0f, std::pow(235.0 / 460.0, 0.75)}};
  for (const auto& [yield, k] : cases)
  {
    EXPECT_NEAR(CRuleKernel::MaterialFactor(yield), k, 1e-9) << yield;
    // For 200 this gives 235 / 1.175 = 200, the yield itself, while 275 gives 235 / 0.89 = 264.0,
    // less than the actual yield.
    EXPECT_NEAR(CRuleKernel::EquivalentYield(yield), 235.0 / k, 1e-6) << yield;
  }
  // A plain number guards the power law, since the table row above works out its expectation with
  // the same formula that is being tested.
  EXPECT_NEAR(CRuleKernel::MaterialFactor(391.0f), 0.683, 5e-4);
}

TEST_F(RuleCoefficientsTest, AYieldStressOfZeroIsRefused)
{
  for (float yield : {0.0f, -235.0f})
  {
    // A try block is used instead of EXPECT_THROW because the wording of the error is checked too.
    // ADD_FAILURE is reached when nothing was thrown.
    try
    {
      CRuleKernel::MaterialFactor(yield);
      ADD_FAILURE() << yield << " was accepted";
    }
    catch (const TextException& e)
    {
      EXPECT_NE(std::string(e.what()).find("yield stress must be greater than 0"), std::string::npos) << e.what();
    }
  }
  // EquivalentYield divides by the factor, so it has to refuse a zero yield as well instead of
  // returning a number.
  EXPECT_THROW(CRuleKernel::EquivalentYield(0.0f), TextException);
}

TEST_F(RuleCoefficientsTest, YoungModulusByMaterialType)
{
  BsdRecord bsd = exampleBulkCarrier();
  // Slot 0 is padding, as the materials count from 1. Materials 1 to 4 get types 1 to 4, material
  // 5 gets type 0 and material 6 gets type 5.
  bsd.MaterialIndexes = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 0.0f, 5.0f};
  // Every row gets a different modulus, so a wrong row would show in the result: 70002 can come
  // from row 2 alone.
  for (std::size_t n = 1; n <= 6; ++n)
    bsd.MatProps[n][2] = 70000.0f + static_cast<float>(n);
  // Type 1 gives the fixed 206000 and passes over the 70001 in its row. Types 2 to 4 read their
  // own row. Types 0 and 5 give 0 without an error, unlike a material number outside 1 to 6, which
  // throws.
  const double expected[] = {0.0, 206000.0, 70002.0, 70003.0, 70004.0, 0.0, 0.0};
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(CRuleKernel::YoungModulus(n, bsd), expected[n]) << n;
  EXPECT_THROW(CRuleKernel::YoungModulus(7, bsd), TextException);
  EXPECT_THROW(CRuleKernel::YoungModulus(0, bsd), TextException);
}

// The depth is the height of the first deck node minus that of the first bottom node, here 15.0 -
// 0.5 = 14.5.
TEST_F(RuleCoefficientsTest, DepthOnCentreLineFromTheFirstBottomAndDeckNodes)
{
  SectionRecord section;
  // A panel of one node only is skipped; the bottom's first node takes the
  // code of its second.
  addKernelPanel(section, {{0.0f, 99.0f}}, 10);
  PanelRecord& bottom = addKernelPanel(section, {{0.0f, 0.5f}, {8.0f, 0.5f}}, 0);
  bottom.Nodes[2].PCod = 2;
  addKernelPanel(section, {{0.0f, 15.0f}, {10.0f, 15.0f}}, 10);
  // Had this panel's end at 21.0 been taken as the deck, the depth would have come out as 20.5.
  addKernelPanel(section, {{0.0f, 3.0f}, {0.0f, 21.0f}}, 10); // later ones do not count
  EXPECT_DOUBLE_EQ(CRuleKernel::DepthOnCentreLine(section), 14.5);

  // Without a deck panel the result is -1, a marker that a caller has to test for before using it
  // as a depth.
  SectionRecord noDeck;
  addKernelPanel(noDeck, {{0.0f, 1.0f}, {5.0f, 1.0f}}, 1);
  EXPECT_DOUBLE_EQ(CRuleKernel::DepthOnCentreLine(noDeck), -1.0);
}

TEST_F(RuleCoefficientsTest, LengthZonesAndTiers)
{
  BsdRecord bsd = exampleBulkCarrier();
  bsd.Sd[1] = 200.0f;
  SectionRecord section;
  // With a length of 200 m the borders lie at 20, 60, 140 and 180 m. The middle zone owns both its
  // ends, 60 and 140. A point at 20 already belongs to zone 2, while one at 180 still belongs to
  // zone 4.
  const std::pair<float, int> zones[] = {{0.0f, 1}, {19.9f, 1}, {20.0f, 2}, {60.0f, 3}, {140.0f, 3}, {170.0f, 4}, {180.0f, 4}, {181.0f, 5}};
  for (const auto& [x, zone] : zones)
  {
    section.Main.SectX = x;
    EXPECT_EQ(CRuleKernel::GetLengthZone(section, bsd), zone) << x;
  }
  // Tier 1 starts 1.2 m above the base height of 10 m and each further tier 2.4 m higher: 11.2,
  // 13.6, 16.0, 18.4, 20.8. A height on a border belongs to the upper tier, and the number stops
  // at 5 however high the point lies.
  const std::pair<float, int> tiers[] = {{10.0f, 0}, {11.2f, 1}, {13.6f, 2}, {16.0f, 3}, {18.4f, 4}, {20.8f, 5}, {50.0f, 5}, {13.5f, 1}};
  for (const auto& [h, tier] : tiers)
    EXPECT_EQ(CRuleKernel::GetTierNumber(h, 10.0f), tier) << h;
}

TEST_F(RuleCoefficientsTest, SmallTestsOnHeightsSidesAndContents)
{
  BsdRecord bsd = exampleBulkCarrier(); // depth 20 m
  // Half the depth is 10 m and the comparison is strict, so a point exactly at half depth is not
  // below it.
  EXPECT_TRUE(CRuleKernel::IsBelowHalfDepth(9.99f, bsd));
  EXPECT_FALSE(CRuleKernel::IsBelowHalfDepth(10.0f, bsd));
  // A distance of 1.5 m still counts as near, 1.6 m does not.
  EXPECT_TRUE(CRuleKernel::IsNearLevel(8.5f, 10.0f));
  EXPECT_FALSE(CRuleKernel::IsNearLevel(8.4f, 10.0f));
  EXPECT_EQ(CRuleKernel::OtherSide(1), 2);
  EXPECT_EQ(CRuleKernel::OtherSide(2), 1);
  // Side 0 is neither of the two sides, yet it is answered with 1 and raises no error.
  EXPECT_EQ(CRuleKernel::OtherSide(0), 1);
  EXPECT_TRUE(CRuleKernel::IsDryOnBothSides(0, 4));
  EXPECT_FALSE(CRuleKernel::IsDryOnBothSides(0, 1));
  EXPECT_FLOAT_EQ(CRuleKernel::LengthHeightTerm(100.0f), 2.0f);
  EXPECT_FLOAT_EQ(CRuleKernel::LengthHeightTerm(120.0f), 2.4f);
  // Each row holds length, value and expected result. The value is clamped to a band that depends
  // on the length: at 40 m the band is 6 to 9, so 5 becomes 6, 10 becomes 9 and 7 passes
  // unchanged. At 70 m the lower end is 10 and the upper end 70 / 6 = 11.67.
  const float limits[][3] = {{40.0f, 5.0f, 6.0f}, {40.0f, 10.0f, 9.0f}, {40.0f, 7.0f, 7.0f}, {70.0f, 5.0f, 10.0f}, {70.0f, 20.0f, 70.0f / 6.0f}};
  for (const auto& l : limits)
    EXPECT_FLOAT_EQ(CRuleKernel::LimitByLength(l[0], l[1]), l[2]) << l[0] << " " << l[1];
}

// The ship type decides which values are compared, so the same section is judged under three types
// in turn, and later steps build on the depths set by earlier ones.
TEST_F(RuleCoefficientsTest, GeometryToleranceByShipType)
{
  BsdRecord bsd = exampleBulkCarrier();
  SectionRecord section;
  section.Main.SdX[1] = 20.0f;
  section.Main.SdX[2] = 20.5f;
  // A height of 20.2 is 0.2 off the depth of 20.0 and is reported, while 20.1 is still tolerated.
  EXPECT_TRUE(CRuleKernel::ExceedsGeometryTolerance(bsd, section, 20.2f));
  EXPECT_FALSE(CRuleKernel::ExceedsGeometryTolerance(bsd, section, 20.1f));
  bsd.SdN[1] = 12; // a dredger looks at the section's two depths
  // The height of 30.0 plays no part for this type. The two depths differ by 0.5, which is
  // accepted; the 1.0 set next is not.
  EXPECT_FALSE(CRuleKernel::ExceedsGeometryTolerance(bsd, section, 30.0f));
  section.Main.SdX[2] = 21.0f;
  EXPECT_TRUE(CRuleKernel::ExceedsGeometryTolerance(bsd, section, 0.0f));
  // The depths still differ by 1.0, which was too much for type 12, so the result shows that type
  // 13 is exempt from that check too.
  bsd.SdN[1] = 13;
  EXPECT_FALSE(CRuleKernel::ExceedsGeometryTolerance(bsd, section, 30.0f));
}

TEST_F(RuleCoefficientsTest, LoadCaseNames)
{
  // Rows are kinds and columns are variants. Kinds 0 and 5 lie just outside the named range and
  // give an empty name. Kind 2 has one name for every variant listed.
  const char* const expected[6][3] = {{"", "", ""}, {"a", "a1", "a2"}, {"b", "b", "b"}, {"c", "c+", "c-"}, {"d", "d+", "d-"}, {"", "", ""}};
  for (int kind = 0; kind <= 5; ++kind)
    for (int variant = 0; variant <= 2; ++variant)
      EXPECT_EQ(CRuleKernel::LoadCaseName(kind, variant), expected[kind][variant]) << kind << " " << variant;
  EXPECT_EQ(CRuleKernel::LoadCaseName(1, 3), "");
}

TEST_F(RuleCoefficientsTest, EndConnectionCoefficientTable)
{
  struct Case
  {
    int a, b, c;
    bool d;
    float value;
  };
  // The rows cover each branch and its fall-through to 0. The flag matters where the first three
  // numbers are 1, 4, 3: 1.5 without it and 1.0 with it. The values are multiples of 0.25, which a
  // float holds exactly, so they are compared without a tolerance.
  const Case cases[] = {{2, 1, 1, false, 0.0f}, {1, 1, 9, false, 1.25f}, {1, 1, 2, true, 1.0f},  {1, 2, 1, true, 0.75f},
                        {1, 2, 2, true, 0.5f},  {1, 2, 3, false, 1.0f},  {1, 2, 4, false, 0.0f}, {1, 3, 1, false, 0.0f},
                        {1, 4, 1, true, 1.0f},  {1, 4, 2, false, 1.75f}, {1, 4, 3, false, 1.5f}, {1, 4, 3, true, 1.0f},
                        {1, 4, 5, false, 0.0f}, {1, 5, 7, true, 2.0f},   {1, 6, 1, false, 0.0f}, {1, 7, 0, false, 0.5f},
                        {1, 8, 1, false, 0.0f}};
  for (const Case& c : cases)
    EXPECT_EQ(CRuleKernel::EndConnectionCoefficient(c.a, c.b, c.c, c.d), c.value) << c.a << c.b << c.c << c.d;
}

TEST_F(RuleCoefficientsTest, FatigueTerms)
{
  BsdRecord bsd = exampleBulkCarrier();
  double lnNR = 0.0, shape = 0.0;
  // Besides its return value the function fills two outputs: the logarithm of the number of
  // cycles, and the shape parameter, here (73 - 15.19) / 60 = 0.9635.
  const float result = CRuleKernel::FatigueDamageTerms(217.0f, lnNR, shape, bsd);
  EXPECT_NEAR(lnNR, std::log(1e5), 1e-12);
  const double xi = (73.0 - 0.07 * 217.0) / 60.0;
  EXPECT_NEAR(shape, xi, 1e-12);
  const double a = 5.36e8 / (4.0 * std::log10(217.0));
  // The result is about 0.017. A float of that size is rounded by up to 0.93e-9, so the tolerance
  // leaves next to no room beyond rounding.
  EXPECT_NEAR(result, std::pow(std::log(1e5), 1.0 / xi) / std::cbrt(std::tgamma(1.0 + 3.0 / xi) * a), 1e-9);
  // A long ship's shape is raised to 0.85; a slender military ship's is reduced first.
  CRuleKernel::FatigueDamageTerms(400.0f, lnNR, shape, bsd);
  // The formula alone would give (73 - 28) / 60 = 0.75 at 400 m, so the lower bound of 0.85 takes
  // effect.
  EXPECT_DOUBLE_EQ(shape, 0.85);
  setMilitary(true);
  bsd.Sd[9] = 0.5f;
  CRuleKernel::FatigueDamageTerms(100.0f, lnNR, shape, bsd);
  // The reduction is the block coefficient over 0.6: 66 / 60 * 0.5 / 0.6 = 0.917. That stays above
  // 0.85, so the lower bound cannot hide it.
  EXPECT_NEAR(shape, (73.0 - 7.0) * (0.5 / 0.6) / 60.0, 1e-7);
  // The same ship type has a different factor in each mode, so these two lines must run before the
  // mode is switched back: type 6 gives 0.75 here and 0.6 for merchant ships.
  EXPECT_EQ(CRuleKernel::FatigueShipTypeFactor(19), 0.5f);
  EXPECT_EQ(CRuleKernel::FatigueShipTypeFactor(6), 0.75f);
  setMilitary(false);
  EXPECT_EQ(CRuleKernel::FatigueShipTypeFactor(6), 0.6f);
  EXPECT_EQ(CRuleKernel::FatigueShipTypeFactor(19), 0.75f);

  EXPECT_NEAR(CRuleKernel::SnCurveConstant(10.0f), 5.802e12, 1e6);
  // At 25 the constant is reduced by (16 / 25) to the power 0.9, to about 3.88e12. The tolerance
  // of 1e6 looks wide but is relatively below 3e-7.
  EXPECT_NEAR(CRuleKernel::SnCurveConstant(25.0f), 5.802e12 * std::pow(0.64, 0.9), 1e6);
  EXPECT_NEAR(CRuleKernel::StressConcentrationFactors(4, true, 30.0f, 0), 3.95, 1e-6);
  EXPECT_NEAR(CRuleKernel::StressConcentrationFactors(9, false, 120.0f, 0), 2.35 * 2.0, 1e-6);
  EXPECT_EQ(CRuleKernel::StressConcentrationFactors(10, false, 30.0f, 0), 0.0f);
  // The last argument selects which factor is returned. For type 3 a 1 gives 1.4, a 2 gives 1.0
  // and the unknown 3 gives 0.
  EXPECT_EQ(CRuleKernel::StressConcentrationFactors(3, false, 30.0f, 1), 1.4f);
  EXPECT_EQ(CRuleKernel::StressConcentrationFactors(3, false, 30.0f, 2), 1.0f);
  EXPECT_EQ(CRuleKernel::StressConcentrationFactors(3, false, 30.0f, 3), 0.0f);
}

TEST_F(RuleCoefficientsTest, RenewalCoefficientsOfMerchantShips)
{
  BsdRecord bsd = exampleBulkCarrier();
  bsd.Sd[1] = 25.0f;
  bsd.Sd[6] = 2.0f;
  EXPECT_NEAR(CRuleKernel::CoefficientCt(bsd), 0.94, 1e-6);
  bsd.Sd[1] = 20.0f;
  bsd.Sd[6] = 3.0f;
  // The exact comparison is possible because the result is 1 itself, not a value near it.
  EXPECT_EQ(CRuleKernel::CoefficientCt(bsd), 1.0f);
  bsd.Sd[1] = 30.0f;
  bsd.Sd[6] = 1.0f;
  EXPECT_NEAR(CRuleKernel::CoefficientCt(bsd), 2.0 / 30.0 + 0.85, 1e-6);

  EXPECT_EQ(CRuleKernel::CoefficientCNp(1, 90.0f, 7, 11), 0.85f);
  EXPECT_EQ(CRuleKernel::CoefficientCNp(2, 89.0f, 1, 11), 0.75f);
  EXPECT_EQ(CRuleKernel::CoefficientCNp(3, 100.0f, 21, 11), 0.89f);
  EXPECT_EQ(CRuleKernel::CoefficientCNp(3, 50.0f, 1, 0), 0.81f);
  // An unknown first argument gives 0 without a message; the check at the end of the test covers
  // this call too.
  EXPECT_EQ(CRuleKernel::CoefficientCNp(4, 50.0f, 1, 0), 0.0f);
  EXPECT_EQ(CRuleKernel::CoefficientCNs(2, 80.0f, 1), 0.75f);
  EXPECT_EQ(CRuleKernel::CoefficientCNs(2, 100.0f, 4), 0.81f);
  EXPECT_EQ(CRuleKernel::CoefficientCNs(3, 100.0f, 2), 0.85f);
  EXPECT_EQ(CRuleKernel::CoefficientCNs(3, 100.0f, 5), 0.0f);

  // The outputs start at -1, which matches no expected value, so an output that was never written
  // would fail.
  float first = -1.0f, second = -1.0f;
  CRuleKernel::RenewalStressTerms(275.0f, 4, first, second);
  EXPECT_NEAR(first, 53.5, 1e-5);
  EXPECT_NEAR(second, 32.0, 1e-5);
  CRuleKernel::RenewalStressTerms(400.0f, 1, first, second);
  EXPECT_EQ(first, 17.5f);
  EXPECT_EQ(second, 0.0f);
  CRuleKernel::RenewalStressTerms(335.0f, 2, first, second);
  EXPECT_NEAR(first, 50.0, 1e-5);
  EXPECT_NEAR(second, 14.75, 1e-5);
  // This call depends on the one before it: the 50.0 still comes from kind 2, so the two must stay
  // in this order.
  CRuleKernel::RenewalStressTerms(200.0f, 9, first, second);
  EXPECT_NEAR(first, 50.0, 1e-5) << "another kind leaves the outputs";

  float web = 0.0f, flange = 0.0f;
  CRuleKernel::CoefficientCCwACfA(1, 80.0f, web, flange);
  EXPECT_FLOAT_EQ(web, 0.75f);
  EXPECT_FLOAT_EQ(flange, 0.8f);
  CRuleKernel::CoefficientCCwACfA(3, 100.0f, web, flange);
  EXPECT_FLOAT_EQ(web, 0.85f);
  EXPECT_FLOAT_EQ(flange, 0.89f);
  // The outputs also serve as inputs for this kind: the expected 0.7 and 0.6 equal 1 - 0.3 and 1 -
  // 0.4. They are set afresh so that the results of the previous call do not enter.
  web = 0.3f;
  flange = 0.4f;
  CRuleKernel::CoefficientCCwACfA(7, 100.0f, web, flange);
  EXPECT_FLOAT_EQ(web, 0.7f);
  EXPECT_FLOAT_EQ(flange, 0.6f);
  EXPECT_TRUE(myBoxes.messages.empty());
}

TEST_F(RuleCoefficientsTest, RenewalCoefficientsWarnAndGiveZeroForMilitaryShips)
{
  setMilitary(true);
  const BsdRecord bsd = exampleBulkCarrier();
  EXPECT_EQ(CRuleKernel::CoefficientCt(bsd), 0.0f);
  EXPECT_EQ(CRuleKernel::CoefficientCNp(1, 100.0f, 1, 0), 0.0f);
  EXPECT_EQ(CRuleKernel::CoefficientCNs(2, 100.0f, 1), 0.0f);
  // Starting from 0.5 shows that the zeros are written by the call and were not there before.
  float web = 0.5f, flange = 0.5f;
  CRuleKernel::CoefficientCCwACfA(1, 100.0f, web, flange);
  EXPECT_EQ(web, 0.0f);
  EXPECT_EQ(flange, 0.0f);
  // An ASSERT stops the test here if the count is wrong, as the lines below index the list. Each
  // of the four calls adds one message, in the order of the calls.
  ASSERT_EQ(myBoxes.messages.size(), 4u);
  EXPECT_EQ(myBoxes.messages[0].text, "Ct cannot be calculated for military ships");
  EXPECT_EQ(myBoxes.messages[1].text, "CNp cannot be calculated for military ships");
  EXPECT_EQ(myBoxes.messages[2].text, "CNs cannot be calculated for military ships");
  EXPECT_EQ(myBoxes.messages[3].text, "CCwACfA cannot be calculated for military ships");
}

TEST_F(RuleCoefficientsTest, ProfileCoefficientsByType)
{
  float a = -1.0f, b = -1.0f;
  // A first argument of 200 still belongs to the lower range. Read as a straight line, both pairs
  // give the same value there: 0.07 * 200 + 0.4 = 14.4 and 0.035 * 200 + 7.4 = 14.4.
  CRuleKernel::ProfileCoefficients(200.0f, 2, a, b);
  EXPECT_EQ(a, 0.07f);
  EXPECT_EQ(b, 0.4f);
  CRuleKernel::ProfileCoefficients(220.0f, 2, a, b);
  EXPECT_EQ(a, 0.035f);
  EXPECT_EQ(b, 7.4f);
  CRuleKernel::ProfileCoefficients(100.0f, 1, a, b);
  EXPECT_EQ(b, 2.8f);
  CRuleKernel::ProfileCoefficients(300.0f, 4, a, b);
  EXPECT_EQ(a, 0.06f);
  EXPECT_EQ(b, 14.0f);
  // The 0.06 is left over from the type 4 call above, so this check is meaningful only right after
  // it.
  CRuleKernel::ProfileCoefficients(300.0f, 5, a, b);
  EXPECT_EQ(a, 0.06f) << "another type leaves the outputs";
}

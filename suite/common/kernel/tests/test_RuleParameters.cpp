// The rule parameters from the basic ship data, and the two values they
// complete in it.

#include "CRuleKernel.h"
#include "KernelFixtures.h"
#include "TextException.h"
#include "TrapScope.h"

#include <cmath>

namespace {
using RuleParametersTest = KernelTest;

// Changes the length alone; draught, breadth and the other values stay those of the 217 m example
// ship.
BsdRecord shipOfLength(float L)
{
  BsdRecord bsd = exampleBulkCarrier();
  bsd.Sd[1] = L;
  return bsd;
}
} // namespace

TEST_F(RuleParametersTest, TheExampleShipGivesItsReferenceParameters)
{
  BsdRecord bsd = exampleBulkCarrier();
  RuleParameters rp;
  {
    TrapScope traps;
    CRuleKernel::ComputeRuleParameters(bsd, rp);
  }
  // Follows from the length of 217 m: (300 - 217) / 100 = 0.83, and 10.75 - 0.83^1.5 = 9.9938.
  EXPECT_NEAR(rp.C, 9.99383401293, 1e-5);
  // Here (250 - 217) / 110 = 0.3, and 11.44 - 0.3^3 = 11.413.
  EXPECT_NEAR(rp.hW, 11.413, 1e-5);
  EXPECT_NEAR(rp.F, 0.164 * 14.5 / std::sqrt(217.0), 1e-6);
  EXPECT_NEAR(rp.aB, 0.2213, 5e-5);
  EXPECT_FLOAT_EQ(rp.n, 1.0f);
  EXPECT_FLOAT_EQ(rp.n1, 1.0f);
  EXPECT_FLOAT_EQ(rp.CB, 0.86f);
  EXPECT_FLOAT_EQ(bsd.Sd[27], 7.2f); // the ballast draught given
  EXPECT_FLOAT_EQ(bsd.Sd[24], 206000.0f);

  // Every call recomputes the same values.
  RuleParameters again;
  {
    TrapScope traps;
    CRuleKernel::ComputeRuleParameters(bsd, again);
  }
  // The first call wrote into the ship record, so this also shows that the values it stored there
  // do not feed back into the parameters.
  EXPECT_EQ(again, rp);
}

TEST_F(RuleParametersTest, WaveParameterAndWaveHeightFollowTheLengthRanges)
{
  struct Case
  {
    float L;
    bool military;
    double C;
    double hW; // < 0: not checked
  };
  // The rows sit on the borders of the ranges. C is flat at 10.75 from 300 to 350 m and falls off
  // on both sides. At 60 m the mode matters: a merchant ship gets (118 - 21.6) * 60 / 1000 =
  // 5.784, a military ship 0, though at 65 m the military ship has the short ship formula as well.
  const Case cases[] = {
      {350.0f, false, 10.75, 200.0 / std::sqrt(350.0)},
      {300.0f, false, 10.75, 11.44 - std::pow(50.0 / 110.0, 3.0)},
      {90.0f, false, 10.75 - std::pow(2.1, 1.5), -1.0},
      {60.0f, true, 0.0, -1.0},
      {60.0f, false, 5.784, -1.0},
      {65.0f, true, (118.0 - 0.36 * 65.0) * 65.0 / 1000.0, -1.0},
      {400.0f, false, 10.75 - std::pow(50.0 / 150.0, 1.5), 200.0 / std::sqrt(400.0)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "L " << c.L << (c.military ? " military" : " merchant"));
    setMilitary(c.military);
    BsdRecord bsd = shipOfLength(c.L);
    RuleParameters rp;
    CRuleKernel::ComputeRuleParameters(bsd, rp);
    EXPECT_NEAR(rp.C, c.C, 1e-5);
    if (c.hW >= 0.0)
    {
      EXPECT_NEAR(rp.hW, c.hW, 1e-5);
    }
  }
  // The direct calls below expect merchant values, so the mode is set explicitly and does not
  // depend on the last row of the table.
  setMilitary(false);
  EXPECT_NEAR(CRuleKernel::WaveParameterC(350.0f), 10.75, 1e-9);
  EXPECT_NEAR(CRuleKernel::WaveParameterC(90.0f), 7.7068, 1e-4);
}

TEST_F(RuleParametersTest, BlockCoefficientIsRaisedToTheFloorOfTheMode)
{
  struct Case
  {
    float given;
    bool military;
    float used;
  };
  // The floor is 0.6 for merchant and 0.4 for military ships, so 0.55 is raised in one mode and
  // kept in the other.
  const Case cases[] = {{0.55f, false, 0.6f}, {0.55f, true, 0.55f}, {0.35f, true, 0.4f}, {0.86f, false, 0.86f}};
  for (const Case& c : cases)
  {
    setMilitary(c.military);
    BsdRecord bsd = exampleBulkCarrier();
    bsd.Sd[9] = c.given;
    RuleParameters rp;
    CRuleKernel::ComputeRuleParameters(bsd, rp);
    EXPECT_FLOAT_EQ(rp.CB, c.used) << c.given << (c.military ? " military" : " merchant");
    EXPECT_FLOAT_EQ(bsd.Sd[9], c.given) << "the record keeps the given coefficient";
  }
}

TEST_F(RuleParametersTest, BallastDraughtUsedDefaultsByLengthAndShipType)
{
  struct Case
  {
    std::int16_t type;
    float L;
    float given;
    float used;
  };
  // A given draught of 0 means none was given. The defaults then fit 2 + 0.02 L: 8 at 300 m, 6 at
  // 200 m and 4 at 100 m, except that ship type 1 is held at 7.5 at 300 m. A given draught is
  // taken as it is, even when larger than the default.
  const Case cases[] = {{7, 300.0f, 0.0f, 8.0f}, {1, 300.0f, 0.0f, 7.5f}, {1, 200.0f, 0.0f, 6.0f},
                        {20, 100.0f, 0.0f, 4.0f}, {7, 300.0f, 5.5f, 5.5f}, {1, 200.0f, 9.25f, 9.25f}};
  for (const Case& c : cases)
  {
    BsdRecord bsd = shipOfLength(c.L);
    bsd.SdN[1] = c.type;
    bsd.Sd[7] = c.given;
    // An impossible old value, which has to be replaced in every case.
    bsd.Sd[27] = 123.0f;
    RuleParameters rp;
    CRuleKernel::ComputeRuleParameters(bsd, rp);
    EXPECT_NEAR(bsd.Sd[27], c.used, 1e-5) << "type " << c.type << " L " << c.L << " given " << c.given;
  }
}

TEST_F(RuleParametersTest, NavigationNotationsOutsideTheTableGiveNoMotion)
{
  // Indexed by notation. 1 to 5 are valid, with 3 and 4 sharing a value; 0 and 6 lie just outside
  // and give 0.
  const float n[] = {0.0f, 1.0f, 0.9f, 0.8f, 0.8f, 0.65f, 0.0f};
  const float n1[] = {0.0f, 1.0f, 0.95f, 0.9f, 0.9f, 0.8f, 0.0f};
  for (int notation = 0; notation <= 6; ++notation)
  {
    EXPECT_FLOAT_EQ(CRuleKernel::NavigationCoefficient(notation), n[notation]) << notation;
    EXPECT_FLOAT_EQ(CRuleKernel::NavigationCoefficientN1(notation), n1[notation]) << notation;
  }
  BsdRecord bsd = exampleBulkCarrier();
  // Carries the zero through the whole calculation: an unknown notation does not throw, it makes
  // the acceleration vanish.
  bsd.SdN[2] = 6;
  RuleParameters rp;
  CRuleKernel::ComputeRuleParameters(bsd, rp);
  EXPECT_EQ(rp.aB, 0.0f);
  EXPECT_EQ(rp.n1, 0.0f);
}

TEST_F(RuleParametersTest, YoungModulusFollowsTheHullMaterial)
{
  struct Case
  {
    std::int16_t material;
    float held;
    float after;
  };
  // Hull materials 1 and 2 overwrite whatever is held, as 206000 becoming 70000 shows. Other
  // numbers leave the held value alone, so the caller's own modulus survives.
  const Case cases[] = {{1, 0.0f, 206000.0f}, {2, 206000.0f, 70000.0f}, {0, 123456.0f, 123456.0f}, {3, 99.0f, 99.0f}};
  for (const Case& c : cases)
  {
    BsdRecord bsd = exampleBulkCarrier();
    bsd.SdN[8] = c.material;
    bsd.Sd[24] = c.held;
    CRuleKernel::SetYoungModulus(bsd);
    EXPECT_EQ(bsd.Sd[24], c.after) << "hull material " << c.material;
  }
}

TEST_F(RuleParametersTest, IncompleteShipDataIsRefusedWithItsReason)
{
  // Each of these four fields is zeroed in turn while the rest stay valid, so each must be checked
  // by itself.
  for (std::size_t field : {1u, 2u, 3u, 9u})
  {
    BsdRecord bsd = exampleBulkCarrier();
    bsd.Sd[field] = 0.0f;
    // Copied after the field is zeroed, so that the comparison at the end sees changes made by the
    // call alone. The check has to come before the function stores its two values in the record.
    const BsdRecord before = bsd;
    RuleParameters rp;
    try
    {
      TrapScope traps;
      CRuleKernel::ComputeRuleParameters(bsd, rp);
      ADD_FAILURE() << "main data " << field << " of 0 was accepted";
    }
    catch (const TextException& e)
    {
      EXPECT_NE(std::string(e.what()).find("basic ship data are incomplete"), std::string::npos) << e.what();
    }
    EXPECT_EQ(bsd.Sd, before.Sd) << "nothing is written into refused data";
  }
}

// Half of 217 m is 108.5. The points lie 0.05 and 0.2 m away, clear of the 0.1 m limit itself,
// where float rounding could decide the result.
TEST_F(RuleParametersTest, MidshipSectionLiesWithinATenthOfAMetre)
{
  const BsdRecord bsd = exampleBulkCarrier();
  EXPECT_TRUE(CRuleKernel::IsMidshipSection(108.5f, bsd));
  EXPECT_TRUE(CRuleKernel::IsMidshipSection(108.45f, bsd));
  EXPECT_FALSE(CRuleKernel::IsMidshipSection(108.7f, bsd));
  EXPECT_FALSE(CRuleKernel::IsMidshipSection(108.3f, bsd));
}

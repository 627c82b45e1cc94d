// The rule inputs: every value taken from the basic ship data and the
// section, the draught of each loading condition, and the draught checks
// with the texts they are given.

#include "KVB_RuleInputs.h"
#include "PreparedBulkCarrier.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
class RuleInputs : public PreparedBulkCarrier
{
protected:
  // Texts of its own, so that each one found in the log names its check.
  static constexpr KVB_RuleInputs::DraughtChecks checks{"negative draught", "zero scantling draught", "zero heavy ballast draught",
                                                        "zero normal ballast draught"};
};

TEST_F(RuleInputs, TakesEveryValueFromTheShipDataAndTheSection)
{
  // Every value distinct, the two ballast draughts and the ballast GM and
  // k_r too, so that a value read from the wrong field shows.
  bsd.myL = 201.0;
  bsd.myCB = 0.83;
  bsd.myV = 14.7;
  bsd.myT_S = 12.1;
  bsd.myT_B_HB = 9.3;
  bsd.myT_B_NB = 6.4;
  bsd.myD_freeboard = 18.2;
  bsd.myGrabMass = 27.5;
  bsd.myAdditionalServiceFeature = 1;
  bsd.myGM_FL = 2.1;
  bsd.myGM_NB = 8.2;
  bsd.myGM_HB = 7.3;
  bsd.myk_r_FL = 11.4;
  bsd.myk_r_NB = 14.5;
  bsd.myk_r_HB = 13.6;
  // Ship data that is not a rule input of the section.
  bsd.myB = 40.0;
  bsd.myD_strength = 25.0;
  SM_Tech_SectionProperties& properties = section()->getProperties();
  properties.myLongLocation = 97.5;
  properties.myBreadth = 31.9;
  properties.myD_mould = 19.5;
  ASSERT_EQ(section()->deckHighestZ(), 20.0); // as the preparation found it

  const KVB_RuleInputs in(&bsd, section(), checks);
  EXPECT_EQ(in.L, 201.0);
  EXPECT_EQ(in.C_B, 0.83);
  EXPECT_EQ(in.V, 14.7);
  EXPECT_EQ(in.T_S, 12.1);
  EXPECT_EQ(in.T_B_HB, 9.3);
  EXPECT_EQ(in.T_B_NB, 6.4);
  EXPECT_EQ(in.D_F, 18.2);
  EXPECT_EQ(in.M_H, 27.5);
  EXPECT_EQ(in.serviceFeature, 1);
  // Loading conditions: full load homogeneous, full load alternate, normal
  // ballast, heavy ballast.
  EXPECT_EQ(in.T_LC, (KVB_RuleInputs::PerLoadingCond{12.1, 12.1, 6.4, 9.3}));
  EXPECT_EQ(in.T_LC[SM_Tech::lco_NB], bsd.myT_B_NB);
  EXPECT_EQ(in.T_LC[SM_Tech::lco_HB], bsd.myT_B_HB);
  EXPECT_EQ(in.GM_given, (KVB_RuleInputs::PerLoadingCond{2.1, 2.1, 8.2, 7.3}));
  EXPECT_EQ(in.k_r_given, (KVB_RuleInputs::PerLoadingCond{11.4, 11.4, 14.5, 13.6}));
  // The breadth and depth are the section's, not the ship's.
  EXPECT_EQ(in.x, 97.5);
  EXPECT_EQ(in.B, 31.9);
  EXPECT_EQ(in.D, 19.5);
  EXPECT_EQ(in.deckHighestZ, 20.0);
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
}

TEST_F(RuleInputs, ChecksTheDraughtsWithTheTextsItIsGiven)
{
  struct Case
  {
    double T_S, T_B_HB, T_B_NB;
    std::string thrown;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {14.2, 9.6, 7.2, "", {}},
      {-0.1, 9.6, 7.2, "negative draught", {}},
      {14.2, -1.0, 7.2, "negative draught", {}},
      {14.2, 9.6, -1e-300, "negative draught", {}},
      // A negative draught is refused before any zero one is warned of.
      {0.0, -1.0, 0.0, "negative draught", {}},
      {0.0, 0.0, 0.0, "", {"zero scantling draught", "zero heavy ballast draught", "zero normal ballast draught"}},
      {14.2, 0.0, 7.2, "", {"zero heavy ballast draught"}},
      {14.2, 9.6, 0.0, "", {"zero normal ballast draught"}},
      // Minus zero is a zero draught, not a negative one.
      {-0.0, 9.6, 7.2, "", {"zero scantling draught"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.T_S << " " << c.T_B_HB << " " << c.T_B_NB);
    ML_Tracklog::GetInstance()->ClearHistory();
    bsd.myT_S = c.T_S;
    bsd.myT_B_HB = c.T_B_HB;
    bsd.myT_B_NB = c.T_B_NB;
    EXPECT_EQ(thrownText([&] { KVB_RuleInputs(&bsd, section(), checks); }), c.thrown);
    EXPECT_EQ(logged(ML_MSG_WARNING), c.warnings);
    EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  }
}

TEST_F(RuleInputs, WithoutChecksTakesTheDraughtsAsTheyAre)
{
  bsd.myT_S = 0.0;
  bsd.myT_B_HB = -2.0;
  bsd.myT_B_NB = 0.0;
  const KVB_RuleInputs in(&bsd, section(), {});
  EXPECT_EQ(in.T_LC, (KVB_RuleInputs::PerLoadingCond{0.0, 0.0, 0.0, -2.0}));
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
  // Only the texts given are used: a zero draught without its text passes.
  const KVB_RuleInputs::DraughtChecks negativeOnly{"negative draught"};
  bsd.myT_B_HB = 3.0;
  EXPECT_EQ(thrownText([&] { KVB_RuleInputs(&bsd, section(), negativeOnly); }), "");
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
}

TEST_F(RuleInputs, RefusesAMissingShipDataOrSection)
{
  for (auto [b, s] : {std::pair<SM_BSD*, SM_Tech_Section*>{nullptr, section()}, {&bsd, nullptr}, {nullptr, nullptr}})
    EXPECT_EQ(thrownText([&] { KVB_RuleInputs(b, s, checks); }), "Pointer to tech section not initialized in KVB_Manager");
}
} // namespace

// The complete rule calculation on both sections of the example database, as
// the rules application runs it: imported and prepared, then calculated
// under the floating-point traps with rounding upwards.

#include "ImportTest.h"

#include "KVB_RulesOverallManager.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_SectionResults.h"

#include <cfenv>

namespace
{
class CompleteRuleRunOnExample : public ImportTest, public ::testing::WithParamInterface<std::uint32_t>
{
};

TEST_P(CompleteRuleRunOnExample, RunsWithoutATrapOrAnError)
{
  import(example(), GetParam());
  ASSERT_EQ(ship.getSectionList().size(), 1u);
  const int rounding = std::fegetround();
  std::fesetround(FE_UPWARD);
  {
    AsyncExceptionEnabler traps;
    KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
    EXPECT_NO_THROW(manager.Start_Calc());
  }
  std::fesetround(rounding);
  const std::vector<std::string> errors = logged(ML_MSG_ERROR);
  EXPECT_TRUE(errors.empty()) << errors.front();

  const SM_Tech_SectionResults& r = *ship.getSectionList().front()->results();
  EXPECT_GT(r.myModuli.myZ_AD_Net, 0.0);
  EXPECT_GT(r.myModuli.myZ_AB_Net, 0.0);
  EXPECT_GT(r.myUltimate.myM_UH, 0.0);
  EXPECT_LT(r.myUltimate.myM_US, 0.0);
  // Hogging puts the deck in tension and the double bottom in compression:
  // the stiff double bottom carries the design moment. In sagging the deck
  // plating buckles before it yields, so the capacity lies below the moment
  // at which the deck first yields; this deck is light for its rules (its
  // net modulus is below the required one), and its sagging capacity falls
  // short of the design moment, as the rule check must then report.
  EXPECT_GT(r.myUltimate.myM_UH, r.myUltimate.myM_UH_Rules);
  const SM_Tech_Section* section = ship.getSectionList().front();
  const double deckYield = r.myModuli.myZ_AD_Net * section->getProperties().myMatDeck->myR_eH * 1000.0; // kN.m
  EXPECT_LT(-r.myUltimate.myM_US, deckYield);
  EXPECT_GT(-r.myUltimate.myM_US, 0.6 * deckYield);
  EXPECT_LT(r.myModuli.myZ_AD_Net, r.myModuli.myZ_R_AD);
  EXPECT_GT(r.myUltimate.myM_US, r.myUltimate.myM_US_Rules);
}

INSTANTIATE_TEST_SUITE_P(BothSections, CompleteRuleRunOnExample, ::testing::Values(1u, 2u));
} // namespace

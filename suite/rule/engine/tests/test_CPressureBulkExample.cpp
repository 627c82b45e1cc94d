// The bulk cargo of the example's hold: its level and the pressure on the
// inner bottom under it.

#include "CPressure.h"
#include "CRuleKernel.h"
#include "RunFixtures.h"

#include <gtest/gtest.h>

class BulkExample : public RuleRunTest
{
};

TEST_F(BulkExample, TheHoldsCargoStandsAboveTheInnerBottomBelowTheHatch)
{
  load(1);
  const SectionRecord& section = globals.Section;
  int hold = 0;
  for (int c = 1; c <= section.NComp; ++c)
    if (section.Compartments[static_cast<std::size_t>(c)].Name == "No.5 Cargo hold")
      hold = c;
  ASSERT_GT(hold, 0);
  const CompartmentRecord& c = section.Compartments[static_cast<std::size_t>(hold)];
  const float innerBottom = static_cast<float>(CRuleKernel::DepthOnCentreLine(section));
  ASSERT_NEAR(1.8f, innerBottom, 1e-4f);
  // 12,000 t at 0.9 t/m³ over 27.72 m, the stools' 380 m³ and the hopper
  // corners 5.5 m by 5.5 m, over 32.26 m of breadth.
  const double area = 12000.0 / (0.9 * 27.72) + 380.0 / 27.72 + 5.5 * (7.3 - 1.8);
  const float level = KespRule::CPressure::BulkLevel(c, section.Main, innerBottom);
  EXPECT_NEAR(1.8 + area / 32.26, level, 1e-3);
  EXPECT_GT(level, c.VcoG[8]); // above the hold's bottom
  EXPECT_LT(level, c.VcoG[9]); // below its top
  const float onInnerBottom = KespRule::CPressure::BulkPressureAt(9.81f, level, 0.9f, 30.0f, 1.8f, 1.0f, 0.0f);
  EXPECT_NEAR(9.81 * 0.9 * (level - 1.8), onInnerBottom, 1e-2);
  EXPECT_NEAR(143.6, onInnerBottom, 0.1);
}

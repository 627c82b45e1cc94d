// What the longitudinal stiffener and the transverse span records share: the
// local net profile from the record's corrosion addition, the slenderness
// checks on it and the modulus and shear-area ratios.

#include "FailureText.h"
#include "Profiles.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_TransvSpanResults.h"

#include <gtest/gtest.h>

namespace {
template <class T> class StiffNetChecks : public ::testing::Test
{
};

using Records = ::testing::Types<SM_Tech_LongStiffResults, SM_Tech_TransvSpanResults>;
TYPED_TEST_SUITE(StiffNetChecks, Records);

TYPED_TEST(StiffNetChecks, LocalNetProfileDeductsTheRecordsCorrosionAddition)
{
  TypeParam r;
  r.myt_C = 2.0;
  // All of both deductions; a T-bar's web grows by half of each.
  const SM_Tech_Scantling local = r.scantling_Net_Local(tBar(300, 12, 100, 15), 1.0);
  EXPECT_TRUE(local.isNet());
  EXPECT_EQ(local.type(), SM_Tech::scant_T);
  EXPECT_DOUBLE_EQ(local.tWeb(), 10.0);
  EXPECT_DOUBLE_EQ(local.tFlange(), 13.0);
  EXPECT_DOUBLE_EQ(local.hFlange(), 98.0);
  EXPECT_DOUBLE_EQ(local.hWeb(), 301.5);
  // A flat bar's web shrinks by half the profile's and grows by half the
  // plate's deduction.
  EXPECT_DOUBLE_EQ(r.scantling_Net_Local(flatBar(300, 12), 1.0).hWeb(), 299.5);

  EXPECT_DOUBLE_EQ(r.ratio_web_depth_thick(tBar(300, 12, 100, 15), 1.0), 301.5 / 10.0);
  EXPECT_DOUBLE_EQ(r.ratio_flange_breadth_thick(tBar(300, 12, 100, 15)), 98.0 / 13.0);
  EXPECT_DOUBLE_EQ(r.ratio_flange_breadth_thick(angleBar(200, 10, 90, 12)), (88.0 - 8.0) / 10.0);
  EXPECT_EQ(r.ratio_flange_breadth_thick(flatBar(300, 12)), 0.0);
}

TYPED_TEST(StiffNetChecks, SlendernessChecksUseTheRecordsCorrosionAddition)
{
  TypeParam r;
  SM_Tech_Material mild;
  mild.myR_eH = 235; // k = 1
  // A flat bar's web against 20: 190/10 passes, 189.5/9 does not.
  r.myt_C = 0.0;
  EXPECT_FALSE(r.is_web_buckled(flatBar(190, 10), 0.0, &mild));
  r.myt_C = 1.0;
  EXPECT_TRUE(r.is_web_buckled(flatBar(190, 10), 0.0, &mild));
  // An angle's flange outstand (bf - tw)/tf against 16.5: 165/10 passes,
  // 165/9.5 does not.
  r.myt_C = 0.0;
  EXPECT_FALSE(r.is_flange_buckled(angleBar(400, 10, 175, 10), &mild));
  r.myt_C = 0.5;
  EXPECT_TRUE(r.is_flange_buckled(angleBar(400, 10, 175, 10), &mild));

  // Failures of the profile operations pass through unchanged.
  EXPECT_EQ(failureText([&] { r.is_flange_buckled(angleBar(400, 10, 175, 10), nullptr); }),
            "Material pointer not initialized in is_flange_buckled");
  EXPECT_EQ(failureText([&] { r.is_web_buckled(flatBar(190, 10), 0.0, nullptr); }), "Material pointer not initialized in is_web_buckled");
  r.myt_C = 11.0;
  EXPECT_EQ(failureText([&] { r.scantling_Net_Local(flatBar(200, 10), 0.0); }), "Negative web thickness found in scantling_Net_Local");
}

TYPED_TEST(StiffNetChecks, RequirementsOverActualValues)
{
  TypeParam r;
  EXPECT_EQ(r.ratio_w_Net_Local_yield(1.0), 0.0);
  EXPECT_EQ(r.ratio_A_Sh_Net_Local_yield(1.0), 0.0);
  r.myw_R_Net_Local_yield = 300e3;
  r.myA_Sh_R_Net_Local_yield = 1200.0;
  EXPECT_DOUBLE_EQ(r.ratio_w_Net_Local_yield(400e3), 0.75);
  EXPECT_DOUBLE_EQ(r.ratio_A_Sh_Net_Local_yield(1000.0), 1.2);
  EXPECT_DOUBLE_EQ(r.ratio_w_Net_Local_yield(-600e3), -0.5);
  EXPECT_EQ(failureText([&] { r.ratio_w_Net_Local_yield(0.0); }), "w_A_Net_Local_yield found == 0 in ratio_w_Net_Local_yield");
  EXPECT_EQ(failureText([&] { r.ratio_A_Sh_Net_Local_yield(0.0); }), "A_Sh_A_Net_Local_yield found == 0 in ratio_A_Sh_Net_Local_yield");
}
} // namespace

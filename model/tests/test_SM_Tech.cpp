// Object bases, load-case tables and the rounding helpers.

#include "SM_GeomYZ_Object.h"
#include "SM_Tech.h"
#include "SM_Tech_Object.h"
#include "TextException.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace
{
TEST(SM_Tech, Sign)
{
  EXPECT_EQ(SM_Tech::sign(0.0), 1.0);
  EXPECT_EQ(SM_Tech::sign(-0.0), 1.0);
  EXPECT_EQ(SM_Tech::sign(-1e-300), -1.0);
  EXPECT_EQ(SM_Tech::sign(std::numeric_limits<double>::quiet_NaN()), 1.0);
  EXPECT_EQ(SM_Tech::sqrt_abs(-16.0), 4.0);
  EXPECT_EQ(SM_Tech::abs(-2.5), 2.5);
}

TEST(SM_Tech, RoundIntHalvesUpUnderEveryCallerMode)
{
  struct Case
  {
    double x;
    int expected;
  } cases[] = {{2.5, 3}, {-2.5, -2}, {-0.5, 0}, {0.49, 0}, {1.5, 2}, {-1.5, -1}, {7.3, 7}, {-7.7, -8}, {1e6 + 0.5, 1000001}};
  for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    for (const Case& c : cases)
      EXPECT_EQ(SM_Tech::round_int(c.x), c.expected) << c.x << " mode " << mode;
    EXPECT_EQ(std::fegetround(), mode);
  }
  std::fesetround(FE_TONEAREST);
}

TEST(SM_Tech, RoundToHalves)
{
  std::fesetround(FE_UPWARD); // as the rules application runs
  EXPECT_DOUBLE_EQ(SM_Tech::roundup05(10.2), 10.5);
  EXPECT_DOUBLE_EQ(SM_Tech::roundup05(10.50004), 10.50004);
  EXPECT_DOUBLE_EQ(SM_Tech::roundup05(10.0), 10.0);
  EXPECT_DOUBLE_EQ(SM_Tech::roundup05(10.6), 11.0);
  EXPECT_DOUBLE_EQ(SM_Tech::roundnear05(10.2), 10.0);
  EXPECT_DOUBLE_EQ(SM_Tech::roundnear05(10.3), 10.5);
  EXPECT_DOUBLE_EQ(SM_Tech::roundnear05(10.25), 10.5);
  EXPECT_DOUBLE_EQ(SM_Tech::roundnear05(10.74), 10.5);
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  std::fesetround(FE_TONEAREST);
}

TEST(SM_Tech, LoadCaseToFatigueCase)
{
  const int expected[12] = {0, 0, 1, 1, 2, 3, 2, 3, 4, 5, 4, 5};
  for (int lca = 0; lca < 12; ++lca)
    EXPECT_EQ(SM_Tech::extLca_To_extLcaFat(static_cast<SM_Tech::extLoadCase_e>(lca)), expected[lca]);
  EXPECT_THROW(SM_Tech::extLca_To_extLcaFat(SM_Tech::lca_None), TextException);
}

TEST(SM_Tech, FatigueCaseToLoadCase)
{
  const int side1[6] = {0, 2, 4, 7, 8, 11};
  const int side2[6] = {1, 3, 6, 5, 10, 9};
  for (int f = 0; f < 6; ++f) {
    auto fat = static_cast<SM_Tech::extLoadCaseFat_e>(f);
    EXPECT_EQ(SM_Tech::extLcaFat_To_extLca(fat, 1), side1[f]);
    EXPECT_EQ(SM_Tech::extLcaFat_To_extLca(fat, 2), side2[f]);
    // Every fatigue case maps back onto itself.
    EXPECT_EQ(SM_Tech::extLca_To_extLcaFat(SM_Tech::extLcaFat_To_extLca(fat, 1)), f);
    EXPECT_EQ(SM_Tech::extLca_To_extLcaFat(SM_Tech::extLcaFat_To_extLca(fat, 2)), f);
  }
  // The side is checked before the case.
  try {
    SM_Tech::extLcaFat_To_extLca(static_cast<SM_Tech::extLoadCaseFat_e>(9), 0);
    FAIL();
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), "Alarm: Invalid use of function SM_Tech::from_ExtFat_To_Normal");
  }
  try {
    SM_Tech::extLcaFat_To_extLca(static_cast<SM_Tech::extLoadCaseFat_e>(6), 1);
    FAIL();
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), "Invalid extlca_fat in SM_Tech::from_ExtFat_To_Normal");
  }
}

TEST(SM_Tech, SlotLayout)
{
  EXPECT_EQ(SM_Tech::slot(SM_Tech::lca_H1, SM_Tech::lco_FL_H), 0);
  EXPECT_EQ(SM_Tech::slot(SM_Tech::lca_F1, SM_Tech::lco_NB), 10);
  EXPECT_EQ(SM_Tech::slot(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB), 47);
  EXPECT_EQ(SM_Tech::slotFat(SM_Tech::lcaFat_P_Lee, SM_Tech::lco_HB), 23);
}

TEST(ObjectBases, CopiesNeverCarryTheId)
{
  SM_Tech_Object a;
  EXPECT_FALSE(a.isValid());
  a.setId(4);
  EXPECT_TRUE(a.isValid());
  SM_Tech_Object copy(a);
  EXPECT_EQ(copy.Id(), 0u);
  SM_Tech_Object b;
  b.setId(6);
  b = a;
  EXPECT_EQ(b.Id(), 6u);

  // setId: never one non-zero over another, 0 clears.
  b.setId(8);
  EXPECT_EQ(b.Id(), 6u);
  b.setId(0);
  EXPECT_EQ(b.Id(), 0u);

  SM_GeomYZ_Object g;
  g.setId(3);
  SM_GeomYZ_Object gc(g);
  EXPECT_EQ(gc.Id(), 0u);
  g.setId(5);
  EXPECT_EQ(g.Id(), 3u);
}
} // namespace

// Material factor k and the ship and section records.

#include "SM_Tech_Material.h"
#include "SM_Tech_SectionCalcParams.h"
#include "SM_Tech_SectionProperties.h"
#include "SM_Tech_Ship.h"
#include "TextException.h"

#include <gtest/gtest.h>

namespace
{
TEST(SM_Tech_Material, FactorKThroughTheRulePoints)
{
  struct Case
  {
    // k is linear between the points 235, 315, 355 and 390: 335 is halfway from 0.78 to 0.72, so
    // 0.75. Outside them the end slopes go on: at 200, 1 + 35 x 0.22 / 80 = 1.09625, and at 400
    // about 0.6686.
    double R_eH, k;
  } cases[] = {{235, 1.0}, {315, 0.78}, {355, 0.72}, {390, 0.68}, {335, 0.75}, {200, 1.09625}, {0, 1.64625}, {400, 0.72 - 0.04 * 45.0 / 35.0}};
  for (const Case& c : cases) {
    SM_Tech_Material m;
    m.myR_eH = c.R_eH;
    EXPECT_NEAR(m.get_k(), c.k, 1e-12) << c.R_eH;
    // R_Y is 235 / k, so it follows the factor and not the typed yield: a yield of 315 gives 235 /
    // 0.78, about 301.3.
    EXPECT_NEAR(m.get_R_Y(), 235.0 / c.k, 1e-9) << c.R_eH;
  }
}

TEST(SM_Tech_Material, NegativeYieldIsRefusedAndNotCached)
{
  SM_Tech_Material m;
  m.myR_eH = -1.0;
  try {
    m.get_k();
    FAIL();
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), "Alarm: impossible to calculate k material coefficient.");
  }
  // The failed call must leave no value behind, so the same object gives the right factor once its
  // yield is valid.
  m.myR_eH = 235.0;
  EXPECT_DOUBLE_EQ(m.get_k(), 1.0);
}

TEST(SM_Tech_Material, KIsCachedAndCopied)
{
  SM_Tech_Material m;
  m.myR_eH = 315.0;
  EXPECT_DOUBLE_EQ(m.get_k(), 0.78);
  m.myR_eH = 235.0; // the cache is never reset
  EXPECT_DOUBLE_EQ(m.get_k(), 0.78);
  m.setId(3);
  SM_Tech_Material copy(m);
  EXPECT_EQ(copy.Id(), 0u);
  // The copy took the cached 0.78 with it, so a yield of 390 set afterwards does not bring the
  // factor down to 0.68. The id is not copied.
  copy.myR_eH = 390.0;
  EXPECT_DOUBLE_EQ(copy.get_k(), 0.78);
}

TEST(SM_Tech_Ship, SectionListAndCopies)
{
  SM_Tech_Ship ship;
  EXPECT_TRUE(ship.getBSD().myShipName.empty());
  EXPECT_EQ(ship.getBSD().myShipBehaviour, 0);
  EXPECT_EQ(ship.getBSD().myL, 0.0);
  // A made-up address will do, since the list stores and compares the pointer.
  auto* section = reinterpret_cast<SM_Tech_Section*>(0x1000); // never dereferenced
  ship.addSection(nullptr);
  EXPECT_TRUE(ship.getSectionList().empty());
  ship.addSection(section);
  // Null is ignored, but the same section added twice is kept twice: the list does not look for
  // duplicates.
  ship.addSection(section);
  EXPECT_EQ(ship.getSectionList().size(), 2u);

  ship.setId(2);
  ship.getBSD().setShipName("Vandrel Star");
  ship.getBSD().myL = 217.0;
  SM_Tech_Ship copy(ship);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.getSectionList(), ship.getSectionList());
  EXPECT_EQ(copy.getBSD().myShipName, "Vandrel Star");
  EXPECT_EQ(copy.getBSD().myL, 217.0);
}

TEST(SectionRecords, Defaults)
{
  SM_Tech_SectionCalcParams params;
  // Asserted, so a wrong size ends the test at once.
  ASSERT_EQ(params.my_usr_M_S_Fatigue.size(), 4u);
  ASSERT_EQ(params.my_usr_HogSag_Fatigue.size(), 4u);
  EXPECT_FALSE(params.myBsdStillWaterBM || params.myRuleWaveBM || params.myRuleFatigueBM);
  SM_Tech_SectionProperties props;
  EXPECT_EQ(props.myMatDeck, nullptr);
  props.setName("Frame 120");
  props.myD_mould = 20.0;
  SM_Tech_SectionProperties copy;
  // Built empty and then assigned, so that assignment is tested and not the copy constructor.
  copy = props;
  EXPECT_EQ(copy.myName, "Frame 120");
  EXPECT_EQ(copy.myD_mould, 20.0);
}
} // namespace

TEST(SectionRecords, FloodedMomentsTakeTheSignOfTheirDirection)
{
  struct Case { double typedHog, typedSag, hog, sag; };
  const Case cases[] = {
    {150000.0, -90000.0, 150000.0, -90000.0},  // typed with the rules' signs
    {-150000.0, 90000.0, 150000.0, -90000.0},  // typed as the opposite signs
    {0.0, 0.0, 0.0, 0.0},
  };
  // The typed sign is dropped and set again by direction: hogging comes back positive and sagging
  // negative, so -150000 typed for hogging gives 150000. Zero stays zero.
  for (const Case& c : cases) {
    SM_Tech_SectionCalcParams params;
    params.myM_SW_H_F = c.typedHog;
    params.myM_SW_S_F = c.typedSag;
    EXPECT_EQ(params.floodedHoggingMoment(), c.hog);
    EXPECT_EQ(params.floodedSaggingMoment(), c.sag);
  }
}

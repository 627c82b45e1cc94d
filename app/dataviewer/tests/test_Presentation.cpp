// The texts of the model's enumerations.
#include "HtmlPres.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_PressureInfo.h"
#include "SM_Tech_Scantling.h"

#include <gtest/gtest.h>

// Pins the texts and reference names that the HtmlPres classes give for enumeration values,
// profiles, materials and pressure sources. The inputs are plain numbers or small records built in
// place, so no ship is loaded. Besides ordinary values, the tests fix what happens at the edges:
// the value after the last load case or loading condition reads "Any", and codes out of range give
// a null text or a visible marker.
TEST(Presentation, LoadCasesAndLoadingConditions)
{
  EXPECT_EQ(HtmlPres_LoadCase::toShortString(4), "R1-port-wea");
  EXPECT_EQ(HtmlPres_LoadCase::toString(11), "P2 with Port as Lee Side");
  EXPECT_EQ(HtmlPres_LoadCase::toString(12), "Any");
  EXPECT_EQ(HtmlPres_LoadCase::toRef(12), nullptr);
  EXPECT_EQ(HtmlPres_LoadCase::fromRef("__lca_R2_PortLee_REF__"), 7);
  // Matching is case-sensitive: the upper-case spelling is not recognised and falls back to 12,
  // the value for "Any", as a null reference does.
  EXPECT_EQ(HtmlPres_LoadCase::fromRef("__LCA_H1_REF__"), 12);
  EXPECT_EQ(HtmlPres_LoadCase::fromRef(nullptr), 12);
  EXPECT_EQ(HtmlPres_LoadingCond::toShortString(1), "FL-A");
  EXPECT_EQ(HtmlPres_LoadingCond::toString(4), "Any");
  EXPECT_EQ(HtmlPres_LoadingCond::fromRef("__lco_HB_REF__"), 3);
  EXPECT_EQ(HtmlPres_LoadingCond::fromRef("x"), 4);
  // Round trip over the twelve real load cases; 12 is left out because it has no reference name.
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(HtmlPres_LoadCase::fromRef(HtmlPres_LoadCase::toRef(i)), i);
}

TEST(Presentation, StatesWeldsAndPositionCodes)
{
  EXPECT_EQ(HtmlPres_HogSag::toString(0), "Hogging and Sagging");
  EXPECT_TRUE(HtmlPres_HogSag::toString(3).isNull());
  EXPECT_EQ(HtmlPres_HogSag::toShortString(1), "Sag.");
  EXPECT_TRUE(HtmlPres_HogSag::toShortString(2).contains("undefined"));
  EXPECT_EQ(HtmlPres_Combination::toString(1), "comb.2");
  EXPECT_EQ(HtmlPres_WeldType::toString(9), "CRUCI_PAR");
  EXPECT_TRUE(HtmlPres_WeldType::toString(10).isNull());
  EXPECT_EQ(HtmlPres_WeldFinish::toString(2), "NON-GRINDED WELDS");
  EXPECT_EQ(HtmlPres_PosCode::toString(10), "Inner Bottom");
  EXPECT_EQ(HtmlPres_PosCode::toString(-5), "Transverse Water-Tight Bulkhead");
  EXPECT_EQ(HtmlPres_PosCode::toString(-2), "(PRIM)");
  // Codes without a name still give a readable text, unlike the weld types, where 10 gives a null
  // string.
  for (int code : {-1, -6, 24})
    EXPECT_TRUE(HtmlPres_PosCode::toString(code).contains("Unknown")) << code;
}

TEST(Presentation, ProfilesAndMaterials)
{
  SM_Tech_Material steel;
  steel.myType = 1;
  steel.myR_eH = 235;
  EXPECT_EQ(HtmlPres_Material::toString(steel), "ST235");
  // With type 0 the "ST" prefix is dropped and the yield stress stands alone.
  steel.myType = 0;
  EXPECT_EQ(HtmlPres_Material::toString(steel), "235");
}

TEST(Presentation, PressureSources)
{
  SM_Tech_PressureInfo none;
  EXPECT_EQ(HtmlPres_PressureSource::toSourceText(none, 0, 0, 0), "Comp?? I H1 FL-H");
  EXPECT_EQ(HtmlPres_PressureSource::toSourceText(none, 1, 0, 0), "H1 FL-H");
  EXPECT_EQ(HtmlPres_PressureSource::toSourceText(none, 7, 12, 4), "??? Any Any");
  EXPECT_TRUE(HtmlPres_PressureSource::toHtml(none, 0).contains(" - Intact cond."));
}

TEST(Presentation, ProfileTexts)
{
  EXPECT_EQ(HtmlPres_Scantling::toString(SM_Tech_Scantling(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 200, 12, 0, 0)), "FLAT 200x12");
  EXPECT_EQ(HtmlPres_Scantling::toString(SM_Tech_Scantling(false, SM_Tech::scant_Bulb, SM_Tech::bulb_JIS, 200, 11.5, 0, 0)),
            "BULB JIS 200x11.5");
  EXPECT_EQ(HtmlPres_Scantling::toString(SM_Tech_Scantling(false, SM_Tech::scant_Bulb, SM_Tech::bulb_None, 200, 11.5, 0, 0)),
            "BULB ??? 200x11.5");
  EXPECT_EQ(HtmlPres_Scantling::toString(SM_Tech_Scantling(false, SM_Tech::scant_Angle, SM_Tech::bulb_None, 300, 12, 100, 15)),
            "ANGLE 300x12;100x15");
  EXPECT_TRUE(HtmlPres_Scantling::toString(SM_Tech_Scantling()).contains("undefined"));
}

// Section results: moduli ratios and their failures, factored loads, ship
// motions, sectorial coordinates and their dump, ultimate-strength steps,
// copies and registration.

#include "CleanRegistry.h"
#include "SM.h"
#include "SM_Tech.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_UltResults.h"
#include "ScratchDir.h"
#include "TextException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
void expectFailure(const std::function<void()>& call, const char* text)
{
  try {
    call();
    ADD_FAILURE() << "no exception, expected: " << text;
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), text);
  }
}

struct RatioCase
{
  const char* name;
  double SM_Tech_SectionModuliResults::*value;
  double SM_Tech_SectionModuliResults::*divisor;
  double (SM_Tech_SectionModuliResults::*ratio)() const;
  const char* failure;
};

const RatioCase ratioCases[] = {
  {"RGross_AB", &SM_Tech_SectionModuliResults::myZ_R_AB, &SM_Tech_SectionModuliResults::myZ_AB_Gross, &SM_Tech_SectionModuliResults::ratio_RGross_Z_AB,
   "myZ_AB_Gross found == 0 in ratio_RGross_Z_AB"},
  {"RGross_AD", &SM_Tech_SectionModuliResults::myZ_R_AD, &SM_Tech_SectionModuliResults::myZ_AD_Gross, &SM_Tech_SectionModuliResults::ratio_RGross_Z_AD,
   "myZ_AD_Gross found == 0 in ratio_RGross_Z_AD"},
  {"RGross_AT", &SM_Tech_SectionModuliResults::myZ_R_AT, &SM_Tech_SectionModuliResults::myZ_AT_Gross, &SM_Tech_SectionModuliResults::ratio_RGross_Z_AT,
   "myZ_AT_Gross found == 0 in ratio_RGross_Z_AT"},
  {"Z_AB", &SM_Tech_SectionModuliResults::myZ_R_AB, &SM_Tech_SectionModuliResults::myZ_AB_Net, &SM_Tech_SectionModuliResults::ratio_Z_AB,
   "myZ_AB_Net found == 0 in ratio_Z_AB"},
  {"Z_AD", &SM_Tech_SectionModuliResults::myZ_R_AD, &SM_Tech_SectionModuliResults::myZ_AD_Net, &SM_Tech_SectionModuliResults::ratio_Z_AD,
   "myZ_AD_Net found == 0 in ratio_Z_AD"},
  {"Z_AT", &SM_Tech_SectionModuliResults::myZ_R_AT, &SM_Tech_SectionModuliResults::myZ_AT_Net, &SM_Tech_SectionModuliResults::ratio_Z_AT,
   "myZ_AT_Net found == 0 in ratio_Z_AT"},
  {"NetGross_AB", &SM_Tech_SectionModuliResults::myZ_AB_Net, &SM_Tech_SectionModuliResults::myZ_AB_Gross,
   &SM_Tech_SectionModuliResults::ratio_NetGross_Z_AB, "Z_AB_Gross found == 0 in ratio_NetGross_Z_AB"},
  {"NetGross_AD", &SM_Tech_SectionModuliResults::myZ_AD_Net, &SM_Tech_SectionModuliResults::myZ_AD_Gross,
   &SM_Tech_SectionModuliResults::ratio_NetGross_Z_AD, "Z_AD_Gross found == 0 in ratio_NetGross_Z_AD"},
  {"NetGross_AT", &SM_Tech_SectionModuliResults::myZ_AT_Net, &SM_Tech_SectionModuliResults::myZ_AT_Gross,
   &SM_Tech_SectionModuliResults::ratio_NetGross_Z_AT, "Z_AT_Gross found == 0 in ratio_NetGross_Z_AT"},
};

TEST(SM_Tech_SectionModuliResults, RatiosDivideTheRightFields)
{
  for (const RatioCase& c : ratioCases) {
    SM_Tech_SectionModuliResults m;
    // Distinct values everywhere, so that a wrong field shows.
    m.myZ_AB_Gross = 11.0;
    m.myZ_AD_Gross = 13.0;
    m.myZ_AT_Gross = 17.0;
    m.myZ_AB_Net = 19.0;
    m.myZ_AD_Net = 23.0;
    m.myZ_AT_Net = 29.0;
    m.myZ_R_AB = 31.0;
    m.myZ_R_AD = 37.0;
    m.myZ_R_AT = 41.0;
    EXPECT_DOUBLE_EQ((m.*c.ratio)(), m.*c.value / m.*c.divisor) << c.name;
  }
}

TEST(SM_Tech_SectionModuliResults, ExactZeroDivisorThrowsItsText)
{
  for (const RatioCase& c : ratioCases) {
    SM_Tech_SectionModuliResults m;
    m.*c.value = 5.0;
    expectFailure([&] { (m.*c.ratio)(); }, c.failure);
    // A zero numerator is fine.
    m.*c.value = 0.0;
    m.*c.divisor = 2.0;
    EXPECT_EQ((m.*c.ratio)(), 0.0) << c.name;
    // A not-a-number divisor is divided by.
    m.*c.divisor = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan((m.*c.ratio)())) << c.name;
    // Only an exact zero is refused.
    m.*c.value = 1.0;
    m.*c.divisor = 1e-300;
    EXPECT_DOUBLE_EQ((m.*c.ratio)(), 1e300) << c.name;
  }
}

TEST(SM_Tech_SectionModuliResults, InertiaRatio)
{
  SM_Tech_SectionModuliResults m;
  m.myI_R_y = 150.0;
  EXPECT_DOUBLE_EQ(m.ratio_I_y(200.0), 0.75);
  expectFailure([&] { m.ratio_I_y(0.0); }, "y_actual found == 0 in ratio_I_y");
  expectFailure([&] { m.ratio_I_y(-0.0); }, "y_actual found == 0 in ratio_I_y");
  EXPECT_TRUE(std::isnan(m.ratio_I_y(std::numeric_limits<double>::quiet_NaN())));
}

TEST(SM_Tech_HullGirderLoadsResults, FactoredValues)
{
  SM_Tech_HullGirderLoadsResults h;
  h.myM_WV_H_Design = 1000.0;
  h.myM_WV_S_Design = -2000.0;
  h.myQ_WV_Pos_Rule = 300.0;
  h.myQ_WV_Neg_Rule = -500.0;
  EXPECT_DOUBLE_EQ(h.M_WV_H_F(), 800.0);
  EXPECT_DOUBLE_EQ(h.M_WV_S_F(), -1600.0);
  EXPECT_DOUBLE_EQ(h.Q_WV_Pos_F(), 240.0);
  EXPECT_DOUBLE_EQ(h.Q_WV_Neg_F(), -400.0);
  EXPECT_DOUBLE_EQ(h.M_WV_H_P(), 400.0);
  EXPECT_DOUBLE_EQ(h.M_WV_S_P(), -800.0);
}

TEST(SM_Tech_ShipMotionResults, AccelerationsFromTheParameter)
{
  SM_Tech_ShipMotionResults s;
  s.my_a0 = 0.5;
  EXPECT_NEAR(s.a_sway(), 1.4715, 1e-12);
  EXPECT_NEAR(s.a_heave(), 4.905, 1e-12);
  EXPECT_NEAR(s.a_surge(), 0.981, 1e-12);
}

TEST(SM_Tech_SectionResults, DefaultsHoldEveryLoadingConditionAtOnce)
{
  const SM_Tech_SectionResults r;
  EXPECT_EQ(r.Id(), 0u);
  for (const SM_Tech_ShipMotionResults* s : {&r.myShipMotions_yield, &r.myShipMotions_fat}) {
    ASSERT_EQ(s->myDetails.size(), 4u);
    EXPECT_EQ(s->my_a0, 0.0);
    EXPECT_EQ(s->myk_b, 0.0);
    for (const SM_Tech_ShipMotionDetails& d : s->myDetails) {
      for (double v : {d.myT_R, d.myT_P, d.myTheta, d.myk_r, d.myGM, d.myLambda, d.myAlpha_R, d.myAlpha_P})
        EXPECT_EQ(v, 0.0);
    }
  }
  for (const std::vector<double>* v : {&r.myHullGirderLoads.myM_WH_Lco, &r.myHullGirderLoads.myM_WH_Lco_fp05, &r.myHullGirderLoads.myM_SW_Fatigue_Lco})
    EXPECT_EQ(*v, std::vector<double>(4, 0.0));
  EXPECT_TRUE(r.myGeomGross.myOmega_N_map.empty());
  EXPECT_EQ(r.myGeomNet.myCG.Y(), 0.0);
  EXPECT_EQ(r.myModuli.myZ_AD_Net, 0.0);
  EXPECT_TRUE(r.myUltimate.myCurvatureMap.empty());
  EXPECT_EQ(r.myUltimate.myM_S_P, 0.0);
}

TEST(SM_Tech_SectionGeomResults, UnknownPointIsStoredWithZero)
{
  SM_Tech_SectionGeomResults g;
  EXPECT_EQ(g.omega_N(SM_GeomYZ_Point(1.0, 2.0)), 0.0);
  EXPECT_EQ(g.myOmega_N_map.size(), 1u);
  g.set_omega_N(SM_GeomYZ_Point(1.0, 2.0), 0.75);
  EXPECT_EQ(g.omega_N(SM_GeomYZ_Point(1.0, 2.0)), 0.75);
  // Points are told apart with the model's tolerance.
  EXPECT_EQ(g.omega_N(SM_GeomYZ_Point(1.00005, 2.0)), 0.75);
  EXPECT_EQ(g.omega_N(SM_GeomYZ_Point(1.0002, 2.0)), 0.0);
  EXPECT_EQ(g.myOmega_N_map.size(), 2u);
}

TEST(SM_Tech_SectionGeomResults, OnlyTheNumbersTravelWithACopy)
{
  SM_Tech_SectionGeomResults source;
  source.setId(4);
  source.myArea = 2.5;
  source.myCG = SM_GeomYZ_Point(0.0, 7.5);
  source.myI_omega_s = 123.0;
  source.myshear_center = SM_GeomYZ_Point(0.0, -2.0);
  source.set_omega_N(SM_GeomYZ_Point(3.0, 4.0), 1.5);

  const SM_Tech_SectionGeomResults copy(source);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.myArea, 2.5);
  EXPECT_EQ(copy.myCG.Z(), 7.5);
  EXPECT_EQ(copy.myI_omega_s, 123.0);
  EXPECT_EQ(copy.myshear_center.Z(), -2.0);
  EXPECT_TRUE(copy.myOmega_N_map.empty());

  SM_Tech_SectionGeomResults target;
  target.setId(9);
  target.set_omega_N(SM_GeomYZ_Point(-1.0, 0.0), -0.5);
  target = source;
  EXPECT_EQ(target.Id(), 9u);
  EXPECT_EQ(target.myArea, 2.5);
  EXPECT_EQ(target.myCG.Z(), 7.5);
  ASSERT_EQ(target.myOmega_N_map.size(), 1u);
  EXPECT_EQ(target.myOmega_N_map.begin()->first.Y(), -1.0);
  EXPECT_EQ(target.myOmega_N_map.begin()->second, -0.5);
}

TEST(SM_Tech_SectionResults, CopiesTravelMemberByMember)
{
  SM_Tech_SectionResults source;
  source.setId(3);
  source.myGeomNet.myK = 0.25;
  source.myGeomNet.set_omega_N(SM_GeomYZ_Point(1.0, 1.0), 2.0);
  source.myModuli.myZ_R_AB = 40.0;
  source.myUltimate.myCurvatureMap[1e-4] = {0.0, 8.5, 1.2e6};
  source.myUltimate.myM_UH = 1.2e6;
  source.myHullGirderLoads.myM_SW_Fatigue_Lco[3] = -750.0;
  source.myShipMotions_fat.myDetails[2].myGM = 4.5;
  source.myShipMotions_yield.myk_b = 1.0;

  const SM_Tech_SectionResults copy(source);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.myGeomNet.myK, 0.25);
  EXPECT_TRUE(copy.myGeomNet.myOmega_N_map.empty());
  EXPECT_EQ(copy.myModuli.myZ_R_AB, 40.0);
  ASSERT_EQ(copy.myUltimate.myCurvatureMap.count(1e-4), 1u);
  EXPECT_EQ(copy.myUltimate.myCurvatureMap.at(1e-4).z_NA, 8.5);
  EXPECT_EQ(copy.myUltimate.myM_UH, 1.2e6);
  EXPECT_EQ(copy.myHullGirderLoads.myM_SW_Fatigue_Lco[3], -750.0);
  EXPECT_EQ(copy.myShipMotions_fat.myDetails[2].myGM, 4.5);
  EXPECT_EQ(copy.myShipMotions_yield.myk_b, 1.0);

  SM_Tech_SectionResults target;
  target.setId(8);
  target.myGeomNet.set_omega_N(SM_GeomYZ_Point(5.0, 5.0), 3.0);
  target = source;
  EXPECT_EQ(target.Id(), 8u);
  EXPECT_EQ(target.myModuli.myZ_R_AB, 40.0);
  EXPECT_EQ(target.myGeomNet.omega_N(SM_GeomYZ_Point(5.0, 5.0)), 3.0);
  EXPECT_EQ(target.myGeomNet.myOmega_N_map.size(), 1u);
}

TEST(SM_Tech_UltResults, StepsAreWrittenAsTheirCurvatureOnly)
{
  SM_Tech_UltResults element;
  element.myCurvatureMap[2.5e-5] = {1.0, 2.0, 3.0};
  element.myCurvatureMap[-1e-4] = {4.0, 5.0, 6.0};
  SM_Tech_SectionUltResults section;
  section.myCurvatureMap[0.0] = {0.0, 9.25, 0.0};
  section.myCurvatureMap[0.000125] = {0.0, 9.5, 1.5e6};

  std::ostringstream out;
  for (const auto& step : element.myCurvatureMap)
    out << step;
  for (const auto& step : section.myCurvatureMap)
    out << step;
  EXPECT_EQ(out.str(), " -0.0001\n 2.5e-05\n 0\n 0.000125\n");

  SM_Tech_UltResults copy(element);
  EXPECT_EQ(copy.myCurvatureMap.size(), 2u);
  EXPECT_EQ(copy.myCurvatureMap.at(-1e-4).sigma, 6.0);
}

class OmegaDump : public ::testing::Test
{
protected:
  ScratchDir myDir;
};

TEST_F(OmegaDump, WritesOneLinePerPointInPointOrder)
{
  SM_Tech_SectionGeomResults g;
  g.set_omega_N(SM_GeomYZ_Point(2.0, 1.0), 1234567.0);
  g.set_omega_N(SM_GeomYZ_Point(-1.5, 3.0), 0.5);
  g.set_omega_N(SM_GeomYZ_Point(2.0, -0.25), -1e-07);
  g.set_omega_N(SM_GeomYZ_Point(0.0, 0.1 + 0.2), 0.0);
  const fs::path file = myDir / "omega.txt";
  g.dump_omega_N(file.c_str());
  EXPECT_EQ(ScratchDir::read(file), "(-1.5;3) : 0.5\r\n"
                        "(0;0.3) : 0\r\n"
                        "(2;-0.25) : -1e-07\r\n"
                        "(2;1) : 1.23457e+06\r\n");
  EXPECT_EQ(myDir.entries(), 1u);
}

TEST_F(OmegaDump, ReplacesEarlierContentAndWritesAnEmptyMapAsAnEmptyFile)
{
  const fs::path file = myDir / "omega.txt";
  {
    std::ofstream(file) << "earlier content, much longer than what follows\n";
  }
  SM_Tech_SectionGeomResults g;
  g.set_omega_N(SM_GeomYZ_Point(1.0, 1.0), 2.0);
  g.dump_omega_N(file.c_str());
  EXPECT_EQ(ScratchDir::read(file), "(1;1) : 2\r\n");

  SM_Tech_SectionGeomResults empty;
  empty.dump_omega_N(file.c_str());
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(ScratchDir::read(file), "");
  EXPECT_EQ(myDir.entries(), 1u);
}

TEST_F(OmegaDump, AFileThatCannotBeWrittenIsSilentlySkipped)
{
  SM_Tech_SectionGeomResults g;
  g.set_omega_N(SM_GeomYZ_Point(1.0, 1.0), 2.0);
  const fs::path missing = myDir / "no such folder" / "omega.txt";
  EXPECT_NO_THROW(g.dump_omega_N(missing.c_str()));
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_NO_THROW(g.dump_omega_N(nullptr));
  EXPECT_NO_THROW(g.dump_omega_N(""));
  EXPECT_EQ(myDir.entries(), 0u);
}

using SectionResultsRegistry = CleanRegistry;

TEST_F(SectionResultsRegistry, RegistersCopiesOfThePrototype)
{
  SM_Tech_SectionResults prototype;
  prototype.myModuli.myZ_AB_Net = 42.0;
  prototype.myGeomNet.set_omega_N(SM_GeomYZ_Point(0.0, 0.0), 1.0);
  SM_Tech_SectionResults* registered = SM::createObj(prototype, 4);
  EXPECT_EQ(registered->Id(), 4u);
  EXPECT_EQ(registered->myModuli.myZ_AB_Net, 42.0);
  EXPECT_TRUE(registered->myGeomNet.myOmega_N_map.empty());
  EXPECT_EQ(registered->myGeomNet.Id(), 0u);
  EXPECT_EQ(SM::createObj(prototype, 0)->Id(), 5u);
  EXPECT_EQ(SM::findObj(prototype, 4), registered);
  try {
    SM::findObj(prototype, 0);
    FAIL() << "no exception";
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), "Object not found in SM_Factory::findObjById (class SM_Tech_SectionResults, id = 0)");
  }
  EXPECT_EQ(SM::genericFindObject("class SM_Tech_SectionResults", 4), nullptr);
  EXPECT_EQ(SM::SectionResultsSet().size(), 2u);
}
} // namespace

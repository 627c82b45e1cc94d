// The hull girder ultimate strength manager on the prepared bulk carrier
// with net scantlings and the net moduli and inertia of its thin-walled
// section: the model's parameters, the design moments, the length below
// which the check is only informative, and the whole calculation.

#include "KVB_HullGirderLoadsManager.h"
#include "KVB_HullGirderUltimateStrengthManager.h"
#include "SM_GeomYZ.h"
#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"
#include "TestHelpers.h"
#include "ULT_Section.h"
#include "UltBulkCarrier.h"

#include <algorithm>
#include <cmath>

namespace {
// Opens the design-moment step to the tests.
class Probe : public KVB_HullGirderUltimateStrengthManager
{
public:
  using KVB_HullGirderUltimateStrengthManager::KVB_HullGirderUltimateStrengthManager;
  using KVB_HullGirderUltimateStrengthManager::perform_Ultimate_Strength_Check;
};

const char* const NotRequired = "The Ultimate Strength check is not required for ships lower than 150 meters in length";
} // namespace

class KVB_HullGirderUltimateStrengthManagerTest : public UltBulkCarrier
{
protected:
  void SetUp() override
  {
    UltBulkCarrier::SetUp();
    TrapScope traps;
    // The net moduli and inertia, as the net hull girder step stores them.
    TWS_Section net(KVB_Rules::Section_Net);
    TWS_SectionBuilder(&net, section(), SM_GeomYZ::Pi / 8);
    net.Init_Section();
    SM_Tech_SectionResults* r = section()->results();
    r->myModuli.myZ_AD_Net = net.Get_Z_AD(20.0, 20.0, 32.26);
    r->myModuli.myZ_AB_Net = net.Get_Z_AB(false);
    r->myGeomNet.myI_CG_y = net.Get_y_z_Inertiae(KVB_Rules::Area_E_Ref_Bend).first;
  }

  SM_Tech_SectionUltResults& ultimate() const { return section()->results()->myUltimate; }
};

TEST_F(KVB_HullGirderUltimateStrengthManagerTest, BuildsTheModelFromTheSectionAndItsNetResults)
{
  TrapScope traps;
  const KVB_HullGirderUltimateStrengthManager manager(&bsd, section());
  const SM_Tech_SectionResults* r = section()->results();
  const ULT_Section_Params& p = manager.ultSection->Get_Params();
  EXPECT_DOUBLE_EQ(p.D_mould, 20000.0);
  EXPECT_EQ(p.R_eH_Deck, 355.0);
  EXPECT_EQ(p.R_eH_Bottom, 315.0);
  EXPECT_EQ(p.E_Deck, 206000.0);
  EXPECT_EQ(p.E_Bottom, 206000.0);
  EXPECT_DOUBLE_EQ(p.Z_AD, r->myModuli.myZ_AD_Net * 1e9);
  EXPECT_DOUBLE_EQ(p.Z_AB, r->myModuli.myZ_AB_Net * 1e9);
  EXPECT_DOUBLE_EQ(p.I_CG_y, r->myGeomNet.myI_CG_y * 1e12);
  EXPECT_GT(p.Z_AD, 0.0);
  EXPECT_GT(manager.ultSection->Get_Elements().size(), 100u);
  EXPECT_NE(manager.ultBuilder, nullptr);
}

TEST_F(KVB_HullGirderUltimateStrengthManagerTest, PassesTheFailuresOfTheModelsConstruction)
{
  EXPECT_EQ(thrownText([&] { KVB_HullGirderUltimateStrengthManager(&bsd, nullptr); }),
            "Null SM Section found in ULT_SectionBuilder::ULT_SectionBuilder");
  section()->getPanelList().front()->clearResults();
  EXPECT_EQ(thrownText([&] { KVB_HullGirderUltimateStrengthManager(&bsd, section()); }), "No results found in SM_Tech_Panel::results");
}

TEST_F(KVB_HullGirderUltimateStrengthManagerTest, DesignMomentsAreTheExtremesOfTheSixCombinations)
{
  const struct
  {
    const char* what;
    double SW_H, SW_S, WV_H, WV_S, SW_H_F, SW_S_F; // inputs; the flooded ones as typed
    double H_I, S_I, H_F, S_F, H_P, S_P, UH, US;   // expected
  } cases[] = {
      {"intact governs; a sagging flooded moment typed positive", 1.0e6, -0.9e6, 2.0e6, -2.2e6, 0.5e6, 0.4e6, //
       3.74e6, -3.894e6, 2.662e6, -2.7632e6, 2.156e6, -2.1516e6, 3.74e6, -3.894e6},
      {"flooded governs", 0.0, 0.0, 1.0e6, -1.0e6, 3.0e6, -3.0e6, //
       1.32e6, -1.32e6, 4.356e6, -4.356e6, 0.528e6, -0.528e6, 4.356e6, -4.356e6},
      {"all six equal", 1.0e6, -1.0e6, 0.0, 0.0, 1.0e6, 1.0e6, //
       1.1e6, -1.1e6, 1.1e6, -1.1e6, 1.1e6, -1.1e6, 1.1e6, -1.1e6},
      {"no flooded moments", 1.0e6, -0.9e6, 2.0e6, -2.2e6, 0.0, 0.0, //
       3.74e6, -3.894e6, 1.1 * 0.96 * 2.0e6, -1.1 * 0.96 * 2.2e6, 2.156e6, -2.1516e6, 3.74e6, -3.894e6},
  };
  TrapScope traps;
  const Probe manager(&bsd, section());
  for (const auto& c : cases) {
    SM_Tech_HullGirderLoadsResults& loads = section()->results()->myHullGirderLoads;
    loads.myM_SW_H_Design = c.SW_H;
    loads.myM_SW_S_Design = c.SW_S;
    loads.myM_WV_H_Design = c.WV_H;
    loads.myM_WV_S_Design = c.WV_S;
    section()->getCalcParams().myM_SW_H_F = c.SW_H_F;
    section()->getCalcParams().myM_SW_S_F = c.SW_S_F;
    manager.perform_Ultimate_Strength_Check();

    const SM_Tech_SectionUltResults& u = ultimate();
    const double tol = 1e-6; // kN.m
    EXPECT_NEAR(u.myM_H_Intact, c.H_I, tol) << c.what;
    EXPECT_NEAR(u.myM_S_Intact, c.S_I, tol) << c.what;
    EXPECT_NEAR(u.myM_H_Flooded, c.H_F, tol) << c.what;
    EXPECT_NEAR(u.myM_S_Flooded, c.S_F, tol) << c.what;
    EXPECT_NEAR(u.myM_H_P, c.H_P, tol) << c.what;
    EXPECT_NEAR(u.myM_S_P, c.S_P, tol) << c.what;
    EXPECT_NEAR(u.myM_UH_Rules, c.UH, tol) << c.what;
    EXPECT_NEAR(u.myM_US_Rules, c.US, tol) << c.what;
  }
}

// The whole check, for a ship of exactly 150 m and one just shorter: only
// the shorter one is told the check is not required, and both are checked.
class KVB_HullGirderUltimateStrengthManagerRun : public KVB_HullGirderUltimateStrengthManagerTest,
                                                 public ::testing::WithParamInterface<double>
{
};

TEST_P(KVB_HullGirderUltimateStrengthManagerRun, StoresCapacitiesOfTheOrderOfTheYieldMomentAndTheDesignMoments)
{
  bsd.myL = GetParam();
  {
    TrapScope traps;
    KVB_HullGirderLoadsManager(&bsd, section()).Calc_HullGirderLoads();
    ML_Tracklog::GetInstance()->ClearHistory();
    const KVB_HullGirderUltimateStrengthManager manager(&bsd, section());
    manager.CalcUltimateStrength();
  }

  const auto infos = logged(ML_MSG_INFO);
  EXPECT_EQ(std::count(infos.begin(), infos.end(), NotRequired), GetParam() < 150.0 ? 1 : 0);
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());

  // First yield at deck and bottom, kN.m (m3 x N/mm2 = 1000 kN.m).
  const SM_Tech_SectionResults* r = section()->results();
  const double M_Y = 1000.0 * std::min(r->myModuli.myZ_AD_Net * 355.0, r->myModuli.myZ_AB_Net * 315.0);
  const SM_Tech_SectionUltResults& u = ultimate();
  EXPECT_GT(u.myM_UH, 0.5 * M_Y);
  EXPECT_LT(u.myM_UH, 1.5 * M_Y);
  EXPECT_LT(u.myM_US, -0.5 * M_Y);
  EXPECT_GT(u.myM_US, -1.5 * M_Y);
  EXPECT_GT(u.myCurv_UH, 0.0);
  EXPECT_LT(u.myCurv_US, 0.0);
  // The curve, from zero curvature, holds both peaks.
  ASSERT_GT(u.myCurvatureMap.size(), 100u);
  EXPECT_EQ(u.myCurvatureMap.count(0.0), 1u);
  EXPECT_DOUBLE_EQ(u.myCurvatureMap.at(u.myCurv_UH).M, u.myM_UH);
  EXPECT_DOUBLE_EQ(u.myCurvatureMap.at(u.myCurv_US).M, u.myM_US);
  // Every longitudinal has its own curve.
  forEachLongStiffener([](SM_Tech_LongStiffener* s) { EXPECT_FALSE(s->results()->UltResults().empty()) << "longitudinal " << s->Id(); });
  // The design moments of the hull-girder loads.
  const SM_Tech_HullGirderLoadsResults& loads = r->myHullGirderLoads;
  EXPECT_GT(u.myM_UH_Rules, 0.0);
  EXPECT_LT(u.myM_US_Rules, 0.0);
  EXPECT_NEAR(u.myM_H_Intact, (loads.myM_WV_H_Design * 1.2 + loads.myM_SW_H_Design) * 1.1, 1e-6);
  EXPECT_DOUBLE_EQ(u.myM_UH_Rules, std::max({u.myM_H_Intact, u.myM_H_Flooded, u.myM_H_P}));
  EXPECT_DOUBLE_EQ(u.myM_US_Rules, std::min({u.myM_S_Intact, u.myM_S_Flooded, u.myM_S_P}));
}

INSTANTIATE_TEST_SUITE_P(Lengths, KVB_HullGirderUltimateStrengthManagerRun, ::testing::Values(150.0, 149.99));

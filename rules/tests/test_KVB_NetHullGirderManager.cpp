// The net hull girder manager: what its constructor copies and checks, and
// its strength checks on the prepared bulk carrier.

#include "FO_C.h"
#include "KVB_HullGirderLoadsManager.h"
#include "KVB_NetHullGirderManager.h"
#include "PreparedBulkCarrier.h"
#include "TWS_Section.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

namespace
{
class NetHullGirderManager : public PreparedBulkCarrier
{
protected:
  SM_Tech_HullGirderLoadsResults& loads() const { return section()->results()->myHullGirderLoads; }
  void runLoads() { KVB_HullGirderLoadsManager(&bsd, section()).Calc_HullGirderLoads(); }
};

TEST_F(NetHullGirderManager, CopiesLoadsDraughtsAndBuildsNetModels)
{
  TrapScope traps;
  runLoads();
  section()->getCalcParams().myM_SW_3 = 1234.0;
  KVB_NetHullGirderManager m(&bsd, section());
  EXPECT_EQ(m.M_SW_H_Design, loads().myM_SW_H_Design);
  EXPECT_EQ(m.M_SW_S_Design, loads().myM_SW_S_Design);
  EXPECT_EQ(m.M_WV_H_Design, loads().myM_WV_H_Design);
  EXPECT_EQ(m.M_WV_S_Design, loads().myM_WV_S_Design);
  EXPECT_EQ(m.M_SW_Third, 1234.0);
  EXPECT_EQ(m.Q_WV_Pos_Rule, loads().myQ_WV_Pos_Rule);
  EXPECT_EQ(m.Q_WV_Neg_Rule, loads().myQ_WV_Neg_Rule);
  EXPECT_EQ(m.Q_SW_Design, 4.2e4);
  EXPECT_EQ(m.Q_SW_0, 4.2e4);
  EXPECT_EQ(m.L, 217.0);
  EXPECT_EQ(m.x, 108.5);
  EXPECT_EQ(m.C_B, 0.86);
  EXPECT_EQ(m.B, 32.26);
  EXPECT_EQ(m.T_LC, (KVB_NetHullGirderManager::PerLoadingCond{14.2, 14.2, 7.2, 9.6}));
  for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco) {
    EXPECT_EQ(m.M_WH_Lco[lco], loads().myM_WH_Lco[lco]);
    EXPECT_EQ(m.M_SW_Fatigue_Lco[lco], loads().myM_SW_Fatigue_Lco[lco]);
    EXPECT_EQ(m.M_WH_Fatigue_Lco[lco], loads().myM_WH_Lco_fp05[lco]);
  }
  EXPECT_NE(m.M_WH_Lco[SM_Tech::lco_NB], m.M_WH_Lco[SM_Tech::lco_HB]);
  EXPECT_EQ(m.M_WV_H_Fatigue, loads().myM_WV_H_fp05);
  EXPECT_EQ(m.M_WV_S_Fatigue, loads().myM_WV_S_fp05);
  ASSERT_NE(m.coarseSection, nullptr);
  ASSERT_NE(m.fineSection, nullptr);
  EXPECT_NE(m.coarseBuilder, nullptr);
  EXPECT_NE(m.fineBuilder, nullptr);
  EXPECT_EQ(m.coarseSection->Get_Corrosion_Type(), KVB_Rules::Section_Net);
  EXPECT_EQ(m.fineSection->Get_Corrosion_Type(), KVB_Rules::Section_Net);
  // The fine model follows the bilge arc more closely.
  EXPECT_GT(m.fineSection->Get_LinkList().size(), m.coarseSection->Get_LinkList().size());
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
}

TEST_F(NetHullGirderManager, RuleStillWaterShearForceWhenNoneIsGiven)
{
  runLoads();
  loads().myQ_SW_Design = 0.0;
  KVB_NetHullGirderManager m(&bsd, section());
  EXPECT_DOUBLE_EQ(m.Q_SW_0, 30.0 * FO_C(217.0)() * 217.0 * 32.26 * (0.86 + 0.7) * 1e-2);
}

TEST_F(NetHullGirderManager, RefusesNegativeDraughtsAndWarnsOfZeroOnes)
{
  runLoads();
  for (double SM_BSD::*draught : {&SM_BSD::myT_S, &SM_BSD::myT_B_HB, &SM_BSD::myT_B_NB}) {
    SM_BSD b = bsd;
    b.*draught = -1.0;
    EXPECT_EQ(thrownText([&] { KVB_NetHullGirderManager m(&b, section()); }), "Invalid draught in KVB_NetHullGirderManager");
  }
  SM_BSD b = bsd;
  b.myT_S = b.myT_B_HB = b.myT_B_NB = 0.0;
  KVB_NetHullGirderManager m(&b, section());
  EXPECT_EQ(logged(ML_MSG_WARNING), (std::vector<std::string>{"Scantling draught found == 0.0 in _Init",
                                                              "Heavy Ballast draught found == 0.0 in KVB_NetHullGirderManager",
                                                              "Normal Ballast draught found == 0.0 in KVB_NetHullGirderManager"}));
  EXPECT_EQ(m.T_LC, (KVB_NetHullGirderManager::PerLoadingCond{0.0, 0.0, 0.0, 0.0}));
}

TEST_F(NetHullGirderManager, RefusesMissingShipDataOrSection)
{
  EXPECT_EQ(thrownText([&] { KVB_NetHullGirderManager m(nullptr, section()); }), "Pointer to tech section not initialized in KVB_Manager");
  EXPECT_EQ(thrownText([&] { KVB_NetHullGirderManager m(&bsd, nullptr); }), "Pointer to tech section not initialized in KVB_Manager");
}
} // namespace

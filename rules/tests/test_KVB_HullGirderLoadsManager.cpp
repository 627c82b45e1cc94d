// Hull-girder loads at the midship section of the prepared Panamax bulk
// carrier (L 217 m, B 32.26 m, C_B 0.86, x = 0.5 L), against the published
// rule formulas.

#include "KVB_HullGirderLoadsManager.h"
#include "PreparedBulkCarrier.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <cmath>

class HullGirderLoadsManager : public PreparedBulkCarrier
{
protected:
  SM_Tech_HullGirderLoadsResults& run()
  {
    {
      TrapScope traps;
      KVB_HullGirderLoadsManager(&bsd, section()).Calc_HullGirderLoads();
    }
    return section()->results()->myHullGirderLoads;
  }
  SM_Tech_SectionCalcParams& params() { return section()->getCalcParams(); }

  const double L = 217.0, B = 32.26, C_B = 0.86;
  const double C = iacsC(L);
  // Rule values at midship (F_M = 1, F_Q = 0.7 both ways since m > 1 gives
  // 0.7 in the middle interval).
  const double M_WV_H = 190.0 * C * L * L * B * C_B * 1e-3;
  const double M_WV_S = 110.0 * C * L * L * B * (C_B + 0.7) * 1e-3;
  const double Q_WV = 30.0 * 0.7 * C * L * B * (C_B + 0.7) * 1e-2;
  const double P_H = 175.0 * C * L * L * B * (C_B + 0.7) * 1e-3 - M_WV_H;
  const double P_S = 175.0 * C * L * L * B * (C_B + 0.7) * 1e-3 - M_WV_S;
  double M_WH(double f_p, double T) const { return (0.3 + L / 2000.0) * f_p * C * L * L * T * C_B; }
};

TEST_F(HullGirderLoadsManager, RuleLoadsAtMidshipWithoutATrap)
{
  ASSERT_DOUBLE_EQ(section()->getProperties().myLongLocation, 0.5 * L);
  const SM_Tech_HullGirderLoadsResults& r = run();
  EXPECT_NEAR(r.myM_WV_H_Design, M_WV_H, 1e-6);
  EXPECT_NEAR(r.myM_WV_H_Design, 2480664.40, 0.01);
  EXPECT_NEAR(r.myM_WV_S_Design, -M_WV_S, 1e-6);
  EXPECT_NEAR(r.myQ_WV_Pos_Rule, Q_WV, 1e-6);
  EXPECT_NEAR(r.myQ_WV_Neg_Rule, -Q_WV, 1e-6);
  EXPECT_EQ(r.myQ_SW_Design, 4.2e4);
  EXPECT_NEAR(r.myM_SW_H_Prelim, P_H, 1e-6);
  EXPECT_NEAR(r.myM_SW_S_Prelim, -P_S, 1e-6);
  EXPECT_NEAR(r.myM_SW_H_PrelimAtX, P_H, 1e-6); // full value between 0.3 L and 0.7 L
  EXPECT_NEAR(r.myM_SW_S_PrelimAtX, -P_S, 1e-6);
  // Ship's own moments distributed to midship: unchanged there.
  EXPECT_DOUBLE_EQ(r.myM_SW_H_BsdAtX, 1.35e6);
  EXPECT_DOUBLE_EQ(r.myM_SW_S_BsdAtX, 1.18e6);
  EXPECT_DOUBLE_EQ(r.myM_SW_H_Design, 1.35e6);
  EXPECT_DOUBLE_EQ(r.myM_SW_S_Design, -1.18e6);
  EXPECT_NEAR(r.myM_WH_Rule, M_WH(1.0, 14.2), 1e-6);
  const double T[] = {14.2, 14.2, 7.2, 9.6};
  for (int lco = 0; lco < 4; ++lco) {
    EXPECT_NEAR(r.myM_WH_Lco[lco], M_WH(1.0, T[lco]), 1e-6) << lco;
    EXPECT_NEAR(r.myM_WH_Lco_fp05[lco], M_WH(0.5, T[lco]), 1e-6) << lco;
  }
  EXPECT_NEAR(r.myM_WV_H_fp05, 0.5 * M_WV_H, 1e-6);
  EXPECT_NEAR(r.myM_WV_S_fp05, 0.5 * M_WV_S, 1e-6);
  // Rule fatigue moments at midship: half the hogging design moment
  // negated, the sagging one for full load alternate and normal ballast, and
  // the heavy-ballast distribution -3.5 S (0.7 - 0.5).
  EXPECT_DOUBLE_EQ(r.myM_SW_Fatigue_Lco[0], -0.5 * 1.35e6);
  EXPECT_DOUBLE_EQ(r.myM_SW_Fatigue_Lco[1], 1.18e6);
  EXPECT_DOUBLE_EQ(r.myM_SW_Fatigue_Lco[2], 1.18e6);
  EXPECT_NEAR(r.myM_SW_Fatigue_Lco[3], -3.5 * 1.18e6 * 0.2, 1e-6);
}

TEST_F(HullGirderLoadsManager, SectionValuesWhenTheRuleSwitchesAreClear)
{
  params().myBsdStillWaterBM = false;
  params().myRuleWaveBM = false;
  params().myRuleFatigueBM = false;
  params().myM_SW_H = -9.0e5; // signs are forced
  params().myM_SW_S = 8.0e5;
  params().myM_WV_H = -2.0e6;
  params().myM_WV_S = 2.1e6;
  params().my_usr_M_S_Fatigue = {1.0e5, -2.0e5, 3.0e5, -4.0e5};
  params().my_usr_HogSag_Fatigue = {0, 1, 2, 1};
  const SM_Tech_HullGirderLoadsResults& r = run();
  EXPECT_EQ(r.myM_SW_H_Design, 9.0e5);
  EXPECT_EQ(r.myM_SW_S_Design, -8.0e5);
  EXPECT_EQ(r.myM_SW_H_BsdAtX, 9.0e5);
  EXPECT_EQ(r.myM_SW_S_BsdAtX, 8.0e5);
  EXPECT_EQ(r.myM_WV_H_Design, 2.0e6);
  EXPECT_EQ(r.myM_WV_S_Design, -2.1e6);
  EXPECT_NEAR(r.myM_WV_H_fp05, 0.5 * M_WV_H, 1e-6); // fatigue wave moments stay rule values
  const double expected[] = {1.0e5, -2.0e5, 3.0e5, -4.0e5};
  for (int lco = 0; lco < 4; ++lco)
    EXPECT_EQ(r.myM_SW_Fatigue_Lco[lco], expected[lco]) << lco;
}

TEST_F(HullGirderLoadsManager, MissingStillWaterMomentsFallBackToThePreliminaryRuleValues)
{
  params().myBsdStillWaterBM = false;
  params().myM_SW_H = 0.0;
  params().myM_SW_S = 0.0;
  const SM_Tech_HullGirderLoadsResults& r = run();
  EXPECT_EQ(r.myM_SW_H_BsdAtX, 0.0);
  EXPECT_NEAR(r.myM_SW_H_Design, P_H, 1e-6);
  EXPECT_NEAR(r.myM_SW_S_Design, -P_S, 1e-6);
}

TEST_F(HullGirderLoadsManager, ShipBehaviourClearsTheOtherDesignMoment)
{
  struct Case { int behaviour; double hog, sag; };
  for (const Case& c : {Case{1, 0.0, -1.18e6}, Case{2, 1.35e6, 0.0}, Case{0, 1.35e6, -1.18e6}}) {
    bsd.myShipBehaviour = c.behaviour;
    const SM_Tech_HullGirderLoadsResults& r = run();
    EXPECT_EQ(r.myM_SW_H_Design, c.hog) << c.behaviour;
    EXPECT_EQ(r.myM_SW_S_Design, c.sag) << c.behaviour;
    EXPECT_DOUBLE_EQ(r.myM_SW_H_BsdAtX, 1.35e6) << c.behaviour;
    EXPECT_DOUBLE_EQ(r.myM_SW_S_BsdAtX, 1.18e6) << c.behaviour;
  }
}

TEST_F(HullGirderLoadsManager, AwayFromMidshipTheFactorsAndDistributionsApply)
{
  const double x = 0.15 * L;
  section()->getProperties().myLongLocation = x;
  const SM_Tech_HullGirderLoadsResults& r = run();
  const double F_M = 2.5 * 0.15;
  const double m = 190.0 * C_B / (110.0 * (C_B + 0.7));
  EXPECT_NEAR(r.myM_WV_H_Design, F_M * M_WV_H, 1e-6);
  EXPECT_NEAR(r.myQ_WV_Pos_Rule, 4.6 * m * 0.15 * Q_WV / 0.7, 1e-6);
  EXPECT_NEAR(r.myQ_WV_Neg_Rule, -4.6 * 0.15 * Q_WV / 0.7, 1e-6);
  const double d = 0.2 + 0.8 * 0.15 / 0.3; // rule distribution at 0.15 L
  EXPECT_NEAR(r.myM_SW_H_BsdAtX, d * 1.35e6, 1e-6);
  const double H = r.myM_SW_H_Design;
  EXPECT_NEAR(r.myM_SW_Fatigue_Lco[3], 0.399 * H, 1e-6);
  EXPECT_NEAR(r.myM_SW_Fatigue_Lco[0], -0.5 * d * H, 1e-6);
}

TEST_F(HullGirderLoadsManager, FailuresGiveTheFormulaTextsAndKeepEarlierValues)
{
  section()->getProperties().myLongLocation = 1.2 * L; // beyond the ship
  EXPECT_EQ(thrownText([&] { run(); }), "x is out of range in FO_M_SW_Rule_Distribution calculation");
  section()->getProperties().myLongLocation = -1.0;
  EXPECT_EQ(thrownText([&] { run(); }), "x is found < 0.0 in F_M calculation");
  section()->getProperties().myLongLocation = 0.5 * L;
  bsd.myCB = 0.0;
  EXPECT_EQ(thrownText([&] { run(); }), "C_B is found <= 0.0 in M_WV_H calculation");
  bsd.myCB = C_B;
  bsd.myL = 0.0;
  EXPECT_EQ(thrownText([&] { run(); }), "L is found <= 0.0 in C calculation");
  bsd.myL = L;
  bsd.myT_B_NB = -1.0;
  EXPECT_EQ(thrownText([&] { run(); }), "T_LC is found < 0.0 in M_WH calculation");
  EXPECT_EQ(section()->results()->myHullGirderLoads.myQ_WV_Pos_Rule, 0.0); // not reached
  EXPECT_NEAR(section()->results()->myHullGirderLoads.myM_WV_H_Design, M_WV_H, 1e-6); // stored before
  EXPECT_EQ(thrownText([] { KVB_HullGirderLoadsManager(nullptr, nullptr); }), "Pointer to tech section not initialized in KVB_Manager");
}

// Per-load-case value records: defaults, comparisons, totals and copies.

#include "SM_Tech_DeckLoad.h"
#include "SM_Tech_LoadResults_BuckEpp.h"
#include "SM_Tech_LoadResults_BuckLS.h"
#include "SM_Tech_LoadResults_BuckTS.h"
#include "SM_Tech_LoadResults_HG.h"
#include "SM_Tech_LoadResults_P.h"
#include "SM_Tech_LoadResults_PLengths.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

namespace
{
// Distinct addresses standing for compartments; never dereferenced.
SM_Tech_Compartment* loadCompartment(int n) { return reinterpret_cast<SM_Tech_Compartment*>(0x1000 * n); }

SM_Tech_OneSidePressures pressures(double ps, double pw)
{
  SM_Tech_OneSidePressures p;
  p.myPs = ps;
  p.myPw = pw;
  return p;
}

TEST(SM_Tech_PressureInfo, EqualWhenAllThreeSourcesAreTheSame)
{
  SM_Tech_DeckLoad load(0.0, 1.0, static_cast<SM_Tech::deckLoadType_e>(1), 10.0);
  SM_Tech_PressureInfo a;
  EXPECT_EQ(a.mypSrcPrinc, nullptr);
  EXPECT_EQ(a.mypSrcAddit, nullptr);
  EXPECT_EQ(a.mypDeckLoad, nullptr);
  a.mypSrcPrinc = loadCompartment(1);
  a.mypSrcAddit = loadCompartment(2);
  a.mypDeckLoad = &load;
  SM_Tech_PressureInfo b(a);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);

  SM_Tech_PressureInfo principal = a, subtracted = a, deck = a;
  principal.mypSrcPrinc = loadCompartment(3);
  subtracted.mypSrcAddit = nullptr;
  deck.mypDeckLoad = nullptr;
  for (const SM_Tech_PressureInfo* other : {&principal, &subtracted, &deck}) {
    EXPECT_FALSE(a == *other);
    EXPECT_TRUE(a != *other);
  }
}

// The results hold a pressure record for every load case, loading condition
// and side of every member: a table of virtual functions in each would be a
// third of its memory.
static_assert(!std::is_polymorphic_v<SM_Tech_PressureInfo> && !std::is_polymorphic_v<SM_Tech_OneSidePressures>);
static_assert(sizeof(SM_Tech_OneSidePressures) == 2 * sizeof(double) + 3 * sizeof(void*));

TEST(SM_Tech_OneSidePressures, EqualityLooksAtThePressuresOnlyWithinOneHundredMillionth)
{
  SM_Tech_OneSidePressures a = pressures(12.0, 3.5);
  a.myOrigin.mypSrcPrinc = loadCompartment(1);
  SM_Tech_OneSidePressures b = pressures(12.0 + 1e-9, 3.5 - 1e-9);
  b.myOrigin.mypSrcPrinc = loadCompartment(2);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);

  struct Case
  {
    double ps, pw;
  } unequal[] = {{1e-8, 0.0}, {0.0, 1e-8}, {-1e-8, 0.0}, {2e-8, 0.0}, {std::numeric_limits<double>::quiet_NaN(), 0.0}};
  for (const Case& c : unequal) {
    const SM_Tech_OneSidePressures zero = pressures(0.0, 0.0);
    const SM_Tech_OneSidePressures off = pressures(c.ps, c.pw);
    EXPECT_FALSE(zero == off) << c.ps << " " << c.pw;
    EXPECT_TRUE(zero != off) << c.ps << " " << c.pw;
  }
}

TEST(SM_Tech_LoadResults_P, TotalsPerSide)
{
  SM_Tech_LoadResults_P p;
  EXPECT_EQ(p.p_tot_left(), 0.0);
  EXPECT_EQ(p.p_tot_right(), 0.0);
  p.myLeft = pressures(10.0, 2.5);
  p.myRight = pressures(-4.0, 1.0);
  EXPECT_DOUBLE_EQ(p.myLeft.p_tot(), 12.5);
  EXPECT_DOUBLE_EQ(p.p_tot_left(), 12.5);
  EXPECT_DOUBLE_EQ(p.p_tot_right(), -3.0);
}

TEST(SM_Tech_LoadResults, DefaultsAreZeroNullAndNotDetermined)
{
  const SM_Tech_LoadResults_HG hg;
  EXPECT_EQ(hg.mysigma, 0.0);
  EXPECT_EQ(hg.mytau, 0.0);

  const SM_Tech_LoadResults_PLengths lengths;
  EXPECT_EQ(lengths.myLeft.myL1s, 0.0);
  EXPECT_EQ(lengths.myLeft.myL1w, 0.0);
  EXPECT_EQ(lengths.myRight.myL1s, 0.0);
  EXPECT_EQ(lengths.myRight.myL1w, 0.0);

  const SM_Tech_LoadResults_BuckEpp epp;
  EXPECT_EQ(epp.mydeflCond, 2);
  EXPECT_EQ(epp.mycomb, 2);
  EXPECT_EQ(epp.RatioComb(), 0.0);
  for (double v : {epp.myratio_sigma, epp.myratio_tau, epp.mysigma_A, epp.mysigma_R, epp.mytau_A, epp.mytau_R, epp.mykappa_x, epp.mye_1,
                   epp.mykappa_tau, epp.mye_3})
    EXPECT_EQ(v, 0.0);

  const SM_Tech_LoadResults_BuckTS ts;
  EXPECT_EQ(ts.mydeflCond, 2);
  EXPECT_EQ(ts.mypOneSideP, nullptr);
  for (double v : {ts.myratio_bend, ts.mysigma_a_A, ts.mysigma_b_A, ts.mytau_A, ts.mysigma_R, ts.myratio_tors, ts.mysigma_tors_A, ts.mysigma_tors_R,
                   ts.mykappa_T, ts.mysigma_A, ts.mypsi_A})
    EXPECT_EQ(v, 0.0);
  EXPECT_EQ(SM_Tech_LoadResults_BuckLS().mydeflCond, 2);

  for (const SM_Tech_Object* record : std::initializer_list<const SM_Tech_Object*>{&hg, &lengths, &epp, &ts})
    EXPECT_FALSE(record->isValid());
}

TEST(SM_Tech_LoadResults, StiffenerRecordIsNeverMadeOnItsOwn)
{
  EXPECT_TRUE(std::is_abstract_v<SM_Tech_LoadResults_BuckStiff>);
  EXPECT_FALSE(std::is_abstract_v<SM_Tech_LoadResults_BuckLS>);
  EXPECT_FALSE(std::is_abstract_v<SM_Tech_LoadResults_BuckTS>);
}

TEST(SM_Tech_LoadResults_BuckEpp, RatioCombIsTheSumOfTheTwoRatios)
{
  SM_Tech_LoadResults_BuckEpp epp;
  epp.myratio_sigma = 0.625;
  epp.myratio_tau = 0.25;
  EXPECT_DOUBLE_EQ(epp.RatioComb(), 0.875);
}

TEST(SM_Tech_LoadResults, CopiesCarryEveryFieldButNeverTheId)
{
  SM_Tech_OneSidePressures governing = pressures(30.0, 5.0);
  SM_Tech_LoadResults_BuckTS source;
  source.setId(9);
  source.myratio_bend = 0.9;
  source.mysigma_a_A = -120.0;
  source.mypOneSideP = &governing;
  source.myratio_tors = 0.4;
  source.mykappa_T = 0.8;
  source.mydeflCond = 1;
  source.mysigma_A = -45.0;
  source.mypsi_A = 0.5;

  const SM_Tech_LoadResults_BuckTS copy(source);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.myratio_bend, 0.9);
  EXPECT_EQ(copy.mysigma_a_A, -120.0);
  EXPECT_EQ(copy.mypOneSideP, &governing);
  EXPECT_EQ(copy.myratio_tors, 0.4);
  EXPECT_EQ(copy.mykappa_T, 0.8);
  EXPECT_EQ(copy.mydeflCond, 1);
  EXPECT_EQ(copy.mysigma_A, -45.0);
  EXPECT_EQ(copy.mypsi_A, 0.5);

  SM_Tech_LoadResults_BuckTS target;
  target.setId(3);
  target = source;
  EXPECT_EQ(target.Id(), 3u);
  EXPECT_EQ(target.mypOneSideP, &governing);
  EXPECT_EQ(target.mypsi_A, 0.5);
  target = target;
  EXPECT_EQ(target.Id(), 3u);
  EXPECT_EQ(target.mysigma_A, -45.0);

  SM_Tech_LoadResults_P p;
  p.setId(5);
  p.myLeft = pressures(1.0, 2.0);
  p.myLeft.myOrigin.mypSrcPrinc = loadCompartment(4);
  p.myRight = pressures(3.0, 4.0);
  const SM_Tech_LoadResults_P pCopy(p);
  EXPECT_EQ(pCopy.Id(), 0u);
  EXPECT_EQ(pCopy.myLeft.myOrigin.mypSrcPrinc, loadCompartment(4));
  EXPECT_EQ(pCopy.p_tot_left(), 3.0);
  EXPECT_EQ(pCopy.p_tot_right(), 7.0);

  SM_Tech_LoadResults_BuckEpp epp;
  epp.setId(8);
  epp.myratio_sigma = 0.3;
  epp.mycomb = 0;
  SM_Tech_LoadResults_BuckEpp eppTarget;
  eppTarget = epp;
  EXPECT_EQ(eppTarget.Id(), 0u);
  EXPECT_EQ(eppTarget.myratio_sigma, 0.3);
  EXPECT_EQ(eppTarget.mycomb, 0);
  EXPECT_EQ(eppTarget.mydeflCond, 2);
}
} // namespace

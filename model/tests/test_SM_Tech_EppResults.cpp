// Plate panel results: per-strake entries and their failures, entry creation
// and reset, slot layout, kappa x, copies.

#include "FailureText.h"
#include "SM_Tech_EppResults.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;

// Distinct addresses standing for strakes and compartments; never dereferenced.
const SM_Tech_Strake* strake(int n)
{
  return reinterpret_cast<const SM_Tech_Strake*>(0x1000 * n);
}
SM_Tech_Compartment* compartment(int n)
{
  return reinterpret_cast<SM_Tech_Compartment*>(0x2000 * n);
}

// Every per-strake accessor called for strake s, with the text it throws
// when s has no entry.
std::vector<std::pair<std::function<void()>, std::string>> perStrakeAccessors(SM_Tech_EppResults& r, const SM_Tech_Strake* s)
{
  const Lca lca = SM_Tech::lca_F2;
  const Lco lco = SM_Tech::lco_NB;
  return {
      {[&r, s] { r.HGLoads_A_Gross_yield(s); }, "Cannot find strake in HGLoads_A_Gross_yield"},
      {[&r, s] { r.HGLoads_A_Net_yield(s); }, "Cannot find strake in HGLoads_A_Net_yield"},
      {[&r, s] { r.t_R_Net_min(s); }, "Cannot find strake in t_R_Net_min"},
      {[&r, s] { r.t_R_Net_GRAB(s); }, "Cannot find strake in t_R_Net_GRAB"},
      {[&r, s] { r.t_R_Net_yielding_map(s); }, "Cannot find strake in t_R_Net_yielding_map"},
      {[&r, s] { r.pOneSideP_Net_Local_yield_map(s); }, "Cannot find strake in pOneSideP_Net_Local_yield_map"},
      {[&r, s] { r.lca_Net_Local_yield_map(s); }, "Cannot find strake in lca_Net_Local_yield_map"},
      {[&r, s] { r.lco_Net_Local_yield_map(s); }, "Cannot find strake in lco_Net_Local_yield_map"},
      {[&r, s] { r.PressureCond_Net_Local_yield_map(s); }, "Cannot find strake in PressureCond_Net_Local_yield_map"},
      {[&r, s, lca, lco] { r.HGLoads_Hogging_yielding_vect(s, lca, lco); }, "Cannot find strake in HGLoads_Hogging_yielding_vect"},
      {[&r, s, lca, lco] { r.HGLoads_Sagging_yielding_vect(s, lca, lco); }, "Cannot find strake in HGLoads_Sagging_yielding_vect"},
      {[&r, s, lca, lco] { r.PressureLoadsIntact_yielding_vect(s, lca, lco); }, "Cannot find strake in PressureLoadsIntact_yielding_vect"},
      {[&r, s, lca, lco] { r.PressureLoadsFlooding_yielding_vect(s, lca, lco); },
       "Cannot find strake in PressureLoadsFlooding_yielding_vect"},
      {[&r, s, lca, lco] { r.OneSidePressuresUniformC_yielding_vect(s, lca, lco); }, "Cannot find strake in OneSidePressuresUniformC_vect"},
      {[&r, s, lca, lco] { r.OneSidePressuresIntact_yielding_vect(s, lca, lco); },
       "Cannot find strake in OneSidePressuresIntact_yielding_vect"},
      {[&r, s, lca, lco] { r.OneSidePressuresFlooding_yielding_vect(s, lca, lco); },
       "Cannot find strake in OneSidePressuresFlooding_yielding_vect"},
      {[&r, s, lca, lco] { r.t_R_Net_Intact_yielding_vect(s, lca, lco); }, "Cannot find strake in t_R_Net_Intact_yielding_vect"},
      {[&r, s, lca, lco] { r.t_R_Net_Flooding_yielding_vect(s, lca, lco); }, "Cannot find strake in t_R_Net_Flooding_yielding_vect"},
      {[&r, s, lca, lco] { r.t_R_Net_UniformC_yielding_vect(s, lca, lco); }, "Cannot find strake in t_R_Net_UniformC_yielding_vect"},
      {[&r, s, lca, lco] { r.Reset_PressureLoadsIntact_yielding_vect(s, lca, lco, true, true); },
       "Cannot find strake in PressureLoadsIntact_yielding_vect"},
      {[&r, s, lca, lco] { r.Reset_PressureLoadsFlooding_yielding_vect(s, lca, lco, false, false); },
       "Cannot find strake in PressureLoadsFlooding_yielding_vect"},
  };
}

void initAll(SM_Tech_EppResults& r, const SM_Tech_Strake* s)
{
  r.init_HGLoads_yielding(s);
  r.init_PressureLoads_yielding(s);
  r.init_t_R_Net_yielding(s);
  r.init_t_R_Net_min(s);
  r.init_t_R_Net_GRAB(s);
}

TEST(SM_Tech_EppResults, EveryPerStrakeAccessorNamesItselfWhenTheStrakeHasNoEntry)
{
  SM_Tech_EppResults r;
  for (const auto& [call, text] : perStrakeAccessors(r, strake(1)))
    EXPECT_EQ(failureText(call), text);

  // Entries of one strake do not answer for another.
  initAll(r, strake(1));
  for (const auto& [call, text] : perStrakeAccessors(r, strake(1)))
    EXPECT_EQ(failureText(call), "<no failure>") << text;
  for (const auto& [call, text] : perStrakeAccessors(r, strake(2)))
    EXPECT_EQ(failureText(call), text);
}

TEST(SM_Tech_EppResults, EachInitCreatesOnlyItsOwnEntries)
{
  struct Case
  {
    const char* name;
    void (SM_Tech_EppResults::*init)(const SM_Tech_Strake*);
    std::vector<std::string> created; // texts of the accessors that answer afterwards
  };
  const std::vector<Case> cases = {
      {"HG",
       &SM_Tech_EppResults::init_HGLoads_yielding,
       {"Cannot find strake in HGLoads_A_Gross_yield", "Cannot find strake in HGLoads_A_Net_yield",
        "Cannot find strake in HGLoads_Hogging_yielding_vect", "Cannot find strake in HGLoads_Sagging_yielding_vect"}},
      {"pressures",
       &SM_Tech_EppResults::init_PressureLoads_yielding,
       {"Cannot find strake in PressureLoadsIntact_yielding_vect", "Cannot find strake in PressureLoadsFlooding_yielding_vect",
        "Cannot find strake in OneSidePressuresUniformC_vect", "Cannot find strake in OneSidePressuresIntact_yielding_vect",
        "Cannot find strake in OneSidePressuresFlooding_yielding_vect"}},
      {"yielding thickness",
       &SM_Tech_EppResults::init_t_R_Net_yielding,
       {"Cannot find strake in t_R_Net_yielding_map", "Cannot find strake in pOneSideP_Net_Local_yield_map",
        "Cannot find strake in lca_Net_Local_yield_map", "Cannot find strake in lco_Net_Local_yield_map",
        "Cannot find strake in PressureCond_Net_Local_yield_map", "Cannot find strake in t_R_Net_Intact_yielding_vect",
        "Cannot find strake in t_R_Net_Flooding_yielding_vect", "Cannot find strake in t_R_Net_UniformC_yielding_vect"}},
      {"minimum", &SM_Tech_EppResults::init_t_R_Net_min, {"Cannot find strake in t_R_Net_min"}},
      {"grab", &SM_Tech_EppResults::init_t_R_Net_GRAB, {"Cannot find strake in t_R_Net_GRAB"}},
  };
  for (const Case& c : cases) {
    SM_Tech_EppResults r;
    (r.*c.init)(strake(3));
    for (const auto& [call, text] : perStrakeAccessors(r, strake(3))) {
      const bool created = std::find(c.created.begin(), c.created.end(), text) != c.created.end();
      EXPECT_EQ(failureText(call), created ? "<no failure>" : text) << c.name;
    }
  }
}

TEST(SM_Tech_EppResults, MinimumThicknessIsZeroAfterInitAndKeepsWhatIsWritten)
{
  SM_Tech_EppResults r;
  EXPECT_EQ(failureText([&] { r.t_R_Net_min(strake(1)); }), "Cannot find strake in t_R_Net_min");
  r.init_t_R_Net_min(strake(1));
  EXPECT_EQ(r.t_R_Net_min(strake(1)), 0.0);
  r.t_R_Net_min(strake(1)) = 8.25;
  EXPECT_EQ(r.t_R_Net_min(strake(1)), 8.25);
  r.init_t_R_Net_GRAB(strake(1));
  r.t_R_Net_GRAB(strake(1)) = 11.0;
  EXPECT_EQ(r.t_R_Net_min(strake(1)), 8.25);
  // Initialising again overwrites.
  r.init_t_R_Net_min(strake(1));
  EXPECT_EQ(r.t_R_Net_min(strake(1)), 0.0);
  EXPECT_EQ(r.t_R_Net_GRAB(strake(1)), 11.0);
}

TEST(SM_Tech_EppResults, YieldingThicknessStartsWithNoGoverningCaseAndInitResetsItInPlace)
{
  SM_Tech_EppResults r;
  r.init_PressureLoads_yielding(strake(1));
  r.init_t_R_Net_yielding(strake(1));
  auto expectFresh = [&] {
    EXPECT_EQ(r.lca_Net_Local_yield_map(strake(1)), SM_Tech::lca_None);
    EXPECT_EQ(r.lco_Net_Local_yield_map(strake(1)), SM_Tech::lco_None);
    EXPECT_EQ(r.PressureCond_Net_Local_yield_map(strake(1)), SM_Tech::PressureCond_None);
    EXPECT_EQ(r.pOneSideP_Net_Local_yield_map(strake(1)), nullptr);
    EXPECT_EQ(r.t_R_Net_yielding_map(strake(1)), 0.0);
    for (int lca = 0; lca < SM_Tech::nbLoadCases; ++lca) {
      for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco) {
        EXPECT_EQ(r.t_R_Net_Intact_yielding_vect(strake(1), Lca(lca), Lco(lco)), 0.0);
        EXPECT_EQ(r.t_R_Net_Flooding_yielding_vect(strake(1), Lca(lca), Lco(lco)), 0.0);
        EXPECT_EQ(r.t_R_Net_UniformC_yielding_vect(strake(1), Lca(lca), Lco(lco)), 0.0);
      }
    }
  };
  expectFresh();

  double* flooding = &r.t_R_Net_Flooding_yielding_vect(strake(1), SM_Tech::lca_R1_PortLee, SM_Tech::lco_HB);
  *flooding = 9.5;
  r.t_R_Net_yielding_map(strake(1)) = 9.5;
  r.pOneSideP_Net_Local_yield_map(strake(1)) =
      &r.OneSidePressuresFlooding_yielding_vect(strake(1), SM_Tech::lca_R1_PortLee, SM_Tech::lco_HB);
  r.lca_Net_Local_yield_map(strake(1)) = SM_Tech::lca_R1_PortLee;
  r.lco_Net_Local_yield_map(strake(1)) = SM_Tech::lco_HB;
  r.PressureCond_Net_Local_yield_map(strake(1)) = SM_Tech::Flooding;
  EXPECT_EQ(r.t_R_Net_yielding_map(strake(1)), 9.5);

  r.init_t_R_Net_yielding(strake(1));
  expectFresh();
  // The entry was reset where it stands: a reference taken before still
  // designates the same value.
  EXPECT_EQ(flooding, &r.t_R_Net_Flooding_yielding_vect(strake(1), SM_Tech::lca_R1_PortLee, SM_Tech::lco_HB));
}

TEST(SM_Tech_EppResults, PerStrakeVectorsAreIndexedLoadCaseTimesFourPlusLoadingCondition)
{
  SM_Tech_EppResults r;
  initAll(r, strake(1));
  const auto first = [&](auto accessor) { return &(r.*accessor)(strake(1), SM_Tech::lca_H1, SM_Tech::lco_FL_H); };
  const auto at = [&](auto accessor, Lca lca, Lco lco) { return &(r.*accessor)(strake(1), lca, lco); };
  EXPECT_EQ(at(&SM_Tech_EppResults::HGLoads_Hogging_yielding_vect, SM_Tech::lca_F1, SM_Tech::lco_FL_A),
            first(&SM_Tech_EppResults::HGLoads_Hogging_yielding_vect) + 9);
  EXPECT_EQ(at(&SM_Tech_EppResults::PressureLoadsFlooding_yielding_vect, SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB),
            first(&SM_Tech_EppResults::PressureLoadsFlooding_yielding_vect) + 47);
  EXPECT_EQ(at(&SM_Tech_EppResults::OneSidePressuresUniformC_yielding_vect, SM_Tech::lca_R1_PortWea, SM_Tech::lco_NB),
            first(&SM_Tech_EppResults::OneSidePressuresUniformC_yielding_vect) + 18);
  EXPECT_EQ(at(&SM_Tech_EppResults::t_R_Net_UniformC_yielding_vect, SM_Tech::lca_H2, SM_Tech::lco_FL_H),
            first(&SM_Tech_EppResults::t_R_Net_UniformC_yielding_vect) + 4);

  // The vectors are distinct: writing one element of one leaves the others.
  r.t_R_Net_Intact_yielding_vect(strake(1), SM_Tech::lca_F1, SM_Tech::lco_NB) = 7.0;
  r.OneSidePressuresIntact_yielding_vect(strake(1), SM_Tech::lca_F1, SM_Tech::lco_NB).myPs = 55.0;
  r.HGLoads_Sagging_yielding_vect(strake(1), SM_Tech::lca_F1, SM_Tech::lco_NB).mysigma = -120.0;
  EXPECT_EQ(r.t_R_Net_Flooding_yielding_vect(strake(1), SM_Tech::lca_F1, SM_Tech::lco_NB), 0.0);
  EXPECT_EQ(r.t_R_Net_UniformC_yielding_vect(strake(1), SM_Tech::lca_F1, SM_Tech::lco_NB), 0.0);
  EXPECT_EQ(r.OneSidePressuresFlooding_yielding_vect(strake(1), SM_Tech::lca_F1, SM_Tech::lco_NB).myPs, 0.0);
  EXPECT_EQ(r.OneSidePressuresUniformC_yielding_vect(strake(1), SM_Tech::lca_F1, SM_Tech::lco_NB).myPs, 0.0);
  EXPECT_EQ(r.HGLoads_Hogging_yielding_vect(strake(1), SM_Tech::lca_F1, SM_Tech::lco_NB).mysigma, 0.0);
  EXPECT_EQ(r.HGLoads_Sagging_yielding_vect(strake(1), SM_Tech::lca_F1, SM_Tech::lco_FL_A).mysigma, 0.0);
  EXPECT_NE(&r.HGLoads_A_Gross_yield(strake(1)), &r.HGLoads_A_Net_yield(strake(1)));
}

TEST(SM_Tech_EppResults, ResetClearsOnePressureAndThePrincipalSourceOfOneSide)
{
  struct Case
  {
    bool left, isStatic;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  using Reset = void (SM_Tech_EppResults::*)(const SM_Tech_Strake*, Lca, Lco, bool, bool);
  using Access = SM_Tech_LoadResults_P& (SM_Tech_EppResults::*)(const SM_Tech_Strake*, Lca, Lco);
  const std::pair<Reset, Access> vectors[] = {
      {&SM_Tech_EppResults::Reset_PressureLoadsIntact_yielding_vect, &SM_Tech_EppResults::PressureLoadsIntact_yielding_vect},
      {&SM_Tech_EppResults::Reset_PressureLoadsFlooding_yielding_vect, &SM_Tech_EppResults::PressureLoadsFlooding_yielding_vect},
  };
  for (const auto& [reset, access] : vectors) {
    for (const Case& c : cases) {
      SM_Tech_EppResults r;
      r.init_PressureLoads_yielding(strake(1));
      SM_Tech_LoadResults_P& p = (r.*access)(strake(1), SM_Tech::lca_P1_PortWea, SM_Tech::lco_FL_A);
      for (SM_Tech_OneSidePressures* side : {&p.myLeft, &p.myRight}) {
        side->myPs = 30.0;
        side->myPw = 12.0;
        side->myOrigin.mypSrcPrinc = compartment(1);
        side->myOrigin.mypSrcAddit = compartment(2);
      }
      const SM_Tech_LoadResults_P before = p;
      (r.*reset)(strake(1), SM_Tech::lca_P1_PortWea, SM_Tech::lco_FL_A, c.left, c.isStatic);

      const SM_Tech_OneSidePressures& touched = c.left ? p.myLeft : p.myRight;
      const SM_Tech_OneSidePressures& other = c.left ? p.myRight : p.myLeft;
      EXPECT_EQ(touched.myPs, c.isStatic ? 0.0 : 30.0);
      EXPECT_EQ(touched.myPw, c.isStatic ? 12.0 : 0.0);
      EXPECT_EQ(touched.myOrigin.mypSrcPrinc, nullptr);
      EXPECT_EQ(touched.myOrigin.mypSrcAddit, compartment(2));
      EXPECT_EQ(other.myPs, 30.0);
      EXPECT_EQ(other.myPw, 12.0);
      EXPECT_TRUE(other.myOrigin == before.myLeft.myOrigin);
      // Nothing else in the vector moved.
      EXPECT_EQ((r.*access)(strake(1), SM_Tech::lca_P1_PortWea, SM_Tech::lco_FL_H).myLeft.myPs, 0.0);
    }
  }
}

TEST(SM_Tech_EppResults, PlatePanelVectorsExistFromConstruction)
{
  SM_Tech_EppResults r;
  using Access = SM_Tech_LoadResults_HG& (SM_Tech_EppResults::*)(Lca, Lco);
  const Access vectors[] = {
      &SM_Tech_EppResults::HGLoads_Hogging_buckling_pnt1_vect, &SM_Tech_EppResults::HGLoads_Sagging_buckling_pnt1_vect,
      &SM_Tech_EppResults::HGLoads_Hogging_buckling_pnt2_vect, &SM_Tech_EppResults::HGLoads_Sagging_buckling_pnt2_vect,
      &SM_Tech_EppResults::HGLoads_Hogging_buckling_midp_vect, &SM_Tech_EppResults::HGLoads_Sagging_buckling_midp_vect,
  };
  double mark = 10.0;
  for (Access vector : vectors) {
    SM_Tech_LoadResults_HG& last = (r.*vector)(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB);
    EXPECT_EQ(&last, &(r.*vector)(SM_Tech::lca_H1, SM_Tech::lco_FL_H) + 47);
    last.mysigma = mark++;
  }
  // Six separate vectors.
  mark = 10.0;
  for (Access vector : vectors)
    EXPECT_EQ((r.*vector)(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB).mysigma, mark++);
  EXPECT_EQ(&r.EppBucklingResults(SM_Tech::lca_H2, SM_Tech::lco_FL_A), &r.EppBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H) + 5);
  EXPECT_EQ(r.EppBucklingResults(SM_Tech::lca_H2, SM_Tech::lco_FL_A).mydeflCond, 2);

  EXPECT_EQ(r.myratio_sigma_Net_buck, 0.0);
  EXPECT_EQ(r.myratio_tau_Net_buck, 0.0);
  EXPECT_EQ(r.myratio_comb_Net_buck, 0.0);
  for (Lca lca : {r.mylca_sigma_Net_buck, r.mylca_tau_Net_buck, r.mylca_comb_Net_buck})
    EXPECT_EQ(lca, SM_Tech::lca_None);
  for (Lco lco : {r.mylco_sigma_Net_buck, r.mylco_tau_Net_buck, r.mylco_comb_Net_buck})
    EXPECT_EQ(lco, SM_Tech::lco_None);
  for (SM_Tech_LoadResults_BuckEpp* p : {r.mypBuck_sigma_Net_buck, r.mypBuck_tau_Net_buck, r.mypBuck_comb_Net_buck})
    EXPECT_EQ(p, nullptr);
  EXPECT_EQ(r.myt_R_Net_min, 0.0);
  EXPECT_EQ(r.myt_R_Net_GRAB, 0.0);
}

TEST(SM_Tech_EppResults, KappaXMinIsTheSmallestKappaStartingFromInfinity)
{
  SM_Tech_EppResults r;
  EXPECT_EQ(r.Kappa_x_min(), 0.0); // fresh records hold 0.0
  for (int lca = 0; lca < SM_Tech::nbLoadCases; ++lca)
    for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco)
      r.EppBucklingResults(Lca(lca), Lco(lco)).mykappa_x = 1e38;
  EXPECT_EQ(r.Kappa_x_min(), 1e38);
  r.EppBucklingResults(SM_Tech::lca_F2, SM_Tech::lco_HB).mykappa_x = 2e38;
  EXPECT_EQ(r.Kappa_x_min(), 1e38);
  r.EppBucklingResults(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB).mykappa_x = 0.83;
  r.EppBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_A).mykappa_x = 0.91;
  EXPECT_EQ(r.Kappa_x_min(), 0.83);
}

TEST(SM_Tech_EppResults, CopiesCarryEveryEntryButNotTheId)
{
  SM_Tech_EppResults source;
  source.setId(7);
  initAll(source, strake(1));
  source.t_R_Net_min(strake(1)) = 6.5;
  source.t_R_Net_GRAB(strake(1)) = 12.0;
  source.HGLoads_A_Net_yield(strake(1)).mysigma = 140.0;
  SM_Tech_OneSidePressures* governing = &source.OneSidePressuresIntact_yielding_vect(strake(1), SM_Tech::lca_H2, SM_Tech::lco_NB);
  source.pOneSideP_Net_Local_yield_map(strake(1)) = governing;
  source.EppBucklingResults(SM_Tech::lca_F1, SM_Tech::lco_FL_H).myratio_sigma = 0.7;
  source.mypBuck_sigma_Net_buck = &source.EppBucklingResults(SM_Tech::lca_F1, SM_Tech::lco_FL_H);
  source.myratio_sigma_Net_buck = 0.7;
  source.myt_R_Net_min = 6.5;

  SM_Tech_EppResults copy(source);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.t_R_Net_min(strake(1)), 6.5);
  EXPECT_EQ(copy.t_R_Net_GRAB(strake(1)), 12.0);
  EXPECT_EQ(copy.HGLoads_A_Net_yield(strake(1)).mysigma, 140.0);
  EXPECT_EQ(copy.EppBucklingResults(SM_Tech::lca_F1, SM_Tech::lco_FL_H).myratio_sigma, 0.7);
  EXPECT_EQ(copy.myratio_sigma_Net_buck, 0.7);
  EXPECT_EQ(copy.myt_R_Net_min, 6.5);
  // Pointers are copied as pointers: they still designate the source's values.
  EXPECT_EQ(copy.pOneSideP_Net_Local_yield_map(strake(1)), governing);
  EXPECT_EQ(copy.mypBuck_sigma_Net_buck, &source.EppBucklingResults(SM_Tech::lca_F1, SM_Tech::lco_FL_H));
  // The entries are the copy's own.
  copy.t_R_Net_min(strake(1)) = 1.0;
  EXPECT_EQ(source.t_R_Net_min(strake(1)), 6.5);

  SM_Tech_EppResults target;
  target.setId(9);
  target.init_t_R_Net_min(strake(2));
  target = source;
  EXPECT_EQ(target.Id(), 9u);
  EXPECT_EQ(target.t_R_Net_GRAB(strake(1)), 12.0);
  EXPECT_EQ(failureText([&] { target.t_R_Net_min(strake(2)); }), "Cannot find strake in t_R_Net_min");
}
} // namespace

#include "SM_Tech_LongStiffResults.h"

#include "ResultsShared.h"
#include "SM_Registry.h"

SM_DEFINE_TECH_KIND(SM_Tech_LongStiffResults, LongStiffResults)

namespace {
constexpr int nbFatigueSlots = 6 * SM_Tech::nbLoadingConds;
}

SM_Tech_LongStiffResults::SM_Tech_LongStiffResults()
    : myHogging_yield(SM_Tech::nbSlots), mySagging_yield(SM_Tech::nbSlots), myOneSideUniformC(SM_Tech::nbSlots),
      myPressureIntact(SM_Tech::nbSlots), myPressureFlooding(SM_Tech::nbSlots), myPressureIntact_fat(SM_Tech::nbSlots),
      myP_W_WL_fat(SM_Tech::nbSlots, {0.0, 0.0}), myOneSideIntact(SM_Tech::nbSlots), myOneSideFlooding(SM_Tech::nbSlots),
      myw_R_Intact(SM_Tech::nbSlots, 0.0), myw_R_Flooding(SM_Tech::nbSlots, 0.0), myw_R_UniformC(SM_Tech::nbSlots, 0.0),
      myA_Sh_R_Intact(SM_Tech::nbSlots, 0.0), myA_Sh_R_Flooding(SM_Tech::nbSlots, 0.0), myA_Sh_R_UniformC(SM_Tech::nbSlots, 0.0),
      myHogging_buck(SM_Tech::nbSlots), mySagging_buck(SM_Tech::nbSlots), myBuckling(SM_Tech::nbSlots),
      mySigma_GS(SM_Tech::nbLoadingConds, 0.0), mySigma_GW(SM_Tech::nbSlots, 0.0), myDelta_Sigma_W(nbFatigueSlots, 0.0),
      mySigma_mean(SM_Tech::nbLoadingConds, 0.0), myf_mean_j(SM_Tech::nbLoadingConds, 0.0), myD_j(SM_Tech::nbLoadingConds, 0.0)
{
}

// clang-format off
SM_Tech_LoadResults_HG& SM_Tech_LongStiffResults::HGLoads_Hogging_yielding_vect(Lca lca, Lco lco) { return myHogging_yield[SM_Tech::slot(lca, lco)]; }
SM_Tech_LoadResults_HG& SM_Tech_LongStiffResults::HGLoads_Sagging_yielding_vect(Lca lca, Lco lco) { return mySagging_yield[SM_Tech::slot(lca, lco)]; }
SM_Tech_OneSidePressures& SM_Tech_LongStiffResults::OneSidePressuresUniformC_yielding_vect(Lca lca, Lco lco) { return myOneSideUniformC[SM_Tech::slot(lca, lco)]; }
SM_Tech_LoadResults_P& SM_Tech_LongStiffResults::PressureLoadsIntact_yielding_vect(Lca lca, Lco lco) { return myPressureIntact[SM_Tech::slot(lca, lco)]; }
SM_Tech_LoadResults_P& SM_Tech_LongStiffResults::PressureLoadsFlooding_yielding_vect(Lca lca, Lco lco) { return myPressureFlooding[SM_Tech::slot(lca, lco)]; }
SM_Tech_LoadResults_P& SM_Tech_LongStiffResults::PressureLoadsIntact_fatigue_vect(Lca lca, Lco lco) { return myPressureIntact_fat[SM_Tech::slot(lca, lco)]; }
std::pair<double, double>& SM_Tech_LongStiffResults::Pressure_W_WL_fatigue_LR_vect(Lca lca, Lco lco) { return myP_W_WL_fat[SM_Tech::slot(lca, lco)]; }
SM_Tech_OneSidePressures& SM_Tech_LongStiffResults::OneSidePressuresIntact_yielding_vect(Lca lca, Lco lco) { return myOneSideIntact[SM_Tech::slot(lca, lco)]; }
SM_Tech_OneSidePressures& SM_Tech_LongStiffResults::OneSidePressuresFlooding_yielding_vect(Lca lca, Lco lco) { return myOneSideFlooding[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_LongStiffResults::w_R_Net_Intact_yielding_vect(Lca lca, Lco lco) { return myw_R_Intact[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_LongStiffResults::w_R_Net_Flooding_yielding_vect(Lca lca, Lco lco) { return myw_R_Flooding[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_LongStiffResults::w_R_Net_UniformC_yielding_vect(Lca lca, Lco lco) { return myw_R_UniformC[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_LongStiffResults::A_Sh_R_Net_Intact_yielding_vect(Lca lca, Lco lco) { return myA_Sh_R_Intact[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_LongStiffResults::A_Sh_R_Net_Flooding_yielding_vect(Lca lca, Lco lco) { return myA_Sh_R_Flooding[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_LongStiffResults::A_Sh_R_Net_UniformC_yielding_vect(Lca lca, Lco lco) { return myA_Sh_R_UniformC[SM_Tech::slot(lca, lco)]; }
SM_Tech_LoadResults_HG& SM_Tech_LongStiffResults::HGLoads_Hogging_buckling_vect(Lca lca, Lco lco) { return myHogging_buck[SM_Tech::slot(lca, lco)]; }
SM_Tech_LoadResults_HG& SM_Tech_LongStiffResults::HGLoads_Sagging_buckling_vect(Lca lca, Lco lco) { return mySagging_buck[SM_Tech::slot(lca, lco)]; }
SM_Tech_LoadResults_BuckLS& SM_Tech_LongStiffResults::LSBucklingResults(Lca lca, Lco lco) { return myBuckling[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_LongStiffResults::Sigma_GS_vect(Lco lco) { return mySigma_GS[lco]; }
double& SM_Tech_LongStiffResults::Sigma_GW_vect(Lca lca, Lco lco) { return mySigma_GW[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_LongStiffResults::Delta_Sigma_W_vect(LcaFat lcaFat, Lco lco) { return myDelta_Sigma_W[SM_Tech::slotFat(lcaFat, lco)]; }
double& SM_Tech_LongStiffResults::Sigma_mean_vect(Lco lco) { return mySigma_mean[lco]; }
double& SM_Tech_LongStiffResults::f_mean_j_vect(Lco lco) { return myf_mean_j[lco]; }
double& SM_Tech_LongStiffResults::D_j_vect(Lco lco) { return myD_j[lco]; }
// clang-format on

void SM_Tech_LongStiffResults::Reset_PressureLoadsIntact_yielding_vect(Lca lca, Lco lco, bool left, bool isStatic)
{
  ResultsShared::resetSide(PressureLoadsIntact_yielding_vect(lca, lco), left, isStatic);
}

void SM_Tech_LongStiffResults::Reset_PressureLoadsFlooding_yielding_vect(Lca lca, Lco lco, bool left, bool isStatic)
{
  ResultsShared::resetSide(PressureLoadsFlooding_yielding_vect(lca, lco), left, isStatic);
}

void SM_Tech_LongStiffResults::Reset_PressureLoadsIntact_fatigue_vect(Lca lca, Lco lco, bool left, bool isStatic)
{
  ResultsShared::resetSide(PressureLoadsIntact_fatigue_vect(lca, lco), left, isStatic);
}

void SM_Tech_LongStiffResults::Reset_Pressure_W_WL_fatigue_vect(Lca lca, Lco lco, bool left)
{
  std::pair<double, double>& pressures = Pressure_W_WL_fatigue_LR_vect(lca, lco);
  (left ? pressures.first : pressures.second) = 0.0;
}

SM_Tech_Scantling SM_Tech_LongStiffResults::scantling_Net_HG(const SM_Tech_Scantling& s, double t_c_plate) const
{
  return SM_Tech_Scantling::scantling_Net_HG(s, myt_C, t_c_plate);
}

// The fatigue check uses the hull-girder net profile.
SM_Tech_Scantling SM_Tech_LongStiffResults::scantling_Net_Fatigue(const SM_Tech_Scantling& s, double t_c_plate) const
{
  return scantling_Net_HG(s, t_c_plate);
}

double SM_Tech_LongStiffResults::ratio_sigma_Gross_HG_yield() const
{
  return ResultsShared::ratio(mysigma_A_Gross_HG_yield, mysigma_R_Gross_HG_yield,
                              "mysigma_R_Gross_HG_yield found == 0 in ratio_sigma_Gross_HG_yield");
}

double SM_Tech_LongStiffResults::ratio_sigma_Net_HG_yield() const
{
  return ResultsShared::ratio(mysigma_A_Net_HG_yield, mysigma_R_Net_HG_yield,
                              "mysigma_R_Net_HG_yield found == 0 in ratio_sigma_Net_HG_yield");
}

double SM_Tech_LongStiffResults::ratio_worst_Net_HG_yield() const
{
  const double sigma = ratio_sigma_Net_HG_yield();
  const double tau = ratio_tau_Net_HG_yield();
  return sigma > tau ? sigma : tau;
}

double SM_Tech_LongStiffResults::ratio_t_Net_min(const SM_Tech_Scantling& s, bool round) const
{
  return ratio_t_Net_min_of(myt_web_R_Net_min, s, round);
}

double SM_Tech_LongStiffResults::ratio_envelope_Net(const SM_Tech_Scantling& s, double w_A, double A_A, bool round) const
{
  return ResultsShared::envelope({ratio_t_Net_min(s, round), ratio_w_Net_Local_yield(w_A), ratio_A_Sh_Net_Local_yield(A_A),
                                  myratio_bend_Net_buck, myratio_tors_Net_buck, myfatigue_damage});
}

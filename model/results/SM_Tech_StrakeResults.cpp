#include "SM_Tech_StrakeResults.h"

#include "ResultsShared.h"
#include "SM_Registry.h"

#include <algorithm>

SM_DEFINE_TECH_KIND(SM_Tech_StrakeResults, StrakeResults)

using ResultsShared::ratio;

SM_Tech_StrakeResults::SM_Tech_StrakeResults()
    : myHogging(SM_Tech::nbSlots), mySagging(SM_Tech::nbSlots), myPressureIntact(SM_Tech::nbSlots), myPressureFlooding(SM_Tech::nbSlots),
      myOneSideIntact(SM_Tech::nbSlots), myOneSideFlooding(SM_Tech::nbSlots), myOneSideUniformC(SM_Tech::nbSlots),
      myt_R_Intact(SM_Tech::nbSlots, 0.0), myt_R_Flooding(SM_Tech::nbSlots, 0.0), myt_R_UniformC(SM_Tech::nbSlots, 0.0),
      mypEpp_Intact(SM_Tech::nbSlots, nullptr), mypEpp_Flooding(SM_Tech::nbSlots, nullptr), mypEpp_UniformC(SM_Tech::nbSlots, nullptr)
{
}

SM_Tech_LoadResults_HG& SM_Tech_StrakeResults::HGLoads_Hogging_yielding_vect(Lca lca, Lco lco)
{
  return myHogging[SM_Tech::slot(lca, lco)];
}
SM_Tech_LoadResults_HG& SM_Tech_StrakeResults::HGLoads_Sagging_yielding_vect(Lca lca, Lco lco)
{
  return mySagging[SM_Tech::slot(lca, lco)];
}

SM_Tech_LoadResults_P& SM_Tech_StrakeResults::PressureLoadsIntact_yielding_vect(Lca lca, Lco lco)
{
  return myPressureIntact[SM_Tech::slot(lca, lco)];
}

SM_Tech_LoadResults_P& SM_Tech_StrakeResults::PressureLoadsFlooding_yielding_vect(Lca lca, Lco lco)
{
  return myPressureFlooding[SM_Tech::slot(lca, lco)];
}

SM_Tech_OneSidePressures& SM_Tech_StrakeResults::OneSidePressuresIntact_yielding_vect(Lca lca, Lco lco)
{
  return myOneSideIntact[SM_Tech::slot(lca, lco)];
}

SM_Tech_OneSidePressures& SM_Tech_StrakeResults::OneSidePressuresFlooding_yielding_vect(Lca lca, Lco lco)
{
  return myOneSideFlooding[SM_Tech::slot(lca, lco)];
}

SM_Tech_OneSidePressures& SM_Tech_StrakeResults::OneSidePressuresUniformC_yielding_vect(Lca lca, Lco lco)
{
  return myOneSideUniformC[SM_Tech::slot(lca, lco)];
}

double& SM_Tech_StrakeResults::t_R_Net_Intact_yielding_vect(Lca lca, Lco lco)
{
  return myt_R_Intact[SM_Tech::slot(lca, lco)];
}
double& SM_Tech_StrakeResults::t_R_Net_Flooding_yielding_vect(Lca lca, Lco lco)
{
  return myt_R_Flooding[SM_Tech::slot(lca, lco)];
}
double& SM_Tech_StrakeResults::t_R_Net_UniformC_yielding_vect(Lca lca, Lco lco)
{
  return myt_R_UniformC[SM_Tech::slot(lca, lco)];
}
SM_Tech_Epp*& SM_Tech_StrakeResults::pEpp_t_R_Net_Intact_yielding_vect(Lca lca, Lco lco)
{
  return mypEpp_Intact[SM_Tech::slot(lca, lco)];
}
SM_Tech_Epp*& SM_Tech_StrakeResults::pEpp_t_R_Net_Flooding_yielding_vect(Lca lca, Lco lco)
{
  return mypEpp_Flooding[SM_Tech::slot(lca, lco)];
}
SM_Tech_Epp*& SM_Tech_StrakeResults::pEpp_t_R_Net_UniformC_yielding_vect(Lca lca, Lco lco)
{
  return mypEpp_UniformC[SM_Tech::slot(lca, lco)];
}

double SM_Tech_StrakeResults::ratio_sigma_Gross_HG_yield() const
{
  return ratio(mysigma_A_Gross_HG_yield, mysigma_R_Gross_HG_yield, "mysigma_R_Gross_HG_yield found == 0 in ratio_sigma_Gross_HG_yield");
}

double SM_Tech_StrakeResults::ratio_tau_Gross_HG_yield() const
{
  return ratio(mytau_A_Gross_HG_yield, mytau_R_Gross_HG_yield, "mytau_R_Gross_HG_yield found == 0 in ratio_tau_Gross_HG_yield");
}

double SM_Tech_StrakeResults::ratio_sigma_Net_HG_yield() const
{
  return ratio(mysigma_A_Net_HG_yield, mysigma_R_Net_HG_yield, "mysigma_R_Net_HG_yield found == 0 in ratio_sigma_Net_HG_yield");
}

double SM_Tech_StrakeResults::ratio_tau_Net_HG_yield() const
{
  return ratio(mytau_A_Net_HG_yield, mytau_R_Net_HG_yield, "mytau_R_Net_HG_yield found == 0 in ratio_tau_Net_HG_yield");
}

double SM_Tech_StrakeResults::ratio_worst_Net_HG_yield() const
{
  return ResultsShared::envelope({ratio_sigma_Net_HG_yield(), ratio_tau_Net_HG_yield()});
}

double SM_Tech_StrakeResults::t_Net_HG(double t) const
{
  return t - 0.5 * myt_C;
}
double SM_Tech_StrakeResults::t_Net_Local(double t) const
{
  return t - myt_C;
}
double SM_Tech_StrakeResults::t_Renewal(double t) const
{
  return t - myt_C;
}

double SM_Tech_StrakeResults::t_R_Net() const
{
  return SM_Tech::roundnear05(std::max({myt_R_Net_min, myt_R_Net_local_yielding, myt_R_Net_GRAB}));
}

double SM_Tech_StrakeResults::t_R_Gross() const
{
  return t_R_Net() + myt_C;
}

double SM_Tech_StrakeResults::ratioToNet(double r, double t, bool round, const char* failure) const
{
  return ratio(ResultsShared::requirement(r, round), t_Net_Local(t), failure);
}

double SM_Tech_StrakeResults::ratio_t_Net_min(double t, bool round) const
{
  return ratioToNet(myt_R_Net_min, t, round, "t_Net found == 0 in ratio_t_Net_min");
}

double SM_Tech_StrakeResults::ratio_t_Net_GRAB(double t, bool round) const
{
  return ratioToNet(myt_R_Net_GRAB, t, round, "t_Net found == 0 in ratio_t_Net_GRAB");
}

double SM_Tech_StrakeResults::ratio_t_Net_Local_yield(double t, bool round) const
{
  return ratioToNet(myt_R_Net_local_yielding, t, round, "t_Net found == 0 in ratio_t_Net_Local_yield");
}

double SM_Tech_StrakeResults::ratio_envelope_Net(double t, bool round) const
{
  return ResultsShared::envelope({ratio_t_Net_min(t, round), ratio_t_Net_GRAB(t, round), ratio_t_Net_Local_yield(t, round),
                                  myratio_sigma_Net_buck, myratio_tau_Net_buck, myratio_combined_Net_buck});
}

bool SM_Tech_StrakeResults::is_t_R_Net_min_Dimensioning() const
{
  return myt_R_Net_min >= myt_R_Net_local_yielding && myt_R_Net_min >= myt_R_Net_GRAB;
}

bool SM_Tech_StrakeResults::is_t_R_Net_Local_yield_Dimensioning() const
{
  return myt_R_Net_local_yielding >= myt_R_Net_min && myt_R_Net_local_yielding >= myt_R_Net_GRAB;
}

bool SM_Tech_StrakeResults::is_t_R_Net_GRAB_Dimensioning() const
{
  return myt_R_Net_GRAB >= myt_R_Net_min && myt_R_Net_GRAB >= myt_R_Net_local_yielding;
}

/*
 * Computes a grab thickness for each pairing of plate panel and strake, then condenses it twice:
 * to the largest value per plate panel, and to the governing plate panel per strake. The position
 * and slope of the wall decide whether a requirement applies at all.
 */
#include "KVB_GRABNetThicknessCheckManager.h"

#include "KVB_MinimumNetThicknessManager.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_Wall.h"
#include "TextException.h"

#include <cmath>
#include <map>

KVB_GRABNetThicknessCheckManager::KVB_GRABNetThicknessCheckManager(SM_BSD* bsd_, SM_Tech_Section* section_, const KVB_RuleInputs* runInputs)
    : KVB_Manager(bsd_, section_, runInputs)
{
}

// Returns 0.0 where no grab requirement applies. That return comes before the check of spacing and
// material factor, so such plates never throw.
double KVB_GRABNetThicknessCheckManager::_Calc_GRAB_Thickness(SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech::positionCode_e code,
                                                              bool sloping) const
{
  const double k = strake->material()->get_k();
  const double s = epp->spacing();
  double add = 0.0;
  if (code == SM_Tech::pos_InnerBottom)
    add = sloping ? 42.0 : 50.0;
  else if ((code == SM_Tech::pos_InnerSide || code == SM_Tech::pos_WTBulkhead) && sloping && strake->overlapsInnerBottom())
    add = 42.0;
  else
    return 0.0;
  // The negated test also rejects NaN. With M_H = 20, add = 50 and sk = 0.81 the thickness is 0.28
  // * 70 * 0.9 = 17.64.
  const double sk = s * k;
  if (!(sk > 0.0))
    throw TextException("Spacing or material factor found <= 0.0 in _Calc_GRAB_Thickness");
  return 0.28 * (M_H + add) * std::sqrt(sk);
}

void KVB_GRABNetThicknessCheckManager::Calc_GRAB_Thickness()
{
  using Mgr = KVB_MinimumNetThicknessManager;
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    // A plate panel over several strakes must stand the grab on each of
    // them, so its own requirement is the largest over all its strakes.
    std::map<SM_Tech_Epp*, double> largest;
    Mgr::forEachEppStrakeWall(panel, [&](SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech_Wall* wall) {
      const double t = _Calc_GRAB_Thickness(epp, strake, wall->getPositionCode(), wall->isSlopingMoreThan(Mgr::SlopeAngle));
      epp->results()->t_R_Net_GRAB(strake) = t;
      // A new map entry starts at 0.0, so a plate panel that was never visited ends with a
      // requirement of zero.
      double& running = largest[epp];
      if (t > running)
        running = t;
    });
    for (SM_Tech_Epp* epp : panel->getEppList())
      epp->results()->myt_R_Net_GRAB = largest[epp];
    // Runs after the walk above because the governing choice reads back the thicknesses stored
    // there per plate panel and strake.
    for (SM_Tech_Strake* strake : panel->getStrakeList()) {
      SM_Tech_StrakeResults* r = strake->results();
      r->mypEpp_t_R_Net_GRAB = Mgr::governingEpp(
          strake, r->myt_R_Net_GRAB, [](SM_Tech_EppResults* e, const SM_Tech_Strake* st) -> double { return e->t_R_Net_GRAB(st); });
    }
  }
}

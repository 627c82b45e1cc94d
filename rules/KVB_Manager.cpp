#include "KVB_Manager.h"

#include "SM_GeomYZ.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_WeldJoint.h"

#include <tuple>

KVB_Manager::KVB_Manager(SM_BSD* bsd_, SM_Tech_Section* section_, const KVB_RuleInputs* runInputs,
                         const KVB_RuleInputs::DraughtChecks& ownChecks)
    : bsd(bsd_), section(section_)
{
  KVB_RuleInputs::requireShipAndSection(bsd, section);
  if (runInputs == nullptr)
    runInputs = &myOwnInputs.emplace(bsd, section, ownChecks);
  myInputs = runInputs;
}

bool KVB_Manager::sharesPlating(const SM_Tech_Epp* epp, const SM_Tech_Strake* strake, const SM_Tech_Wall* wall)
{
  const SM_Tech_Panel* panel = strake->panel();
  double a = panel->sAtPoint(strake->WJ1()->tie().point());
  double b = panel->sAtPoint(strake->WJ2()->tie().point());
  if (wall != nullptr)
    std::tie(a, b) = strake->coveredS(wall);
  const double e1 = panel->sAtPoint(epp->tie1().point());
  const double e2 = panel->sAtPoint(epp->tie2().point());
  return SM_Tech_Panel::lengthIntersecting(a, b, e1, e2) > SM_GeomYZ::Confusion_Epsilon;
}

#include "KE2_ZoneLimits.h"

#include "SM_Tech_Panel.h"
#include "SM_TechUtil.h"

bool KE2_ZoneLimits::startOn(const SM_Tech_Panel& onPanel, double& s) const
{
  return SM_TechUtil::succeeds([&] { s = onPanel.sAtNodeOrStiff(ipan1, inod1, igrp1, istf1); });
}

bool KE2_ZoneLimits::endOn(const SM_Tech_Panel& onPanel, double& s) const
{
  return SM_TechUtil::succeeds([&] { s = onPanel.sAtNodeOrStiff(ipan2, inod2, igrp2, istf2); });
}

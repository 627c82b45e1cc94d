#include "KE2_ZoneLimits.h"

#include "SM_Tech_Panel.h"

#include <optional>

namespace {
// Gives s the place found, if any, and says whether there was one.
bool take(const std::optional<double>& found, double& s)
{
  if (found)
    s = *found;
  return found.has_value();
}
} // namespace

bool KE2_ZoneLimits::startOn(const SM_Tech_Panel& onPanel, double& s) const
{
  return take(onPanel.findSAtNodeOrStiff(ipan1, inod1, igrp1, istf1), s);
}

bool KE2_ZoneLimits::endOn(const SM_Tech_Panel& onPanel, double& s) const
{
  return take(onPanel.findSAtNodeOrStiff(ipan2, inod2, igrp2, istf2), s);
}

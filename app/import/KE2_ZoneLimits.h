#pragma once
// The panel and the two ends of a range on it, as the transverse stiffener and
// special span lines give them: each end a node (panel and node number, from
// 1) or, when the node is not given, a longitudinal of the range's own panel
// (group and number in the group, from 1).

#include <cstdint>

class SM_Tech_Panel;

struct KE2_ZoneLimits
{
  std::uint32_t panel = 0;
  std::uint32_t inod1 = 0, ipan1 = 0, inod2 = 0, ipan2 = 0;
  std::uint32_t igrp1 = 0, igrp2 = 0, istf1 = 0, istf2 = 0;

  // The abscissa of the start (the end) on the panel into s: -1 when the
  // line gives neither a node nor a longitudinal. False when the node or
  // longitudinal does not exist or does not lie on the panel.
  bool startOn(const SM_Tech_Panel& onPanel, double& s) const;
  bool endOn(const SM_Tech_Panel& onPanel, double& s) const;
};

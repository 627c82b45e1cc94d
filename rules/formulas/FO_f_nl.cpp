#include "FO_f_nl.h"

#include "FO_Common.h"

FO_f_nl::FO_f_nl(std::int32_t strength) : myStrength(strength) {}

double FO_f_nl::operator()(std::int32_t loadCase) const
{
  require(loadCase >= SM_Tech::lca_H1 && loadCase <= SM_Tech::lca_P2_PortLee, "Wrong Load Case in f_nl calculation");
  if (myStrength != 1)
    return 1.0;
  if (loadCase <= SM_Tech::lca_F2)
    return 0.9;
  if (loadCase <= SM_Tech::lca_R2_PortLee)
    return 0.8;
  return 0.65;
}

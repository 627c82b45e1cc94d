#pragma once
// The pressures acting on a member from the compartment on its left and on its
// right.

#include "SM_Tech_LoadResults.h"
#include "SM_Tech_OneSidePressures.h"

class SM_Tech_LoadResults_P : public SM_Tech_LoadResults
{
public:
  SM_Tech_LoadResults_P() = default;
  SM_Tech_LoadResults_P(const SM_Tech_LoadResults_P&) = default;
  SM_Tech_LoadResults_P& operator=(const SM_Tech_LoadResults_P&) = default;
  ~SM_Tech_LoadResults_P() override = default;

  double p_tot_left() const { return myLeft.p_tot(); }
  double p_tot_right() const { return myRight.p_tot(); }

  SM_Tech_OneSidePressures myLeft;
  SM_Tech_OneSidePressures myRight;
};

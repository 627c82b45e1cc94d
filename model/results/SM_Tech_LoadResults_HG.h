#pragma once
// Hull-girder stresses at a member.

#include "SM_Tech_LoadResults.h"

class SM_Tech_LoadResults_HG : public SM_Tech_LoadResults
{
public:
  SM_Tech_LoadResults_HG() = default;
  SM_Tech_LoadResults_HG(const SM_Tech_LoadResults_HG&) = default;
  SM_Tech_LoadResults_HG& operator=(const SM_Tech_LoadResults_HG&) = default;
  ~SM_Tech_LoadResults_HG() override = default;

  double mysigma = 0.0; // hull-girder normal stress
  double mytau = 0.0;   // hull-girder shear stress
};

#pragma once
// Buckling check of a longitudinal stiffener.

#include "SM_Tech_LoadResults_BuckStiff.h"

class SM_Tech_LoadResults_BuckLS : public SM_Tech_LoadResults_BuckStiff
{
public:
  SM_Tech_LoadResults_BuckLS() = default;
  SM_Tech_LoadResults_BuckLS(const SM_Tech_LoadResults_BuckLS&) = default;
  SM_Tech_LoadResults_BuckLS& operator=(const SM_Tech_LoadResults_BuckLS&) = default;
  ~SM_Tech_LoadResults_BuckLS() override = default;
};

#pragma once
// Buckling check of a transverse span: adds the in-plane edge stress.

#include "SM_Tech_LoadResults_BuckStiff.h"

class SM_Tech_LoadResults_BuckTS : public SM_Tech_LoadResults_BuckStiff
{
public:
  SM_Tech_LoadResults_BuckTS() = default;
  SM_Tech_LoadResults_BuckTS(const SM_Tech_LoadResults_BuckTS&) = default;
  SM_Tech_LoadResults_BuckTS& operator=(const SM_Tech_LoadResults_BuckTS&) = default;
  ~SM_Tech_LoadResults_BuckTS() override = default;

  double mysigma_A = 0.0; // governing in-plane edge stress acting, stored negated
  double mypsi_A = 0.0;   // its stress ratio
};

#pragma once
// Outcome of the buckling check of an elementary plate panel in one load case
// and loading condition.

#include "SM_Tech_LoadResults.h"

#include <cstdint>

class SM_Tech_LoadResults_BuckEpp : public SM_Tech_LoadResults
{
public:
  SM_Tech_LoadResults_BuckEpp() = default;
  SM_Tech_LoadResults_BuckEpp(const SM_Tech_LoadResults_BuckEpp&) = default;
  SM_Tech_LoadResults_BuckEpp& operator=(const SM_Tech_LoadResults_BuckEpp&) = default;
  ~SM_Tech_LoadResults_BuckEpp() override = default;

  // Combined utilisation: sigma ratio + tau ratio.
  double RatioComb() const { return myratio_sigma + myratio_tau; }

  double myratio_sigma = 0.0; // utilisation in compression
  double myratio_tau = 0.0;   // utilisation in shear
  double mysigma_A = 0.0;     // normal stress acting, hull-girder sign (negative in compression)
  double mysigma_R = 0.0;     // buckling resistance in compression
  double mytau_A = 0.0;       // shear stress acting
  double mytau_R = 0.0;       // buckling resistance in shear
  double mykappa_x = 0.0;     // reduction factor in compression
  double mye_1 = 0.0;         // exponent of the compression term of the combined check
  double mykappa_tau = 0.0;   // reduction factor in shear
  double mye_3 = 0.0;         // exponent of the shear term of the combined check
  std::int32_t mydeflCond = 2; // 0 hogging governs, 1 sagging governs, 2 not determined
  std::int32_t mycomb = 2;     // 0 full sigma with 0.7 tau, 1 0.7 sigma with full tau, 2 not determined
};

#pragma once
// Outcome of the buckling check of a stiffener in one load case and loading
// condition; made only as a longitudinal-stiffener or transverse-span record.

#include "SM_Tech_LoadResults.h"
#include "SM_Tech_OneSidePressures.h"

#include <cstdint>

class SM_Tech_LoadResults_BuckStiff : public SM_Tech_LoadResults
{
public:
  SM_Tech_LoadResults_BuckStiff() = default;
  SM_Tech_LoadResults_BuckStiff(const SM_Tech_LoadResults_BuckStiff&) = default;
  SM_Tech_LoadResults_BuckStiff& operator=(const SM_Tech_LoadResults_BuckStiff&) = default;
  ~SM_Tech_LoadResults_BuckStiff() override = 0;

  double myratio_bend = 0.0; // utilisation of the beam-column (bending) check
  double mysigma_a_A = 0.0;  // axial stress acting, stored negated (0 for a transverse span)
  double mysigma_b_A = 0.0;  // bending stress from the lateral pressure, stored negated
  double mytau_A = 0.0;      // magnitude of the shear stress used by the check
  double mysigma_R = 0.0;    // allowable stress of the bending check, stored negative
  // The one-side pressure the check used, owned by the member's result record;
  // null until set.
  SM_Tech_OneSidePressures* mypOneSideP = nullptr;
  double myratio_tors = 0.0;   // utilisation of the torsional buckling check
  double mysigma_tors_A = 0.0; // stress acting in the torsional check, stored negated
  double mysigma_tors_R = 0.0; // allowable stress of the torsional check, stored negative
  double mykappa_T = 0.0;      // torsional buckling reduction factor
  std::int32_t mydeflCond = 2; // 0 hogging governs, 1 sagging governs, 2 not determined
};

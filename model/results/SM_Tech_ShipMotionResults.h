#pragma once
// Ship motions for one probability factor: the acceleration parameter, the
// pitch angle and, per loading condition, roll and pitch details.

#include "SM_Tech_Object.h"

#include <vector>

// Roll and pitch of one loading condition.
class SM_Tech_ShipMotionDetails : public SM_Tech_Object
{
public:
  SM_Tech_ShipMotionDetails() = default;
  // A copy has id 0; assignment keeps the target's id.
  SM_Tech_ShipMotionDetails(const SM_Tech_ShipMotionDetails&) = default;
  SM_Tech_ShipMotionDetails& operator=(const SM_Tech_ShipMotionDetails&) = default;
  ~SM_Tech_ShipMotionDetails() override = default;

  double myT_R = 0.0;     // roll period, s
  double myT_P = 0.0;     // pitch period, s
  double myTheta = 0.0;   // roll angle, deg
  double myk_r = 0.0;     // roll radius of gyration, m
  double myGM = 0.0;      // metacentric height, m
  double myLambda = 0.0;  // wave length used for pitch, m
  double myAlpha_R = 0.0; // roll acceleration, rad/s2
  double myAlpha_P = 0.0; // pitch acceleration, rad/s2
};

class SM_Tech_ShipMotionResults : public SM_Tech_Object
{
public:
  SM_Tech_ShipMotionResults();
  // A copy has id 0; assignment keeps the target's id.
  SM_Tech_ShipMotionResults(const SM_Tech_ShipMotionResults&) = default;
  SM_Tech_ShipMotionResults& operator=(const SM_Tech_ShipMotionResults&) = default;
  ~SM_Tech_ShipMotionResults() override = default;

  // Accelerations, m/s2.
  double a_heave() const;
  double a_sway() const;
  double a_surge() const;

  double my_a0 = 0.0; // acceleration parameter a0, already multiplied by f_p
  double myPhi = 0.0; // pitch angle, deg
  double myk_b = 0.0; // bilge-keel coefficient
  std::vector<SM_Tech_ShipMotionDetails> myDetails; // one per loading condition
};

#pragma once
// Accelerations of a compartment's contents and the reference point B of the
// contents, for one load case and loading condition.

#include "SM_Tech_Object.h"

class SM_Tech_CompartmentAccelResults : public SM_Tech_Object
{
public:
  SM_Tech_CompartmentAccelResults() = default;
  // A copy has id 0; assignment keeps the target's id.
  SM_Tech_CompartmentAccelResults(const SM_Tech_CompartmentAccelResults&) = default;
  SM_Tech_CompartmentAccelResults& operator=(const SM_Tech_CompartmentAccelResults&) = default;
  ~SM_Tech_CompartmentAccelResults() override = default;

  // Vertical acceleration with gravity, seen in the ship heeled by the roll
  // angle theta (degrees), m/s2.
  double global_vertical_accel(double theta) const;
  // Direction of the total transverse acceleration in the heeled ship,
  // radians as atan2 gives them.
  double global_accelAngleTransv(double theta) const;

  double a_pitch_x = 0.0; // pitch acceleration, X, m/s2
  double a_pitch_z = 0.0; // pitch acceleration, Z, m/s2
  double a_roll_y = 0.0;  // roll acceleration, Y, m/s2
  double a_roll_z = 0.0;  // roll acceleration, Z, m/s2
  double a_x = 0.0;       // combined acceleration, X, m/s2
  double a_y = 0.0;       // combined acceleration, Y, m/s2
  double a_z = 0.0;       // combined acceleration, Z, m/s2
  double x_B = 0.0;       // reference point B of the contents, m
  double y_B = 0.0;
  double z_B = 0.0;
};

#pragma once
// The pressure acting on one side of a plate or stiffener in one load case and
// loading condition: its static and wave parts and where it comes from.

#include "SM_Tech_PressureInfo.h"

// A plain value without a table of virtual functions: the results hold one
// for every load case, loading condition and side of every member.
class SM_Tech_OneSidePressures
{
public:
  SM_Tech_OneSidePressures() = default;
  SM_Tech_OneSidePressures(const SM_Tech_OneSidePressures&) = default;
  SM_Tech_OneSidePressures& operator=(const SM_Tech_OneSidePressures&) = default;

  // Equal when both parts agree within 1e-8; the origin is not compared.
  bool operator==(const SM_Tech_OneSidePressures& other) const;
  bool operator!=(const SM_Tech_OneSidePressures& other) const { return !(*this == other); }

  // Total pressure Ps + Pw.
  double p_tot() const { return myPs + myPw; }

  double myPs = 0.0; // static pressure
  double myPw = 0.0; // wave (dynamic) pressure
  SM_Tech_PressureInfo myOrigin;
};

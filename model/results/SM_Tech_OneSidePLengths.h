#pragma once
// The loaded lengths of one side of a transverse span, for its static and its
// wave pressure.

class SM_Tech_OneSidePLengths
{
public:
  SM_Tech_OneSidePLengths() = default;
  SM_Tech_OneSidePLengths(const SM_Tech_OneSidePLengths&) = default;
  SM_Tech_OneSidePLengths& operator=(const SM_Tech_OneSidePLengths&) = default;
  virtual ~SM_Tech_OneSidePLengths() = default;

  double myL1s = 0.0; // loaded length for the static pressure
  double myL1w = 0.0; // loaded length for the wave pressure
};

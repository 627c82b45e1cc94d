#pragma once
// The loaded lengths of a transverse span on its left and on its right.

#include "SM_Tech_LoadResults.h"
#include "SM_Tech_OneSidePLengths.h"

class SM_Tech_LoadResults_PLengths : public SM_Tech_LoadResults
{
public:
  SM_Tech_LoadResults_PLengths() = default;
  SM_Tech_LoadResults_PLengths(const SM_Tech_LoadResults_PLengths&) = default;
  SM_Tech_LoadResults_PLengths& operator=(const SM_Tech_LoadResults_PLengths&) = default;
  ~SM_Tech_LoadResults_PLengths() override = default;

  SM_Tech_OneSidePLengths myLeft;
  SM_Tech_OneSidePLengths myRight;
};

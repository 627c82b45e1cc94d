#pragma once
// The complete rule calculation of a ship's section as the rules application
// runs it: under the floating-point traps, rounding upwards. The rounding
// mode is restored afterwards, also when the calculation throws.

#include "KVB_RulesOverallManager.h"
#include "SM_Tech_Ship.h"
#include "TrapScope.h"

inline void runCompleteCalculation(SM_Tech_Ship& ship)
{
  TrapScope traps;
  KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
  manager.Start_Calc();
}

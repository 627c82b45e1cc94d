#pragma once
// The complete rule calculation of a ship's section as the rules application
// runs it: under the floating-point traps, rounding upwards. The rounding
// mode is restored afterwards, also when the calculation throws.

#include "AsyncExceptionEnabler.h"
#include "KVB_RulesOverallManager.h"
#include "SM_Tech_Ship.h"

#include <cfenv>

inline void runCompleteCalculation(SM_Tech_Ship& ship)
{
  struct RoundingRestored
  {
    int saved = std::fegetround();
    ~RoundingRestored() { std::fesetround(saved); }
  } rounding;
  std::fesetround(FE_UPWARD);
  AsyncExceptionEnabler traps;
  KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
  manager.Start_Calc();
}

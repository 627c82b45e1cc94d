#pragma once
// The complete rule calculation of a ship's section as the rules application
// runs it: under the floating-point traps, rounding upwards. The rounding
// mode is restored afterwards, also when the calculation throws.

#include "KVB_RulesOverallManager.h"
#include "SM_Tech_Ship.h"
#include "TrapScope.h"

#include <initializer_list>

inline void runCalculation(SM_Tech_Ship& ship, const KVB_CalcOptions& options)
{
  TrapScope traps;
  KVB_RulesOverallManager manager(options, &ship, 0);
  manager.Start_Calc();
}

inline void runCompleteCalculation(SM_Tech_Ship& ship)
{
  runCalculation(ship, KVB_CalcOptions());
}

// The options of a run with every step switched off.
inline KVB_CalcOptions noStep()
{
  KVB_CalcOptions options;
  for (bool* step : {&options.mybCalcGeomPropGross, &options.mybCalcHullGirderLoads, &options.mybCalcGeomCheckGross,
                     &options.mybCalcYieldCheckGross, &options.mybCalcShearCheckGross, &options.mybCalcUltimateStrengthCheckGross,
                     &options.mybCalcGeomPropNet, &options.mybCalcGeomCheckNet, &options.mybCalcYieldCheckNet, &options.mybCalcShearCheckNet,
                     &options.mybCalcUltimateStrengthCheckNet, &options.myb_CalcPlating, &options.myb_CalcLongStiffeners,
                     &options.myb_CalcTransStiffeners, &options.myb_CalcFatigue, &options.myb_CalcMinThickness})
    *step = false;
  return options;
}

// The options of a run of the given steps alone.
inline KVB_CalcOptions onlySteps(std::initializer_list<bool KVB_CalcOptions::*> steps)
{
  KVB_CalcOptions options = noStep();
  for (bool KVB_CalcOptions::*step : steps)
    options.*step = true;
  return options;
}

// The options of a run of the plating checks alone: no hull-girder step, no
// minimum thickness, no other local check.
inline KVB_CalcOptions platingOnly()
{
  return onlySteps({&KVB_CalcOptions::myb_CalcPlating});
}

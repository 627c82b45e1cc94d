#pragma once
// Operations shared by the pressure managers: the one-element check of the
// per-element pressure routines, the loaded lengths of a transverse span and
// its formal pressures, one per side, standing for the pressures along it.

#include "SM_Tech.h"

#include <string>

class SM_Tech_Compartment;
class SM_Tech_Section;
class SM_Tech_Epp;
class SM_Tech_LongStiffener;
class SM_Tech_OneSidePLengths;
class SM_Tech_OneSidePressures;
class SM_Tech_TransvSpan;
class SM_Tech_TransvSpanResults;

class KVB_PressureManagerUtils
{
public:
  KVB_PressureManagerUtils() = delete;

  // The breadth B_H of a bulk hold partly filled, m: a hold whose breadth
  // is neither given nor found at the hopper's top height (hopperHeight)
  // gives no cargo level, and the run is refused naming the hold and what
  // to mend.
  static double PartialHoldBreadth(const SM_Tech_Compartment& hold, double B_H, double hopperHeight);

  // The height above the base line of the hopper tanks' top that a bulk
  // hold's cargo level rests on (h_HT), m: the section's hold data; where
  // the section has no hopper tanks (neither hopper breadth nor height
  // given) the hold's own bottom, the inner bottom, on which the cargo then
  // lies across the hold's breadth, with `assumed` set. The rules' formulas
  // reduce to a box-shaped hold there.
  static double HopperTopHeight(const SM_Tech_Section& section, SM_Tech_Compartment& hold, bool* assumed = nullptr);
  // Refuses a partly filled hold's cargo level without a hopper height
  // (h_HT <= 0), naming the hold, where the height is entered and what to
  // enter for a hold without hoppers.
  static void RequireHopperHeight(const SM_Tech_Compartment& hold, double h_HT);
  // Refuses a partly filled hold's cargo level without the hold's length,
  // naming the hold and where its length is entered.
  static void RequireHoldLength(const SM_Tech_Compartment& hold);
  // The warning of a partly filled hold whose cargo level is taken from its
  // own bottom (HopperTopHeight's `assumed`).
  static std::string InnerBottomTaken(const SM_Tech_Compartment& hold, double h_DB);

  // Throws unless exactly one of the three elements is given.
  static void CheckUniquePtr(SM_Tech_Epp* epp, SM_Tech_LongStiffener* stiffener, SM_Tech_TransvSpan* span);

  // Loaded lengths of every load case and loading condition: the number of
  // loaded calculation points times a seventh of the span. Intact and
  // flooding, static part when isStatic, else the wave part. A null span
  // does nothing.
  static void Calc_and_Store_L1_I_F_BruteForce(SM_Tech_TransvSpan* span, bool isStatic);
  // The uniform-cargo pair, static and wave. A null span does nothing.
  static void Calc_and_Store_L1_UC_BruteForce(SM_Tech_TransvSpan* span);

  // The formal pressure of one side from the first, middle and last points:
  // the middle pressure, or, with the loaded length, the end average over the
  // loaded part of the span when its magnitude is not smaller.
  static SM_Tech_OneSidePressures Calc_Formal_Pressures_yielding(const SM_Tech_OneSidePressures& p0,
                                                                 const SM_Tech_OneSidePressures& p3,
                                                                 const SM_Tech_OneSidePressures& p6,
                                                                 const SM_Tech_OneSidePLengths& L1, double l,
                                                                 bool useLoadedLength);
  // Stores the formal pressure(s) of one case for Intact, Flooding or UniformC.
  static void Calc_and_Store_Formal_Pressures_yielding_Left_Right(SM_Tech_TransvSpanResults* res,
                                                                  SM_Tech::extLoadCase_e lca,
                                                                  SM_Tech::extLoadingCond_e lco, double l,
                                                                  bool useLoadedLength, SM_Tech::pressureCond_e cond);

private:
  static void _storeL1_UC_s_w(SM_Tech_TransvSpan* span, SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco,
                              double L1_static, double L1_wave);
};

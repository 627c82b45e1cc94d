#pragma once
// Switches and user values that steer the hull-girder load calculation of a
// section, held by value in the section.

#include "SM_Tech.h"

#include <cmath>
#include <vector>

class SM_Tech_SectionCalcParams
{
public:
  SM_Tech_SectionCalcParams() = default;
  SM_Tech_SectionCalcParams(const SM_Tech_SectionCalcParams&) = default;
  SM_Tech_SectionCalcParams& operator=(const SM_Tech_SectionCalcParams&) = default;
  virtual ~SM_Tech_SectionCalcParams() = default;

  bool myBsdStillWaterBM = false; // true: ship's moments distributed to the section by the rules
  bool myRuleWaveBM = false;      // true: rule vertical wave moments
  bool myRuleFatigueBM = false;   // true: fatigue still-water moments derived from the design values
  double myM_SW_H = 0.0;          // kN.m, used as its absolute value
  double myM_SW_S = 0.0;          // kN.m, used as minus its absolute value
  double myM_SW_3 = 0.0;
  double myM_WV_H = 0.0;          // kN.m
  double myM_WV_S = 0.0;          // kN.m
  double myQ_SW = 0.0;            // design vertical shear force, kN
  double myM_SW_H_F = 0.0;        // flooded, hogging, kN.m, used as its absolute value
  double myM_SW_S_F = 0.0;        // flooded, sagging, kN.m, used as minus its absolute value
  double myOption = 0.0;

  // The flooded still-water moments as every hull-girder check uses them:
  // hogging positive, sagging negative, whatever sign the engineer typed,
  // like the intact design moments. Reading the stored values with their own
  // sign would let a sagging moment typed as a magnitude cancel the wave
  // moment instead of adding to it.
  double floodedHoggingMoment() const { return std::fabs(myM_SW_H_F); }
  double floodedSaggingMoment() const { return -std::fabs(myM_SW_S_F); }
  // Per loading condition (SM_Tech::extLoadingCond_e).
  std::vector<double> my_usr_M_S_Fatigue = std::vector<double>(SM_Tech::nbLoadingConds, 0.0);
  std::vector<int> my_usr_HogSag_Fatigue = std::vector<int>(SM_Tech::nbLoadingConds, 0);
};

#pragma once
// What the rule calculation finds for one compartment: the accelerations of its
// contents per load case and loading condition, for yielding and for fatigue,
// the filling of a bulk hold, two breadths of the hold and z_PS_0 per loading
// condition. Registered; the compartment points to it without owning it.
// A value of -1e38 means not computed.

#include "SM_Tech.h"
#include "SM_Tech_CompartmentAccelResults.h"
#include "SM_Tech_Object.h"

#include <vector>

class SM_Tech_CompartmentResults : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_CompartmentResults";
  static constexpr double notComputed = -1e38;

  SM_Tech_CompartmentResults();
  // A copy has id 0; assignment keeps the target's id.
  SM_Tech_CompartmentResults(const SM_Tech_CompartmentResults&) = default;
  SM_Tech_CompartmentResults& operator=(const SM_Tech_CompartmentResults&) = default;
  ~SM_Tech_CompartmentResults() override = default;

  // Writable references to one slot; load cases 0 to 11 and loading
  // conditions 0 to 3 only. They stay valid for the record's life.
  SM_Tech_CompartmentAccelResults& AccelResults_yield_vect(SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco);
  SM_Tech_CompartmentAccelResults& AccelResults_fat_vect(SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco);
  double& z_PS_0_vect(SM_Tech::extLoadingCond_e lco);

  double percentFilled_H = notComputed; // filling of a bulk hold, full load homogeneous, percent
  double percentFilled_A = notComputed; // filling of a bulk hold, full load alternate, percent
  double B_H = notComputed;             // breadth of the hold, m
  double b_IB = notComputed;            // breadth of the inner bottom between the hopper tanks, m

private:
  // Fixed sizes from construction on: never resized, so references into them
  // stay valid.
  std::vector<SM_Tech_CompartmentAccelResults> myAccelResults_yield;
  std::vector<SM_Tech_CompartmentAccelResults> myAccelResults_fat;
  std::vector<double> myz_PS_0;
};

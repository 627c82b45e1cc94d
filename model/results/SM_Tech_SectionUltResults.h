#pragma once
// Ultimate hull-girder strength of the section: the record of every curvature
// step of the calculation, the peak moments it found and the rules' design
// moments it is checked against (kN.m, curvatures in 1/m).

#include "SM_Tech_Object.h"

#include <map>
#include <ostream>
#include <utility>

class SM_Tech_SectionUltResults : public SM_Tech_Object
{
public:
  // One curvature step, filled by the ultimate-strength calculation.
  struct result_t
  {
    double status = 0.0; // state of the step
    double z_NA = 0.0;   // height of the neutral axis, m
    double M = 0.0;      // bending moment, kN.m
  };

  SM_Tech_SectionUltResults() = default;
  // A copy has id 0; assignment keeps the target's id. Both copy the map.
  SM_Tech_SectionUltResults(const SM_Tech_SectionUltResults&) = default;
  SM_Tech_SectionUltResults& operator=(const SM_Tech_SectionUltResults&) = default;
  ~SM_Tech_SectionUltResults() override = default;

  std::map<double, result_t> myCurvatureMap;
  double myCurv_UH = 0.0; // curvature of the largest hogging moment
  double myM_UH = 0.0;    // actual ultimate hogging moment
  double myCurv_US = 0.0; // curvature of the most negative (sagging) moment
  double myM_US = 0.0;    // actual ultimate sagging moment
  double myM_UH_Rules = 0.0;
  double myM_US_Rules = 0.0;
  // The design moments of which the two rules values are the extremes.
  double myM_H_Intact = 0.0;
  double myM_S_Intact = 0.0;
  double myM_H_Flooded = 0.0;
  double myM_S_Flooded = 0.0;
  double myM_H_P = 0.0;
  double myM_S_P = 0.0;
};

// Writes a blank, the curvature and an end of line; the step itself is not
// written.
std::ostream& operator<<(std::ostream& out, const std::pair<const double, SM_Tech_SectionUltResults::result_t>& step);

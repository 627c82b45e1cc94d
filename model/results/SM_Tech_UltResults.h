#pragma once
// Ultimate-strength results of one structural element of the section: the
// record of every curvature step (curvatures in 1/m).

#include "SM_Tech_Object.h"

#include <map>
#include <ostream>
#include <utility>

class SM_Tech_UltResults : public SM_Tech_Object
{
public:
  // One curvature step, filled by the ultimate-strength calculation.
  struct result_t
  {
    double strain = 0.0;  // absolute strain
    double epsilon = 0.0; // relative strain
    double sigma = 0.0;   // stress, N/mm2
  };

  SM_Tech_UltResults() = default;
  // A copy has id 0; assignment keeps the target's id. Both copy the map.
  SM_Tech_UltResults(const SM_Tech_UltResults&) = default;
  SM_Tech_UltResults& operator=(const SM_Tech_UltResults&) = default;
  ~SM_Tech_UltResults() override = default;

  std::map<double, result_t> myCurvatureMap;
};

// Writes a blank, the curvature and an end of line; the step itself is not
// written.
std::ostream& operator<<(std::ostream& out, const std::pair<const double, SM_Tech_UltResults::result_t>& step);

#pragma once
// The curvature steps a section's loop has recorded, kept once for all its
// elements: every element of one section runs the same steps, so the steps'
// curvatures and neutral axes need not be repeated in each element.
//
// Units: curvature chi in 1/mm, neutral axis in mm above the baseline; the
// key of a step is its curvature in 1/m, as the section model stores it.

#include "ULT_StepRuns.h"

#include <cfenv>
#include <cstddef>

class ULT_StepLog
{
public:
  struct Step
  {
    double key;  // 1/m
    double chi;  // 1/mm
    double z_NA; // mm
  };

  static double key(double chi) { return 1000.0 * chi; }

  // Records a step; false, and nothing recorded, where a step of that
  // curvature is recorded already.
  bool record(double chi, double z_NA)
  {
    if (!m_Runs.insert(Step{key(chi), chi, z_NA}))
      return false;
    m_Rounding = std::fegetround();
    return true;
  }

  // Makes room for that many more steps in each direction.
  void reserve(std::size_t steps) { m_Runs.reserve(steps); }

  std::size_t size() const { return m_Runs.size(); }
  // The rounding mode the latest step was recorded under: what was computed
  // from the steps comes out the same under it.
  int rounding() const { return m_Rounding; }

  // Every step in order of ascending key.
  template <class F> void forEachInKeyOrder(F f) const { m_Runs.forEachInKeyOrder(f); }

private:
  struct KeyOf
  {
    double operator()(const Step& step) const { return step.key; }
  };
  ULT_StepRuns<Step, KeyOf> m_Runs;
  int m_Rounding = FE_TONEAREST;
};

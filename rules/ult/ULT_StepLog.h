#pragma once
// The curvature steps a section's loop has recorded, kept once for all its
// elements: every element of one section runs the same steps, so the steps'
// curvatures and neutral axes need not be repeated in each element. Each
// direction is one run in the order the loop steps it, outwards from 0.
//
// Units: curvature chi in 1/mm, neutral axis in mm above the baseline; the
// key of a step is its curvature in 1/m, as the section model stores it.

#include <algorithm>
#include <cfenv>
#include <cstddef>
#include <vector>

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
    const double k = key(chi);
    std::vector<Step>& run = k >= 0.0 ? m_Hogging : m_Sagging;
    const auto at = position(run, k);
    if (at != run.end() && at->key == k)
      return false;
    run.insert(at, Step{k, chi, z_NA});
    m_Rounding = std::fegetround();
    return true;
  }

  // Makes room for that many more steps in each direction.
  void reserve(std::size_t steps)
  {
    m_Hogging.reserve(m_Hogging.size() + steps);
    m_Sagging.reserve(m_Sagging.size() + steps);
  }

  std::size_t size() const { return m_Hogging.size() + m_Sagging.size(); }
  // The rounding mode the latest step was recorded under: what was computed
  // from the steps comes out the same under it.
  int rounding() const { return m_Rounding; }

  // Every step in order of ascending key.
  template <class F> void forEachInKeyOrder(F f) const
  {
    for (auto it = m_Sagging.rbegin(); it != m_Sagging.rend(); ++it)
      f(*it);
    for (const Step& step : m_Hogging)
      f(step);
  }

private:
  // Where a step of key k belongs in its run: the loop's new step belongs at
  // the end, found there without a search.
  static std::vector<Step>::iterator position(std::vector<Step>& run, double k)
  {
    const bool hogging = k >= 0.0;
    const auto before = [hogging](const Step& step, double other) { return hogging ? step.key < other : step.key > other; };
    if (run.empty() || before(run.back(), k))
      return run.end();
    return std::lower_bound(run.begin(), run.end(), k, before);
  }

  std::vector<Step> m_Hogging; // keys >= 0, ascending
  std::vector<Step> m_Sagging; // keys < 0, descending
  int m_Rounding = FE_TONEAREST;
};

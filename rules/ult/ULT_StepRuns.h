#pragma once
// Steps of the curvature loop kept as it records them: one run for each
// direction, each in the order the loop steps it, outwards from 0 (keys
// >= 0 ascending for hogging, keys < 0 descending for sagging). A new step
// belongs at the end of its run and is found there without a search; the
// steps are appended, not put in a tree. KeyOf gives a step's key, its
// curvature in 1/m.

#include <algorithm>
#include <cstddef>
#include <vector>

template <class Step, class KeyOf> class ULT_StepRuns
{
public:
  // Inserts the step in its place; false, and nothing inserted, where a step
  // of that key is there already.
  bool insert(const Step& step)
  {
    const double k = KeyOf{}(step);
    const bool hogging = k >= 0.0;
    std::vector<Step>& run = hogging ? m_Hogging : m_Sagging;
    const auto before = [hogging](const Step& s, double other) { return hogging ? KeyOf{}(s) < other : KeyOf{}(s) > other; };
    const auto at = run.empty() || before(run.back(), k) ? run.end() : std::lower_bound(run.begin(), run.end(), k, before);
    if (at != run.end() && KeyOf{}(*at) == k)
      return false;
    run.insert(at, step);
    return true;
  }

  // Makes room for that many more steps in each direction, so that recording
  // them moves nothing.
  void reserve(std::size_t steps)
  {
    m_Hogging.reserve(m_Hogging.size() + steps);
    m_Sagging.reserve(m_Sagging.size() + steps);
  }

  // Forgets every step and gives their memory back.
  void release()
  {
    std::vector<Step>().swap(m_Hogging);
    std::vector<Step>().swap(m_Sagging);
  }

  std::size_t size() const { return m_Hogging.size() + m_Sagging.size(); }

  // Every step in order of ascending key.
  template <class F> void forEachInKeyOrder(F f) const
  {
    for (auto it = m_Sagging.rbegin(); it != m_Sagging.rend(); ++it)
      f(*it);
    for (const Step& step : m_Hogging)
      f(step);
  }

private:
  std::vector<Step> m_Hogging;
  std::vector<Step> m_Sagging;
};

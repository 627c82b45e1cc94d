#pragma once
// The ultimate-strength curve of one longitudinal: its steps in order of
// growing curvature (1/m), each the strain, relative strain and stress there.
// Read like a map of curvature to step, but held as one sorted array: a
// curve is written once, whole and in order, by the calculation and then
// only read, and an array needs a third of a tree's memory for it.

#include "SM_Tech_UltResults.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

class SM_Tech_UltCurve
{
public:
  using key_type = double;
  using mapped_type = SM_Tech_UltResults::result_t;
  using value_type = std::pair<double, mapped_type>;
  using Steps = std::vector<value_type>;
  using iterator = Steps::iterator;
  using const_iterator = Steps::const_iterator;
  using const_reverse_iterator = Steps::const_reverse_iterator;
  using size_type = std::size_t;

  const_iterator begin() const { return mySteps.begin(); }
  const_iterator end() const { return mySteps.end(); }
  iterator begin() { return mySteps.begin(); }
  iterator end() { return mySteps.end(); }
  const_reverse_iterator rbegin() const { return mySteps.rbegin(); }
  const_reverse_iterator rend() const { return mySteps.rend(); }
  size_type size() const { return mySteps.size(); }
  bool empty() const { return mySteps.empty(); }
  void clear() { mySteps.clear(); }

  // Replaces the curve by count steps that the caller then appends in
  // ascending order of curvature, without room to spare.
  void assignInOrder(size_type count)
  {
    Steps fresh;
    fresh.reserve(count);
    mySteps.swap(fresh);
  }
  // Appends a step past the last one (a curvature above every other).
  void appendInOrder(const value_type& step) { mySteps.push_back(step); }

  const_iterator find(double chi) const
  {
    const auto at = lowerBound(chi);
    return at != mySteps.end() && at->first == chi ? const_iterator(at) : end();
  }
  // The step at that curvature; std::out_of_range where there is none.
  const mapped_type& at(double chi) const
  {
    const auto it = find(chi);
    if (it == end())
      throw std::out_of_range("no ultimate-strength step at that curvature");
    return it->second;
  }
  // The step at that curvature, inserted blank where there is none.
  mapped_type& operator[](double chi)
  {
    auto at = lowerBound(chi);
    if (at == mySteps.end() || at->first != chi)
      at = mySteps.insert(at, value_type{chi, mapped_type{}});
    return at->second;
  }

private:
  Steps::const_iterator lowerBound(double chi) const { return lowerBoundIn(mySteps, chi); }
  Steps::iterator lowerBound(double chi) { return lowerBoundIn(mySteps, chi); }
  template <class S> static auto lowerBoundIn(S& steps, double chi) -> decltype(steps.begin())
  {
    return std::lower_bound(steps.begin(), steps.end(), chi, [](const value_type& step, double k) { return step.first < k; });
  }

  Steps mySteps;
};

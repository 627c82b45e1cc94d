#pragma once
// Non-linearity factor f_nl of a load case: reduced in strength analysis, 1 in
// fatigue analysis.

#include <cstdint>

class FO_f_nl
{
public:
  // strength: 1 for yielding, 0 for fatigue.
  explicit FO_f_nl(std::int32_t strength);
  double operator()(std::int32_t loadCase) const;

private:
  std::int32_t myStrength;
};

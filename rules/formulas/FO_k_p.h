#pragma once
// Phase factor k_p of the head-sea pressure at a section.

#include <cstdint>

class FO_k_p
{
public:
  // analysisType: 1, 2 (fatigue) or 3 (yielding).
  FO_k_p(double T, double L, double x, std::int32_t analysisType);
  double operator()(double T_LC) const;

private:
  double myT;
  double myL;
  double myX;
  std::int32_t myAnalysisType;
};

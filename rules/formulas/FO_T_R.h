#pragma once
// Roll period T_R.
// Lengths m, period s.

class FO_T_R
{
public:
  double operator()(double k_r, double GM) const;
};

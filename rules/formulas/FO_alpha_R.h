#pragma once
// Roll angular acceleration alpha_R.
// Amplitude degrees, period s, result rad/s2.

class FO_alpha_R
{
public:
  double operator()(double theta, double T_R) const;
};

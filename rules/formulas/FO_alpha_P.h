#pragma once
// Pitch angular acceleration alpha_P.
// Amplitude degrees, period s, result rad/s2.

class FO_alpha_P
{
public:
  double operator()(double phi, double T_P) const;
};

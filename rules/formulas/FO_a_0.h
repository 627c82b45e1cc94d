#pragma once
// Acceleration parameter a_0.
// Lengths m.

class FO_a_0
{
public:
  FO_a_0(double L, double C_B, double f_p);
  double operator()() const;

private:
  double myL, myC_B, myf_p;
};

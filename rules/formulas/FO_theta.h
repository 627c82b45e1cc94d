#pragma once
// Roll amplitude theta, degrees.
// Period s, breadth m.

class FO_theta
{
public:
  FO_theta(double T_R, double f_p, double k_b, double B);
  double operator()() const;

private:
  double myT_R, myf_p, myk_b, myB;
};

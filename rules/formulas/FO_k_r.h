#pragma once
// Roll radius of gyration k_r: the given value when positive, else the
// default of the loading condition.
// Breadth and radius m.

class FO_k_r
{
public:
  explicit FO_k_r(double B);
  double operator()(int lco, double given) const;

private:
  double myB;
};

#pragma once
// Longitudinal distribution factor C_l of the hull-girder moments used for
// the local checks: 1 over the whole length.

class FO_C_l
{
public:
  explicit FO_C_l(double L);
  // At x (m) from the aft end, 0 <= x <= L.
  double operator()(double x) const;

private:
  double myL;
};

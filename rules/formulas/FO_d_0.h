#pragma once
// Minimum flooding head d_0 (m) for the rule length L (m), which the flooding
// pressure of the static step and the combined pressures both use.

class FO_d_0
{
public:
  explicit FO_d_0(double L) : myL(L) {}
  double operator()() const;

private:
  double myL;
};

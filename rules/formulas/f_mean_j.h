#pragma once
// Mean stress factor of one loading condition: (0.5 + ln(1000) sigma_m /
// (4 Delta_sigma))^0.25, not below 0.4.

class f_mean_j
{
public:
  // sigma_m: corrected mean stress; Delta_sigma: stress range (N/mm2).
  double operator()(double sigma_m, double Delta_sigma) const;
};

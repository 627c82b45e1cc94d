#pragma once
// Wet-surface factor C_N of a point at height z above the base line: the
// share of the time a point above the mean water level h_top is reached by
// the wave head |W_WL| / (rho g). 1 at and below the reach of the wave.

class FO_C_Nx
{
public:
  explicit FO_C_Nx(double z);
  // W_WL: wave pressure at the waterline (kN/m2); h_top: the level of the
  // liquid (m); rho: its density (t/m3).
  double operator()(double W_WL, double h_top, double rho) const;

private:
  double myZ;
};

#pragma once
// Height R of the axis of roll and pitch above the base line.
// Lengths m.

class FO_R
{
public:
  FO_R(double D, double T_LC, double z_G);
  double operator()() const;

private:
  double myD, myT_LC, myz_G;
};

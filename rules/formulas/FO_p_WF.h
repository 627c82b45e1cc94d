#pragma once
// Pressure of flooding water at a point below the freeboard deck.

class FO_p_WF
{
public:
  // D_F: freeboard depth.
  FO_p_WF(double D_F, double z);
  double operator()(double a_Z) const;

private:
  double myD_F;
  double myZ;
};

#pragma once
// Static pressure of flooding water at a point: the head below the freeboard
// deck, and at least the minimum flooding head at and above it.

class FO_p_SF
{
public:
  // z_F: freeboard depth (m); L: rule length (m).
  FO_p_SF(double z_F, double z, double L);
  double operator()() const;

private:
  double myZ_F;
  double myZ;
  double myL;
};

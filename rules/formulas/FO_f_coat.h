#pragma once
// Corrosive-environment factor of the fatigue strength by the load type of
// the compartment the stiffener stands in: 1.03 for an empty or dry bulk
// hold (types 0 and 4), 1.05 for ballast, liquids and bulk with ballast
// (types 1, 2, 3, 5).

class FO_f_coat
{
public:
  explicit FO_f_coat(int loadType);
  double operator()() const;

private:
  int myLoadType;
};

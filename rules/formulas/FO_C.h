#pragma once
// Wave coefficient C of a ship of rule length L.

class FO_C
{
public:
  explicit FO_C(double L);
  double operator()() const;

private:
  double myL;
};

#pragma once
// Pitch period T_P.
// Wave length m, period s.

class FO_T_P
{
public:
  double operator()(double lambda) const;
};

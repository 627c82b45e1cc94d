#pragma once
// Probability factor: 1.0 for strength (flag 1), 0.5 for fatigue (flag 0).

class FO_f_p
{
public:
  explicit FO_f_p(int strength) : myStrength(strength) {}
  double operator()() const;

private:
  int myStrength;
};

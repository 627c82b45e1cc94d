#pragma once
// Material factor of the fatigue strength: 1200 / (R_eH + 965).

class f_material
{
public:
  explicit f_material(double R_eH);
  double operator()() const;

private:
  double myR_eH;
};

#pragma once
// Metacentric height GM: the given value when positive, else the default of
// the loading condition.
// Breadth and height m.

class FO_GM
{
public:
  explicit FO_GM(double B);
  double operator()(int lco, double given) const;

private:
  double myB;
};

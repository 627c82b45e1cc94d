#pragma once
// Wave length for pitch at the draught T_LC.
// Lengths and draughts m.

class FO_lambda_H
{
public:
  FO_lambda_H(double T, double L);
  double operator()(double T_LC) const;

private:
  double myT, myL;
};

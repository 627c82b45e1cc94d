#pragma once
// Wave length of the pitch load cases at a loading condition's draught.

class FO_lambda_P
{
public:
  FO_lambda_P(double T, double L);
  double operator()(double T_LC) const;

private:
  double myT;
  double myL;
};

#pragma once
// Wave length of the following-sea load cases at a loading condition's draught.

class FO_lambda_F
{
public:
  FO_lambda_F(double T, double L);
  double operator()(double T_LC) const;

private:
  double myT;
  double myL;
};

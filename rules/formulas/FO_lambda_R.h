#pragma once
// Wave length of the roll load cases from the roll period.

class FO_lambda_R
{
public:
  double operator()(double T_R) const;
};

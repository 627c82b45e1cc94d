#pragma once
// Yield stress R_Y (N/mm2) behind the permissible bending stress factor of
// plating in local yielding; the factor itself depends on the
// hull-girder stress of each load case and is worked out by the caller.

class FO_lambda_Plate
{
public:
  explicit FO_lambda_Plate(double R_Y);

  double R_Y() const { return myR_Y; }

private:
  double myR_Y;
};

#pragma once
// Whether the bulk-carrier rules cover a ship at all: its length and its
// proportions must lie inside the range the rules were calibrated for.

class FO_KVB_Rules_Applicability
{
public:
  // Refuses a non-positive L, B, D or C_B, in that order.
  FO_KVB_Rules_Applicability(double L, double B, double D, double C_B);

  // Throws the first failing reason followed by ". KVB Rules are not
  // applicable."; the limits themselves are refused, except C_B = 0.6.
  void check() const;

  double L;
  double B;
  double D;
  double C_B;
};

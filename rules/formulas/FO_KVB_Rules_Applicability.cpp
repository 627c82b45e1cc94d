#include "FO_KVB_Rules_Applicability.h"

#include "TextException.h"

#include <string>

FO_KVB_Rules_Applicability::FO_KVB_Rules_Applicability(double L_, double B_, double D_, double C_B_)
  : L(L_), B(B_), D(D_), C_B(C_B_)
{
  if (L <= 0.0)
    throw TextException("L is found <= 0.0 in FO_KVB_Rules_Applicability");
  if (B <= 0.0)
    throw TextException("B is found <= 0.0 in FO_KVB_Rules_Applicability");
  if (D <= 0.0)
    throw TextException("D is found <= 0.0 in FO_KVB_Rules_Applicability");
  if (C_B <= 0.0)
    throw TextException("C_B is found <= 0.0 in FO_KVB_Rules_Applicability");
}

void FO_KVB_Rules_Applicability::check() const
{
  const char* reason = nullptr;
  if (L >= 350.0)
    reason = "L is found >= 350";
  else if (L / B <= 5.0)
    reason = "L/B is found <= 5";
  else if (B / D >= 2.5)
    reason = "B/D is found >= 2.5";
  else if (C_B < 0.6)
    reason = "C_B is found < 0.6";
  if (reason != nullptr)
    throw TextException(std::string(reason) + ". KVB Rules are not applicable.");
}

#include "TWS_AreaFactor.h"

#include "TextException.h"

namespace TWS_AreaFactor {
bool isValid(KVB_Rules::areaType type)
{
  return type >= 0 && type <= 8 && type != 4;
}

std::size_t slot(KVB_Rules::areaType type, const char* invalidText)
{
  if (!isValid(type))
    throw TextException(invalidText);
  return std::size_t(type);
}

double factor(KVB_Rules::areaType type, double E, double e_b, double e_s, double E_max, const char* invalidText, const char* E_maxText)
{
  using namespace KVB_Rules;
  switch (type) {
  case Area_E_Max:
  case Area_E_Max_Bend:
    if (E_max <= 0.0)
      throw TextException(E_maxText);
    return type == Area_E_Max ? E / E_max : E * e_b / E_max;
  case Area_Bend:
    return e_b;
  case Area_Shear:
    return e_s;
  case Area_E_Ref:
    return E / E_Ref;
  case Area_E_Ref_Bend:
    return E * e_b / E_Ref;
  case Area_E_Ref_Shear:
    return E * e_s / E_Ref;
  case Area_Geom:
    return 1.0;
  }
  throw TextException(invalidText);
}
} // namespace TWS_AreaFactor

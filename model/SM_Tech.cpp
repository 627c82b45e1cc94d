/*
 * Supplies the model's constants, its rounding helpers and the conversions between dynamic and
 * fatigue load cases. Integer and half-step rounding share floorHalfUp, so ties go upwards in
 * both. The conversions are plain tables indexed by enumerator value, so reordering an enumeration
 * means reordering its tables.
 */
#include "SM_Tech.h"

#include "NearestRounding.h"
#include "TextException.h"

#include <cfenv>
#include <cmath>

const double SM_Tech::my_g = 9.81;
const double SM_Tech::my_rho_H2O = 1.025;
const double SM_Tech::my_t_reserve = 0.5;

namespace
{
// floor(x + 0.5), as the nearest integer of 2x + 0.5 (ties to even) halved
// with the sign kept.
std::int64_t floorHalfUp(double x)
{
  NearestRounding nearest;
  volatile double twice = 2.0 * x + 0.5;
  const auto n = static_cast<std::int64_t>(std::nearbyint(twice));
  // The shift rounds down for negative n too, where division by 2 would truncate towards zero: x =
  // -1.6 gives -2.7, n = -3 and the result -2.
  return n >> 1;
}

double round05(double x, bool up)
{
  const double y = 2.0 * x;
  const double n = static_cast<double>(floorHalfUp(y));
  // Without this test 7.00004 would be rounded up to 7.5. Beyond the tolerance, 7.1 doubles to
  // 14.2 and gives 7.5 upwards but 7.0 to the nearest.
  if (std::fabs(y - n) < 0.0001)
    return x;
  return (up ? std::ceil(y) : n) * 0.5;
}
} // namespace

double SM_Tech::sign(double x) { return x < 0.0 ? -1.0 : 1.0; }

double SM_Tech::abs(double x) { return std::fabs(x); }

double SM_Tech::sqrt_abs(double x) { return std::sqrt(std::fabs(x)); }

std::int32_t SM_Tech::round_int(double x) { return static_cast<std::int32_t>(floorHalfUp(x)); }

double SM_Tech::roundup05(double x) { return round05(x, true); }

double SM_Tech::roundnear05(double x) { return round05(x, false); }

SM_Tech::extLoadCaseFat_e SM_Tech::extLca_To_extLcaFat(extLoadCase_e lca)
{
  static const extLoadCaseFat_e table[nbLoadCases] = {lcaFat_H,     lcaFat_H,     lcaFat_F,     lcaFat_F,
                                                      lcaFat_R_Wea, lcaFat_R_Lee, lcaFat_R_Wea, lcaFat_R_Lee,
                                                      lcaFat_P_Wea, lcaFat_P_Lee, lcaFat_P_Wea, lcaFat_P_Lee};
  // The range check also rejects lca_None, which is 12.
  if (lca < 0 || lca >= nbLoadCases)
    throw TextException("Invalid extlca in SM_Tech::extLca_To_extLcaFat");
  return table[lca];
}

SM_Tech::extLoadCase_e SM_Tech::extLcaFat_To_extLca(extLoadCaseFat_e lcaFat, unsigned side)
{
  // Both sides convert back to the same fatigue case, but for the Lee cases side 1 takes R2 or P2
  // and side 2 takes R1 or P1.
  static const extLoadCase_e side1[6] = {lca_H1, lca_F1, lca_R1_PortWea, lca_R2_PortLee, lca_P1_PortWea, lca_P2_PortLee};
  static const extLoadCase_e side2[6] = {lca_H2, lca_F2, lca_R2_PortWea, lca_R1_PortLee, lca_P2_PortWea, lca_P1_PortLee};
  if (side != 1 && side != 2)
    throw TextException("Alarm: Invalid use of function SM_Tech::from_ExtFat_To_Normal");
  if (lcaFat < 0 || lcaFat > lcaFat_P_Lee)
    throw TextException("Invalid extlca_fat in SM_Tech::from_ExtFat_To_Normal");
  return side == 1 ? side1[lcaFat] : side2[lcaFat];
}

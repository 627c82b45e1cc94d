// The profile at work: with an attached plate, in the fatigue check, as a
// net profile after corrosion, and against the slenderness limits.

#include "SM_Tech_Material.h"
#include "SM_Tech_PlatedInertia.h"
#include "SM_Tech_Scantling.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

namespace {
// Never returning matters to the callers: a switch branch ending in this call needs no break, and
// a function needs no return value after it.
[[noreturn]] void failCheck(const char* text)
{
  throw TextException(text);
}
} // namespace

// With an attached plate -----------------------------------------------------------

double SM_Tech_Scantling::getInertiaMax(double b, double t) const
{
  // The height is taken from the heel, where the plate is attached, and the inertia about the
  // profile's own centre of gravity. Bringing both parts to the common neutral axis is left to the
  // plated helper.
  const double A = getArea(), z = getHcg(), Ja = getJ_a();
  return SM_Tech_PlatedInertia::inertia(A, z, Ja, b, t);
}

// The neutral axis is located from the outer face of the plate, and the inertia is then divided by
// the distance to each extreme face.
std::pair<double, double> SM_Tech_Scantling::getModuliFlangePlate(double b, double t) const
{
  const double A = getArea();
  const double Atot = b * t + A;
  if (Atot <= 0.0)
    failCheck("Area of stiffener with plate found <= 0. in SM_Tech_Scantling::getModuliFlangePlate");
  const double I = getInertiaMax(b, t);
  // First moments about the outer plate face over the total area. A plate 600 x 10 with a profile
  // of 2000 mm2, centre of gravity at 100 and height 200, gives e = (30000 + 220000) / 8000 =
  // 31.25 and d = 10 + 200 - 31.25 = 178.75.
  const double e = (b * t * t / 2.0 + A * (t + getHcg())) / Atot;
  if (e <= 0.0)
    failCheck("Ycg of stiffener with plate found <= 0. in SM_Tech_Scantling::getModuliFlangePlate");
  const double d = t + getTotHeight() - e;
  if (d <= 0.0)
    failCheck("H_tot-Ycg of stiffener with plate found <= 0. in SM_Tech_Scantling::getModuliFlangePlate");
  const double wPlate = I / e, wFlange = I / d;
  // Both distances are positive by now, so only a negative inertia can fail here; a zero inertia
  // passes and gives zero moduli.
  if (wPlate < 0.0 || wFlange < 0.0)
    failCheck("Negative modulus found in SM_Tech_Scantling::getModuliFlangePlate");
  return {wFlange, wPlate};
}

// Fatigue flange quantities -----------------------------------------------------------

double SM_Tech_Scantling::get_b_Fat_Calc(double b) const
{
  switch (myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_Flat:
  case SM_Tech::scant_NoProfile:
    return b;
  case SM_Tech::scant_Angle:
    // The short side cannot end inside the web: with a 10 mm web, b = 0 becomes 5.
    return std::max(myTWeb / 2.0, b);
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant:
    // A datum inside the web stands for a centred web. With a 12 mm web and a 150 mm flange, b = 0
    // gives 75, while b = 10 is kept as it is.
    return b < myTWeb / 2.0 ? myHFlange / 2.0 : b; // symmetric flange
  case SM_Tech::scant_Bulb:
    return _equivalentL().get_b_Fat_Calc(b);
  default:
    failCheck("Unrecognized type in SM_Tech_Scantling::get_b_Fat_Calc");
  }
}

// The long side is what the short side leaves of the flange breadth. The result satisfies a >=
// short side >= half the web. For an angle with a 90 mm flange and a 10 mm web, b = 0 gives 85,
// while b = 50 would leave 40 and is refused.
double SM_Tech_Scantling::get_a_Fat_Calc(double b) const
{
  if (myType == SM_Tech::scant_Bulb)
    return _equivalentL().get_a_Fat_Calc(b);
  const double bShort = get_b_Fat_Calc(b);
  const double a = myHFlange - bShort;
  if (myTWeb / 2.0 > a || myTWeb / 2.0 > bShort)
    failCheck("Invalid b found in Fatigue Calculation.");
  if (a < bShort)
    failCheck("b > a found in Fatigue Calculation.");
  return a;
}

std::pair<double, double> SM_Tech_Scantling::getModuli_A_B(double b) const
{
  static const char* inconsistent = "Inconsistent Scantling for fatigue calculation in SM_Tech_Scantling::getModuli_A_B";
  switch (myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_NoProfile:
    return {0.0, 0.0};
  case SM_Tech::scant_Flat: {
    // Inertia h t^3 / 12 over half the thickness, equal on both sides: 200 x 10 gives 3333 mm3.
    const double w = myHWeb * myTWeb * myTWeb / 6.0;
    return {w, w};
  }
  case SM_Tech::scant_Bulb:
    return _equivalentL().getModuli_A_B(b);
  case SM_Tech::scant_Angle:
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant:
    break;
  default:
    failCheck("Unrecognized type in SM_Tech_Scantling::getModuli_A_B");
  }
  const double h = _webBelowFlange(), tw = myTWeb, tf = myTFlange;
  const double bShort = get_b_Fat_Calc(b);
  const double a = myHFlange - bShort;
  // Both sides must be positive, but the long side need not be the longer one here, unlike in
  // get_a_Fat_Calc. Written as a negated condition, the test also refuses NaN.
  if (!(a > 0.0 && bShort > 0.0))
    failCheck(inconsistent);
  const double Aa = a * tf, Ab = bShort * tf;
  const double A = h * tw + Aa + Ab;
  if (A == 0.0)
    failCheck(inconsistent);
  // Offset of the centroid from the web's centre line, positive towards the long side. With h =
  // 190, tw = tf = 10, a = 85 and a short side of 5, it is (36125 - 125) / 2800 = 12.86.
  const double yc = (Aa * a / 2.0 - Ab * bShort / 2.0) / A;
  // Inertias are summed about the web's centre line, each flange part with its own transfer term,
  // and then moved to the centroid by subtracting A yc^2. The same numbers give about 1.60e6 mm4.
  const double I = h * tw * tw * tw / 12.0 + Aa * a * a / 12.0 + Aa * (a / 2.0) * (a / 2.0) + Ab * bShort * bShort / 12.0 +
                   Ab * (bShort / 2.0) * (bShort / 2.0) - A * yc * yc;
  if (a - yc == 0.0 || bShort + yc == 0.0)
    failCheck(inconsistent);
  // The centroid lies towards A, so that edge is yc nearer and B yc farther: 72.14 and 17.86 in
  // the example, for moduli of about 22185 and 89627 mm3.
  return {I / (a - yc), I / (bShort + yc)};
}

// Net profiles ------------------------------------------------------------------------

SM_Tech_Scantling SM_Tech_Scantling::scantling_Net_Local(const SM_Tech_Scantling& s, double t_c, double t_c_plate)
{
  // The copy arrives without cached properties, so they are computed from the reduced dimensions.
  // No property may be asked of it before the dimensions below are final.
  SM_Tech_Scantling net(s);
  net.myIsNet = true;
  switch (s.myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_NoProfile:
    net.myHWeb = net.myTWeb = net.myHFlange = net.myTFlange = 0.0;
    break;
  case SM_Tech::scant_Flat:
  case SM_Tech::scant_Bulb:
    net.myTWeb = s.myTWeb - t_c;
    // The free end loses half the deduction, while the attached plate recedes by half of its own
    // and exposes more web. A 200 x 10 flat bar with t_c = 2 and t_c_plate = 3 becomes 200.5 x 8.
    net.myHWeb = s.myHWeb - t_c / 2.0 + t_c_plate / 2.0;
    break;
  case SM_Tech::scant_Angle:
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant:
    net.myTWeb = s.myTWeb - t_c;
    net.myTFlange = s.myTFlange - t_c;
    // The breadth loses half the deduction at each of its two edges.
    net.myHFlange = s.myHFlange - t_c;
    // An angle's web height reaches the top of its flange, which corrodes;
    // a T-bar's stops under the flange, which moves up as it thins.
    net.myHWeb = s.myType == SM_Tech::scant_Angle ? s.myHWeb - t_c / 2.0 + t_c_plate / 2.0 : s.myHWeb + t_c / 2.0 + t_c_plate / 2.0;
    break;
  case SM_Tech::scant_Flanged:
    failCheck("Wrong Type of scantling in scantling_Net_Local");
  default:
    failCheck("Type of scantling found not initialized in scantling_Net_Local");
  }
  // A thickness of exactly zero is let through, so callers that divide by it must test for that
  // themselves.
  if (net.myTWeb < 0.0)
    failCheck("Negative web thickness found in scantling_Net_Local");
  if (net.myTFlange < 0.0)
    failCheck("Negative flange thickness found in scantling_Net_Local");
  return net;
}

SM_Tech_Scantling SM_Tech_Scantling::scantling_Net_HG(const SM_Tech_Scantling& s, double t_c, double t_c_plate)
{
  // Halving the deductions also halves the height corrections derived from them. With t_c = 3, a
  // 12 mm web keeps 10.5 here and 9 in the local net profile.
  return scantling_Net_Local(s, t_c / 2.0, t_c_plate / 2.0);
}

// Slenderness -----------------------------------------------------------------------------

namespace {
// The slenderness ratios and checks accept flat bars, bulbs, angles and
// T-bars; the other known types are refused with "Wrong Type", unknown ones
// with "not initialized". Returns whether the type is accepted.
bool acceptsSlenderness(SM_Tech::scantlingType_e type, const char* wrongType, const char* notInitialized)
{
  // A refused type throws, so false is never returned and callers can ignore the result. T
  // variants are refused here although the net profile accepts them.
  switch (type) {
  case SM_Tech::scant_Flat:
  case SM_Tech::scant_Bulb:
  case SM_Tech::scant_Angle:
  case SM_Tech::scant_T:
    return true;
  case SM_Tech::scant_None:
  case SM_Tech::scant_NoProfile:
  case SM_Tech::scant_TVariant:
  case SM_Tech::scant_Flanged:
    failCheck(wrongType);
  default:
    failCheck(notInitialized);
  }
}

double rootOfFactor(SM_Tech_Material* material, const char* negative)
{
  // The limits scale with the root of the factor: 1 leaves them unchanged and 0 makes every
  // positive ratio exceed them. The sign is tested first because the root of a negative number
  // would be NaN, which compares false.
  const double k = material->get_k();
  if (k < 0.0)
    failCheck(negative);
  return std::sqrt(k);
}
} // namespace

double SM_Tech_Scantling::ratio_web_depth_thick(const SM_Tech_Scantling& s, double t_c, double t_c_plate)
{
  acceptsSlenderness(s.myType, "Wrong Type of scantling in ratio_web_depth_thick",
                     "Type of scantling found not initialized in ratio_web_depth_thick");
  const SM_Tech_Scantling net = scantling_Net_Local(s, t_c, t_c_plate);
  if (net.myTWeb <= 0.0)
    failCheck("t_web is found <= 0.0 in ratio_web_depth_thick");
  // These heights include the flange, which is taken off to leave the web alone. An angle with web
  // 250 x 10, flange thickness 14 and both deductions 2 has a net height of 250, so the ratio is
  // (250 - 12) / 8 = 29.75.
  const bool belowFlange = s.myType == SM_Tech::scant_Bulb || s.myType == SM_Tech::scant_Angle;
  return (belowFlange ? net.myHWeb - net.myTFlange : net.myHWeb) / net.myTWeb;
}

double SM_Tech_Scantling::ratio_flange_breadth_thick(const SM_Tech_Scantling& s, double t_c)
{
  acceptsSlenderness(s.myType, "Wrong Type of scantling in ratio_flange_breadth_thick",
                     "Type of scantling found not initialized in ratio_flange_breadth_thick");
  // The plate deduction only changes the web height, which plays no part here, so zero is passed.
  // The net profile is built before the early return, so an excessive deduction fails for flat
  // bars and bulbs too.
  const SM_Tech_Scantling net = scantling_Net_Local(s, t_c, 0.0);
  if (s.myType == SM_Tech::scant_Flat || s.myType == SM_Tech::scant_Bulb)
    return 0.0;
  if (net.myTFlange <= 0.0)
    failCheck("t_flange is found <= 0.0 in ratio_flange_breadth_thick");
  // An angle's outstand is its breadth less the web; a T-bar counts whole.
  const double outstand = s.myType == SM_Tech::scant_Angle ? net.myHFlange - net.myTWeb : net.myHFlange;
  return outstand / net.myTFlange;
}

bool SM_Tech_Scantling::is_web_buckled(const SM_Tech_Scantling& s, double t_c, double t_c_plate, SM_Tech_Material* material)
{
  if (!material)
    failCheck("Material pointer not initialized in is_web_buckled");
  acceptsSlenderness(s.myType, "Wrong Type of scantling in is_web_buckled", "Type of scantling found not initialized in is_web_buckled");
  // Bulbs and angles share 55. The comparison is strict: with a factor of 1, a 200 x 10 flat bar
  // without deduction sits at 20 and passes, while deductions of 2 give 200 / 8 = 25 and it counts
  // as buckled.
  const double C = s.myType == SM_Tech::scant_Flat ? 20.0 : s.myType == SM_Tech::scant_T ? 65.0 : 55.0;
  return ratio_web_depth_thick(s, t_c, t_c_plate) > C * rootOfFactor(material, "Negative material factor found in is_web_buckled");
}

bool SM_Tech_Scantling::is_flange_buckled(const SM_Tech_Scantling& s, double t_c, SM_Tech_Material* material)
{
  if (!material)
    failCheck("Material pointer not initialized in is_flange_buckled");
  acceptsSlenderness(s.myType, "Wrong Type of scantling in is_flange_buckled",
                     "Type of scantling found not initialized in is_flange_buckled");
  // Flat bars leave before the material factor is read. A bulb goes on with a ratio of 0, so it
  // never counts as buckled, but a negative factor still throws.
  if (s.myType == SM_Tech::scant_Flat)
    return false;
  // A T-bar's limit is twice the other because its ratio takes the whole breadth, not one
  // outstand. A 150 x 12 flange with t_c = 2 gives 148 / 10 = 14.8 against 33.
  const double C = s.myType == SM_Tech::scant_T ? 33.0 : 16.5;
  return ratio_flange_breadth_thick(s, t_c) > C * rootOfFactor(material, "Negative material factor found in is_flange_buckled");
}

#include "SM_Tech_Scantling.h"

#include "SM_Tech_BulbTables.h"
#include "SM_Tech_Material.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

namespace {
[[noreturn]] void fail(const char* text)
{
  throw TextException(text);
}

// St Venant constant of one thin strip of length b and thickness t.
double stVenantStrip(double b, double t)
{
  if (b == 0.0)
    fail("Zero length found in SM_Tech_Scantling::_getI_T()");
  return (b * t * t * t / 3.0) * (1.0 - 0.63 * t / b);
}
} // namespace

SM_Tech_Scantling::SM_Tech_Scantling(bool net, SM_Tech::scantlingType_e type, SM_Tech::bulbStandard_e bulbStd, double hWeb, double tWeb,
                                     double hFlange, double tFlange)
    : myIsNet(net), myType(type), myBulbStd(bulbStd), myHWeb(hWeb), myTWeb(tWeb), myHFlange(hFlange), myTFlange(tFlange)
{
}

SM_Tech_Scantling::SM_Tech_Scantling(const SM_Tech_Scantling& other)
    : myIsNet(other.myIsNet), myType(other.myType), myBulbStd(other.myBulbStd), myHWeb(other.myHWeb), myTWeb(other.myTWeb),
      myHFlange(other.myHFlange), myTFlange(other.myTFlange)
{
}

SM_Tech_Scantling& SM_Tech_Scantling::operator=(const SM_Tech_Scantling& other)
{
  if (this == &other)
    return *this;
  myIsNet = other.myIsNet;
  myType = other.myType;
  myBulbStd = other.myBulbStd;
  myHWeb = other.myHWeb;
  myTWeb = other.myTWeb;
  myHFlange = other.myHFlange;
  myTFlange = other.myTFlange;
  myCG = SM_GeomYZ_Point(unsetCoordinate, unsetCoordinate);
  myArea = myHcg = myJ_a = myJ_b = myJ_ab = myTotHeight = myShearArea = myI_P = myI_T = myI_omega = 0.0;
  return *this;
}

// Cached properties ----------------------------------------------------------

double SM_Tech_Scantling::_cached(double& cache, double (SM_Tech_Scantling::*compute)() const) const
{
  if (cache == 0.0) // unset; a true 0.0 is simply recomputed
    cache = (this->*compute)();
  return cache;
}

double SM_Tech_Scantling::getArea() const
{
  return _cached(myArea, &SM_Tech_Scantling::_getArea);
}

SM_GeomYZ_Point SM_Tech_Scantling::getCG() const
{
  if (myCG.Y() == unsetCoordinate)
    myCG = _getCG();
  return myCG;
}

double SM_Tech_Scantling::getHcg() const
{
  return _cached(myHcg, &SM_Tech_Scantling::_getHcg);
}
double SM_Tech_Scantling::getJ_a() const
{
  return _cached(myJ_a, &SM_Tech_Scantling::_getJ_a);
}
double SM_Tech_Scantling::getJ_b() const
{
  return _cached(myJ_b, &SM_Tech_Scantling::_getJ_b);
}
double SM_Tech_Scantling::getJ_ab() const
{
  return _cached(myJ_ab, &SM_Tech_Scantling::_getJ_ab);
}
double SM_Tech_Scantling::getTotHeight() const
{
  return _cached(myTotHeight, &SM_Tech_Scantling::_getTotHeight);
}
double SM_Tech_Scantling::getShearArea() const
{
  return _cached(myShearArea, &SM_Tech_Scantling::_getShearArea);
}
double SM_Tech_Scantling::getI_P() const
{
  return _cached(myI_P, &SM_Tech_Scantling::_getI_P);
}
double SM_Tech_Scantling::getI_T() const
{
  return _cached(myI_T, &SM_Tech_Scantling::_getI_T);
}
double SM_Tech_Scantling::getI_omega() const
{
  return _cached(myI_omega, &SM_Tech_Scantling::_getI_omega);
}

bool SM_Tech_Scantling::is_flanged_profile() const
{
  switch (myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_Flat:
  case SM_Tech::scant_NoProfile:
    return false;
  case SM_Tech::scant_Bulb:
  case SM_Tech::scant_Angle:
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant:
  case SM_Tech::scant_Flanged:
    return true;
  default:
    fail("Unrecognized type in SM_Tech_Scantling::is_flanged_profile");
  }
}

// Bulb flats -------------------------------------------------------------------

SM_Tech_Scantling SM_Tech_Scantling::_equivalentL() const
{
  if (myType != SM_Tech::scant_Bulb)
    fail("Indeterminate scantling in SM_Tech_Scantling::_equivalentL (not bulb)");
  const double hw = myHWeb, tw = myTWeb;
  const double tf = hw / 9.2 - 2.0;
  const double hwL = (hw - hw / 9.2 + 2.0) + tf; // the bulb's total height
  const double alpha = hw <= 120.0 ? 1.1 + (120.0 - hw) * (120.0 - hw) / 3000.0 : 1.0;
  const double bf = alpha * (hw / 6.7 + tw - 2.0) + tw;
  return SM_Tech_Scantling(false, SM_Tech::scant_Angle, SM_Tech::bulb_None, hwL, tw, bf, tf);
}

const SM_Tech_BulbData* SM_Tech_Scantling::_findBulb() const
{
  const SM_Tech_BulbData* row = SM_Tech_BulbTables::table(myBulbStd);
  if (!row)
    fail("Unrecognized bulb standard in SM_Tech_Scantling::_findBulb");
  for (; row->hw != 0.0; ++row)
    if (row->hw == myHWeb && row->tw == myTWeb)
      return row;
  return nullptr;
}

bool SM_Tech_Scantling::_hasBulbTable(const char* refusal) const
{
  switch (myBulbStd) {
  case SM_Tech::bulb_None:
  case SM_Tech::bulb_Other:
    return false;
  case SM_Tech::bulb_DIN:
  case SM_Tech::bulb_AFNOR:
  case SM_Tech::bulb_BS:
  case SM_Tech::bulb_JIS:
    return true;
  default:
    fail(refusal);
  }
}

const SM_Tech_BulbData* SM_Tech_Scantling::_bulbRow(const char* refusal) const
{
  return _hasBulbTable(refusal) ? _findBulb() : nullptr;
}

double SM_Tech_Scantling::_getBulbArea() const
{
  const SM_Tech_BulbData* row = _bulbRow("Unrecognized type in SM_Tech_Scantling::_getArea");
  return row ? row->area * 100.0 : _equivalentL().getArea();
}

SM_GeomYZ_Point SM_Tech_Scantling::_getBulbCG() const
{
  const SM_Tech_BulbData* row = _bulbRow("Unrecognized type in SM_Tech_Scantling::_getCG");
  return row ? SM_GeomYZ_Point(0.0, row->hcg * 10.0) : _equivalentL().getCG();
}

double SM_Tech_Scantling::_getBulbInertia() const
{
  const SM_Tech_BulbData* row = _bulbRow("Unrecognized type in SM_Tech_Scantling::_getJ_a");
  return row ? row->inertia * 10000.0 : _equivalentL().getJ_a();
}

// Uncached computations ----------------------------------------------------------

double SM_Tech_Scantling::_webBelowFlange() const
{
  return myType == SM_Tech::scant_Angle ? myHWeb - myTFlange : myHWeb;
}

double SM_Tech_Scantling::_getArea() const
{
  const double hw = myHWeb, tw = myTWeb, bf = myHFlange, tf = myTFlange;
  switch (myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_NoProfile:
    return 0.0;
  case SM_Tech::scant_Flat:
    return hw * tw;
  case SM_Tech::scant_Angle:
    return hw * tw + (bf - tw) * tf;
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant:
    return tf * bf + tw * hw;
  case SM_Tech::scant_Bulb:
    return _getBulbArea();
  default:
    fail("Unrecognized type in SM_Tech_Scantling::_getArea");
  }
}

SM_GeomYZ_Point SM_Tech_Scantling::_getCG() const
{
  const double hw = myHWeb, tw = myTWeb, bf = myHFlange, tf = myTFlange;
  const double Af = bf * tf;
  switch (myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_NoProfile:
    return SM_GeomYZ_Point(0.0, 0.0);
  case SM_Tech::scant_Flat:
    return SM_GeomYZ_Point(0.0, hw / 2.0);
  case SM_Tech::scant_Angle:
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant: {
    const double A = getArea();
    if (A == 0.0)
      fail("Area of profile found == 0. in SM_Tech_Scantling::_getCG");
    if (myType != SM_Tech::scant_Angle)
      return SM_GeomYZ_Point(0.0, (tw * hw * hw / 2.0 + Af * (hw + tf / 2.0)) / A);
    const double h = hw - tf;
    return SM_GeomYZ_Point(Af * (bf - tw) / (2.0 * A), (Af * (h + tf / 2.0) + tw * h * h / 2.0) / A);
  }
  case SM_Tech::scant_Bulb:
    return _getBulbCG();
  default:
    fail("Unrecognized type in SM_Tech_Scantling::_getCG");
  }
}

double SM_Tech_Scantling::_getHcg() const
{
  return getCG().Z();
}

double SM_Tech_Scantling::_getJ_a() const
{
  const double hw = myHWeb, tw = myTWeb, bf = myHFlange, tf = myTFlange;
  switch (myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_NoProfile:
    return 0.0;
  case SM_Tech::scant_Flat:
    return tw * hw * hw * hw / 12.0;
  case SM_Tech::scant_Angle:
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant: {
    const double z = getHcg();
    const double h = _webBelowFlange();
    const double Aw = h * tw, Af = bf * tf;
    const double dF = h + tf / 2.0 - z, dW = h / 2.0 - z;
    return Af * dF * dF + (tw * h * h * h + bf * tf * tf * tf) / 12.0 + Aw * dW * dW;
  }
  case SM_Tech::scant_Bulb:
    return _getBulbInertia();
  default:
    fail("Unrecognized type in SM_Tech_Scantling::_getJ_a");
  }
}

double SM_Tech_Scantling::_getJ_b() const
{
  const double hw = myHWeb, tw = myTWeb, bf = myHFlange, tf = myTFlange;
  switch (myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_NoProfile:
    return 0.0;
  case SM_Tech::scant_Flat:
    return hw * tw * tw * tw / 12.0;
  case SM_Tech::scant_Angle: {
    const double y = getCG().Y();
    const double h = hw - tf;
    const double Aw = h * tw, Af = bf * tf;
    const double dF = (bf - tw) / 2.0 - y;
    return Af * dF * dF + (h * tw * tw * tw + tf * bf * bf * bf) / 12.0 + Aw * y * y;
  }
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant:
    return (hw * tw * tw * tw + tf * bf * bf * bf) / 12.0;
  case SM_Tech::scant_Bulb: // only the equivalent angle is asymmetric
    return _hasBulbTable("Unrecognized type in SM_Tech_Scantling::_getJ_b") ? 0.0 : _equivalentL().getJ_b();
  default:
    fail("Unrecognized type in SM_Tech_Scantling::_getJ_b");
  }
}

double SM_Tech_Scantling::_getJ_ab() const
{
  const double hw = myHWeb, tw = myTWeb, bf = myHFlange, tf = myTFlange;
  switch (myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_Flat:
  case SM_Tech::scant_T:
  case SM_Tech::scant_NoProfile:
  case SM_Tech::scant_TVariant:
    return 0.0;
  case SM_Tech::scant_Angle: {
    const SM_GeomYZ_Point cg = getCG();
    const double y = cg.Y(), z = cg.Z();
    const double h = hw - tf;
    return ((bf - tw) / 2.0 - y) * (hw - tf / 2.0 - z) * bf * tf + (z - h / 2.0) * y * h * tw;
  }
  case SM_Tech::scant_Bulb: // only the equivalent angle is asymmetric
    return _hasBulbTable("Unrecognized type in SM_Tech_Scantling::_getJ_ab") ? 0.0 : _equivalentL().getJ_ab();
  default:
    fail("Unrecognized type in SM_Tech_Scantling::_getJ_ab");
  }
}

double SM_Tech_Scantling::_getTotHeight() const
{
  switch (myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_NoProfile:
    return 0.0;
  case SM_Tech::scant_Flat:
  case SM_Tech::scant_Bulb:
  case SM_Tech::scant_Angle:
    return myHWeb;
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant:
    return myHWeb + myTFlange;
  default:
    fail("Unrecognized type in SM_Tech_Scantling::_getTotHeight");
  }
}

double SM_Tech_Scantling::_getShearArea() const
{
  switch (myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_NoProfile:
    return 0.0;
  case SM_Tech::scant_Flat:
  case SM_Tech::scant_Bulb:
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant:
    return myHWeb * myTWeb;
  case SM_Tech::scant_Angle:
    return (myHWeb - myTFlange) * myTWeb;
  default:
    fail("Unrecognized type in SM_Tech_Scantling::_getShearArea");
  }
}

double SM_Tech_Scantling::_getI_P() const
{
  const double hw = myHWeb, tw = myTWeb, bf = myHFlange, tf = myTFlange;
  switch (myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_NoProfile:
    return 0.0;
  case SM_Tech::scant_Flat:
    return hw * hw * hw * tw / 3.0;
  case SM_Tech::scant_Angle: {
    const double h = hw - tf, arm = hw - tf / 2.0;
    return tw * h * h * h / 3.0 + bf * tf * arm * arm;
  }
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant: {
    const double arm = hw + tf / 2.0;
    return tw * hw * hw * hw / 3.0 + bf * tf * arm * arm;
  }
  case SM_Tech::scant_Bulb:
    _hasBulbTable("Unrecognized type in SM_Tech_Scantling::_getI_P()");
    return _equivalentL().getI_P();
  default:
    fail("Unrecognized type in SM_Tech_Scantling::_getI_P()");
  }
}

double SM_Tech_Scantling::_getI_T() const
{
  switch (myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_NoProfile:
    return 0.0;
  case SM_Tech::scant_Flat:
    return stVenantStrip(myHWeb, myTWeb);
  case SM_Tech::scant_Angle:
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant:
    return stVenantStrip(_webBelowFlange(), myTWeb) + stVenantStrip(myHFlange, myTFlange);
  case SM_Tech::scant_Bulb:
    _hasBulbTable("Unrecognized type in SM_Tech_Scantling::_getI_T()");
    return _equivalentL().getI_T();
  default:
    fail("Unrecognized type in SM_Tech_Scantling::_getI_T()");
  }
}

double SM_Tech_Scantling::_getI_omega() const
{
  const double hw = myHWeb, tw = myTWeb, bf = myHFlange, tf = myTFlange;
  switch (myType) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_NoProfile:
    return 0.0;
  case SM_Tech::scant_Flat:
    return hw * hw * hw * tw * tw * tw / 36.0;
  case SM_Tech::scant_Angle: {
    const double e = hw - tf / 2.0;
    const double Aw = (hw - tf) * tw, Af = bf * tf;
    if (Aw + Af == 0.0)
      fail("Area of profile found == 0. in SM_Tech_Scantling::_getI_omega()");
    return (Af * bf * bf * e * e / 12.0) * (2.6 * Aw + Af) / (Aw + Af);
  }
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant: {
    const double e = hw + tf / 2.0;
    return bf * bf * bf * tf * e * e / 12.0;
  }
  case SM_Tech::scant_Bulb:
    _hasBulbTable("Unrecognized type in SM_Tech_Scantling::_getI_omega()");
    return _equivalentL().getI_omega();
  default:
    fail("Unrecognized type in SM_Tech_Scantling::_getI_omega()");
  }
}

// With an attached plate -----------------------------------------------------------

double SM_Tech_Scantling::getInertiaMax(double b, double t) const
{
  const double A = getArea(), z = getHcg(), Ja = getJ_a();
  const double I0 = b * t * t * t / 3.0 + Ja + A * (t + z) * (t + z);
  const double Atot = b * t + A;
  if (Atot == 0.0)
    fail("Area of stiffener with plate found == 0. in SM_Tech_Scantling::getInertiaMax");
  const double e = (b * t * t / 2.0 + A * (t + z)) / Atot;
  return I0 - Atot * e * e;
}

std::pair<double, double> SM_Tech_Scantling::getModuliFlangePlate(double b, double t) const
{
  const double A = getArea();
  const double Atot = b * t + A;
  if (Atot <= 0.0)
    fail("Area of stiffener with plate found <= 0. in SM_Tech_Scantling::getModuliFlangePlate");
  const double I = getInertiaMax(b, t);
  const double e = (b * t * t / 2.0 + A * (t + getHcg())) / Atot;
  if (e <= 0.0)
    fail("Ycg of stiffener with plate found <= 0. in SM_Tech_Scantling::getModuliFlangePlate");
  const double d = t + getTotHeight() - e;
  if (d <= 0.0)
    fail("H_tot-Ycg of stiffener with plate found <= 0. in SM_Tech_Scantling::getModuliFlangePlate");
  const double wPlate = I / e, wFlange = I / d;
  if (wPlate < 0.0 || wFlange < 0.0)
    fail("Negative modulus found in SM_Tech_Scantling::getModuliFlangePlate");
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
    return std::max(myTWeb / 2.0, b);
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant:
    return b < myTWeb / 2.0 ? myHFlange / 2.0 : b; // symmetric flange
  case SM_Tech::scant_Bulb:
    return _equivalentL().get_b_Fat_Calc(b);
  default:
    fail("Unrecognized type in SM_Tech_Scantling::get_b_Fat_Calc");
  }
}

double SM_Tech_Scantling::get_a_Fat_Calc(double b) const
{
  if (myType == SM_Tech::scant_Bulb)
    return _equivalentL().get_a_Fat_Calc(b);
  const double bShort = get_b_Fat_Calc(b);
  const double a = myHFlange - bShort;
  if (myTWeb / 2.0 > a || myTWeb / 2.0 > bShort)
    fail("Invalid b found in Fatigue Calculation.");
  if (a < bShort)
    fail("b > a found in Fatigue Calculation.");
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
    fail("Unrecognized type in SM_Tech_Scantling::getModuli_A_B");
  }
  const double h = _webBelowFlange(), tw = myTWeb, tf = myTFlange;
  const double bShort = get_b_Fat_Calc(b);
  const double a = myHFlange - bShort;
  if (!(a > 0.0 && bShort > 0.0))
    fail(inconsistent);
  const double Aa = a * tf, Ab = bShort * tf;
  const double A = h * tw + Aa + Ab;
  if (A == 0.0)
    fail(inconsistent);
  const double yc = (Aa * a / 2.0 - Ab * bShort / 2.0) / A;
  const double I = h * tw * tw * tw / 12.0 + Aa * a * a / 12.0 + Aa * (a / 2.0) * (a / 2.0) + Ab * bShort * bShort / 12.0 +
                   Ab * (bShort / 2.0) * (bShort / 2.0) - A * yc * yc;
  if (a - yc == 0.0 || bShort + yc == 0.0)
    fail(inconsistent);
  return {I / (a - yc), I / (bShort + yc)};
}

// Net profiles ------------------------------------------------------------------------

SM_Tech_Scantling SM_Tech_Scantling::scantling_Net_Local(const SM_Tech_Scantling& s, double t_c, double t_c_plate)
{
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
    net.myHWeb = s.myHWeb - t_c / 2.0 + t_c_plate / 2.0;
    break;
  case SM_Tech::scant_Angle:
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant:
    net.myTWeb = s.myTWeb - t_c;
    net.myTFlange = s.myTFlange - t_c;
    net.myHFlange = s.myHFlange - t_c;
    // An angle's web height reaches the top of its flange, which corrodes;
    // a T-bar's stops under the flange, which moves up as it thins.
    net.myHWeb = s.myType == SM_Tech::scant_Angle ? s.myHWeb - t_c / 2.0 + t_c_plate / 2.0 : s.myHWeb + t_c / 2.0 + t_c_plate / 2.0;
    break;
  case SM_Tech::scant_Flanged:
    fail("Wrong Type of scantling in scantling_Net_Local");
  default:
    fail("Type of scantling found not initialized in scantling_Net_Local");
  }
  if (net.myTWeb < 0.0)
    fail("Negative web thickness found in scantling_Net_Local");
  if (net.myTFlange < 0.0)
    fail("Negative flange thickness found in scantling_Net_Local");
  return net;
}

SM_Tech_Scantling SM_Tech_Scantling::scantling_Net_HG(const SM_Tech_Scantling& s, double t_c, double t_c_plate)
{
  return scantling_Net_Local(s, t_c / 2.0, t_c_plate / 2.0);
}

// Slenderness -----------------------------------------------------------------------------

namespace {
// The slenderness ratios and checks accept flat bars, bulbs, angles and
// T-bars; the other known types are refused with "Wrong Type", unknown ones
// with "not initialized". Returns whether the type is accepted.
bool acceptsSlenderness(SM_Tech::scantlingType_e type, const char* wrongType, const char* notInitialized)
{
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
    fail(wrongType);
  default:
    fail(notInitialized);
  }
}

double rootOfFactor(SM_Tech_Material* material, const char* negative)
{
  const double k = material->get_k();
  if (k < 0.0)
    fail(negative);
  return std::sqrt(k);
}
} // namespace

double SM_Tech_Scantling::ratio_web_depth_thick(const SM_Tech_Scantling& s, double t_c, double t_c_plate)
{
  acceptsSlenderness(s.myType, "Wrong Type of scantling in ratio_web_depth_thick",
                     "Type of scantling found not initialized in ratio_web_depth_thick");
  const SM_Tech_Scantling net = scantling_Net_Local(s, t_c, t_c_plate);
  if (net.myTWeb <= 0.0)
    fail("t_web is found <= 0.0 in ratio_web_depth_thick");
  const bool belowFlange = s.myType == SM_Tech::scant_Bulb || s.myType == SM_Tech::scant_Angle;
  return (belowFlange ? net.myHWeb - net.myTFlange : net.myHWeb) / net.myTWeb;
}

double SM_Tech_Scantling::ratio_flange_breadth_thick(const SM_Tech_Scantling& s, double t_c)
{
  acceptsSlenderness(s.myType, "Wrong Type of scantling in ratio_flange_breadth_thick",
                     "Type of scantling found not initialized in ratio_flange_breadth_thick");
  const SM_Tech_Scantling net = scantling_Net_Local(s, t_c, 0.0);
  if (s.myType == SM_Tech::scant_Flat || s.myType == SM_Tech::scant_Bulb)
    return 0.0;
  if (net.myTFlange <= 0.0)
    fail("t_flange is found <= 0.0 in ratio_flange_breadth_thick");
  // An angle's outstand is its breadth less the web; a T-bar counts whole.
  const double outstand = s.myType == SM_Tech::scant_Angle ? net.myHFlange - net.myTWeb : net.myHFlange;
  return outstand / net.myTFlange;
}

bool SM_Tech_Scantling::is_web_buckled(const SM_Tech_Scantling& s, double t_c, double t_c_plate, SM_Tech_Material* material)
{
  if (!material)
    fail("Material pointer not initialized in is_web_buckled");
  acceptsSlenderness(s.myType, "Wrong Type of scantling in is_web_buckled", "Type of scantling found not initialized in is_web_buckled");
  const double C = s.myType == SM_Tech::scant_Flat ? 20.0 : s.myType == SM_Tech::scant_T ? 65.0 : 55.0;
  return ratio_web_depth_thick(s, t_c, t_c_plate) > C * rootOfFactor(material, "Negative material factor found in is_web_buckled");
}

bool SM_Tech_Scantling::is_flange_buckled(const SM_Tech_Scantling& s, double t_c, SM_Tech_Material* material)
{
  if (!material)
    fail("Material pointer not initialized in is_flange_buckled");
  acceptsSlenderness(s.myType, "Wrong Type of scantling in is_flange_buckled",
                     "Type of scantling found not initialized in is_flange_buckled");
  if (s.myType == SM_Tech::scant_Flat)
    return false;
  const double C = s.myType == SM_Tech::scant_T ? 33.0 : 16.5;
  return ratio_flange_breadth_thick(s, t_c) > C * rootOfFactor(material, "Negative material factor found in is_flange_buckled");
}

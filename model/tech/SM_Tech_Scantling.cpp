// Construction, cached section properties and the bulb flat lookups.

#include "SM_Tech_Scantling.h"

#include "SM_Tech_BulbTables.h"
#include "TextException.h"

namespace {
// Being noreturn, it lets the switches below end in a default that returns no value.
[[noreturn]] void fail(const char* text)
{
  throw TextException(text);
}

// St Venant constant of one thin strip of length b and thickness t.
double stVenantStrip(double b, double t)
{
  // The correction term divides by b, so a zero length has to be refused first.
  if (b == 0.0)
    fail("Zero length found in SM_Tech_Scantling::_getI_T()");
  // The last factor reduces the long-strip value for the finite length: b = 100 and t = 10 give
  // 33333.3 * 0.937 = 31233.3.
  return (b * t * t * t / 3.0) * (1.0 - 0.63 * t / b);
}
} // namespace

// Dimensions are stored as given, without checks; an unfit type or a zero area shows only when a
// property is asked for.
SM_Tech_Scantling::SM_Tech_Scantling(bool net, SM_Tech::scantlingType_e type, SM_Tech::bulbStandard_e bulbStd, double hWeb, double tWeb,
                                     double hFlange, double tFlange)
    : myIsNet(net), myType(type), myBulbStd(bulbStd), myHWeb(hWeb), myTWeb(tWeb), myHFlange(hFlange), myTFlange(tFlange)
{
}

// Cached properties ----------------------------------------------------------

double SM_Tech_Scantling::_cached(double& cache, double (SM_Tech_Scantling::*compute)() const) const
{
  // Once the stored value is nonzero it is returned without looking at the dimensions again.
  if (cache == 0.0) // unset; a true 0.0 is simply recomputed
    cache = (this->*compute)();
  return cache;
}

SM_GeomYZ_Point SM_Tech_Scantling::getCG() const
{
  // Only Y is tested, and against a special marker: 0.0 would not do, as it is the true Y of every
  // profile symmetric about its web.
  if (myCache.CG.Y() == unsetCoordinate)
    myCache.CG = _getCG();
  return myCache.CG;
}

// Bulbs count as flanged. A type not listed throws rather than passing as unflanged.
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
  // Replaces the bulb by an angle. For hw = 200 and tw = 10: tf = 21.74 - 2 = 19.74, alpha = 1 and
  // bf = 29.85 + 10 - 2 + 10 = 47.85. A web of 100 would give alpha = 1.1 + 400 / 3000 = 1.233.
  if (myType != SM_Tech::scant_Bulb)
    fail("Indeterminate scantling in SM_Tech_Scantling::_equivalentL (not bulb)");
  const double hw = myHWeb, tw = myTWeb;
  const double tf = hw / 9.2 - 2.0;
  const double hwL = (hw - hw / 9.2 + 2.0) + tf; // the bulb's total height
  const double alpha = hw <= 120.0 ? 1.1 + (120.0 - hw) * (120.0 - hw) / 3000.0 : 1.0;
  const double bf = alpha * (hw / 6.7 + tw - 2.0) + tw;
  // The height passed on includes the flange, as the angle formulas below expect. Since the result
  // is of type angle, asking it for a property cannot come back to the bulb branch.
  return SM_Tech_Scantling(false, SM_Tech::scant_Angle, SM_Tech::bulb_None, hwL, tw, bf, tf);
}

const SM_Tech_BulbData* SM_Tech_Scantling::_findBulb() const
{
  const SM_Tech_BulbData* row = SM_Tech_BulbTables::table(myBulbStd);
  if (!row)
    fail("Unrecognized bulb standard in SM_Tech_Scantling::_findBulb");
  // The table ends with a row whose hw is 0. Sizes are compared exactly, so a dimension slightly
  // off a listed one is not found. The row returned belongs to the table.
  for (; row->hw != 0.0; ++row)
    if (row->hw == myHWeb && row->tw == myTWeb)
      return row;
  return nullptr;
}

// Tells whether the standard has a table, not whether this size is in it. The caller supplies the
// refusal text so that the exception names the property being computed.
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

// Null covers two cases, a standard without a table and a size missing from its table; the three
// methods below then use the equivalent angle.
const SM_Tech_BulbData* SM_Tech_Scantling::_bulbRow(const char* refusal) const
{
  return _hasBulbTable(refusal) ? _findBulb() : nullptr;
}

double SM_Tech_Scantling::_getBulbArea() const
{
  const SM_Tech_BulbData* row = _bulbRow("Unrecognized type in SM_Tech_Scantling::_getArea");
  // The factors 100, 10 and 10000 in this and the next two methods are the second, first and
  // fourth powers of 10, which turn table values in cm into the mm units of the computed sections.
  return row ? row->area * 100.0 : _equivalentL().getArea();
}

SM_GeomYZ_Point SM_Tech_Scantling::_getBulbCG() const
{
  const SM_Tech_BulbData* row = _bulbRow("Unrecognized type in SM_Tech_Scantling::_getCG");
  // A table row places the centre on the web's axis, while the equivalent angle has it off to the
  // flange side.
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
  // An angle's myHWeb is its total height, flange included; for a T it is the web alone. With
  // myHWeb = 200 and a 20 flange, the web below the flange is 180 for an angle and 200 for a T.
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
    // The web term already covers the corner, so the flange adds only what sticks out beyond the
    // web: 200 x 10 with a 90 x 15 flange gives 2000 + 80 * 15 = 3200.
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
    // Both formulas below divide by the area, so a profile with zero dimensions is stopped here.
    if (A == 0.0)
      fail("Area of profile found == 0. in SM_Tech_Scantling::_getCG");
    // Z is measured from the heel. A T with a 200 x 10 web and a 100 x 20 flange gives (200000 +
    // 2000 * 210) / 4000 = 155.
    if (myType != SM_Tech::scant_Angle)
      return SM_GeomYZ_Point(0.0, (tw * hw * hw / 2.0 + Af * (hw + tf / 2.0)) / A);
    const double h = hw - tf;
    // Y is measured from the middle of the web's thickness, where the web adds no moment. The 200
    // x 10 angle with a 90 x 15 flange gives Y = 1350 * 80 / 6400 = 16.875 and Z = 431000 / 3200 =
    // 134.69.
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
    // Adds the own inertia of web and flange and their areas times the squared distance to the
    // centre. For the T above, z = 155 puts both parts 55 away: 2 * 2000 * 3025 + 80800000 / 12 =
    // 18833333.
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
    // Distance from the flange's middle to the centre of gravity, across the web; the web itself
    // lies at distance y. In the angle above these are 40 - 16.875 = 23.125 and 16.875.
    const double dF = (bf - tw) / 2.0 - y;
    return Af * dF * dF + (h * tw * tw * tw + tf * bf * bf * bf) / 12.0 + Aw * y * y;
  }
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant:
    // Web and flange share the axis of symmetry, so no distance terms are needed.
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
    // Each area is multiplied by its two offsets from the centre. The web's offsets, -y and h / 2
    // - z, are written with both signs turned. In the angle above both terms are positive and add
    // up to 3121875.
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
    // A T's flange sits on top of its web height, whereas the types above already include
    // everything in myHWeb.
    return myHWeb + myTFlange;
  default:
    fail("Unrecognized type in SM_Tech_Scantling::_getTotHeight");
  }
}

// Only the web carries shear. For an angle the flange thickness is taken off first: 200 x 10 with
// a 15 flange leaves 185 * 10 = 1850.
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

// Polar inertia about the heel, not the centre of gravity. The flange counts as an area
// concentrated at its mid-thickness: the T above gives 10 * 200^3 / 3 + 2000 * 210^2 = 114866667.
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
    // The answer is dropped on purpose: the call only rejects an unknown standard. Bulbs with a
    // table use the equivalent angle here too.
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
    // Web and flange are added as separate strips, so a flanged type whose flange or web length is
    // 0 throws instead of counting as a flat.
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
    // The formula below divides by this sum.
    if (Aw + Af == 0.0)
      fail("Area of profile found == 0. in SM_Tech_Scantling::_getI_omega()");
    // The last quotient lies between 1, for a vanishing web, and 2.6, for a vanishing flange. Web
    // 1850 and flange 1350 give (4810 + 1350) / 3200 = 1.925.
    return (Af * bf * bf * e * e / 12.0) * (2.6 * Aw + Af) / (Aw + Af);
  }
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant: {
    const double e = hw + tf / 2.0;
    // This is the flange's inertia across the web times the squared distance from heel to
    // mid-flange; the web adds nothing.
    return bf * bf * bf * tf * e * e / 12.0;
  }
  case SM_Tech::scant_Bulb:
    _hasBulbTable("Unrecognized type in SM_Tech_Scantling::_getI_omega()");
    return _equivalentL().getI_omega();
  default:
    fail("Unrecognized type in SM_Tech_Scantling::_getI_omega()");
  }
}

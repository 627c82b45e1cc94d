/*
 * Turns profile dimensions in metres into closed pixel outlines standing on the plate at y = 0.
 * Each scaled builder converts the thickness first and then picks either true proportions or a
 * fixed thin form that stays visible. Mirrored profiles come from negating x. The symbol functions
 * need no dimensions and return constant shapes; choosing between them and the scaled outlines is
 * left to the caller.
 */
#include "SkObj_ProfileOutlines.h"

#include "GuiTextException.h"
#include "NearestRounding.h"
#include "SK2D_Sketch.h"

namespace SkObj_ProfileOutlines {
namespace {
// A web or a flange is drawn to scale only above this many pixels.
constexpr int ThinLimit = 3;

// Binds the scale, so that px(v) converts one length or one whole sum of lengths at a time.
class Pixels
{
public:
  explicit Pixels(double scale) : myScale(scale) {}
  int operator()(double metres) const { return SK2D_Sketch::lengthToPixels(metres, myScale); }

private:
  double myScale;
};
} // namespace

BulbProportions bulbProportions(double hw)
{
  NearestRounding nearest;
  // For hw = 0.2 this gives A = 0.02604, B = 0.01577 and C = 0.01504; the factor in C is the
  // tangent of 30 degrees. Below a web height of about 0.0124 A is negative, before B is, and bulb
  // refuses such a profile.
  const double A = 0.1388 * hw - 0.0017155;
  const double B = 0.0828 * hw - 0.0007931;
  return {A, B, 0.5774 * A};
}

QPolygon flatBar(double hw, double tw, double scale)
{
  NearestRounding nearest;
  const Pixels px(scale);
  const int H = px(hw);
  // The test uses whole pixels after the fraction is cut: a web of 3.9 pixels counts as 3 and gets
  // the thin form.
  if (px(tw) > ThinLimit)
    return QPolygon({QPoint(px(-tw / 2), 0), QPoint(px(-tw / 2), -H), QPoint(px(tw / 2), -H), QPoint(px(tw / 2), 0)});
  return QPolygon({QPoint(-1, 0), QPoint(-1, -H), QPoint(1, -H), QPoint(1, 0)});
}

QPolygon tBar(double hw, double tw, double bf, double tf, double scale)
{
  NearestRounding nearest;
  const Pixels px(scale);
  const int H = px(hw);
  // One thin part is enough to draw both web and flange in the fixed form, each 2 pixels thick.
  if (px(tw) > ThinLimit && px(tf) > ThinLimit) {
    // The flange lies on top of hw. The sum is converted as a whole: 25.6 and 4.6 pixels give 30,
    // where converting them apart would give 29.
    const int top = -px(hw + tf);
    return QPolygon({QPoint(px(-tw / 2), 0), QPoint(px(-tw / 2), -H), QPoint(px(-bf / 2), -H), QPoint(px(-bf / 2), top),
                     QPoint(px(bf / 2), top), QPoint(px(bf / 2), -H), QPoint(px(tw / 2), -H), QPoint(px(tw / 2), 0)});
  }
  const int Bf = px(bf / 2);
  return QPolygon({QPoint(-1, 0), QPoint(-1, -H), QPoint(-Bf, -H), QPoint(-Bf, -H - 2), QPoint(Bf, -H - 2), QPoint(Bf, -H), QPoint(1, -H),
                   QPoint(1, 0)});
}

QPolygon angle(double hw, double tw, double bf, double tf, bool equalFlags, double scale)
{
  NearestRounding nearest;
  const Pixels px(scale);
  const int H = px(hw);
  const bool thickWeb = px(tw) > ThinLimit;
  // The flange's thickness counts only with equal flags; for the mirrored form the web alone
  // decides.
  if (equalFlags ? thickWeb && px(tf) > ThinLimit : thickWeb) {
    // Unlike the T bar, the flange lies within hw. With hw = 0.251, tf = 0.0105 and scale 0.002 it
    // runs from y = -125 to -120.
    const int underside = -px(hw - tf);
    if (equalFlags)
      return QPolygon({QPoint(px(-tw / 2), 0), QPoint(px(-tw / 2), -H), QPoint(px(bf - tw / 2), -H), QPoint(px(bf - tw / 2), underside),
                       QPoint(px(tw / 2), underside), QPoint(px(tw / 2), 0)});
    return QPolygon({QPoint(px(tw / 2), 0), QPoint(px(tw / 2), -H), QPoint(px(tw / 2 - bf), -H), QPoint(px(tw / 2 - bf), underside),
                     QPoint(px(-tw / 2), underside), QPoint(px(-tw / 2), 0)});
  }
  // A 1-pixel flange reaching px(bf) - 1 pixels beyond the web's far face.
  const int Lt = SK2D_Sketch::truncated(px(bf) - 1.5);
  // With px(bf) = 20, Lt is 18: the flange spans x from -1 to 18, or from -18 to 1 when mirrored.
  const int side = equalFlags ? 1 : -1;
  return QPolygon(
      {QPoint(-side, 0), QPoint(-side, -H), QPoint(side * Lt, -H), QPoint(side * Lt, 1 - H), QPoint(side, 1 - H), QPoint(side, 0)});
}

QPolygon bulb(double hw, double tw, bool equalFlags, double scale)
{
  NearestRounding nearest;
  const auto [A, B, C] = bulbProportions(hw);
  if (A < 0.0 || B < 0.0)
    throw GuiTextException("Cannot draw correct presentation for a Bulb");
  const Pixels px(scale);
  const int H = px(hw);
  const int side = equalFlags ? 1 : -1;
  // With hw = 0.2 and scale 0.002 the outer face ends at y = -92 and the slope meets the web at
  // -84.
  const int face = -px(hw - B);
  const int underside = -px(hw - B - C);
  if (px(tw) > ThinLimit) {
    // px(-v) is -px(v): truncation toward zero is symmetric.
    const int web = side * px(tw / 2);
    // A is measured from the web's face but x from its axis, hence the added half thickness.
    const int reach = side * px(A + tw / 2);
    return QPolygon({QPoint(-web, 0), QPoint(-web, -H), QPoint(reach, -H), QPoint(reach, face), QPoint(web, underside), QPoint(web, 0)});
  }
  // The thin web's face is at x = 1, so px(A) = 13 gives 14; the half is cut off.
  const int Bt = SK2D_Sketch::truncated(px(A) + 1.5);
  return QPolygon(
      {QPoint(-side, 0), QPoint(-side, -H), QPoint(side * Bt, -H), QPoint(side * Bt, face), QPoint(side, underside), QPoint(side, 0)});
}

QPolygon flatBarSymbol()
{
  return QPolygon({QPoint(-1, 0), QPoint(-1, -11), QPoint(1, -11), QPoint(1, 0)});
}

QPolygon tBarSymbol()
{
  return QPolygon(
      {QPoint(-1, 0), QPoint(-1, -9), QPoint(-3, -9), QPoint(-3, -11), QPoint(3, -11), QPoint(3, -9), QPoint(1, -9), QPoint(1, 0)});
}

QPolygon bulbSymbol(bool equalFlags)
{
  // The sign flips x alone, so the corner (4, -11) becomes (-4, -11).
  const int s = equalFlags ? 1 : -1;
  return QPolygon({QPoint(-s, 0), QPoint(-s, -11), QPoint(4 * s, -11), QPoint(4 * s, -9), QPoint(s, -6), QPoint(s, 0)});
}

QPolygon angleSymbol(bool equalFlags)
{
  const int s = equalFlags ? 1 : -1;
  return QPolygon({QPoint(-s, 0), QPoint(-s, -11), QPoint(4 * s, -11), QPoint(4 * s, -9), QPoint(s, -9), QPoint(s, 0)});
}
} // namespace SkObj_ProfileOutlines

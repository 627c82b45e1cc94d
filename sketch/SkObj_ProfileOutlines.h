#pragma once
// Pixel outlines of the longitudinal stiffener profiles, in the profile's own
// frame before it is turned: x along the plate, y the screen's (downwards),
// the web rising from the plate at (0, 0) to y = -px(hw). Lengths are metres,
// px(v) is v / scale truncated toward zero, computed once per expression.
//
// A web is drawn to scale when it is more than 3 pixels thick, otherwise 2
// pixels wide about the web's axis; flanges likewise with their thickness.
// "Equal flags" (flange flag and side flag both set or both clear) puts a
// bulb or an angle's flange towards +x, "mirrored" towards -x.

#include <QPolygon>

namespace SkObj_ProfileOutlines {
// Outlines smaller than this many pixels both ways are replaced by the
// profile's symbol.
constexpr int FlatBarLimit = 12;
constexpr int BulbLimit = 18;
constexpr int AngleLimit = 16;
constexpr int TBarLimit = 12;

// The bulb's proportions from the web height alone (metres): its breadth
// beyond the web face, the height of its straight outer face, and the drop of
// its 30 degree underside.
struct BulbProportions
{
  double A;
  double B;
  double C;
};
BulbProportions bulbProportions(double hw);

QPolygon flatBar(double hw, double tw, double scale);
QPolygon tBar(double hw, double tw, double bf, double tf, double scale);
QPolygon angle(double hw, double tw, double bf, double tf, bool equalFlags, double scale);
// Throws the QString "Cannot draw correct presentation for a Bulb" when the
// web is too low for a bulb (A or B negative).
QPolygon bulb(double hw, double tw, bool equalFlags, double scale);

// The small fixed outlines shown instead of a profile too small to see.
QPolygon flatBarSymbol();
QPolygon tBarSymbol();
QPolygon bulbSymbol(bool equalFlags);
QPolygon angleSymbol(bool equalFlags);
} // namespace SkObj_ProfileOutlines

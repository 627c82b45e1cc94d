/*
 * Converts between metres in the section plane and pixels on the canvas, and works out the scale
 * and origin for it. The conversions read the shared smy_VisualParams, whose scale is in metres
 * per pixel. evalScale derives a set of parameters from the window size and changeScale from a
 * zoom factor; both return the set, and the conversions follow it only once it is stored in
 * smy_VisualParams.
 */
#include "SK2D_Sketch.h"

#include "NearestRounding.h"
#include "SK2D_ModelRect.h"
#include "SM_GeomYZ.h"
#include "__mlException.h"

#include <climits>
#include <cmath>

SK2D_Sketch::VisualParams SK2D_Sketch::smy_VisualParams;

namespace {
// The model with its 15 % margin fills 1 / 1.2 of the window along the
// direction that limits it.
constexpr double ModelMargin = 1.15;
constexpr double WindowShare = 1.2;
constexpr double DefaultScale = 0.06;
// The largest canvas a zoom step may ask for, in pixels.
constexpr double MaxCanvasWidth = 9333.0;
constexpr double MaxCanvasHeight = 7000.0;
// Width of the forbidden stripe's gap before the mid line, halved in int.
constexpr int StripeWidth = 20;
constexpr int StripeGap = 4;
} // namespace

bool SK2D_Sketch::VisualParams::operator==(const VisualParams& o) const
{
  // halfView takes no part: sets that differ only in it compare equal.
  return scale == o.scale && originX == o.originX && originZ == o.originZ && presHeight == o.presHeight && canvasWidth == o.canvasWidth &&
         canvasHeight == o.canvasHeight;
}

int SK2D_Sketch::truncated(double value)
{
  // Converting NaN or a value outside int's range is undefined in C++, so those cases are settled
  // before the cast.
  if (std::isnan(value))
    return 0;
  if (value >= static_cast<double>(INT_MAX))
    return INT_MAX;
  if (value <= static_cast<double>(INT_MIN))
    return INT_MIN;
  return static_cast<int>(value); // toward zero
}

int SK2D_Sketch::lengthToPixels(double length, double scale)
{
  if (scale == 0.0)
    return 0;
  NearestRounding nearest;
  // Cut toward zero on both sides of the origin: 1.7 pixels become 1 and -1.7 become -1.
  return truncated(length / scale);
}

int SK2D_Sketch::GeomToPresX(double y)
{
  return lengthToPixels(y, smy_VisualParams.scale) + smy_VisualParams.originX;
}

int SK2D_Sketch::GeomToPresY(double z)
{
  const VisualParams& vp = smy_VisualParams;
  // Z grows upwards and pixel rows downwards, hence the subtraction. With presHeight 700, originZ
  // 100 and scale 0.05, z = 10 lands on row 700 - 200 - 100 = 400, which PresToGeomY turns back
  // into 10.
  return vp.presHeight - lengthToPixels(z, vp.scale) - vp.originZ;
}

double SK2D_Sketch::PresToGeomX(int px)
{
  NearestRounding nearest;
  return (px - smy_VisualParams.originX) * smy_VisualParams.scale;
}

double SK2D_Sketch::PresToGeomY(int py)
{
  NearestRounding nearest;
  const VisualParams& vp = smy_VisualParams;
  return (vp.presHeight - vp.originZ - py) * vp.scale;
}

int SK2D_Sketch::GeomToPresScale(double length)
{
  return lengthToPixels(length, smy_VisualParams.scale);
}

double SK2D_Sketch::PresToGeomScale(int pixels)
{
  NearestRounding nearest;
  return pixels * smy_VisualParams.scale;
}

SK2D_Sketch::VisualParams SK2D_Sketch::evalScale(int width, int height, const SK2D_ModelRect& r, bool fit)
{
  NearestRounding nearest;
  if (width <= 0 || height <= 0 || r.isZero())
    return VisualParams();
  const double dy = r.x1 - r.x0;
  const double dz = r.y1 - r.y0;
  const double W = ModelMargin * std::fabs(dy);
  const double H = ModelMargin * std::fabs(dz);
  // A rectangle beyond any number (an unbounded or NaN extent) fits nowhere.
  if (W < SM_GeomYZ::Confusion_Epsilon || H < SM_GeomYZ::Confusion_Epsilon || !std::isfinite(W) || !std::isfinite(H))
    return VisualParams();

  double s = smy_VisualParams.scale;
  if (fit) {
    // A model of 40 by 20 m in a window of 1000 by 800 has W = 46 and H = 23. The height rule
    // gives 0.0345, at which W needs 1333 pixels, too many; the width rule gives 0.0552, at which
    // H needs 416, so it is taken.
    const double byHeight = H / height * WindowShare;
    const double byWidth = W / width * WindowShare;
    if (truncated(W / byHeight) <= width) {
      s = byHeight;
    } else if (truncated(H / byWidth) <= height) {
      s = byWidth;
    } else {
      // Not reached for finite extents: a model too wide for the height rule
      // always fits the width rule.
      s = DefaultScale;
      (ML::__mlException<ML::__mlWarning>() << "DEFAULT SCALE has been set").log();
    }
  }
  // A re-centring before the first fit has no scale to centre with.
  if (s == 0.0)
    return VisualParams();
  // Puts the middle of the model in the middle of the window, with or without a new fit.
  const int originX = truncated(width * 0.5 - (r.x0 + dy * 0.5) / s);
  const int originZ = truncated(height * 0.5 - (r.y0 + dz * 0.5) / s);
  return VisualParams(s, originX, originZ, height, width, height, smy_VisualParams.halfView);
}

SK2D_Sketch::VisualParams SK2D_Sketch::changeScale(double factor, SK2D_ModelRect& r, VisualParams& vp, int& canvasWidth, int& canvasHeight)
{
  NearestRounding nearest;
  // The lower bound on the factor also keeps zero and negative factors out of the division below.
  // This refusal leaves canvasWidth and canvasHeight untouched, while the one for an oversized
  // canvas leaves them at 0.
  if (factor < 0.001 || r.isZero() || vp.isNull()) {
    vp = VisualParams();
    return vp;
  }
  canvasWidth = 0;
  canvasHeight = 0;
  // Dividing enlarges the drawing for factors above 1: a factor of 2 halves the metres per pixel.
  const double s = vp.scale / factor;
  vp.scale = s;
  const double dx = r.x1 - r.x0;
  const double dz = r.y1 - r.y0;
  const double CW = ModelMargin * std::fabs(dx) / s * WindowShare;
  const double CH = ModelMargin * std::fabs(dz) / s * WindowShare;
  // A model 40 m wide needs 46 / 0.01 * 1.2 = 5520 pixels at scale 0.01 and passes; at 0.005 it
  // needs 11040 and is refused.
  if (CW > MaxCanvasWidth || CH > MaxCanvasHeight) {
    vp = VisualParams();
    return vp;
  }
  // The canvas is sized to the model here, so the model is centred on the canvas and not on the
  // window.
  vp.originX = truncated(CW * 0.5 - (r.x0 + dx * 0.5) / s);
  vp.originZ = truncated(CH * 0.5 - (r.y0 + dz * 0.5) / s);
  vp.presHeight = truncated(CH);
  vp.canvasWidth = truncated(CW);
  vp.canvasHeight = truncated(CH);
  vp.halfView = smy_VisualParams.halfView;
  canvasWidth = vp.canvasWidth;
  canvasHeight = vp.canvasHeight;
  return vp;
}

QRect SK2D_Sketch::getForbidStripe(const SK2D_ModelRect& r, const VisualParams& vp)
{
  if (r.isZero() || vp.isNull())
    return QRect();
  // The stripe runs from the canvas's left edge to 14 pixels short of the model's left edge: x0 =
  // -20 at scale 0.05 with originX 500 gives -400 - 10 + 500 - 4 = 86.
  const int right = lengthToPixels(r.x0, vp.scale) - StripeWidth / 2 + vp.originX - StripeGap;
  // A QRect built from two corners includes both, hence the height less one.
  return QRect(QPoint(0, 0), QPoint(right, vp.canvasHeight - 1));
}

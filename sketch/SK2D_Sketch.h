#pragma once
// The visual parameters shared by every sketch view of the process and the
// conversions between model metres and canvas pixels that every item and the
// mouse handling use.
//
// Model coordinates are (Y, Z) in metres, Z upwards; canvas pixels are (x, y)
// from the canvas's top-left corner, y downwards. A metre value becomes a
// pixel by dividing by the scale and truncating toward zero. The division is
// always made under round-to-nearest, whatever rounding mode the caller runs
// (the rules application computes rounding upwards, under which -1.0 / 0.02
// would come out just above -50 and truncate to -49): a drawing must not move
// by a pixel with the mode of the calculation.

#include <QRect>

class SK2D_ModelRect;

class SK2D_Sketch
{
public:
  // How model metres become pixels. The null set (all zero) means "not yet
  // fitted"; every computation below answers it where no fit is possible.
  class VisualParams
  {
  public:
    VisualParams() = default;
    VisualParams(double scale, int originX, int originZ, int presHeight, int canvasWidth, int canvasHeight, bool halfView)
        : scale(scale), originX(originX), originZ(originZ), presHeight(presHeight), canvasWidth(canvasWidth), canvasHeight(canvasHeight),
          halfView(halfView)
    {
    }
    virtual ~VisualParams() = default;
    VisualParams(const VisualParams&) = default;
    VisualParams& operator=(const VisualParams&) = default;

    // The scale and the five integers, exactly; the half view is not compared.
    bool operator==(const VisualParams& other) const;
    bool isNull() const { return *this == VisualParams(); }

    double scale = 0.0;    // model metres per pixel
    int originX = 0;       // pixel column of Y = 0
    int originZ = 0;       // pixels of Z = 0 above the row presHeight
    int presHeight = 0;    // the row against which Z is flipped
    int canvasWidth = 0;   // pixels
    int canvasHeight = 0;  // pixels
    bool halfView = false; // only the half of the section right of the mid line is shown
  };

  static VisualParams visualParams() { return smy_VisualParams; }
  static double getScale() { return smy_VisualParams.scale; }
  static bool isHalfView() { return smy_VisualParams.halfView; }

  // Metres to pixels and back, with the current parameters. With the null set
  // (scale 0) every length is 0 pixels long and every point lies on the origin.
  static int GeomToPresX(double y);
  static int GeomToPresY(double z);
  static double PresToGeomX(int px);
  static double PresToGeomY(int py);
  static int GeomToPresScale(double length);
  static double PresToGeomScale(int pixels);

  // trunc(length / scale) under round-to-nearest: the one metre-to-pixel
  // rule, for outlines computed at a scale of their own. A quotient beyond
  // the int range is held at its end, a NaN gives 0, a zero scale gives 0.
  static int lengthToPixels(double length, double scale);
  // A double truncated toward zero to int, held within the int range (NaN 0).
  static int truncated(double value);

private:
  // The sketch widget computes and stores the parameters; the tests do the
  // same through this access.
  friend class SK2D_SketchTestAccess;

  static void setVisualParams(VisualParams params) { smy_VisualParams = params; }
  // The parameters that place the model rectangle in the middle of a window
  // of width x height pixels; with fit false only the origin is computed and
  // the current scale kept.
  static VisualParams evalScale(int width, int height, const SK2D_ModelRect& model, bool fit);
  // One zoom step by factor: vp and the canvas size that holds the whole
  // model at the new scale; a refused step nulls vp.
  static VisualParams changeScale(double factor, SK2D_ModelRect& model, VisualParams& vp, int& canvasWidth, int& canvasHeight);
  // The canvas stripe left of the shown half in half-section view.
  static QRect getForbidStripe(const SK2D_ModelRect& model, const VisualParams& vp);

  static VisualParams smy_VisualParams;
};

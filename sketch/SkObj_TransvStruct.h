#pragma once
// A transverse stiffener's web seen in the section plane, one item per
// segment of a span: a band of the web's height standing on the plating,
// filled, of which only the free edges are stroked (the ends where the
// segment continues into the next one of its span stay open), plus, on a
// circular segment, the plate-side and flange-side arcs. Brackets at the
// span's ends are triangles of their own (SK2D_BracketShape) that the item
// makes on its scene; they belong to the scene, not to the item.
//
// The item factory computes the outline, the kind, the chain code and the
// curve parameters.

#include "SkObj_Shape.h"

#include <memory>

class SK2D_BracketShape;

class SkObj_TransvStruct : public SkObj_Shape
{
public:
  enum Kind { Straight = 0, Circular = 1 };
  // Where the segment lies in its span and which ends carry a bracket.
  enum ChainCode {
    FirstOfSpan = 0,
    MiddleOfSpan = 1,
    LastOfSpan = 2,
    AloneBracketAtFirst = 3,
    AloneBracketAtSecond = 4,
    AloneBracketsAtBoth = 5,
    AloneNoBracket = 6
  };
  // The two arcs of a circular segment: diameters (m) of the plate side and
  // the flange side, start and sweep angles (degrees), centre (m).
  struct _CurveParams
  {
    double plateDiameter = 0.0;
    double flangeDiameter = 0.0;
    double startAngle = 0.0;
    double sweepAngle = 0.0;
    double centreY = 0.0;
    double centreZ = 0.0;
  };

  // Curve parameters are made for kind 1 only.
  SkObj_TransvStruct(QGraphicsScene* canvas, const std::string& path, int kind, int chainCode);
  ~SkObj_TransvStruct() override;

  // Throws the QString "Invalid SkObj_TransvStruct() object initialization"
  // on an item without curve parameters.
  void setCurveParams(double plateDiameter, double flangeDiameter, double startAngle, double sweepAngle, double centreY, double centreZ);
  const _CurveParams* curveParams() const { return myCurveParams.get(); }
  int kind() const { return myKind; }
  int chainCode() const { return myChainCode; }
  void setChainCode(int code) { myChainCode = code; }

  // A bracket triangle with the corners (y0, z0), (y1, z1), (y2, z2) on the
  // item's scene, kept in the start or end slot (a previous one is left on
  // the scene). The caller registers it.
  SK2D_BracketShape* addStartBracket(const std::string& path, double y0, double z0, double y1, double z1, double y2, double z2);
  SK2D_BracketShape* addEndBracket(const std::string& path, double y0, double z0, double y1, double z1, double y2, double z2);
  SK2D_BracketShape* startBracket() const { return myStartBracket; }
  SK2D_BracketShape* endBracket() const { return myEndBracket; }

  // A result colour fills the web; its outline stays black and one pixel.
  void changeColorsAndThick(const QColor* colour, int thickness, bool mark) override;

  // The edges stroked for a chain code and point count, as pairs of polygon
  // indices; throws the QString "Unexpected way to show a transverse
  // structure!" for a chain code above 6.
  static std::vector<std::pair<int, int>> edges(int kind, int chainCode, int pointCount);

protected:
  void drawShape(QPainter& painter) override;

private:
  SK2D_BracketShape* makeBracket(const std::string& path, double y0, double z0, double y1, double z1, double y2, double z2);

  int myKind;
  int myChainCode;
  std::unique_ptr<_CurveParams> myCurveParams;
  SK2D_BracketShape* myStartBracket = nullptr; // the scene's
  SK2D_BracketShape* myEndBracket = nullptr;   // the scene's
};

// A bracket at an end of a transverse stiffener's span: a triangle, filled
// by a result colour with a one-pixel outline.
class SK2D_BracketShape : public SkObj_Shape
{
public:
  SK2D_BracketShape(QGraphicsScene* canvas, const std::string& path) : SkObj_Shape(canvas, path, 0.0, 0.0) {}
  ~SK2D_BracketShape() override { SkObj_Shape::hide(); }

  int rtti() const override { return 1013; }
  void changeColorsAndThick(const QColor* colour, int thickness, bool mark) override;

protected:
  void drawShape(QPainter& painter) override;
};

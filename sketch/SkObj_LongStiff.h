#pragma once
// A longitudinal stiffener drawn as a small filled polygon in the shape of
// its profile, standing on its plate at the stiffener's attachment point and
// turned by the plate's direction. When the true outline would be too small
// to see, a fixed symbol of a few pixels takes its place (symbolMode). The
// outlines themselves are in SkObj_ProfileOutlines.

#include "SkObj_Item.h"

class SkObj_LongStiff : public SkObj_Item
{
public:
  int rtti() const override { return 1012; }
  // Builds the outline in the profile's frame, replaces it by the symbol
  // when it is smaller than the profile's limit both ways, turns it and puts
  // the item on the anchor.
  void updatePoints() override;

  // The symbol in pixels relative to the anchor; sets symbolMode.
  virtual QPolygon symbolPoints() = 0;
  // Whether the anchor lies left of the centre line (y below 0).
  virtual bool isOnNegativeSide() const { return myY < 0.0; }
  // The click area: the outline's rectangle grown by 6 pixels across a thin
  // profile.
  QPolygon areaPoints() const override;

  bool symbolMode() const { return mySymbolMode; }
  double anchorY() const { return myY; }
  double anchorZ() const { return myZ; }
  double angle() const { return myAngle; }

protected:
  // angle in degrees: the direction of the profile's base line; the web
  // stands on its left normal.
  SkObj_LongStiff(QGraphicsScene* canvas, const std::string& path, double y, double z, double angle)
      : SkObj_Item(canvas, path), myY(y), myZ(z), myAngle(angle)
  {
  }

  // The true outline in the profile's frame, with the current scale.
  virtual QPolygon outline() const = 0;
  // Below this many pixels both ways the symbol is shown.
  virtual int symbolLimit() const = 0;
  void setSymbolMode(bool on) { mySymbolMode = on; }

  // Highlight or normal pen and brush when enabled, a gray brush when not;
  // then the polygon filled.
  void drawShape(QPainter& painter) override;

private:
  double myY, myZ; // m
  double myAngle;  // degrees
  bool mySymbolMode = false;
};

// A flat bar: hw web height and tw web thickness, given in millimetres.
class SkObj_I : public SkObj_LongStiff
{
public:
  SkObj_I(QGraphicsScene* canvas, const std::string& path, double y, double z, double angle, double hw, double tw)
      : SkObj_LongStiff(canvas, path, y, z, angle), myHw(hw / 1000.0), myTw(tw / 1000.0)
  {
  }
  QPolygon symbolPoints() override;

protected:
  QPolygon outline() const override;
  int symbolLimit() const override;

private:
  double myHw, myTw; // m
};

// A bulb flat: web height and thickness in millimetres; the flange and side
// flags of the stiffener, of which only their equality matters. updatePoints
// throws the QString "Cannot draw correct presentation for a Bulb" for a web
// too low for a bulb, leaving the item as it was.
class SkObj_Bulb : public SkObj_LongStiff
{
public:
  SkObj_Bulb(QGraphicsScene* canvas, const std::string& path, double y, double z, double angle, double hw, double tw, bool flange,
             bool side)
      : SkObj_LongStiff(canvas, path, y, z, angle), myHw(hw / 1000.0), myTw(tw / 1000.0), myF1(flange ? 1.0 : 0.0), myF2(side ? 1.0 : 0.0)
  {
  }
  QPolygon symbolPoints() override;

protected:
  QPolygon outline() const override;
  int symbolLimit() const override;

private:
  bool equalFlags() const { return myF1 == myF2; }
  double myHw, myTw; // m
  double myF1, myF2; // 0.0 or 1.0
};

// An angle: web height and thickness, flange breadth and thickness in
// millimetres; the flange and side flags.
class SkObj_L : public SkObj_LongStiff
{
public:
  SkObj_L(QGraphicsScene* canvas, const std::string& path, double y, double z, double angle, double hw, double tw, double bf, double tf,
          bool flange, bool side)
      : SkObj_LongStiff(canvas, path, y, z, angle), myHw(hw / 1000.0), myTw(tw / 1000.0), myBf(bf / 1000.0), myTf(tf / 1000.0),
        myB1(flange), myB2(side)
  {
  }
  QPolygon symbolPoints() override;

protected:
  QPolygon outline() const override;
  int symbolLimit() const override;

private:
  double myHw, myTw, myBf, myTf; // m
  bool myB1, myB2;
};

// A T-bar: web height and thickness, flange breadth and thickness in
// millimetres.
class SkObj_T : public SkObj_LongStiff
{
public:
  SkObj_T(QGraphicsScene* canvas, const std::string& path, double y, double z, double angle, double hw, double tw, double bf, double tf)
      : SkObj_LongStiff(canvas, path, y, z, angle), myHw(hw / 1000.0), myTw(tw / 1000.0), myBf(bf / 1000.0), myTf(tf / 1000.0)
  {
  }
  QPolygon symbolPoints() override;

protected:
  QPolygon outline() const override;
  int symbolLimit() const override;

private:
  double myHw, myTw, myBf, myTf; // m
};

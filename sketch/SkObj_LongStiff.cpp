/*
 * Turns a stiffener's profile into the polygon to be filled, by one sequence shared by the four
 * profile classes, each of which supplies its outline, pixel limit and symbol. The polygon set by
 * updatePoints is what drawShape fills and areaPoints enlarges. Outlines depend on the sketch
 * scale at the time of the call, so updatePoints has to run again when the scale changes.
 */
#include "SkObj_LongStiff.h"

#include "SK2D_Sketch.h"
#include "SkObj_PointOutlines.h"
#include "SkObj_ProfileOutlines.h"

#include <QPainter>

namespace Outlines = SkObj_ProfileOutlines;

void SkObj_LongStiff::updatePoints()
{
  QPolygon points = outline();
  // Cleared after outline(), which can throw for a bulb and must then leave the mode untouched;
  // symbolPoints sets it again.
  mySymbolMode = false;
  if (isSmallBoundingRect(points, symbolLimit()))
    points = symbolPoints();
  // Turned last, so that the size test sees the profile unrotated and the choice does not depend
  // on the angle.
  setPoints(SkObj_PointOutlines::rotated(points, myAngle));
  setPos(SK2D_Sketch::GeomToPresX(myY), SK2D_Sketch::GeomToPresY(myZ));
}

QPolygon SkObj_LongStiff::areaPoints() const
{
  return enlargedBoundingRect(canvasPolygon(), 6);
}

void SkObj_LongStiff::drawShape(QPainter& painter)
{
  const KeptPens kept(painter);
  if (isEnabled()) {
    painter.setPen(isHighlighted() ? hglPen() : nrmPen());
    painter.setBrush(isHighlighted() ? hglBrush() : nrmBrush());
  } else {
    // The pen stays as the painter had it.
    painter.setBrush(QBrush(Qt::gray));
  }
  drawFilledPolygon(painter);
}

QPolygon SkObj_I::symbolPoints()
{
  setSymbolMode(true);
  return Outlines::flatBarSymbol();
}

QPolygon SkObj_I::outline() const
{
  return Outlines::flatBar(myHw, myTw, SK2D_Sketch::getScale());
}

int SkObj_I::symbolLimit() const
{
  return Outlines::FlatBarLimit;
}

QPolygon SkObj_Bulb::symbolPoints()
{
  setSymbolMode(true);
  return Outlines::bulbSymbol(equalFlags());
}

QPolygon SkObj_Bulb::outline() const
{
  return Outlines::bulb(myHw, myTw, equalFlags(), SK2D_Sketch::getScale());
}

int SkObj_Bulb::symbolLimit() const
{
  return Outlines::BulbLimit;
}

QPolygon SkObj_L::symbolPoints()
{
  setSymbolMode(true);
  return Outlines::angleSymbol(myB1 == myB2);
}

QPolygon SkObj_L::outline() const
{
  return Outlines::angle(myHw, myTw, myBf, myTf, myB1 == myB2, SK2D_Sketch::getScale());
}

int SkObj_L::symbolLimit() const
{
  return Outlines::AngleLimit;
}

QPolygon SkObj_T::symbolPoints()
{
  setSymbolMode(true);
  return Outlines::tBarSymbol();
}

QPolygon SkObj_T::outline() const
{
  return Outlines::tBar(myHw, myTw, myBf, myTf, SK2D_Sketch::getScale());
}

int SkObj_T::symbolLimit() const
{
  return Outlines::TBarLimit;
}

/*
 * Turns a model anchor, length and angle into a canvas polygon in updatePoints, which drawShape
 * then strokes as lines. The polygon is fixed until the next updatePoints, so a changed scale or
 * length factor shows only after it.
 */
#include "SkObj_Arrow.h"

#include "GuiTextException.h"
#include "SK2D_Sketch.h"
#include "SkObj_PointOutlines.h"

#include <QPainter>
#include <cmath>

// Length -2 at 30 degrees is kept as 2 at 210.
SkObj_Arrow::SkObj_Arrow(QGraphicsScene* canvas, const std::string& path, int fromAnchor, double y, double z, double length, double angle)
    : SkObj_Item(canvas, path), myFromAnchor(fromAnchor), myY(y), myZ(z), myLength(std::fabs(length)),
      myAngle(length < 0.0 ? angle + 180.0 : angle)
{
  if (length == 0.0)
    throw GuiTextException("Unexpected length for an arrow!");
}

void SkObj_Arrow::updatePoints()
{
  const int L = SK2D_Sketch::GeomToPresScale(drawnLength());
  const QPoint anchor(SK2D_Sketch::GeomToPresX(myY), SK2D_Sketch::GeomToPresY(myZ));
  // Rotated about the origin first and moved afterwards, so the arrow turns about its anchor.
  setPoints(SkObj_PointOutlines::rotated(SkObj_PointOutlines::arrow(L, myFromAnchor != 0), myAngle).translated(anchor));
}

void SkObj_Arrow::drawShape(QPainter& painter)
{
  const KeptPens kept(painter);
  if (!isEnabled()) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::lightGray, 0, Qt::SolidLine));
  } else {
    painter.setBrush(isHighlighted() ? hglBrush() : nrmBrush());
    painter.setPen(isHighlighted() ? hglPen() : nrmPen());
  }
  const QPolygon p = canvasPolygon();
  // Without its four points nothing is drawn.
  if (p.size() == 4) {
    painter.drawLine(p[0], p[1]);
    painter.drawLine(p[0], p[2]);
    painter.drawLine(p[0], p[3]);
  }
}

/*
 * Derives a water line's five-point outline from its draught and ends, then strokes chosen lines
 * between those points instead of the polygon itself.
 */
#include "SkObj_WaterLine.h"

#include "SK2D_Sketch.h"
#include "SkObj_PointOutlines.h"
#include "__mlException.h"

#include <QPainter>

SkObj_WaterLine::SkObj_WaterLine(QGraphicsScene* canvas, const std::string& path, double draught, double start, double end,
                                 const QColor& colour)
    : SkObj_Item(canvas, path), myDraught(draught), myStart(start), myEnd(end), myColour(colour)
{
  // Equal ends are accepted and give a line without length.
  if (end < start)
    throw ML::__mlException<ML::__mlError>() << "Invalid waterline parameters during view building";
  // A pen of width 0 is cosmetic in Qt: it stays one pixel wide at any zoom.
  setNrmPen(QPen(colour, 0, Qt::SolidLine));
  setNrmBrush(QBrush(colour, Qt::SolidPattern));
  setHglPen(QPen(Qt::black, 0, Qt::SolidLine));
  updatePoints();
}

void SkObj_WaterLine::updatePoints()
{
  setPoints(SkObj_PointOutlines::waterLine(SK2D_Sketch::GeomToPresX(myStart), SK2D_Sketch::GeomToPresX(myEnd),
                                           SK2D_Sketch::GeomToPresY(myDraught)));
}

void SkObj_WaterLine::drawShape(QPainter& painter)
{
  const KeptPens kept(painter);
  painter.setPen(nrmPen());
  painter.setBrush(nrmBrush());
  const QPolygon p = canvasPolygon();
  if (p.size() != 5)
    return;
  // The triangle's tip: the abscissa of point 1 at the height of the line. Points 3 and 4 are its
  // other corners.
  const QPoint onLine(p[1].x(), p[0].y());
  painter.drawLine(p[0], p[2]);
  painter.drawLine(onLine, p[3]);
  painter.drawLine(onLine, p[4]);
  painter.drawLine(p[3], p[4]);
}

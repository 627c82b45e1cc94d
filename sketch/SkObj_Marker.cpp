/*
 * Converts one model position to pixels in two places, for the hit square and for the painted
 * circle; updatePoints must run after a view change to keep the two together.
 */
#include "SkObj_Marker.h"

#include "SK2D_Sketch.h"
#include "SkObj_PointOutlines.h"

#include <QPainter>

namespace {
// The circle's radius in pixels.
constexpr int Radius = 5;
} // namespace

SkObj_Marker::SkObj_Marker(QGraphicsScene* canvas, const std::string& path, double y, double z) : SkObj_Item(canvas, path), myY(y), myZ(z)
{
  updatePoints();
}

void SkObj_Marker::updatePoints()
{
  setPoints(SkObj_PointOutlines::markerSquare(SK2D_Sketch::GeomToPresX(myY), SK2D_Sketch::GeomToPresY(myZ)));
}

void SkObj_Marker::changeColorsAndThick(const QColor* colour, int, bool mark)
{
  const QColor black(Qt::black);
  SkObj_Item::changeColorsAndThick(&black, 1, mark);
  if (colour)
    setNrmBrush(QBrush(*colour, Qt::SolidPattern));
}

void SkObj_Marker::drawShape(QPainter& painter)
{
  const KeptPens kept(painter);
  selectConventionalPens(painter);
  const int x = SK2D_Sketch::GeomToPresX(myY);
  const int y = SK2D_Sketch::GeomToPresY(myZ);
  // Qt takes a corner and a size, so a centre at (100, 50) gives the box (95, 45, 10, 10).
  painter.drawEllipse(x - Radius, y - Radius, 2 * Radius, 2 * Radius);
}

/*
 * Turns a shape's model points into the canvas polygon and paints two kinds of outline from it.
 * The model points are the source: moving, replacing or appending a list of them leaves the
 * polygon stale until updatePoints runs, while addPoint runs it itself. Showing, hiding and
 * stacking reach the companions first and then the item.
 */
#include "SkObj_Shape.h"

#include "GuiTextException.h"
#include "NearestRounding.h"
#include "SK2D_Sketch.h"

#include <QGraphicsScene>
#include <QPainter>

namespace {
// Outline pens of the two spaces, in pixels.
constexpr int CompartmentPenWidth = 12;
constexpr int SeaAndAirPenWidth = 8;

void useSceneBackground(QPainter& painter, const QGraphicsScene* canvas)
{
  // An item that is on no scene leaves the painter's background colour as it was.
  if (canvas)
    painter.setBackground(canvas->backgroundBrush().color());
}
} // namespace

void SkObj_Shape::updatePoints()
{
  NearestRounding nearest;
  QPolygon polygon;
  polygon.reserve(static_cast<int>(myModelPoints.size()));
  for (const SM_GeomYZ_Point& p : myModelPoints)
    polygon << QPoint(SK2D_Sketch::GeomToPresX(p.Y() + myDy), SK2D_Sketch::GeomToPresY(p.Z() + myDz));
  setPoints(polygon);
}

void SkObj_Shape::show()
{
  for (QGraphicsItem* companion : myCompanions)
    companion->show();
  SkObj_Item::show();
}

void SkObj_Shape::hide()
{
  for (QGraphicsItem* companion : myCompanions)
    companion->hide();
  SkObj_Item::hide();
}

void SkObj_Shape::setPoint(unsigned index, double y, double z)
{
  // An index equal to the point count is refused too, so this can change a point but not add one.
  if (myModelPoints.empty() || index >= myModelPoints.size())
    throw GuiTextException("Unexpected empty vector of points for this shape! Cannot put the point requested.");
  myModelPoints[index] = SM_GeomYZ_Point(y, z);
}

int SkObj_Shape::addPoint(double y, double z)
{
  myModelPoints.emplace_back(y, z);
  updatePoints();
  return static_cast<int>(myModelPoints.size());
}

void SkObj_Shape::replacePoints(const std::vector<SM_GeomYZ_Point>& points)
{
  myModelPoints.clear();
  appendPoints(points);
}

void SkObj_Shape::appendPoints(const std::vector<SM_GeomYZ_Point>& points)
{
  for (const SM_GeomYZ_Point& p : points)
    myModelPoints.emplace_back(p.Y(), p.Z());
}

void SkObj_Shape::setZ(double z)
{
  for (QGraphicsItem* companion : myCompanions)
    companion->setZValue(z);
  SkObj_Item::setZ(z);
}

void SkObj_Compartment::drawShape(QPainter& painter)
{
  useSceneBackground(painter, scene());
  painter.setBrush(isHighlighted() ? hglBrush() : nrmBrush());
  painter.setPen(QPen(Qt::yellow, CompartmentPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // With the odd-even rule, a part of the contour enclosed twice stays unfilled.
  painter.drawPolygon(canvasPolygon(), Qt::OddEvenFill);
}

void SkObj_SeaAndAir::drawShape(QPainter& painter)
{
  useSceneBackground(painter, scene());
  painter.setPen(QPen(Qt::green, SeaAndAirPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // No brush is chosen here, so the inside takes whatever brush the painter arrives with.
  painter.drawPolygon(canvasPolygon());
}

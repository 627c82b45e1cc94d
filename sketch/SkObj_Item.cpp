/*
 * Keeps the polygon, pens and state that sketch items share, and maps between item coordinates and
 * canvas pixels. setPoints stores a polygon relative to the item's position and caches the bounds
 * the scene repaints by; paint moves the painter back by that position so that drawShape can work
 * in canvas pixels. The state decides which colour changes are taken: selection and result colours
 * exclude each other, and resetColorsAndThick leads a painted item back to ready.
 */
#include "SkObj_Item.h"

#include "ActMan_Uri.h"
#include "GuiTextException.h"
#include "SM_Tech_Object.h"
#include "__mlException.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {
// Room around the drawn rectangle for the widest pen an item is given (the
// ultimate-strength zones' 18 pixels, the compartments' 12).
constexpr qreal PenAllowance = 10.0;
} // namespace

SkObj_Item::SkObj_Item()
{
  setPen(QPen(Qt::black, 0, Qt::SolidLine));
  setVisible(false);
  setEnabled(false);
}

SkObj_Item::SkObj_Item(QGraphicsScene* canvas, const std::string& path) : SkObj_Item()
{
  setPath(QString::fromLatin1(path.c_str()));
  // Adding the item makes the scene its owner, so the scene deletes it unless it is removed or
  // deleted first.
  if (canvas)
    canvas->addItem(this);
  setEnabled(true);
}

SkObj_Item::~SkObj_Item()
{
  QGraphicsItem::hide();
}

void SkObj_Item::updateText(const QString&) {}

void SkObj_Item::updateBoundary() {}

void SkObj_Item::show()
{
  QGraphicsItem::show();
}

void SkObj_Item::hide()
{
  QGraphicsItem::hide();
}

int SkObj_Item::rtti() const
{
  return 1002;
}

bool SkObj_Item::setHighlighted(bool on)
{
  // A painted item refuses both values, so its result colour stays until resetColorsAndThick is
  // called.
  if (isPainted())
    return false;
  myState = on ? Highlighted : Ready;
  update();
  return true;
}

void SkObj_Item::changeColorsAndThick(const QColor* colour, int thickness, bool mark)
{
  if (myState == Highlighted)
    throw GuiTextException("Cannot change color to an highlighted item. Inconsistent state for Pres_Item object!");
  myState = mark ? PaintedMarked : Painted;
  if (colour) {
    myNrmPen.setColor(*colour);
    myNrmBrush.setColor(*colour);
  }
  if (thickness != -1)
    myNrmPen.setWidth(thickness);
  update();
}

void SkObj_Item::resetColorsAndThick()
{
  // A highlighted item carries no result colours, since painting it throws and a painted item
  // cannot be highlighted, so nothing needs undoing.
  if (myState == Highlighted)
    return;
  myState = Ready;
  myNrmPen = myResetPen;
  myNrmBrush = myResetBrush;
  update();
}

void SkObj_Item::setNrmPen(const QPen& pen)
{
  myNrmPen = pen;
  // While the item is painted, the new pen lasts only until the next reset.
  if (!isPainted())
    myResetPen = pen;
}

void SkObj_Item::setNrmBrush(const QBrush& brush)
{
  myNrmBrush = brush;
  if (!isPainted())
    myResetBrush = brush;
}

bool SkObj_Item::isOnCanvas() const
{
  const QGraphicsScene* canvas = scene();
  // Without a scene both sizes are 0 and any point fails; an empty polygon passes.
  const qreal width = canvas ? canvas->sceneRect().width() : 0.0;
  const qreal height = canvas ? canvas->sceneRect().height() : 0.0;
  const QPolygon polygon = canvasPolygon();
  return std::all_of(polygon.begin(), polygon.end(),
                     [&](const QPoint& p) { return p.x() >= 0 && p.x() < width && p.y() >= 0 && p.y() < height; });
}

void SkObj_Item::printAreaPoints() const
{
  for (const QPoint& p : areaPoints())
    (ML::__mlException<ML::__mlInfo>() << "Area points [" << p.x() << "; " << p.y() << "]").log();
}

QPolygon SkObj_Item::enlargedBoundingRect(const QPolygon& points, unsigned margin)
{
  if (margin == 0 || points.isEmpty())
    return points;
  const int m = static_cast<int>(margin);
  QRect r = points.boundingRect();
  const auto corners = [](const QRect& rect) { return QPolygon({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()}); };
  // Integer rectangles count both end pixels, so x from 10 to 12 is 3 wide. With margin 6 the
  // right side moves to 18 and the shift by 3 centres the growth, giving 7 to 15.
  if (r.width() <= 8) {
    r.setRight(r.right() + m);
    r.translate(-m / 2, 0);
    return corners(r);
  }
  if (r.height() <= 8) {
    r.setBottom(r.bottom() + m);
    r.translate(0, -m / 2);
    return corners(r);
  }
  if (points.size() == 4) {
    const QPoint p0 = points[0], p1 = points[1], p2 = points[2], p3 = points[3];
    // Two upright ends, within 2 pixels, mean a band that may slant: growing each end up and down
    // keeps the slant, which a plain rectangle would lose. An end from 100 to 104 with margin 6
    // becomes 97 to 107.
    if (std::abs(p0.x() - p3.x()) <= 2 && std::abs(p1.x() - p2.x()) <= 2) {
      const int half = m / 2;
      return QPolygon({QPoint(p0.x(), std::min(p0.y(), p3.y()) - half), QPoint(p1.x(), std::min(p1.y(), p2.y()) - half),
                       QPoint(p1.x(), std::max(p1.y(), p2.y()) + half), QPoint(p0.x(), std::max(p0.y(), p3.y()) + half)});
    }
  }
  // Other shapes get their bounding rectangle without the margin.
  return corners(r);
}

bool SkObj_Item::isSmallBoundingRect(const QPolygon& points, int limit)
{
  if (points.isEmpty())
    throw GuiTextException("Unexpected empty QPointArray during click area dimension test");
  const QRect r = points.boundingRect();
  return r.width() < limit && r.height() < limit;
}

QPolygon SkObj_Item::canvasPolygon() const
{
  return myPoints.translated(pos().toPoint());
}

void SkObj_Item::setPoints(const QPolygon& points)
{
  // Must come before the bounds change, or the scene's index would go on using the old rectangle.
  prepareGeometryChange();
  myPoints = points;
  // By default drawnRect reads the new points through areaPoints, so it has to follow the
  // assignment.
  const QRectF drawn = drawnRect();
  myBounds = drawn.isNull() ? QRectF() : drawn.translated(-pos()).adjusted(-PenAllowance, -PenAllowance, PenAllowance, PenAllowance);
}

QPolygon SkObj_Item::areaPoints() const
{
  return canvasPolygon();
}

QRectF SkObj_Item::drawnRect() const
{
  const QPolygon area = areaPoints();
  return area.isEmpty() ? QRectF() : QRectF(area.boundingRect());
}

QRectF SkObj_Item::boundingRect() const
{
  return myBounds;
}

QPainterPath SkObj_Item::shape() const
{
  QPainterPath path;
  const QPolygon area = areaPoints();
  if (!area.isEmpty())
    path.addPolygon(QPolygonF(area.translated(-pos().toPoint())));
  path.closeSubpath();
  return path;
}

void SkObj_Item::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
  painter->save();
  painter->setPen(pen());
  painter->setBrush(brush());
  painter->translate(-pos());
  drawShape(*painter);
  painter->restore();
}

void SkObj_Item::drawShape(QPainter& painter)
{
  drawFilledPolygon(painter);
}

void SkObj_Item::selectConventionalPens(QPainter& painter) const
{
  if (!isEnabled()) {
    painter.setPen(QPen(Qt::gray, 0, Qt::SolidLine));
    painter.setBrush(QBrush(Qt::gray));
  } else if (isHighlighted()) {
    painter.setPen(myHglPen);
    painter.setBrush(myHglBrush);
  } else {
    painter.setPen(myNrmPen);
    painter.setBrush(myNrmBrush);
  }
}

void SkObj_Item::drawFilledPolygon(QPainter& painter) const
{
  painter.setPen(Qt::NoPen);
  painter.drawPolygon(canvasPolygon());
}

void SkObj_Item::drawConventionalPolygon(QPainter& painter) const
{
  const KeptPens kept(painter);
  selectConventionalPens(painter);
  painter.drawPolygon(canvasPolygon(), Qt::OddEvenFill);
}

SkObj_Item::KeptPens::KeptPens(QPainter& painter) : myPainter(painter), myPen(painter.pen()), myBrush(painter.brush()) {}

SkObj_Item::KeptPens::~KeptPens()
{
  myPainter.setPen(myPen);
  myPainter.setBrush(myBrush);
}

SM_Tech_Object* SkObj_Item::namedObject() const
{
  // Looked up on each call, so the item keeps no pointer to the model object.
  return ActMan_Uri::techObject(myPath.toLatin1().toStdString(), 0);
}

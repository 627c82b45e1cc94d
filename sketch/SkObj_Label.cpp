#include "SkObj_Label.h"

#include "NearestRounding.h"
#include "SK2D_Sketch.h"
#include "SkObj_PointOutlines.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <algorithm>

SkObj_Label::SkObj_Label(QGraphicsScene* canvas, const std::string& path, double y, double z, int quadrant, const QColor& colour)
    : SkObj_Item(canvas, path), myY(y), myZ(z), myQuadrant(quadrant)
{
  if (!canvas)
    return;
  myTextItem = new QGraphicsSimpleTextItem();
  myTextItem->setBrush(QBrush(colour));
  myTextItem->setZValue(zValue());
  myTextItem->setVisible(false);
  canvas->addItem(myTextItem);
}

QVariant SkObj_Label::itemChange(GraphicsItemChange change, const QVariant& value)
{
  if (change == ItemZValueHasChanged && myTextItem)
    myTextItem->setZValue(zValue());
  return SkObj_Item::itemChange(change, value);
}

void SkObj_Label::updatePoints()
{
  NearestRounding nearest;
  if (!myTextItem)
    return;
  const QRect box = myTextItem->boundingRect().toAlignedRect();
  const double scale = SK2D_Sketch::getScale();
  const double width = box.width() * scale;
  const double height = box.height() * scale;
  const QPointF topLeft = SkObj_PointOutlines::labelTopLeft(myY, myZ, width, height, myQuadrant);
  QPointF at(SK2D_Sketch::GeomToPresX(topLeft.x()), SK2D_Sketch::GeomToPresY(topLeft.y()));
  // A text is never cut by the canvas's edge (a water line's text beside
  // a section fitted into a narrow window): it moves back inside. The
  // canvas is the one the visual parameters are made for: the scene itself
  // is resized to it only after its items are placed.
  const SK2D_Sketch::VisualParams vp = SK2D_Sketch::visualParams();
  if (vp.canvasWidth > 0 && vp.canvasHeight > 0) {
    const QRectF room(0, 0, vp.canvasWidth, vp.canvasHeight);
    at.setX(std::max(room.left(), std::min(at.x(), room.right() - box.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() - box.height())));
  }
  myTextItem->setPos(at);
}

void SkObj_Label::updateText(const QString& text)
{
  if (myTextItem)
    myTextItem->setText(text);
  updatePoints();
}

void SkObj_Label::show()
{
  if (myTextItem)
    myTextItem->show();
  SkObj_Item::show();
}

void SkObj_Label::hide()
{
  if (myTextItem)
    myTextItem->hide();
  SkObj_Item::hide();
}

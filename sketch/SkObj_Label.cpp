#include "SkObj_Label.h"

#include "NearestRounding.h"
#include "SK2D_Sketch.h"
#include "SkObj_PointOutlines.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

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
  myTextItem->setPos(SK2D_Sketch::GeomToPresX(topLeft.x()), SK2D_Sketch::GeomToPresY(topLeft.y()));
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

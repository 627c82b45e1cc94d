/*
 * Draws the area in its normal pen and brush and ties the parent widget's tooltip to its life:
 * hiding or destroying the area clears the text.
 */
#include "SkObj_HighlightArea.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QWidget>

// A null scene or a parent that is no widget leaves this null, and the tip calls do nothing.
SkObj_HighlightArea::SkObj_HighlightArea(QGraphicsScene* canvas, const std::string& path)
    : SkObj_Item(canvas, path), myTipWidget(canvas ? qobject_cast<QWidget*>(canvas->parent()) : nullptr)
{
}

SkObj_HighlightArea::~SkObj_HighlightArea()
{
  removeTip();
}

void SkObj_HighlightArea::show()
{
  if (myTipWidget)
    myTipWidget->show();
  SkObj_Item::show();
}

void SkObj_HighlightArea::hide()
{
  removeTip();
  SkObj_Item::hide();
}

void SkObj_HighlightArea::setTip(const QString& text)
{
  if (myTipWidget)
    myTipWidget->setToolTip(text);
}

void SkObj_HighlightArea::removeTip()
{
  if (myTipWidget)
    myTipWidget->setToolTip(QString());
}

void SkObj_HighlightArea::drawShape(QPainter& painter)
{
  painter.setPen(nrmPen());
  painter.setBrush(nrmBrush());
  painter.drawPolygon(canvasPolygon());
}

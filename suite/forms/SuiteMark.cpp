/*
 * Draws a ring and an open hull outline closed by a deck line, with every measure a fraction of
 * `size`, so the picture scales whole.
 */
#include "SuiteMark.h"

#include <QPainter>
#include <QPainterPath>

QPixmap SuiteMark(int size)
{
  QPixmap mark(size, size);
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), size / 16.0));
  painter.setBrush(QColor(0xDD, 0xE6, 0xF0));
  // Leaves room for the pen: at size 64 the radius is 28 and the 4 wide stroke ends at 30, inside
  // the 32 available.
  const double r = size / 2.0 - size / 16.0;
  painter.drawEllipse(QPointF(size / 2.0, size / 2.0), r, r);
  QPainterPath hull;
  hull.moveTo(size * 0.22, size * 0.35);
  hull.lineTo(size * 0.22, size * 0.58);
  hull.quadTo(size * 0.22, size * 0.72, size * 0.36, size * 0.72);
  hull.lineTo(size * 0.64, size * 0.72);
  hull.quadTo(size * 0.78, size * 0.72, size * 0.78, size * 0.58);
  hull.lineTo(size * 0.78, size * 0.35);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(hull);
  painter.drawLine(QPointF(size * 0.22, size * 0.35), QPointF(size * 0.78, size * 0.35));
  return mark;
}

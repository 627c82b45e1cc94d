/*
 * Supplies the drawing steps the pictures are composed of, with line widths, arrow heads and
 * labels divided by the zoom so that magnified details keep the same look. The simple steps set
 * the painter's pen and brush themselves, and the larger ones, such as dimensions, leaders and
 * break lines, are built from them. Filled shapes cover what lies beneath, so the order of calls
 * decides what is in front.
 */
#include "FM_PicSketch.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

namespace {
constexpr double OutlineWidth = 1.4;
constexpr double ThinWidth = 0.7;
constexpr double HeadLength = 5.0;
constexpr double HeadHalfWidth = 1.8;
constexpr int TextSize = 11;
} // namespace

FM_PicSketch::FM_PicSketch(QPainter& painter, double zoom) : myPainter(painter), myZoom(zoom) {}

void FM_PicSketch::setPen(Weight weight, Qt::PenStyle style)
{
  // At zoom 2 an outline is 0.7 units wide, which the transform draws as 1.4.
  QPen pen(Qt::black, (weight == Weight::Outline ? OutlineWidth : ThinWidth) / myZoom, style, Qt::FlatCap, Qt::MiterJoin);
  // Dash lengths count in pen widths, so they follow the zoom too. Setting a pattern makes a pen
  // dashed, so solid pens must skip it.
  if (style != Qt::SolidLine)
    pen.setDashPattern(style == Qt::DashDotLine ? QVector<qreal>{9, 3, 2, 3} : QVector<qreal>{4, 3});
  myPainter.setPen(pen);
}

void FM_PicSketch::part(const QPainterPath& path)
{
  setPen(Weight::Outline, Qt::SolidLine);
  // The white inside hides parts drawn earlier, so the farthest part has to be drawn first.
  myPainter.setBrush(Qt::white);
  myPainter.drawPath(path);
  myPainter.setBrush(Qt::NoBrush);
}

void FM_PicSketch::hatched(const QPainterPath& path)
{
  myPainter.save();
  // Intersecting keeps a clip already set by the caller, such as the circle around an enlarged
  // detail.
  myPainter.setClipPath(path, Qt::IntersectClip);
  setPen(Weight::Thin, Qt::SolidLine);
  const QRectF box = path.boundingRect();
  const double step = 4.0 / myZoom;
  // The lines rise at 45 degrees over the full height, so they begin one height to the left to
  // reach the upper left corner. A box 100 wide and 20 high starts at -20.
  for (double x = box.left() - box.height(); x < box.right(); x += step)
    myPainter.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
  myPainter.restore();
  // Drawn after the clip is lifted; inside it, the outer half of the outline would be cut away.
  stroke(path);
}

void FM_PicSketch::stroke(const QPainterPath& path, Weight weight, Qt::PenStyle style)
{
  setPen(weight, style);
  myPainter.setBrush(Qt::NoBrush);
  myPainter.drawPath(path);
}

void FM_PicSketch::line(QPointF a, QPointF b, Weight weight, Qt::PenStyle style)
{
  setPen(weight, style);
  myPainter.drawLine(a, b);
}

void FM_PicSketch::arrowHead(QPointF tip, QPointF from)
{
  const QPointF d = tip - from;
  const double length = std::hypot(d.x(), d.y());
  // Two equal points give no direction, and the divisions below would fail.
  if (length <= 0.0)
    return;
  const QPointF along = d / length * (HeadLength / myZoom);
  // At zoom 1 the head reaches 5 units back from the tip and 1.8 to either side.
  const QPointF across = QPointF(-d.y(), d.x()) / length * (HeadHalfWidth / myZoom);
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(tip - along + across);
  head.lineTo(tip - along - across);
  head.closeSubpath();
  // The pen is left off afterwards; a following line or stroke sets its own.
  myPainter.setPen(Qt::NoPen);
  myPainter.setBrush(Qt::black);
  myPainter.drawPath(head);
  myPainter.setBrush(Qt::NoBrush);
}

void FM_PicSketch::leader(QPointF from, QPointF to)
{
  line(from, to, Weight::Thin);
  arrowHead(to, from);
}

void FM_PicSketch::dimension(QPointF a, QPointF b, const QString& label, double offset)
{
  line(a, b, Weight::Thin);
  arrowHead(a, b);
  arrowHead(b, a);
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  if (length <= 0.0 || label.isEmpty())
    return;
  // Left of the direction a to b, in y-down coordinates.
  const QPointF normal = QPointF(d.y(), -d.x()) / length;
  // From left to right the normal points up, so the default label sits 7 units above the line; a
  // negative offset puts it below.
  text((a + b) / 2.0 + normal * (offset / myZoom), label);
}

void FM_PicSketch::text(QPointF at, const QString& label, int alignment)
{
  myPainter.save();
  myPainter.translate(at);
  // Undoes the zoom around the anchor, so the pixel size of the font counts in the picture's own
  // units.
  myPainter.scale(1.0 / myZoom, 1.0 / myZoom);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(TextSize);
  myPainter.setFont(font);
  myPainter.setPen(Qt::black);
  // A box around the anchor, placed by the alignment.
  const double w = 400.0, h = 40.0;
  // Starts centred on the anchor, which suits the centre flags. Left or top alignment moves that
  // edge of the box onto the anchor, and the two directions are handled separately.
  QRectF box(-w / 2, -h / 2, w, h);
  if (alignment & Qt::AlignLeft)
    box.moveLeft(0.0);
  else if (alignment & Qt::AlignRight)
    box.moveRight(0.0);
  if (alignment & Qt::AlignTop)
    box.moveTop(0.0);
  else if (alignment & Qt::AlignBottom)
    box.moveBottom(0.0);
  myPainter.drawText(box, alignment, label);
  myPainter.restore();
}

void FM_PicSketch::dot(QPointF at, double radius)
{
  myPainter.setPen(Qt::NoPen);
  myPainter.setBrush(Qt::black);
  myPainter.drawEllipse(at, radius / myZoom, radius / myZoom);
  myPainter.setBrush(Qt::NoBrush);
}

void FM_PicSketch::hotSpots(QPointF labelAt, const std::vector<QPointF>& spots, int alignment)
{
  text(labelAt, QStringLiteral("Hot spots"), alignment);
  // The leaders start from the middle of the label's side that faces the
  // spots, above it or below it.
  double spotsY = 0.0;
  // Averages the spots' heights; dividing inside the loop means an empty list divides nothing.
  for (const QPointF& spot : spots)
    spotsY += spot.y() / static_cast<double>(spots.size());
  QPointF start = labelAt + QPointF(0.0, (spotsY < labelAt.y() ? -7.0 : 7.0) / myZoom);
  // An edge-aligned label lies to one side of its anchor, so the start moves 25 units towards its
  // middle.
  if (alignment & Qt::AlignLeft)
    start.rx() += 25.0 / myZoom;
  else if (alignment & Qt::AlignRight)
    start.rx() -= 25.0 / myZoom;
  for (const QPointF& spot : spots)
    leader(start, spot);
}

void FM_PicSketch::breakLine(QPointF a, QPointF b)
{
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  if (length <= 0.0)
    return;
  // A zigzag of fixed size in the middle, whatever the member's width.
  const QPointF along = d / length / myZoom;
  // A quarter turn of the direction, 4 units long. From (0,0) to (40,0) at zoom 1 the zigzag
  // passes (16,0), (18.5,4), (21.5,-4) and (24,0).
  const QPointF across = QPointF(-along.y(), along.x()) * 4.0;
  const QPointF middle = (a + b) / 2.0;
  QPainterPath zigzag;
  zigzag.moveTo(a);
  zigzag.lineTo(middle - along * 4.0);
  zigzag.lineTo(middle - along * 1.5 + across);
  zigzag.lineTo(middle + along * 1.5 - across);
  zigzag.lineTo(middle + along * 4.0);
  zigzag.lineTo(b);
  stroke(zigzag, Weight::Thin);
}

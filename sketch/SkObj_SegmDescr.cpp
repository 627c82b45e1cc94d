/*
 * Keeps one line or arc in model metres together with its band, and converts to pixels on every
 * call, so a zoom needs no update here. Drawing and extent start from the same rounded pixel
 * values, which keeps the rectangle in step with what is painted. The band serves the hit area
 * alone and plays no part in drawing.
 */
#include "SkObj_SegmDescr.h"

#include "NearestRounding.h"
#include "SK2D_Sketch.h"
#include "__mlException.h"

#include <QPainter>
#include <QPainterPath>

namespace {
QPoint toPixels(double y, double z)
{
  return QPoint(SK2D_Sketch::GeomToPresX(y), SK2D_Sketch::GeomToPresY(z));
}
} // namespace

SkObj_SegmDescr::SkObj_SegmDescr(bool dotted, const std::vector<SM_GeomYZ_Point>& boundary, int index)
    : myBoundary(boundary), myDotted(dotted), mySegmentIndex(index)
{
}

void SkObj_SegmDescr::drawSegment(QPainter&) const {}

QPolygon SkObj_SegmDescr::boundaryPoints() const
{
  // The empty result matters to the caller: joining several pieces into a ring stops at such a
  // band.
  if (myBoundary.empty()) {
    (ML::__mlException<ML::__mlWarning>() << "Empty boundary found! (get)").log();
    return QPolygon();
  }
  QPolygon points;
  points.reserve(static_cast<int>(myBoundary.size()));
  for (const SM_GeomYZ_Point& p : myBoundary)
    points << toPixels(p.Y(), p.Z());
  return points;
}

// Runs draw with the painter's pen, changed to gray dots for a dotted piece. Afterwards the colour
// is put back but the style is set to solid rather than restored, so the pen handed in should be
// solid. This lets dotted and plain pieces follow each other on one painter.
template <class Draw> void SkObj_SegmDescr::withOwnLineStyle(QPainter& painter, Draw draw) const
{
  const QColor colour = painter.pen().color();
  if (myDotted) {
    QPen dots = painter.pen();
    dots.setColor(Qt::gray);
    dots.setStyle(Qt::DotLine);
    painter.setPen(dots);
  }
  draw();
  if (myDotted) {
    QPen solid = painter.pen();
    solid.setColor(colour);
    solid.setStyle(Qt::SolidLine);
    painter.setPen(solid);
  }
}

SkObj_LineDescr::SkObj_LineDescr(double y1, double z1, double y2, double z2, bool dotted, const std::vector<SM_GeomYZ_Point>& boundary,
                                 int index)
    : SkObj_SegmDescr(dotted, boundary, index), y1(y1), z1(z1), y2(y2), z2(z2)
{
  // A warning and no more: the piece is kept and drawn, but has no area to be hit in.
  if (boundary.empty())
    (ML::__mlException<ML::__mlWarning>() << "Empty boundary found! (set)").log();
}

void SkObj_LineDescr::drawSegment(QPainter& painter) const
{
  withOwnLineStyle(painter, [&] { painter.drawLine(toPixels(y1, z1), toPixels(y2, z2)); });
}

QRectF SkObj_LineDescr::drawnRect() const
{
  // Ends given right to left or bottom to top make a negative size, which normalized turns round.
  // QRect counts both corner pixels, so a level line from (10, 5) to (30, 5) is 21 x 1.
  return QRectF(QRect(toPixels(y1, z1), toPixels(y2, z2)).normalized());
}

SkObj_ArcDescr::SkObj_ArcDescr(double centreY, double centreZ, double width, double height, double start, double sweep, bool dotted,
                               const std::vector<SM_GeomYZ_Point>& boundary, int index)
    : SkObj_SegmDescr(dotted, boundary, index), centreY(centreY), centreZ(centreZ), start(start), sweep(sweep), width(width), height(height)
{
  if (boundary.empty())
    (ML::__mlException<ML::__mlWarning>() << "Empty boundary found! (set arc)").log();
}

SkObj_ArcDescr::PixelArc SkObj_ArcDescr::pixelArc() const
{
  const int W = SK2D_Sketch::GeomToPresScale(width);
  const int H = SK2D_Sketch::GeomToPresScale(height);
  const QPoint c = toPixels(centreY, centreZ);
  NearestRounding nearest;
  // Qt's drawArc takes sixteenths of a degree: a start of 30.5 becomes 488 and a sweep of -90
  // becomes -1440. The box is placed by its corner, half its size from the centre, with an odd
  // size halved downwards.
  return {QRect(c.x() - W / 2, c.y() - H / 2, W, H), SK2D_Sketch::truncated(16.0 * start), SK2D_Sketch::truncated(16.0 * sweep)};
}

void SkObj_ArcDescr::drawSegment(QPainter& painter) const
{
  const PixelArc arc = pixelArc();
  withOwnLineStyle(painter, [&] { painter.drawArc(arc.box, arc.start16, arc.sweep16); });
}

QRectF SkObj_ArcDescr::drawnRect() const
{
  const PixelArc arc = pixelArc();
  QPainterPath path;
  // Moves to the arc's start first; otherwise arcTo would add a line from the origin and stretch
  // the rectangle to it. The path takes whole degrees with fractions, hence the division by 16.
  path.arcMoveTo(arc.box, arc.start16 / 16.0);
  path.arcTo(arc.box, arc.start16 / 16.0, arc.sweep16 / 16.0);
  // Covers the swept part, not the whole ellipse.
  return path.boundingRect();
}

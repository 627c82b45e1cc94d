/*
 * Computes small polygons from pixel anchors with integer arithmetic, without a painter or a
 * scene. Shapes that need turning are built upright around (0, 0) and then passed through rotated.
 * Label placement is the exception: it works in model metres, where z grows upwards.
 */
#include "SkObj_PointOutlines.h"

#include <QTransform>
#include <algorithm>

namespace SkObj_PointOutlines {
QPolygon rotated(const QPolygon& points, double angle)
{
  QTransform turn;
  // Qt turns clockwise for a positive angle when y grows downwards, hence the minus: with angle
  // 90, the point (0, 10) below the origin goes to (10, 0) on its right.
  turn.rotate(-angle);
  QPolygon result;
  result.reserve(points.size());
  for (const QPoint& p : points)
    result << turn.map(p);
  return result;
}

int arrowHead(int pixelLength)
{
  // The fraction is cut before the limits apply: 33 pixels give 6, 12 give 2 and so 4, 60 give 12
  // and so 8.
  const int head = static_cast<int>(pixelLength / 5.0);
  return std::clamp(head, 4, 8);
}

QPolygon arrow(int pixelLength, bool fromAnchor)
{
  const int L = pixelLength;
  const int H = arrowHead(L);
  const int h = H / 2;
  // Both forms are the same arrow shifted by L. For L = 40 the tip is at (0, 40) here and at (0,
  // 0) below, with the barbs 8 pixels behind it.
  if (fromAnchor)
    return QPolygon({QPoint(0, L), QPoint(-h, L - H), QPoint(0, 0), QPoint(h, L - H)});
  return QPolygon({QPoint(0, 0), QPoint(-h, -H), QPoint(0, -L), QPoint(h, -H)});
}

QPolygon cross(int x, int y)
{
  return QPolygon({QPoint(x - 1, y - 4), QPoint(x - 1, y - 1), QPoint(x - 4, y - 1), QPoint(x - 4, y + 1), QPoint(x - 1, y + 1),
                   QPoint(x - 1, y + 4), QPoint(x + 1, y + 4), QPoint(x + 1, y + 1), QPoint(x + 4, y + 1), QPoint(x + 4, y - 1),
                   QPoint(x + 1, y - 1), QPoint(x + 1, y - 4), QPoint(x - 1, y - 4)});
}

namespace {
QPolygon square(int x, int y, int half)
{
  return QPolygon({QPoint(x - half, y - half), QPoint(x + half, y - half), QPoint(x + half, y + half), QPoint(x - half, y + half)});
}
} // namespace

QPolygon nodeSquare(int x, int y)
{
  return square(x, y, 4);
}

QPolygon markerSquare(int x, int y)
{
  return square(x, y, 5);
}

QPolygon waterLine(int x1, int x2, int y)
{
  // Multiplying before dividing cuts the fraction once: x1 = 100 and x2 = 160 give 100 + 120 / 3 =
  // 140.
  const int xm = x1 + (2 * (x2 - x1)) / 3;
  return QPolygon({QPoint(x1, y), QPoint(xm, y + 3), QPoint(x2, y), QPoint(xm + 8, y - 12), QPoint(xm - 8, y - 12)});
}

QPolygon weldJointTriangle(double angle)
{
  return rotated(QPolygon({QPoint(-8, 8), QPoint(8, 8), QPoint(0, 0)}), angle);
}

QPointF labelTopLeft(double y, double z, double width, double height, int quadrant)
{
  // Adding the height lifts the text above its anchor: quadrant 2 at (10, 5) with a 2 x 1 text
  // gives (8, 6).
  switch (quadrant) {
  case 1:
    return QPointF(y - width, z);
  case 2:
    return QPointF(y - width, z + height);
  case 3:
    return QPointF(y, z + height);
  default:
    return QPointF(y, z);
  }
}
} // namespace SkObj_PointOutlines

#pragma once
// Pixel outlines of the items that mark a point (arrows, crosses, node
// squares, markers, water lines, weld joints) and the placement of labels:
// plain functions of pixel anchors, so that what an item shows can be checked
// without a scene. Pixel y grows downwards.

#include <QPointF>
#include <QPolygon>

namespace SkObj_PointOutlines {
// The points turned by angle degrees as a Qt transform rotated by -angle
// maps them, each coordinate taken to the nearest integer. A positive angle
// turns counter-clockwise on the screen.
QPolygon rotated(const QPolygon& points, double angle);

// Head length of an arrow pixelLength long: a fifth of it, held to 4 to 8.
int arrowHead(int pixelLength);
// An arrow along the screen's downward direction, before rotation: tip,
// left barb, tail, right barb. With the tip on the anchor (0, 0) unless
// fromAnchor, in which case the tail is there.
QPolygon arrow(int pixelLength, bool fromAnchor);

// A plus sign of arm 4 and half thickness 1 around (x, y), 13 points, closed.
QPolygon cross(int x, int y);
// The 9 x 9 pixel square of a node around (x, y).
QPolygon nodeSquare(int x, int y);
// The 11 x 11 pixel square a marker is hit in around (x, y).
QPolygon markerSquare(int x, int y);
// A water line from x1 to x2 at row y: the line's two ends, the tip of its
// triangle 3 pixels below the line at two thirds of the way, and the
// triangle's two top corners 12 pixels above.
QPolygon waterLine(int x1, int x2, int y);
// The weld joint's triangle relative to its position: apex on it, base 8
// pixels below and 16 wide, turned by angle degrees.
QPolygon weldJointTriangle(double angle);

// The model position of a text's top-left corner for a label anchored at
// (y, z), the text width x height metres: right and below the anchor for
// quadrant 0 (and any unknown quadrant), left and below for 1, left and above
// for 2, right and above for 3.
QPointF labelTopLeft(double y, double z, double width, double height, int quadrant);
} // namespace SkObj_PointOutlines

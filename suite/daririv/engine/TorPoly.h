#pragma once
// Plane polygons of the torsion program's drawings (holds and beams along
// the ship, their outlines in a hold's section) and the few operations done
// on them: appending points, the area centroid used as label point, the
// point test of picking, the crossings of a vertical or horizontal line,
// drawing on a picture or on a surface, and a label centred in a polygon
// when it fits. Nothing here knows of ships: points are in whatever plane
// units the caller uses.

#include "DaririvRecord.h"

#include <string>
#include <vector>

namespace Draw {
class DrawSurface;
struct PictureBox;
} // namespace Draw

namespace poly {

using PolyPoint = PolyShape::Point;

// True when the shape has no point (a list never dimensioned).
bool IsEmpty(const PolyShape& shape);

// Appends the vertex (x, y); the polygon closes from its last vertex back
// to its first.
void AddPoint(PolyShape& shape, float x, float y);

// Stores the area centroid (the label point) and the area of the shape,
// whatever the orientation of its vertices. A shape of (nearly) no area
// gets the first moments divided by 3 as its label point, 0 for collinear
// points through the origin. Nothing for an empty shape.
void ComputeCentroid(PolyShape& shape);

// Whether (x, y) lies inside the shape, by the parity of the sides a ray
// from it crosses, a ray through a vertex included; false for an empty
// shape.
bool PointInPolygon(const PolyShape& shape, float x, float y);

// The crossings of the line x = value (direction 1) or y = value (any other
// direction) with the sides of the closed shape, in side order: the other
// coordinate of each crossing goes to `ordinates` (emptied first). A side
// lying on the line counts with its first point. False, with no ordinate,
// for an empty shape or when the line meets no side.
bool CutAtAbscissa(const PolyShape& shape, float value, int direction, std::vector<float>& ordinates);

// Draws the closed polygon on the picture in the picture's own scale, with
// the surface's selected pen and brush. The points become whole device
// pixels from the picture's left and top edges; nothing for an empty shape.
void DrawPolygon(Draw::PictureBox& picture, const PolyShape& shape);

// Draws the closed polygon of the points on the surface, each point taken
// to whole logical units as ((x - left) * xFactor, (y - top) * yFactor),
// with the surface's selected pen and brush; nothing without points.
void FillPolygon(const std::vector<PolyPoint>& points, Draw::DrawSurface& dc, float xFactor, float yFactor, float left, float top);

// Prints the text centred on the shape's label point (computed first when
// `recompute` is set) in the surface's text colour and selected font, when
// the text's height fits the shape's height; a text wider than the shape is
// shortened to what fits, and nothing is printed when not one character
// does. Nothing for an empty shape.
void LabelPolygon(Draw::PictureBox& picture, PolyShape& shape, const std::string& text, bool recompute);

} // namespace poly

/*
 * Converts only the node's centre to pixels and builds a fixed-size square there, so updatePoints
 * must run again whenever the view conversion changes.
 */
#include "SkObj_Node.h"

#include "SK2D_Sketch.h"
#include "SkObj_PointOutlines.h"

SkObj_Node::SkObj_Node(QGraphicsScene* canvas, const std::string& path, double y, double z) : SkObj_Item(canvas, path), myY(y), myZ(z)
{
  updatePoints();
}

void SkObj_Node::updatePoints()
{
  setPoints(SkObj_PointOutlines::nodeSquare(SK2D_Sketch::GeomToPresX(myY), SK2D_Sketch::GeomToPresY(myZ)));
}

void SkObj_Node::drawShape(QPainter& painter)
{
  drawConventionalPolygon(painter);
}

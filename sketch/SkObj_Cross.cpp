/*
 * Draws a cross whose outline is set anew from its model point at each updatePoints.
 */
#include "SkObj_Cross.h"

#include "SK2D_Sketch.h"
#include "SkObj_PointOutlines.h"

void SkObj_Cross::updatePoints()
{
  setPoints(SkObj_PointOutlines::cross(SK2D_Sketch::GeomToPresX(myY), SK2D_Sketch::GeomToPresY(myZ)));
}

void SkObj_Cross::drawShape(QPainter& painter)
{
  drawConventionalPolygon(painter);
}

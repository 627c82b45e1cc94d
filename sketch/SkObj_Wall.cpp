/*
 * Refreshes a wall's single piece from its model segment, using the scale in force at the call.
 */
#include "SkObj_Wall.h"

#include "NearestRounding.h"
#include "SK2D_Sketch.h"
#include "SM_Tech_Wall.h"

void SkObj_Wall::updateBoundary()
{
  NearestRounding nearest;
  const SM_Tech_Wall* wall = modelObject<SM_Tech_Wall>();
  if (!wall)
    return;
  setShape(SkObj_Bands::describe(*wall->segment(), SkObj_Bands::OutlineRule, SK2D_Sketch::getScale()));
}

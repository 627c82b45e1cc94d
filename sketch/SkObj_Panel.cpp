/*
 * Rebuilds a panel's pieces from its walls, the equal keys leaving them in wall order when the
 * ring is sorted.
 */
#include "SkObj_Panel.h"

#include "GuiTextException.h"
#include "NearestRounding.h"
#include "SK2D_Sketch.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Wall.h"

void SkObj_Panel::updateBoundary()
{
  NearestRounding nearest;
  const SM_Tech_Panel* panel = modelObject<SM_Tech_Panel>();
  if (!panel)
    return;
  clearSegments();
  for (const SM_Tech_Wall* wall : panel->getWallList()) {
    if (!wall)
      throw GuiTextException("Unexpected NULL wall during panel graphic presentation building");
    // The result is ignored: a wall that gives neither line nor arc adds nothing and the loop goes
    // on.
    addShape(SkObj_Bands::describe(*wall->segment(), SkObj_Bands::OutlineRule, SK2D_Sketch::getScale()), 0.5, false, -1);
  }
}

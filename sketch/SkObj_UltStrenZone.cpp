/*
 * Rebuilds a zone's pieces from the panel segments between its two ends, all undotted and with one
 * common sort key, so that key does not order them.
 */
#include "SkObj_UltStrenZone.h"

#include "NearestRounding.h"
#include "SK2D_Sketch.h"
#include "SM_Tech_Panel.h"
#include "SkObj_PanelStretch.h"

void SkObj_UltStrenZone::updateBoundary()
{
  NearestRounding nearest;
  const SM_Tech_Panel* panel = modelObject<SM_Tech_Panel>();
  if (!panel)
    return;
  clearSegments();
  const SkObj_PanelStretch stretch(*panel, SM_GeomYZ_Point(y1, z1), SM_GeomYZ_Point(y2, z2));
  for (const SM_GeomYZ_Segment* segment : stretch.segments())
    addShape(SkObj_Bands::describe(*segment, SkObj_Bands::ZoneRule, SK2D_Sketch::getScale()), 0.5, false, -1);
}

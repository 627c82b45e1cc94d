/*
 * Rebuilds the outline from the panel's stretch between two tie points, one shape per segment.
 * Without a model object it returns before clearing, so the old segments stay.
 */
#include "SkObj_Epp.h"

#include "NearestRounding.h"
#include "SK2D_Sketch.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_Panel.h"
#include "SkObj_PanelStretch.h"

void SkObj_Epp::updateBoundary()
{
  NearestRounding nearest;
  const SM_Tech_Epp* epp = modelObject<SM_Tech_Epp>();
  if (!epp)
    return;
  clearSegments();
  const SkObj_PanelStretch stretch(*epp->panel(), epp->tie1().point(), epp->tie2().point());
  for (const SM_GeomYZ_Segment* segment : stretch.segments())
    addShape(SkObj_Bands::describe(*segment, SkObj_Bands::OutlineRule, SK2D_Sketch::getScale()), 0.5, false, -1);
}

/*
 * Rebuilds an outline from the segments of a span; the polygon itself changes later, in
 * updatePoints.
 */
#include "SkObj_PSM.h"

#include "ActMan_Uri.h"
#include "NearestRounding.h"
#include "SK2D_Sketch.h"
#include "SM_Tech_TransvStiffener.h"

void SkObj_PSM::updateBoundary()
{
  NearestRounding nearest;
  const SM_Tech_TransvSpan* span = myGeometryPath.empty()
                                       ? modelObject<SM_Tech_TransvSpan>()
                                       : dynamic_cast<const SM_Tech_TransvSpan*>(ActMan_Uri::techObject(myGeometryPath, 0));
  if (!span)
    return;
  // Done after the lookup, so a path that names no span keeps the old pieces.
  clearSegments();
  for (const SM_GeomYZ_Segment* segment : span->segmentList()) {
    const auto shape = SkObj_Bands::describe(*segment, SkObj_Bands::OutlineRule, SK2D_Sketch::getScale());
    if (shape.kind == SkObj_Bands::SegmentShape::Other)
      return;
    // Equal keys keep segment order, as the ring's sort is stable.
    addShape(shape, 0.5, false, -1);
  }
}

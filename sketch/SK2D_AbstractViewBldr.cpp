/*
 * Holds what the view builders share, the canvas and the set of registered objects, and measures
 * the model for them. The constructor and reset both go through InitializeEmptySet, so the set
 * starts from the same state each time. The bounds come from walking the panels and walls of the
 * section that getProfilon returns.
 */
#include "SK2D_AbstractViewBldr.h"

#include "NearestRounding.h"
#include "SM.h"
#include "SM_GeomYZ_Segment.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Wall.h"
#include "__mlException.h"

#include <algorithm>

SK2D_AbstractViewBldr::SK2D_AbstractViewBldr()
{
  InitializeEmptySet();
}

SK2D_AbstractViewBldr::~SK2D_AbstractViewBldr()
{
  // Only the pointers are dropped; the objects themselves are not deleted here.
  techObjects.clear();
}

void SK2D_AbstractViewBldr::decodeAction(const ActMan_Action&) {}

void SK2D_AbstractViewBldr::setView(QGraphicsScene* canvas)
{
  if (!canvas)
    throw ML::__mlException<ML::__mlError>() << "Unexpected null view for a builder";
  view = canvas;
}

void SK2D_AbstractViewBldr::reset()
{
  InitializeEmptySet();
}

void SK2D_AbstractViewBldr::InitializeEmptySet()
{
  techObjects.clear();
  techObjects.insert(nullptr);
}

SM_Tech_Section* SK2D_AbstractViewBldr::getProfilon()
{
  const auto& sections = SM::SectionSet();
  return sections.empty() ? nullptr : *sections.begin();
}

SK2D_ModelRect SK2D_AbstractViewBldr::getModelBoundary()
{
  const SM_Tech_Section* section = getProfilon();
  if (!section)
    return SK2D_ModelRect();
  NearestRounding nearest;
  // Starts as the zero rectangle and only grows, which keeps the origin inside: walls from Y = 5
  // to 10 give x0 = 0 and x1 = 10.
  SK2D_ModelRect r;
  for (const SM_Tech_Panel* panel : section->getPanelList()) {
    // A null panel or wall ends the measurement with an exception, so no bounds are returned that
    // leave part of the section out.
    if (!panel)
      throw ML::__mlException<ML::__mlError>() << "Unexpected NULL panel during section graphic presentation building";
    for (const SM_Tech_Wall* wall : panel->getWallList()) {
      if (!wall)
        throw ML::__mlException<ML::__mlError>() << "Unexpected NULL panel during section graphic presentation building";
      const SM_GeomYZ_Segment* segment = wall->segment();
      r.x0 = std::min(r.x0, segment->yMin());
      r.y0 = std::min(r.y0, segment->zMin());
      r.x1 = std::max(r.x1, segment->yMax());
      r.y1 = std::max(r.y1, segment->zMax());
    }
  }
  return r;
}

/*
 * Collects a panel's segments between two points and later destroys those that do not belong to a
 * wall. Ownership is not recorded while collecting; release works it out by comparing addresses
 * with the segments and end points the walls hold at that moment.
 */
#include "SkObj_PanelStretch.h"

#include "SM.h"
#include "SM_GeomYZ_Point.h"
#include "SM_GeomYZ_Segment.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Wall.h"

#include <set>

namespace {
void append(SM_Tech_Panel::SegmentList& out, SM_GeomYZ_Segment* segment)
{
  out.push_back(segment);
}
} // namespace

SkObj_PanelStretch::SkObj_PanelStretch(const SM_Tech_Panel& panel, const SM_GeomYZ_Point& from, const SM_GeomYZ_Point& to) : myPanel(panel)
{
  try {
    panel.segmentsBetween(from, to, mySegments, &append);
  } catch (...) {
    // A constructor that throws gets no destructor call, so segments appended before the failure
    // are released here.
    release();
    throw;
  }
}

SkObj_PanelStretch::~SkObj_PanelStretch()
{
  release();
}

void SkObj_PanelStretch::release() noexcept
{
  std::set<const SM_GeomYZ_Segment*> own;
  std::set<const SM_GeomYZ_Point*> ownPoints;
  if (const auto* walls = myPanel.findWallList())
    for (const SM_Tech_Wall* wall : *walls)
      if (const SM_GeomYZ_Segment* segment = wall ? wall->findSegment() : nullptr) {
        own.insert(segment);
        ownPoints.insert(segment->p1());
        ownPoints.insert(segment->p2());
      }
  std::set<SM_GeomYZ_Point*> madePoints;
  for (SM_GeomYZ_Segment* segment : mySegments) {
    if (!segment || own.count(segment))
      continue;
    // The ends are read before their segment is destroyed. Collecting them in a set means a point
    // shared by two neighbouring segments is destroyed once, and after both segments.
    for (SM_GeomYZ_Point* end : {segment->p1(), segment->p2()})
      if (!ownPoints.count(end) && SM::PointSet().count(end))
        madePoints.insert(end);
    SM_GeomYZ_Segment::destroyRegistered(segment);
  }
  for (SM_GeomYZ_Point* point : madePoints)
    SM::destroyObj(point);
  mySegments.clear();
}

#pragma once
// Fills an empty thin-walled section from one transverse section of the
// section model. Along every panel it places a node wherever a plate panel, a
// strake, a strake hole or a wall begins or ends, adds intermediate nodes on
// circular-arc walls, joins consecutive nodes by links carrying the plating's
// thickness, modulus and efficiencies, and lumps every longitudinal stiffener
// at the node at its foot. Gross or net scantlings follow the corrosion type
// of the thin-walled section. The whole build happens in the constructor.
//
// Node IDs come from one process-wide counter that is never reset: builds
// must not run at the same time.

#include "SM_GeomYZ_Point.h"
#include "TWS_NodeIndex.h"

#include <cstdint>

class SM_Tech_Panel;
class SM_Tech_Section;
class TWS_Node;
class TWS_Section;

class TWS_SectionBuilder
{
public:
  // arcAngle (radians, > 0): the largest angle one chord of an arc wall may
  // subtend, give or take 0.1 mm of arc.
  TWS_SectionBuilder(TWS_Section* section, SM_Tech_Section* smSection, double arcAngle);
  TWS_SectionBuilder(const TWS_SectionBuilder&) = delete;
  TWS_SectionBuilder& operator=(const TWS_SectionBuilder&) = delete;
  virtual ~TWS_SectionBuilder() = default;

  // Hands out the next node ID.
  static std::int32_t NewNodeId();
  // The first node of the section within coincidence distance of the point,
  // or null.
  static TWS_Node* FindNode(TWS_Section& section, const SM_GeomYZ_Point& point);
  // The number of chords an arc wall subtending theta (radians) of the given
  // radius (m) is cut into for the largest chord angle arcAngle.
  static long ArcChords(double theta, double radius, double arcAngle);

  static std::int32_t myLastNodeId;

private:
  void panelPass(SM_Tech_Panel* panel);

  TWS_Section* mySection;
  SM_Tech_Section* mySmSection;
  double myArcAngle;
  // The section's nodes by place, kept as the build adds them.
  TWS_NodeIndex myNodes;
};

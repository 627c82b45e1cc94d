#pragma once
// Lumps the longitudinal stiffeners of one group of a panel into property
// records of the thin-walled section's nodes: area, inertiae and far points
// of the profile (gross or net), turned into the section's axes.

#include "SM_GeomYZ_Point.h"

#include <list>

class SM_Tech_LongStiffGroup;
class SM_Tech_Panel;
class SM_Tech_Scantling;
class TWS_NodeIndex;
class TWS_Section;

class __longStiffBuilder
{
public:
  // The index holds the section's nodes.
  __longStiffBuilder(SM_Tech_Panel* panel, TWS_Section* section, const TWS_NodeIndex& nodes)
      : myPanel(panel), mySection(section), myNodes(nodes)
  {
  }

  void operator()(const SM_Tech_LongStiffGroup* group) const;

  // The outermost points of the profile in its own frame (y across, z along
  // the web from its foot), m.
  static std::list<SM_GeomYZ_Point> _getFarRelPointList(const SM_Tech_Scantling& profile);

private:
  SM_Tech_Panel* myPanel;
  TWS_Section* mySection;
  const TWS_NodeIndex& myNodes;
};

#pragma once
// The builders of the check and result views: the objects a colour map
// colours, enabled, on the section's frame, and around them, disabled so
// that they keep their own colours, the objects that give the picture its
// context (panel outlines, nodes, weld joints, longitudinals beneath
// transverse webs). Also the omega N view (a marker at each node, weld
// joint and longitudinal) and the ultimate-strength zone view.

#include "SK2D_SectionViewBldr.h"

class SK2D_CheckViewBldr : public SK2D_SectionViewBldr
{
public:
  enum Kind {
    Walls,            // walls; nodes disabled
    Strakes,          // strakes; weld joints disabled
    StrakesLongStiff, // strakes and longitudinals; weld joints disabled
    LongStiff,        // longitudinals with their labels
    Transv,           // transverse spans; longitudinals disabled
    EppLongStiff,     // plate panels and longitudinals
    OmegaN,           // markers at nodes, weld joints and longitudinals
    UltStrenZones     // the ultimate-strength zones; longitudinals disabled
  };

  explicit SK2D_CheckViewBldr(Kind kind, ShipData shipData = {});

  QList<QGraphicsItem*> buildItems() override;
  Kind kind() const { return myKind; }

  // The sketch's kind numbers of the items these views enable or disable.
  enum ItemKind {
    PanelItem = 1006,
    WallItem = 1007,
    NodeItem = 1008,
    WeldJointItem = 1009,
    StrakeItem = 1010,
    EppItem = 1011,
    LongStiffItem = 1012,
    MarkerItem = 1016,
    UltStrenZoneItem = 1019
  };

private:
  void buildWalls(SM_Tech_Section& section, QList<QGraphicsItem*>& made) const;
  void buildMarkers(SM_Tech_Section& section, QList<QGraphicsItem*>& made) const;
  void buildZones(SM_Tech_Section& section, QList<QGraphicsItem*>& made) const;

  Kind myKind;
};

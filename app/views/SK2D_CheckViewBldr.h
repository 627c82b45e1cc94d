#pragma once
// The builders of the check and result views: the items of one or two
// structure views, of which those a colour map colours stay enabled and
// those that give the picture its context (panel outlines, nodes, weld
// joints, longitudinals beneath transverse webs) are disabled, so that they
// keep their own colours. Also the omega N view (the panel outlines and a
// marker at each node, weld joint and longitudinal) and the
// ultimate-strength zone view.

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

private:
  void buildMarkers(SM_Tech_Section& section, QList<QGraphicsItem*>& made) const;
  void buildZones(SM_Tech_Section& section, QList<QGraphicsItem*>& made) const;

  Kind myKind;
};

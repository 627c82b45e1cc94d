#pragma once
// An ultimate-strength zone of a panel: the panel's segments between the
// zone's two end points, drawn with the zone's colour even when disabled.

#include "SkObj_Polyline.h"

class SkObj_UltStrenZone : public SkObj_Polyline
{
public:
  // The ends are the zone's start and end points on the panel the path names.
  SkObj_UltStrenZone(QGraphicsScene* canvas, const std::string& path, double y1, double z1, double y2, double z2)
      : SkObj_Polyline(canvas, path, y1, z1, y2, z2)
  {
    setKeepColors(1);
  }

  int rtti() const override { return 1019; }
  // One piece per straight or arc segment of the panel between the ends (a
  // straight band 20 pixels wide per 0.09 m of segment); other segments are
  // skipped. The segments the panel cut for it are not kept in the model.
  void updateBoundary() override;
};

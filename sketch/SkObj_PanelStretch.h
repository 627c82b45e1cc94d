#pragma once
// The segments of a panel between two of its points, for drawing only. The
// panel registers new segments and points where the stretch cuts a wall;
// the stretch destroys those again when it goes, so that redrawing (every
// zoom step) leaves the model's registry as it was. Whole walls are the
// panel's own segments and are left alone.

#include <list>

class SM_GeomYZ_Point;
class SM_GeomYZ_Segment;
class SM_Tech_Panel;

class SkObj_PanelStretch
{
public:
  // Fails as SM_Tech_Panel::segmentsBetween does, leaving nothing behind.
  SkObj_PanelStretch(const SM_Tech_Panel& panel, const SM_GeomYZ_Point& from, const SM_GeomYZ_Point& to);
  ~SkObj_PanelStretch();
  SkObj_PanelStretch(const SkObj_PanelStretch&) = delete;
  SkObj_PanelStretch& operator=(const SkObj_PanelStretch&) = delete;

  // In order along the panel.
  const std::list<SM_GeomYZ_Segment*>& segments() const { return mySegments; }

private:
  void release() noexcept;

  const SM_Tech_Panel& myPanel;
  std::list<SM_GeomYZ_Segment*> mySegments;
};

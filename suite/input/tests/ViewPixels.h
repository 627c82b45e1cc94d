#pragma once
// The pixel of the section view where a point of the section (y, z in
// metres) is drawn: where a test clicks to reach that point; and a point
// that a click picks as another panel.

#include "KespInState.h"
#include "Minul.h"
#include "PictureBoxControl.h"
#include "SectionRecord.h"
#include "SectionWindows.h"

#include <QPoint>
#include <cmath>

inline QPoint pixelOf(FM_Graph& view, float y, float z)
{
  const Draw::PictureBox& picture = view.PIC_Section->picture();
  return {int(std::lround((y - picture.ScaleLeft) / picture.ScaleWidth * view.PIC_Section->width())),
          int(std::lround((z - picture.ScaleTop) / picture.ScaleHeight * view.PIC_Section->height()))};
}

// A point a third along a straight plate of a panel other than the current
// one, which a click picks as that panel; the panel, 0 when there is none.
inline int otherPanelPoint(float tolerance, float& y, float& z)
{
  const SectionRecord& s = Kespin::state().Section;
  for (int p = 1; p <= s.NPanels; ++p) {
    if (p == s.CurPanel)
      continue;
    const PanelRecord& panel = s.Panels[std::size_t(p)];
    for (int n = 2; n <= panel.Nnode; ++n) {
      const NodeRecord& a = panel.Nodes[std::size_t(n - 1)];
      const NodeRecord& b = panel.Nodes[std::size_t(n)];
      if (b.Shape.Cur != NodeShape::Straight)
        continue;
      y = a.y + (b.y - a.y) / 3;
      z = a.z + (b.z - a.z) / 3;
      int found = 0, index = 0, sub = 0;
      float value = 0.0f;
      if (Minul::FindObject(y, z, found, index, sub, value, tolerance) == Minul::PanelFound && found == p)
        return p;
    }
  }
  return 0;
}

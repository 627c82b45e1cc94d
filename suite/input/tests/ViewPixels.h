#pragma once
// The pixel of the section view where a point of the section (y, z in
// metres) is drawn: where a test clicks to reach that point.

#include "PictureBoxControl.h"
#include "SectionWindows.h"

#include <QPoint>
#include <cmath>

inline QPoint pixelOf(FM_Graph& view, float y, float z)
{
  const Draw::PictureBox& picture = view.PIC_Section->picture();
  return {int(std::lround((y - picture.ScaleLeft) / picture.ScaleWidth * view.PIC_Section->width())),
          int(std::lround((z - picture.ScaleTop) / picture.ScaleHeight * view.PIC_Section->height()))};
}

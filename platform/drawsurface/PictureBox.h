#pragma once
// A picture box of the suite's forms: a drawing surface and the picture's
// own coordinate system (its left and top edges and its width and height in
// its own units, the height negative when y grows upward), as the forms set
// it with Scale and read it back.

#include "DrawSurface.h"

#include <string>

namespace Draw {

struct PictureBox
{
  DrawSurface* surface = nullptr;
  std::string FontName; // the picture's font
  float ScaleLeft = 0.0f, ScaleTop = 0.0f;
  float ScaleWidth = 0.0f, ScaleHeight = 0.0f;

  // The coordinate system with (x1, y1) at the upper left corner and
  // (x2, y2) at the lower right one.
  void Scale(float x1, float y1, float x2, float y2)
  {
    ScaleLeft = x1;
    ScaleTop = y1;
    ScaleWidth = x2 - x1;
    ScaleHeight = y2 - y1;
  }
  // Clears the picture to white.
  void Cls()
  {
    if (surface)
      surface->clear(0xFFFFFF);
  }
  int pixelWidth() const { return surface ? surface->pixelWidth() : 0; }
  int pixelHeight() const { return surface ? surface->pixelHeight() : 0; }
};

} // namespace Draw

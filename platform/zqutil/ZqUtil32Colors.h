#pragma once
// The colour routines of ZqUtil32 over the pictures of this platform
// (QImage). Colours are 32-bit, red in the low byte.

#include <cstdint>

class QImage;

namespace ZqUtil32 {
// A lighter shade: each component goes towards white, the distance to 255
// divided by the factor (factor 2.1 goes a little more than half way).
std::uint32_t LightColor(std::uint32_t colour, double factor);
// Number of colours the picture can show: 256 or fewer on a palette
// picture, 16777216 on a true-colour one.
long GetDeviceNumColors(const QImage& picture);
// Every pixel of the bitmap colour in the width x height area at the
// picture's top left becomes the system colour.
void AffectSysColor(QImage& picture, int width, int height, std::uint32_t bitmapColour, std::uint32_t systemColour);
} // namespace ZqUtil32

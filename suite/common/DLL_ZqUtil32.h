#pragma once
// The suite's wrappers of two utility library calls: recolouring a picture
// to the current system colours, and the login name.

#include <cstdint>
#include <string>

class QImage;

namespace DLL_ZqUtil32 {
// Pixels of the bitmap colour become the system colour (light grey for the
// button face and white for the window colour on a display of 256 colours
// or fewer).
void ApplySysColors(QImage& picture, std::uint32_t bitmapColour, std::uint32_t systemColour);
std::string GetLoginName();
} // namespace DLL_ZqUtil32

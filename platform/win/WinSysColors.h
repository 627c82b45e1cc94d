#pragma once
// The Windows system colours (GetSysColor): 32-bit colours, red in the low
// byte. A program with windows puts its desktop's colours in place of the
// defaults; without one the defaults of a standard Windows desktop serve.

#include <cstdint>

namespace WinSysColors {
inline constexpr int ButtonFace = 15;
inline constexpr int ButtonShadow = 16;
inline constexpr int ButtonText = 18;
inline constexpr int Window = 5;

// The colour of system index `index`; 0 for an index that has none.
std::uint32_t GetSysColor(int index);
void SetSysColor(int index, std::uint32_t colour);
// Back to the defaults.
void ResetSysColors();

constexpr std::uint32_t rgb(int red, int green, int blue)
{
  return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 | static_cast<std::uint32_t>(blue) << 16;
}
} // namespace WinSysColors

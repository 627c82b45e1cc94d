#include "WinSysColors.h"

#include <array>

namespace {
using WinSysColors::rgb;

// Scroll bar, desktop, captions, menu, window, frame, texts, borders,
// workspace, highlight, button face and shadow, grey text, button text,
// highlight and 3D edges, tool tips.
constexpr std::array<std::uint32_t, 25> defaults = {
    rgb(200, 200, 200), rgb(0, 0, 0),       rgb(153, 180, 209), rgb(191, 205, 219), rgb(240, 240, 240),
    rgb(255, 255, 255), rgb(100, 100, 100), rgb(0, 0, 0),       rgb(0, 0, 0),       rgb(0, 0, 0),
    rgb(180, 180, 180), rgb(244, 247, 252), rgb(171, 171, 171), rgb(0, 120, 215),   rgb(255, 255, 255),
    rgb(240, 240, 240), rgb(160, 160, 160), rgb(109, 109, 109), rgb(0, 0, 0),       rgb(0, 0, 0),
    rgb(255, 255, 255), rgb(105, 105, 105), rgb(227, 227, 227), rgb(0, 0, 0),       rgb(255, 255, 225)};

std::array<std::uint32_t, 25> current = defaults;
} // namespace

std::uint32_t WinSysColors::GetSysColor(int index)
{
  return index >= 0 && index < static_cast<int>(current.size()) ? current[static_cast<std::size_t>(index)] : 0u;
}

void WinSysColors::SetSysColor(int index, std::uint32_t colour)
{
  if (index >= 0 && index < static_cast<int>(current.size()))
    current[static_cast<std::size_t>(index)] = colour;
}

void WinSysColors::ResetSysColors()
{
  current = defaults;
}

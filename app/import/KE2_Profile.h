#pragma once
// A stiffener or bracket profile as a line of the text database gives it: the
// profile type code and four dimensions in mm (web height and thickness,
// flange breadth and thickness).

#include "SM_Tech_Scantling.h"

#include <cstdint>

struct KE2_Profile
{
  std::uint32_t type = 0;
  double hWeb = 0.0, tWeb = 0.0, hFlange = 0.0, tFlange = 0.0;

  // The gross scantling of the model; a bulb gets the given standard, any
  // other profile none.
  SM_Tech_Scantling grossScantling(std::int32_t bulbStandard) const
  {
    const std::int32_t standard = type == SM_Tech::scant_Bulb ? bulbStandard : SM_Tech::bulb_None;
    return SM_Tech_Scantling(false, static_cast<SM_Tech::scantlingType_e>(type), static_cast<SM_Tech::bulbStandard_e>(standard), hWeb, tWeb,
                             hFlange, tFlange);
  }
};

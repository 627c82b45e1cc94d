#pragma once
// A stiffener or bracket profile as a line of the text database gives it: the
// profile type code and four dimensions in mm (web height and thickness,
// flange breadth and thickness).

#include "KE2_Limits.h"
#include "SM_Tech_Scantling.h"

#include <cstdint>
#include <string>

struct KE2_Profile
{
  std::uint32_t type = 0;
  double hWeb = 0.0, tWeb = 0.0, hFlange = 0.0, tFlange = 0.0;

  // Fails unless its dimensions are a profile's (KE2_Limits): the field names
  // begin with `what` ("", "bracket ", "start bracket ").
  void requireWithinLimits(const char* reader, const char* parser, const std::string& what) const
  {
    KE2_Limits::require(hWeb, KE2_Limits::profileSize, reader, parser, (what + "web height").c_str());
    KE2_Limits::require(tWeb, KE2_Limits::thickness, reader, parser, (what + "web thickness").c_str());
    KE2_Limits::require(hFlange, KE2_Limits::profileSize, reader, parser, (what + "flange breadth").c_str());
    KE2_Limits::require(tFlange, KE2_Limits::thickness, reader, parser, (what + "flange thickness").c_str());
  }

  // The gross scantling of the model; a bulb gets the given standard, any
  // other profile none.
  SM_Tech_Scantling grossScantling(std::int32_t bulbStandard) const
  {
    const std::int32_t standard = type == SM_Tech::scant_Bulb ? bulbStandard : SM_Tech::bulb_None;
    return SM_Tech_Scantling(false, static_cast<SM_Tech::scantlingType_e>(type), static_cast<SM_Tech::bulbStandard_e>(standard), hWeb, tWeb,
                             hFlange, tFlange);
  }
};

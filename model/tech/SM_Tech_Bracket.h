#pragma once
// End bracket of a stiffener: its own profile (of which only the height,
// hWeb in mm, is read) and its length along the span (m). A bracket of height
// 0 counts as no bracket.

#include "SM_Tech_Object.h"
#include "SM_Tech_Scantling.h"

class SM_Tech_Bracket : public SM_Tech_Object
{
public:
  SM_Tech_Bracket() = default;
  SM_Tech_Bracket(const SM_Tech_Bracket&) = default;
  SM_Tech_Bracket& operator=(const SM_Tech_Bracket&) = default;
  ~SM_Tech_Bracket() override = default;

  // Reduction of the span (m) that this bracket gives a stiffener whose web
  // height is d (mm); negative, so lengthening the span, for a bracket lower
  // than half the web.
  double spanRedForD(double d) const;

  SM_Tech_Scantling myScantling;
  double myLength = 0.0;
};

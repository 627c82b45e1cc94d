#pragma once
// Thickness effect on the fatigue strength of a flanged profile: a flange
// thicker than 22 mm weakens it by (t_f / 22)^0.25. Flat bars and bulbs
// have none.

#include "SM_Tech.h"

class f_thick
{
public:
  // type: profile type of the net profile; t_f: its flange thickness (mm).
  f_thick(SM_Tech::scantlingType_e type, double t_f);
  double operator()() const;

private:
  SM_Tech::scantlingType_e myType;
  double myT_f;
};

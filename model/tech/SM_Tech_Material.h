#pragma once
// One hull steel grade of the project: yield stress, Young's modulus and the
// rules' material factor k derived from the yield stress.

#include "SM_Tech_Object.h"

#include <cstdint>

class SM_Tech_Material : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_Material";

  // Material factor k, computed from myR_eH on the first call and cached:
  // changing myR_eH afterwards does not change it.
  double get_k();
  // Nominal yield stress 235 / k, N/mm2.
  double get_R_Y();

  std::int32_t myType = 0; // 0 not set, 1 steel, 2 stainless steel, 3 aluminium rolled, 4 aluminium extruded
  double myR_eH = 0.0;     // minimum yield stress, N/mm2
  double myE = 0.0;        // Young's modulus, N/mm2
  double myButtWeld = 0.0; // butt-weld value of the project input, carried only

private:
  static constexpr double notComputed = -1e38;
  double my_k = notComputed;
};

#include "SM_Tech_RunSteps.h"

bool SM_Tech_RunSteps::viewComputed(unsigned viewId, std::uint32_t bendEfficiency) const
{
  const bool plating = localYieldingComputed(LocalYieldingPlating, bendEfficiency);
  const bool modulus = localYieldingComputed(LocalYieldingLongitudinals, bendEfficiency);
  const bool minimum = computed(MinThickness);
  const bool buckling = bucklingComputed();
  switch (viewId) {
  case 41: // hull-girder normal stress ratio
    return computed(YieldCheckNet);
  case 42: // hull-girder shear stress ratio
    return computed(ShearCheckNet);
  case 43: // the worse of the two
    return computed(YieldCheckNet) && computed(ShearCheckNet);
  case 22: // strake local yielding
    return plating;
  case 23: // strake minimum thickness
  case 30: // longitudinal minimum web thickness
    return minimum;
  case 37: // transverse minimum web thickness
    return computed(MinThicknessTransverse);
  case 24: // strake buckling: normal, shear, combined stress
  case 25:
  case 26:
  case 31: // longitudinal buckling: lateral and torsional failure
  case 32:
  case 38: // transverse buckling
    return buckling;
  case 27: // strake envelope
    return plating && minimum && buckling;
  case 28: // longitudinal local yielding: modulus
    return modulus;
  case 29: // longitudinal local yielding: shear area
    return computed(LocalYieldingLongitudinals);
  case 33: // longitudinal envelope
    return modulus && minimum && buckling;
  case 34: // longitudinal fatigue
    return computed(Fatigue);
  case 35: // transverse local yielding: modulus, shear area
  case 36:
    return computed(LocalYieldingTransverse);
  case 39: // transverse envelope
    return computed(LocalYieldingTransverse) && computed(MinThicknessTransverse) && buckling;
  default:
    return true;
  }
}

#pragma once
// The section entry points of Hvr32: the unit stresses of a cross-section
// for the shear check of the section rule program and the torsion program,
// and the three girder constants of the torsion program's beam models.
// Each call works on its own data; nothing is kept between calls.

#include "Hvr32Records.h"
#include "Hvr32Section.h"

#include <vector>

namespace Hvr32 {
// The results of hvr32local: the five unit values at both ends of every
// element. The caller sizes it for the section's element count.
class UnitShearFlows
{
public:
  explicit UnitShearFlows(int elementCount);
  int elementCount() const { return elementCount_; }
  // Element 1..elementCount(), end 1 at its Node1, 2 at its Node2; throws
  // std::out_of_range outside them.
  TY_UnitShearFlow& at(int element, int end);
  const TY_UnitShearFlow& at(int element, int end) const;

private:
  std::size_t index(int element, int end) const;
  int elementCount_ = 0;
  // All first ends in element order, then all second ends.
  std::vector<TY_UnitShearFlow> records_;
};

// The stresses of a unit horizontal and vertical shear force, Saint Venant
// torque, warping torque and warping moment at both ends of every element
// (coordinates, thicknesses and node areas in consistent units, normally
// m, m and m²). 0 when written; 1 when the record was refused or the
// analysis failed: a message was shown and the results are untouched.
int hvr32local(const TY_ThinWallSection& section, UnitShearFlows& results);

// The girder constants Iyy, Iyy²/Kyy and J of a section whose thicknesses
// are in mm (coordinates in m, node areas in m²). In a half section the
// walls and node areas on the centre line count half. 0 when written; 1
// when refused or failed (message shown, result untouched).
int hvr32tgir(const TY_ThinWallSection& section, TY_GirderDaririv& result);

// The section as hvr32tgir takes it: thicknesses from mm to m; in a half
// section a wall or node area on the centre line (y exactly 0) counts half,
// so that it counts once in the doubled half.
SectionGeometry GPTGRD(const TY_ThinWallSection& section);

// The version the calling programs check at start: 0.012.
float gethvr32version();
} // namespace Hvr32

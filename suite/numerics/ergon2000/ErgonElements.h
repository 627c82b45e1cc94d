#pragma once
// The element table of one ultimate strength computation: the plates and
// stiffeners of the section record, with the mirror images of a half
// section, each with its material, centroid and the quantities its
// load-shortening curves need. Element k is at index k - 1; links name
// elements by number, 0 for none.

#include "Ergon2000.h"

#include <vector>

namespace Ergon2000 {
enum ElementType { TypeUndefined = 0, TypePlate = 1, TypeStiffener = 3 };
enum StiffeningSystem { StiffeningUndefined = 0, StiffeningLongitudinal = 1, StiffeningTransverse = 2 };
// Profile kinds of the curves (not the record's profile type numbers).
enum ProfileKind { KindNone = 0, KindFlatBar = 1, KindAngle = 2, KindBulb = 3, KindTee = 4 };

struct UltElement
{
  int type = TypeUndefined;
  int region = 0;
  int materialCode = 1;
  double youngModulus = 0.0;
  double yieldStress = 0.0;
  double y = 0.0; // centroid
  double z = 0.0;
  double area = 0.0;
  double stress = 0.0; // at the current trial; a plate's is its strip average
  double strain = 0.0; // at the centroid
  int link1 = 0;
  int link2 = 0;
  double span = 0.0;
  int failureMode = 0;

  // Plate.
  double s1 = 0.0, s2 = 0.0;
  double y1 = 0.0, z1 = 0.0, y2 = 0.0, z2 = 0.0;
  double thickness = 0.0;
  double breadth = 0.0;
  bool curved = false;
  double radius = 0.0, centreY = 0.0, centreZ = 0.0;
  double limitY1 = 0.0, limitZ1 = 0.0, limitY2 = 0.0, limitZ2 = 0.0;
  double limitS1 = 0.0, limitS2 = 0.0;
  double carriedStiffenerArea = 0.0;
  int stiffening = StiffeningUndefined;
  double breadthEffective = 0.0;

  // Stiffener.
  double footY = 0.0, footZ = 0.0, footS = 0.0;
  int kind = KindNone;
  double webHeight = 0.0;
  double webThickness = 0.0;
  double flangeBreadth = 0.0;
  double flangeThickness = 0.0;
  double cooperatingPlateArea = 0.0;
  double inertiaY = 0.0;
  double inertiaZ = 0.0;

  bool isPlate() const { return type == TypePlate; }
  bool isStiffener() const { return type == TypeStiffener; }
};

using ElementTable = std::vector<UltElement>;

// Copies the records (thicknesses net or gross), adds the mirror images when
// the section is a half and completes the links across the centre line. The
// record must have passed the input check.
ElementTable buildElements(const TY_UltSection& section, bool netScantling);
// Material values, centroids of the plates and co-operating plate areas of
// the stiffeners.
void setElementProperties(ElementTable& elements, const std::array<float, 30>& sectionValues);
// The point on the arc of a curved plate nearest its chord midpoint.
void curvedPlateCentre(const UltElement& plate, double& y, double& z);

const char* elementTypeName(int type);
const char* stiffeningName(int system);
const char* failureModeName(int mode);
} // namespace Ergon2000

/*
 * Turns the section record into the numbered element table the computation works on, then fills in
 * the values derived from it. buildElements puts the plates first, the stiffeners after them and
 * any mirror copies last, so an original's number follows from its place in the record. Links are
 * settled only once every copy has its number. setElementProperties runs on the finished table,
 * since the plate centroids and the plating areas of the stiffeners need the copies and their
 * links. The name functions at the end turn codes into text and answer out-of-range codes with the
 * undefined entry.
 */
#include "ErgonElements.h"

#include <cmath>

namespace Ergon2000 {
namespace {
constexpr double SinglePi = 3.1415927f;

// Tests the lowest bit alone, so 1 and -1 both count as true, while 2 counts as false.
bool bit0(int value) { return (value & 1) != 0; }

// The record numbers bulb 2 and angle 3, the curves the other way round, so a plain cast would
// swap the two.
int profileKind(int profileType)
{
  switch (profileType) {
  case 1: return KindFlatBar;
  case 2: return KindBulb;
  case 3: return KindAngle;
  case 4: return KindTee;
  default: return KindNone;
  }
}

UltElement plateElement(const TY_UltPlate& p, int plateCount, bool net)
{
  UltElement e;
  e.type = TypePlate;
  e.materialCode = p.MaterialCode;
  e.area = p.Area;
  // Stiffeners follow the plates in the table, so their numbers shift by the plate count: with 10
  // plates, stiffener 3 is element 13. 0 must stay 0, or a missing stiffener would become a link
  // to the last plate.
  e.link1 = p.Stiffener1 != 0 ? p.Stiffener1 + plateCount : 0;
  e.link2 = p.Stiffener2 != 0 ? p.Stiffener2 + plateCount : 0;
  e.span = p.Span;
  e.s1 = p.S1;
  e.s2 = p.S2;
  e.y1 = p.Y1;
  e.z1 = p.Z1;
  e.y2 = p.Y2;
  e.z2 = p.Z2;
  e.thickness = net ? p.ThicknessNet : p.ThicknessGross;
  e.breadth = p.Breadth;
  e.curved = bit0(p.Curved);
  e.radius = p.Radius;
  e.centreY = p.CentreY;
  e.centreZ = p.CentreZ;
  e.limitY1 = p.LimitY1;
  e.limitZ1 = p.LimitZ1;
  e.limitS1 = p.LimitS1;
  e.limitY2 = p.LimitY2;
  e.limitZ2 = p.LimitZ2;
  e.limitS2 = p.LimitS2;
  e.carriedStiffenerArea = p.CarriedStiffenerArea;
  e.stiffening = bit0(p.Transverse) ? StiffeningTransverse : StiffeningLongitudinal;
  return e;
}

UltElement stiffenerElement(const TY_UltStiffener& s, bool net)
{
  UltElement e;
  e.type = TypeStiffener;
  e.materialCode = s.MaterialCode;
  e.y = s.CentroidY;
  e.z = s.CentroidZ;
  e.area = s.Area;
  // Plate numbers are already element numbers, so no shift is needed.
  e.link1 = s.Plate1;
  e.link2 = s.Plate2;
  e.span = s.Span;
  e.footY = s.FootY;
  e.footZ = s.FootZ;
  e.footS = s.FootS;
  e.kind = profileKind(s.ProfileType);
  e.webHeight = s.WebHeight;
  e.webThickness = net ? s.WebThicknessNet : s.WebThicknessGross;
  e.flangeBreadth = s.FlangeBreadth;
  e.flangeThickness = net ? s.FlangeThicknessNet : s.FlangeThicknessGross;
  e.inertiaY = s.InertiaY;
  e.inertiaZ = s.InertiaZ;
  return e;
}
} // namespace

ElementTable buildElements(const TY_UltSection& section, bool netScantling)
{
  const int plateCount = section.PlateCount;
  const int stiffenerCount = section.StiffenerCount;
  ElementTable elements;
  // Room for a copy of every element, the most that mirroring can add.
  elements.reserve(2 * (plateCount + stiffenerCount));
  for (int i = 0; i < plateCount; ++i)
    elements.push_back(plateElement(section.Plates[i], plateCount, netScantling));
  for (int j = 0; j < stiffenerCount; ++j)
    elements.push_back(stiffenerElement(section.Stiffeners[j], netScantling));
  if (!bit0(section.MirrorHalf))
    return elements;

  // image[k - 1]: the number of element k's mirror copy, k itself when it
  // sits on the centre line.
  const int originals = plateCount + stiffenerCount;
  std::vector<int> image(originals);
  std::vector<bool> mirrored(originals, false);
  for (int k = 1; k <= originals; ++k) {
    image[k - 1] = k;
    const bool plate = k <= plateCount;
    const int code = plate ? section.Plates[k - 1].MirrorCode : section.Stiffeners[k - plateCount - 1].MirrorCode;
    // Only code 0 gets a copy; any other code leaves the element as its own image.
    if (code != 0)
      continue;
    UltElement copy = elements[k - 1];
    // A plate's y and z are still unset here; setElementProperties later derives them from the
    // mirrored ends. A stiffener's centroid comes from the record and has to be negated itself.
    if (plate) {
      copy.y1 = -copy.y1;
      copy.y2 = -copy.y2;
      copy.centreY = -copy.centreY;
      copy.limitY1 = -copy.limitY1;
      copy.limitY2 = -copy.limitY2;
    } else {
      copy.y = -copy.y;
      copy.footY = -copy.footY;
    }
    elements.push_back(copy);
    mirrored[k - 1] = true;
    // The size just after the push is the copy's 1-based number. With 10 plates and 5 stiffeners,
    // all off the centre line, plate 1 maps to 16 and stiffener 11 to 26.
    image[k - 1] = static_cast<int>(elements.size());
  }
  auto imageOf = [&](int k) { return k == 0 ? 0 : image[k - 1]; };

  // A copy links to the copies of its original's partners, or to the
  // partners themselves where they sit on the centre line.
  for (int k = 1; k <= originals; ++k) {
    if (!mirrored[k - 1])
      continue;
    const UltElement& original = elements[k - 1];
    // This reference stays valid because the table no longer grows in this loop.
    UltElement& copy = elements[image[k - 1] - 1];
    copy.link1 = imageOf(original.link1);
    copy.link2 = imageOf(original.link2);
  }
  // A centre-line plate or stiffener given with one partner of a pair gets
  // the partner's image as the other.
  for (int i = 1; i <= plateCount; ++i) {
    UltElement& plate = elements[i - 1];
    const int code = section.Plates[i - 1].MirrorCode;
    // Code 2 keeps link2 and derives link1 from it, code 3 the reverse; if the link to start from
    // is 0, both stay as given.
    if (code == 2 && plate.link2 != 0)
      plate.link1 = imageOf(plate.link2);
    else if (code == 3 && plate.link1 != 0)
      plate.link2 = imageOf(plate.link1);
  }
  for (int j = 1; j <= stiffenerCount; ++j) {
    if (section.Stiffeners[j - 1].MirrorCode != 1)
      continue;
    UltElement& stiffener = elements[plateCount + j - 1];
    // A centre-line plate is its own image and would give the same plate on both sides, so only a
    // plate with code 0 can supply the partner.
    auto offCentre = [&](int plate) { return plate != 0 && section.Plates[plate - 1].MirrorCode == 0; };
    if (offCentre(stiffener.link1))
      stiffener.link2 = imageOf(stiffener.link1);
    else if (offCentre(stiffener.link2))
      stiffener.link1 = imageOf(stiffener.link2);
  }
  return elements;
}

// The line through the arc centre and the chord midpoint meets the circle at two opposite points,
// and the one nearer the midpoint is taken. With centre (0, 0), radius 5 and ends (-3, 4) and (3,
// 4), the midpoint is (0, 4); the squared distances are 1 to (0, 5) and about 81 to the opposite
// point, so (0, 5) results.
void curvedPlateCentre(const UltElement& plate, double& y, double& z)
{
  const double ym = 0.5 * (plate.y1 + plate.y2);
  const double zm = 0.5 * (plate.z1 + plate.z2);
  const double yc = plate.centreY, zc = plate.centreZ, r = plate.radius;
  // The angle from the vertical, whatever the quadrant: a midpoint level
  // with the arc centre has no quotient to take.
  const double theta = std::atan2(ym - yc, zm - zc);
  const double ya = yc + r * std::sin(theta), za = zc + r * std::cos(theta);
  const double yb = yc + r * std::sin(theta + SinglePi), zb = zc + r * std::cos(theta + SinglePi);
  const double da = (ya - ym) * (ya - ym) + (za - zm) * (za - zm);
  const double db = (yb - ym) * (yb - ym) + (zb - zm) * (zb - zm);
  if (da < db) {
    y = ya;
    z = za;
  } else {
    y = yb;
    z = zb;
  }
}

void setElementProperties(ElementTable& elements, const std::array<float, 30>& sectionValues)
{
  for (UltElement& e : elements) {
    const int m = e.materialCode;
    // Codes count from 1: material 1 has its yield stress at index 17 and its modulus at 23. A
    // code of 7 would read the first modulus as a yield stress.
    e.youngModulus = sectionValues[23 + m - 1];
    e.yieldStress = sectionValues[17 + m - 1];
    if (!e.isPlate())
      continue;
    e.breadthEffective = e.breadth;
    if (e.curved) {
      curvedPlateCentre(e, e.y, e.z);
    } else {
      e.y = 0.5 * (e.y1 + e.y2);
      e.z = 0.5 * (e.z1 + e.z2);
    }
  }
  // Reads breadthEffective, which the loop above sets to the full breadth, so that loop must have
  // finished for all plates first.
  auto plateArea = [&](int link) {
    if (link == 0)
      return 0.0;
    const UltElement& plate = elements[link - 1];
    return plate.breadthEffective * plate.thickness;
  };
  // Each neighbouring plate gives half its area: two plates of 800 by 10 yield 8000, and one alone
  // 4000.
  for (UltElement& e : elements)
    if (e.isStiffener())
      e.cooperatingPlateArea = 0.5 * (plateArea(e.link1) + plateArea(e.link2));
}

const char* elementTypeName(int type)
{
  static const char* const names[] = {"undefined", "plate", "girder", "stiffener", "bracket"};
  return type >= 0 && type <= 4 ? names[type] : names[0];
}

const char* stiffeningName(int system)
{
  // The entries are all ten characters long, the first padded with a blank.
  static const char* const names[] = {"undefined ", "longitudin", "transverse"};
  return system >= 0 && system <= 2 ? names[system] : names[0];
}

const char* failureModeName(int mode)
{
  static const char* const names[] = {"undefined", "elastic_plastic", "standard", "plate failure mode", "beam_column_failure_mode",
                                      "flexural_torsional_failure_mode", "local_failure_mode"};
  return mode >= 0 && mode <= 6 ? names[mode] : names[0];
}
} // namespace Ergon2000

/*
 * Computes the section properties of stiffeners with their plating. SetProfile makes the gross and
 * net sets, the caller adds the plate thicknesses, and ComputeProfileSection sums areas and
 * moments of one set about the plate's outer face. ComputeNetProperties moves that inertia to the
 * neutral axis and converts the units. StiffenerArea works straight from the profile and needs no
 * geometry.
 */
#include "CGeoStiff.h"

#include "SectionRecord.h"

#include <algorithm>
#include <cmath>

namespace {
// The values of one set (gross or net) of a stiffener's geometry.
struct StiffenerSet
{
  double tp, hw, tw, bf, tf;
  int row;
};

StiffenerSet stiffenerSet(bool net, const StiffenerGeometry& g)
{
  if (net)
    return {g.PlateThicknessNet, g.WebHeightNet, g.WebThicknessNet, g.FlangeBreadthNet, g.FlangeThicknessNet, g.BulbRowNet};
  return {g.PlateThicknessGross, g.WebHeightGross, g.WebThicknessGross, g.FlangeBreadthGross, g.FlangeThicknessGross, g.BulbRowGross};
}

// Row 0 means no bulb; a row past the table counts as none too, so the set is then computed from
// its web and flange rectangles.
bool isBulbRow(int row, const BulbTable& bulbs)
{
  return row >= 1 && static_cast<std::size_t>(row) < bulbs.size();
}
} // namespace

std::int16_t CGeoStiff::FindBulbRow(double webHeight, double webThickness, const BulbTable& bulbs)
{
  for (std::size_t r = 1; r < bulbs.size(); ++r)
    if (std::fabs(bulbs[r].H - webHeight) < 0.001 && std::fabs(bulbs[r].T - webThickness) < 0.001)
      return static_cast<std::int16_t>(r);
  return 0;
}

std::int32_t CGeoStiff::SetProfile(const ProfileDimensions& profile, StiffenerGeometry& geometry, const BulbTable& bulbs)
{
  const double hw = profile.WebHeight;
  geometry.WebHeightGross = profile.WebHeight;
  geometry.WebThicknessGross = profile.WebThicknessGross;
  geometry.WebThicknessNet = profile.WebThicknessNet;
  geometry.FlangeBreadthGross = profile.FlangeBreadth;
  geometry.FlangeBreadthNet = profile.FlangeBreadth;
  geometry.FlangeThicknessGross = profile.FlangeThicknessGross;
  geometry.FlangeThicknessNet = profile.FlangeThicknessNet;
  // Cleared for every type, so that a geometry used again keeps no row of an earlier bulb.
  geometry.BulbRowGross = 0;
  geometry.BulbRowNet = 0;

  if (profile.ProfileType == 2) {
    geometry.BulbRowGross = FindBulbRow(hw, profile.WebThicknessGross, bulbs);
    // A bulb not listed in gross scantlings takes the equivalent angle in both sets, even if its
    // net thickness is listed.
    if (geometry.BulbRowGross != 0)
      geometry.BulbRowNet = FindBulbRow(hw, profile.WebThicknessNet, bulbs);
    // The equivalent angle stands in wherever a set has no table row, and
    // gives the flange of the lateral inertia in any case.
    const double c = hw <= 120.0 ? (120.0 - hw) * (120.0 - hw) / 3000.0 + 1.1 : 1.0;
    // A bulb 200 high with a 10 mm web gets a flange of 200 / 6.7 + 10 - 2 = 37.9 by 200 / 9.2 - 2
    // = 19.7 mm; c is 1 above a height of 120.
    geometry.FlangeBreadthGross = static_cast<float>((hw / 6.7 + profile.WebThicknessGross - 2.0) * c);
    geometry.FlangeBreadthNet = static_cast<float>((hw / 6.7 + profile.WebThicknessNet - 2.0) * c);
    geometry.FlangeThicknessGross = static_cast<float>(hw / 9.2 - 2.0);
    geometry.FlangeThicknessNet = geometry.FlangeThicknessGross;
  }

  // Copied before the gross flange is taken off, as each set deducts its own: an angle 200 high
  // with flanges of 12 gross and 10 net gets webs of 188 and 190. The bulb's flange must be set by
  // now.
  geometry.WebHeightNet = geometry.WebHeightGross;
  if (profile.ProfileType == 2 || profile.ProfileType == 3 || profile.ProfileType == 20) {
    geometry.WebHeightGross -= geometry.FlangeThicknessGross;
    geometry.WebHeightNet -= geometry.FlangeThicknessNet;
  }
  return profile.ProfileType;
}

bool CGeoStiff::ComputeProfileSection(bool net, const StiffenerGeometry& geometry, int eccentricityKind, double plateWidth, double offset,
                                      const BulbTable& bulbs, ProfileSectionValues& values)
{
  const StiffenerSet s = stiffenerSet(net, geometry);
  if (s.tw == 0.0 || s.hw == 0.0)
    return false;

  const double Af = s.bf * s.tf;
  double Aw, Ap, Sf, Sw, If, Iw;
  if (isBulbRow(s.row, bulbs)) {
    const BulbRecord& bulb = bulbs[static_cast<std::size_t>(s.row)];
    // The row covers the whole bulb, so the flange terms stay 0. The factors 100, 10 and 10000
    // bring cm2, cm and cm4 to mm units; Value4 serves as the centroid's height above the plate's
    // inner face, Value5 as the inertia about the centroid.
    Aw = Ap = 100.0 * bulb.Area;
    const double zb = 10.0 * bulb.Value4 + s.tp;
    Sf = 0.0;
    Sw = zb * Aw;
    If = 0.0;
    Iw = zb * Sw + 10000.0 * bulb.Value5;
  } else {
    Aw = s.tw * s.hw;
    Ap = Af + Aw;
    // Lever arms run from the plate's outer face, hence the added tp; each inertia is area times
    // arm squared plus the rectangle's own.
    const double zf = s.tf / 2.0 + s.hw + s.tp, zw = s.hw / 2.0 + s.tp;
    Sf = zf * Af;
    Sw = zw * Aw;
    If = zf * Sf + s.bf * s.tf * s.tf * s.tf / 12.0;
    Iw = zw * Sw + s.tw * s.hw * s.hw * s.hw / 12.0;
  }
  const double A = Ap + s.tp * plateWidth;
  // A bulb row of no area without a plate leaves nothing to find an axis of.
  if (A == 0.0 || Ap == 0.0)
    return false;

  // The eccentricity enters only the lateral inertia and the flange eccentricity. With b_f 100 and
  // a web of 10, kind 3 gives 45 for offset 0 and 20 for offset 30; kind 4 gives 0 and 20.
  double e = 0.0;
  switch (eccentricityKind) {
  case 2:
    e = (s.bf - s.tw) / 2.0;
    break;
  case 3:
    e = offset <= 0.0 ? (s.bf - s.tw) / 2.0 : std::fabs(s.bf / 2.0 - offset);
    break;
  case 4:
    e = offset > 0.0 ? std::fabs(s.bf / 2.0 - offset) : 0.0;
    break;
  default:
    break;
  }

  double height = s.tf + s.hw;
  if (std::fabs(plateWidth) >= 0.001)
    height += s.tp;

  // The plate's term is b t^3 / 3 because it is taken about its own face, not its middle.
  values.Inertia = static_cast<float>(plateWidth * s.tp * s.tp * s.tp / 3.0 + If + Iw);
  values.NeutralAxis = static_cast<float>((s.tp / 2.0 * s.tp * plateWidth + Sf + Sw) / A);
  values.WebArea = static_cast<float>(Aw);
  values.ProfileArea = static_cast<float>(Ap);
  values.TotalArea = static_cast<float>(A);
  values.TotalHeight = static_cast<float>(height);
  values.LateralInertia = static_cast<float>(s.hw * s.tw * s.tw * s.tw / 12.0 + Af * e * e + s.tf * s.bf * s.bf * s.bf / 12.0);
  values.FlangeEccentricity = static_cast<float>(Af * e / Ap);
  return true;
}

bool CGeoStiff::ComputeNetProperties(bool net, const StiffenerGeometry& geometry, double plateWidth, const BulbTable& bulbs,
                                     NetProperties& properties)
{
  ProfileSectionValues v;
  // Kind 5 places no flange eccentricity; the lateral values it would change are not used here.
  if (!ComputeProfileSection(net, geometry, 5, plateWidth, -1.0, bulbs, v))
    return false;
  const double na = v.NeutralAxis;
  // Moves the inertia from the outer face to the neutral axis, then from mm4 to cm4.
  const double inertia = (v.Inertia - na * na * v.TotalArea) * 1.0e-4;
  // The farther edge gives the smaller modulus.
  const double distance = std::max(na, v.TotalHeight - na);
  if (distance <= 0.0)
    return false;
  const double tp = net ? geometry.PlateThicknessNet : geometry.PlateThicknessGross;
  // The 10 turns cm4 per mm into cm3: 2000 cm4 at 160 mm gives 125 cm3.
  properties.Modulus = static_cast<float>(10.0 * inertia / distance);
  properties.WebArea = static_cast<float>(v.WebArea * 0.01);
  properties.Inertia = static_cast<float>(inertia);
  properties.TotalArea = static_cast<float>(v.TotalArea * 0.01);
  // Negative when the neutral axis lies within the plate.
  properties.NeutralAxis = static_cast<float>((na - tp) * 0.1);
  return true;
}

double CGeoStiff::StiffenerArea(bool net, const ProfileDimensions& profile, const BulbTable& bulbs)
{
  const double hw = profile.WebHeight, bf = profile.FlangeBreadth;
  const double tw = net ? profile.WebThicknessNet : profile.WebThicknessGross;
  const double tf = net ? profile.FlangeThicknessNet : profile.FlangeThicknessGross;
  switch (profile.ProfileType) {
  case 1:
    return hw * tw / 1.0e6;
  case 3:
    // The height includes the flange, so the shared corner is taken off once: 200 x 10 with a 90 x
    // 14 flange gives 80 * 14 + 2000 = 3120 mm2. The T-bar's web height excludes its flange and
    // needs no such deduction.
    return ((bf - tw) * tf + tw * hw) / 1.0e6;
  case 4:
    return (tw * hw + tf * bf) / 1.0e6;
  case 2: {
    // Net scantlings go straight to the formula, even where the table lists the net thickness.
    if (!net) {
      const std::int16_t row = FindBulbRow(hw, tw, bulbs);
      if (row != 0)
        return bulbs[static_cast<std::size_t>(row)].Area / 10000.0;
    }
    // H is in metres. A height of 200 and a web of 10 give H = 0.20025 and an area of about
    // 0.002565 m2.
    const double H = std::sqrt(hw * hw + tw * tw) / 1000.0;
    return 0.038 * H * H + H * tw / 1000.0 - 0.0255 * H * H * H - 0.00575 * H + 0.0003948;
  }
  default:
    return 0.0;
  }
}

std::int16_t CGeoStiff::CountPanelStiffeners(const SectionRecord& section, int panel)
{
  // Panels and groups count from 1; a panel outside the section has no stiffeners.
  if (panel < 1 || static_cast<std::size_t>(panel) >= section.Panels.size())
    return 0;
  const PanelRecord& p = section.Panels[static_cast<std::size_t>(panel)];
  int count = 0;
  for (std::size_t g = 1; g < p.Groups.size(); ++g)
    count += p.Groups[g].Nstiff;
  return static_cast<std::int16_t>(count);
}

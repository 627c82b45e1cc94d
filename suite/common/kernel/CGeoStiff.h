#pragma once
// Section properties of a stiffener profile acting with its attached
// plating, in gross or net (corrosion-deducted) scantlings, for the local
// criteria, the renewal and the ultimate strength input. A bulb is taken from
// the bulb table of the chosen standard when its size is listed there, and is
// otherwise replaced by its equivalent angle.
//
// Units: profile dimensions and plate thickness in mm; ComputeProfileSection
// works in mm, mm2 and mm4, ComputeNetProperties reports cm3, cm2, cm4 and cm,
// StiffenerArea m2.

#include "FIBulbData.h"

#include <cstdint>

struct SectionRecord;

// The dimensions of a profile as the section gives them.
struct ProfileDimensions
{
  std::int32_t ProfileType = 0; // 1 flat bar, 2 bulb, 3 angle, 4 T-bar; other codes carry no area
  float WebHeight = 0.0f;       // h_w; an angle's and a bulb's include the flange
  float WebThicknessGross = 0.0f;
  float WebThicknessNet = 0.0f;
  float FlangeBreadth = 0.0f; // b_f
  float FlangeThicknessGross = 0.0f;
  float FlangeThicknessNet = 0.0f;

  bool operator==(const ProfileDimensions&) const = default;
};

// The gross and net sets a profile is computed in, made by SetProfile; the
// plate thicknesses are the caller's.
struct StiffenerGeometry
{
  float PlateThicknessGross = 0.0f;
  float PlateThicknessNet = 0.0f;
  float WebHeightGross = 0.0f; // below the flange
  float WebHeightNet = 0.0f;
  float WebThicknessGross = 0.0f;
  float WebThicknessNet = 0.0f;
  float FlangeBreadthGross = 0.0f;
  float FlangeBreadthNet = 0.0f;
  float FlangeThicknessGross = 0.0f;
  float FlangeThicknessNet = 0.0f;
  std::int16_t BulbRowGross = 0; // row of the bulb table; 0 for none
  std::int16_t BulbRowNet = 0;

  bool operator==(const StiffenerGeometry&) const = default;
};

// The section of a profile with its plate (mm, mm2, mm4).
struct ProfileSectionValues
{
  float Inertia = 0.0f;       // about the outer face of the attached plate
  float NeutralAxis = 0.0f;   // height above that face
  float WebArea = 0.0f;       // the table's area for a bulb row
  float ProfileArea = 0.0f;   // without the plate
  float TotalArea = 0.0f;     // with the plate
  float TotalHeight = 0.0f;   // the plate's thickness counts only with a plate
  float LateralInertia = 0.0f; // about the web's own axis
  float FlangeEccentricity = 0.0f; // flange area times eccentricity over the profile area

  bool operator==(const ProfileSectionValues&) const = default;
};

// The properties the criteria use (cm3, cm2, cm4, cm).
struct NetProperties
{
  float Modulus = 0.0f;     // the smaller section modulus
  float WebArea = 0.0f;
  float Inertia = 0.0f;     // about the neutral axis
  float TotalArea = 0.0f;
  float NeutralAxis = 0.0f; // above the inner face of the plate

  bool operator==(const NetProperties&) const = default;
};

namespace CGeoStiff {
// Fills both sets of the geometry from the profile and returns its type.
// A bulb gets its table rows and, in any case, the flange of its equivalent
// angle; the web height of a bulb, an angle and a corrugation (20) is
// counted below its flange.
std::int32_t SetProfile(const ProfileDimensions& profile, StiffenerGeometry& geometry, const BulbTable& bulbs);

// The first row whose height and web thickness both lie within 0.001 of the
// given ones; 0 when the table is not dimensioned, is empty or has none.
std::int16_t FindBulbRow(double webHeight, double webThickness, const BulbTable& bulbs);

// The section of the gross or net set with an attached plate of width
// plateWidth (mm). The eccentricity kind and offset place the flange for the
// lateral inertia: 2 half the outstand, 3 that or |b_f/2 - offset| for a
// positive offset, 4 |b_f/2 - offset| for a positive offset, others none.
// False, leaving the values as they were, when the web has no height or no
// thickness.
bool ComputeProfileSection(bool net, const StiffenerGeometry& geometry, int eccentricityKind, double plateWidth, double offset,
                           const BulbTable& bulbs, ProfileSectionValues& values);

// The criteria's properties of the gross or net set with its plate; false,
// leaving them as they were, where the section cannot be computed.
bool ComputeNetProperties(bool net, const StiffenerGeometry& geometry, double plateWidth, const BulbTable& bulbs,
                          NetProperties& properties);

// The plain cross-section area of a profile (m2): a bulb's from its table in
// gross scantlings where listed, else from its fitted formula.
double StiffenerArea(bool net, const ProfileDimensions& profile, const BulbTable& bulbs);

// The sum of the stiffener counts of the panel's stiffener groups.
std::int16_t CountPanelStiffeners(const SectionRecord& section, int panel);
} // namespace CGeoStiff

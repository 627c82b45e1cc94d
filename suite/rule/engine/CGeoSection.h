#pragma once
// The geometric properties of the section: areas, first moments, neutral
// axis, moments and product of inertia, principal axes, section moduli at
// deck, bottom and top, the extreme fibres about the principal axes, the
// first moment of the area above the neutral axis, the areas per material,
// the plating length per thickness and the stiffener profiles with their
// numbers. Computed once on gross and once on net scantlings per run.
//
// Everything of the section rule engine lives in namespace KespRule: its
// HullGirderResults (the geometric properties) is another record than the
// rule kernel's HullGirderResults of RuleResultRecord.h (the hull girder
// loads).
//
// Lengths in m, areas in m², first moments in m³, inertias in m⁴, angles in
// degrees; the section's scantlings (mm) are divided by 1000 here. Sums are
// taken in double precision and stored as Singles.

#include "CGeoStiff.h"
#include "FIBulbData.h"
#include "Occur.h"
#include "SectionRecord.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct BsdRecord;

namespace KespRule {
// One distinct plating thickness and the total length of plating of that
// thickness in the whole section.
struct ThicknessEntry
{
  float Thickness = 0.0f; // m
  float Length = 0.0f;    // m

  bool operator==(const ThicknessEntry&) const = default;
};

// One distinct stiffener profile (type, web height, gross and net web
// thickness, flange width, gross and net flange thickness, mm) and the number
// of stiffeners of that profile in the whole section.
struct ProfileEntry
{
  ProfileDimensions Profile;
  std::int16_t Number = 0;

  bool operator==(const ProfileEntry&) const = default;
};

// An extreme point about the principal axes of the modelled part: its place,
// its distances from axis 1 and axis 2 and the moduli about them.
struct ExtremeFibreRecord
{
  float Y = 0.0f, Z = 0.0f;
  float D1 = 0.0f, D2 = 0.0f;
  float W1 = 0.0f, W2 = 0.0f;

  bool operator==(const ExtremeFibreRecord&) const = default;
};

// Whole-section values describe the full cross-section; the fields named
// Part… describe what the section record holds (the half section when the
// symmetry code is 0, else the whole). Both lists follow SectionRecord.h:
// element 0 exists and is unused, empty when there is no entry.
struct HullGirderResults
{
  OneBased<float, 7> StrakeArea{};    // per material 1..6, element 7 the sum
  OneBased<float, 7> StiffenerArea{}; // the same for longitudinal stiffeners
  OneBased<float, 7> MaterialArea{};  // plating and stiffeners; element 7 stays 0
  float GrossArea = 0.0f;
  float EffectiveArea = 0.0f;
  float MomentAboutBase = 0.0f;
  float MomentAboutCentreLine = 0.0f;
  float MomentAboveNeutralAxis = 0.0f;
  float Yg = 0.0f;
  float NeutralAxis = 0.0f;
  float InertiaY = 0.0f;
  float InertiaZ = 0.0f;
  float InertiaZShifted = 0.0f; // full section only: about the vertical axis through G
  float ProductOfInertia = 0.0f;
  float Inertia1 = 0.0f;
  float Inertia2 = 0.0f;
  float PrincipalAngle = 0.0f;
  float PartGrossArea = 0.0f;
  float PartEffectiveArea = 0.0f;
  float PartMomentAboutBase = 0.0f;
  float PartMomentAboutCentreLine = 0.0f;
  float PartYg = 0.0f;
  float PartZg = 0.0f;
  float PartInertiaY = 0.0f;         // full section: about the base line
  float PartInertiaZ = 0.0f;         // full section: about the centre line
  float PartProductOfInertia = 0.0f; // full section: about the origin
  float PartInertia1 = 0.0f;
  float PartInertia2 = 0.0f;
  float PartPrincipalAngle = 0.0f;
  float ModulusDeck = 0.0f;
  float DeckHeight = 0.0f;
  float ModulusBottom = 0.0f;
  float BottomHeight = 0.0f;
  float ModulusTop = 0.0f;
  float TopHeight = 0.0f;
  float TopDistance = 0.0f;
  float TopPointY = 0.0f;
  float TopPointZ = 0.0f;
  OneBased<ExtremeFibreRecord, 4> ExtremeFibre{};
  std::int16_t ThicknessCount = 0;
  std::vector<ThicknessEntry> ThicknessList;
  std::int16_t ProfileCount = 0;
  std::vector<ProfileEntry> ProfileList;

  bool operator==(const HullGirderResults&) const = default;
};

// The net scantlings, in mm, that the plate-panel step works out: the net
// thickness of strake s of panel p and the net web and flange thicknesses of
// stiffener i of group g of panel p. A function not given answers 0.
struct NetThicknesses
{
  std::function<float(int panel, int strake)> Strake;
  std::function<float(int panel, int group, int stiffener)> Web;
  std::function<float(int panel, int group, int stiffener)> Flange;

  float strake(int p, int s) const { return Strake ? Strake(p, s) : 0.0f; }
  float web(int p, int g, int i) const { return Web ? Web(p, g, i) : 0.0f; }
  float flange(int p, int g, int i) const { return Flange ? Flange(p, g, i) : 0.0f; }
};

namespace CGeoSection {
// Shown when the section has no plating or stiffener area at all.
inline constexpr const char* NoAreaText = " Warning: no area for this Ship !";
// Shown when it has area, but every piece of it has a bending efficiency 0.
inline constexpr const char* NoEffectiveAreaText = "no effective area";

// The whole step. Returns at once when `done` is already set; otherwise
// empties `results`, computes it and sets `done`. `done` stays unset when
// the section has no area or no effective area (a warning box) or a piece
// of a material outside 1..6 (a line in the message list naming it); the
// record then holds what was summed. `occurrences` are the section's lists
// (element p for panel p); `gross` is the gross record, read by the net run
// for its top height; `net` is read by the net run only.
void ComputeGeometricProperties(bool isNet, const BsdRecord& bsd, const SectionRecord& section, const BulbTable& bulbs,
                                const std::vector<OccurrenceList>& occurrences, const NetThicknesses& net,
                                const HullGirderResults& gross, HullGirderResults& results, bool& done);

// --- The pieces, for the step and its tests ------------------------------

// A straight or curved piece of plating, or a stiffener's web or flange:
// start and end (Y, Z, S), the Y of the panel nodes at the end of its node
// interval and before it, thickness (m), material and bending efficiency (%).
struct Element
{
  double Y1 = 0.0, Z1 = 0.0, S1 = 0.0;
  double Y2 = 0.0, Z2 = 0.0, S2 = 0.0;
  double NodeY = 0.0, PreviousNodeY = 0.0;
  double Thickness = 0.0;
  int Material = 0;
  double Efficiency = 0.0;
};

// P[1] area, P[2] ∫z dA, P[3] ∫y dA, P[4] ∫z² dA, P[5] ∫y² dA, P[6] ∫yz dA;
// in pass 2 only P[2], the first moment about the neutral axis (partZg).
using Properties = std::array<double, 7>;

Properties SegmentProperties(const Element& e, int pass, double partZg);
// Along the arc of radius r (signed) about (yC, zC), from S1 to S2.
Properties ArcStrakeProperties(const Element& e, double r, double yC, double zC, int pass, double partZg);
// The bulb of a stiffener from its root (Y1, Z1) to its web tip (Y2, Z2),
// web height h and thickness e.Thickness (m): the table's row when it has
// one of that height and thickness, else the empirical formulas.
Properties BulbProperties(const Element& e, double webHeight, const BulbTable& bulbs, int pass, double partZg);

// Principal axes of (iy, iz, iyz): the angle (degrees) from the GY axis to
// axis 1 and the minimum and maximum moments. Rule A (tolerance 0.0001)
// serves the modelled part and the thin-walled section, rule B (0.000001)
// the full section.
void PrincipalAxes(double iy, double iz, double iyz, bool ruleB, double& angle, double& i1, double& i2);

// The crossing of the segment (an arc of radius r about (yC, zC) for curve
// kinds 3 and 4) with Z = zN replaces its end below zN; false when the
// crossing cannot be found.
bool CutAtNeutralAxis(const PanelRecord& panel, Element& e, int curveKind, double r, double yC, double zC, double zN);

// Two stiffeners share an entry of the profile list.
bool SameProfile(const ProfileDimensions& a, const ProfileDimensions& b);
void AddToThicknessList(HullGirderResults& r, const Element& e, std::int32_t symmetry, int curveKind);
void AddToProfileList(HullGirderResults& r, const ProfileDimensions& profile, std::int32_t symmetry, double rootY, const Element& e);
// Largest thickness first.
void SortThicknessList(HullGirderResults& r);
// By type, then by the profile's text.
void SortProfileList(HullGirderResults& r, const BsdRecord& bsd);
} // namespace CGeoSection
} // namespace KespRule

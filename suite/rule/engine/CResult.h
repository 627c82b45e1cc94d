#pragma once
// The hull girder ultimate strength of the section through Ergon 2000.
//
// The section is cut into plate elements (one per elementary plate panel,
// the plating between two longitudinal supports) and stiffener elements
// (one per longitudinal), and handed to Ergon 2000 with its inertias, hull
// girder moments, main dimensions and materials. The elements are built in
// the engine's units (m, m², scantlings and profile values in mm) and
// converted to Ergon's (mm, mm², mm⁴, N.mm) by ConvertUnits.
//
// Lists follow SectionRecord.h: element 0 exists and is unused, items 1..n.

#include "BsdRecord.h"
#include "CGeoSection.h"
#include "Ergon2000.h"
#include "FIBulbData.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <array>
#include <cstdint>
#include <vector>

namespace KespRule::CResult {

// Shown, instead of computing, when net scantlings are asked for on a
// section without compartments (its net scantlings cannot be derived).
inline constexpr const char* NoCompartmentText = "Ultimate strength calculation need commpartment data to be launched";
inline constexpr const char* StatusText = "Ultimate strength calculation";

// Y, Z and S of a point (m before ConvertUnits, mm after).
using UltPoint = std::array<float, 3>;

// One piece of plating between two consecutive longitudinal supports,
// built from an elementary plate panel.
struct UltPlateElement
{
  std::int16_t Panel = 0;
  std::int16_t FirstOccurrence = 0; // the Epp's Occdeb
  std::int16_t LastOccurrence = 0;  // the Epp's Occfin
  std::int16_t Material = 0;        // of the strake: the end occurrence of its first Epp
  float Area = 0.0f;                // mean thickness x breadth
  std::int16_t StartStiffener = 0;  // stiffener element at the start, 0 none
  std::int16_t EndStiffener = 0;
  float Span = 0.0f;
  float Efficiency = 0.0f; // the panel's bending efficiency, %
  UltPoint Start{};
  UltPoint End{};
  float GrossThickness = 0.0f; // length-weighted mean, filled in gross scantlings
  float NetThickness = 0.0f;   // filled in net scantlings
  float Breadth = 0.0f;        // the Epp's spacing
  bool IsArc = false;          // a node of arc shape (3, 4) lies within the element
  float ArcRadius = 0.0f;      // that node's signed radius
  float ArcCentreY = 0.0f, ArcCentreZ = 0.0f;
  float Spare = 0.0f;
  UltPoint ArcEnd{};   // that node's Y, Z, S
  UltPoint ArcStart{}; // the same of the node before it
  float HalfStiffenerArea = 0.0f; // half the areas of the stiffeners at its two ends
  std::int16_t TransverseZone = 0; // 1 transversely framed, 0 longitudinally
  // 1 full section or both ends on the centre line; 0 half section, no end
  // on the centre line (Ergon mirrors it); 2 half section starting at a
  // centre-line node, its start the mirror image of its end; 3 the same at
  // its end.
  std::int32_t Boundary = 0;

  bool operator==(const UltPlateElement&) const = default;
};

// The seven values of a profile: type, web height, web thickness, net web
// thickness, flange width, flange thickness, net flange thickness (mm).
struct UltProfile
{
  std::int32_t Type = 0;
  float WebHeight = 0.0f, WebThickness = 0.0f, WebThicknessNet = 0.0f;
  float FlangeWidth = 0.0f, FlangeThickness = 0.0f, FlangeThicknessNet = 0.0f;

  bool operator==(const UltProfile&) const = default;
};

// One longitudinal stiffener, without its plating.
struct UltStiffenerElement
{
  std::int16_t Material = 0;
  float CentroidY = 0.0f, CentroidZ = 0.0f; // of the profile alone, mm
  float Spare = 0.0f;
  float Area = 0.0f;
  std::int16_t PlateBefore = 0, PlateAfter = 0; // plate elements beside it, 0 none
  float Span = 0.0f;
  float Efficiency = 0.0f; // its own bending efficiency, or the panel's
  UltPoint Root{};         // the stiffener occurrence
  float Area2 = 0.0f;
  UltProfile Profile;
  float AttachedArea = 0.0f;                   // half the areas of its two plates
  float OwnInertia1 = 0.0f, OwnInertia2 = 0.0f; // about its own centroid, mm⁴
  std::int32_t Mirrored = 1;                   // 0 half section and off the centre line, else 1

  bool operator==(const UltStiffenerElement&) const = default;
};

// The section as the step describes it before handing it to Ergon.
struct UltSectionModel
{
  bool HalfSection = false;
  std::int16_t PlateCount = 0;
  std::vector<UltPlateElement> Plates{1}; // 1..PlateCount
  std::int16_t StiffenerCount = 0;
  std::vector<UltStiffenerElement> Stiffeners{1}; // 1..StiffenerCount
  // 1, 2 inertias about the horizontal and the vertical axis; 3, 4 still
  // water moments, 5, 6 wave moments (hogging, sagging); 7 the rule still
  // water moment; 8..17 main data 1..10; 18..23 yield stresses and 24..29
  // Young's moduli of materials 1..6; 30 the section's abscissa.
  OneBased<float, 30> Values{};

  bool operator==(const UltSectionModel&) const = default;
};

// What the elements are built from: the section, its occurrences and the
// Epps and stiffener lists of every panel (element p for panel p), the net
// scantlings and the bulb table.
struct ElementSource
{
  const SectionRecord& section;
  const std::vector<OccurrenceList>& occurrences;
  const std::vector<PanelResultSet>& results;
  const NetThicknesses& net;
  const BulbTable& bulbs;
  bool netScantling = false;
};

// Describes the section to Ergon 2000, runs it and leaves its answer in
// `result`; UltimateStrengthDone is set only when the yield moment was
// evaluated.
void ComputeUltimateStrength(const SectionRecord& section, const BsdRecord& bsd, RuleRunResults& run, const BulbTable& bulbs,
                             Ergon2000::TY_UltResult& result, const Ergon2000::TY_UltOptions& options);

// --- The pieces, for the step and its tests ---------------------------------

// The step on Epp and stiffener lists already built: clears `result`,
// builds the elements, runs Ergon and sets UltimateStrengthDone when the
// yield moment was evaluated (cleared otherwise).
void ComputeWithLists(const ElementSource& source, const BsdRecord& bsd, RuleRunResults& run, Ergon2000::TY_UltResult& result,
                      const Ergon2000::TY_UltOptions& options);

// Every value Ergon writes set to 0.
void ClearResult(Ergon2000::TY_UltResult& result);

// The plate and stiffener elements of every panel with their links,
// boundary codes, mean thicknesses and areas (engine units).
void BuildElements(const ElementSource& source, UltSectionModel& model);

// The length-weighted mean thickness of the plate element over the strakes
// it crosses (m), into GrossThickness or NetThickness, and its area.
void PlateMeanThickness(const ElementSource& source, UltPlateElement& plate);

// Appends the stiffener element of stiffener occurrence `occurrence` of
// panel `panel` and returns its number.
std::int16_t AddStiffenerElement(const ElementSource& source, int panel, int occurrence, bool halfSection, UltSectionModel& model);

// The unit web direction of a placed stiffener (web tip less web root) and,
// for a profile with a flange (types other than 0, 1 and 5), the unit
// flange direction (first flange end less web tip); a direction of no
// length stays 0.
void StiffenerDirections(const StiffenerRecord& stiffener, std::array<float, 2>& web, std::array<float, 2>& flange);

// The inertias of the profile alone about its own centroid (mm⁴) and the
// centroid's offsets along the web (a) and the flange (b) from the root,
// mm; all 0 where the profile has no section.
struct ProfileInertias
{
  float Inertia1 = 0.0f, Inertia2 = 0.0f;
  float A = 0.0f, B = 0.0f;
};
ProfileInertias StiffenerInertias(bool net, const UltProfile& profile, const BulbTable& bulbs);

// The 30 section values in the engine's units: inertias in m⁴ (net or gross
// properties by `netScantling`), moments in kN.m, main data as stored,
// yield stresses and Young's moduli in N/mm², the abscissa in m.
void FillSectionValues(const SectionRecord& section, const BsdRecord& bsd, const RuleRunResults& run, bool netScantling,
                       OneBased<float, 30>& values);

// From the engine's units to Ergon's, in single precision.
void ConvertUnits(UltSectionModel& model);

// Ergon's record of the model. Arc limits go by increasing abscissa.
Ergon2000::TY_UltSection ErgonSection(const UltSectionModel& model);

} // namespace KespRule::CResult

#pragma once
// The working records of the local criteria of a bulkhead: one element under
// check (a plate panel, an ordinary stiffener of one span or of several), the
// points it is loaded at and the pressures of one source at a point.
//
// Units: m, mm, kN/m2, N/mm2, cm4, cm2, cm.

#include "CGeoStiff.h"
#include "SectionRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Septrule {

// Element kinds.
inline constexpr float KindPlatePanel = 1.0f;
inline constexpr float KindSingleSpan = 3.0f;
inline constexpr float KindMultiSpan = 4.0f;

// The plate thicknesses of a panel or the profile-and-plating set of a
// stiffener span the criteria compute with.
struct ElementGeometry
{
  float PlateThicknessGross = 0.0f; // mm
  float PlateThicknessNet = 0.0f;   // mm
  StiffenerGeometry Profile;        // a single span's profile (without its type)
  float CorrugationWidth = 0.0f;    // attached width of a corrugation, mm

  bool operator==(const ElementGeometry&) const = default;
};

// One element under check, copied whole; the caller fills what its kind
// needs.
struct ElementData
{
  float Kind = 0.0f;                     // 1 EPP, 3 one span, 4 several spans
  std::int16_t Mat = 0;                  // material number of the basic ship data
  float K = 0.0f;                        // material factor (EPPs)
  float Ry = 0.0f;                       // 235 / k, N/mm2
  float E = 0.0f;                        // Young's modulus (EPPs), N/mm2
  float Nu = 0.0f;                       // Poisson's ratio (EPPs)
  std::int32_t Position = 0;             // -5 for EPPs, 0 for stiffeners
  std::int16_t StiffenerSide = 0;        // 1 fore, 2 aft
  OneBased<std::int16_t, 2> SideCond{};  // loading condition of each side's compartment
  OneBased<std::int16_t, 2> SideCargo{}; // load type of each side's compartment
  float LoadY = 0.0f, LoadZ = 0.0f;      // load point of an EPP, m
  float S = 0.0f;                        // shorter side of an EPP, or span 1's load breadth, m
  float L = 0.0f;                        // longer side of an EPP, or span 1's length, m
  std::int32_t ProfileType = 0;
  ElementGeometry Geometry;
  float Inertia = 0.0f, Area = 0.0f, NeutralAxis = 0.0f; // bare net profile of a single span
  std::int32_t Connection = 0;
  float BracketW = 0.0f, BracketA = 0.0f; // bracket coefficients of a single span

  bool operator==(const ElementData&) const = default;
};

// The pressures of one source at one load point: Pw(2 (case - 1) + variant)
// for cases 1..4 (a..d) and variants 1, 2.
struct PressureBlock
{
  float Ps = 0.0f;
  OneBased<float, 8> Pw{};
  std::string Origin; // "LIQ 1", "BULK 2", "FLOOD 1", "Slosh 2", "Impact 1"

  bool operator==(const PressureBlock&) const = default;
};

// The blocks a pressure routine fills, elements 1..3 (element 0 unused).
using PressureBlocks = OneBased<PressureBlock, 3>;

struct LoadPoint
{
  float Y = 0.0f, Z = 0.0f;
  PressureBlocks Blocks{};

  bool operator==(const LoadPoint&) const = default;
};

// Load points 1..n.
using LoadPoints = std::vector<LoadPoint>;

} // namespace Septrule

#pragma once
// The results of the section rule run that the library draws over a
// section (the torsion program fills records of the same shape): per panel
// its shear elements and its strake, stiffener and transverse results, and
// the hull girder's neutral axes and shear coefficients, which the drawing
// library reads and never writes; and what the rule kernel computes for the
// run: rule parameters, motions, accelerations, safety factors, compartment
// extents and the hull girder loads at the section.
//
// Every list follows SectionRecord.h: element 0 exists and is unused, items
// 1..n. The per-panel lists are indexed by panel number, the strake results
// by strake number, the transverse results by the number of the transverse
// stiffening; shear elements and result items address elements by index.

#include "SectionRecord.h"

#include <array>
#include <cstdint>
#include <vector>

struct ShearElement
{
  std::int32_t Kind = 0; // 11: not part of the shear-flow diagram
  std::int16_t Group = 0, Stiffener = 0, StiffNumber = 0;
  float Y = 0.0f, Z = 0.0f;
  // The directions in which the diagram displaces the element's ends: the
  // second end by (value x D[3], -value x D[1]), the first by
  // (-value x D[2], value x D[0]).
  std::array<float, 4> D{};
  std::int32_t Skip = 0; // nonzero: not drawn
  // Two values per component, first end then second end, in the order
  // ShearValue reads them.
  std::array<float, 20> E{};
  std::int16_t Node = 0;   // the panel node that ends the piece holding the element
  std::int16_t Strake = 0; // index into the panel's strake results
  std::int32_t PanelType = 0; // position code of the element's elementary plate panel

  bool operator==(const ShearElement&) const = default;
};

struct PanelShear
{
  std::int16_t CurElement = 0;
  std::vector<ShearElement> Elements; // 1..n

  bool operator==(const PanelShear&) const = default;
};

// A stretch of a panel from one shear element's point to another's.
struct ResultItem
{
  std::int16_t From = 0, To = 0;
  std::uint32_t Colour = 0;

  bool operator==(const ResultItem&) const = default;
};

// The thickness below which a strake must be renewed (mm), and in a
// corroded-section run its ratios to the thickness present.
struct StrakeRenewalValues
{
  OneBased<float, 4> R{}; // one per required thickness
  float Thickness = 0.0f; // the largest of them
  float Gross = 0.0f;     // with the corrosion addition
  float Ratio = 0.0f;     // Thickness / thickness present
  OneBased<float, 4> Ratios{};

  bool operator==(const StrakeRenewalValues&) const = default;
};

// The renewal of a stiffener's web or flange: the larger of a thickness term
// and a slenderness term (mm), and in a corroded-section run its ratio to the
// thickness present.
struct PartRenewal
{
  float ThicknessTerm = 0.0f;
  float SlendernessTerm = 0.0f;
  float Thickness = 0.0f;
  float Ratio = 0.0f;

  bool operator==(const PartRenewal&) const = default;
};

// The section modulus below which a stiffener must be renewed (cm3).
struct ModulusRenewal
{
  float Modulus = 0.0f;
  float Gross = 0.0f; // with the corrosion addition
  float Ratio = 0.0f; // Modulus / actual modulus, corroded-section runs

  bool operator==(const ModulusRenewal&) const = default;
};

struct StrakeResult
{
  float Thickness = 0.0f; // mm
  std::int16_t Count = 0, CurItem = 0;
  std::vector<ResultItem> Items; // 1..n
  // What the local criteria leave for the renewal, and the renewal.
  std::int16_t Governing = 0;    // the strake's governing occurrence
  float Tc = 0.0f;               // corrosion addition, mm
  OneBased<float, 4> Required{}; // required net thicknesses, mm
  StrakeRenewalValues Renewal{};

  bool operator==(const StrakeResult&) const = default;
};

// What the drawing writes beside a stiffener when it writes the
// stiffeners' values: the value, "N.C." (a value the run could not
// compute), or nothing (no value belongs to the stiffener).
enum class StiffenerLabel : std::uint8_t { Value, NotComputed, None };

struct StiffenerResult
{
  std::int32_t Kind = 0; // 1: addressed by group and stiffener through its element
  std::int16_t Element = 0;
  float Value = 0.0f;
  StiffenerLabel Label = StiffenerLabel::Value;
  // What the local criteria leave for the renewal, and the renewal.
  float ActualModulus = 0.0f;   // net, cm3
  float Tc = 0.0f;              // corrosion addition, mm
  float RequiredModulus = 0.0f; // net, cm3
  ModulusRenewal Renewal{};
  PartRenewal Web{}, Flange{};

  bool operator==(const StiffenerResult&) const = default;
};

// One span of a transverse stiffening, as the criteria leave it.
struct TransSpanResult
{
  float Tc = 0.0f;                  // corrosion addition, mm
  OneBased<float, 3> ActualModulus{}; // net, at three points, cm3
  std::int16_t GoverningPoint = 0;  // 1 to 3
  float RequiredModulus = 0.0f;     // net, cm3
  ModulusRenewal Renewal{};

  bool operator==(const TransSpanResult&) const = default;
};

struct TransverseResult
{
  std::int16_t Count = 0;
  std::vector<ResultItem> Items; // 1..n
  std::int16_t NSpans = 0;
  std::vector<TransSpanResult> Spans{}; // 1..n
  PartRenewal Web{}, Flange{};

  bool operator==(const TransverseResult&) const = default;
};

struct PanelResults
{
  std::vector<StrakeResult> Strakes;        // 1..n
  std::vector<StiffenerResult> Stiffeners;  // 1..n
  std::vector<TransverseResult> Transverse; // 1..n, one per transverse stiffening

  bool operator==(const PanelResults&) const = default;
};

struct NeutralAxisRecord
{
  float Y = 0.0f, Z = 0.0f;
  float Angle = 0.0f; // degrees

  bool operator==(const NeutralAxisRecord&) const = default;
};

// The global rule parameters of the ship, recomputed from the basic ship
// data at every step that needs them.
struct RuleParameters
{
  float n = 0.0f;  // navigation coefficient
  float n1 = 0.0f; // navigation coefficient of the wave bending moments
  float F = 0.0f;  // speed factor 0.164 V / sqrt(L)
  float C = 0.0f;  // wave parameter, m
  float aB = 0.0f; // motion and acceleration parameter
  float hW = 0.0f; // wave height parameter, m
  float CB = 0.0f; // block coefficient the rules use (raised to a floor)

  bool operator==(const RuleParameters&) const = default;
};

// The ship's motions. Arrays per loading condition hold 1 scantling draught,
// 2 ballast draught; element 3 is never set.
struct ShipMotions
{
  OneBased<float, 3> Breadth{}; // the section's breadth, m
  float Surge = 0.0f;           // m/s2
  float Sway = 0.0f;            // m/s2
  float SwayPeriod = 0.0f;      // s
  float Heave = 0.0f;           // m/s2
  float Yaw = 0.0f;             // rad/s2
  OneBased<float, 3> RollAmplitude{};     // rad
  OneBased<float, 3> RollPeriod{};        // s
  OneBased<float, 3> RollAcceleration{};  // rad/s2
  OneBased<float, 3> PitchAmplitude{};    // rad
  OneBased<float, 3> PitchPeriod{};       // s
  OneBased<float, 3> PitchAcceleration{}; // rad/s2
  float RelativeAft = 0.0f;     // relative motion at the aft end, m
  float RelativeMid = 0.0f;     // h1 at midship, m
  float RelativeFore = 0.0f;    // at the fore end, m
  float RelativeSection = 0.0f; // h1 at the section, m
  OneBased<float, 3> Reserved1{};
  OneBased<float, 3> H2Mid{}; // h2 at midship, m
  OneBased<float, 3> Reserved2{};
  OneBased<float, 3> H2Section{}; // h2 at the section, m

  bool operator==(const ShipMotions&) const = default;
};

// The accelerations at one compartment's centre of gravity.
struct CompartmentAccelerations
{
  // Cases: 0 upright ship, 1 inclined ship, 2 total c (+), 3 c (-), 4 d (+),
  // 5 d (-). Components 1 X, 2 Y, 3 Z; conditions 1 scantling, 2 ballast.
  static constexpr int Cases = 6;

  std::int16_t Condition = 0; // the condition that governs its pressures
  // acc[case][condition][component], component fastest as stored.
  std::array<std::array<std::array<float, 4>, 4>, Cases> Acc{};
  std::array<float, 4> Angle{}; // angle of the total acceleration, c+, c-, d+, d-, rad

  float& acc(int component, int condition, int loadCase) { return Acc[loadCase][condition][component]; }
  float acc(int component, int condition, int loadCase) const { return Acc[loadCase][condition][component]; }

  bool operator==(const CompartmentAccelerations&) const = default;
};

// Nine groups of six partial safety factors.
struct PartialSafetyFactors
{
  std::array<float, 54> Values{}; // group g, factor f at 6 (g - 1) + f - 1

  float& factor(int group, int f) { return Values[static_cast<std::size_t>(6 * (group - 1) + f - 1)]; }
  float factor(int group, int f) const { return Values[static_cast<std::size_t>(6 * (group - 1) + f - 1)]; }

  bool operator==(const PartialSafetyFactors&) const = default;
};

// The breadth range of a compartment's contour and its upper sloping wall.
struct CompartmentExtents
{
  float HighY = 0.0f;          // m
  float LowY = 0.0f;           // m
  float SlopeHeight = 0.0f;    // height of the upper wall sloping toward the centre line, m
  std::int16_t LowSlope = SuiteFalse; // the slope is lower than 0.3 of the compartment's height

  bool operator==(const CompartmentExtents&) const = default;
};

// (hogging, sagging): sagging moments are negative; for shear forces
// (positive, negative).
using LoadPair = OneBased<float, 2>;
// Rule load cases a, b, c, d.
using CaseValues = OneBased<float, 4>;

struct HullGirderResults
{
  NeutralAxisRecord Horizontal; // the axis of vertical bending
  NeutralAxisRecord Inclined;
  OneBased<OneBased<float, 8>, 3> Coefficients{}; // rows 1..3 of coefficients 1..8
  std::int16_t TypeCode = 1;                      // the row used, 1 to 3
  float GrossNeutralAxisZ = 0.0f;                 // above the base line, m

  RuleParameters Rule;
  ShipMotions Motions;
  PartialSafetyFactors Safety;

  // The hull girder loads; moments in kN.m, forces in kN.
  LoadPair RuleSwbmMid{};            // rule still water moments at L/2
  LoadPair RuleSwbmSection{};        // the same at the section
  std::vector<float> SwbmPoints;     // still water distribution breakpoints, 1..n
  LoadPair WaveMid{};                // vertical wave moments at L/2
  LoadPair WaveSection{};            // the same at the section
  std::vector<float> WavePoints;     // wave moment distribution breakpoints, 1..n
  float WaveShearBase = 0.0f;        // wave shear force base value
  LoadPair WaveShearSection{};       // vertical wave shear forces at the section
  std::vector<float> ShearPoints;    // shear distribution breakpoints, 1..n
  float HorizontalMid = 0.0f;        // horizontal wave moment at L/2
  float HorizontalSection = 0.0f;    // the same at the section
  OneBased<float, 3> AdmissibleShear{}; // total, positive still water, negative still water
  LoadPair DesignSwbm{};             // design still water moments at the section
  float MinHogging = 0.0f;           // minimum still water moment in hogging at the section
  LoadPair WaveUsed{};               // wave moments used at the section
  float HorizontalUsed = 0.0f;       // horizontal wave moment used at the section
  LoadPair Total{};                  // still water + wave
  LoadPair Factored{};               // with the factors of group 9
  CaseValues CaseHog{}, CaseSag{};   // per load case, factors of group 1
  CaseValues CaseHog2{}, CaseSag2{}; // second set: sagging with the minimum hogging moment where it governs
  OneBased<float, 8> CaseThird{};    // group 7 factors: hogging a-d, then sagging a-d
  CaseValues CaseHorizontal{};       // horizontal load-case moments
  float TotalShear = 0.0f;           // still water + wave shear force
  CaseValues CaseShear{};            // load-case shear forces

  bool operator==(const HullGirderResults&) const = default;
};

struct RuleRunResults
{
  std::vector<PanelShear> Shear;    // by panel number
  std::vector<PanelResults> Panels; // by panel number
  HullGirderResults HullGirder;

  // The run's switches, 1..n; element 22 lets the section's own wave
  // moments replace the rule ones.
  OneBased<std::int16_t, 40> RunFlags{};
  std::int32_t LengthKind = 1;  // 1 long ship, 2 short ship
  std::int32_t RunKind = 1;     // 1 general, 2 and 3 the corroded-section kinds
  std::int16_t Reference = 0;   // reference flag of corroded runs
  std::vector<CompartmentAccelerations> Accelerations; // by compartment, 1..n
  std::vector<CompartmentExtents> Extents;             // by compartment, 1..n
  float CentreLineDepth = 0.0f;                        // m
  std::int16_t UltimateComputed = SuiteFalse;

  bool operator==(const RuleRunResults&) const = default;
};

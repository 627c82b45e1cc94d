#pragma once
// The one record of a rule run of the section: what the run dialog chose,
// what every step produced and which steps are done. The run managers hand
// it, or members of it, to every step; the result windows, the report and
// the result files read it. Nothing of it is saved.
//
// The rule kernel's own records (rule parameters, motions, accelerations,
// safety factors, compartment extents and the hull girder loads of
// RuleResultRecord.h) are held here as they are; the geometric properties
// are the engine's KespRule::HullGirderResults.
//
// Lists follow SectionRecord.h: element 0 exists and is unused, items 1..n.
// Thicknesses in mm, stresses in N/mm², spans and coordinates in m.

#include "CGeoSection.h"
#include "CGeoStiff.h"
#include "DaririvRecord.h"
#include "Occur.h"
#include "RuleResultRecord.h"
#include "SectionRecord.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace KespRule {

// --- Local criteria -------------------------------------------------------

// One checked pressure case of a plate panel or a stiffener. Kind 1..4 is
// the load case a..d and Variant 1 or 2 its variant (both 0 on a short
// ship); Label the origin of the pressure ("SEA", "LIQ3", "BULK", ...).
struct LoadCaseResult
{
  std::int16_t Kind = 0;
  std::int16_t Variant = 0;
  std::string Label;
  float Result1 = 0.0f; // plating: required net thickness, mm; stiffener: required net modulus, cm³
  float Result2 = 0.0f; // stiffener: required net shear area, cm²
  float Result3 = 0.0f; // ultimate check of stiffeners
  float Result4 = 0.0f;
  float SigmaX1 = 0.0f; // hull girder normal stress
  float Tau1 = 0.0f;    // hull girder shear stress
  float Ps = 0.0f;      // static pressure, kN/m²
  float Pw = 0.0f;      // wave or inertial pressure, kN/m²

  bool operator==(const LoadCaseResult&) const = default;
};

// The working record of one plate panel or stiffener that every local
// criterion, the hull girder stresses and the buckling checks receive.
struct EppCalcContext
{
  float Kind = 1.0f;            // 1 plating, 2 stiffener
  std::int16_t ShearDone = 0;   // the run's NetShearDone
  std::int16_t Material = 0;    // 1..6
  float ReH = 0.0f;             // yield stress
  float Ry = 0.0f;              // 235 / k
  float E = 0.0f;               // Young's modulus
  float Nu = 0.3f;              // Poisson's ratio
  float Bending = 0.0f;         // bending efficiency, %
  bool Transverse = false;      // inside a transverse stiffening zone
  std::int32_t FrameType = 0;
  std::int32_t Position = 0;    // position code 1..23
  std::int16_t First = 0, Last = 0;  // bounding occurrences
  std::int16_t Right = 0, Left = 0;  // compartments, 0 none
  std::int16_t StiffenerSide = 0;    // 0 plating; a stiffener's plating side
  OneBased<std::int16_t, 2> Draught{}; // per side: 2 for a ballast compartment, else 1
  OneBased<std::int16_t, 2> LoadType{};
  std::int16_t DeckLoad = 0;
  float LoadY = 0.0f, LoadZ = 0.0f; // calculation point, m
  std::int16_t LoadOccurrence = 0;
  float Y1 = 0.0f, Y2 = 0.0f, Z1 = 0.0f, Z2 = 0.0f; // the bounding occurrences
  float Spacing = 0.0f;         // s, m
  float Span = 0.0f;            // l, m
  std::int32_t EndCode = 0;     // stiffener end connection
  float UY = 0.0f, UZ = 0.0f;   // tangent after the end occurrence
  float Radius = 0.0f;          // curvature radius of the plating, 0 flat, m
  std::int32_t ProfileType = 0;
  float T = 0.0f, TNet = 0.0f;  // plating: gross and net thickness, mm
  // Stiffeners: the profile with the gross and net thickness of its
  // attached plating, mm.
  StiffenerGeometry Geometry;
  // Net section properties: 1 I of the profile alone, 2 I with its attached
  // plating (cm⁴), 3 A of the profile alone, 4 A with plating (cm²), 5 the
  // neutral axis height with plating, 6 of the profile alone (cm).
  OneBased<float, 6> Properties{};
  float BetaB = 1.0f, BetaS = 1.0f; // bracket coefficients of modulus and shear area
  float PanelBending = 0.0f;        // the panel's own bending efficiency

  bool operator==(const EppCalcContext&) const = default;
};

// --- Pressures ------------------------------------------------------------

// A static pressure, the eight load-case slot values (slot = variant + 2 x
// kind - 2: "a1", "a2", "b", "b", "c+", "c-", "d+", "d-") and the origin of
// the pressure ("SEA", "LIQ 3", "BULK", "FLOOD", "UniCarg", ...), kN/m².
struct PressureValues
{
  float Static = 0.0f;
  OneBased<float, 8> Slots{};
  std::string Origin;

  bool operator==(const PressureValues&) const = default;
};

// One pressure acting on a longitudinal stiffener, as the "Pressures" step
// lists them for the fatigue criteria.
struct PressureEntry
{
  std::int16_t Compartment = 0; // 0 for the sea and deck entries
  std::int16_t Draught = 0;     // 1 scantling, 2 heavy ballast draught
  std::int32_t Type = 0;        // from the origin
  PressureValues Set1, Set2;

  bool operator==(const PressureEntry&) const = default;
};

// --- Results of strakes, plate panels and longitudinal stiffeners ---------

// Why the local results of an element on plating without a position code
// (outside 1 to 23) are not computed.
inline constexpr const char* NoPositionCodeText = "the panel has no position code";
inline bool PositionCodeDefined(std::int32_t code)
{
  return code >= 1 && code <= 23;
}

// The three values of one hull girder criterion: stress, allowable, ratio.
struct CriterionValues
{
  float Stress = 0.0f;
  float Allowable = 0.0f;
  float Ratio = 0.0f;

  bool operator==(const CriterionValues&) const = default;
};

// One elementary plate panel: the plating between two members supporting it.
struct EppRecord
{
  std::int16_t Occdeb = 0; // first occurrence
  std::int16_t Occfin = 0; // last occurrence
  bool Trans = false;      // transversely framed
  float Span = 0.0f;       // m
  float Spac = 0.0f;       // m
  float CMRight = 0.0f;    // corrosion addition of the right face, mm
  float CMleft = 0.0f;     // of the left face, mm
  float RequiredNet = 0.0f;
  float MinimumGross = 0.0f;
  float MinimumRounded = 0.0f;
  float MinimumNet = 0.0f;
  float MinimumRatio = 0.0f;
  float LoadGross = 0.0f;
  float LoadRounded = 0.0f;
  float LoadNet = 0.0f;
  float LoadRatio = 0.0f;
  std::int16_t GoverningCase = 0; // 0 none
  std::int16_t CaseCount = 0;
  std::vector<LoadCaseResult> Cases; // 1..CaseCount
  OneBased<float, 4> CompApplied{};
  OneBased<float, 4> CompCritical{};
  OneBased<float, 4> CompRatio{};
  bool CompMark = false;
  std::int16_t CompCase = 0;
  float CompRatioAccepted = 0.0f;
  float ShearStress = 0.0f;
  float ShearCritical = 0.0f;
  float ShearRatio = 0.0f;
  std::int16_t ShearCase = 0;
  float CompThickness = 0.0f;
  float ShearThickness = 0.0f;

  bool operator==(const EppRecord&) const = default;
};

struct StrakeResult
{
  std::int16_t FirstOccurrence = 0;
  std::int16_t LastOccurrence = 0;
  float ModulusFactor = 0.0f; // Young's modulus of its material / the hull's
  float RequiredGross = 0.0f;
  float RequiredRounded = 0.0f;
  float RequiredNet = 0.0f;
  float RequiredRatio = 0.0f;
  float CorrosionAddition = 0.0f; // mm
  float MinimumGross = 0.0f;
  float MinimumRounded = 0.0f;
  float MinimumNet = 0.0f;
  float MinimumRatio = 0.0f;
  float LoadGross = 0.0f;
  float LoadRounded = 0.0f;
  float LoadNet = 0.0f;
  float LoadRatio = 0.0f;
  std::int16_t GoverningEpp = 0;
  std::int16_t EppCount = 0;
  std::int16_t CurrentEpp = 0; // moved by the navigation, not by the run
  std::vector<EppRecord> Epps; // 1..EppCount
  float CompAppliedStress = 0.0f;
  float CompCriticalStress = 0.0f;
  float CompRatio = 0.0f;
  std::int16_t CompCase = 0;
  float CompRatioAccepted = 0.0f;
  float ShearStress = 0.0f;
  float ShearCritical = 0.0f;
  float ShearRatio = 0.0f;
  std::int16_t ShearCase = 0;
  float CompThickness = 0.0f;
  float ShearThickness = 0.0f;
  OneBased<CriterionValues, 4> HullGirderCriteria{}; // criteria 1..4
  float RenewalMinimum = 0.0f;
  float RenewalYielding = 0.0f;
  float RenewalCompression = 0.0f;
  float RenewalShear = 0.0f;
  float RenewalNet = 0.0f;
  float RenewalGross = 0.0f;
  // A plate panel of the strake lies on plating without a position code:
  // the rule gives it no loads and no minimum, so its local results are
  // not computed (NoPositionCodeText).
  bool NoPositionCode = false;
  // Its minimum thickness holds the grab allowance, which rests on the
  // neutral axis of the gross section.
  bool GrabAllowance = false;

  bool operator==(const StrakeResult&) const = default;
};

// The relative deflection of a stiffener's support for one load case kind
// and the pressure it stands for.
struct FatigueDeflection
{
  float Delta = 0.0f; // relative deflection, mm
  float Sigma = 0.0f; // its stress, N/mm²
  float Q = 0.0f;     // its line load, kN/m
  float P = 0.0f;     // its pressure, kN/m²

  bool operator==(const FatigueDeflection&) const = default;
};

// The longitudinal stiffener (Kind 1) or corrugation stiffener (Kind 2)
// results; the pressure, fatigue and renewal blocks are added by the steps
// that write them.
struct StiffResult
{
  std::int16_t Status = 0; // 1 not checked
  std::int32_t Kind = 0;   // 1 stiffener of a group, 2 corrugation stiffener
  std::int16_t Stk1 = 0, Epp1 = 0, Occ1 = 0;
  std::int16_t Stk2 = 0, Epp2 = 0, Occ2 = 0;
  std::int16_t Occur = 0; // the stiffener's occurrence
  float Span = 0.0f;
  float Spacing = 0.0f;
  float Modulus1 = 0.0f;
  float Modulus = 0.0f;
  float Area1 = 0.0f;
  float ShearArea = 0.0f;
  float CM = 0.0f;
  std::int16_t PressureCount = 0;
  std::vector<PressureEntry> Pressures; // 1..PressureCount
  float MinimumWeb = 0.0f;
  float MinimumWebRatio = 0.0f;
  float ProfileLimit = 0.0f;
  float RequiredModulus = 0.0f;
  float ModulusRatio = 0.0f;
  std::int16_t ModulusCase = 0;
  float RequiredShearArea = 0.0f;
  float ShearAreaRatio = 0.0f;
  std::int16_t ShearAreaCase = 0;
  std::int16_t CaseCount = 0;
  std::vector<LoadCaseResult> Cases; // 1..CaseCount
  OneBased<float, 4> BuckApplied{};
  OneBased<float, 4> BuckCritical{};
  OneBased<float, 4> BuckRatio{};
  bool BuckMark = false;
  std::int16_t BuckCase = 0;
  float BuckCriticalFull = 0.0f;
  float BuckRatioFull = 0.0f;
  std::int16_t BuckMostCompressed = 0;
  float UltCapacity = 0.0f;
  float UltStress = 0.0f;
  float UltRatio = 0.0f;
  std::int16_t UltCase = 0;
  std::int16_t UltCount = 0;
  std::vector<LoadCaseResult> UltCases; // 1..UltCount
  OneBased<CriterionValues, 2> HullGirderCriteria{}; // criteria 1 and 2
  // The fatigue results.
  float FatigueModulus = 0.0f; // required net section modulus for fatigue W_f, cm³
  float FatigueRatio = 0.0f;   // W_f / Modulus
  float FatigueLife = 0.0f;    // years
  std::int16_t FatigueEntryScantling = 0; // governing pressure entry of the scantling draught, 0 none
  std::int16_t FatigueEntryBallast = 0;   // of the heavy ballast draught
  // [draught 1 scantling, 2 heavy ballast][load case kind 1..4]
  OneBased<OneBased<FatigueDeflection, 4>, 2> FatigueDeflections{};
  // The rule checked the stiffener's fatigue detail (it has one, and the
  // rule applies to it), and which of its figures the check worked out:
  // W_f rests on an allowable stress range for the pressures above 0, the
  // ratio and the life on a net modulus, the life on a stress range at the
  // weld toe. A figure not worked out has the cause that stopped the check
  // there; each figure needs the one before it, so one cause serves them.
  bool FatigueChecked = false;
  bool FatigueComputed = false;      // W_f
  bool FatigueRatioComputed = false; // W_f / Modulus
  bool FatigueLifeComputed = false;
  std::string FatigueCause;

  // The renewal results.
  // The section modulus below which the stiffener is renewed (cm³; in a
  // corroded run its ratio replaces ModulusRatio), and the web and flange
  // renewal thicknesses as the rule kernel gives them.
  float RenewalModulus = 0.0f;
  PartRenewal WebRenewal{}, FlangeRenewal{};
  // The stiffener stands on plating without a position code: its local
  // results are not computed.
  bool NoPositionCode = false;

  bool operator==(const StiffResult&) const = default;
};

// One load of a transverse stiffener's span: a pressure kind, load case and
// variant. The load case (1..4, a..d) and variant (1, 2) are 0 on a short
// ship and the variant 0 for flooding. The entry of a given number is the
// same load in every span of the stiffener.
struct TransLoadResult
{
  std::int16_t LoadCase = 0;
  std::int16_t Variant = 0;
  std::string Kind; // "SEA", the compartment's origin ("LIQ 3", "BULK", "FLOOD"...), or "SEA" and the origin
  // Per point (1 span start, 2 span end, 3 largest moment): moment kN.m,
  // shear force kN, static pressure and wave pressure of the load case's
  // slot kN/m². A single span fills only the pressures of point 1, at its
  // middle.
  OneBased<OneBased<float, 4>, 3> Points{};
  float MaxModulus = 0.0f;     // net section modulus where the moment is largest, cm³
  std::int16_t MaxStrake = 0;  // the plating strake there
  float MaxPosition = 0.0f;    // where the moment is largest, fraction of the span from its start
  OneBased<float, 3> Required{};     // required net section modulus at points 1..3, cm³
  OneBased<float, 3> Minimum{};      // minimum net section modulus, 0 none, cm³
  OneBased<float, 3> LoadRequired{}; // required by the load before the minimum, cm³
  OneBased<float, 2> RequiredShear{}; // required net shear area at the span start and end, cm²
  std::int16_t ModulusPosition = 0;  // 1..3: the point of the largest modulus ratio
  std::int16_t ShearPosition = 0;    // 1 or 2

  bool operator==(const TransLoadResult&) const = default;
};

// One span of a transverse stiffener, support to support.
struct TransSpanResult
{
  std::int16_t StartOccurrence = 0, EndOccurrence = 0;
  float Length = 0.0f;       // m
  std::int16_t Strake = 0;   // the plating strake carrying the span
  float Corrosion = 0.0f;    // per face, mm
  float GrossFlange = 0.0f, GrossWeb = 0.0f; // mm
  float NetFlange = 0.0f, NetWeb = 0.0f;     // mm
  float StartS = 0.0f, EndS = 0.0f;          // from the stiffener's first occurrence, m
  // The criteria's results.
  float GrossModulus = 0.0f;    // at the governing point, cm³
  std::int16_t GrossStrake = 0;
  float NetModulusStart = 0.0f; // single span: the span's net modulus, cm³
  std::int16_t StartStrake = 0;
  float NetModulusEnd = 0.0f;   // several spans only, cm³
  std::int16_t EndStrake = 0;
  float MaxModulus = 0.0f;      // of the governing entry when its point 3 governs, cm³
  std::int16_t MaxStrake = 0;
  float GrossArea = 0.0f;       // cm²
  float NetShearArea = 0.0f;    // cm²
  float MinimumWeb = 0.0f;      // minimum net web thickness, mm
  float WebRatio = 0.0f;        // MinimumWeb over the net web thickness
  std::int16_t ModulusEntry = 0, ModulusPosition = 0;
  float ProfileLimit = 0.0f;
  float RequiredModulus = 0.0f, MinimumModulus = 0.0f, LoadModulus = 0.0f; // cm³
  float ModulusRatio = 0.0f;
  std::int16_t ShearEntry = 0, ShearPosition = 0;
  float RequiredShearArea = 0.0f; // cm²
  float ShearRatio = 0.0f;
  std::int16_t EntryCount = 0;
  std::vector<TransLoadResult> Entries; // 1..EntryCount
  // The renewal results of corroded runs: the governing required modulus
  // scaled by the renewal factor, and the same in gross scantlings, cm³.
  float RenewalModulus = 0.0f, RenewalGrossModulus = 0.0f;

  bool operator==(const TransSpanResult&) const = default;
};

// The results of one transverse stiffening.
struct TransResult
{
  std::int16_t CurrentSpan = 0; // moved by the navigation
  std::int16_t Skip = 0;        // 1 not computed
  std::string SkipCause;        // why not, in the engineer's words
  std::int16_t FirstOccurrence = 0, LastOccurrence = 0;
  std::int16_t LeftComp = 0, RightComp = 0; // the loaded compartment met on each side, 0 none
  float Spacing = 0.0f; // m
  bool MultiSpan = false;
  std::int16_t SpanCount = 0;
  std::vector<TransSpanResult> Spans; // 1..SpanCount
  // Net thicknesses of the brackets (1 at the start, 2 at the end), mm: the
  // flange only for angles and T bars; 0 without a bracket.
  OneBased<float, 2> BracketNetWeb{}, BracketNetFlange{};
  // The web and flange renewal thicknesses as the rule kernel gives them;
  // the flange's for angles and T bars only.
  PartRenewal WebRenewal{}, FlangeRenewal{};

  bool operator==(const TransResult&) const = default;
};

// The run's trace files in the program's own temporary folder: each is begun
// anew by its first write of a run; each file that cannot be written is
// reported once a run.
struct ResultFiles
{
  std::string Folder; // ending with "/"
  OneBased<bool, 4> Begun{}; // pressures, stiffeners, transverse, ultimate strength
  OneBased<bool, 4> FailureReported{};

  bool operator==(const ResultFiles&) const = default;
};

// --- Net scantlings --------------------------------------------------------

// The section record holds one set of scantlings, the gross one; the net
// scantlings that the plate-panel step works out live here, per panel.
struct StiffenerNetScantlings
{
  float Web = 0.0f, Flange = 0.0f;             // mm
  float SecondWeb = 0.0f, SecondFlange = 0.0f; // of the second scantling line, mm

  bool operator==(const StiffenerNetScantlings&) const = default;
};

// A corrugation stiffener the plate-panel step adds for a corrugation
// mid-point (profile type 20), with its net web and flange thicknesses.
struct CorrugationStiffener
{
  StiffenerRecord Record;
  float NetWeb = 0.0f, NetFlange = 0.0f; // mm

  bool operator==(const CorrugationStiffener&) const = default;
};

struct PanelNetScantlings
{
  std::vector<float> Strakes;                                 // 1..n, mm
  std::vector<std::vector<StiffenerNetScantlings>> Stiffeners; // [group 1..n][stiffener 1..n]
  std::vector<CorrugationStiffener> Corrugations;              // 1..n, the k-th of the k-th mid-point

  bool operator==(const PanelNetScantlings&) const = default;
};

// --- The run record ----------------------------------------------------------

struct PanelResultSet
{
  std::vector<StrakeResult> Strakes; // 1..strake count
  std::int16_t CurrentStiffener = 0;  // moved by the navigation
  std::vector<StiffResult> Stiffeners; // 1..n
  std::vector<TransResult> Transverses; // 1..n

  bool operator==(const PanelResultSet&) const = default;
};

// The options of a run and the markers of the steps done.
struct RunOptions
{
  OneBased<bool, 10> RunFlags{};
  std::int32_t PsfKind = 0;           // 1 long ship, 2 short ship
  std::int16_t LoadCaseChoice = 0;    // 0 all cases, 1..4 case a..d, 5 roll, 6 sway resonance
  bool DesignShearGiven = false;
  bool UseDesignShear = false;
  bool UseDaririvResults = false;
  std::int16_t DaririvModel = 0;      // item number of the torsion model
  bool UserWaveMoment = false;
  std::int32_t RunKind = 0;           // 1 as built, 2 corroded, 3 corroded "Vodu class"
  bool FullReassessment = false;
  bool GrossGeometryDone = false;
  bool NetGeometryDone = false;
  bool NetShearDone = false;
  bool GrossShearDone = false;
  // The admissible vertical shear forces were derived from the gross shear
  // flow by the hull girder criteria; without it they are not computed.
  bool AdmissibleShearDone = false;
  // The hull girder loads at the section were computed: the local checks'
  // hull girder stresses rest on them.
  bool HullGirderLoadsDone = false;
  // The ship motions and the compartments' accelerations were computed (by
  // the steps of plating, transverse stiffeners and fatigue).
  bool MotionsDone = false;
  bool HullGirderDone = false;
  bool UltimateStrengthDone = false;
  // The fatigue step went through every longitudinal; a step that stopped
  // (its pressures or a detail failing) leaves the fatigue not computed.
  bool FatigueDone = false;
  bool EppDone = false;
  bool TransverseInitDone = false;
  bool ResultRecordsDone = false;

  bool operator==(const RunOptions&) const = default;
};

// How the ultimate strength step ended on one side: its moment found (a
// maximum passed, the run going on to the end or stopping after it), no
// maximum (the moment still grew at the end of the curvature range, extended
// as far as it goes, as an elastic ideally plastic section nearing its
// plastic moment does), or not
// computed (the run stopped before its maximum, or was not made).
enum UltOutcome : std::int16_t { UltNotComputed = 0, UltFoundMaximum = 1, UltNoMaximum = 2 };
inline constexpr const char* UltNoMaximumText = "no maximum in the curvature range";

// The hull girder checks at the section: requirements and ratios of the
// moduli and inertia, the bending stress check, the ultimate strength check
// and the moduli of the net (or corroded) section against a reference.
struct HullGirderCheck
{
  // Torsion results at the section, [kind 1..8][case 1..3].
  OneBased<OneBased<float, 3>, 8> DaririvValues{};
  // Per fibre group (1 deck, 2 bottom, 3 top): hogging, sagging, minimum, m³.
  OneBased<OneBased<float, 3>, 3> ReqGroup{};
  float ReqModulusDeck = 0.0f, RatioDeck = 0.0f;
  float ReqModulusBottom = 0.0f, RatioBottom = 0.0f;
  float ReqModulusTop = 0.0f, RatioTop = 0.0f;
  float ReqInertia = 0.0f, RatioInertia = 0.0f;
  bool ThirdFibre = false;
  bool StressAtTop = false;
  float StressFibreZ = 0.0f;
  float StressMaterial = 0.0f;
  bool StressOk = false;
  OneBased<float, 2> UltMoment{};       // hogging, sagging (positive), kN.m
  OneBased<float, 2> UltDesignMoment{}; // divided by the resistance factors
  OneBased<float, 2> UltRatio{};
  // Whether UltMoment(i) was found by the last ultimate strength step; a
  // missing moment is shown as not computed, not as a ratio of 0.
  OneBased<bool, 2> UltFound{};
  // How the step ended on each side (UltOutcome), and for a moment that
  // still grew at the end of the curvature range the largest it reached
  // (kN.m, positive): that is no ultimate moment, and there is no ratio.
  OneBased<std::int16_t, 2> UltOutcome{};
  OneBased<float, 2> UltLargest{};
  // For a side without an ultimate moment, why (the step that refused the
  // section, the stage or the curvature step at which the run stopped);
  // for a moment found by a run that stopped after its maximum, where it
  // stopped. Empty otherwise.
  OneBased<std::string, 2> UltCause{};
  // For a run whose curvature range was extended past its 100 steps to pass
  // its maximum (or up to the limit without one), how far it went; empty
  // otherwise.
  OneBased<std::string, 2> UltRange{};
  // Why the ultimate strength step computed no moment at all (the section
  // values refused, no compartment for the net thicknesses); empty when it
  // ran, or was not made.
  std::string UltNotComputed;
  std::array<float, 9> AsBuiltModuli{}; // ModulusDeck .. TopPointZ of the as-built section
  float ReductionDeck = 0.0f, ReductionBottom = 0.0f, ReductionTop = 0.0f;
  bool ModuliKept = false;

  bool operator==(const HullGirderCheck&) const = default;
};

struct GlobalResults
{
  HullGirderResults GrossProperties;
  HullGirderResults NetProperties;
  HullGirderCheck Check;
  RuleParameters RulePar;
  std::vector<CompartmentExtents> Extents;             // 1..n
  std::vector<CompartmentAccelerations> Accelerations; // 1..n
  ShipMotions Motions;
  PartialSafetyFactors Psf;
  // The hull girder loads at the section; the kernel's record, whose own
  // copies of the rule parameters, motions and safety factors the managers
  // keep equal to those above.
  ::HullGirderResults Loads;

  bool operator==(const GlobalResults&) const = default;
};

struct RuleRunResults
{
  // The occurrence list of every panel (element p for panel p), and the
  // occurrence each panel's shear results show (moved by the navigation).
  std::vector<OccurrenceList> Occurrences;     // 0..panel count
  std::vector<std::int16_t> CurrentOccurrence; // 0..panel count
  std::vector<PanelResultSet> PanelResults;  // 0..panel count
  RunOptions Options;
  GlobalResults Global;
  TorResults Daririv;
  float CentreLineDepth = 0.0f; // m
  std::vector<PanelNetScantlings> Net; // 0..panel count
  ResultFiles Files;
  // The notes of what a step could not compute, given once a run although
  // several steps meet the same element (local criteria and fatigue).
  std::set<std::string> NotesGiven;

  bool operator==(const RuleRunResults&) const = default;
};

} // namespace KespRule

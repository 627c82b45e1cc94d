#pragma once
// Rule formulas that several local criteria share: the table of load cases
// that apply to an element, the plate aspect-ratio coefficient, the required
// gross section modulus of a stiffener, the moment factors of a stiffener
// span with end brackets, the rounding of thicknesses to half millimetres and
// the two terms of the minimum thicknesses.
//
// Units: thicknesses mm, lengths m, section moduli cm3.

#include "CGeoStiff.h"
#include "SectionRecord.h"

#include <array>
#include <cstdint>

struct BsdRecord;
struct PartialSafetyFactors;
struct RuleRunResults;
struct StrakeResult;
struct StiffenerResult;
struct TransverseResult;
struct ShearElement;

// M(variant, case): variants 1 and 2 (rows), rule load cases 1 a, 2 b, 3 c,
// 4 d (columns); element 0 of each is unused.
using LoadCaseMatrix = std::array<std::array<bool, 5>, 3>;

// The pressures of a transverse span: elements 1 and 2 at its two ends,
// element 3 the value used for the span (kN/m2).
using SpanPressures = OneBased<float, 3>;

// What the end-bracket factors read of a stiffener's criteria: its span and
// the section of its own net profile without plating (cm2, cm4, cm), the two
// heights added to the bracket's neutral axis (cm) and the net plate
// thickness the bracket is computed with (mm).
struct BracketedStiffener
{
  float Span = 0.0f; // m
  float Area = 0.0f;
  float Inertia = 0.0f;
  float NeutralAxis = 0.0f;
  float Offset1 = 0.0f;
  float Offset2 = 0.0f;
  float PlateThickness = 0.0f;

  bool operator==(const BracketedStiffener&) const = default;
};

// An elementary plate panel as the occurrence analysis builds it: the stretch
// of plating between two stiffeners or ends, with what the criteria read of
// it.
struct EppRecord
{
  float YieldStress = 0.0f;   // of its material, N/mm2
  std::int32_t PanelType = 0; // the position code of the panel
  std::int16_t StrakeFlag = SuiteFalse; // a strake begins at its first occurrence
  OneBased<std::int16_t, 2> Compartment{}; // on each side; 0 for none
  OneBased<std::int32_t, 2> LoadType{};    // load type code of each side's compartment
  float Y1 = 0.0f, Z1 = 0.0f, Y2 = 0.0f, Z2 = 0.0f; // end coordinates, m
  float Spacing = 0.0f;         // s, m
  float Span = 0.0f;            // l, m
  float EquivalentYield = 0.0f; // 235 / k, N/mm2
  float Kind = 0.0f;            // 3: a span whose moment the hull girder stress limits
  std::int16_t Material = 0;    // 1 to 6
  float Factor1 = 0.0f;         // applied to the required modulus of a transverse span
  float Factor2 = 0.0f;         // applied to its required shear area

  bool operator==(const EppRecord&) const = default;
};

namespace CRuleShared {
constexpr int LoadCaseA = 1, LoadCaseB = 2, LoadCaseC = 3, LoadCaseD = 4;

// Which load cases apply, by the loading kind (1 to 3), the section's
// symmetry code, the length class (2 a short ship) and the extra flag; any
// other loading kind of a long ship leaves the matrix as it was.
void SelectLoadCases(std::int16_t loadingKind, std::int32_t symmetry, std::int32_t lengthClass, std::int16_t extraFlag,
                     LoadCaseMatrix& matrix);

// The required net modulus W (cm3) and shear area A (cm2) of a transverse
// stiffener span under the pressure sets p and q. pointZ holds the heights
// of the span's end points in elements 2 and 3 (m); the factors are those of
// group 4 of the partial safety factors, or of group 5 with `second`. For
// the side frames of a short ship W is raised to the rule minimum Wmin and
// W0 keeps the value before; elsewhere W0 = W and Wmin is left as it was.
void ComputeTransverseSpanData(const SpanPressures& p, const SpanPressures& q, const EppRecord& element,
                               const OneBased<float, 3>& pointZ, const PartialSafetyFactors& factors, const BsdRecord& ship,
                               std::int16_t second, float& W, float& A, double x, int loadCase, float& Wmin, float& W0);
// The stress from hull girder bending a span's moment is limited by
// (N/mm2): 0 unless the element's kind is 3.
float SpanMomentLimit(const EppRecord& element, const BsdRecord& ship, int loadCase);

// The plate aspect-ratio coefficient of sides a and b; 0 when either is
// nearly zero.
float AspectRatioCoefficient(double a, double b);

// The required gross modulus from the required net one W and the corrosion
// addition tc, never below r times the actual gross modulus Wg (r the ratio
// of required to actual net modulus); 0 when W is nearly zero or the profile
// type has no coefficients (0, 5, 6 and 20).
float RequiredGrossModulus(double W, double tc, std::int32_t profileType, double r, double Wg);

// The moment factors m and n of a span with one or two end brackets of the
// given scantling and length (m). Both stay 1.0 for another bracket count,
// where the bracket's section cannot be computed, or where the stiffener has
// no inertia.
void EndBracketFactors(float& m, float& n, const BracketedStiffener& stiffener, const ProfileDimensions& bracketScantling,
                       double bracketLength, std::int32_t bracketCount, const BulbTable& bulbs);

// t + a rounded to the nearest half millimetre (halves upward), less a; 0
// when t is nearly zero.
float RoundThickness(double t, double a);
// x to the nearest half, halves upward.
float RoundToHalf(double x);

// The minimum net thickness of a panel's plating (mm) for a merchant ship; 0
// where the rule gives none. The compartments are those on the panel's two
// sides (null for none); x is the section's abscissa (m) and the deck load
// type that of the deck load on the panel (0 for none).
float MinimumPlateThickness(const EppRecord& epp, const BsdRecord& ship, const CompartmentRecord* compartment1,
                            const CompartmentRecord* compartment2, double x, std::int32_t deckLoadType);
// The same for a military ship: 0 for a transverse watertight bulkhead, 4.0
// for a wash bulkhead, 5.0 for any other plating.
float MilitaryMinimumPlateThickness(const EppRecord& epp, const BsdRecord& ship, const CompartmentRecord* compartment1,
                                    const CompartmentRecord* compartment2, double x, std::int32_t deckLoadType);
// The minimum net web thickness of a stiffener on the panel (mm), from its
// yield stress and spacing.
float MinimumWebThickness(const EppRecord& epp, const BsdRecord& ship);
// Adds 2 mm to the allowance for plating of a dry bulk hold (either side)
// that is not vertical and lies wholly below zLimit, the height of the gross
// section's neutral axis (m).
void AddGrabAllowance(const SectionRecord& section, const EppRecord& epp, double zLimit, float& allowance);

// The renewal step: for every strake and longitudinal stiffener (then every
// transverse stiffening) of the section, the thickness or modulus below which
// it must be renewed, from the required net scantlings the local criteria
// left in the results. The reference section is the as-built one of a
// corroded-section run (the section itself in a general run). Corrugated
// stiffeners and profiles other than flat, bulb, angle and tee keep what
// their results held.
void ComputeRenewalLongitudinals(const SectionRecord& section, const SectionRecord& referenceSection, const BsdRecord& ship,
                                 RuleRunResults& results);
void ComputeRenewalTransverses(const SectionRecord& section, const SectionRecord& referenceSection, const BsdRecord& ship,
                               RuleRunResults& results);
void StrakeRenewal(std::int32_t runKind, const StrakeRecord& strake, const BsdRecord& ship, StrakeResult& strakeResult,
                   std::int32_t panelTypeCode);
void LongStiffenerRenewal(const RuleRunResults& runResults, int panelIndex, const SectionRecord& section,
                          const SectionRecord& referenceSection, const BsdRecord& ship, StiffenerResult& stiffenerResult,
                          const std::vector<ShearElement>& occurrenceList);
void TransverseRenewal(const RuleRunResults& runResults, int panelIndex, int stiffeningIndex, const SectionRecord& section,
                       const SectionRecord& referenceSection, const BsdRecord& ship, TransverseResult& transverseResult);

// a sqrt(b) + c + d.
double LinearMinimumTerm(double a, double b, double c, double d);
// L^(1/3) k^(1/6) + 4.5 s.
double CubeRootMinimumTerm(double L, double k, double s);
} // namespace CRuleShared

#pragma once
// CRuleKernel: the rule kernel's computations on the ship as a whole and on
// the compartments of a section: the global rule parameters, the ship's
// motions and the accelerations of its compartments, the partial safety
// factors (with the optional PSF.dat of the program folder), the small rule
// coefficients the criteria ask for one at a time, and the breadth range and
// upper sloping wall of each compartment.
//
// Formulas are evaluated in double precision and stored as floats. The
// program's military mode (SuiteProgram::state()) changes several of them.
// Failures are TextException (DatabaseError for a bad PSF.dat) with a text
// that says what is wrong.

#include "BsdRecord.h"
#include "RuleResultRecord.h"
#include "SectionRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CRuleKernel {

// --- Rule parameters -----------------------------------------------------------

// Every rule parameter from the basic ship data; also sets the ballast
// draught used (Sd(27)) and the hull Young's modulus (Sd(24)) in bsd.
// Refuses basic ship data without length, breadth, depth or block
// coefficient.
void ComputeRuleParameters(BsdRecord& bsd, RuleParameters& rp);
float NavigationCoefficient(std::int32_t notation);
float NavigationCoefficientN1(std::int32_t notation);
double WaveParameterC(float L);
void SetYoungModulus(BsdRecord& bsd);
// The section lies at midship: |x - L/2| < 0.1 m.
bool IsMidshipSection(float x, const BsdRecord& bsd);

// --- Ship motions and accelerations ----------------------------------------------

void CopyBreadths(const BsdRecord& bsd, const SectionRecord& section, ShipMotions& motions);
void ComputeShipMotions(const BsdRecord& bsd, ShipMotions& motions, const RuleParameters& rp);
void ComputeRelativeMotion(float x, const BsdRecord& bsd, ShipMotions& motions, float depthAtSection);
// One record per compartment (1..count), built afresh; nothing happens when
// the count is below 1. `compartments` is indexed from 1.
void ComputeCompartmentAccelerations(const BsdRecord& bsd, int compartmentCount, const std::vector<CompartmentRecord>& compartments,
                                     const ShipMotions& motions, std::vector<CompartmentAccelerations>& accelerations);
// Cases 0 (upright) and 1 (inclined) of both loading conditions at (x, y, z).
void ComputeAccelerationsAt(const BsdRecord& bsd, float x, float y, float z, const ShipMotions& motions, CompartmentAccelerations& record);
// The basic ship data's gravity centres (Cg1, Cg2, Cg3 of 1..NbCg): one
// record each (1..NbCg) with the upright and inclined accelerations of both
// loading conditions; nothing happens when NbCg is 0.
void ComputeGravityCentreAccelerations(const BsdRecord& bsd, const ShipMotions& motions, std::vector<CompartmentAccelerations>& accelerations);
double LongitudinalFactorKX(float x, float L);
double RollAmplitudeFactorE(float GM, float B, float delta);

// --- Risk of resonance of the liquid in compartments ------------------------------

// The first-mode sloshing periods of one filling level and its risks of
// resonance with the ship's motions.
struct SloshingLevelResult
{
  float Tx = 0.0f; // over the free-surface length, s; 0 when there is none
  float Ty = 0.0f; // over the free-surface breadth, s; 0 when there is none
  bool RollRisk = false;
  bool PitchRisk = false;
  bool SwayRisk = false;
};

// One compartment with free surfaces: its position in the section (1..NComp)
// and the results of its filling levels, 1..n as its free-surface list
// (element 0 unused).
struct ResonanceEntry
{
  std::int16_t Compartment = 0;
  std::vector<SloshingLevelResult> Levels;
};

// The ship's periods in loading conditions 1 (scantling) and 2 (ballast) and
// one entry per compartment with free surfaces, in compartment order.
struct ResonanceEvaluation
{
  OneBased<float, 2> PitchPeriod{}; // s
  OneBased<float, 2> RollPeriod{};  // s
  float SwayPeriod = 0.0f;          // s
  std::vector<ResonanceEntry> Entries;
};

// The loading condition whose periods a compartment is compared with: 2 for
// a ballast tank (main destination 1), else 1.
int ResonanceLoadingCondition(const CompartmentRecord& compartment);
// The entry's level results, one for each of the compartment's free
// surfaces (levels 1..n). A free surface of no length or breadth, or a filling level of 0 or less,
// has no period there (0) and no risk from it.
void SloshingResonance(const CompartmentRecord& compartment, ResonanceEntry& entry, const ResonanceEvaluation& evaluation);
// The rule parameters and ship motions of the basic ship data, then one
// entry for each compartment whose free-surface list holds an entry.
ResonanceEvaluation EvaluateResonance(const BsdRecord& bsd, const SectionRecord& section);

// --- Partial safety factors ------------------------------------------------------

// The built-in table (kind 2, a short ship, takes 1.0 for factor 2 of groups
// 1 and 2), then the factors 6 that "PSF.dat" in `folder` replaces. A file
// that does not read as such a file is refused with its path and line; the
// table then holds the built-in values and nothing of the file.
void LoadPartialSafetyFactors(std::int32_t kind, PartialSafetyFactors& factors, const std::string& folder);
// The same in the program's own folder.
void LoadPartialSafetyFactors(std::int32_t kind, PartialSafetyFactors& factors);

// --- Torsion loads along the ship ---------------------------------------------------
//
// The wave and container loads of the torsion program's three load cases
// (1 wave 60 deg., 2 wave 120 deg., 3 containers): moments (kN, kN.m) and
// intensities per metre of ship length at the abscissa x from the aft end
// (0 <= x <= L). L, B, T, CB and the navigation notation are the basic ship
// data's.

// The three load amplitudes.
struct TorsionLoadTerms
{
  float Torsional = 0.0f;  // 0.38 B^2 Cw^2
  float Horizontal = 0.0f; // 2.8 T CB
  float Container = 0.0f;  // twice the largest container torque, kN.m
};

// Cw = 0.95 CB + 0.165, CB taken at least 0.6 (0.4 for military ships).
double WaterplaneCoefficient(float cb);
// H = 8.13 - ((250 - 0.7 L) / 125)^3, at most 8.13.
double DaririvWaveHeight(float L);
// The torsional and horizontal terms, and the container torque of `rows`
// stacks of `tiers` tiers: 31.4 B rows tiers.
TorsionLoadTerms DaririvLoadTerms(const BsdRecord& bsd, std::int16_t rows, std::int16_t tiers, float cw);
// The horizontal and torsional moments of a load case at x. Case 3 writes
// only the torsional moment: the container torque times a triangle that
// peaks at 0.5 at Xc and is 0 at both ends; with the user's container data
// (`userContainer`) and Xc 0 it writes nothing. A result a case does not
// compute keeps the caller's value.
void WaveLoadMoments(const BsdRecord& bsd, int loadCase, float x, float H, const TorsionLoadTerms& terms, float xc, bool userContainer,
                     float& horizontal, float& torsional);
// The load intensities per metre at x, the slopes of the moments: the
// horizontal intensity is minus the slope of the horizontal moment, the
// torque intensity the slope of the torsional moment less 0.6 T times the
// horizontal intensity. Case 3 writes only the torque intensity, the slope
// of its triangle on either side of Xc.
void WaveLoadIntensities(const BsdRecord& bsd, int loadCase, float x, float H, const TorsionLoadTerms& terms, float xc,
                         float& horizontal, float& torque);

// --- Rule coefficients -------------------------------------------------------------

// k of a yield stress (N/mm2); a yield stress of 0 or less is refused.
double MaterialFactor(float yield);
double EquivalentYield(float yield);
// Young's modulus of material n (1 to 6) by its type; refuses another n.
double YoungModulus(int n, const BsdRecord& bsd);
double DepthOnCentreLine(const SectionRecord& section);
int GetLengthZone(const SectionRecord& section, const BsdRecord& bsd);
float LengthHeightTerm(float L);
bool IsDryOnBothSides(std::int32_t content1, std::int32_t content2);
bool IsBelowHalfDepth(float z, const BsdRecord& bsd);
bool IsNearLevel(float h, float z);
int OtherSide(int side);
float LimitByLength(float a, float b);
bool ExceedsGeometryTolerance(const BsdRecord& bsd, const SectionRecord& section, float z);
std::string LoadCaseName(int kind, int variant);
int GetTierNumber(float h, float reference);
float EndConnectionCoefficient(int a, int b, int c, bool d);
float FatigueDamageTerms(float L, double& lnNR, double& shape, const BsdRecord& bsd);
float FatigueShipTypeFactor(int shipType);
float StressConcentrationFactors(int kind, bool flag, float t, int mode);
float SnCurveConstant(float t);
// The four renewal coefficients warn and give 0 in military mode.
float CoefficientCt(const BsdRecord& bsd);
float CoefficientCNp(int kind, float L, int shipType, int code);
float CoefficientCNs(int kind, float L, int m);
void RenewalStressTerms(float yield, int kind, float& first, float& second);
void CoefficientCCwACfA(int kind, float L, float& web, float& flange);
void ProfileCoefficients(float h, std::int32_t profileType, float& a, float& b);

// --- Compartment extents and upper sloping walls -------------------------------------

// One record per compartment (1..count), built afresh, with the highest and
// lowest y of its contour.
void ComputeCompartmentExtents(const SectionRecord& section, std::vector<CompartmentExtents>& extents);
// The upper slope height and its flag into the existing records.
void ComputeUpperSlopeHeights(const SectionRecord& section, std::vector<CompartmentExtents>& extents);
// Degrees, -90 to 90; 90 when the two y are equal.
double SlopeAngle(const NodeRecord& a, const NodeRecord& b);
bool IsOutwardOrUpward(const NodeRecord& a, const NodeRecord& b);

// --- Shared with the hull girder loads and the stress criteria ---------------------

double SaggingMomentTerm(const BsdRecord& bsd, const RuleParameters& rp);
// Factors of the load cases a, b, c, d: kind 2 (0, 0, 1, 1), any other
// (1, 1, 0.4, 0.4).
void GetLoadCaseFactors(int kind, OneBased<double, 4>& factors);

} // namespace CRuleKernel

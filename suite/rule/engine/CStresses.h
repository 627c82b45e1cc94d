#pragma once
// The hull girder stresses at a calculation point: the normal and shear
// stresses of a plating or stiffener load case, the stress table of the
// buckling checks, the compressive stress of the ultimate check of
// stiffeners, the stresses of the four hull girder criteria of strakes and
// longitudinals, their allowables, and the hull girder stress ranges of the
// fatigue check.
//
// Stresses in N/mm², moments in kN.m, forces in kN, inertias in m⁴, lengths
// in m; 0.001 turns kN.m/m³ into N/mm². Values are combined in double
// precision and stored as Singles. The load-case combinations of safety
// factor group 1 (and group 7 for the ultimate check) are those the rule
// kernel keeps in the hull girder loads; another group's are formed here
// from the same design moments.

#include "BsdRecord.h"
#include "Occur.h"
#include "RuleRunRecord.h"

namespace KespRule::CStresses {

// --- Torsion values at the section --------------------------------------
// DaririvValues holds the torsion program's eight internal forces per load
// case (1 wave 60°, 2 wave 120°, 3 containers): 1 axial force, 2 horizontal
// and 3 vertical shear force, 4 Saint Venant torque, 5 warping torque,
// 6 vertical and 7 horizontal bending moment, 8 bimoment.
inline constexpr int SaintVenantKind = 4;
inline constexpr int WarpingKind = 5;
inline constexpr int BimomentKind = 8;
float SaintVenantTorque(const HullGirderCheck& check, int loadCase); // T_SV,i
float WarpingTorque(const HullGirderCheck& check, int loadCase);     // T_W,i
float Bimoment(const HullGirderCheck& check, int loadCase);          // B_i

// The unit results an occurrence holds: slot 1 the element that ends there,
// slot 2 the one that starts there. 0 for an occurrence the list lacks.
inline constexpr int UnitShear = 2;       // u_Q
inline constexpr int UnitSaintVenant = 3; // u_SV
inline constexpr int UnitWarping = 4;     // u_W
inline constexpr int UnitBimoment = 5;    // u_B
float UnitValue(const OccurrenceList& occurrences, int occurrence, int slot, int quantity, bool net);

// --- Common factors of a calculation point ----------------------------------

// The material ratio E_m / E_ref of a material whose type is above 1, else 1.
double ModulusRatio(const BsdRecord& bsd, int material);
// k of the material's yield stress.
double MaterialK(const BsdRecord& bsd, int material);

// The section the local stresses are taken on: the net one with factor 1
// when every net modulus kept 0.9 of the gross one, else the gross one with
// 1 / 0.9; the unit results follow the same choice.
struct SectionChoice
{
  const HullGirderResults* Properties = nullptr;
  double Factor = 1.0; // f_S
  bool Net = false;
};
SectionChoice ChooseSection(const GlobalResults& global);

// The combined hull girder loads of load case lc (1..4) with the factors of
// one safety factor group: M_h, M_s, the behaviour-code set M'_h, M'_s, the
// horizontal moment M_H and the vertical shear force Q.
struct CaseLoads
{
  double Hog = 0.0, Sag = 0.0;
  double Hog2 = 0.0, Sag2 = 0.0;
  double Horizontal = 0.0;
  double Shear = 0.0;
};
CaseLoads LoadsOfCase(const GlobalResults& global, const BsdRecord& bsd, int group, int lc);

// --- The procedures -----------------------------------------------------------

// SigmaX1 and Tau1 of `record` for load case kind lc (1..4). `side` is the
// stiffener's side flag that chooses its moment row.
void LocalCriteriaStresses(int lc, bool shearFlow, bool torsion, const BsdRecord& bsd, const EppCalcContext& context, bool side,
                           const GlobalResults& global, const OccurrenceList& occurrences, LoadCaseResult& record,
                           const RunOptions& options);

// The rule shear stress of plating that is closer to vertical than 20°.
float RuleShearStress(const BsdRecord& bsd, const EppCalcContext& context);

// σ(i, j): row i 1 hogging, 2 sagging; end j 1, 2. Mark i + 2 (j - 1) is
// set where a limit replaced the stress.
using BucklingTable = OneBased<OneBased<float, 2>, 2>;
using BucklingMarks = OneBased<bool, 4>;
void BucklingStresses(int lc, bool shearFlow, bool torsion, const BsdRecord& bsd, const EppCalcContext& context,
                      const OccurrenceList& occurrences, const GlobalResults& global, BucklingTable& sigma, float& tau,
                      const RunOptions& options, BucklingMarks& marks);

// The compressive stress of the ultimate check of stiffeners.
float UltimateCheckStress(int lc, bool torsion, const BsdRecord& bsd, const EppCalcContext& context, const GlobalResults& global,
                          const OccurrenceList& occurrences);

// Criteria 1 normal stress, 2 normal stress with torsion, 3 shear stress,
// 4 shear stress with torsion; always on the gross section.
float HullGirderCriterionStress(int criterion, const BsdRecord& bsd, const RuleRunResults& run, const EppCalcContext& context,
                                const OccurrenceList& occurrences);

// 1: 175 factor / k; 2: 175 / k; 3 and 4: 110 / k; any other: 0.
float AllowableHullGirderStress(int criterion, double k, double factor);

// The hull girder stress ranges of load cases 1..4 at the stiffener's (y, z).
void FatigueStressRanges(const RunOptions& options, const BsdRecord& bsd, const EppCalcContext& context, const GlobalResults& global,
                         float y, float z, OneBased<float, 4>& ranges);

} // namespace KespRule::CStresses

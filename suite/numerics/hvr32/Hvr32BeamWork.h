#pragma once
// The working data of one global ship-beam analysis, held in memory for the
// length of one call and freed with it, and the steps that fill it in
// order: the holds' elements (GPTRON), the output-point matrices (GPCARG),
// the equivalent nodal loads (GPLOAD), the solution (GPGLOB) and the local
// stresses (GPLOCA). Indices are 0-based here: station s, hold k, output
// abscissa p, load case c.

#include "Hvr32GlobalRecords.h"
#include "Hvr32HoldElement.h"
#include "Hvr32Section.h"
#include "NumText.h"

#include <array>
#include <span>
#include <vector>

namespace Hvr32 {
// One hold's element.
struct HoldWork
{
  int section = 0; // index into BeamWork::sections
  double x0 = 0.0, length = 0.0;
  TwistShape shape;
  Matrix14 rc; // stiffness in the coefficients
  Matrix14 t;  // coefficients from the nodal degrees of freedom
  int diagNode1 = 1, diagNode2 = 1;
  std::vector<TY_BeamLongGirder> longGirders;
  std::vector<TransverseGirder> transGirders;
};

// One output abscissa: its hold, its distance from the hold's aft station
// and the matrices that give the state from the hold's 14 nodal degrees of
// freedom (D(ξ)·T), the internal forces and the displacements from the
// state.
struct OutputPoint
{
  int hold = 0;
  double xi = 0.0;
  Matrix14 stateOfDofs;
  std::array<double, 8 * 14> forceMatrix{};
  std::array<double, 7 * 14> displacementMatrix{};
};

// The results of one load case.
struct LoadCaseResults
{
  std::vector<double> loads;         // equivalent nodal loads, 7 per station
  std::vector<Vector14> holdLoads;   // per hold: the equivalent nodal loads of the loads inside it
  std::vector<Vector14> state;       // per output abscissa: the clamped holds' own part, then the whole
  // Per output abscissa: the horizontal and vertical force and the torque
  // about the shear centre applied inside its hold between the aft station
  // and the abscissa (a concentrated load at the abscissa included).
  std::vector<std::array<double, 3>> appliedInHold;
  std::vector<double> displacements; // nodal, 7 per station
  std::vector<double> reactions;     // stiffness × displacements − loads
  std::vector<std::array<double, 8>> forces;      // per output abscissa
  std::vector<std::array<double, 7>> beamDisplacements; // per output abscissa
  // Per hold: corner A at the aft station (u, v, w), corner B at the fore
  // station, |d′ − d|, d.
  std::vector<std::array<double, 8>> diagonals;
  // Per hold, per transverse girder: its six end forces.
  std::vector<std::vector<std::array<double, 6>>> girderForces;
};

struct BeamWork
{
  std::vector<double> x;            // station abscissae
  std::vector<int> restraintCodes;  // 7 per station
  std::vector<SectionAnalysis> sections;
  std::vector<HoldWork> holds;
  std::vector<double> xOut;
  std::vector<OutputPoint> outputs;
  std::vector<LoadCaseResults> loadCases;

  int stationCount() const { return static_cast<int>(x.size()); }
};

// The section's internal forces (8 × 14, row-major) and displacements (7 ×
// 14) from the state.
std::array<double, 8 * 14> GSTRFO(const SectionConstants& s);
std::array<double, 7 * 14> GSTRDP(const SectionConstants& s);

// The hold of an abscissa: the hold whose aft station it has passed,
// the first before the first station, the last beyond the last station.
int holdOfAbscissa(const std::vector<double>& x, double xOut);

// The element of every hold: its regime and stiffness, T and its girders.
// Returns 1 after the message of the failing routine, else 0.
int GPTRON(BeamWork& work);

// The output-point matrices of every output abscissa.
void GPCARG(BeamWork& work);

// The equivalent nodal loads and the clamped holds' own state at the output
// abscissae of load case c of the model.
LoadCaseResults GPLOAD(const BeamWork& work, const TY_BeamModel& model, int loadCase);

// Failure codes of the global solution.
enum GlobalSolveFault : int
{
  GlobalSolveOk = 0,
  GlobalFactorisation = 1, // a pivot not positive
  GlobalSubstitution = 2,  // a zero diagonal
};

// Whether global degree of freedom d (0-based) is held: its restraint code
// asks, or it is the warping of a station where no hold has warping
// stiffness.
std::vector<bool> restrainedDofs(const BeamWork& work);

// Assembles, restrains, factorises and solves every load case of
// work.loadCases (filled by GPLOAD), then derives the results. Inside a
// hold the shear forces and the total torque are the hold's aft end forces
// less the loads applied since, so that they balance the loads whatever
// the twist shape of the hold; the pure torque is the one of the twist
// rate, the warping torque the rest. Returns a GlobalSolveFault.
int GPGLOB(BeamWork& work);

// The twelve local values at the three points of every element of a
// section (longitudinal displacement, normal stresses from axial force,
// vertical and horizontal bending and bimoment, their sum, transverse
// displacement, shear stresses from horizontal and vertical shear, pure and
// warping torsion, their sum), from the state interpolated at x between the
// output abscissae.
using LocalValues = std::array<double, 12>;
std::vector<std::array<LocalValues, 3>> GPLOCA(const BeamWork& work, const SectionAnalysis& section, double x,
                                               int loadCase);

// The whole analysis up to its results, in `work`: the input checked, the
// sections analysed, the holds' elements, the output-point matrices, the
// loads, the solution and the local stresses, each step's progress text
// shown. Returns 0, or 1 after the message box of a refused input or a
// failed step.
int analyseBeam(const TY_BeamModel& model, std::span<const TY_ThinWallSection> sections, const HvrGlobalInput& input,
                NumUtil::WindowHandle window, BeamWork& work);
} // namespace Hvr32

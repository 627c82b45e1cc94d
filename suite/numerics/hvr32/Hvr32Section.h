#pragma once
// The analysis of one thin-walled cross-section made of straight wall
// elements between numbered nodes: area and centroid, second moments, the
// warping function and shear centre, the Saint Venant and warping constants,
// the shear functions, the torsion centre that allows for the shear
// deformation of warping, the shear-flexibility integrals, and the unit
// response matrices at three points of every element. The section entry
// points and the global ship-beam analysis both work through it.
//
// Everything is computed in double precision. A SectionAnalysis is the whole
// working storage of one section: the caller owns it, nothing is kept
// between calls.

#include "Hvr32Records.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Hvr32 {
// Material constants of the section analysis (N/m² for the local analysis,
// kN/m² for the global one: the same numbers).
constexpr double YoungModulus = 206000000.0;
constexpr double ShearModulus = 79230776.0; // E / 2.6 as the single-precision value
// The unit Saint Venant stresses of the local analysis carry G / E: a real
// pure torque (G·J·θ') gives stresses through them once multiplied by E / G.
constexpr double SaintVenantTorqueFactor = YoungModulus / ShearModulus;
constexpr int TorsionCentreIterationLimit = 100;
constexpr double TorsionCentreTolerance = 0.001;

// A section as the analysis takes it. Node k and element k at index k - 1;
// element end nodes are numbers 1..nodeCount.
struct SectionGeometry
{
  bool halfSection = false; // one half, mirrored about y = 0
  std::vector<double> y, z, nodeArea;
  std::vector<int> node1, node2;
  std::vector<double> thickness;
  int iterationLimit = TorsionCentreIterationLimit;
  double tolerance = TorsionCentreTolerance;

  int nodeCount() const { return static_cast<int>(y.size()); }
  int elementCount() const { return static_cast<int>(node1.size()); }
};

// The section's constants. For a half section they are those of the whole
// section. Values named ...Rel are relative to the centroid; the others are
// absolute.
struct SectionConstants
{
  double A = 0.0;
  double yc = 0.0, zc = 0.0;
  double Iyy = 0.0, Izz = 0.0, Iyz = 0.0; // ∫ŷ² dA, ∫ẑ² dA, ∫ŷẑ dA about the centroid
  double ySRel = 0.0, zSRel = 0.0, yS = 0.0, zS = 0.0; // shear centre
  double J = 0.0;                    // Saint Venant torsion constant
  double Iw = 0.0;                   // warping constant about the shear centre
  double yTRel = 0.0, zTRel = 0.0, yT = 0.0, zT = 0.0; // torsion centre
  double IwRefined = 0.0;            // Iw': refined warping constant
  double kappa = 0.0;                // J / Iw' (1.0E38 without warping stiffness)
  double relativeChange = 0.0;       // ρ of the last torsion-centre iteration
  double Q8 = 0.0, Q4 = 0.0, Q0 = 0.0, Qyy = 0.0, Qyz = 0.0, Qzz = 0.0;
  double Kyy = 0.0, Kzz = 0.0, Kyz = 0.0; // shear-flexibility integrals
  double Pya = 0.0, Pza = 0.0, Ppp = 0.0, Cy = 0.0, Cz = 0.0; // secondary warping couplings
  double IwCorrected = 0.0;          // Iw*: corrected for the secondary warping
  double theta = 0.0;                // angle of the principal shear axes (1.0E38 when undefined)
  // True when the torsion-centre iteration ran; false when Saint Venant
  // stiffness dominates and the secondary warping function p is 0 all
  // along the wall (nodes and element interiors alike).
  bool secondaryWarping = false;
};

// Nodal functions of the section (per node) and element lengths.
struct SectionFunctions
{
  std::vector<double> omega;  // warping function, finally about the origin
  std::vector<double> u, v;   // shear functions for horizontal and vertical shear
  std::vector<double> omegaT; // warping function about the torsion centre
  std::vector<double> p;      // secondary warping function
  std::vector<double> r;      // κ·p + ωT
  std::vector<double> length; // per element
};

// The 5 × 14 response matrix at one point of an element: rows normal
// stress, shear stress, longitudinal, horizontal and vertical displacement;
// columns the fourteen generalised beam quantities. 1-based (row, column).
struct PointResponse
{
  std::array<double, 70> values{};
  double operator()(int row, int column) const { return values[(row - 1) + 5 * (column - 1)]; }
  double& operator()(int row, int column) { return values[(row - 1) + 5 * (column - 1)]; }
};

// Result codes of the section analysis.
enum SectionFault : int
{
  SectionOk = 0,
  ZeroLengthElement = 1,     // "LENGTH OF PART EQUAL ZERO"
  ZeroArea = 2,              // "GSSZAI (DIV. 0)"
  WarpingFactorisation = 3,  // "GSSZWN (CHOLESKY)"
  WarpingSolve = 4,          // "GSSZWN (BACK-SUB)"
  ShearFunctionSolve = 5,    // "GSSZVV (BACK-SUB)"
  IterationSolve = 6,        // "GSSZVW (BACK-SUB)"
  IterationLimit = 7,        // "GSSZVW (REPETITION)"
  NoTorsionCentre = 8,       // "GSSZVW (DARIRIV CENTER)"
};

struct SectionAnalysis
{
  SectionGeometry geometry;
  SectionConstants constants;
  SectionFunctions functions;
  // Per element: the response at its first node, its midpoint, its second node.
  std::vector<std::array<PointResponse, 3>> responses;
};

// The section characteristics (constants and functions) of the geometry
// held in the analysis. Returns a SectionFault.
int GSTRSZ(SectionAnalysis& analysis);

// GSTRSZ, then the response matrices of every element point. On a fault it
// shows the routine's message ("HVR32.DLL - <routine>: ERROR IN GSTRSZ...")
// and returns 1; else 0.
int GPUNSZ(SectionAnalysis& analysis);

// The 5 × 14 response matrix at a point (y, z) of element e (1-based) of
// an analysed section, and the interpolated functions it is made of.
struct PointFunctions
{
  double omegaT = 0.0, u = 0.0, v = 0.0, p = 0.0, m = 0.0;
  double dOmegaT = 0.0, du = 0.0, dv = 0.0, dp = 0.0; // derivatives along the element
};
PointFunctions GSPTIN(const SectionAnalysis& analysis, int element, double y, double z);
PointResponse GSPTRS(const SectionAnalysis& analysis, int element, double y, double z);
// The responses at the first node, the midpoint and the second node of
// every element of an analysed section.
void GPUNRS(SectionAnalysis& analysis);

// The message text (52 characters, blank-padded) of a fault of GSTRSZ
// reported by the named routine ("GPUNSZ" or "GPTGIR").
std::string sectionFaultText(std::string_view routine, int fault);

// Shows "HVR32.DLL - " and a 52-character text in the library's message box.
void GPMESS(std::string_view text);

// What is wrong with a section record before any work: counts beyond the
// limits, lists shorter than the counts, node numbers outside 1..NodeCount.
// Empty when the record can be analysed; otherwise a text naming the field
// and its index ("Elements(12).Node2 = 0 is outside 1..140").
std::string sectionRecordFault(const TY_ThinWallSection& section);

// The record taken into the analysis as the local analysis and the global
// analysis take it: coordinates, node areas and thicknesses unchanged. Only
// for a record sectionRecordFault accepts.
SectionGeometry geometryOfRecord(const TY_ThinWallSection& section);
} // namespace Hvr32

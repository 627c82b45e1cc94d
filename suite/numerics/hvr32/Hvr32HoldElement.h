#pragma once
// The beam element of one hold of the ship beam. Its displacement fields
// along the hold are written with 14 free coefficients c1..c14:
//   u = c1·x + c2, v = c3·x³ + c4·x² + c5·x + c6 (horizontal, of the torsion
//   centre), w = c7·x³ + ... + c10 (vertical), θ = c11·f1(x) + c12·f2(x) +
//   c13·x + c14,
// f1, f2 depending on the hold's torsion regime (12 cubic, 11 exponential,
// 13 no warping: θ = c11·x + c12). RC is the stiffness in those
// coefficients, T = M⁻¹ turns the 14 nodal degrees of freedom of the two
// ends (u, v, w, twist, two rotations, warping; aft end first) into them.
//
// The state of the beam at an abscissa has 14 components: u, v, w, θ, u′,
// v′, w′, θ′, v″, w″, θ″, v‴, w‴, θ‴.
//
// Everything in double precision; x runs from 0 at the aft station to L.

#include "Hvr32GlobalRecords.h"
#include "Hvr32Section.h"

#include <array>
#include <span>
#include <vector>

namespace Hvr32 {
constexpr int ElementDofs = 14;
// The material of the ship beam, kN/m².
namespace BeamMaterial {
constexpr double E = YoungModulus;
constexpr double G = ShearModulus;
} // namespace BeamMaterial
constexpr int StateSize = 14;

// A dense 14 × 14 matrix, (row, column) 1-based.
struct Matrix14
{
  std::array<double, 196> values{};
  double operator()(int r, int c) const { return values[static_cast<std::size_t>((r - 1) * 14 + (c - 1))]; }
  double& operator()(int r, int c) { return values[static_cast<std::size_t>((r - 1) * 14 + (c - 1))]; }
};
using Vector14 = std::array<double, 14>;

enum TorsionRegime : int
{
  ExponentialTwist = 11, // warping with an exponential twist
  CubicTwist = 12,       // warping stiffness dominant: cubic twist
  NoWarping = 13,        // St-Venant torsion alone
};

// Regime of a hold from λL, λ = √(κ·G/E).
int torsionRegime(double lambdaL);

// The twist shape of a hold: its regime and, for the exponential one, the
// length a = √(E/(G·κ)).
struct TwistShape
{
  int regime = CubicTwist;
  double a = 0.0;
};
TwistShape twistShape(const SectionConstants& section, double length);

// D(x): the state at x as a linear function of the coefficients.
Matrix14 stateMatrix(const TwistShape& shape, double x);

// q / d, and 0 when q is 0 (the warping couplings of a section without
// warping stiffness are all 0).
double coupledRatio(double q, double d);

// The warping degree of freedom ψ as a row on the state.
Vector14 warpingRow(const SectionConstants& s);
// The seven nodal degrees of freedom of a section (u, v, w and twist at the
// reference point, the two rotations, ψ) as rows on the state.
std::array<Vector14, 7> nodalRows(const SectionConstants& s);
// row · D: a row on the state turned into a row on the coefficients.
Vector14 onCoefficients(const Vector14& row, const Matrix14& d);

// The hold's stiffness in the coefficients (regime chosen here). Returns 1
// when the section has neither warping nor torsional stiffness, else 0.
int GSTRRC(const SectionConstants& s, double length, TwistShape& shape, Matrix14& rc);

// Inverts the n × n matrix a (row-major) in place by Gauss–Jordan
// elimination with complete pivoting and gives its determinant. Stops with
// determinant 0, returning 1, when no remaining element exceeds 1.0E-20 in
// absolute value.
int invertCompletePivot(std::vector<double>& a, int n, double& determinant);

// T = M⁻¹. Returns 1 when M is singular.
int GSTRTT(const TwistShape& shape, const SectionConstants& s, double length, Matrix14& t);

// Adds the hold's longitudinal girders (bars along the hold) to RC; in a
// half section each girder also stands mirrored at -y.
void GSTRLG(const TwistShape& shape, bool halfSection, const SectionConstants& s, double length,
            std::span<const TY_BeamLongGirder> girders, Matrix14& rc);

// A transverse girder at the hold's fore station: its section end nodes
// (1-based), inertia, shear area, torsion constant and coefficient; KB (6 ×
// 14, row-major) gives its six end forces from the state there.
struct TransverseGirder
{
  int node1 = 0, node2 = 0;
  double inertia = 0.0, shearArea = 0.0, torsionConstant = 0.0, coefficient = 0.0;
  std::array<double, 6 * 14> forceMatrix{};
};

// The girder's 6 × 6 stiffness (row-major): each end's displacement along
// the ship, bending rotation and twist, over the span.
std::array<double, 36> transverseGirderStiffness(const TransverseGirder& girder, double span);

// Adds the transverse girders at x = L to RC and fills their force matrices.
// Returns 1 when a girder has zero span, else 0.
int GSTRIT(const TwistShape& shape, const SectionAnalysis& section, double length,
           std::vector<TransverseGirder>& girders, Matrix14& rc);
} // namespace Hvr32

/*
 * Builds the stiffness of one hold in its 14 free coefficients and the matrix that turns nodal
 * displacements into those coefficients. GSTRRC comes first: it picks the twist shape, clears RC
 * and sets the thin-walled terms. GSTRLG and GSTRIT then add girders to that same RC, so they need
 * its shape and must not run before it. GSTRTT needs the shape but not RC. The common path is a
 * row on the state, multiplied by D(x) in onCoefficients to become a row on the coefficients;
 * stiffness is then added as BᵀKB.
 */
#include "Hvr32HoldElement.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Hvr32 {
namespace {
using BeamMaterial::E;
using BeamMaterial::G;

// The limits of the regime choice and of the torsional stiffness are the
// single-precision constants the torsion program's results were made with.
constexpr double SmallTorsionStiffness = static_cast<double>(5.0e-5f);
constexpr double PivotLimit = static_cast<double>(1.0e-20f);

// Overwrites both mirrored entries instead of adding to them, so it suits the first filling of RC
// and not the girder terms that follow.
void setSymmetric(Matrix14& m, int r, int c, double value)
{
  m(r, c) = value;
  m(c, r) = value;
}

// RC += Bᵀ·K·B for B (m × 14, row-major) and K (m × m, row-major).
void addCongruent(Matrix14& rc, const std::vector<double>& b, const std::vector<double>& k, int m)
{
  // K·B is formed once and then multiplied by Bᵀ. The zero tests in both passes skip work, as most
  // rows of B are sparse.
  std::vector<double> kb(static_cast<std::size_t>(m * 14), 0.0);
  for (int i = 0; i < m; ++i)
    for (int l = 0; l < m; ++l) {
      const double kil = k[static_cast<std::size_t>(i * m + l)];
      if (kil == 0.0)
        continue;
      for (int j = 0; j < 14; ++j)
        kb[static_cast<std::size_t>(i * 14 + j)] += kil * b[static_cast<std::size_t>(l * 14 + j)];
    }
  for (int i = 0; i < m; ++i)
    for (int r = 1; r <= 14; ++r) {
      const double bir = b[static_cast<std::size_t>(i * 14 + r - 1)];
      if (bir == 0.0)
        continue;
      for (int c = 1; c <= 14; ++c)
        rc(r, c) += bir * kb[static_cast<std::size_t>(i * 14 + c - 1)];
    }
}
} // namespace

int torsionRegime(double lambdaL)
{
  // Testing the small values first also keeps zero away from the division below. For example, λL =
  // 0.2 is cubic, 5 gives 1/5 = 0.2 and stays exponential, and 12 gives 0.083 and drops warping.
  if (lambdaL <= 0.2)
    return CubicTwist;
  if (1.0 / lambdaL <= 0.095)
    return NoWarping;
  return ExponentialTwist;
}

// Since λ = 1/a, λL equals L/a. A κ of 0 lands in the cubic regime, so the division by κ is not
// reached; outside the exponential regime a stays 0 and must not be used as a length.
TwistShape twistShape(const SectionConstants& s, double length)
{
  TwistShape shape;
  shape.regime = torsionRegime(std::sqrt(s.kappa * G / E) * length);
  if (shape.regime == ExponentialTwist)
    shape.a = std::sqrt(E / (G * s.kappa));
  return shape;
}

double coupledRatio(double q, double d)
{
  return q == 0.0 ? 0.0 : q / d;
}

Vector14 warpingRow(const SectionConstants& s)
{
  Vector14 psi{};
  // Indices are one below the state numbers: 7 is θ′, 13 is θ‴, 11 is v‴ and 12 is w‴. When the P
  // couplings are 0, ψ reduces to θ′.
  psi[7] = 1.0 - coupledRatio(s.kappa * s.Ppp, s.IwCorrected);
  psi[13] = coupledRatio(E * s.Ppp, G * s.IwCorrected);
  psi[11] = -coupledRatio(E * s.Pya, G * s.IwCorrected);
  psi[12] = -coupledRatio(E * s.Pza, G * s.IwCorrected);
  return psi;
}

std::array<Vector14, 7> nodalRows(const SectionConstants& s)
{
  std::array<Vector14, 7> n{};
  n[0][0] = 1.0;
  n[1][1] = 1.0;
  // The torsion centre moves by v and w, so a twist θ shifts the reference point by zT·θ
  // horizontally and by -yT·θ vertically.
  n[1][3] = s.zT;
  n[2][2] = 1.0;
  n[2][3] = -s.yT;
  n[3][3] = 1.0;
  n[4][6] = -1.0;
  n[4][12] = -coupledRatio(E * s.Kzz, G * s.Izz);
  n[4][7] = -(s.yS - s.yT);
  n[4][13] = coupledRatio(E * s.Pza, G * s.Izz);
  n[5][5] = 1.0;
  n[5][11] = coupledRatio(E * s.Kyy, G * s.Iyy);
  n[5][7] = -(s.zS - s.zT);
  n[5][13] = -coupledRatio(E * s.Pya, G * s.Iyy);
  n[6] = warpingRow(s);
  return n;
}

Vector14 onCoefficients(const Vector14& row, const Matrix14& d)
{
  Vector14 out{};
  for (int i = 1; i <= 14; ++i) {
    if (row[static_cast<std::size_t>(i - 1)] == 0.0)
      continue;
    for (int j = 1; j <= 14; ++j)
      out[static_cast<std::size_t>(j - 1)] += row[static_cast<std::size_t>(i - 1)] * d(i, j);
  }
  return out;
}

// Columns 1-2 belong to u, 3-6 to v, 7-10 to w and 11-14 to θ. GSTRRC writes its integrals for
// exactly these shape functions, so a change of function or column order here must be made there
// too.
Matrix14 stateMatrix(const TwistShape& shape, double x)
{
  Matrix14 d;
  d(1, 1) = x;
  d(1, 2) = 1.0;
  d(5, 1) = 1.0;
  // A cubic x³, x², x, 1 and its three derivatives, in the rows of the
  // function and of its derivatives.
  const auto cubic = [&d, x](std::array<int, 4> rows, int column) {
    d(rows[0], column) = x * x * x;
    d(rows[0], column + 1) = x * x;
    d(rows[0], column + 2) = x;
    d(rows[0], column + 3) = 1.0;
    d(rows[1], column) = 3.0 * x * x;
    d(rows[1], column + 1) = 2.0 * x;
    d(rows[1], column + 2) = 1.0;
    d(rows[2], column) = 6.0 * x;
    d(rows[2], column + 1) = 2.0;
    d(rows[3], column) = 6.0;
  };
  cubic({2, 6, 9, 12}, 3);
  cubic({3, 7, 10, 13}, 7);
  switch (shape.regime) {
  case CubicTwist:
    cubic({4, 8, 11, 14}, 11);
    break;
  case ExponentialTwist: {
    const double a = shape.a;
    const double ep = std::exp(x / a), em = std::exp(-x / a);
    // The factor a² makes the second derivative plain exp(±x/a), which is why row 11 holds ep and
    // em unscaled.
    d(4, 11) = a * a * ep;
    d(4, 12) = a * a * em;
    d(4, 13) = x;
    d(4, 14) = 1.0;
    d(8, 11) = a * ep;
    d(8, 12) = -a * em;
    d(8, 13) = 1.0;
    d(11, 11) = ep;
    d(11, 12) = em;
    d(14, 11) = ep / a;
    d(14, 12) = -em / a;
    break;
  }
  default:
    // Twist is linear here, so θ″ and θ‴ are zero and columns 13 and 14 stay empty; GSTRTT leaves
    // them out for that reason.
    d(4, 11) = x;
    d(4, 12) = 1.0;
    d(8, 11) = 1.0;
    break;
  }
  return d;
}

int GSTRRC(const SectionConstants& s, double L, TwistShape& shape, Matrix14& rc)
{
  rc = Matrix14{};
  // Both values must be small for a refusal. RC is then all zero and shape keeps what the caller
  // had in it.
  if (s.IwRefined < SmallTorsionStiffness && s.kappa < SmallTorsionStiffness)
    return 1;
  shape = twistShape(s, L);
  const double EG = E / G;
  // Rows 2, 5, 6, 9 and 10 stay zero, and so does the constant twist term, because those
  // coefficients move the hold as a rigid body and store no energy.
  setSymmetric(rc, 1, 1, E * s.A * L);
  // The first part is the integral of E·Iyy·v″² with v″ = 6x; for L = 3, 36·3·(9/3) = 324, the
  // same as 36·27/3. The second part comes from the constant v‴ = 6.
  setSymmetric(rc, 3, 3, 36.0 * E * L * (L * L / 3.0 * s.Iyy + EG * s.Kyy));
  setSymmetric(rc, 3, 4, 6.0 * E * L * L * s.Iyy);
  setSymmetric(rc, 4, 4, 4.0 * E * L * s.Iyy);
  setSymmetric(rc, 7, 7, 36.0 * E * L * (L * L / 3.0 * s.Izz + EG * s.Kzz));
  setSymmetric(rc, 7, 8, 6.0 * E * L * L * s.Izz);
  setSymmetric(rc, 8, 8, 4.0 * E * L * s.Izz);
  const double GJ = G * s.J;
  const double Iw = s.IwCorrected;
  if (shape.regime == CubicTwist) {
    // The factor 1.8 is the integral of (3x²)², 9/5·L⁵, from the St-Venant term; the 1.5 and 4/3
    // below come from the other products of 3x² and 2x in the same way.
    setSymmetric(rc, 11, 11, 1.8 * GJ * std::pow(L, 5) + 36.0 * E * L * (L * L / 3.0 * Iw + EG * s.Ppp));
    setSymmetric(rc, 11, 12, 1.5 * GJ * std::pow(L, 4) + 6.0 * E * L * L * Iw);
    setSymmetric(rc, 12, 12, 4.0 / 3.0 * GJ * L * L * L + 4.0 * E * L * Iw);
    setSymmetric(rc, 11, 13, GJ * L * L * L);
    setSymmetric(rc, 12, 13, GJ * L * L);
    setSymmetric(rc, 13, 13, GJ * L);
    // Couplings of the secondary warping with the two bendings.
    const auto coupling = [&](int row, double C, double P) {
      setSymmetric(rc, row, 11, -36.0 * E * L * (L * L / 3.0 * C + EG * P));
      setSymmetric(rc, row, 12, -6.0 * E * L * L * C);
      setSymmetric(rc, row + 1, 11, -6.0 * E * L * L * C);
      setSymmetric(rc, row + 1, 12, -4.0 * E * L * C);
    };
    coupling(3, s.Cy, s.Pya);
    coupling(7, s.Cz, s.Pza);
  } else if (shape.regime == ExponentialTwist) {
    const double a = shape.a;
    // This regime is entered with L/a between 0.2 and about 10.5, so p stays below about 4E4 and
    // the exponentials cannot overflow.
    const double p = std::exp(L / a), q = std::exp(-L / a);
    const double secondary = E * E / (G * a * a) * s.Ppp;
    // θ′, θ″ and θ‴ of one exponential differ just by powers of a, so St-Venant, warping and
    // secondary parts share one integral. In the mixed term 11-12 the exponentials cancel, leaving
    // a factor L, and the odd derivatives change sign.
    const double S = GJ * a * a + E * Iw + secondary;
    setSymmetric(rc, 11, 11, (p * p - 1.0) * (a / 2.0) * S);
    setSymmetric(rc, 11, 12, (E * Iw - GJ * a * a - secondary) * L);
    setSymmetric(rc, 12, 12, -(q * q - 1.0) * (a / 2.0) * S);
    setSymmetric(rc, 11, 13, (p - 1.0) * a * a * GJ);
    setSymmetric(rc, 12, 13, (q - 1.0) * a * a * GJ);
    setSymmetric(rc, 13, 13, GJ * L);
    const auto coupling = [&](int row, double C, double P) {
      setSymmetric(rc, row, 11, -6.0 * E * (((L / a - 1.0) * p + 1.0) * a * a * C + (p - 1.0) * EG * P));
      setSymmetric(rc, row, 12, 6.0 * E * (((L / a + 1.0) * q - 1.0) * a * a * C - (q - 1.0) * EG * P));
      setSymmetric(rc, row + 1, 11, -(p - 1.0) * 2.0 * E * a * C);
      setSymmetric(rc, row + 1, 12, (q - 1.0) * 2.0 * E * a * C);
    };
    coupling(3, s.Cy, s.Pya);
    coupling(7, s.Cz, s.Pza);
  } else {
    // With θ′ = c11 constant, St-Venant torsion is the one twist term left, and the couplings with
    // bending vanish along with θ″ and θ‴.
    setSymmetric(rc, 11, 11, GJ * L);
  }
  return 0;
}

// Works on a itself, so the original matrix is lost, and after a return of 1 it is left partly
// reduced. As an example, rows (0, 2) and (4, 0) pivot on 4 after a row swap, then on 2; the
// determinant is -1·4·2 = -8 and the restored inverse has rows (0, 0.25) and (0.5, 0).
int invertCompletePivot(std::vector<double>& a, int n, double& determinant)
{
  const auto at = [&a, n](int r, int c) -> double& { return a[static_cast<std::size_t>(r * n + c)]; };
  std::vector<int> used(static_cast<std::size_t>(n), 0), pivotRow(static_cast<std::size_t>(n)),
    pivotColumn(static_cast<std::size_t>(n));
  determinant = 1.0;
  for (int step = 0; step < n; ++step) {
    // The largest element of the rows and columns not yet pivoted.
    double largest = -1.0;
    int row = 0, column = 0;
    for (int r = 0; r < n; ++r) {
      if (used[static_cast<std::size_t>(r)])
        continue;
      for (int c = 0; c < n; ++c)
        if (!used[static_cast<std::size_t>(c)] && std::abs(at(r, c)) > largest) {
          largest = std::abs(at(r, c));
          row = r;
          column = c;
        }
    }
    // The limit is absolute, not relative to the size of the entries, so the scaling of the matrix
    // affects what counts as singular.
    if (largest <= PivotLimit) {
      determinant = 0.0;
      return 1;
    }
    // One flag serves for the row and the column, since the interchange below moves the pivot row
    // to the index of its column.
    used[static_cast<std::size_t>(column)] = 1;
    // The pivot is brought onto the diagonal by a row interchange; the
    // column interchanges are undone at the end.
    if (row != column) {
      for (int c = 0; c < n; ++c)
        std::swap(at(row, c), at(column, c));
      determinant = -determinant;
    }
    pivotRow[static_cast<std::size_t>(step)] = row;
    pivotColumn[static_cast<std::size_t>(step)] = column;
    const double pivot = at(column, column);
    determinant *= pivot;
    // Writing 1 before the division leaves 1/pivot in this place, so the inverse grows inside a
    // without a second matrix. Setting the factor's place to 0 before the subtraction below does
    // the same for the other rows.
    at(column, column) = 1.0;
    for (int c = 0; c < n; ++c)
      at(column, c) /= pivot;
    for (int r = 0; r < n; ++r) {
      if (r == column)
        continue;
      const double factor = at(r, column);
      if (factor == 0.0)
        continue;
      at(r, column) = 0.0;
      for (int c = 0; c < n; ++c)
        at(r, c) -= at(column, c) * factor;
    }
  }
  // Swapping rows of a matrix swaps the same columns of its inverse. They must be undone last to
  // first, because later swaps acted on already swapped rows.
  for (int step = n - 1; step >= 0; --step) {
    const int r = pivotRow[static_cast<std::size_t>(step)], c = pivotColumn[static_cast<std::size_t>(step)];
    if (r != c)
      for (int k = 0; k < n; ++k)
        std::swap(at(k, r), at(k, c));
  }
  return 0;
}

int GSTRTT(const TwistShape& shape, const SectionConstants& s, double L, Matrix14& t)
{
  t = Matrix14{};
  // Without warping the element has 12 coefficients and 6 degrees of
  // freedom per end.
  const bool warping = shape.regime != NoWarping;
  const int dofs = warping ? 7 : 6;
  const int n = 2 * dofs;
  const auto rows = nodalRows(s);
  // Each row of M is one nodal degree of freedom written in the coefficients, first at x = 0 and
  // then at x = L. Leaving out ψ at both ends matches the two unused coefficients and keeps M
  // square.
  std::vector<double> m(static_cast<std::size_t>(n * n), 0.0);
  for (int end = 0; end < 2; ++end) {
    const Matrix14 d = stateMatrix(shape, end == 0 ? 0.0 : L);
    for (int dof = 0; dof < dofs; ++dof) {
      const Vector14 row = onCoefficients(rows[static_cast<std::size_t>(dof)], d);
      for (int j = 0; j < n; ++j)
        m[static_cast<std::size_t>((end * dofs + dof) * n + j)] = row[static_cast<std::size_t>(j)];
    }
  }
  double determinant = 0.0;
  // The second test also catches a product of small pivots that underflows to 0 although each one
  // passed the limit.
  if (invertCompletePivot(m, n, determinant) != 0 || determinant == 0.0)
    return 1;
  // Element degree of freedom of column j of the inverse: the warping
  // columns 7 and 14 stay empty without warping.
  const auto dofOfColumn = [dofs](int j) { return j < dofs ? j + 1 : j - dofs + 8; };
  // Rows of T are coefficients and columns are nodal degrees of freedom. With 6 per end, column 6
  // of the inverse goes to degree 8, the first of the fore end.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      t(i + 1, dofOfColumn(j)) = m[static_cast<std::size_t>(i * n + j)];
  return 0;
}

void GSTRLG(const TwistShape& shape, bool halfSection, const SectionConstants& s, double L,
            std::span<const TY_BeamLongGirder> girders, Matrix14& rc)
{
  const Matrix14 d0 = stateMatrix(shape, 0.0), dL = stateMatrix(shape, L);
  for (const TY_BeamLongGirder& girder : girders) {
    // The bar acts as one spring between the two stations, so just the difference of its end
    // displacements counts. For a pure stretch c1 the elongation is L, which adds
    // E·Area·Efficiency·L, the same form as the section's own term.
    const double k = E * girder.Area * girder.Efficiency / L;
    for (int side = 0; side < (halfSection ? 2 : 1); ++side) {
      // The axial displacement of the girder's fibre, without warping.
      Vector14 b{};
      b[0] = 1.0;
      b[5] = s.yc - (side == 0 ? girder.Y : -girder.Y);
      b[6] = s.zc - girder.Z;
      const Vector14 r0 = onCoefficients(b, d0), rL = onCoefficients(b, dL);
      std::vector<double> elongation(14);
      for (std::size_t j = 0; j < 14; ++j)
        elongation[j] = rL[j] - r0[j];
      addCongruent(rc, elongation, {k}, 1);
    }
  }
}

std::array<double, 36> transverseGirderStiffness(const TransverseGirder& girder, double S)
{
  // Shear flexibility relative to bending; a shear area of 0 means no shear deformation, not an
  // infinitely soft girder. It is taken from the full inertia, before the coefficient reduces it.
  const double phi = girder.shearArea > 0.0 ? 12.0 * E * girder.inertia / (G * girder.shearArea * S * S) : 0.0;
  const double Ie = girder.coefficient * girder.inertia / (1.0 + phi);
  std::array<double, 36> k{};
  const auto set = [&k](int r, int c, double v) {
    k[static_cast<std::size_t>((r - 1) * 6 + c - 1)] = v;
    k[static_cast<std::size_t>((c - 1) * 6 + r - 1)] = v;
  };
  // Components run displacement, rotation, twist at the first end, then the same at the second.
  // With phi = 0 the rotation terms are the usual 4 and 2; with phi = 2 they become 6/3 = 2 and 0,
  // so no moment carries over.
  const double shear = 12.0 * E * Ie / (S * S * S), moment = 6.0 * E * Ie / (S * S);
  set(1, 1, shear);
  set(4, 4, shear);
  set(1, 4, -shear);
  set(1, 2, -moment);
  set(1, 5, -moment);
  set(2, 4, moment);
  set(4, 5, moment);
  set(2, 2, (4.0 + phi) * E * Ie / S);
  set(5, 5, (4.0 + phi) * E * Ie / S);
  set(2, 5, (2.0 - phi) * E * Ie / S);
  // The coefficient scales bending and shear but not this torsional term.
  const double twist = G * girder.torsionConstant / S;
  set(3, 3, twist);
  set(6, 6, twist);
  set(3, 6, -twist);
  return k;
}

int GSTRIT(const TwistShape& shape, const SectionAnalysis& section, double L, std::vector<TransverseGirder>& girders,
           Matrix14& rc)
{
  const SectionGeometry& g = section.geometry;
  const SectionConstants& s = section.constants;
  const std::vector<double>& r = section.functions.r;
  // Gradients of r at a node, from the elements that end there.
  const auto gradient = [&](int node) {
    double ny = 0.0, dy = 0.0, nz = 0.0, dz = 0.0;
    for (int e = 0; e < g.elementCount(); ++e) {
      const int a = g.node1[static_cast<std::size_t>(e)], b = g.node2[static_cast<std::size_t>(e)];
      if (a != node && b != node)
        continue;
      const auto ia = static_cast<std::size_t>(a - 1), ib = static_cast<std::size_t>(b - 1);
      const double Dy = g.y[ib] - g.y[ia], Dz = g.z[ib] - g.z[ia], Dr = r[ib] - r[ia];
      const double l2 = Dy * Dy + Dz * Dz;
      const double t = g.thickness[static_cast<std::size_t>(e)];
      // Each element's slope Dr·Dy/l2 is weighted by t·Dy²/l2, so plates lying along y dominate
      // the y gradient. One horizontal element with Dy = 2 and Dr = 6 gives 3t/t = 3, and its z
      // gradient falls to 0 through the replaced divisor.
      ny += t * Dy * Dy * Dy * Dr / (l2 * l2);
      dy += t * Dy * Dy / l2;
      nz += t * Dz * Dz * Dz * Dr / (l2 * l2);
      dz += t * Dz * Dz / l2;
    }
    return std::pair{ny / (dy == 0.0 ? 1.0 : dy), nz / (dz == 0.0 ? 1.0 : dz)};
  };
  struct End
  {
    double y, z, r, gy, gz;
  };
  const Vector14 psi = warpingRow(s);
  const Matrix14 dL = stateMatrix(shape, L);
  for (TransverseGirder& girder : girders) {
    const auto n1 = static_cast<std::size_t>(girder.node1 - 1);
    const auto [gy1, gz1] = gradient(girder.node1);
    End first{g.y[n1], g.z[n1], r[n1], gy1, gz1};
    End second{};
    if (g.halfSection) {
      // The mirrored end lies at -y, where r changes sign. The y gradient keeps its sign because
      // both r and y flip, while the z gradient reverses; node2 is not read in this case.
      second = {-first.y, first.z, -first.r, first.gy, -first.gz};
    } else {
      const auto n2 = static_cast<std::size_t>(girder.node2 - 1);
      const auto [gy2, gz2] = gradient(girder.node2);
      second = {g.y[n2], g.z[n2], r[n2], gy2, gz2};
    }
    // The span is measured in y alone, so two ends one above the other count as zero span. On this
    // return RC already contains the girders handled before.
    const double span = std::abs(first.y - second.y);
    if (span == 0.0)
      return 1;
    // The stiffness signs need the first end at the smaller y: a common rotation v′ then moves the
    // second end by -span·v′ relative to the first and causes no force. End forces 1 to 3
    // therefore belong to the smaller y, whichever node was named first.
    if (second.y < first.y)
      std::swap(first, second);
    // Rows on the state: each end's displacement along the ship, rotation
    // about the vertical axis and twist about the girder's axis.
    std::vector<double> b(6 * 14, 0.0);
    for (int e = 0; e < 2; ++e) {
      const End& end = e == 0 ? first : second;
      double* along = &b[static_cast<std::size_t>((3 * e) * 14)];
      double* rotation = along + 14;
      double* twist = along + 28;
      along[0] = 1.0;
      along[5] += s.yc - end.y;
      along[6] += s.zc - end.z;
      // Half the difference of two slopes: that of the lateral motion along the ship, and that of
      // the warping displacement across the section, with ψ standing for θ′. The twist factor
      // below is built the same way in z.
      const double rotationPsi = -(end.gy + end.z - s.zT) / 2.0;
      const double twistPsi = (end.gz - end.y + s.yT) / 2.0;
      for (std::size_t j = 0; j < 14; ++j) {
        along[j] += end.r * psi[j];
        rotation[j] += rotationPsi * psi[j];
        twist[j] += twistPsi * psi[j];
      }
      rotation[5] += 1.0;
      twist[6] -= 1.0;
    }
    const std::array<double, 36> k = transverseGirderStiffness(girder, span);
    // K·B, the end forces from the state.
    girder.forceMatrix.fill(0.0);
    // This product stays on the state, so it can be applied to a state at the fore station; the
    // stiffness added below needs B·D(L) instead, hence the separate bd.
    for (int i = 0; i < 6; ++i)
      for (int l = 0; l < 6; ++l)
        for (int j = 0; j < 14; ++j)
          girder.forceMatrix[static_cast<std::size_t>(i * 14 + j)] +=
            k[static_cast<std::size_t>(i * 6 + l)] * b[static_cast<std::size_t>(l * 14 + j)];
    std::vector<double> bd(6 * 14, 0.0);
    for (int i = 0; i < 6; ++i) {
      Vector14 row{};
      std::copy_n(b.begin() + i * 14, 14, row.begin());
      const Vector14 onC = onCoefficients(row, dL);
      std::copy(onC.begin(), onC.end(), bd.begin() + i * 14);
    }
    addCongruent(rc, bd, std::vector<double>(k.begin(), k.end()), 6);
  }
  return 0;
}
} // namespace Hvr32

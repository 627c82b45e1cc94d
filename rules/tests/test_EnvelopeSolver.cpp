// The sparse matrix of the wall graph and its direct envelope solution:
// products that sum as the dense ones do, solutions that agree with the dense
// LU solver, singular systems refused, and an envelope (memory and work) that
// grows in proportion to a chain of cells, not with its square.

#include "EnvelopeSolver.h"
#include "NumericalRoutines.h"
#include "SparseMatrix.h"

#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <random>
#include <tuple>

using VecMat::EnvelopeSolver;
using VecMat::Matrix;
using VecMat::SparseMatrix;
using VecMat::Vector;

namespace
{
struct Edge
{
  std::uint32_t i, j;
  double conductance;
};

// A ladder of cells, as the double hull of a section: two rails of
// cells + 1 nodes joined at each step by a rung; conductances vary.
std::vector<Edge> ladder(std::uint32_t cells, std::mt19937& random)
{
  std::uniform_real_distribution<double> c(0.01, 50.0);
  std::vector<Edge> edges;
  for (std::uint32_t k = 0; k <= cells; ++k) {
    edges.push_back({2 * k, 2 * k + 1, c(random)});
    if (k < cells) {
      edges.push_back({2 * k, 2 * k + 2, c(random)});
      edges.push_back({2 * k + 1, 2 * k + 3, c(random)});
    }
  }
  return edges;
}

// A tree: each node hangs on an earlier one.
std::vector<Edge> tree(std::uint32_t nodes, std::mt19937& random)
{
  std::uniform_real_distribution<double> c(0.001, 10.0);
  std::vector<Edge> edges;
  for (std::uint32_t k = 1; k < nodes; ++k)
    edges.push_back({std::uint32_t(random() % k), k, c(random)});
  return edges;
}

std::uint32_t nodeCount(const std::vector<Edge>& edges)
{
  std::uint32_t n = 0;
  for (const Edge& e : edges)
    n = std::max({n, e.i + 1, e.j + 1});
  return n;
}

// The weighted graph Laplacian, sparse and dense, assembled link by link.
void laplacian(const std::vector<Edge>& edges, SparseMatrix& sparse, Matrix<double>& dense, bool finish = true)
{
  for (const Edge& e : edges) {
    for (auto [i, j, v] : {std::tuple{e.i, e.i, e.conductance}, {e.j, e.j, e.conductance}, {e.i, e.j, -e.conductance},
                           {e.j, e.i, -e.conductance}}) {
      sparse.add(i, j, v);
      dense(i, j) += v;
    }
  }
  if (finish)
    sparse.finish();
}

// The dense solution with the pinned node's row and column replaced by
// the identity.
Vector<double> denseSolution(Matrix<double> K, Vector<double> b, std::uint32_t pinned)
{
  for (std::uint32_t k = 0; k < K.rows(); ++k)
    K(pinned, k) = K(k, pinned) = 0.0;
  K(pinned, pinned) = 1.0;
  b[pinned] = 0.0;
  Vector<long> indx(K.rows(), 0);
  double d = 0.0;
  ludcmp(K, indx, d);
  lubksb(K, indx, b);
  return b;
}

Vector<double> randomVector(std::uint32_t n, std::mt19937& random)
{
  std::uniform_real_distribution<double> v(-1.0, 1.0);
  Vector<double> b(n);
  for (std::uint32_t i = 0; i < n; ++i)
    b[i] = v(random);
  return b;
}
} // namespace

TEST(SparseMatrix, ProductSumsAsTheDenseOneUnderEitherRounding)
{
  std::mt19937 random(7);
  const std::vector<Edge> edges = ladder(40, random);
  const std::uint32_t n = nodeCount(edges);
  for (int mode : {FE_TONEAREST, FE_UPWARD}) {
    std::fesetround(mode);
    SparseMatrix sparse(n);
    Matrix<double> dense(n, n, 0.0);
    laplacian(edges, sparse, dense, false);
    // Second contributions on the diagonal after the links, as the lumped
    // areas come.
    for (std::uint32_t i = 0; i < n; i += 3) {
      sparse.add(i, i, 0.1 * i + 1e-3);
      dense(i, i) += 0.1 * i + 1e-3;
    }
    sparse.finish();
    const Vector<double> x = randomVector(n, random);
    const Vector<double> ys = VecMat::MatMult(sparse, x), yd = VecMat::MatMult(dense, x);
    for (std::uint32_t i = 0; i < n; ++i)
      EXPECT_EQ(ys[i], yd[i]) << "row " << i << " rounding " << mode;
    EXPECT_EQ(sparse.nonZeros(), std::size_t(n) + 2 * edges.size());
    EXPECT_EQ(sparse(0, 1), dense(0, 1));
    EXPECT_EQ(sparse(3, 3), dense(3, 3));
    EXPECT_EQ(sparse(0, n - 1), 0.0);
  }
  std::fesetround(FE_TONEAREST);
}

TEST(SparseMatrix, RefusesMisuse)
{
  SparseMatrix m(2);
  const std::string vecmat = "VecMat run-time Error:";
  EXPECT_EQ(thrownText([&] { m.add(2, 0, 1.0); }), vecmat + "Index out of range in SparseMatrix::add.");
  EXPECT_EQ(thrownText([&] { m(0, 0); }), vecmat + "Sparse matrix read before it was finished.");
  m.add(0, 0, 1.0);
  m.finish();
  EXPECT_EQ(thrownText([&] { m.add(1, 1, 1.0); }), vecmat + "Entry added to a finished sparse matrix.");
  EXPECT_EQ(thrownText([&] { VecMat::MatMult(m, Vector<double>(3, 0.0)); }), vecmat + "Size mismatch error in MatMult() function.");
}

TEST(EnvelopeSolver, AgreesWithTheDenseSolverOnPinnedGraphs)
{
  std::mt19937 random(11);
  struct Case
  {
    const char* name;
    std::vector<Edge> edges;
    std::uint32_t pinned;
  };
  // A link of no conductance (a plate across a hole) stores entries of 0,
  // which join nothing.
  std::vector<Edge> withHole = ladder(30, random);
  withHole.push_back({0, 61, 0.0});
  const Case cases[] = {{"ladder", ladder(60, random), 0},      {"ladder pinned inside", ladder(25, random), 17},
                        {"tree", tree(150, random), 3},          {"single link", {{0, 1, 2.5}}, 1},
                        {"ladder with a hole", withHole, 5}};
  for (const Case& c : cases) {
    const std::uint32_t n = nodeCount(c.edges);
    SparseMatrix K(n);
    Matrix<double> dense(n, n, 0.0);
    laplacian(c.edges, K, dense);
    std::vector<bool> unknown(n, true);
    unknown[c.pinned] = false;
    const EnvelopeSolver solver(K, unknown);
    const Vector<double> b = randomVector(n, random);
    Vector<double> x = b.copy();
    solver.solve(x);
    const Vector<double> expected = denseSolution(dense.copy(), b.copy(), c.pinned);
    double scale = 0.0;
    for (std::uint32_t i = 0; i < n; ++i)
      scale = std::max(scale, std::fabs(expected[i]));
    for (std::uint32_t i = 0; i < n; ++i)
      EXPECT_NEAR(x[i], expected[i], 1e-11 * scale) << c.name << " node " << i;
    EXPECT_EQ(x[c.pinned], 0.0) << c.name;
  }
}

TEST(EnvelopeSolver, RowsNotSolvedForAreHeldAtZero)
{
  // A chain 0-1-2-3 with the ends fixed: the middle follows from b alone.
  SparseMatrix K(4);
  Matrix<double> dense(4, 4, 0.0);
  laplacian({{0, 1, 1.0}, {1, 2, 1.0}, {2, 3, 1.0}}, K, dense);
  const EnvelopeSolver solver(K, {false, true, true, false});
  Vector<double> b(4, 0.0);
  b[0] = 100.0; // ignored: the row is fixed
  b[1] = 1.0;
  solver.solve(b);
  // [2 -1; -1 2] x = [1, 0]: x = [2/3, 1/3].
  EXPECT_EQ(b[0], 0.0);
  EXPECT_NEAR(b[1], 2.0 / 3.0, 1e-15);
  EXPECT_NEAR(b[2], 1.0 / 3.0, 1e-15);
  EXPECT_EQ(b[3], 0.0);
}

TEST(EnvelopeSolver, RefusesSingularAndIndefiniteSystems)
{
  const std::string singular = "NR run-time Error:Singular matrix in the envelope factorisation";
  // Two links that nothing joins, one of them pinned: the other floats.
  SparseMatrix apart(4);
  Matrix<double> dense(4, 4, 0.0);
  laplacian({{0, 1, 1.0}, {2, 3, 1.0}}, apart, dense);
  EXPECT_EQ(thrownText([&] { EnvelopeSolver(apart, {false, true, true, true}); }), singular);
  // Nothing pinned at all.
  EXPECT_EQ(thrownText([&] { EnvelopeSolver(apart, {true, true, true, true}); }), singular);
  // Indefinite: [1 2; 2 1].
  SparseMatrix indefinite(2);
  for (auto [i, j, v] : {std::tuple{0u, 0u, 1.0}, {1u, 1u, 1.0}, {0u, 1u, 2.0}, {1u, 0u, 2.0}})
    indefinite.add(i, j, v);
  indefinite.finish();
  EXPECT_EQ(thrownText([&] { EnvelopeSolver(indefinite, {true, true}); }), singular);
  EXPECT_EQ(thrownText([&] {
              Vector<double> wrong(3, 0.0);
              EnvelopeSolver(indefinite, {false, false}).solve(wrong);
            }),
            "VecMat run-time Error:Size mismatch error in EnvelopeSolver::solve.");
}

TEST(EnvelopeSolver, EnvelopeGrowsInProportionToAChainOfCells)
{
  // Numbered so that a dense or natural-order band would be as wide as the
  // ladder: the rails in turn at both ends.
  std::mt19937 random(3);
  const auto envelope = [&](std::uint32_t cells) {
    std::vector<Edge> edges = ladder(cells, random);
    const std::uint32_t n = nodeCount(edges);
    std::vector<std::uint32_t> shuffled(n);
    for (std::uint32_t k = 0; k < n; ++k)
      shuffled[k] = k;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    for (Edge& e : edges)
      e = {shuffled[e.i], shuffled[e.j], e.conductance};
    SparseMatrix K(n);
    Matrix<double> dense(1, 1, 0.0);
    for (const Edge& e : edges)
      for (auto [i, j, v] : {std::tuple{e.i, e.i, e.conductance}, {e.j, e.j, e.conductance}, {e.i, e.j, -e.conductance},
                             {e.j, e.i, -e.conductance}})
        K.add(i, j, v);
    K.finish();
    std::vector<bool> unknown(n, true);
    unknown[0] = false;
    return double(EnvelopeSolver(K, unknown).envelopeSize());
  };
  const double small = envelope(500), large = envelope(4000);
  EXPECT_LT(large / small, 8.2);
  // About two entries a row: the ladder's width.
  EXPECT_LT(large, 3.0 * 2 * 4001);
}

TEST(EnvelopeSolver, OrderHoldsEachUnknownOnce)
{
  std::mt19937 random(5);
  SparseMatrix K(40);
  Matrix<double> dense(40, 40, 0.0);
  std::vector<Edge> edges = tree(20, random);
  // A second part from node 20 on.
  for (const Edge& e : tree(20, random))
    edges.push_back({e.i + 20, e.j + 20, e.conductance});
  laplacian(edges, K, dense);
  std::vector<bool> unknown(40, true);
  unknown[4] = unknown[33] = false;
  std::vector<std::uint32_t> order = VecMat::reverseCuthillMcKee(K, unknown);
  ASSERT_EQ(order.size(), 38u);
  std::sort(order.begin(), order.end());
  EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end());
  EXPECT_FALSE(std::binary_search(order.begin(), order.end(), 4u));
  EXPECT_FALSE(std::binary_search(order.begin(), order.end(), 33u));
}

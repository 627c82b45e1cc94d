#include "EnvelopeSolver.h"

#include "NumericalRoutines.h"

#include <algorithm>

namespace VecMat
{
namespace
{
// A pivot at or below this share of its diagonal counts as zero.
constexpr double RelativePivotMin = 1e-13;

// The graph of the unknowns: the rows each unknown row has a non-zero entry
// with, in compressed form.
struct Graph
{
  std::vector<std::size_t> start;
  std::vector<std::uint32_t> next;

  Graph(const SparseMatrix& a, const std::vector<bool>& unknown) : start(std::size_t(a.rows()) + 1, 0)
  {
    for (std::uint32_t i = 0; i < a.rows(); ++i) {
      if (unknown[i])
        for (std::size_t k = a.rowBegin(i); k < a.rowBegin(i + 1); ++k) {
          const std::uint32_t j = a.column(k);
          if (j != i && unknown[j] && a.value(k) != 0.0)
            next.push_back(j);
        }
      start[i + 1] = next.size();
    }
  }
  std::size_t degree(std::uint32_t i) const { return start[i + 1] - start[i]; }
};

// Breadth-first levels from root over its connected part. Returns the nodes
// in visiting order; level holds each one's distance (reset by the caller).
// With byDegree, the neighbours of each node are visited by ascending degree.
std::vector<std::uint32_t> breadthFirst(const Graph& g, std::uint32_t root, std::vector<int>& level, bool byDegree)
{
  std::vector<std::uint32_t> visited{root};
  level[root] = 0;
  std::vector<std::uint32_t> fresh;
  for (std::size_t head = 0; head < visited.size(); ++head) {
    const std::uint32_t i = visited[head];
    fresh.clear();
    for (std::size_t k = g.start[i]; k < g.start[i + 1]; ++k) {
      const std::uint32_t j = g.next[k];
      if (level[j] < 0) {
        level[j] = level[i] + 1;
        fresh.push_back(j);
      }
    }
    if (byDegree)
      std::sort(fresh.begin(), fresh.end(), [&g](std::uint32_t a, std::uint32_t b) {
        return g.degree(a) != g.degree(b) ? g.degree(a) < g.degree(b) : a < b;
      });
    visited.insert(visited.end(), fresh.begin(), fresh.end());
  }
  return visited;
}

void resetLevels(std::vector<int>& level, const std::vector<std::uint32_t>& nodes)
{
  for (std::uint32_t i : nodes)
    level[i] = -1;
}

// A node of the part of start that lies far from the rest (George and Liu):
// repeatedly move to the least connected node of the farthest level while
// that lengthens the levels.
std::uint32_t pseudoPeripheral(const Graph& g, std::uint32_t start, std::vector<int>& level)
{
  std::uint32_t root = start;
  std::vector<std::uint32_t> nodes = breadthFirst(g, root, level, false);
  int depth = level[nodes.back()];
  for (;;) {
    std::uint32_t candidate = nodes.back();
    for (std::uint32_t i : nodes)
      if (level[i] == depth && (g.degree(i) < g.degree(candidate) || (g.degree(i) == g.degree(candidate) && i < candidate)))
        candidate = i;
    resetLevels(level, nodes);
    std::vector<std::uint32_t> fromCandidate = breadthFirst(g, candidate, level, false);
    const int candidateDepth = level[fromCandidate.back()];
    resetLevels(level, fromCandidate);
    if (candidateDepth <= depth)
      return root;
    root = candidate;
    depth = candidateDepth;
    nodes = breadthFirst(g, root, level, false);
  }
}
} // namespace

std::vector<std::uint32_t> reverseCuthillMcKee(const SparseMatrix& a, const std::vector<bool>& unknown)
{
  if (!a.finished() || unknown.size() != a.rows())
    error("Size mismatch error in reverseCuthillMcKee.");
  const Graph g(a, unknown);
  std::vector<int> level(a.rows(), -1);
  std::vector<bool> placed(a.rows(), false);
  std::vector<std::uint32_t> order;
  for (std::uint32_t s = 0; s < a.rows(); ++s) {
    if (!unknown[s] || placed[s])
      continue;
    const std::uint32_t root = pseudoPeripheral(g, s, level);
    const std::vector<std::uint32_t> part = breadthFirst(g, root, level, true);
    resetLevels(level, part);
    for (std::uint32_t i : part)
      placed[i] = true;
    order.insert(order.end(), part.begin(), part.end());
  }
  std::reverse(order.begin(), order.end());
  return order;
}

EnvelopeSolver::EnvelopeSolver(const SparseMatrix& a, const std::vector<bool>& unknown)
    : myRows(a.rows()), myOrder(reverseCuthillMcKee(a, unknown))
{
  const std::size_t n = myOrder.size();
  std::vector<std::uint32_t> position(a.rows(), 0);
  for (std::uint32_t p = 0; p < n; ++p)
    position[myOrder[p]] = p;

  // The envelope: from each row's first entry to its diagonal.
  myFirst.resize(n);
  myRowStart.assign(n + 1, 0);
  for (std::uint32_t p = 0; p < n; ++p) {
    const std::uint32_t i = myOrder[p];
    std::uint32_t first = p;
    for (std::size_t k = a.rowBegin(i); k < a.rowBegin(i + 1); ++k) {
      const std::uint32_t j = a.column(k);
      if (unknown[j] && a.value(k) != 0.0)
        first = std::min(first, position[j]);
    }
    myFirst[p] = first;
    myRowStart[p + 1] = myRowStart[p] + (p - first);
  }
  myL.assign(myRowStart[n], 0.0);
  myD.assign(n, 0.0);

  for (std::uint32_t p = 0; p < n; ++p) {
    const std::uint32_t i = myOrder[p];
    const std::uint32_t first = myFirst[p];
    double* row = myL.data() + myRowStart[p]; // row[q - first] for q in [first, p)
    double diagonal = 0.0;
    for (std::size_t k = a.rowBegin(i); k < a.rowBegin(i + 1); ++k) {
      const std::uint32_t j = a.column(k);
      if (j == i)
        diagonal = a.value(k);
      else if (unknown[j] && a.value(k) != 0.0 && position[j] < p)
        row[position[j] - first] = a.value(k);
    }
    // g_q = a_pq - sum over the shared envelope of g_k L_qk (g = L D).
    for (std::uint32_t q = first; q < p; ++q) {
      const double* rowQ = myL.data() + myRowStart[q];
      const std::uint32_t from = std::max(first, myFirst[q]);
      const double* g = row + (from - first);
      const double* l = rowQ + (from - myFirst[q]);
      double sum = row[q - first];
      for (std::uint32_t k = 0; k < q - from; ++k)
        sum -= g[k] * l[k];
      row[q - first] = sum;
    }
    double d = diagonal;
    for (std::uint32_t q = first; q < p; ++q) {
      const double l = row[q - first] / myD[q];
      d -= row[q - first] * l;
      row[q - first] = l;
    }
    if (!(diagonal > 0.0) || !(d > RelativePivotMin * diagonal))
      nrerror("Singular matrix in the envelope factorisation");
    myD[p] = d;
  }
}

void EnvelopeSolver::solve(Vector<double>& b) const
{
  if (b.size() != myRows)
    error("Size mismatch error in EnvelopeSolver::solve.");
  const std::size_t n = myOrder.size();
  std::vector<double> z(n);
  for (std::size_t p = 0; p < n; ++p)
    z[p] = b[myOrder[p]];
  for (std::uint32_t p = 0; p < n; ++p) {
    const double* row = myL.data() + myRowStart[p];
    double sum = z[p];
    for (std::uint32_t k = myFirst[p]; k < p; ++k)
      sum -= row[k - myFirst[p]] * z[k];
    z[p] = sum;
  }
  for (std::size_t p = 0; p < n; ++p)
    z[p] /= myD[p];
  for (std::uint32_t p = std::uint32_t(n); p-- > 0;) {
    const double* row = myL.data() + myRowStart[p];
    for (std::uint32_t k = myFirst[p]; k < p; ++k)
      z[k] -= row[k - myFirst[p]] * z[p];
  }
  for (std::uint32_t i = 0; i < myRows; ++i)
    b[i] = 0.0;
  for (std::size_t p = 0; p < n; ++p)
    b[myOrder[p]] = z[p];
}
} // namespace VecMat

#pragma once
// Direct solution of a symmetric positive-definite sparse system whose
// pattern is a graph of small width: the rows are ordered by reverse
// Cuthill-McKee (a breadth-first numbering from a peripheral row, so that
// each row's entries lie close before it), then factorised as L D L^T over
// the envelope of that order. The work is the sum of the squared row widths
// and the memory the sum of the widths: for a chain of cells, as the wall
// graph of a ship section, both grow in proportion to the rows.
//
// Exact in the sense of a direct method: no iteration, the result carries
// only the round-off of the elimination.
//
// Only the rows marked as unknowns take part; the others are held at 0 (their
// entries in the unknowns' rows are ignored). The matrix must be symmetric;
// its entries below the diagonal are the ones read.

#include "SparseMatrix.h"
#include "Vector.h"

#include <cstdint>
#include <vector>

namespace VecMat
{
class EnvelopeSolver
{
public:
  // Orders and factorises. A pivot that is not above a 1e-13 share of its
  // row's diagonal (a singular or indefinite matrix) fails with "NR run-time
  // Error:Singular matrix in the envelope factorisation".
  EnvelopeSolver(const SparseMatrix& a, const std::vector<bool>& unknown);

  // Solves a x = b in place: b holds a value for every row of a; on return
  // the unknowns hold x and every other row 0.
  void solve(Vector<double>& b) const;

  // Stored entries of L below the diagonal, for the measure of the envelope.
  std::size_t envelopeSize() const { return myL.size(); }

private:
  std::uint32_t myRows = 0;
  std::vector<std::uint32_t> myOrder; // position -> row of a
  std::vector<std::size_t> myRowStart; // per position: start in myL
  std::vector<std::uint32_t> myFirst;  // per position: first column of the envelope
  std::vector<double> myL;
  std::vector<double> myD;
};

// The reverse Cuthill-McKee order of the unknowns of a (symmetric pattern):
// each connected part from a pseudo-peripheral row, neighbours by ascending
// degree, ties by index; parts in the order of their lowest row.
std::vector<std::uint32_t> reverseCuthillMcKee(const SparseMatrix& a, const std::vector<bool>& unknown);
} // namespace VecMat

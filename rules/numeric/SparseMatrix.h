#pragma once
// A square sparse matrix in compressed rows, for the systems whose pattern is
// a graph: one row per node, an entry for each node joined to it. Memory and
// a product with a vector grow with the number of entries, not with the
// square of the rows.
//
// Built by adding contributions (row, column, value) in any order; the
// contributions to one entry are summed in the order they were added, and
// the entries of a row are kept in column order, so that a product sums
// exactly as a dense matrix of the same values would.

#include "Vector.h"

#include <cstdint>
#include <vector>

namespace VecMat
{
class SparseMatrix
{
public:
  SparseMatrix() = default;
  explicit SparseMatrix(std::uint32_t n) : myN(n) {}

  // Adds value to the entry (i, j); both below the size. Not after finish.
  void add(std::uint32_t i, std::uint32_t j, double value);
  // Sums the contributions into the compressed rows. Required before any
  // query; adding afterwards is an error.
  void finish();

  std::uint32_t rows() const { return myN; }
  bool finished() const { return myFinished; }
  std::size_t nonZeros() const { return myValues.size(); }

  // The entries of row i: columns and values from rowBegin(i) to
  // rowBegin(i + 1), columns ascending.
  std::size_t rowBegin(std::uint32_t i) const { return myRowStart[i]; }
  std::uint32_t column(std::size_t k) const { return myColumns[k]; }
  double value(std::size_t k) const { return myValues[k]; }
  // The entry (i, j), 0 where none is stored.
  double operator()(std::uint32_t i, std::uint32_t j) const;

private:
  struct Contribution
  {
    std::uint32_t i, j;
    double value;
  };

  std::uint32_t myN = 0;
  bool myFinished = false;
  std::vector<Contribution> myPending;
  std::vector<std::size_t> myRowStart;
  std::vector<std::uint32_t> myColumns;
  std::vector<double> myValues;
};

// a x, summed over each row in column order.
Vector<double> MatMult(const SparseMatrix& a, const Vector<double>& x);
} // namespace VecMat

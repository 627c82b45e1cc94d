#include "SparseMatrix.h"

#include <algorithm>

namespace VecMat
{
void SparseMatrix::add(std::uint32_t i, std::uint32_t j, double value)
{
  if (myFinished)
    error("Entry added to a finished sparse matrix.");
  if (i >= myN || j >= myN)
    error("Index out of range in SparseMatrix::add.");
  myPending.push_back({i, j, value});
}

void SparseMatrix::finish()
{
  if (myFinished)
    return;
  // Stable: the contributions to one entry keep the order they came in.
  std::stable_sort(myPending.begin(), myPending.end(),
                   [](const Contribution& a, const Contribution& b) { return a.i != b.i ? a.i < b.i : a.j < b.j; });
  myRowStart.assign(std::size_t(myN) + 1, 0);
  for (std::size_t k = 0; k < myPending.size();) {
    const Contribution& first = myPending[k];
    double sum = 0.0;
    std::size_t m = k;
    for (; m < myPending.size() && myPending[m].i == first.i && myPending[m].j == first.j; ++m)
      sum += myPending[m].value;
    myColumns.push_back(first.j);
    myValues.push_back(sum);
    ++myRowStart[first.i + 1];
    k = m;
  }
  for (std::uint32_t i = 0; i < myN; ++i)
    myRowStart[i + 1] += myRowStart[i];
  std::vector<Contribution>().swap(myPending);
  myFinished = true;
}

double SparseMatrix::operator()(std::uint32_t i, std::uint32_t j) const
{
  if (!myFinished)
    error("Sparse matrix read before it was finished.");
  const auto begin = myColumns.begin() + std::ptrdiff_t(myRowStart[i]);
  const auto end = myColumns.begin() + std::ptrdiff_t(myRowStart[i + 1]);
  const auto at = std::lower_bound(begin, end, j);
  return at != end && *at == j ? myValues[std::size_t(at - myColumns.begin())] : 0.0;
}

Vector<double> MatMult(const SparseMatrix& a, const Vector<double>& x)
{
  if (a.rows() == 0 || a.rows() != x.size() || !a.finished())
    error("Size mismatch error in MatMult() function.");
  Vector<double> y(a.rows());
  for (std::uint32_t i = 0; i < a.rows(); ++i) {
    double sum = 0.0;
    for (std::size_t k = a.rowBegin(i); k < a.rowBegin(i + 1); ++k)
      sum += a.value(k) * x[a.column(k)];
    y[i] = sum;
  }
  return y;
}
} // namespace VecMat

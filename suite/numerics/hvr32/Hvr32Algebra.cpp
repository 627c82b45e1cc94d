/*
 * Factors a packed symmetric matrix, solves with the factor and forms matrix-vector products.
 * GSCHOL has to return 0 before its matrix goes to GSBKSO. The factor replaces the matrix, so
 * products with the original need a copy made beforehand.
 */
#include "Hvr32Algebra.h"

#include <cmath>

namespace Hvr32 {
// Entries (i, k) and (k, i) share one stored value, so a single pass sets both row and column.
void PackedMatrix::holdIdentity(int k)
{
  for (int i = 1; i <= order_; ++i)
    (*this)(i, k) = i == k ? 1.0 : 0.0;
}

int GSCHOL(PackedMatrix& a)
{
  const int n = a.order();
  for (int i = 1; i <= n; ++i) {
    for (int j = i; j <= n; ++j) {
      double remainder = a(i, j);
      // Rows above i already hold U: for 4, 2, 5 packed, U is 2, 1, sqrt(5 - 1) = 2.
      for (int k = 1; k < i; ++k)
        remainder -= a(k, i) * a(k, j);
      if (j == i) {
        // The negated test also rejects NaN; earlier rows are already overwritten by then.
        if (!(remainder > 0.0))
          return 1;
        a(i, i) = std::sqrt(remainder);
      } else {
        a(i, j) = remainder / a(i, i);
      }
    }
  }
  return 0;
}

int GSBKSO(const PackedMatrix& factor, std::span<double> b)
{
  const int n = factor.order();
  // Checked before the sweeps, so b is unchanged on failure.
  for (int i = 1; i <= n; ++i)
    if (factor(i, i) == 0.0)
      return 1;
  // Uᵀ·y = b.
  for (int i = 1; i <= n; ++i) {
    double sum = b[i - 1];
    for (int k = 1; k < i; ++k)
      sum -= factor(k, i) * b[k - 1];
    b[i - 1] = sum / factor(i, i);
  }
  // U·x = y.
  for (int i = n; i >= 1; --i) {
    double sum = b[i - 1];
    for (int k = i + 1; k <= n; ++k)
      sum -= factor(i, k) * b[k - 1];
    b[i - 1] = sum / factor(i, i);
  }
  return 0;
}

void GSMATV(const PackedMatrix& m, std::span<const double> x, std::span<double> y)
{
  const int n = m.order();
  // x must not overlap y, which is cleared before x is read.
  for (int r = 1; r <= n; ++r)
    y[r - 1] = 0.0;
  // Column by column over the stored triangle, each entry used twice.
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r < c; ++r) {
      const double v = m(r, c);
      y[r - 1] += v * x[c - 1];
      y[c - 1] += v * x[r - 1];
    }
    y[c - 1] += m(c, c) * x[c - 1];
  }
}

double GSVMV(std::span<const double> x, const PackedMatrix& m, std::span<const double> y)
{
  std::vector<double> my(static_cast<std::size_t>(m.order()));
  GSMATV(m, y, my);
  return GSDOTS(1.0, x, my);
}

double GSDOTS(double c, std::span<const double> a, std::span<const double> b)
{
  double sum = 0.0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    sum += a[i] * b[i];
  return c * sum;
}
} // namespace Hvr32

#pragma once
// Dense linear algebra of the thin-walled analyses: symmetric matrices held
// packed (the upper triangle column by column, entry (r, c) with r <= c at
// c(c - 1)/2 + r, 1-based), their Cholesky factorisation and solves.
// Everything in double precision.

#include <cstddef>
#include <span>
#include <vector>

namespace Hvr32 {
// Position (0-based) of entry (r, c) of a packed symmetric matrix, 1-based
// row and column in either order.
constexpr std::size_t packedIndex(int r, int c)
{
  if (r > c) {
    const int t = r;
    r = c;
    c = t;
  }
  return static_cast<std::size_t>(c) * static_cast<std::size_t>(c - 1) / 2 + static_cast<std::size_t>(r) - 1;
}
constexpr std::size_t packedSize(int order)
{
  return static_cast<std::size_t>(order) * static_cast<std::size_t>(order + 1) / 2;
}

// A packed symmetric matrix of a given order.
class PackedMatrix
{
public:
  PackedMatrix() = default;
  explicit PackedMatrix(int order) : order_(order), values_(packedSize(order), 0.0) {}
  int order() const { return order_; }
  double operator()(int r, int c) const { return values_[packedIndex(r, c)]; }
  double& operator()(int r, int c) { return values_[packedIndex(r, c)]; }
  std::span<double> values() { return values_; }
  std::span<const double> values() const { return values_; }
  // Row and column k replaced by those of the identity.
  void holdIdentity(int k);

private:
  int order_ = 0;
  std::vector<double> values_;
};

// Cholesky factorisation in place, row by row (a = Uᵀ·U, U kept in the
// upper triangle). Returns 1 when a pivot is not positive, else 0.
int GSCHOL(PackedMatrix& a);
// Solves Uᵀ·U·x = b with a factor of GSCHOL, forward then backward,
// overwriting b. Returns 1 when a diagonal element is exactly 0, else 0.
int GSBKSO(const PackedMatrix& factor, std::span<double> b);
// y = M·x.
void GSMATV(const PackedMatrix& m, std::span<const double> x, std::span<double> y);
// xᵀ·M·y.
double GSVMV(std::span<const double> x, const PackedMatrix& m, std::span<const double> y);
// c·Σ aᵢ·bᵢ.
double GSDOTS(double c, std::span<const double> a, std::span<const double> b);
} // namespace Hvr32

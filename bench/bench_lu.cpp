// LU factorisation once, then three back-substitutions, as the thin-walled
// section's shear-flow solution does.

#include "BenchSupport.h"
#include "NumericalRoutines.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
void FactoriseAndSolveThree(benchmark::State& state)
{
  const auto n = static_cast<std::uint32_t>(state.range(0));
  VecMat::Matrix<double> k(n, n);
  // The diagonal of 4n outweighs the rest of its row, where no entry exceeds 0.5, so the matrix is
  // nonsingular at every size: for n = 50, 200 against less than 25.
  for (std::uint32_t i = 0; i < n; ++i)
    for (std::uint32_t j = 0; j < n; ++j)
      k(i, j) = i == j ? 4.0 * n : 1.0 / (1.0 + i + 2.0 * j);
  VecMat::Vector<double> rhs(n, 1.0);
  VhBench::warmUpThenTime(state, [&] {
    // ludcmp and lubksb overwrite their arguments, so each pass copies the matrix and each solve
    // the right-hand side, inside the timing.
    VecMat::Matrix<double> lu = k.copy();
    VecMat::Vector<long> indx(n);
    double d = 0;
    ludcmp(lu, indx, d);
    for (int r = 0; r < 3; ++r) {
      VecMat::Vector<double> b = rhs.copy();
      lubksb(lu, indx, b);
      benchmark::DoNotOptimize(b[0]);
    }
  });
}
BENCHMARK(FactoriseAndSolveThree)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond)->Apply(VhBench::steady);
} // namespace

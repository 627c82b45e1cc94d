#include "NumericalRoutines.h"

#include "TextException.h"

#include <cmath>
#include <string>

using VecMat::Matrix;
using VecMat::Vector;

namespace
{
const int ITMAX = 100;
const double EPS = 2.220446049250313e-16;          // machine epsilon of a double
const double FPMIN = 1.0020841800044864e-292;      // smallest normal double / EPS
const double ONE_OVER_FPMIN = 9.9792015476736e291; // 1 / FPMIN
// Convergence of the continued fraction: under directed rounding (the
// application rounds towards plus infinity) a factor that is exactly 1, as
// every factor is once the fraction of an integer order has ended, comes out
// one or two units in the last place above 1; it must still stop the loop.
const double CF_EPS = 4.0 * EPS;
const double PIVOT_MIN = 1e-12;                    // smallest pivot taken as non-zero

// exp(-x + a ln x - ln Gamma(a)), the common factor of both expansions; x > 0.
double gammaPrefactor(double a, double x, double gln)
{
  return std::exp(-x + a * std::log(x) - gln);
}
struct PQ
{
  double p, q;
};

// P(a, x) and Q(a, x) from the series below x = a + 1 and from the continued
// fraction above, each taken directly from the expansion that gives it.
PQ incompleteGamma(double a, double x, const char* invalid)
{
  if (x < 0.0 || a <= 0.0)
    nrerror(invalid);
  double gln = 0.0;
  if (x < a + 1.0) {
    double gamser = 0.0;
    gser(gamser, a, x, gln);
    return {gamser, 1.0 - gamser};
  }
  double gammcf = 0.0;
  gcf(gammcf, a, x, gln);
  return {1.0 - gammcf, gammcf};
}
} // namespace

void nrerror(const char* text)
{
  throw TextException(std::string("NR run-time Error:") + text);
}

double gammln(double x)
{
  static const double cof[6] = {76.18009172947146,     -86.50532032941678,    24.01409824083091,
                                -1.231739572450155,    0.001208650973866179, -5.395239384953e-6};
  // The series divides by x and takes the logarithm of a multiple of 1/x.
  if (!(x > 0.0))
    nrerror("Invalid argument in routine gammln");
  double y = x;
  double tmp = x + 5.5;
  tmp -= (x + 0.5) * std::log(tmp);
  double ser = 1.000000000190015;
  for (double c : cof)
    ser += c / ++y;
  return -tmp + std::log(2.5066282746310005 * ser / x);
}

double gammp(double a, double x)
{
  return incompleteGamma(a, x, "Invalid arguments in routine gammp").p;
}

double gammq(double a, double x)
{
  return incompleteGamma(a, x, "Invalid arguments in routine gammq").q;
}

void gser(double& gamser, double a, double x, double& gln)
{
  gln = gammln(a); // throws for a <= 0, so 1/a below is safe
  if (x <= 0.0) {
    if (x < 0.0)
      nrerror("x less than 0 in routine gser");
    gamser = 0.0;
    return;
  }
  double ap = a;
  double del = 1.0 / a;
  double sum = del;
  for (int n = 1; n <= ITMAX; ++n) {
    ap += 1.0;
    del *= x / ap;
    sum += del;
    if (std::fabs(del) < std::fabs(sum) * EPS) {
      gamser = sum * gammaPrefactor(a, x, gln);
      return;
    }
  }
  nrerror("a too large, ITMAX too small in routine gser");
}

void gcf(double& gammcf, double a, double x, double& gln)
{
  gln = gammln(a);
  if (!(x > 0.0))
    nrerror("Invalid arguments in routine gcf");
  double b = x + 1.0 - a;
  double c = ONE_OVER_FPMIN;
  // A vanishing first denominator is treated as the loop treats d.
  double d = 1.0 / (std::fabs(b) < FPMIN ? FPMIN : b);
  double h = d;
  int i = 1;
  for (; i <= ITMAX; ++i) {
    const double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < FPMIN)
      d = FPMIN;
    c = b + an / c;
    if (std::fabs(c) < FPMIN)
      c = FPMIN;
    d = 1.0 / d;
    const double del = d * c;
    h *= del;
    if (std::fabs(del - 1.0) < CF_EPS)
      break;
  }
  if (i > ITMAX)
    nrerror("a too large, ITMAX too small in gcf");
  gammcf = gammaPrefactor(a, x, gln) * h;
}

void ludcmp(Matrix<double>& a, Vector<long>& indx, double& d)
{
  const std::uint32_t n = a.rows();
  Vector<double> vv(n); // implicit scaling of each row
  d = 1.0;
  for (std::uint32_t i = 0; i < n; ++i) {
    double big = 0.0;
    for (std::uint32_t j = 0; j < n; ++j)
      if (std::fabs(a(i, j)) > big)
        big = std::fabs(a(i, j));
    if (big == 0.0)
      nrerror("Singular matrix in routine ludcmp");
    vv[i] = 1.0 / big;
  }
  for (std::uint32_t j = 0; j < n; ++j) {
    for (std::uint32_t i = 0; i < j; ++i) {
      double sum = a(i, j);
      for (std::uint32_t k = 0; k < i; ++k)
        sum -= a(i, k) * a(k, j);
      a(i, j) = sum;
    }
    double big = 0.0;
    std::uint32_t imax = j;
    for (std::uint32_t i = j; i < n; ++i) {
      double sum = a(i, j);
      for (std::uint32_t k = 0; k < j; ++k)
        sum -= a(i, k) * a(k, j);
      a(i, j) = sum;
      const double dum = vv[i] * std::fabs(sum);
      if (dum >= big) { // a later row wins a tie
        big = dum;
        imax = i;
      }
    }
    if (j != imax) {
      for (std::uint32_t k = 0; k < n; ++k) {
        const double dum = a(imax, k);
        a(imax, k) = a(j, k);
        a(j, k) = dum;
      }
      d = -d;
      vv[imax] = vv[j];
    }
    indx[j] = imax;
    if (std::fabs(a(j, j)) < PIVOT_MIN)
      nrerror("Singular matrix in routine ludcmp");
    if (j + 1 != n) {
      const double dum = 1.0 / a(j, j);
      for (std::uint32_t i = j + 1; i < n; ++i)
        a(i, j) *= dum;
    }
  }
}

void lubksb(const Matrix<double>& a, const Vector<long>& indx, Vector<double>& b)
{
  const std::uint32_t n = a.rows();
  bool nonZeroMet = false; // leading zeros of b need no forward work
  std::uint32_t ii = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t ip = static_cast<std::uint32_t>(indx[i]);
    double sum = b[ip];
    b[ip] = b[i];
    if (nonZeroMet) {
      for (std::uint32_t j = ii; j < i; ++j)
        sum -= a(i, j) * b[j];
    } else if (sum != 0.0) {
      nonZeroMet = true;
      ii = i;
    }
    b[i] = sum;
  }
  for (std::uint32_t i = n; i-- > 0;) {
    double sum = b[i];
    for (std::uint32_t j = i + 1; j < n; ++j)
      sum -= a(i, j) * b[j];
    if (a(i, i) == 0.0)
      nrerror("Singular matrix in routine lubksb");
    b[i] = sum / a(i, i);
  }
}

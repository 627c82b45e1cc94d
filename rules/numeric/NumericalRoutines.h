#pragma once
// Numerical routines of the rule library, after the published Numerical
// Recipes algorithms: LU decomposition with implicit partial pivoting and
// back-substitution, the logarithm of the gamma function and the regularized
// incomplete gamma functions. Every failure throws a TextException whose text
// is "NR run-time Error:" followed by the message.

#include "Matrix.h"
#include "Vector.h"

// Throws "NR run-time Error:" + text.
[[noreturn]] void nrerror(const char* text);

// ln(Gamma(x)) for x > 0 (Lanczos approximation).
double gammln(double x);

// Regularized incomplete gamma functions P(a, x) and Q(a, x) = 1 - P(a, x),
// for a > 0 and x >= 0.
double gammp(double a, double x);
double gammq(double a, double x);

// Series for P(a, x) and continued fraction for Q(a, x); both give ln(Gamma(a))
// in gln.
void gser(double& gamser, double a, double x, double& gln);
void gcf(double& gammcf, double a, double x, double& gln);

// Replaces the square matrix a by the LU decomposition of a row permutation of
// itself; indx (as many elements as a has rows) records the permutation and d
// is +1 or -1 by the parity of the row interchanges.
void ludcmp(VecMat::Matrix<double>& a, VecMat::Vector<long>& indx, double& d);

// Solves A x = b in place, with a and indx from ludcmp.
void lubksb(const VecMat::Matrix<double>& a, const VecMat::Vector<long>& indx, VecMat::Vector<double>& b);

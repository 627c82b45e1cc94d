#include "CB_Beam.h"

#include "NumericalRoutines.h"
#include "SafeFile.h"
#include "TextException.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

namespace
{
template <class F> void forEachCase(F f)
{
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < SM_Tech::nbLoadCases; ++k)
      for (int o = 0; o < SM_Tech::nbLoadingConds; ++o)
        f(SM_Tech::extLoadCase_e(k), SM_Tech::extLoadingCond_e(o), SM_Tech::pressureCond_e(c));
}

// Zeroes row and column i and puts diagonal on their crossing, so that the
// rotation there comes out 0 from a right-hand side of 0.
void fixRotation(VecMat::Matrix<double>& K, std::uint32_t i, double diagonal)
{
  for (std::uint32_t j = 0; j < K.rows(); ++j) {
    K(i, j) = 0.0;
    K(j, i) = 0.0;
  }
  K(i, i) = diagonal;
}
} // namespace

CB_Beam::CB_Beam(const CB_Beam& other)
    : clampedAtStart(other.clampedAtStart), clampedAtEnd(other.clampedAtEnd), C_bend(other.C_bend), R_Y(other.R_Y), C_flood(other.C_flood),
      spans(other.spans)
{
  for (CB_Span& span : spans)
    span.myBeam = this;
}

CB_Beam& CB_Beam::operator=(const CB_Beam& other)
{
  if (this != &other) {
    clampedAtStart = other.clampedAtStart;
    clampedAtEnd = other.clampedAtEnd;
    C_bend = other.C_bend;
    R_Y = other.R_Y;
    C_flood = other.C_flood;
    spans = other.spans;
    for (CB_Span& span : spans)
      span.myBeam = this;
  }
  return *this;
}

void CB_Beam::CalcRequired()
{
  _Assemble_K();
  _Solve();
  _PostProcess();
}

// Stiffness of each span between its support rotations. A rotation theta at a
// support moves the flexible part's end by r theta through the rigid zone, so
// the span's terms are those of a beam with rigid ends:
// (EI/l^3)(4l^2 + 12 l r + 12 r^2) at each end and
// (EI/l^3)(2l^2 + 6 l (r1 + r2) + 12 r1 r2) between them; without rigid zones
// 4EI/l and 2EI/l.
void CB_Beam::_Assemble_K()
{
  const std::uint32_t n = std::uint32_t(spans.size());
  K.reference(VecMat::Matrix<double>(n + 1, n + 1, 0.0));
  for (std::uint32_t i = 0; i < n; ++i) {
    const CB_Span& s = spans[i];
    const double l = s.get_l(), r1 = s.get_r1(), r2 = s.get_r2();
    const double c3 = s.get_E() * s.get_J() / (l * l * l);
    K(i, i) += c3 * (4 * l * l + 12 * l * r1 + 12 * r1 * r1);
    K(i, i + 1) += c3 * (2 * l * l + 6 * l * (r1 + r2) + 12 * r1 * r2);
    K(i + 1, i) += c3 * (2 * l * l + 6 * l * (r1 + r2) + 12 * r1 * r2);
    K(i + 1, i + 1) += c3 * (4 * l * l + 12 * l * r2 + 12 * r2 * r2);
  }
  const std::uint32_t entries = (n + 1) * (n + 1);
  if (entries == 0)
    throw TextException("Division by 0 in CB_Beam::_Assemble_K()");
  double sum = 0.0;
  for (std::uint32_t i = 0; i <= n; ++i)
    for (std::uint32_t j = 0; j <= n; ++j)
      sum += std::fabs(K(i, j));
  // A clamped end keeps a diagonal of the matrix's own size, so that the
  // factorisation meets no badly scaled pivot there.
  const double mean = sum / entries;
  if (clampedAtStart)
    fixRotation(K, 0, mean);
  if (clampedAtEnd)
    fixRotation(K, n, mean);
}

void CB_Beam::_Solve()
{
  const std::uint32_t size = K.rows();
  if (size == 0)
    throw TextException("Assemble phase not completed for MultiSpan Beam");
  const std::uint32_t n = size - 1;
  LU.reference(K.copy());
  indx.reference(VecMat::Vector<long>(size));
  double parity = 0.0;
  try {
    ludcmp(LU, indx, parity);
  } catch (const TextException&) {
    throw TextException("Singular matrix K in calculation of Multispan Transverse Beams. Check the scantling properties.");
  }
  forEachCase([&](SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco, SM_Tech::pressureCond_e cond) {
    b.reference(VecMat::Vector<double>(size, 0.0));
    for (std::uint32_t i = 0; i < n; ++i) {
      b[i] += spans[i].M_0_clamp(lca, lco, cond);
      b[i + 1] -= spans[i].M_L_clamp(lca, lco, cond);
    }
    if (clampedAtStart)
      b[0] = 0.0;
    if (clampedAtEnd)
      b[n] = 0.0;
    try {
      lubksb(LU, indx, b);
    } catch (const TextException&) {
      throw TextException("Singular matrix K in calculation of Multispan Transverse Beams. Check the scantling properties.");
    }
    for (std::uint32_t i = 0; i < n; ++i) {
      CB_Span::CB_Delta& d = spans[i].CBDelta_vect(lca, lco, cond);
      d.delta0 = spans[i].get_r1() * b[i];
      d.delta1 = b[i];
      d.delta2 = -spans[i].get_r2() * b[i + 1];
      d.delta3 = b[i + 1];
    }
  });
}

void CB_Beam::_PostProcess()
{
  forEachCase([&](SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco, SM_Tech::pressureCond_e cond) {
    for (CB_Span& span : spans) {
      span.Calc_M_max(lca, lco, cond);
      span.Calc_T_max(lca, lco, cond);
    }
  });
}

void CB_Beam::Dump(const char* fileName) const
{
  std::ostringstream text;
  text << *this;
  // Text files of the suite end their lines with CR LF.
  std::string crlf;
  for (char c : text.str()) {
    if (c == '\n')
      crlf += '\r';
    crlf += c;
  }
  if (fileName == nullptr || !SafeFile::replaceContents(fileName, crlf))
    throw TextException(std::string("Cannot write ") + (fileName ? fileName : "") + " in CB_Beam::Dump");
}

std::ostream& operator<<(std::ostream& out, const CB_Beam& beam)
{
  for (std::size_t i = 0; i < beam.spans.size(); ++i)
    out << "\n" << "Span = " << i << "   " << beam.spans[i] << std::endl;
  return out;
}

// Reference-counted vectors and matrices: sharing, views, copies and errors.

#include "Matrix.h"
#include "Vector.h"

#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <sys/resource.h>

using VecMat::Matrix;
using VecMat::Vector;

namespace
{
const std::string vecmat = "VecMat run-time Error:";

Vector<double> vectorOf(std::initializer_list<double> values)
{
  Vector<double> v(std::uint32_t(values.size()));
  std::uint32_t i = 0;
  for (double x : values)
    v[i++] = x;
  return v;
}

TEST(Vector, ConstructionFillsAndOwnsContiguousBlock)
{
  Vector<double> zeros(3);
  Vector<long> sevens(4, 7);
  EXPECT_EQ(zeros.size(), 3u);
  EXPECT_EQ(zeros.stride(), 1u);
  EXPECT_EQ(zeros.useCount(), 1);
  for (std::uint32_t i = 0; i < 3; ++i)
    EXPECT_EQ(zeros[i], 0.0);
  for (std::uint32_t i = 0; i < 4; ++i)
    EXPECT_EQ(sevens[i], 7);

  Vector<double> none(0);
  EXPECT_EQ(none.size(), 0u);
  EXPECT_EQ(none.stride(), 1u);
  EXPECT_EQ(none.useCount(), 0);
}

TEST(Vector, SumOfLongs)
{
  EXPECT_EQ(VecMat::Sum(Vector<long>(5, 1)), 5);
  Vector<long> v(3);
  v[0] = 4;
  v[1] = -9;
  v[2] = 2;
  EXPECT_EQ(VecMat::Sum(v), -3);
  EXPECT_EQ(thrownText([] { VecMat::Sum(Vector<long>()); }), vecmat + "Sum of zero size Vector not allowed.");
}

TEST(Vector, AssignmentCopiesValuesAndNeedsEqualSizes)
{
  Vector<double> a = vectorOf({1, 2, 3, 4});
  Vector<double> b = vectorOf({5, 6, 7, 8});
  a = b;
  b[0] = 100; // a kept its own block
  EXPECT_EQ(a[0], 5.0);
  EXPECT_EQ(a[3], 8.0);
  EXPECT_EQ(thrownText([&] { a = Vector<double>(3); }), vecmat + "Size mismatch error in Vector assignment operator.");
  EXPECT_EQ(a[1], 6.0);

  a = 2.5;
  a -= 0.5;
  for (std::uint32_t i = 0; i < 4; ++i)
    EXPECT_EQ(a[i], 2.0);
}

TEST(Vector, AssignmentBetweenViewsOfOneBlockGoesThroughACopy)
{
  // Column 1 and row 0 overlap at (0, 1): copying element by element in place
  // would read the already overwritten cell.
  Matrix<double> m = matrixOf({{1, 2}, {3, 4}});
  Vector<double> col1 = m.column(1);
  Vector<double> row0 = m.row(0);
  col1 = row0;
  EXPECT_EQ(m(0, 0), 1.0);
  EXPECT_EQ(m(0, 1), 1.0);
  EXPECT_EQ(m(1, 1), 2.0);

  Vector<double> v = vectorOf({1, 2, 3});
  Vector<double> same;
  same.reference(v);
  v = same;
  EXPECT_EQ(v[0], 1.0);
  EXPECT_EQ(v[2], 3.0);
  v = v;
  EXPECT_EQ(v[1], 2.0);
}

TEST(Vector, ReferenceSharesAndReleases)
{
  Vector<double> a = vectorOf({1, 2, 3});
  {
    Vector<double> b;
    b.reference(a);
    EXPECT_EQ(a.useCount(), 2);
    b[1] = 20;
    EXPECT_EQ(a[1], 20.0);
    b.reference(b); // on itself: no change
    EXPECT_EQ(a.useCount(), 2);
    b.reference(Vector<double>()); // emptied
    EXPECT_EQ(b.size(), 0u);
    EXPECT_EQ(a.useCount(), 1);
    b.reference(a);
  }
  EXPECT_EQ(a.useCount(), 1);

  // The last holder keeps the block alive after the first one is gone.
  Vector<double> survivor;
  {
    Vector<double> first = vectorOf({4, 5});
    survivor.reference(first);
  }
  EXPECT_EQ(survivor.useCount(), 1);
  EXPECT_EQ(survivor[1], 5.0);
}

TEST(Vector, CopyAndCopyConstructionAreIndependent)
{
  Matrix<double> m = matrixOf({{1, 2}, {3, 4}, {5, 6}});
  Vector<double> col = m.column(1);
  EXPECT_EQ(col.stride(), 2u);
  Vector<double> c = col.copy();
  EXPECT_EQ(c.stride(), 1u);
  EXPECT_EQ(c.useCount(), 1);
  Vector<double> d(col);
  EXPECT_EQ(d.useCount(), 1);
  m(2, 1) = -1;
  EXPECT_EQ(c[2], 6.0);
  EXPECT_EQ(d[2], 6.0);
  EXPECT_EQ(col[2], -1.0);
  EXPECT_EQ(Vector<double>().copy().size(), 0u);
}

TEST(Vector, ResizeTakesAFreshZeroBlock)
{
  Vector<double> a = vectorOf({1, 2, 3});
  Vector<double> b;
  b.reference(a);
  b.resize(5);
  EXPECT_EQ(b.size(), 5u);
  EXPECT_EQ(b[4], 0.0);
  EXPECT_EQ(a.useCount(), 1);
  EXPECT_EQ(a[2], 3.0);
  b.resize(0);
  EXPECT_EQ(b.size(), 0u);
  EXPECT_EQ(b.useCount(), 0);
}

TEST(Vector, DotProduct)
{
  Matrix<double> m = matrixOf({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  EXPECT_EQ(VecMat::DotProduct(vectorOf({1, -2, 0.5}), vectorOf({4, 3, 2})), -1.0);
  EXPECT_EQ(VecMat::DotProduct(m.row(1), m.column(2)), 4 * 3 + 5 * 6 + 6 * 9.0);
  const std::string mismatch = vecmat + "Size mismatch error in DotProduct() function.";
  EXPECT_EQ(thrownText([] { VecMat::DotProduct(Vector<double>(), Vector<double>()); }), mismatch);
  EXPECT_EQ(thrownText([] { VecMat::DotProduct(Vector<double>(2), Vector<double>(3)); }), mismatch);
}

TEST(Vector, StreamOutputOnePerLine)
{
  std::ostringstream out;
  out << vectorOf({1, 2.5, -3});
  EXPECT_EQ(out.str(), "1\n2.5\n-3");
  std::ostringstream empty;
  empty << Vector<long>();
  EXPECT_EQ(empty.str(), "");
}

TEST(Vector, AllocationFailureIsReported)
{
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#else
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
  rlimit tight = saved;
  tight.rlim_cur = rlim_t(8) << 30; // 8 GiB: far below 4G doubles
  if (saved.rlim_cur != RLIM_INFINITY && saved.rlim_cur < tight.rlim_cur)
    tight.rlim_cur = saved.rlim_cur;
  ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
  const std::string text = thrownText([] { Vector<double> huge(std::numeric_limits<std::uint32_t>::max()); });
  Vector<double> big;
  const std::string resized = thrownText([&] { big.resize(std::numeric_limits<std::uint32_t>::max()); });
  setrlimit(RLIMIT_AS, &saved);
  EXPECT_EQ(text, vecmat + "Memory allocation error in Vector constructor.");
  EXPECT_EQ(resized, vecmat + "Memory allocation error in Vector constructor.");
  EXPECT_EQ(big.size(), 0u);
#endif
}

TEST(Matrix, ConstructionIsRowMajor)
{
  Matrix<double> m(2, 3, 1.5);
  EXPECT_EQ(m.rows(), 2u);
  EXPECT_EQ(m.columns(), 3u);
  EXPECT_EQ(m(1, 2), 1.5);
  Matrix<double> z(2, 2);
  EXPECT_EQ(z(1, 0), 0.0);
  Vector<double> r = m.row(1);
  EXPECT_EQ(r.stride(), 1u);
  EXPECT_EQ(m.column(1).stride(), 3u);
}

TEST(Matrix, ViewsWriteTheMatrix)
{
  Matrix<double> m = matrixOf({{1, 2, 3}, {4, 5, 6}});
  m.row(1) = 0.0;
  EXPECT_EQ(m(1, 0), 0.0);
  EXPECT_EQ(m(1, 2), 0.0);
  EXPECT_EQ(m(0, 2), 3.0);
  m.column(0) = vectorOf({7, 8});
  EXPECT_EQ(m(0, 0), 7.0);
  EXPECT_EQ(m(1, 0), 8.0);

  const std::string bounds = vecmat + "Index out of bounds error.";
  EXPECT_EQ(thrownText([&] { m.row(2); }), bounds);
  EXPECT_EQ(thrownText([&] { m.column(3); }), bounds);
  EXPECT_EQ(thrownText([] { Matrix<double>().row(0); }), bounds);
}

TEST(Matrix, ViewKeepsTheBlockAlive)
{
  Vector<double> row;
  {
    Matrix<double> m = matrixOf({{1, 2}, {3, 4}});
    row.reference(m.row(1));
    EXPECT_EQ(m.useCount(), 2);
  }
  EXPECT_EQ(row.useCount(), 1);
  EXPECT_EQ(row[0], 3.0);
  EXPECT_EQ(row[1], 4.0);
}

TEST(Matrix, AssignmentCopyReferenceResize)
{
  Matrix<double> a = matrixOf({{1, 2}, {3, 4}});
  Matrix<double> b(2, 2);
  b = a;
  a(0, 0) = 9;
  EXPECT_EQ(b(0, 0), 1.0);
  EXPECT_EQ(thrownText([&] { b = Matrix<double>(2, 3); }), vecmat + "Size mismatch error in Matrix assignment operator.");
  EXPECT_EQ(thrownText([&] { b = Matrix<double>(3, 2); }), vecmat + "Size mismatch error in Matrix assignment operator.");

  Matrix<double> shared;
  shared.reference(a);
  EXPECT_EQ(a.useCount(), 2);
  a = shared; // same block: unchanged
  EXPECT_EQ(a(0, 0), 9.0);
  shared(1, 1) = -4;
  EXPECT_EQ(a(1, 1), -4.0);

  Matrix<double> c = a.copy();
  Matrix<double> d(a);
  a(1, 0) = 0;
  EXPECT_EQ(c(1, 0), 3.0);
  EXPECT_EQ(d(1, 0), 3.0);
  EXPECT_EQ(c.useCount(), 1);

  shared.resize(3, 1);
  EXPECT_EQ(a.useCount(), 1);
  EXPECT_EQ(shared.rows(), 3u);
  EXPECT_EQ(shared(2, 0), 0.0);
  shared.resize(0, 4);
  EXPECT_EQ(shared.useCount(), 0);
}

TEST(Matrix, AllocationFailureIsReported)
{
  const std::uint32_t n = std::numeric_limits<std::uint32_t>::max();
  EXPECT_EQ(thrownText([=] { Matrix<double> huge(n, n); }), vecmat + "Memory allocation error in Matrix constructor.");
  Matrix<double> m(1, 1);
  EXPECT_EQ(thrownText([&] { m.resize(n, n); }), vecmat + "Memory allocation error in Matrix constructor.");
  EXPECT_EQ(m.rows(), 0u);
  EXPECT_EQ(m.useCount(), 0);
}

TEST(Matrix, MatMult)
{
  Matrix<double> a = matrixOf({{1, 2, 3}, {0, -1, 4}});
  Vector<double> y = VecMat::MatMult(a, vectorOf({2, 1, -1}));
  ASSERT_EQ(y.size(), 2u);
  EXPECT_EQ(y[0], 1.0);
  EXPECT_EQ(y[1], -5.0);
  // A column view as the right-hand side.
  Matrix<double> x = matrixOf({{1, 0}, {1, 5}, {1, 0}});
  Vector<double> y2 = VecMat::MatMult(a, x.column(1));
  EXPECT_EQ(y2[0], 10.0);
  EXPECT_EQ(y2[1], -5.0);

  const std::string mismatch = vecmat + "Size mismatch error in MatMult() function.";
  EXPECT_EQ(thrownText([&] { VecMat::MatMult(a, Vector<double>(2)); }), mismatch);
  EXPECT_EQ(thrownText([] { VecMat::MatMult(Matrix<double>(), Vector<double>()); }), mismatch);
}
} // namespace

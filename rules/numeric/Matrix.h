#pragma once
// Reference-counted, strided matrix of the rule library's numerical kit.
// Element (i, j) is data[i * row stride + j * column stride]; a constructed
// matrix is row-major and owns its block. Rows and columns are taken as
// vector views that share the block, so writing through them writes the
// matrix. Copying follows the same rules as for Vector.
//
// Instantiated for double. Failures throw "VecMat run-time Error:" followed by
// the message.

#include "Vector.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace VecMat
{
template <class T>
class Matrix
{
public:
  Matrix() = default;
  Matrix(std::uint32_t rows, std::uint32_t columns);
  Matrix(std::uint32_t rows, std::uint32_t columns, const T& value);
  // An independent row-major copy, not a share of the block.
  Matrix(const Matrix& other);
  // Takes the other's block and leaves it empty.
  Matrix(Matrix&& other) noexcept;
  ~Matrix() = default;

  // Element-wise copy into this object's block; rows and columns must agree.
  Matrix& operator=(const Matrix& other);

  Matrix copy() const;
  void reference(const Matrix& other);
  void resize(std::uint32_t rows, std::uint32_t columns);

  // Views sharing the block; an index past the last row or column is an error.
  Vector<T> row(std::uint32_t i);
  Vector<T> column(std::uint32_t j);

  std::uint32_t rows() const { return myRows; }
  std::uint32_t columns() const { return myColumns; }
  long useCount() const { return myBlock.use_count(); }

  T& operator()(std::uint32_t i, std::uint32_t j) { return myData[index(i, j)]; }
  const T& operator()(std::uint32_t i, std::uint32_t j) const { return myData[index(i, j)]; }

private:
  std::size_t index(std::uint32_t i, std::uint32_t j) const
  {
    return std::size_t(i) * myRowStride + std::size_t(j) * myColumnStride;
  }
  Vector<T> view(std::size_t offset, std::uint32_t n, std::uint32_t stride);
  void allocate(std::uint32_t rows, std::uint32_t columns, const char* failure);
  void release();
  void copyValuesFrom(const Matrix& other);

  std::uint32_t myRows = 0;
  std::uint32_t myColumns = 0;
  std::uint32_t myRowStride = 0;
  std::uint32_t myColumnStride = 1;
  T* myData = nullptr;
  std::shared_ptr<T[]> myBlock;
  std::size_t myElements = 0;
};

// y[i] = sum over j of A(i, j) * x[j]; A must have rows and as many columns as
// x has elements.
template <class T>
Vector<T> MatMult(const Matrix<T>& a, const Vector<T>& x);

extern template class Matrix<double>;
} // namespace VecMat

#include "Matrix.h"

#include "VecMatBlock.h"

#include <utility>

namespace VecMat
{
template <class T>
Matrix<T>::Matrix(std::uint32_t rows, std::uint32_t columns)
{
  allocate(rows, columns, "Memory allocation error in Matrix constructor.");
}

template <class T>
Matrix<T>::Matrix(std::uint32_t rows, std::uint32_t columns, const T& value) : Matrix(rows, columns)
{
  for (std::size_t k = 0; k < myElements; ++k)
    myData[k] = value;
}

template <class T>
Matrix<T>::Matrix(const Matrix& other) : Matrix(other.copy())
{
}

template <class T>
Matrix<T>::Matrix(Matrix&& other) noexcept
    : myRows(std::exchange(other.myRows, 0)), myColumns(std::exchange(other.myColumns, 0)),
      myRowStride(std::exchange(other.myRowStride, 0)), myColumnStride(std::exchange(other.myColumnStride, 1)),
      myData(std::exchange(other.myData, nullptr)), myBlock(std::move(other.myBlock)), myElements(std::exchange(other.myElements, 0))
{
}

// Dimensions are kept as given; a block is taken only when there are elements.
template <class T>
void Matrix<T>::allocate(std::uint32_t rows, std::uint32_t columns, const char* failure)
{
  const std::size_t elements = std::size_t(rows) * columns;
  if (elements > 0) {
    myBlock = takeBlock<T>(elements, failure);
    myData = myBlock.get();
    myElements = elements;
  }
  myRows = rows;
  myColumns = columns;
  myRowStride = columns;
  myColumnStride = 1;
}

template <class T>
void Matrix<T>::release()
{
  myBlock.reset();
  myRows = myColumns = myRowStride = 0;
  myColumnStride = 1;
  myData = nullptr;
  myElements = 0;
}

template <class T>
void Matrix<T>::copyValuesFrom(const Matrix& other)
{
  for (std::uint32_t i = 0; i < myRows; ++i)
    for (std::uint32_t j = 0; j < myColumns; ++j)
      (*this)(i, j) = other(i, j);
}

template <class T>
Matrix<T>& Matrix<T>::operator=(const Matrix& other)
{
  if (this == &other)
    return *this;
  if (myRows != other.myRows || myColumns != other.myColumns)
    error("Size mismatch error in Matrix assignment operator.");
  if (myBlock != nullptr && myBlock == other.myBlock)
    copyValuesFrom(other.copy());
  else
    copyValuesFrom(other);
  return *this;
}

template <class T>
Matrix<T> Matrix<T>::copy() const
{
  Matrix result;
  result.allocate(myRows, myColumns, "Memory allocation error in Matrix::copy().");
  result.copyValuesFrom(*this);
  return result;
}

template <class T>
void Matrix<T>::reference(const Matrix& other)
{
  if (this == &other)
    return;
  myRows = other.myRows;
  myColumns = other.myColumns;
  myRowStride = other.myRowStride;
  myColumnStride = other.myColumnStride;
  myData = other.myData;
  myBlock = other.myBlock;
  myElements = other.myElements;
}

template <class T>
void Matrix<T>::resize(std::uint32_t rows, std::uint32_t columns)
{
  release();
  allocate(rows, columns, "Memory allocation error in Matrix constructor.");
}

template <class T>
Vector<T> Matrix<T>::row(std::uint32_t i)
{
  if (i >= myRows)
    error("Index out of bounds error.");
  return view(std::size_t(i) * myRowStride, myColumns, myColumnStride);
}

template <class T>
Vector<T> Matrix<T>::column(std::uint32_t j)
{
  if (j >= myColumns)
    error("Index out of bounds error.");
  return view(std::size_t(j) * myColumnStride, myRows, myRowStride);
}

template <class T>
Vector<T> Matrix<T>::view(std::size_t offset, std::uint32_t n, std::uint32_t stride)
{
  return Vector<T>(myData ? myData + offset : nullptr, n, stride, myBlock, myElements);
}

template <class T>
Vector<T> MatMult(const Matrix<T>& a, const Vector<T>& x)
{
  if (a.rows() == 0 || a.columns() != x.size())
    error("Size mismatch error in MatMult() function.");
  Vector<T> y(a.rows());
  for (std::uint32_t i = 0; i < a.rows(); ++i) {
    T sum = T();
    for (std::uint32_t j = 0; j < a.columns(); ++j)
      sum += a(i, j) * x[j];
    y[i] = sum;
  }
  return y;
}

template class Matrix<double>;
template Vector<double> MatMult(const Matrix<double>&, const Vector<double>&);
} // namespace VecMat

#pragma once
// Reference-counted, strided vector of the rule library's numerical kit.
//
// A vector either owns a contiguous block (stride 1, count 1) or is a view that
// shares the block of another vector or matrix (a row or column), with a larger
// stride or an offset; writing through a view writes the original. The block
// is freed by the last object that releases it.
//
// Copying: copy construction gives an independent contiguous copy; `reference`
// shares another object's block; assignment copies values element by element
// into the existing block and requires equal sizes. Assigning a fresh vector
// through `reference` is how a vector is emptied or given another size.
//
// Instantiated for double and long. Failures throw a TextException whose text
// is "VecMat run-time Error:" followed by the message.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>

namespace VecMat
{
// Throws the template's error text: "VecMat run-time Error:" + message.
[[noreturn]] void error(const char* message);

template <class T>
class Matrix;

template <class T>
class Vector
{
public:
  Vector() = default;
  explicit Vector(std::uint32_t n);
  Vector(std::uint32_t n, const T& value);
  // An independent contiguous copy, not a share of the block.
  Vector(const Vector& other);
  // Takes the other's block and leaves it empty.
  Vector(Vector&& other) noexcept;
  ~Vector() = default;

  // Element-wise copy into this object's block; the sizes must be equal.
  Vector& operator=(const Vector& other);
  Vector& operator=(const T& value);
  Vector& operator-=(const T& value);

  Vector copy() const;
  void reference(const Vector& other);
  void resize(std::uint32_t n);

  std::uint32_t size() const { return mySize; }
  std::uint32_t stride() const { return myStride; }
  // Number of objects sharing the block (0 for an empty vector).
  long useCount() const { return myBlock.use_count(); }

  T& operator[](std::uint32_t i) { return myData[std::size_t(i) * myStride]; }
  const T& operator[](std::uint32_t i) const { return myData[std::size_t(i) * myStride]; }

private:
  friend class Matrix<T>;

  // A view on a block owned elsewhere; takes one more share of it.
  Vector(T* data, std::uint32_t n, std::uint32_t stride, std::shared_ptr<T[]> block, std::size_t capacity);

  void allocate(std::uint32_t n, const char* failure);
  void release();
  void copyValuesFrom(const Vector& other);

  std::uint32_t mySize = 0;
  std::uint32_t myStride = 1;
  T* myData = nullptr;
  std::shared_ptr<T[]> myBlock;
  std::size_t myCapacity = 0;
};

// Sum of the elements in index order; an empty vector is an error.
template <class T>
T Sum(const Vector<T>& v);

// Sum of a[i] * b[i] in index order; empty or unequal sizes are an error.
template <class T>
T DotProduct(const Vector<T>& a, const Vector<T>& b);

// The elements with the stream's formatting, one per line, no final newline.
template <class T>
std::ostream& operator<<(std::ostream& out, const Vector<T>& v);

extern template class Vector<double>;
extern template class Vector<long>;
} // namespace VecMat

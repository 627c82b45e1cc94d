#include "Vector.h"

#include "TextException.h"
#include "VecMatBlock.h"

#include <string>
#include <utility>

namespace VecMat
{
void error(const char* message)
{
  throw TextException(std::string("VecMat run-time Error:") + message);
}

template <class T>
Vector<T>::Vector(std::uint32_t n)
{
  allocate(n, "Memory allocation error in Vector constructor.");
}

template <class T>
Vector<T>::Vector(std::uint32_t n, const T& value) : Vector(n)
{
  *this = value;
}

template <class T>
Vector<T>::Vector(const Vector& other) : Vector(other.copy())
{
}

template <class T>
Vector<T>::Vector(Vector&& other) noexcept
    : mySize(std::exchange(other.mySize, 0)), myStride(std::exchange(other.myStride, 1)), myData(std::exchange(other.myData, nullptr)),
      myBlock(std::move(other.myBlock)), myCapacity(std::exchange(other.myCapacity, 0))
{
}

template <class T>
Vector<T>::Vector(T* data, std::uint32_t n, std::uint32_t stride, std::shared_ptr<T[]> block, std::size_t capacity)
    : mySize(n), myStride(stride), myData(data), myBlock(std::move(block)), myCapacity(capacity)
{
}

template <class T>
void Vector<T>::allocate(std::uint32_t n, const char* failure)
{
  if (n == 0)
    return;
  myBlock = takeBlock<T>(n, failure);
  myData = myBlock.get();
  mySize = n;
  myStride = 1;
  myCapacity = n;
}

template <class T>
void Vector<T>::release()
{
  myBlock.reset();
  mySize = 0;
  myStride = 1;
  myData = nullptr;
  myCapacity = 0;
}

template <class T>
void Vector<T>::copyValuesFrom(const Vector& other)
{
  for (std::uint32_t i = 0; i < mySize; ++i)
    (*this)[i] = other[i];
}

template <class T>
Vector<T>& Vector<T>::operator=(const Vector& other)
{
  if (this == &other)
    return *this;
  if (mySize != other.mySize)
    error("Size mismatch error in Vector assignment operator.");
  if (myBlock != nullptr && myBlock == other.myBlock)
    copyValuesFrom(other.copy()); // overlapping views: go through a temporary
  else
    copyValuesFrom(other);
  return *this;
}

template <class T>
Vector<T>& Vector<T>::operator=(const T& value)
{
  for (std::uint32_t i = 0; i < mySize; ++i)
    (*this)[i] = value;
  return *this;
}

template <class T>
Vector<T>& Vector<T>::operator-=(const T& value)
{
  for (std::uint32_t i = 0; i < mySize; ++i)
    (*this)[i] -= value;
  return *this;
}

template <class T>
Vector<T> Vector<T>::copy() const
{
  Vector result;
  result.allocate(mySize, "Memory allocation error in Vector::copy().");
  result.copyValuesFrom(*this);
  return result;
}

template <class T>
void Vector<T>::reference(const Vector& other)
{
  if (this == &other)
    return;
  mySize = other.mySize;
  myStride = other.myStride;
  myData = other.myData;
  myBlock = other.myBlock;
  myCapacity = other.myCapacity;
}

template <class T>
void Vector<T>::resize(std::uint32_t n)
{
  release();
  allocate(n, "Memory allocation error in Vector constructor.");
}

template <class T>
T Sum(const Vector<T>& v)
{
  if (v.size() == 0)
    error("Sum of zero size Vector not allowed.");
  T sum = v[0];
  for (std::uint32_t i = 1; i < v.size(); ++i)
    sum += v[i];
  return sum;
}

template <class T>
T DotProduct(const Vector<T>& a, const Vector<T>& b)
{
  if (a.size() == 0 || a.size() != b.size())
    error("Size mismatch error in DotProduct() function.");
  T sum = a[0] * b[0];
  for (std::uint32_t i = 1; i < a.size(); ++i)
    sum += a[i] * b[i];
  return sum;
}

template <class T>
std::ostream& operator<<(std::ostream& out, const Vector<T>& v)
{
  for (std::uint32_t i = 0; i < v.size(); ++i) {
    if (i > 0)
      out << "\n";
    out << v[i];
  }
  return out;
}

template class Vector<double>;
template class Vector<long>;
template double Sum(const Vector<double>&);
template long Sum(const Vector<long>&);
template double DotProduct(const Vector<double>&, const Vector<double>&);
template long DotProduct(const Vector<long>&, const Vector<long>&);
template std::ostream& operator<<(std::ostream&, const Vector<double>&);
template std::ostream& operator<<(std::ostream&, const Vector<long>&);
} // namespace VecMat

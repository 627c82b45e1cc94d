#pragma once
// The shared, counted block behind vectors and matrices.

#include "Vector.h"

#include <cstddef>
#include <new>

namespace VecMat
{
// A zero-filled block of n elements with its share count set to 1; on an
// allocation failure, throws the template's error text with `failure`.
template <class T>
T* takeBlock(std::size_t n, long*& count, const char* failure)
{
  T* storage = nullptr;
  try {
    storage = new T[n]();
    count = new long(1);
  } catch (const std::bad_alloc&) {
    delete[] storage;
    error(failure);
  }
  return storage;
}

// Gives up one share; the last holder frees the block and its count.
template <class T>
void dropBlock(T* storage, long* count)
{
  if (count && --*count == 0) {
    delete[] storage;
    delete count;
  }
}
} // namespace VecMat

#pragma once
// The shared block behind vectors and matrices.

#include "Vector.h"

#include <cstddef>
#include <memory>
#include <new>

namespace VecMat
{
// A zero-filled block of n elements held by one owner; on an allocation
// failure, throws the template's error text with `failure`. The block is
// freed with its last holder.
template <class T>
std::shared_ptr<T[]> takeBlock(std::size_t n, const char* failure)
{
  try {
    // Not make_shared: its size arithmetic does not survive a count near the
    // top of size_t, where new[] reports the failure.
    return std::shared_ptr<T[]>(new T[n]());
  } catch (const std::bad_alloc&) {
    error(failure);
  }
}
} // namespace VecMat

#pragma once
// Small index helpers the pressure sources share.

#include <cstddef>

namespace KespRule::CPressure::Index {
inline std::size_t at(int i)
{
  return static_cast<std::size_t>(i);
}

// The ship motions and accelerations keep the scantling draught at 1 and
// the heavy ballast draught at 2; any draught index other than 1 is ballast.
inline int motionIndex(int draught)
{
  return draught == 1 ? 1 : 2;
}
} // namespace KespRule::CPressure::Index

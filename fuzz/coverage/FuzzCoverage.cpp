#include "FuzzCoverage.h"

#include <cstdint>
#include <cstring>

namespace {
unsigned char counts[FuzzCoverage::MapSize];
// The orders of count already seen, one bit each, per pair.
unsigned char seen[FuzzCoverage::MapSize];
std::uintptr_t previous = 0;
std::size_t edges = 0;

unsigned char orderBit(unsigned char count)
{
  if (count == 0)
    return 0;
  if (count <= 3)
    return static_cast<unsigned char>(1u << (count - 1));
  if (count <= 7)
    return 8;
  if (count <= 15)
    return 16;
  if (count <= 31)
    return 32;
  if (count <= 127)
    return 64;
  return 128;
}
} // namespace

// Called from every basic block of the instrumented code; must not itself be
// instrumented (this library is compiled without the option).
extern "C" void __sanitizer_cov_trace_pc()
{
  const auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  const std::uintptr_t block = ((pc ^ (pc >> 17)) * 0x9E3779B97F4A7C15ULL) >> 48;
  unsigned char& count = counts[(block ^ previous) & (FuzzCoverage::MapSize - 1)];
  // Saturates instead of wrapping to 0.
  count = static_cast<unsigned char>(count + (count != 255));
  previous = block >> 1;
}

namespace FuzzCoverage {
void reset()
{
  std::memset(counts, 0, sizeof counts);
  previous = 0;
}

bool mergeNew()
{
  bool fresh = false;
  for (std::size_t i = 0; i < MapSize; ++i) {
    const unsigned char bit = orderBit(counts[i]);
    if ((seen[i] & bit) != 0 || bit == 0)
      continue;
    if (seen[i] == 0)
      ++edges;
    seen[i] |= bit;
    fresh = true;
  }
  return fresh;
}

std::size_t edgesSeen()
{
  return edges;
}
} // namespace FuzzCoverage

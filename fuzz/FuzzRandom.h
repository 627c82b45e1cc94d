#pragma once
// The random numbers of the fuzz driver: splitmix64, written out so that a
// seed gives the same inputs with every compiler and standard library (the
// standard distributions are not specified bit for bit).

#include <cstddef>
#include <cstdint>

class FuzzRandom
{
public:
  explicit FuzzRandom(std::uint64_t seed) : myState(seed) {}

  std::uint64_t next()
  {
    std::uint64_t z = (myState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // A number in [0, n); 0 for n == 0.
  std::size_t below(std::size_t n) { return n == 0 ? 0 : std::size_t(next() % n); }
  // True once in n draws on average.
  bool oneIn(std::size_t n) { return below(n) == 0; }

private:
  std::uint64_t myState;
};

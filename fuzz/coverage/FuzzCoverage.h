#pragma once
// Edge coverage for the fuzz driver. Code compiled with GCC's
// -fsanitize-coverage=trace-pc calls __sanitizer_cov_trace_pc at the start of
// every basic block; this library answers with a hash of the block's address
// and of the block before it, and counts the pair in a map of 64 Ki
// counters, as AFL does. An input that reaches a pair not seen before, or
// reaches one a number of times of another order (1, 2, 3, 4-7, 8-15,
// 16-31, 32-127, 128 and more), is new: the driver keeps it for further
// mutation.
//
// Without instrumented code the map stays empty and no input is new.

#include <cstddef>

namespace FuzzCoverage {
constexpr std::size_t MapSize = std::size_t(1) << 16;

// Empties the counts before an input runs.
void reset();
// Adds the pairs of the last input to those seen so far; true when it
// brought a pair or an order of count not seen before.
bool mergeNew();
// Pairs seen so far.
std::size_t edgesSeen();
} // namespace FuzzCoverage

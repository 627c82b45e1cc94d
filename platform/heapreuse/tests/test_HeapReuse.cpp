// Keeping freed memory: what a run frees in small pieces stays in the
// process for the next run instead of going back to the system.

#include "HeapReuse.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <memory>
#include <vector>

namespace
{
// Allocates about `megabytes` in pieces of 1 KB, as a run's records do,
// frees them all and returns what the heap still holds from the system.
std::size_t heapHeldAfterFreeing(std::size_t megabytes)
{
  std::vector<std::unique_ptr<char[]>> pieces;
  const std::size_t count = megabytes * 1024;
  pieces.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    pieces.emplace_back(new char[1000]);
    pieces.back()[0] = char(i); // touch the page
  }
  pieces.clear();
  pieces.shrink_to_fit();
  return mallinfo2().arena;
}

TEST(HeapReuse, FreedSmallPiecesStayInTheProcess)
{
  // Measured in the main thread's heap (arena), which is the one a run uses.
  HeapReuse::keepFreedMemoryForReuse();
  HeapReuse::keepFreedMemoryForReuse(); // a second call changes nothing
  const std::size_t held = heapHeldAfterFreeing(40);
  EXPECT_GE(held, 39u * 1024u * 1024u);

  // The next "run" takes the same memory again instead of growing the heap.
  const std::size_t heldAgain = heapHeldAfterFreeing(40);
  EXPECT_LE(heldAgain, held + 2u * 1024u * 1024u);
}
} // namespace

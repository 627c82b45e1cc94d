/*
 * A function-local static applies the allocator settings once, even when several threads call
 * first together.
 */
#include "HeapReuse.h"

#include <malloc.h>

namespace HeapReuse
{
void keepFreedMemoryForReuse()
{
  static const bool kept = [] {
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
    return true;
  }();
  (void)kept;
}
} // namespace HeapReuse

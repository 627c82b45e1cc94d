#pragma once

// A rule run allocates and frees some tens of megabytes in small pieces
// (result records, element curves). By default the allocator hands freed
// memory at the top of the heap back to the system at once, and the next run
// takes it back page fault by page fault, which costs as much as the
// arithmetic. A program that runs the calculation again and again (the rules
// application, the benchmarks) keeps what it freed for the next run instead;
// the largest blocks still come straight from the system.
//
// The allocator's settings belong to the whole process, so a program chooses
// this at its start; no library does it behind the program's back.
namespace HeapReuse
{
// Sets the allocator's thresholds once; later calls do nothing.
void keepFreedMemoryForReuse();
} // namespace HeapReuse

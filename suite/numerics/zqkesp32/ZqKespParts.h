#pragma once
// The nine parts of a section in the old database. The library keeps the
// section's data in its working memory, in the layout of the three section
// records, and packs it into the blocks of the parts: part 1 the main data,
// part 2 the panels and the pair tables of the ten lists, parts 3 to 7 the
// lists, part 8 the compartments, part 9 the deck loads. Reading unpacks the
// blocks into the same memory, every count taken from the stored shape;
// entries beyond a stored count keep what the memory held.

#include "ZqKespFile.h"
#include "ZqKespRecords.h"

#include <array>
#include <cstdint>

namespace ZqKesp32 {
constexpr int KespStiffenerRows = 300;

// Block arrays that none of the three records carries. They are read with
// their part and written back as they stand (zero in a fresh memory).
struct KespLegacyArrays
{
  std::int16_t TenCount = 0;                                          // the 10-entry table's identifiers above 0
  std::array<std::uint32_t, 10> TenValues{};                          // part 3 block 1, V2 (TenCount entries)
  std::array<std::int16_t, 10> TenIds{};                              // part 3 block 2, N1
  std::array<std::uint32_t, 100> StrakeValues{};                      // part 4, V3
  std::array<std::int16_t, 100> StrakeHalfwords{};                    // part 4, W2: kept when read, always written as 0
  std::array<std::uint32_t, 10> GroupValues{};                        // part 5 block 1, V3
  std::array<std::uint32_t, KespStiffenerRows * 5> StiffenerValues{}; // part 5 block 1, M1: 5 per stiffener
  std::array<std::uint32_t, 100 * 2> ScantValues{};                   // part 5 block 2, M1
};

// What the library holds of a section between calls.
struct KespSectionMemory
{
  MainSecRecord main; // part 1; the name and value live in the section directory
  SectionGeometryRecord geometry;
  KespLegacyArrays legacy;
  std::int16_t compartmentCount = 0; // part 8
  CompLoadRecord compartments;
};

// The counts that size the blocks of parts 2 to 7, from the panel count
// and the pair tables of the memory.
struct KespSectionCounts
{
  int panels = 0;
  std::array<int, 10> totals{}; // entries of lists 1 to 10
  int stiffeners = 0;
};
KespSectionCounts kespSectionCounts(const SectionGeometryRecord& geometry);
// Whether every count of parts 2 to 7 lies within its array: panels up to
// 30, lists 1 to 4 up to 100 entries, lists 5 to 8 up to 60, list 9 up to
// 10, stiffeners up to 300, the 3-entry and 10-entry tables within their
// identifiers; none below 0.
bool kespSectionCountsFit(const KespSectionMemory& memory);

// Writes part `part` (1 to 9) of section `section` (1 to 20) from the
// memory, without saving. Parts 3, 4 and 5 first rewrite part 2 when
// `rewritePanels`. A count outside its array is refused (1, nothing
// written); a failure of the tables layer leaves the database's working
// copy unsaved, for the caller to drop.
std::int16_t writeKespPart(KespDatabase& db, const KespSectionMemory& memory, int section, int part, bool rewritePanels = true);
// Reads part `part` of section `section` into the memory. An absent part
// leaves the memory as it was and sets `present` to false. A stored shape
// other than the one its counts give, or a count outside its array, is
// refused (1). A failed read may leave part of the memory changed: callers
// read into a copy.
std::int16_t readKespPart(KespDatabase& db, KespSectionMemory& memory, int section, int part, bool& present);
} // namespace ZqKesp32

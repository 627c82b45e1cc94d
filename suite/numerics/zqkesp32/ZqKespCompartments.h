#pragma once
// The compartments and deck loads of a stored section as a flat list of
// items for a calling program: each compartment with its highest points
// when the ship heels to either side, each load placed midway between its
// two points.

#include "ZqKespExports.h"
#include "ZqKespParts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace ZqKesp32 {
// One item (132 bytes); bytes not named here are never written.
// A compartment item: Values holds compartment values 5, 6, 7, 9, 10, 1, 3,
// second values 2, 1, 4, then minus value 13 and value 14 (the highest
// point heeled to the second side), minus value 11 and value 12 (heeled to
// the first side); TypeClass its type's class, Marker 3, Name "Comp", the
// compartment's number in two columns, a blank and its type's name, ended
// by a zero byte.
// A load item: Values[0] the section's value, Values[1] and Values[2] the
// load's Y and Z; TypeClass 100.
struct CompartmentItem
{
  std::array<float, 14> Values{};
  std::array<std::uint8_t, 24> Spare1{};
  std::int16_t TypeClass = 0;
  std::int16_t Marker = 0;
  std::array<std::uint8_t, 16> Spare2{};
  std::array<char, 30> Name{};
  std::array<std::uint8_t, 2> Spare3{};
};
static_assert(sizeof(CompartmentItem) == 132);
static_assert(offsetof(CompartmentItem, Spare1) == 56 && offsetof(CompartmentItem, TypeClass) == 80 &&
              offsetof(CompartmentItem, Marker) == 82 && offsetof(CompartmentItem, Spare2) == 84 &&
              offsetof(CompartmentItem, Name) == 100 && offsetof(CompartmentItem, Spare3) == 130);
constexpr std::int16_t KespLoadItemClass = 100;

// The roll angle in radians from the 30 main values of table 1000 (V2 and
// V9): k = 3 - V9 below 0.77, 13 - 14 V9 below 0.9, else 0.4; the angle is
// 14 k / (V2 + 65), at most 0.35 (also when V2 + 65 is not above 0).
double MOTION(std::span<const float, 30> mainValues);
// The height of point (y, z) when the section heels by theta to side s
// (-1 or +1): cos(theta) z - sin(s theta) y.
double kespHeeledHeight(double theta, int side, double y, double z);
// The highest boundary points of compartment k (1 to 10) of the memory,
// heeled by theta to side -1 and to side +1, into its values 11, 12 and 13,
// 14. 1, nothing changed, when a boundary point number lies outside the 60
// points.
std::int16_t CCHAUT(KespSectionMemory& memory, int k, double theta);

// The compartments of a section: count = their number, items 1 to count
// filled. A section without compartments shows "No compartment data in
// KESP section" and gives count 0. 1, count and items unchanged, when the
// database or the section cannot be read or the items cannot hold them.
std::int16_t getkespcomp(KespLibrary& library, const std::string& path, std::int16_t section, std::int16_t& count,
                         std::span<CompartmentItem> items);
// One item per deck load of a section (the list 10 entries whose two point
// numbers are both 1 or more) after the first count items; count grows by
// their number. 1, count and items unchanged, on the failures above.
std::int16_t getkespload(KespLibrary& library, const std::string& path, std::int16_t section, std::int16_t& count,
                         std::span<CompartmentItem> items);
} // namespace ZqKesp32

/*
 * Turns the stored compartments and deck loads of a section into items for a caller. For
 * compartments, MOTION derives a roll angle from the navigation values, CCHAUT finds the highest
 * boundary points at that angle and stores them in the section memory, and compItem then builds
 * the item from there. Loads need no angle and are appended after items already present. Both
 * exports collect their results in a local list and touch the caller's count and items only once
 * nothing can fail any more.
 */
#include "ZqKespCompartments.h"

#include "NumText.h"
#include "ZqKespMemory.h"
#include "ZqKespSections.h"
#include "ZqKespTables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ZqKesp32 {
namespace {
struct CompType
{
  const char* name;
  std::int16_t typeClass;
};
// By compartment type code 1 to 8.
constexpr std::array<CompType, 8> compTypes = {{{"Tank", 2},
                                                {"Tank(double skin)", 1},
                                                {"Dry", 2},
                                                {"Engine room", 3},
                                                {"Boiler", 3},
                                                {"Tunnel", 1},
                                                {"Hopper well 1", 3},
                                                {"Hopper well 2", 3}}};

bool compPointNumber(int number)
{
  return number >= 1 && number <= KespRecordPoints;
}

// Compartment value j (1 to 20) and second value j (1 to 10) of compartment c (0-based).
float& compValue(CompLoadRecord& r, int j, int c)
{
  return r.CompVcoG[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(c)];
}

float compSecond(const CompLoadRecord& r, int j, int c)
{
  return r.CompVload[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(c)];
}

// Values 11 to 14 are taken as CCHAUT left them, so it has to run for compartment k first.
CompartmentItem compItem(CompLoadRecord& r, int k)
{
  const int c = k - 1;
  CompartmentItem item;
  item.Values = {compValue(r, 5, c),   compValue(r, 6, c),  compValue(r, 7, c),   compValue(r, 9, c),  compValue(r, 10, c),
                 compValue(r, 1, c),   compValue(r, 3, c),  compSecond(r, 2, c),  compSecond(r, 1, c), compSecond(r, 4, c),
                 -compValue(r, 13, c), compValue(r, 14, c), -compValue(r, 11, c), compValue(r, 12, c)};
  const int code = r.CompType[static_cast<std::size_t>(c)];
  const bool known = code >= 1 && code <= static_cast<int>(compTypes.size());
  // A type code outside 1 to 8 is no failure: the item gets class 0 and its name stops after the
  // number.
  item.TypeClass = known ? compTypes[static_cast<std::size_t>(code - 1)].typeClass : 0;
  item.Marker = 3;
  std::array<char, 30> name;
  name.fill(' ');
  const std::string comp = "Comp";
  // Positions are 1-based: "Comp" fills 1 to 4, the number 5 and 6, column 7 stays blank and the
  // type name starts at 8. Compartment 3 of type code 1 gives "Comp 3 Tank".
  NumUtil::ADDSTR(name, 1, comp);
  NumUtil::WRSTRI(name, 5, "I2", k);
  if (known)
    NumUtil::ADDSTR(name, 8, std::string_view(compTypes[static_cast<std::size_t>(code - 1)].name));
  NumUtil::STRINC(name);
  item.Name = name;
  return item;
}

// Reads parts of a section into the memory; an absent part leaves it as it
// was. lastPresent: whether the last of them is stored.
bool compRead(KespDatabase& db, KespSectionMemory& memory, int section, std::initializer_list<int> parts, bool& lastPresent)
{
  // Each part overwrites lastPresent, so the part whose presence the caller needs must come last
  // in the list.
  for (int part : parts)
    if (readKespPart(db, memory, section, part, lastPresent) != 0)
      return false;
  return true;
}

// The fields an item of either kind writes; the caller's other bytes stay.
void compPutCompartment(CompartmentItem& to, const CompartmentItem& from)
{
  to.Values = from.Values;
  to.TypeClass = from.TypeClass;
  to.Marker = from.Marker;
  to.Name = from.Name;
}

void compPutLoad(CompartmentItem& to, const CompartmentItem& from)
{
  // Only the first three values and the class are written; the marker, the name and the other
  // eleven values keep what the caller had there.
  std::copy_n(from.Values.begin(), 3, to.Values.begin());
  to.TypeClass = from.TypeClass;
}

// Whether `added` more items fit after the first `count`.
bool compRoom(std::int16_t count, std::size_t added, std::span<CompartmentItem> items)
{
  // The sign is tested before the cast, because a negative count would turn into a huge unsigned
  // number.
  return count >= 0 && static_cast<std::size_t>(count) + added <= items.size();
}
} // namespace

double MOTION(std::span<const float, 30> mainValues)
{
  const double v2 = mainValues[1];
  const double v9 = mainValues[8];
  // With V9 = 0.8 the factor is 13 - 11.2 = 1.8, and with V2 = 20 the angle is 25.2 / 85, about
  // 0.296. With V9 = 0.5 and V2 = 0 the quotient is 35 / 65, about 0.54, and the limit of 0.35
  // applies.
  double k = 0.4;
  if (v9 < 0.77)
    k = 3.0 - v9;
  else if (v9 < 0.9)
    k = 13.0 - 14.0 * v9;
  const double denominator = v2 + 65.0;
  // Written as a negation so that a NaN also ends here with the limit value.
  if (!(denominator > 0.0))
    return 0.35;
  return std::min(14.0 * k / denominator, 0.35);
}

double kespHeeledHeight(double theta, int side, double y, double z)
{
  // For theta = 0.3 the point (5, 10) lies at about 11.03 for side -1 and 8.08 for side +1, so
  // points with positive y gain height on side -1.
  return std::cos(theta) * z - std::sin(side * theta) * y;
}

std::int16_t CCHAUT(KespSectionMemory& memory, int k, double theta)
{
  CompLoadRecord& r = memory.compartments;
  const SectionGeometryRecord& g = memory.geometry;
  const int c = k - 1;
  if (c < 0 || c >= KespRecordCompartments)
    return 1;
  // The boundary: point numbers up to the first 0.
  std::vector<int> points;
  // All point numbers are checked before the first value is written, which is what keeps the
  // memory unchanged on failure.
  for (const auto& column : r.CompNode) {
    const int number = column[static_cast<std::size_t>(c)];
    if (number == 0)
      break;
    if (!compPointNumber(number))
      return 1;
    points.push_back(number);
  }
  // Fewer than two points form no boundary: this counts as success, and values 11 to 14 stay as
  // they were read.
  if (points.size() < 2)
    return 0;
  for (int side : {-1, 1}) {
    // The search starts at -99.9, so a point whose heeled height is not above that is never taken.
    double best = -99.9;
    const int first = side < 0 ? 11 : 13;
    for (int number : points) {
      const float y = g.PointY[static_cast<std::size_t>(number - 1)];
      const float z = g.PointZ[static_cast<std::size_t>(number - 1)];
      const double h = kespHeeledHeight(theta, side, y, z);
      if (h > best) { // a tie keeps the earlier point
        best = h;
        compValue(r, first, c) = y;
        compValue(r, first + 1, c) = z;
      }
    }
  }
  // With value 6 practically zero, both sides share the point found for side -1. Otherwise value
  // 13 is stored with its sign turned, and compItem turns it back: y = -5 is kept as 5 and leaves
  // in the item as -5.
  if (std::fabs(compValue(r, 6, c)) < 0.001) {
    compValue(r, 13, c) = compValue(r, 11, c);
    compValue(r, 14, c) = compValue(r, 12, c);
  } else {
    compValue(r, 13, c) = -compValue(r, 13, c);
  }
  return 0;
}

std::int16_t getkespcomp(KespLibrary& library, const std::string& path, std::int16_t section, std::int16_t& count,
                         std::span<CompartmentItem> items)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory& memory) -> std::int16_t {
    if (openKespSection(db, path, section) != 0)
      return 1;
    if (selectKespTable(db, KespNavigationTable) != 0 && readKespNavigation(db, memory.navigation) != 0)
      return 1;
    KespSectionMemory& m = memory.section;
    bool compartmentsStored = false;
    if (!compRead(db, m, section, {3, 8}, compartmentsStored))
      return 1;
    // An absent part leaves the memory as it was, so the count in it may belong to another section
    // and is used only when part 8 is stored.
    const int compartments = compartmentsStored ? m.compartmentCount : 0;
    if (compartments == 0) {
      db.messages.emplace_back("No compartment data in KESP section");
      count = 0;
      return 0;
    }
    // Room is checked from 0, not from the incoming count: this list starts at the first item and
    // replaces what was there.
    if (!compRoom(0, static_cast<std::size_t>(compartments), items))
      return 1;
    const double theta = MOTION(memory.navigation.data.Sd);
    // Collected first, because CCHAUT can still fail on a later compartment after earlier ones
    // succeeded.
    std::vector<CompartmentItem> found;
    for (int k = 1; k <= compartments; ++k) {
      if (CCHAUT(m, k, theta) != 0)
        return 1;
      found.push_back(compItem(m.compartments, k));
    }
    for (std::size_t i = 0; i < found.size(); ++i)
      compPutCompartment(items[i], found[i]);
    count = static_cast<std::int16_t>(compartments);
    return 0;
  });
}

std::int16_t getkespload(KespLibrary& library, const std::string& path, std::int16_t section, std::int16_t& count,
                         std::span<CompartmentItem> items)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory& memory) -> std::int16_t {
    if (openKespSection(db, path, section) != 0)
      return 1;
    KespSectionMemory& m = memory.section;
    bool stored = false;
    if (!compRead(db, m, section, {3, 9}, stored))
      return 1;
    const SectionGeometryRecord& g = m.geometry;
    std::vector<CompartmentItem> loads;
    for (std::size_t i = 0; i < g.DeckNode1.size(); ++i) {
      const int a = g.DeckNode1[i], b = g.DeckNode2[i];
      // An entry with either point number below 1 is an unused place and is skipped; a number
      // above the point limit fails the whole call.
      if (a < 1 || b < 1)
        continue;
      if (!compPointNumber(a) || !compPointNumber(b))
        return 1;
      CompartmentItem item;
      item.Values[0] = db.SectionValues[static_cast<std::size_t>(section)];
      // The load sits at the middle of its two points: (2, 10) and (6, 12) give (4, 11).
      item.Values[1] = 0.5f * (g.PointY[static_cast<std::size_t>(a - 1)] + g.PointY[static_cast<std::size_t>(b - 1)]);
      item.Values[2] = 0.5f * (g.PointZ[static_cast<std::size_t>(a - 1)] + g.PointZ[static_cast<std::size_t>(b - 1)]);
      item.TypeClass = KespLoadItemClass;
      loads.push_back(item);
    }
    // The incoming count matters here: with 3 items present and 2 loads, the items must hold 5,
    // the loads go to indexes 3 and 4, and count becomes 5.
    if (!compRoom(count, loads.size(), items))
      return 1;
    for (std::size_t i = 0; i < loads.size(); ++i)
      compPutLoad(items[static_cast<std::size_t>(count) + i], loads[i]);
    count = static_cast<std::int16_t>(count + static_cast<std::int16_t>(loads.size()));
    return 0;
  });
}
} // namespace ZqKesp32

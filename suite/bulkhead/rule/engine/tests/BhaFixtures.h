#pragma once
// Small bulkhead arrangements the engine's tests share, built node by node
// and run through the geometry as the calculation program does, and the
// ship they stand in.

#include "BhaMethod.h"
#include "BhaRecord.h"
#include "BsdRecord.h"
#include "KernelFixtures.h"

#include <string>
#include <utility>
#include <vector>

namespace BhaFixtures {

using Point = std::pair<float, float>; // y, z

inline NodeRecord node(float y, float z, bool first = false)
{
  NodeRecord n;
  n.y = y;
  n.z = z;
  n.Shape.Cur = first ? NodeShape::FirstNode : NodeShape::Straight;
  return n;
}

// A bulkhead whose outline runs through the points in order.
inline BulkheadRecord bulkhead(const std::vector<Point>& points, std::int32_t direction = 1, const std::string& name = "BH 1")
{
  BulkheadRecord b;
  b.Name = name;
  b.HV = direction;
  b.Outline.assign(1, NodeRecord{});
  for (const auto& [y, z] : points)
    b.Outline.push_back(node(y, z, b.Outline.size() == 1));
  return b;
}

inline PrimaryMemberRecord member(float position, std::int32_t orientation)
{
  PrimaryMemberRecord m;
  m.Pos = position;
  m.HV = orientation;
  return m;
}

// An ordinary stiffener of material 1 with a flat bar profile.
inline SecondaryStiffRecord stiffener(float position, float height = 150.0f, float thickness = 12.0f)
{
  SecondaryStiffRecord s;
  s.Pos = position;
  s.Material = 1;
  s.Scant = {1, height, thickness, 0.0f, 0.0f};
  return s;
}

// A strake band with its top and its strakes (limit, gross thickness),
// material 1.
inline StrakeBandRecord band(float top, const std::vector<std::pair<float, float>>& strakes)
{
  StrakeBandRecord b;
  b.z = top;
  b.Strakes.assign(1, BhaStrakeRecord{});
  for (const auto& [limit, thickness] : strakes) {
    BhaStrakeRecord s;
    s.y = limit;
    s.Th = thickness;
    s.Material = 1;
    b.Strakes.push_back(s);
  }
  return b;
}

template <class T> void append(std::vector<T>& list, const T& item)
{
  if (list.empty())
    list.resize(1);
  list.push_back(item);
}

// The arrangement of the bulkheads (non-symmetric unless `symmetry` is 0)
// with its geometry computed; the geometry's messages are dropped.
inline BhaRecord arrangement(std::vector<BulkheadRecord> bulkheads, std::int32_t symmetry = 1)
{
  BhaRecord bha;
  bha.SymFlag = symmetry;
  bha.Bulkheads.assign(1, BulkheadRecord{});
  for (BulkheadRecord& b : bulkheads)
    bha.Bulkheads.push_back(std::move(b));
  bool valid = false;
  BhaMethod::ComputeGeometry(bha, valid, 1, [](const std::string&, const Outils::Args&) {});
  return bha;
}

// The bulkhead the whole run is judged by: 0.8 m wide from y 0, from z 20
// to 26, a horizontal primary member at z 23, a vertical flat bar 150 x 12
// at y 0.4 on the fore side with both ends fixed and no brackets, one band
// of one 12 mm strake, mild steel, the geometry's default compartments
// (ballast, not loaded).
inline BulkheadRecord oneBulkhead()
{
  BulkheadRecord b = bulkhead({{0.0f, 20.0f}, {0.8f, 20.0f}, {0.8f, 26.0f}, {0.0f, 26.0f}, {0.0f, 20.0f}});
  b.Material = 1;
  b.Side = 0;
  append(b.Members, member(23.0f, 0));
  SecondaryStiffRecord s = stiffener(0.4f);
  s.Brackets[1].Fixed = SuiteTrue;
  s.Brackets[2].Fixed = SuiteTrue;
  append(b.Stiffeners, s);
  append(b.Bands, band(26.0f, {{0.8f, 12.0f}}));
  return b;
}

inline BhaRecord oneBulkheadArrangement()
{
  return arrangement({oneBulkhead()});
}

// The ship of that run: the example bulk carrier (L 217 m, depth 20 m)
// whose material 1 is mild steel (yield 235 N/mm2, k 1).
inline BsdRecord shipData()
{
  BsdRecord bsd = exampleBulkCarrier();
  bsd.MaterialIndexes[1] = 1.0f;
  bsd.MatProps[1][1] = 235.0f;
  return bsd;
}

} // namespace BhaFixtures

#pragma once
// A small bulkhead arrangement for the drawing tests: two plane bulkheads
// 10 m wide and 15 m high with vertical stiffening, stools, primary members,
// two levels, one band of strakes with their plate contours and two
// compartments; and the view options of a bulkhead window with a legend of
// eight distinct colours.

#include "BhaRecord.h"
#include "DrawFixtures.h"

namespace BhaFixtures {
using namespace DrawFixtures;

constexpr std::uint32_t CurrentNodes = 0x00AA00;   // colour 3
constexpr std::uint32_t CurrentPanels = 0x0000AA;  // colour 6
constexpr std::uint32_t CurrentStrakes = 0xAAAA00; // colour 11
constexpr std::uint32_t CurrentLevel = 0x00AAAA;   // colour 17

inline std::uint32_t legendColour(int entry)
{
  return 0x101010u * static_cast<std::uint32_t>(entry + 1);
}

inline void addOutlineNode(BulkheadRecord& b, float y, float z)
{
  NodeRecord& node = b.Outline.emplace_back();
  node.y = y;
  node.z = z;
  node.Shape.Cur = b.Outline.size() == 2 ? NodeShape::FirstNode : NodeShape::Straight;
  node.PCod = 0;
  node.Absn = static_cast<std::int16_t>(b.Outline.size() - 1);
  node.Mark = 0.01f;
}

inline BhaStrakeRecord strake(float y0, float y1, float z0, float z1, float thickness, int number)
{
  BhaStrakeRecord s;
  s.y = y1;
  s.Th = thickness;
  s.Number = static_cast<std::int16_t>(number);
  s.Contour = {{}, {y0, z0, 0.0f}, {y1, z0, 0.0f}, {y1, z1, 0.0f}, {y0, z1, 0.0f}};
  return s;
}

inline BulkheadRecord planeBulkhead()
{
  BulkheadRecord b;
  b.Name = "Aft";
  b.Type = SingleSkin;
  b.HV = 1;
  b.Outline.emplace_back();
  for (const auto& [y, z] : {std::pair{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 15.0f}, {0.0f, 15.0f}, {0.0f, 0.0f}})
    addOutlineNode(b, y, z);
  b.Stool1On = SuiteTrue;
  b.Stool1Z = 2.0f;
  b.Stool1Cut = {0.0f, 0.0f, 10.0f};
  b.Members = {{}, {5.0f, {0.0f, 0.0f, 15.0f}, 1}, {8.0f, {0.0f, 0.0f, 15.0f}, 1}};
  b.Levels = {{}, {0.0f, 0.0f, 6.0f, 0.0f}, {6.0f, 0.0f, 15.0f, 0.0f}};
  b.CurLevel = 1;
  b.Stiffeners.emplace_back();
  for (const float y : {2.0f, 4.0f}) {
    SecondaryStiffRecord& s = b.Stiffeners.emplace_back();
    s.Pos = y;
    s.Ends = {0.0f, 0.0f, 2.0f, 6.0f, 15.0f}; // element 0 unused: three spans
    s.Spans = {{}, {}, {}, {}};
    s.Spans[1].Level = 1;
    s.Spans[2].Level = 2;
    s.Spans[3].Level = 2;
  }
  StrakeBandRecord band;
  band.z = 6.0f;
  band.Strakes = {{}, strake(0.0f, 5.0f, 0.0f, 6.0f, 14.5f, 1), strake(5.0f, 10.0f, 0.0f, 6.0f, 13.0f, 2)};
  band.CurStrake = 1;
  StrakeBandRecord upper;
  upper.z = 15.0f;
  upper.Strakes = {{}, strake(0.0f, 10.0f, 6.0f, 15.0f, 11.0f, 3)};
  b.Bands = {{}, band, upper};
  b.CurBand = 1;
  b.Compartments[1].VcoG[6] = 3.0f;
  b.Compartments[1].VcoG[7] = 10.0f;
  b.Compartments[2].VcoG[6] = 7.0f;
  b.Compartments[2].VcoG[7] = 10.0f;
  b.Box = {0.0f, 0.0f, 0.0f, 0.0f, 10.0f, 15.0f};
  return b;
}

inline BhaRecord arrangement()
{
  BhaRecord bha;
  bha.Name = "Hold 3";
  bha.FrameBreadth = 20.0f;
  bha.FrameDepth = 15.0f;
  bha.Bulkheads = {{}, planeBulkhead(), planeBulkhead()};
  bha.Bulkheads[2].Name = "Fore";
  bha.CurBulkhead = 1;
  return bha;
}

inline ViewOptions bulkheadView(int mode)
{
  ViewOptions v = fullView();
  v.Axis = SuiteFalse; // the axes' ticks would mix with the stiffeners
  v.BhaMode = mode;
  v.Colors.Color[3] = CurrentNodes;
  v.Colors.Color[6] = CurrentPanels;
  v.Colors.Color[11] = CurrentStrakes;
  v.Colors.Color[17] = CurrentLevel;
  v.Colors.Color[21] = 0x2100FF;
  v.Colors.Color[22] = 0x2200FF;
  v.Colors.Item.resize(16);
  for (int i = 0; i < 16; ++i)
    v.Colors.Item[static_cast<std::size_t>(i)] = 0x111111u * static_cast<std::uint32_t>(i);
  for (int i = 0; i < 8; ++i)
    v.Legend.push_back({legendColour(i), "band"});
  return v;
}

} // namespace BhaFixtures

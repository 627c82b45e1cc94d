#pragma once
// Small wall graphs with closed-form constants, shared by the tests of the
// section analysis.

#include "Hvr32Records.h"

#include <initializer_list>
#include <tuple>

namespace Hvr32Shapes {
using Hvr32::TY_ThinWallSection;

struct NodeSpec
{
  double y, z, area = 0.0;
};
struct ElementSpec
{
  int node1, node2;
  double thickness;
};

inline TY_ThinWallSection section(std::initializer_list<NodeSpec> nodes, std::initializer_list<ElementSpec> elements,
                                  bool full = true)
{
  TY_ThinWallSection s;
  s.FullSection = full ? 1 : 0;
  for (const NodeSpec& n : nodes)
    s.Nodes.push_back({static_cast<float>(n.y), static_cast<float>(n.z), static_cast<float>(n.area)});
  for (const ElementSpec& e : elements)
    s.Elements.push_back({static_cast<std::int16_t>(e.node1), static_cast<std::int16_t>(e.node2),
                          static_cast<float>(e.thickness)});
  s.NodeCount = static_cast<std::int16_t>(s.Nodes.size());
  s.ElementCount = static_cast<std::int16_t>(s.Elements.size());
  return s;
}

// A closed rectangular tube, sides a (horizontal) and b, corners only.
inline TY_ThinWallSection tube(double a, double b, double t)
{
  return section({{0, 0}, {a, 0}, {a, b}, {0, b}}, {{1, 2, t}, {2, 3, t}, {3, 4, t}, {4, 1, t}});
}

// A channel: web of height h on y = 0, flanges of width b towards +y.
inline TY_ThinWallSection channel(double b, double h, double t)
{
  return section({{b, h / 2}, {0, h / 2}, {0, -h / 2}, {b, -h / 2}}, {{1, 2, t}, {2, 3, t}, {3, 4, t}});
}

// An I-beam: flanges of width b and thickness tf, h apart; web tw.
inline TY_ThinWallSection iBeam(double b, double h, double tf, double tw)
{
  return section({{-b / 2, h / 2}, {0, h / 2}, {b / 2, h / 2}, {-b / 2, -h / 2}, {0, -h / 2}, {b / 2, -h / 2}},
                 {{1, 2, tf}, {2, 3, tf}, {4, 5, tf}, {5, 6, tf}, {2, 5, tw}});
}

// A small double-hull box, symmetric about y = 0, with a centre girder and
// longitudinals lumped at some nodes: outer shell 2B × D, inner shell
// inside it, the two joined by floors and stringer-like walls.
inline TY_ThinWallSection doubleHullBox()
{
  // Outer: bottom from -8 to 8 at z 0, sides to z 10, deck at z 10.
  // Inner: inner bottom at z 1.5, inner sides at |y| 6.5, up to the deck.
  // Centre girder from the bottom to the inner bottom.
  return section(
    {
      {0.0, 0.0, 0.004},   // 1 keel
      {6.5, 0.0, 0.002},   // 2
      {8.0, 0.0},          // 3 bilge
      {8.0, 1.5, 0.001},   // 4
      {8.0, 10.0},         // 5 deck at side
      {6.5, 10.0},         // 6
      {0.0, 10.0, 0.003},  // 7 deck centre
      {-6.5, 10.0},        // 8
      {-8.0, 10.0},        // 9
      {-8.0, 1.5, 0.001},  // 10
      {-8.0, 0.0},         // 11
      {-6.5, 0.0, 0.002},  // 12
      {0.0, 1.5, 0.002},   // 13 inner bottom centre
      {6.5, 1.5},          // 14
      {-6.5, 1.5},         // 15
    },
    {
      {1, 2, 0.018},  {2, 3, 0.018},  {3, 4, 0.016},  {4, 5, 0.016},  {5, 6, 0.014},  {6, 7, 0.014},
      {7, 8, 0.014},  {8, 9, 0.014},  {9, 10, 0.016}, {10, 11, 0.016}, {11, 12, 0.018}, {12, 1, 0.018},
      {1, 13, 0.015}, {13, 14, 0.020}, {14, 2, 0.012}, {14, 4, 0.012}, {14, 6, 0.013}, {13, 15, 0.020},
      {15, 12, 0.012}, {15, 10, 0.012}, {15, 8, 0.013},
    });
}

// The starboard half of doubleHullBox: the walls and node areas on the
// centre line at half their value.
inline TY_ThinWallSection doubleHullBoxHalf()
{
  return section(
    {
      {0.0, 0.0, 0.002},  // 1 keel
      {6.5, 0.0, 0.002},  // 2
      {8.0, 0.0},         // 3
      {8.0, 1.5, 0.001},  // 4
      {8.0, 10.0},        // 5
      {6.5, 10.0},        // 6
      {0.0, 10.0, 0.0015}, // 7
      {0.0, 1.5, 0.001},  // 8 inner bottom centre
      {6.5, 1.5},         // 9
    },
    {
      {1, 2, 0.018}, {2, 3, 0.018}, {3, 4, 0.016}, {4, 5, 0.016}, {5, 6, 0.014}, {6, 7, 0.014},
      {1, 8, 0.0075}, {8, 9, 0.020}, {9, 2, 0.012}, {9, 4, 0.012}, {9, 6, 0.013},
    },
    false);
}
} // namespace Hvr32Shapes

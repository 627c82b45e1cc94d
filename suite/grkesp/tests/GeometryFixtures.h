#pragma once
// Small panels built node by node for the geometry tests.

#include "GrKesp_Geometry.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

constexpr float Tol = 0.001f;
constexpr float Pi = std::numbers::pi_v<float>;

inline NodeRecord& addNode(PanelRecord& panel, float y, float z, std::int32_t cur = NodeShape::Straight, float r = 0.0f)
{
  NodeRecord& node = SuiteList::append(panel.Nnode, panel.Nodes);
  node.y = y;
  node.z = z;
  node.Shape.Cur = panel.Nnode == 1 ? NodeShape::FirstNode : cur;
  node.Shape.R = r;
  return node;
}

// A panel of straight pieces through the points.
inline PanelRecord polyline(std::initializer_list<std::pair<float, float>> points)
{
  PanelRecord panel;
  SuiteList::resize(panel.Nnode, panel.Nodes, 0);
  for (const auto& [y, z] : points)
    addNode(panel, y, z);
  return panel;
}

// Computes every node of every panel in order, as the library's quick
// computation does.
inline void computeAll(GrKesp::PanelList& panels)
{
  const auto count = static_cast<std::int16_t>(panels.size() - 1);
  GrKesp::ComputeAbsNodes(panels, count);
  for (std::int16_t i = 1; i <= count; ++i)
    for (std::int16_t j = 1; j <= panels[std::size_t(i)].Nnode; ++j)
      GrKesp::ComputeNode(panels[std::size_t(i)], i, panels, j, Tol);
}

inline void computePanel(PanelRecord& panel)
{
  GrKesp::PanelList panels{PanelRecord{}, panel};
  computeAll(panels);
  panel = panels[1];
}

inline StrakeRecord& addStrake(PanelRecord& panel, float width, std::int32_t kind)
{
  StrakeRecord& strake = SuiteList::append(panel.NStrake, panel.Strakes);
  strake.Wid = width;
  strake.Cot = kind;
  return strake;
}

#pragma once
// A small section for the node and strake tests: three panels tied by
// intersections, with a stiffener group, zones and a compartment circuit
// that name their nodes.
//
//   panel 1 "Bottom": (0, 0) (5, 0) (10, 0)
//   panel 2 "Side":   (10, 0) takes the place of node 3 of panel 1,
//                     (10, 5) (10, 10)
//   panel 3 "Girder": (5, 0) takes the place of node 2 of panel 1, (5, 2),
//                     (10, 2) z entered on plate 1 of panel 2,
//                     (10, 8) y entered on plate 2 of panel 2

#include "SectionRecord.h"

namespace NodesFixture {
inline NodeRecord node(float y, float z, std::int32_t curve = NodeShape::Straight, std::int32_t inter = 0, std::int16_t ipan = 0,
                       std::int16_t inod = 0)
{
  NodeRecord n;
  n.y = y;
  n.z = z;
  n.Shape.Cur = curve;
  n.Inter = inter;
  n.Ipan = ipan;
  n.Inod = inod;
  return n;
}

inline PanelRecord panel(const char* name, std::initializer_list<NodeRecord> nodes)
{
  PanelRecord p;
  p.Name = name;
  SuiteList::resize(p.Nnode, p.Nodes, 0);
  for (const NodeRecord& n : nodes)
    SuiteList::append(p.Nnode, p.Nodes) = n;
  p.CurNode = 1;
  SuiteList::resize(p.Nstigr, p.Groups, 0);
  SuiteList::resize(p.NStrake, p.Strakes, 0);
  SuiteList::resize(p.NTrans, p.Trans, 0);
  SuiteList::resize(p.NSpan, p.Spans, 0);
  SuiteList::resize(p.NDeckL, p.DeckLoads, 0);
  return p;
}

template <class Zone> void limits(Zone& zone, std::int16_t p1, std::int16_t n1, std::int16_t p2, std::int16_t n2)
{
  zone.Ipan1 = p1;
  zone.Inod1 = n1;
  zone.Ipan2 = p2;
  zone.Inod2 = n2;
}

inline SectionRecord threePanels()
{
  SectionRecord s;
  SuiteList::resize(s.NPanels, s.Panels, 0);
  SuiteList::append(s.NPanels, s.Panels) =
      panel("Bottom", {node(0, 0, NodeShape::FirstNode), node(5, 0), node(10, 0)});
  SuiteList::append(s.NPanels, s.Panels) =
      panel("Side", {node(10, 0, NodeShape::FirstNode, 3, 1, 3), node(10, 5), node(10, 10)});
  SuiteList::append(s.NPanels, s.Panels) = panel(
      "Girder", {node(5, 0, NodeShape::FirstNode, 3, 1, 2), node(5, 2), node(10, 2, NodeShape::Straight, 2, 2, 1),
                 node(10, 8, NodeShape::Straight, 1, 2, 2)});
  s.CurPanel = 1;

  PanelRecord& bottom = s.Panels[1];
  StiffGroupRecord& group = SuiteList::append(bottom.Nstigr, bottom.Groups);
  group.Ipan = 1;
  group.Inod = 3;
  limits(SuiteList::append(bottom.NTrans, bottom.Trans), 1, 2, 1, 3);
  limits(SuiteList::append(bottom.NWork2, bottom.Work2), 1, 1, 1, 3);
  PanelRecord& side = s.Panels[2];
  limits(SuiteList::append(side.NSpan, side.Spans), 2, 2, 2, 3);
  limits(SuiteList::append(side.NDeckL, side.DeckLoads), 2, 1, 2, 3);

  CompartmentRecord& hold = SuiteList::append(s.NComp, s.Compartments);
  hold.Name = "Hold";
  hold.Np = {{}, {1, 2}, {1, 3}, {2, 2}, {3, 3}, {3, 2}, {0, 0}};
  s.CurComp = 1;
  return s;
}
} // namespace NodesFixture

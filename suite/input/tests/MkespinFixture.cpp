/*
 * Builds a two-panel section by hand, appending to counted lists and computing the geometry once
 * the nodes, strakes and links are in place.
 */
#include "MkespinFixture.h"

namespace KespInCore {
NodeRecord& addNode(PanelRecord& panel, float y, float z)
{
  NodeRecord& node = SuiteList::append(panel.Nnode, panel.Nodes);
  node.y = y;
  node.z = z;
  // The append has already counted this node, so a count of 1 means it opens the panel.
  node.Shape.Cur = panel.Nnode == 1 ? NodeShape::FirstNode : NodeShape::Straight;
  return node;
}

SectionRecord smallSection()
{
  SectionRecord section;
  FIke2::ClearSection(section);
  section.Main.Name = "Small";
  PanelRecord& bottom = SuiteList::append(section.NPanels, section.Panels);
  bottom.Name = "Bottom";
  addNode(bottom, 0.0f, 0.0f);
  addNode(bottom, 4.0f, 0.0f);
  addNode(bottom, 8.0f, 0.0f);
  // The widths add up to the panel's 8 m (2 + 3 + 3); the thicknesses become 12, 13 and 13.
  for (const float width : {2.0f, 3.0f, 3.0f}) {
    StrakeRecord& strake = SuiteList::append(bottom.NStrake, bottom.Strakes);
    strake.Wid = width;
    strake.Th = 10.0f + width;
    strake.Cot = 4;
  }
  bottom.CurNode = bottom.CurStrake = 1;
  PanelRecord& side = SuiteList::append(section.NPanels, section.Panels);
  side.Name = "Side";
  NodeRecord& foot = addNode(side, 8.0f, 0.0f);
  foot.Inter = 3;
  foot.Ipan = 1;
  foot.Inod = 3;
  addNode(side, 8.0f, 4.0f);
  section.CurPanel = 1;
  MCompute::ComputeSectionGeometry(section);
  return section;
}
} // namespace KespInCore

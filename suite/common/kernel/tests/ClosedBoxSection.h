#pragma once
// A small closed section for the shear and torsion tests, where the
// Bredt stress T / 2At is known by hand.

#include "KernelFixtures.h"
#include "MCompute.h"
#include "SectionRecord.h"

// A closed box 10 m wide and 5 m high of four panels, fully effective in
// bending, every strake 12 mm of material 1; the later panels start on
// copies of the corners of the earlier ones.
inline SectionRecord shearBox()
{
  SectionRecord section;
  section.Main.SymFlag = 1;
  addKernelPanel(section, {{0.0f, 0.0f}, {10.0f, 0.0f}});
  addKernelPanel(section, {{10.0f, 0.0f}, {10.0f, 5.0f}});
  addKernelPanel(section, {{10.0f, 5.0f}, {0.0f, 5.0f}});
  addKernelPanel(section, {{0.0f, 5.0f}, {0.0f, 0.0f}});
  auto copy = [&](int panel, int node, std::int16_t ipan, std::int16_t inod) {
    NodeRecord& n = section.Panels[std::size_t(panel)].Nodes[std::size_t(node)];
    n.Inter = 3;
    n.Ipan = ipan;
    n.Inod = inod;
  };
  copy(2, 1, 1, 2);
  copy(3, 1, 2, 2);
  copy(4, 1, 3, 2);
  copy(4, 2, 1, 1);
  for (int p = 1; p <= 4; ++p) {
    PanelRecord& panel = section.Panels[std::size_t(p)];
    panel.Bending = 100.0f;
    panel.Nodes[2].Shape.Cur = NodeShape::Straight;
    StrakeRecord& strake = SuiteList::append(panel.NStrake, panel.Strakes);
    strake.Cot = 4;
    strake.Th = 12.0f;
    strake.Material = 1;
  }
  MCompute::ComputeSectionGeometry(section);
  return section;
}

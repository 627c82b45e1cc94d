#pragma once
// Small sections for the geometric properties, built panel by panel with
// their occurrence lists written by hand, so that each case holds exactly
// the plating and stiffeners it is about.

#include "CGeoSection.h"
#include "KernelFixtures.h"
#include "TrapScope.h"

#include <cmath>
#include <vector>

struct GeoSection
{
  SectionRecord section;
  std::vector<OccurrenceList> lists{1};
  BsdRecord bsd = exampleBulkCarrier();
  BulbTable bulbs;
  KespRule::NetThicknesses net;

  // A panel of straight pieces through the points, of one strake of
  // `thickness` mm and material 1; one node occurrence per point.
  int addPlate(const std::vector<KernelPoint>& points, float thickness, float bending = 100.0f)
  {
    PanelRecord& panel = addKernelPanel(section, points);
    panel.Bending = bending;
    for (std::size_t n = 2; n < panel.Nodes.size(); ++n)
      panel.Nodes[n].Shape.Cur = NodeShape::Straight;
    StrakeRecord& strake = SuiteList::append(panel.NStrake, panel.Strakes);
    strake.Cot = 4;
    strake.Wid = 100.0f;
    strake.Th = thickness;
    strake.Material = 1;
    const int p = section.NPanels;
    OccurrenceList list(1);
    float s = 0.0f;
    for (std::size_t n = 1; n < panel.Nodes.size(); ++n) {
      if (n > 1)
        s += std::hypot(panel.Nodes[n].y - panel.Nodes[n - 1].y, panel.Nodes[n].z - panel.Nodes[n - 1].z);
      panel.Nodes[n].S = s;
      OccurrenceRecord o;
      o.Type = OccurNode;
      o.I1 = static_cast<std::int16_t>(p);
      o.I2 = static_cast<std::int16_t>(n);
      o.Y = panel.Nodes[n].y;
      o.Z = panel.Nodes[n].z;
      o.S = s;
      o.HdlNd = static_cast<std::int16_t>(n);
      o.Strake = 1;
      o.Mat = 1;
      o.Thick = thickness;
      list.push_back(o);
    }
    lists.push_back(list);
    return p;
  }

  // A stiffener of panel p standing at (y, z), its web tip at (tipY, tipZ),
  // placed in the list before occurrence `before`; material 1.
  StiffenerRecord& addStiffener(int p, std::size_t before, float y, float z, float tipY, float tipZ, ScantlingRecord scant)
  {
    PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    if (panel.Groups.empty())
      SuiteList::append(panel.Nstigr, panel.Groups);
    StiffGroupRecord& group = panel.Groups[1];
    StiffenerRecord& st = SuiteList::append(group.Nstiff, group.Stiffeners);
    st.Scant = scant;
    st.Mater = 1;
    st.Beff = -1;
    st.Calc.Y = y, st.Calc.Z = z;
    st.Calc.YTop = tipY, st.Calc.ZTop = tipZ;
    OccurrenceList& list = lists[static_cast<std::size_t>(p)];
    OccurrenceRecord o = list[before];
    o.Type = OccurStiffener;
    o.I1 = 1;
    o.I2 = group.Nstiff;
    o.Y = y, o.Z = z;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(before), o);
    return st;
  }

  // The closed rectangular box y -1..1, z 0..1, one panel a side, every
  // side `t` mm: a full section.
  void addBox(float t = 10.0f)
  {
    addPlate({{-1.0f, 0.0f}, {1.0f, 0.0f}}, t);
    addPlate({{1.0f, 0.0f}, {1.0f, 1.0f}}, t);
    addPlate({{1.0f, 1.0f}, {-1.0f, 1.0f}}, t);
    addPlate({{-1.0f, 1.0f}, {-1.0f, 0.0f}}, t);
    section.Main.SymFlag = 1;
    section.Main.SdX = {0.0f, 1.0f, 0.0f, 2.0f};
  }

  KespRule::HullGirderResults compute(bool& done, bool isNet = false, const KespRule::HullGirderResults* gross = nullptr)
  {
    KespRule::HullGirderResults results;
    TrapScope traps; // an unguarded division fails the test
    KespRule::CGeoSection::ComputeGeometricProperties(isNet, bsd, section, bulbs, lists, net, gross ? *gross : results, results, done);
    return results;
  }
  KespRule::HullGirderResults compute()
  {
    bool done = false;
    KespRule::HullGirderResults r = compute(done);
    EXPECT_TRUE(done);
    return r;
  }
};

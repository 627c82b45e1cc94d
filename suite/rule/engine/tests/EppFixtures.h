#pragma once
// Small sections for the elementary plate panels: flat panels whose
// geometry and occurrence lists the suite computes, with strakes,
// stiffeners and compartments placed by hand, so that each case holds
// exactly the members it is about.

#include "CIniEPP.h"
#include "KernelFixtures.h"
#include "MCompute.h"
#include "Occur.h"
#include "TrapScope.h"

#include <string>
#include <vector>

// A panel of straight pieces through the points.
inline PanelRecord& addEppPanel(SectionRecord& section, const std::vector<KernelPoint>& points, const std::string& name = "Panel")
{
  PanelRecord& panel = addKernelPanel(section, points);
  panel.Name = name;
  panel.Bending = 100.0f;
  panel.SpanS = 2.5f;
  for (std::size_t n = 2; n < panel.Nodes.size(); ++n)
    panel.Nodes[n].Shape.Cur = NodeShape::Straight;
  return panel;
}

// One flat panel along Y from (y0, z) over `length`, its inner nodes at
// the given abscissae, and its strakes (width, thickness); the geometry
// computed. Stiffeners are added afterwards, then the occurrences.
inline SectionRecord eppFlatSection(float length, const std::vector<float>& innerNodes,
                                    const std::vector<std::pair<float, float>>& strakes, float y0 = 0.0f, float z = 0.0f);

// A strake `width` along the panel (the last one takes the rest).
inline StrakeRecord& addEppStrake(PanelRecord& panel, float width, float thickness, std::int16_t material = 1)
{
  StrakeRecord& strake = SuiteList::append(panel.NStrake, panel.Strakes);
  strake.Cot = 4;
  strake.Wid = width;
  strake.Th = thickness;
  strake.Material = material;
  return strake;
}

// A group of stiffeners on a panel running along Y from y = y0 at height
// z, at the given abscissae; each a flat bar 200 x 12 of material 1 unless
// the scantling is given. Placed after the geometry is computed.
inline StiffGroupRecord& addEppStiffeners(PanelRecord& panel, const std::vector<float>& abscissae, float y0 = 0.0f, float z = 0.0f,
                                          ScantlingRecord scant = {1, 200.0f, 12.0f, 0.0f, 0.0f})
{
  StiffGroupRecord& group = SuiteList::append(panel.Nstigr, panel.Groups);
  group.Side = 2;
  for (float s : abscissae) {
    StiffenerRecord& stiffener = SuiteList::append(group.Nstiff, group.Stiffeners);
    stiffener.Scant = scant;
    stiffener.Mater = 1;
    stiffener.Beff = -1;
    stiffener.Calc.Y = y0 + s;
    stiffener.Calc.Z = z;
    stiffener.Calc.S = s;
  }
  return group;
}

inline SectionRecord eppFlatSection(float length, const std::vector<float>& innerNodes,
                                    const std::vector<std::pair<float, float>>& strakes, float y0, float z)
{
  SectionRecord section;
  std::vector<KernelPoint> points = {{y0, z}};
  for (float s : innerNodes)
    points.push_back({y0 + s, z});
  points.push_back({y0 + length, z});
  PanelRecord& panel = addEppPanel(section, points, "Deck");
  for (const auto& [width, thickness] : strakes)
    addEppStrake(panel, width, thickness);
  section.Main.SymFlag = 1;
  MCompute::ComputeSectionGeometry(section);
  return section;
}

// The kinds of the occurrences of a list, in order.
inline std::vector<std::int32_t> eppKinds(const OccurrenceList& list)
{
  std::vector<std::int32_t> kinds;
  for (std::size_t i = 1; i < list.size(); ++i)
    kinds.push_back(list[i].Type);
  return kinds;
}

// A compartment of the given main destination with its top and bottom
// heights; the occurrences say which plating it lies beside.
inline CompartmentRecord& addEppCompartment(SectionRecord& section, std::int32_t destination, float top, float bottom)
{
  if (section.Compartments.empty())
    section.Compartments.resize(1);
  CompartmentRecord& compartment = SuiteList::append(section.NComp, section.Compartments);
  compartment.Name = "Tank";
  compartment.MainDest = destination;
  compartment.VcoG[8] = bottom;
  compartment.VcoG[9] = top;
  compartment.VcoG[10] = top - bottom;
  return compartment;
}

// The run record of a section whose geometry is computed: occurrence
// lists and empty result lists as the run manager hands them over.
inline KespRule::RuleRunResults eppRun(const SectionRecord& section)
{
  KespRule::RuleRunResults run;
  run.Occurrences = Occur::ComputeAllOccurrences(section);
  run.PanelResults.resize(static_cast<std::size_t>(section.NPanels) + 1);
  return run;
}

// The occurrences and Epps of one strake as (first, last) pairs.
inline std::vector<std::pair<int, int>> eppSpans(const KespRule::StrakeResult& strake)
{
  std::vector<std::pair<int, int>> spans;
  for (std::size_t e = 1; e < strake.Epps.size(); ++e)
    spans.emplace_back(strake.Epps[e].Occdeb, strake.Epps[e].Occfin);
  return spans;
}

#pragma once
// Small sections for the ultimate strength elements: straight panels with
// their occurrence lists, strakes, stiffeners and elementary plate panels
// written by hand, so that each case holds exactly the elements it is
// about.

#include "CResult.h"
#include "KernelFixtures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

struct UltFixture
{
  SectionRecord section;
  std::vector<OccurrenceList> lists{1};
  std::vector<KespRule::PanelResultSet> results{1};
  BulbTable bulbs;
  KespRule::NetThicknesses net;

  // The T-bar of the example's bottom longitudinals.
  static ScantlingRecord bottomTee() { return {4, 350.0f, 12.0f, 100.0f, 17.0f}; }

  explicit UltFixture(std::int32_t symmetry = 0) { section.Main.SymFlag = symmetry; }

  // A straight panel from (y1, z1) to (y2, z2) of one strake of `thickness`
  // mm (material 1) and stiffeners of `scant` at the abscissae `at` (m
  // from the first node), their webs on the left of the plating. Every
  // stiffener bounds an elementary plate panel of span 2.52 m whose
  // spacing is the distance between its ends.
  int addPanel(float y1, float z1, float y2, float z2, float thickness, const std::vector<float>& at = {},
               ScantlingRecord scant = bottomTee())
  {
    if (section.Panels.empty())
      section.Panels.resize(1);
    PanelRecord& panel = SuiteList::append(section.NPanels, section.Panels);
    const int p = section.NPanels;
    panel.Bending = 100.0f;
    const float length = std::hypot(y2 - y1, z2 - z1);
    const float uy = (y2 - y1) / length, uz = (z2 - z1) / length;
    for (int n = 1; n <= 2; ++n) {
      NodeRecord& node = SuiteList::append(panel.Nnode, panel.Nodes);
      node.y = n == 1 ? y1 : y2;
      node.z = n == 1 ? z1 : z2;
      node.S = n == 1 ? 0.0f : length;
      node.Shape.Cur = n == 1 ? NodeShape::FirstNode : NodeShape::Straight;
    }
    StrakeRecord& strake = SuiteList::append(panel.NStrake, panel.Strakes);
    strake.Th = thickness;
    strake.Material = 1;
    if (!at.empty()) {
      StiffGroupRecord& group = SuiteList::append(panel.Nstigr, panel.Groups);
      group.Side = 1;
      group.Flange = 1;
      for (float s : at) {
        StiffenerRecord& st = SuiteList::append(group.Nstiff, group.Stiffeners);
        st.Scant = scant;
        st.Beff = -1;
        st.Calc.Y = y1 + s * uy;
        st.Calc.Z = z1 + s * uz;
        st.Calc.S = s;
        const float h = scant.hweb / 1000.0f;
        st.Calc.YTop = st.Calc.Y - uz * h; // the left normal (-uz, uy)
        st.Calc.ZTop = st.Calc.Z + uy * h;
        const float f = scant.hflan / 1000.0f / 2.0f;
        st.Calc.YFl[1] = st.Calc.YTop + uy * f;
        st.Calc.ZFl[1] = st.Calc.ZTop + uz * f;
        st.Calc.YFl[2] = st.Calc.YTop - uy * f;
        st.Calc.ZFl[2] = st.Calc.ZTop - uz * f;
      }
    }

    OccurrenceList list(1);
    auto occurrence = [&](std::int32_t type, float s) {
      OccurrenceRecord o;
      o.Type = type;
      o.Y = y1 + s * uy;
      o.Z = z1 + s * uz;
      o.S = o.RealS = s;
      o.TangentY = {0.0f, uy, uy};
      o.TangentZ = {0.0f, uz, uz};
      o.HdlNd = 2;
      o.Strake = 1;
      o.Mat = 1;
      o.Thick = thickness;
      o.Span = 2.52f;
      return o;
    };
    OccurrenceRecord first = occurrence(OccurNode, 0.0f);
    first.I1 = static_cast<std::int16_t>(p), first.I2 = 1, first.HdlNd = 1;
    list.push_back(first);
    for (std::size_t i = 0; i < at.size(); ++i) {
      OccurrenceRecord o = occurrence(OccurStiffener, at[i]);
      o.I1 = 1;
      o.I2 = static_cast<std::int16_t>(i + 1);
      o.StiffSpan = 2.52f;
      list.push_back(o);
    }
    OccurrenceRecord last = occurrence(OccurNode, length);
    last.I1 = static_cast<std::int16_t>(p), last.I2 = 2;
    list.push_back(last);
    lists.push_back(list);

    KespRule::PanelResultSet set;
    set.Strakes.resize(2);
    KespRule::StrakeResult& result = set.Strakes[1];
    result.Epps.resize(1);
    for (std::size_t i = 2; i < list.size(); ++i)
      result.Epps.push_back(epp(list, static_cast<int>(i - 1), static_cast<int>(i)));
    result.EppCount = static_cast<std::int16_t>(result.Epps.size() - 1);
    results.push_back(set);
    return p;
  }

  static KespRule::EppRecord epp(const OccurrenceList& list, int from, int to)
  {
    KespRule::EppRecord e;
    e.Occdeb = static_cast<std::int16_t>(from);
    e.Occfin = static_cast<std::int16_t>(to);
    e.Span = 2.52f;
    e.Spac = list[static_cast<std::size_t>(to)].S - list[static_cast<std::size_t>(from)].S;
    return e;
  }

  KespRule::CResult::ElementSource source(bool netScantling = false) const
  {
    return {section, lists, results, net, bulbs, netScantling};
  }

  KespRule::CResult::UltSectionModel build(bool netScantling = false) const
  {
    KespRule::CResult::UltSectionModel model;
    KespRule::CResult::BuildElements(source(netScantling), model);
    return model;
  }
};

// The zone lists of an old database's section (transverse stiffenings,
// special spans, deck loads, strake and stiffener materials, stiffener
// efficiencies) and its compartments, read once the panels are built and
// computed. The lists name nodes by point number and stiffeners by their
// number within the panel.

#include "DLL_GrKesp.h"
#include "FIke2.h"
#include "GrKesp_Geometry.h"
#include "KespDos_Internal.h"
#include "MCompute.h"
#include "Vbrt.h"
#include "ZqUtil32.h"

#include <exception>
#include <vector>

namespace {
using namespace KespDos::Detail;

// Fills the zone lists of each panel, then the compartments, from the old record's section-wide
// lists. Converter::lists() sets the order. The panel steps walk the panels from 1, take the
// panel's share of a list with runOf(), and turn point and stiffener numbers into the panel, node,
// group and place the new record uses. They need the panels, strakes, stiffener groups and node
// numbers that geometry() makes. The loops count in the member myPanel, so that a handler in
// lists() can still name the panel where a step failed.
void setNodes(ZoneLimits& zone, const NodeRef& first, const NodeRef& last)
{
  zone.Ipan1 = first.Ipan;
  zone.Inod1 = first.Inod;
  zone.Ipan2 = last.Ipan;
  zone.Inod2 = last.Inod;
}

void setStiffeners(ZoneLimits& zone, const PanelRecord& panel, std::int16_t first, std::int16_t last)
{
  GrKesp::RelStiff(first, panel, zone.Igrp1, zone.Istf1);
  GrKesp::RelStiff(last, panel, zone.Igrp2, zone.Istf2);
}

// The abscissae of the panel's stiffeners, numbered within the panel in
// group order.
std::vector<float> stiffenerAbscissae(const PanelRecord& panel)
{
  // Element 0 is a filler that makes the index equal the stiffener number. Groups of 3 and 4
  // stiffeners give 8 elements, and element 5 is the second stiffener of group 2.
  std::vector<float> abscissae(1, 0.0f);
  // Both the stored count and the list's real length bound the loop. A negative count is raised to
  // 0 first, as the conversion to an unsigned type would make it huge.
  for (std::size_t g = 1; g < panel.Groups.size() && g <= std::size_t(std::max<int>(panel.Nstigr, 0)); ++g) {
    const StiffGroupRecord& group = panel.Groups[g];
    for (std::size_t s = 1; s < group.Stiffeners.size() && s <= std::size_t(std::max<int>(group.Nstiff, 0)); ++s)
      abscissae.push_back(group.Stiffeners[s].Calc.S);
  }
  return abscissae;
}
} // namespace

// Deck loads, stiffener materials and efficiencies each have their own handler: a failure there is
// shown, what was already set stays, and the next step still runs. An exception from one of the
// other steps leaves this method and ends the lists.
void KespDos::Detail::Converter::lists()
{
  transverseStiffenings();
  specialSpans();
  try {
    deckLoads();
  } catch (const std::exception& failure) {
    DLL_GrKesp::ShowErrorRes(2014, {failure.what(), myPanel});
  }
  strakeMaterials();
  try {
    stiffenerMaterials();
  } catch (const std::exception& failure) {
    DLL_GrKesp::ShowErrorRes(2012, {failure.what(), myPanel});
  }
  try {
    efficiencies();
  } catch (const std::exception& failure) {
    DLL_GrKesp::ShowErrorRes(2002, {failure.what(), myPanel});
  }
  compartments();
}

// Finds the node by position, within the section's tolerance, not by number. Panels are searched
// in ascending order, so a node shared by panels 2 and 5 is returned as panel 2's. Without a match
// the result is an empty reference, the same as for point 0.
NodeRef KespDos::Detail::Converter::nodeOfPoint(int point) const
{
  // Point 0 stands for no point and has to leave here: item() would throw for it.
  if (point == 0)
    return {};
  const float y = pointY(point), z = pointZ(point);
  for (std::size_t p = 1; p < mySection.Panels.size(); ++p) {
    const PanelRecord& candidate = mySection.Panels[p];
    for (std::size_t k = 1; k < candidate.Nodes.size(); ++k) {
      const NodeRecord& node = candidate.Nodes[k];
      if (ZqUtil32::IsSamePoint(node.y, node.z, y, z, mySection.Tolerance))
        return {static_cast<std::int16_t>(p), static_cast<std::int16_t>(k)};
    }
  }
  return {};
}

void KespDos::Detail::Converter::transverseStiffenings()
{
  const Geometry& g = myGeometry;
  for (myPanel = 1; myPanel <= panelCount(); ++myPanel) {
    PanelRecord& target = panel(myPanel);
    const Run run = runOf(g.PanelFirstTrans, g.PanelTransCount, myPanel);
    SuiteList::resize(target.NTrans, target.Trans, std::int16_t(run.count));
    for (int i = 1; i <= run.count; ++i) {
      // Entries count across the section, zones within the panel: a run starting at 5 with 3
      // entries puts entries 5, 6 and 7 into zones 1, 2 and 3.
      const int e = run.first + i - 1;
      TransStiffRecord& zone = target.Trans[std::size_t(i)];
      setNodes(zone, nodeOfPoint(item(g.TransNode1, e)), nodeOfPoint(item(g.TransNode2, e)));
      // RelStiff looks the numbers up in the panel's groups, so these must already hold their
      // stiffeners.
      setStiffeners(zone, target, item(g.TransStiff1, e), item(g.TransStiff2, e));
      zone.Spac = item(g.TransSpac, e);
      zone.BrackLen[2] = item(g.TransBrLen1, e);
      zone.BrackLen[3] = item(g.TransBrLen2, e);
      zone.Scant[1].Type = item(g.TransProfile, e) == 0 ? 1 : 3;
    }
  }
}

void KespDos::Detail::Converter::specialSpans()
{
  const Geometry& g = myGeometry;
  for (myPanel = 1; myPanel <= panelCount(); ++myPanel) {
    PanelRecord& target = panel(myPanel);
    const Run run = runOf(g.PanelFirstSpec, g.PanelSpecCount, myPanel);
    SuiteList::resize(target.NSpan, target.Spans, std::int16_t(run.count));
    for (int i = 1; i <= run.count; ++i) {
      const int e = run.first + i - 1;
      SpecialSpanRecord& zone = target.Spans[std::size_t(i)];
      setNodes(zone, nodeOfPoint(item(g.SpecNode1, e)), nodeOfPoint(item(g.SpecNode2, e)));
      setStiffeners(zone, target, item(g.SpecStiff1, e), item(g.SpecStiff2, e));
      zone.SpanS = item(g.SpecSpanS, e);
      // The lists read here supply just one span, so the other is set to zero.
      zone.SpanL = 0.0f;
    }
  }
}

void KespDos::Detail::Converter::deckLoads()
{
  const Geometry& g = myGeometry;
  for (myPanel = 1; myPanel <= panelCount(); ++myPanel) {
    PanelRecord& target = panel(myPanel);
    const Run run = runOf(g.PanelFirstDeck, g.PanelDeckCount, myPanel);
    // The list gets its full length before the entries are read. If one of them throws, the later
    // zones of this panel stay as resize left them, and the following panels are not reached.
    SuiteList::resize(target.NDeckL, target.DeckLoads, std::int16_t(run.count));
    for (int i = 1; i <= run.count; ++i) {
      const int e = run.first + i - 1;
      DeckLoadRecord& load = target.DeckLoads[std::size_t(i)];
      setNodes(load, nodeOfPoint(item(g.DeckNode1, e)), nodeOfPoint(item(g.DeckNode2, e)));
      load.Type = item(g.DeckType, e);
      load.Load = item(g.DeckLoad, e);
    }
  }
}

void KespDos::Detail::Converter::strakeMaterials()
{
  const Geometry& g = myGeometry;
  int before = 0; // strakes of the earlier panels: strakes are numbered across the section
  for (myPanel = 1; myPanel <= panelCount(); ++myPanel) {
    PanelRecord& target = panel(myPanel);
    const int strakes = std::max<int>(target.NStrake, 0);
    const Run run = runOf(g.PanelFirstStrakeMat, g.PanelStrakeMatCount, myPanel);
    for (int zone = 1; zone <= run.count; ++zone) {
      const int e = run.first + zone - 1;
      bool outside = false;
      // A zone whose first number exceeds its last sets nothing and gives no warning.
      for (int s = item(g.StrakeMatFrom, e); s <= item(g.StrakeMatTo, e); ++s) {
        // With 4 strakes in panel 1 and 3 in panel 2, `before` is 4 for panel 2: number 6 is its
        // strake 2, while 4 and 8 fall outside. Numbers inside the panel are still set when others
        // of the zone miss.
        if (s > before && s <= before + strakes && std::size_t(s - before) < target.Strakes.size())
          target.Strakes[std::size_t(s - before)].Material = item(g.StrakeMat, e);
        else
          outside = true;
      }
      // One warning for the zone, however many of its numbers miss.
      if (outside)
        DLL_GrKesp::ShowErrorRes(2013, {zone, myPanel});
    }
    // Added only after the panel's zones are done, and from the count limited to 0 or more, so
    // that a negative count cannot shift the numbers of later panels.
    before += strakes;
  }
}

// Stiffener numbers restart in each panel, unlike strake numbers, so no offset is carried from
// panel to panel.
void KespDos::Detail::Converter::stiffenerMaterials()
{
  const Geometry& g = myGeometry;
  for (myPanel = 1; myPanel <= panelCount(); ++myPanel) {
    PanelRecord& target = panel(myPanel);
    const Run run = runOf(g.PanelFirstStiffMat, g.PanelStiffMatCount, myPanel);
    for (int e = run.first; e <= run.last(); ++e) {
      const int to = item(g.StiffMatTo, e);
      for (int s = item(g.StiffMatFrom, e); s <= to; ++s) {
        std::int16_t group = 0, place = 0;
        GrKesp::RelStiff(std::int16_t(s), target, group, place);
        // Group 0 means the panel has no such stiffener. The rest of this zone is dropped after
        // one message, the stiffeners before it keep their new material, and the next zone is
        // still read.
        if (group == 0) {
          DLL_GrKesp::ShowErrorRes(2001, {myPanel, s, to});
          break;
        }
        target.Groups[std::size_t(group)].Stiffeners[std::size_t(place)].Mater = item(g.StiffMat, e);
      }
    }
  }
}

void KespDos::Detail::Converter::efficiencies()
{
  for (myPanel = 1; myPanel <= panelCount(); ++myPanel) {
    const Run run = runOf(myGeometry.PanelFirstEff, myGeometry.PanelEffCount, myPanel);
    for (int e = run.first; e <= run.last(); ++e)
      efficiencyZone(myPanel, e);
  }
}

// A limit is given by stiffener number or by node, and a non-zero node takes precedence. The zone
// holds the stiffeners beyond the first node up to and including one at the second. With abscissae
// 1, 2, 3, 4 and nodes at 2 and 3.5, both limits become stiffener 3. This relies on abscissae that
// rise with the stiffener number.
void KespDos::Detail::Converter::efficiencyZone(int p, int e)
{
  const Geometry& g = myGeometry;
  PanelRecord& target = panel(p);
  const std::vector<float> abscissae = stiffenerAbscissae(target);
  // Leaves out the filler at index 0.
  const int count = static_cast<int>(abscissae.size()) - 1;
  auto abscissaOf = [&](int point) {
    float s = 0.0f;
    std::int16_t piece = 0;
    GrKesp::YZToS(target, pointY(point), pointZ(point), s, &piece, mySection.Tolerance);
    return s;
  };
  int first = item(g.EffStiff1, e);
  if (const int point = item(g.EffNode1, e); point != 0) {
    const float s1 = abscissaOf(point);
    // 0 means not found yet, which also ends the search at the first hit. It stays 0 when no
    // stiffener lies beyond the node.
    first = 0;
    for (int i = 1; i <= count && first == 0; ++i)
      if (abscissae[std::size_t(i)] > s1)
        first = i;
  }
  int last = item(g.EffStiff2, e);
  if (const int point = item(g.EffNode2, e); point != 0) {
    const float s2 = abscissaOf(point);
    // Up to the stiffener before the first one beyond the node; all of them
    // when none lies beyond it.
    last = count;
    for (int i = 1; i <= count; ++i)
      if (abscissae[std::size_t(i)] > s2) {
        last = i - 1;
        break;
      }
  }
  // No stiffener to start from, so the zone sets nothing. A zone whose last stiffener comes before
  // its first passes this test, but its loop below does not run.
  if (first == 0)
    return;
  const std::int16_t value = Vbrt::toInteger(item(g.EffValue, e));
  for (int s = first; s <= last; ++s) {
    std::int16_t group = 0, place = 0;
    GrKesp::RelStiff(std::int16_t(s), target, group, place);
    if (group == 0) {
      DLL_GrKesp::ShowErrorRes(2001, {p, s, last});
      // Ends this zone alone; efficiencies() goes on with the next one.
      return;
    }
    target.Groups[std::size_t(group)].Stiffeners[std::size_t(place)].Beff = value;
  }
}

void KespDos::Detail::Converter::compartments()
{
  const ZqKesp32::CompLoadRecord& record = myCompartments;
  // Emptied before the resize, so that nothing of compartments already in the section is carried
  // into the new ones.
  mySection.Compartments.clear();
  SuiteList::resize(mySection.NComp, mySection.Compartments, myCompartmentCount);
  for (int m = 1; m <= mySection.NComp; ++m) {
    // The old record's arrays count compartments from 0, the section's list from 1.
    const std::size_t c = std::size_t(m - 1);
    CompartmentRecord& compartment = mySection.Compartments[std::size_t(m)];
    // Element 0 is a filler, so the nodes count from 1.
    compartment.Np.assign(1, NodeRef());
    // By now the slots must hold absolute node numbers, which RelNode turns into panel and node.
    // The first 0 ends the list: slots 12, 13, 0, 15 give two nodes, and 15 is not read.
    for (std::size_t slot = 0; slot < mySlots.size() && mySlots[slot][c] != 0; ++slot)
      MCompute::RelNode(static_cast<std::int16_t>(mySlots[slot][c]), compartment.Np.emplace_back(), mySection);
    compartment.Type = record.CompType[c];
    compartment.UseCalcYZ = SuiteFalse;
    compartment.UseCalcRoll = SuiteTrue;
    for (std::size_t k = 1; k <= 20; ++k)
      compartment.VcoG[k] = record.CompVcoG[k - 1][c];
    compartment.VloaT = record.CompVloaT[c];
    // Derived from the load type copied just above, so the two lines must keep this order.
    compartment.MainDest = FIke2::MapOldTypeCode(compartment.VloaT);
    for (std::size_t k = 1; k <= 10; ++k)
      compartment.Vload[k] = record.CompVload[k - 1][c];
    compartment.Name = DLL_GrKesp::FormatRes(269, {m});
  }
}

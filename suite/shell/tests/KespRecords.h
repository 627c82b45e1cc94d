/*
 * Builds the records of one section in memory, ready to be handed to the old-database library.
 * Each list of the geometry lies in arrays shared by all panels, and a pair of per-panel arrays,
 * first entry and count, tells which stretch belongs to which panel. The filling methods get their
 * place from add, which keeps that pair, and then write the fields there. Points and compartments
 * have numbers of their own and go straight to their place. Within one list the panels must be
 * filled one after the other.
 */
#pragma once
// The three records of an old database's section filled by hand, panel by
// panel: each list's entries of a panel are added together, after those of
// the panels before it, as the old database lays them out.

#include "ZqKespRecords.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct KespRecords
{
  using PanelLimits = ZqKesp32::KespList<std::int16_t, ZqKesp32::KespRecordPanels>;

  // The braces start the records empty; add takes a count of 0 as a panel that has no entry yet.
  ZqKesp32::MainSecRecord main{};
  ZqKesp32::SectionGeometryRecord geometry{};
  ZqKesp32::CompLoadRecord compartments{};
  // Kept beside the record because the library's export takes the count as an argument of its own.
  std::int16_t compartmentCount = 0;

  // The next entry of panel p in a list numbered across the section (from
  // 1); the panel count grows to p.
  int add(PanelLimits& firsts, PanelLimits& counts, int p)
  {
    // The count grows to the highest panel named, so filling panel 5 first gives 5 panels, four of
    // them still empty.
    if (geometry.PanelCount < p)
      geometry.PanelCount = static_cast<std::int16_t>(p);
    // The highest entry number in use in this list, over all panels. With panel 1 holding entries
    // 1 to 3 it is 1 + 3 - 1 = 3.
    int used = 0;
    for (int q = 0; q < ZqKesp32::KespRecordPanels; ++q)
      if (counts[q] > 0)
        used = std::max(used, firsts[q] + counts[q] - 1);
    // A panel's first entry fixes where its stretch begins: after the 3 entries of panel 1, panel
    // 2 begins at 4. Later entries only raise the count, so going back to panel 1 once panel 2 has
    // begun would give 4 again and overwrite panel 2's entry.
    if (counts[p - 1] == 0)
      firsts[p - 1] = static_cast<std::int16_t>(used + 1);
    ++counts[p - 1];
    return firsts[p - 1] + counts[p - 1] - 1;
  }

  void name(const std::string& oemBytes)
  {
    // Cleared first, so that a shorter name leaves no rest of a longer one; bytes past the
    // fortieth are cut off.
    main.Name.fill('\0');
    std::memcpy(main.Name.data(), oemBytes.data(), std::min<std::size_t>(oemBytes.size(), 40));
  }

  void point(int pt, std::int16_t kind, float y, float z)
  {
    // Point numbers run from 1 and the arrays from 0. No count of points is kept, and setting a
    // point again replaces it.
    geometry.PointKind[pt - 1] = kind;
    geometry.PointY[pt - 1] = y;
    geometry.PointZ[pt - 1] = z;
  }

  // A node entry of panel p: its point, NodeKind (1 or 2 a crossing copy,
  // 10 + c circle c, 20 + c corrugation c), NodeShape and the position code
  // of the plating that ends at the node (0 none).
  struct Entry
  {
    int point = 0;
    std::int16_t kind = 0;
    std::int16_t shape = 0;
    std::int16_t positionCode = 0;
  };
  void panel(int p, const std::vector<Entry>& entries, const std::string& panelName = "")
  {
    // Needed here as well as in add, since a panel given without entries never reaches add but
    // still counts.
    if (geometry.PanelCount < p)
      geometry.PanelCount = static_cast<std::int16_t>(p);
    // An empty name copies nothing and leaves the name as it is; one longer than 25 bytes is cut.
    std::memcpy(geometry.PanelName[p - 1].data(), panelName.data(), std::min<std::size_t>(panelName.size(), 25));
    for (const Entry& entry : entries) {
      // The entries keep the order given. With three nodes in each of panels 1 to 4, the two nodes
      // of panel 5 get the numbers 13 and 14 and lie at 12 and 13 in the arrays.
      const int n = add(geometry.PanelFirstNode, geometry.PanelNodeCount, p);
      geometry.PlNo[n - 1] = static_cast<std::int16_t>(entry.point);
      geometry.NodeKind[n - 1] = entry.kind;
      geometry.NodeShape[n - 1] = entry.shape;
      geometry.NodePCod[n - 1] = entry.positionCode;
    }
  }

  void strake(int p, float width, float thickness, std::int16_t cot)
  {
    // Strakes have their own pair of first and count, so their numbering is independent of the
    // nodes and the other lists, and the lists of a panel can be filled in any order. The 1 taken
    // off turns the entry number into an array index.
    const int e = add(geometry.PanelFirstStrake, geometry.PanelStrakeCount, p) - 1;
    geometry.StrakeWid[e] = width;
    geometry.StrakeTh[e] = thickness;
    geometry.StrakeCot[e] = cot;
  }

  struct Group
  {
    // It is stored as given and not looked up among the panel's nodes.
    int node = 0; // point number of the start node
    std::int16_t count = 0;
    std::int16_t cot = 0, dir = 0, side = 0, flange = 0;
    float start = 0.0f, spacing = 0.0f;
  };
  void group(int p, const Group& g)
  {
    const int e = add(geometry.PanelFirstGroup, geometry.PanelGroupCount, p) - 1;
    geometry.GroupNode[e] = static_cast<std::int16_t>(g.node);
    geometry.GroupNStiff[e] = g.count;
    geometry.GroupCot[e] = g.cot;
    geometry.GroupDir[e] = g.dir;
    geometry.GroupSide[e] = g.side;
    geometry.GroupFlange[e] = g.flange;
    geometry.GroupStart[e] = g.start;
    geometry.GroupSpac[e] = g.spacing;
  }

  void scantling(int p, int from, int to, std::int16_t type, float hweb, float tweb, float hflan = 0.0f, float tflan = 0.0f)
  {
    // One entry covers the range from..to; flange sizes left out are stored as 0.
    const int e = add(geometry.PanelFirstScant, geometry.PanelScantCount, p) - 1;
    geometry.ScantFrom[e] = static_cast<std::int16_t>(from);
    geometry.ScantTo[e] = static_cast<std::int16_t>(to);
    geometry.ScantType[e] = type;
    geometry.ScantHweb[e] = hweb;
    geometry.ScantTweb[e] = tweb;
    geometry.ScantHflan[e] = hflan;
    geometry.ScantTflan[e] = tflan;
  }

  void transverse(int p, int node1, int stiff1, int node2, int stiff2, std::int16_t profile, float spacing, float bracket1, float bracket2)
  {
    // Each end is a pair of node and stiffener, and the bracket lengths follow the same order:
    // bracket1 belongs to the first end.
    const int e = add(geometry.PanelFirstTrans, geometry.PanelTransCount, p) - 1;
    geometry.TransNode1[e] = static_cast<std::int16_t>(node1);
    geometry.TransStiff1[e] = static_cast<std::int16_t>(stiff1);
    geometry.TransNode2[e] = static_cast<std::int16_t>(node2);
    geometry.TransStiff2[e] = static_cast<std::int16_t>(stiff2);
    geometry.TransProfile[e] = profile;
    geometry.TransSpac[e] = spacing;
    geometry.TransBrLen1[e] = bracket1;
    geometry.TransBrLen2[e] = bracket2;
  }

  void specialSpan(int p, int node1, int stiff1, int node2, int stiff2, float spanS, float spanL)
  {
    const int e = add(geometry.PanelFirstSpec, geometry.PanelSpecCount, p) - 1;
    geometry.SpecNode1[e] = static_cast<std::int16_t>(node1);
    geometry.SpecStiff1[e] = static_cast<std::int16_t>(stiff1);
    geometry.SpecNode2[e] = static_cast<std::int16_t>(node2);
    geometry.SpecStiff2[e] = static_cast<std::int16_t>(stiff2);
    geometry.SpecSpanS[e] = spanS;
    geometry.SpecSpanL[e] = spanL;
  }

  void deckLoad(int p, int node1, int node2, std::int16_t type, float load)
  {
    const int e = add(geometry.PanelFirstDeck, geometry.PanelDeckCount, p) - 1;
    geometry.DeckNode1[e] = static_cast<std::int16_t>(node1);
    geometry.DeckNode2[e] = static_cast<std::int16_t>(node2);
    geometry.DeckType[e] = type;
    geometry.DeckLoad[e] = load;
  }

  void strakeMaterial(int p, int from, int to, std::int16_t material)
  {
    // The materials form a list apart from the strakes: nothing checks that from and to name
    // existing ones.
    const int e = add(geometry.PanelFirstStrakeMat, geometry.PanelStrakeMatCount, p) - 1;
    geometry.StrakeMatFrom[e] = static_cast<std::int16_t>(from);
    geometry.StrakeMatTo[e] = static_cast<std::int16_t>(to);
    geometry.StrakeMat[e] = material;
  }

  void stiffenerMaterial(int p, int from, int to, std::int16_t material)
  {
    const int e = add(geometry.PanelFirstStiffMat, geometry.PanelStiffMatCount, p) - 1;
    geometry.StiffMatFrom[e] = static_cast<std::int16_t>(from);
    geometry.StiffMatTo[e] = static_cast<std::int16_t>(to);
    geometry.StiffMat[e] = material;
  }

  void efficiency(int p, int node1, int stiff1, int node2, int stiff2, float value)
  {
    // The value holds for the stretch between the two ends, stored in the order given.
    const int e = add(geometry.PanelFirstEff, geometry.PanelEffCount, p) - 1;
    geometry.EffNode1[e] = static_cast<std::int16_t>(node1);
    geometry.EffStiff1[e] = static_cast<std::int16_t>(stiff1);
    geometry.EffNode2[e] = static_cast<std::int16_t>(node2);
    geometry.EffStiff2[e] = static_cast<std::int16_t>(stiff2);
    geometry.EffValue[e] = value;
  }

  // Compartment c (from 1) with its contour's point numbers.
  void compartment(int c, const std::vector<int>& points, std::int16_t type, std::int16_t loadType)
  {
    // The count follows the highest number, so filling compartment 3 alone gives 3.
    compartmentCount = std::max<std::int16_t>(compartmentCount, static_cast<std::int16_t>(c));
    // The place in the contour is the first index and the compartment the second. Places past the
    // last point given are not touched, so filling a compartment again with a shorter contour
    // keeps the old tail.
    for (std::size_t k = 0; k < points.size(); ++k)
      compartments.CompNode[k][c - 1] = static_cast<std::int16_t>(points[k]);
    compartments.CompType[c - 1] = type;
    compartments.CompVloaT[c - 1] = loadType;
  }
};

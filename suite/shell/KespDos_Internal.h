#pragma once
// The working state of one section's conversion from the old database's
// records, shared by the files of KespDos. Lists of the records are numbered
// from 1 as the old database numbers them; item() reads element k and
// throws for a k outside the list, so that a record is never read beyond
// its end even where the check made before the conversion would let one
// through.

#include "Outils.h"
#include "SectionRecord.h"
#include "ZqKespRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace KespDos::Detail {
using Geometry = ZqKesp32::SectionGeometryRecord;
using PanelLimits = ZqKesp32::KespList<std::int16_t, ZqKesp32::KespRecordPanels>;

template <class T, std::size_t N> const T& item(const std::array<T, N>& list, int k)
{
  return list.at(static_cast<std::size_t>(k - 1));
}

// The entries of one panel in a list numbered across the section: from its
// element of the first-element list, as many as its element of the count
// list (none for a count below 1).
struct Run
{
  int first = 1;
  int count = 0;
  int last() const { return first + count - 1; }
  bool holds(int k) const { return k >= first && k <= last(); }
};
Run runOf(const PanelLimits& firsts, const PanelLimits& counts, int panel);

// The text of an OEM byte field, up to its first 0.
template <std::size_t N> std::string oemText(const std::array<char, N>& bytes)
{
  return Outils::OemBytesToString(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

class Converter
{
public:
  Converter(SectionRecord& section, const Geometry& geometry, const ZqKesp32::CompLoadRecord& compartments, std::int16_t compartmentCount);

  // Why the records cannot be converted without reading past a list, empty
  // when they can; marks the points that two panels share (KespDos).
  std::string prepare();
  // Panels and nodes, strakes, stiffener groups, scantlings and the nodes'
  // absolute numbers, each step ended by its own failure (KespDos_Geometry).
  void geometry();
  // Transverse stiffenings, special spans, deck loads, strake and stiffener
  // materials, efficiencies and the compartments (KespDos_Lists).
  void lists();

  // The entry that gives the node of entry n its shape: n itself, or the
  // next entry of the panel carrying the circle of an arc that runs through
  // a point of its own (that circle then marked an arc, when `mark`).
  int shapeEntry(int n, const Run& nodes, bool mark);

private:
  std::string runFault(const char* what, const PanelLimits& firsts, const PanelLimits& counts, int size) const;
  std::string pointFault(const char* what, const PanelLimits& firsts, const PanelLimits& counts,
                         std::initializer_list<std::span<const std::int16_t>> points) const;
  std::string shapeFault();
  // Geometry.
  void markSharedPoints();
  void panelNodes(int p);
  void removeFromCompartments(int point);
  void setIntersection(NodeRecord& node, int point, int n, const Run& nodes);
  void setShape(NodeRecord& node, int entry);
  void compartmentNodes();
  void strakes();
  void stiffenerGroups();
  void scantlings();
  // Lists.
  NodeRef nodeOfPoint(int point) const;
  void transverseStiffenings();
  void specialSpans();
  void deckLoads();
  void strakeMaterials();
  void stiffenerMaterials();
  void efficiencies();
  void efficiencyZone(int p, int e);
  void compartments();

  float pointY(int point) const { return item(myGeometry.PointY, point); }
  float pointZ(int point) const { return item(myGeometry.PointZ, point); }
  std::int16_t& kindOf(int point) { return myPointKind.at(static_cast<std::size_t>(point - 1)); }
  int panelCount() const { return mySection.NPanels; }
  PanelRecord& panel(int p) { return mySection.Panels[static_cast<std::size_t>(p)]; }

  SectionRecord& mySection;
  const Geometry& myGeometry;
  const ZqKesp32::CompLoadRecord& myCompartments;
  std::int16_t myCompartmentCount;

  // Working marks of the points: the stored kind, then 10 for a point that
  // lies on another panel's segment and 20 for a point made into a node;
  // the panel and node that define each point.
  std::array<std::int16_t, ZqKesp32::KespRecordPoints> myPointKind{};
  std::array<NodeRef, ZqKesp32::KespRecordPoints> myPointNode{};
  std::array<std::int16_t, ZqKesp32::KespRecordCircles> myCircleKind{};
  // The start node of each stiffener group of the record; panel 0 for none.
  std::array<NodeRef, ZqKesp32::KespRecordNodes> myGroupStart{};
  // The compartments' node slots: point numbers, then -k for node k of the
  // slot's panel, then absolute node numbers.
  using SlotTable = std::array<std::array<int, ZqKesp32::KespRecordCompartments>, ZqKesp32::KespRecordCompartmentNodes>;
  SlotTable mySlots{};
  SlotTable mySlotPanel{};
  // The panel whose list a step was reading when it failed.
  int myPanel = 0;
};
} // namespace KespDos::Detail

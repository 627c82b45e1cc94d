/*
 * Checks a thin-walled section record and copies it into the flat arrays of a SectionGeometry.
 * sectionRecordFault describes the first fault it meets and returns an empty string when there is
 * none. geometryOfRecord tests nothing itself, so it relies on a record that has passed that
 * check.
 */
#include "Hvr32Section.h"

#include <cstddef>

namespace Hvr32 {
namespace {
std::string outside(const std::string& field, long value, int limit)
{
  std::string text = field;
  text += " = ";
  text += std::to_string(value);
  text += " is outside 1..";
  text += std::to_string(limit);
  return text;
}

std::string shortList(const char* list, std::size_t size, const char* count, int value)
{
  std::string text = list;
  text += " holds ";
  text += std::to_string(size);
  text += " records, fewer than ";
  text += count;
  text += " = ";
  text += std::to_string(value);
  return text;
}
} // namespace

std::string sectionRecordFault(const TY_ThinWallSection& section)
{
  const int nn = section.NodeCount;
  const int ne = section.ElementCount;
  // The counts come first because the later tests use them as limits. A list longer than its count
  // is accepted and its surplus records are ignored.
  if (nn < 1 || nn > MaxSectionNodes)
    return outside("NodeCount", nn, MaxSectionNodes);
  if (ne < 1 || ne > MaxSectionElements)
    return outside("ElementCount", ne, MaxSectionElements);
  if (section.Nodes.size() < static_cast<std::size_t>(nn))
    return shortList("Nodes", section.Nodes.size(), "NodeCount", nn);
  if (section.Elements.size() < static_cast<std::size_t>(ne))
    return shortList("Elements", section.Elements.size(), "ElementCount", ne);
  for (int e = 1; e <= ne; ++e) {
    const TY_ThinWallElement& element = section.Elements[static_cast<std::size_t>(e - 1)];
    // Fields are named with numbers from 1: with four nodes, a bad end of the fourth wall reads
    // "Elements(4).Node2 = 5 is outside 1..4".
    const std::string name = "Elements(" + std::to_string(e) + ").";
    if (element.Node1 < 1 || element.Node1 > nn)
      return outside(name + "Node1", element.Node1, nn);
    if (element.Node2 < 1 || element.Node2 > nn)
      return outside(name + "Node2", element.Node2, nn);
  }
  return {};
}

SectionGeometry geometryOfRecord(const TY_ThinWallSection& section)
{
  SectionGeometry g;
  // Any value other than 0 means a whole section.
  g.halfSection = section.FullSection == 0;
  const std::size_t nn = static_cast<std::size_t>(section.NodeCount);
  const std::size_t ne = static_cast<std::size_t>(section.ElementCount);
  g.y.reserve(nn);
  g.z.reserve(nn);
  g.nodeArea.reserve(nn);
  for (std::size_t i = 0; i < nn; ++i) {
    g.y.push_back(section.Nodes[i].Y);
    g.z.push_back(section.Nodes[i].Z);
    g.nodeArea.push_back(section.Nodes[i].Area);
  }
  g.node1.reserve(ne);
  g.node2.reserve(ne);
  g.thickness.reserve(ne);
  for (std::size_t e = 0; e < ne; ++e) {
    // Node numbers stay counted from 1, although the arrays holding them are indexed from 0.
    g.node1.push_back(section.Elements[e].Node1);
    g.node2.push_back(section.Elements[e].Node2);
    g.thickness.push_back(section.Elements[e].Thickness);
  }
  return g;
}
} // namespace Hvr32

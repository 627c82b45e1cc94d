#pragma once
// The nodes of a thin-walled section by where they lie, so that the node at a
// point is found without walking the node list: a grid of cells two
// coincidence distances wide, each holding the nodes inside it in the order
// they were added. A point's node can only lie in its own cell or one of the
// eight around it.

#include "SM_GeomYZ_Point.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class TWS_Node;
class TWS_Section;

class TWS_NodeIndex
{
public:
  // Indexes the nodes the section holds now.
  explicit TWS_NodeIndex(TWS_Section& section);

  // Registers a node the section has just been given (it must stay where it
  // is, as the section's node list keeps it).
  void add(TWS_Node& node);

  // The node added first of those within coincidence distance of the point,
  // or null: the node TWS_SectionBuilder::FindNode finds in the section.
  TWS_Node* find(const SM_GeomYZ_Point& point) const;

private:
  using Cell = std::pair<std::int64_t, std::int64_t>;
  struct CellHash
  {
    std::size_t operator()(const Cell& c) const { return std::hash<std::int64_t>()(c.first * 1000003 + c.second); }
  };
  struct Entry
  {
    std::size_t order;
    TWS_Node* node;
  };
  // False for a point whose cell cannot be formed (not finite, or beyond
  // any section's reach).
  static bool cellOf(const SM_GeomYZ_Point& point, Cell& cell);

  std::unordered_map<Cell, std::vector<Entry>, CellHash> myCells;
  // Nodes whose cell cannot be formed, searched one by one.
  std::vector<Entry> myOutside;
  std::size_t myCount = 0;
};

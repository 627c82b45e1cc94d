#pragma once
// A compartment's corner that is no node of its circuit: item 1 of the
// example with the starboard side girder's top (its second node, a copy of
// the inner bottom's node at y = 5.46) typed as a point of its own 3 cm
// below the inner bottom, as an engineer types a girder short of the plate
// above it. A program's drawing tolerance of 5 cm would take that point on
// the inner bottom and give the double-bottom tank beside the girder a
// corner 3 cm down; the tank is the box from the centre line to y = 10.63
// between the base line and the inner bottom at 1.8 m whatever the
// tolerance: area 19.134 m², centre (5.315, 0.9).

#include "FIke2.h"
#include "SectionRecord.h"

#include <string>

namespace GirderCase {

inline constexpr int GirderPanel = 14;
inline const std::string Tank = "No.5 DB ballast tank (S)";
inline constexpr double TankArea = 10.63 * 1.8, TankY = 10.63 / 2.0, TankZ = 0.9;

// Item 1 of `database` so edited and saved; false when the file read back
// does not hold the girder as edited.
inline bool lowerGirderTop(const std::string& database)
{
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(database, 1, section, true, quiet);
  NodeRecord& top = section.Panels[GirderPanel].Nodes[2];
  top.Inter = 0;
  top.Ipan = 0;
  top.Inod = 0;
  top.y = 5.46f;
  top.z = 1.77f;
  FIke2::SaveSection(database, section, 1, false);
  SectionRecord read;
  FIke2::ReadSection(database, 1, read, true, quiet);
  const NodeRecord& kept = read.Panels[GirderPanel].Nodes[2];
  return kept.Inter == 0 && kept.y == 5.46f && kept.z == 1.77f;
}

// The compartment of that name; null when there is none.
inline const CompartmentRecord* compartmentNamed(const SectionRecord& section, const std::string& name)
{
  for (int c = 1; c <= section.NComp && std::size_t(c) < section.Compartments.size(); ++c)
    if (section.Compartments[std::size_t(c)].Name == name)
      return &section.Compartments[std::size_t(c)];
  return nullptr;
}

} // namespace GirderCase

#pragma once
// The records a program hands to Hvr32 for one thin-walled cross-section,
// and the records the section entry points fill. The fields, their units and
// their limits are those every caller already fills; the lists are held by
// value, node k and element k at index k - 1.

#include <cstdint>
#include <vector>

namespace Hvr32 {
constexpr int MaxSectionNodes = 700;
constexpr int MaxSectionElements = 700;

// One node of the wall graph: its coordinates and the area concentrated
// there (stiffeners), added to the wall area.
struct TY_ThinWallNode
{
  float Y = 0.0f; // transverse, 0 on the centre line
  float Z = 0.0f; // vertical
  float Area = 0.0f;
};

// One straight wall element of constant thickness between two nodes,
// numbered from 1.
struct TY_ThinWallElement
{
  std::int16_t Node1 = 0;
  std::int16_t Node2 = 0;
  float Thickness = 0.0f;
};

// A section: the complete section, or (FullSection 0) one half of a section
// symmetric about y = 0. The counts say how many entries of the lists are
// read; the lists may be longer, never shorter.
struct TY_ThinWallSection
{
  std::int16_t FullSection = 1;
  std::int16_t NodeCount = 0;
  std::vector<TY_ThinWallNode> Nodes;
  std::int16_t ElementCount = 0;
  std::vector<TY_ThinWallElement> Elements;
};

// The stresses a unit load of each kind produces at one element end.
struct TY_UnitShearFlow
{
  float HorizontalShear = 0.0f;
  float VerticalShear = 0.0f;
  float SaintVenantTorque = 0.0f;
  float WarpingTorque = 0.0f;
  float WarpingMoment = 0.0f;
};

// The three constants of a girder section for the torsion program's beam
// models.
struct TY_GirderDaririv
{
  float Inertia = 0.0f;
  float ShearArea = 0.0f;
  float DaririvConstant = 0.0f;
};
} // namespace Hvr32

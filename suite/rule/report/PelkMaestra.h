#pragma once
// The section written as an input file of MAESTRA, an outside structural
// analysis program: a plane model of the section in millimetres made of
// numbered nodes, straight and curved plate elements and stiffeners, with
// the ship's identification, half breadth and depth. No rule run is needed.

#include "BsdRecord.h"
#include "SectionRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace PelkMaestra {
// The name shown for a panel type (position) code: the rule program passes
// the text catalogue's name.
using PanelTypeNamer = std::function<std::string(std::int32_t code)>;

struct MaestraNode
{
  float Y = 0.0f, Z = 0.0f; // mm
};

struct StraightPlate
{
  std::int16_t First = 0, Second = 0;
  float Thick = 0.0f;
  bool Mirror = false;
  std::string Name;
};

struct CurvedPlate
{
  std::int16_t First = 0, End = 0, CurveNode = 0;
  bool Direction = false; // the panel node's radius is positive
  float Thick = 0.0f;
  bool Mirror = false;
  std::string Name;
};

struct MaestraStiffener
{
  std::int16_t Profile = 0; // 1 flat bar, 2 bulb, 3 angle, 4 tee
  float WebHeight = 0.0f, WebThick = 0.0f, Flange = 0.0f, FlangeThick = 0.0f; // mm
  float Orientation = 0.0f; // its sign only
  float WebAngle = 0.0f;    // degrees
  std::int16_t Node = 0;
  bool Mirror = false;
  std::string Name;
};

struct MaestraModel
{
  std::vector<MaestraNode> Nodes; // node n at index n - 1
  std::vector<StraightPlate> Plates;
  std::vector<CurvedPlate> Curves;
  std::vector<MaestraStiffener> Stiffeners;
};

// An element lies off the centre line of a half section (symmetry flag 0):
// a, or b when given, is not zero within 0.001. Never in a section that is
// not a half section.
bool IsMirrored(const SectionRecord& section, double a);
bool IsMirrored(const SectionRecord& section, double a, double b);

// The model of the section: its plates, then its stiffeners, whose nodes
// follow every plate node.
MaestraModel BuildModel(const SectionRecord& section, const PanelTypeNamer& panelTypeName);

// The text of the file, Windows-1252 with CR LF line ends; `databasePath`
// gives the names written in the head and the design block.
std::string MaestraText(const BsdRecord& bsd, const SectionRecord& section, const std::string& databasePath, const MaestraModel& model);

// Writes the file at `path`, replacing an earlier one whole. Throws a
// TextException naming the file when it cannot be written (the earlier
// file is then untouched), and refuses a section without panels.
void ExportMaestra(const std::string& path, const SectionRecord& section, const BsdRecord& bsd, const std::string& databasePath,
                   const PanelTypeNamer& panelTypeName);
} // namespace PelkMaestra

#pragma once
// The section written as the input file of the outside progressive-collapse
// (hull girder ultimate strength) program: nodes, "gross panel" elements
// (stiffened-plate and hard-corner elements, each owning two nodes of its
// own), the distinct stiffener profiles and the materials, lengths in
// millimetres. Nothing of the section changes; no rule run is needed.

#include "BsdRecord.h"
#include "Occur.h"
#include "SectionRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Pelkcoll {
// Codes of the model points of a panel.
enum PointCode : std::int16_t { Knuckle = 0, HardCorner = 1, FreeEnd = 2, SmoothJunction = 12 };

// The model points of one panel, 1..L (element 0 unused), with their codes.
struct PanelModelPoints
{
  std::vector<OccurrenceRecord> Points = std::vector<OccurrenceRecord>(1);
  std::vector<std::int16_t> Codes = std::vector<std::int16_t>(1);
  int last() const { return static_cast<int>(Points.size()) - 1; }
};

struct CollNode
{
  std::int16_t Number = 0;
  float Y = 0.0f, Z = 0.0f; // m
};

struct CollElement
{
  std::int16_t NJE = 0, ND1 = 0, ND2 = 0;
  float T = 0.0f, B = 0.0f;
  std::int16_t NEMAT = 0, NS = 0, NSTIF = 0;
  float AET = 0.0f, ASEF = 0.0f, DFAB = 0.0f, ETA = 0.0f;
  std::int16_t NPDIST = 2;
  float PRESTN = 0.0f, PRSS = 0.0f;
  std::int16_t IHC = 0;
};

struct CollStiffener
{
  std::int16_t Number = 0;
  float DSTF = 0.0f, TWEB = 0.0f, WFLG = 0.0f, TFLG = 0.0f;
  std::int16_t NSMAT = 0, NSTFGM = 0;
};

struct CollapseModel
{
  std::vector<CollElement> Elements; // element k at index k - 1
  std::vector<CollNode> Nodes;       // node n at index n - 1
  std::vector<CollStiffener> Stiffeners;
};

// 1 flat bar 0, 3 angle 1, 2 bulb 2, 4 tee 3, any other 0.
std::int16_t ProfileGeometryCode(std::int32_t profileType);

// The model points of every panel (element p for panel p, element 0 empty).
std::vector<PanelModelPoints> GatherModelPoints(const SectionRecord& section);
// Elements, nodes and profiles of the section, mirrored for a half section
// and scaled to millimetres.
CollapseModel BuildCollapseModel(const SectionRecord& section, const std::vector<PanelModelPoints>& panelPoints);

// The text of the file (Windows-1252, CR LF). Throws a TextException naming
// an element or a profile whose material has no yield stress.
std::string CollText(const std::string& path, CollapseModel model, const BsdRecord& bsd);

// Builds the model and writes the file at `path`, replacing an earlier one
// whole; throws a TextException naming the file when it cannot be written
// (the earlier file untouched), and refuses a section without panels.
void ExportCollapseData(const std::string& path, const SectionRecord& section, const BsdRecord& bsd);
} // namespace Pelkcoll

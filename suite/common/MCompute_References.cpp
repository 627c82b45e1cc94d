// Node references, zone tests and the materials taken from the section's
// three material zones by height.

#include "DLL_GrKesp.h"
#include "GrKesp_Geometry.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "MaterialZones.h"
#include "Outils.h"
#include "SuiteProgram.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {
using MCompute::usable;

// How far beyond a panel's node an abscissa may lie and still be taken on
// the piece before it, when a member's heights are found for its zone. A
// program's drawing tolerance (some 5 cm in the rule program) would take a
// point a few centimetres past a knuckle on the line of the piece before,
// and so another height; the zone of a member is found with this one figure
// in every program.
constexpr float ZoneAbscissaTolerance = 0.001f;

// The height of the panel's point at abscissa s, or false when s is not on
// the panel.
bool heightAt(const PanelRecord& panel, float s, float& z)
{
  float y = 0.0f, found = 0.0f;
  std::int16_t piece = 0;
  if (!GrKesp::SToYZ(panel, s, y, found, &piece, ZoneAbscissaTolerance))
    return false;
  z = found;
  return true;
}

// The material of the zone a member spanning the heights zmin to zmax lies
// in, by the one zone rule every program of the suite and the rules
// application's import share.
std::int16_t zoneMaterial(const SectionMainData& main, float zmin, float zmax)
{
  const MaterialZones::Zone zone = MaterialZones::zoneOf(zmin, zmax, main.SdX[1], main.Mext[1], main.Mext[2]);
  return MaterialZones::materialOf(zone, main.Mat[1], main.Mat[2], main.Mat[3]);
}
} // namespace

const PanelRecord* MCompute::FindPanel(const SectionRecord& section, std::int16_t i)
{
  return i >= 1 && i <= usable(section.NPanels, section.Panels) ? &section.Panels[std::size_t(i)] : nullptr;
}

const StiffenerRecord* MCompute::FindStiffener(const PanelRecord& panel, std::int16_t g, std::int16_t n)
{
  if (g < 1 || g > usable(panel.Nstigr, panel.Groups))
    return nullptr;
  const StiffGroupRecord& group = panel.Groups[std::size_t(g)];
  if (n < 1 || n > usable(group.Nstiff, group.Stiffeners))
    return nullptr;
  return &group.Stiffeners[std::size_t(n)];
}

void MCompute::GetCurrentNode(const SectionRecord& section, NodeRecord& node)
{
  const PanelRecord* panel = FindPanel(section, section.CurPanel);
  node = FIke2::GetNode(section, {section.CurPanel, panel ? panel->CurNode : std::int16_t(0)});
}

NodeRef MCompute::MakeNodeRef(std::int16_t panel, std::int16_t node)
{
  return {panel, node};
}

bool MCompute::RefDiffers(const NodeRef& a, const NodeRef& b)
{
  return a.Ipan != b.Ipan || a.Inod != b.Inod;
}

std::int16_t MCompute::AbsNode(const NodeRef& ref, const SectionRecord& section)
{
  const NodeRecord node = FIke2::GetNode(section, ref);
  if (node.Inter == 3)
    return GrKesp::Absnode(section.Panels, section.NPanels, node.Ipan, node.Inod);
  return GrKesp::Absnode(section.Panels, section.NPanels, ref.Ipan, ref.Inod);
}

void MCompute::RelNode(std::int16_t number, NodeRef& ref, const SectionRecord& section)
{
  ref = {};
  if (number == 0)
    return;
  if (!GrKesp::RelNode(section.Panels, section.NPanels, number, ref.Ipan, ref.Inod))
    ref = {};
}

bool MCompute::NodeToS(const SectionRecord& section, const NodeRef& ref, std::int16_t i, float& s)
{
  return NodeToS(section, ref, i, s, section.Tolerance);
}

bool MCompute::NodeToS(const SectionRecord& section, const NodeRef& ref, std::int16_t i, float& s, float tolerance)
{
  const PanelRecord* panel = FindPanel(section, i);
  const PanelRecord* own = FindPanel(section, ref.Ipan);
  if (!panel || !own || ref.Inod < 1 || ref.Inod > usable(own->Nnode, own->Nodes))
    return false;
  const NodeRecord& node = own->Nodes[std::size_t(ref.Inod)];
  std::int16_t piece = 0;
  return GrKesp::YZToS(*panel, node.y, node.z, s, &piece, tolerance);
}

std::int16_t MCompute::CommonPanel(const SectionRecord& section, const NodeRef& a, const NodeRef& b, float tolerance)
{
  std::int16_t best = 0;
  try {
    float nearest = std::numeric_limits<float>::max();
    for (int p = 1; p <= usable(section.NPanels, section.Panels); ++p) {
      float sa = 0.0f, sb = 0.0f;
      if (!NodeToS(section, a, static_cast<std::int16_t>(p), sa, tolerance) || !NodeToS(section, b, static_cast<std::int16_t>(p), sb, tolerance))
        continue;
      if (std::fabs(sa - sb) < nearest) {
        nearest = std::fabs(sa - sb);
        best = static_cast<std::int16_t>(p);
      }
    }
  } catch (const std::exception& failure) {
    if (SuiteProgram::state().DebugMode)
      MHyperShared::TraceMessage(1088, {std::string(failure.what()), "CommonPanel"});
  }
  return best;
}

bool MCompute::IsInZone(const PanelList& panels, std::int16_t i, float s, const ZoneLimits& zone, float tolerance)
{
  if (i < 1 || i >= static_cast<int>(panels.size()))
    return false;
  const PanelRecord& panel = panels[std::size_t(i)];
  const NodeRef nodes[2] = {{zone.Ipan1, zone.Inod1}, {zone.Ipan2, zone.Inod2}};
  const std::int16_t groups[2] = {zone.Igrp1, zone.Igrp2};
  const std::int16_t stiffeners[2] = {zone.Istf1, zone.Istf2};
  float limits[2] = {0.0f, 0.0f};
  for (int k = 0; k < 2; ++k) {
    if (nodes[k].Ipan != 0 && nodes[k].Inod != 0) {
      if (nodes[k].Ipan < 1 || nodes[k].Ipan >= static_cast<int>(panels.size()))
        return false;
      const PanelRecord& own = panels[std::size_t(nodes[k].Ipan)];
      if (nodes[k].Inod > usable(own.Nnode, own.Nodes) || nodes[k].Inod < 1)
        return false;
      const NodeRecord& node = own.Nodes[std::size_t(nodes[k].Inod)];
      std::int16_t piece = 0;
      if (!GrKesp::YZToS(panel, node.y, node.z, limits[k], &piece, tolerance))
        return false;
    } else {
      const StiffenerRecord* stiffener = FindStiffener(panel, groups[k], stiffeners[k]);
      if (!stiffener)
        return false;
      limits[k] = stiffener->Calc.S;
    }
  }
  return Outils::IsInRange(s, limits[0], limits[1], tolerance);
}

std::int16_t MCompute::GetStrakeMaterial(const SectionRecord& section, std::int16_t i, std::int16_t n)
{
  const PanelRecord* panel = FindPanel(section, i);
  if (panel && n >= 1 && n <= usable(panel->NStrake, panel->Strakes) && panel->Strakes[std::size_t(n)].Material != 0)
    return panel->Strakes[std::size_t(n)].Material;
  return DefaultStrakeMaterial(section, i, n);
}

std::int16_t MCompute::DefaultStrakeMaterial(const SectionRecord& section, std::int16_t i, std::int16_t n)
{
  float zmin = 1e38f, zmax = -1e38f;
  if (const PanelRecord* panel = FindPanel(section, i))
    StrakeZBounds(*panel, n, zmin, zmax);
  return zoneMaterial(section.Main, zmin, zmax);
}

void MCompute::StrakeZBounds(const PanelRecord& panel, std::int16_t n, float& zmin, float& zmax)
{
  if (n == 0 || n > panel.NStrake || n >= static_cast<int>(panel.Strakes.size()))
    return;
  try {
    const float s1 = panel.Strakes[std::size_t(n - 1)].Send;
    const float s2 = panel.Strakes[std::size_t(n)].Send;
    zmax = -1e38f;
    zmin = 1e38f;
    // Its ends, and every knuckle and arc top or bottom between them, in one
    // walk along the panel: no height in between lies beyond them. A strake
    // whose end abscissae are reversed is taken at its end.
    GrKesp::SToZRange(panel, s1 <= s2 ? s1 : s2, s2, zmin, zmax);
  } catch (const std::exception& failure) {
    MHyperShared::TraceMessage(1065, {std::string(failure.what()), panel.Name, int(n)});
  }
}

std::int16_t MCompute::GetStiffMaterial(const SectionRecord& section, std::int16_t i, std::int16_t g, std::int16_t n)
{
  if (const PanelRecord* panel = FindPanel(section, i))
    if (const StiffenerRecord* stiffener = FindStiffener(*panel, g, n); stiffener && stiffener->Mater != 0)
      return stiffener->Mater;
  return DefaultStiffMaterial(section, i, g, n);
}

std::int16_t MCompute::DefaultStiffMaterial(const SectionRecord& section, std::int16_t i, std::int16_t g, std::int16_t n)
{
  const PanelRecord* panel = FindPanel(section, i);
  if (!panel)
    return section.Main.Mat[1];
  const std::int16_t strake = StrakeOfStiffener(*panel, g, n);
  if (strake >= 1 && panel->Strakes[std::size_t(strake)].Material != 0)
    return panel->Strakes[std::size_t(strake)].Material;
  const StiffenerRecord* stiffener = FindStiffener(*panel, g, n);
  float z = stiffener ? stiffener->Calc.Z : 0.0f;
  // Its height again from its abscissa, as a strake's: the height placed
  // with the program's drawing tolerance may lie on the line of the piece
  // before a knuckle.
  if (stiffener)
    heightAt(*panel, stiffener->Calc.S, z);
  return zoneMaterial(section.Main, z, z);
}

std::int16_t MCompute::StrakeOfStiffener(const PanelRecord& panel, std::int16_t g, std::int16_t n)
{
  const StiffenerRecord* stiffener = FindStiffener(panel, g, n);
  if (!stiffener)
    return 0;
  const float s = stiffener->Calc.S;
  for (int k = 1; k <= usable(panel.NStrake, panel.Strakes); ++k)
    if (s <= panel.Strakes[std::size_t(k)].Send && s >= panel.Strakes[std::size_t(k - 1)].Send)
      return static_cast<std::int16_t>(k);
  return 0;
}

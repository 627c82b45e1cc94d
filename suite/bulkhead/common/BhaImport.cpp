#include "BhaImport.h"

#include "BhaMethod.h"
#include "FIke2.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "Outils.h"

#include <algorithm>

namespace {
// Items 1..n of a vector whose element 0 is unused, at most `declared`.
std::size_t itemCount(std::size_t size, int declared)
{
  const std::size_t held = size > 0 ? size - 1 : 0;
  return std::min(held, static_cast<std::size_t>(std::max(0, declared)));
}

// The stretches of a computed contour before its terminating entry.
std::size_t stretchCount(const std::vector<CompartmentStretch>& contour)
{
  std::size_t n = 0;
  for (std::size_t k = 1; k < contour.size(); ++k) {
    const CompartmentStretch& s = contour[k];
    if (s.Ipan1 == 0 && s.Inod1 == 0 && s.Ipan == 0)
      break;
    n = k;
  }
  return n;
}

const PanelRecord* panelOf(const SectionRecord& section, std::int16_t p)
{
  if (p < 1 || static_cast<std::size_t>(p) > itemCount(section.Panels.size(), section.NPanels))
    return nullptr;
  return &section.Panels[static_cast<std::size_t>(p)];
}
} // namespace

bool BhaImport::ImportSection(SectionRecord& section, BhaRecord& bha)
{
  const std::size_t compartments = itemCount(section.Compartments.size(), section.NComp);
  if (compartments == 0) {
    Outils::MsgWarning("Section " + section.Main.Name + " has no compartment.²Import failed");
    return false;
  }

  BhaMethod::InitBhaRecord(bha);
  bha.Name = "Bulkhead from " + section.Main.Name;
  bha.SymFlag = section.Main.SymFlag;
  // The hopper of a hold is entered with the hold data of the section, not
  // derived from the ship's moulded breadth.
  bha.ForeHopBreadth = section.Main.HopperBreadth;
  bha.AftHopBreadth = section.Main.HopperBreadth;
  bha.ForeHopTop = section.Main.HopperHeight;
  bha.AftHopTop = section.Main.HopperHeight;

  MCompute::ComputeSectionGeometry(section);
  MCCComp::ComputeCompartments(section, true);

  bha.Bulkheads.assign(compartments + 1, BulkheadRecord{});
  for (std::size_t i = 1; i <= compartments; ++i) {
    const CompartmentRecord& compartment = section.Compartments[i];
    BulkheadRecord& bulkhead = bha.Bulkheads[i];
    bulkhead.Name = compartment.Name;
    bulkhead.Material = section.Main.Mat[1];
    bulkhead.HV = 1;
    // The computed contour ends with an empty entry, which is not walked.
    const std::size_t pieces = stretchCount(compartment.Contour);
    for (std::size_t k = 1; k <= pieces; ++k) {
      const CompartmentStretch& piece = compartment.Contour[k];
      ImportNode(section, bulkhead, NodeRef{piece.Ipan1, piece.Inod1}, piece.Ipan);
      ImportNode(section, bulkhead, NodeRef{piece.Ipan2, piece.Inod2}, piece.Ipan);
    }
    CloseContour(bulkhead, bha.SymFlag);
    bulkhead.Compartments[1] = compartment;
    bulkhead.Compartments[2] = compartment;
  }
  return true;
}

void BhaImport::ImportNode(const SectionRecord& section, BulkheadRecord& bulkhead, const NodeRef& ref, std::int16_t piecePanel)
{
  if (ref.Ipan == 0 || ref.Inod == 0)
    return;
  NodeRecord node = FIke2::GetNode(section, ref);
  if (node.Inter != 0 && node.Inter != 3) {
    // A cut with another panel: along that panel the piece runs up to the
    // cut with the curve of the node that follows the cut.
    if (node.Ipan == piecePanel) {
      const PanelRecord* panel = panelOf(section, piecePanel);
      const std::size_t next = static_cast<std::size_t>(node.Inod) + 1;
      if (panel && node.Inod >= 0 && next <= itemCount(panel->Nodes.size(), panel->Nnode))
        node.Shape = panel->Nodes[next].Shape;
    }
  } else if (ref.Ipan != piecePanel) {
    // A node of another panel that the piece's panel passes through: the
    // piece's panel holds a copy of it with its own curve.
    if (const PanelRecord* panel = panelOf(section, piecePanel)) {
      const std::size_t n = itemCount(panel->Nodes.size(), panel->Nnode);
      for (std::size_t k = 1; k <= n; ++k) {
        const NodeRecord& copy = panel->Nodes[k];
        if (copy.Inter == 3 && !MCompute::RefDiffers(NodeRef{copy.Ipan, copy.Inod}, ref)) {
          node.Shape = copy.Shape;
          break;
        }
      }
    }
  }
  if (node.Shape.Cur == NodeShape::TangentCircle)
    node.Shape.Cur = NodeShape::Arc;
  BhaMethod::AddNode(bulkhead, std::move(node));
}

void BhaImport::CloseContour(BulkheadRecord& bulkhead, std::int32_t symmetry)
{
  if (bulkhead.Outline.size() < 2 || BhaMethod::IsContourClosed(bulkhead, symmetry))
    return;
  NodeRecord closing;
  if (symmetry == 0) {
    closing.y = 0.0f;
    closing.z = bulkhead.Outline.back().z;
  } else {
    // A full section has no centre line to end on: only its first node
    // closes it.
    closing = bulkhead.Outline[1];
  }
  closing.Shape = NodeShape{};
  closing.Shape.Cur = NodeShape::Straight;
  BhaMethod::AddNode(bulkhead, std::move(closing));
}

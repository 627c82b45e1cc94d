/*
 * Editing helpers that change the arrangement's records in place. Lists count from 1 with element
 * 0 as filler, so a size below 2 means there is nothing to work on. AddNode asks IsLastNode before
 * it appends and keeps the outline's numbering, while SortStiffeners moves whole records through
 * SwapStiffeners.
 */
#include "BhaMethod.h"
#include "DLL_GrKesp.h"

#include <cmath>
#include <utility>

namespace {
constexpr float NodeTolerance = 0.001f;
} // namespace

void BhaMethod::InitBhaRecord(BhaRecord& bha)
{
  bha = BhaRecord{};
}

bool BhaMethod::IsLastNode(const NodeRecord& node, const BulkheadRecord& bulkhead)
{
  if (bulkhead.Outline.size() < 2)
    return false;
  const NodeRecord& last = bulkhead.Outline.back();
  return std::fabs(last.y - node.y) < NodeTolerance && std::fabs(last.z - node.z) < NodeTolerance;
}

void BhaMethod::AddNode(BulkheadRecord& bulkhead, NodeRecord node)
{
  // A node equal to the last one would give a segment of no length, so it is dropped silently.
  if (IsLastNode(node, bulkhead))
    return;
  // Element 0 must exist before the size is taken as the new node's index; the first node then
  // gets number 1.
  if (bulkhead.Outline.empty())
    bulkhead.Outline.resize(1);
  node.Absn = static_cast<std::int16_t>(bulkhead.Outline.size());
  node.Inter = 0;
  if (node.Shape.Cur == NodeShape::FirstNode || node.Shape.Cur == NodeShape::Corrugation)
    node.Shape.Cur = NodeShape::Straight;
  if (node.PCod < 0)
    node.PCod = 0;
  bulkhead.Outline.push_back(std::move(node));
  // Restored after every append, because the conversion above also turns an incoming first node
  // into a line.
  bulkhead.Outline[1].Shape.Cur = NodeShape::FirstNode;
}

void BhaMethod::SyncEndBracketLengths(SecondaryStiffRecord& stiffener)
{
  if (stiffener.Spans.size() < 2)
    return;
  stiffener.Spans[1].LowerBrackLen = stiffener.Brackets[1].Length;
  // With a single span, front and back are the same record, which then receives both lengths.
  stiffener.Spans.back().UpperBrackLen = stiffener.Brackets[2].Length;
}

void BhaMethod::ToggleSelection(std::vector<SecondaryStiffRecord>& stiffeners, std::int32_t index, bool value, bool toggle)
{
  // Without toggle, an index outside the list deselects every stiffener.
  for (std::size_t i = 1; i < stiffeners.size(); ++i) {
    std::int16_t& selected = stiffeners[i].ResultSwitch;
    if (static_cast<std::int32_t>(i) == index)
      selected = (toggle ? !selected : value) ? SuiteTrue : SuiteFalse;
    else if (!toggle)
      selected = SuiteFalse;
  }
}

void BhaMethod::SwapStiffeners(SecondaryStiffRecord& a, SecondaryStiffRecord& b)
{
  std::swap(a, b);
}

void BhaMethod::SortStiffeners(std::vector<SecondaryStiffRecord>& stiffeners)
{
  const std::size_t n = stiffeners.empty() ? 0 : stiffeners.size() - 1;
  // After pass i the smallest remaining position stands at i: 3, 1, 2 becomes 2, 1, 3 and then 1,
  // 2, 3 within the first pass.
  for (std::size_t i = 1; i < n; ++i)
    for (std::size_t j = n; j > i; --j)
      if (stiffeners[j].Pos < stiffeners[i].Pos)
        SwapStiffeners(stiffeners[i], stiffeners[j]);
}

std::string BhaMethod::CurveTypeName(std::int32_t curveType)
{
  switch (curveType) {
  case NodeShape::Straight:
    return DLL_GrKesp::GetResString(650);
  case NodeShape::Arc:
    return DLL_GrKesp::GetResString(651);
  case NodeShape::TangentCircle:
    return DLL_GrKesp::GetResString(652);
  case NodeShape::Corrugation:
    return DLL_GrKesp::GetResString(653);
  default:
    return DLL_GrKesp::GetResString(654);
  }
}

// Strakes placed along their panel, and the numbering of strakes and
// stiffeners.

#include "GrKesp_Geometry.h"
#include "GrKesp_GeometryInternal.h"
#include "RuleResultRecord.h"

#include <cmath>

using namespace GrKesp::detail;

namespace {
// A position on a panel, with s the abscissa along it.
struct PanelPoint
{
  float y = 0.0f, z = 0.0f, s = 0.0f;
};

// The point at `offset` from `from`, measured as the strake's kind says.
bool offsetPoint(const PanelRecord& panel, const PanelPoint& from, float offset, std::int32_t kind, PanelPoint& to, float tolerance)
{
  // An offset by abscissa is simply added to from.s; the other kinds start from y and z and do not
  // read from.s. In the abscissa case to.s is set even when no point is found, and ComputeStrake
  // stores it.
  if (kind == GrKesp::ByS) {
    to.s = from.s + offset;
    return GrKesp::SToYZ(panel, to.s, to.y, to.z, nullptr, tolerance);
  }
  return GrKesp::ComputePointFromYZ(panel, from.y, from.z, offset, kind, to.s, to.y, to.z, nullptr, tolerance);
}
} // namespace

// Places strake n from the stored end of strake n - 1, so strakes must be computed in ascending
// order, after the nodes. A number outside the usable strakes, or a panel without nodes, returns
// StrakeNumberZero and writes nothing.
std::int16_t GrKesp::ComputeStrake(PanelRecord& panel, std::int16_t n, float tolerance)
{
  if (n == 0)
    return StrakeNumberZero;
  const int strakes = usableCount(panel.NStrake, panel.Strakes);
  const int last = nodeCount(panel);
  if (n < 1 || n > strakes || last < 1)
    return StrakeNumberZero;
  StrakeRecord& strake = panel.Strakes[static_cast<std::size_t>(n)];
  PanelPoint start{panel.Nodes[1].y, panel.Nodes[1].z, 0.0f};
  if (n > 1) {
    const StrakeRecord& previous = panel.Strakes[static_cast<std::size_t>(n - 1)];
    start = {previous.Yend, previous.Zend, previous.Send};
  }

  std::int16_t code = StrakeSound;
  // The last strake closes the panel: it ends on the last node and its width is derived, not read.
  // By Y, a start at 3 and an end node at 10 give a width of 7; an unknown kind keeps its width.
  if (n == panel.NStrake) {
    const NodeRecord& end = panel.Nodes[static_cast<std::size_t>(last)];
    strake.Yend = end.y;
    strake.Zend = end.z;
    strake.Send = end.S;
    if (strake.Cot == ByY)
      strake.Wid = std::fabs(strake.Yend - start.y);
    else if (strake.Cot == ByZ)
      strake.Wid = std::fabs(strake.Zend - start.z);
    else if (strake.Cot == ByS)
      strake.Wid = strake.Send - start.s;
  } else if (strake.Cot == ByY || strake.Cot == ByZ) {
    if (!ComputePointFromYZ(panel, start.y, start.z, strake.Wid, strake.Cot, strake.Send, strake.Yend, strake.Zend, nullptr, tolerance))
      code = StrakeEndNotFound;
  } else if (strake.Cot == ByS) {
    PanelPoint end;
    const bool found = offsetPoint(panel, start, strake.Wid, ByS, end, tolerance);
    // The abscissa is stored even off the panel, while Yend and Zend change only when the point
    // was found.
    strake.Send = end.s;
    if (found) {
      strake.Yend = end.y;
      strake.Zend = end.z;
    } else {
      code = StrakeOffPanel;
    }
  }

  // A hole breadth of 0 means no hole, and an unknown kind gives no way to measure one, so the
  // code for the strake's end stands.
  if (strake.HBr == 0.0f || (strake.Cot != ByY && strake.Cot != ByZ && strake.Cot != ByS))
    return code;
  // The hole: from HLoc after the strake's start, HBr long, within the strake.
  PanelPoint first, second;
  // By abscissa the overrun shows before any point is computed: start 2, HLoc 5 and Send 6 give 7
  // > 6, and the hole fields stay as they were. By Y or Z the abscissa is known only once the
  // point is found, so holePoint checks it.
  if (strake.Cot == ByS && start.s + strake.HLoc > strake.Send)
    return StrakeHoleNotFound;
  // Each hole point is written when found (by Y or Z before its abscissa
  // is checked) and must lie within the strake.
  auto holePoint = [&](const PanelPoint& from, float offset, PanelPoint& to, float& y, float& z) {
    const bool found = offsetPoint(panel, from, offset, strake.Cot, to, tolerance);
    if (found) {
      y = to.y;
      z = to.z;
    }
    return found && to.s <= strake.Send;
  };
  if (!holePoint(start, strake.HLoc, first, strake.YHole1, strake.ZHole1))
    return StrakeHoleNotFound;
  // The far edge is measured from the near edge, not from the strake's start. YHole1 and ZHole1
  // are already written when this fails.
  if (strake.Cot == ByS && first.s + strake.HBr > strake.Send)
    return StrakeHoleNotFound;
  if (!holePoint(first, strake.HBr, second, strake.YHole2, strake.ZHole2))
    return StrakeHoleNotFound;
  return code;
}

// Numbers run on from panel to panel: with 3 and 2 strakes, the second panel gets 4 and 5.
void GrKesp::ComputeAbsStrake(PanelList& panels, std::int16_t nPanels)
{
  std::int16_t count = 0;
  const int n = panelCount(panels, nPanels);
  for (int i = 1; i <= n; ++i) {
    PanelRecord& panel = panels[static_cast<std::size_t>(i)];
    const int strakes = usableCount(panel.NStrake, panel.Strakes);
    for (int k = 1; k <= strakes; ++k)
      panel.Strakes[static_cast<std::size_t>(k)].AbsNo = ++count;
  }
}

// Turns group g and stiffener n into a number counted through the whole panel: with groups of 4
// and 3, stiffener 2 of group 2 is 6. Returns 0 when there is no such stiffener; RelStiff goes the
// other way.
std::int16_t GrKesp::AbsStiff(const PanelRecord& panel, std::int16_t g, std::int16_t n)
{
  std::int16_t count = 0;
  const int groups = usableCount(panel.Nstigr, panel.Groups);
  for (int group = 1; group <= groups; ++group) {
    const StiffGroupRecord& record = panel.Groups[static_cast<std::size_t>(group)];
    const int stiffeners = usableCount(record.Nstiff, record.Stiffeners);
    for (int k = 1; k <= stiffeners; ++k) {
      ++count;
      if (group == g && k == n)
        return count;
    }
  }
  return 0;
}

void GrKesp::RelStiff(std::int16_t number, const PanelRecord& panel, std::int16_t& g, std::int16_t& n)
{
  g = n = 0;
  int count = 0;
  const int groups = usableCount(panel.Nstigr, panel.Groups);
  for (int group = 1; group <= groups; ++group) {
    const StiffGroupRecord& record = panel.Groups[static_cast<std::size_t>(group)];
    const int stiffeners = usableCount(record.Nstiff, record.Stiffeners);
    // Here count is the total of the groups before this one. For groups of 4 and 3, number 6 falls
    // in 5 to 7 and gives group 2, stiffener 6 - 4 = 2. An empty group never matches, and a number
    // below 1 or past the end leaves both outputs 0.
    if (number > count && number <= count + stiffeners) {
      g = static_cast<std::int16_t>(group);
      n = static_cast<std::int16_t>(number - count);
      return;
    }
    count += stiffeners;
  }
}

// Finds the first result of this kind whose element belongs to the wanted stiffener. Kind 1
// matches a as group and b as stiffener; other kinds compare b with StiffNumber and ignore a.
// Entry 0 is never searched, so 0 can mean not found.
std::int16_t GrKesp::iStiffRes(const PanelResults& results, const PanelShear& elements, std::int16_t a, std::int16_t b, std::int32_t kind)
{
  const std::vector<StiffenerResult>& list = results.Stiffeners;
  for (std::size_t i = 1; i < list.size(); ++i) {
    const StiffenerResult& result = list[i];
    // The element number must be checked before it is used as an index below.
    if (result.Kind != kind || result.Element < 1 || std::size_t(result.Element) >= elements.Elements.size())
      continue;
    const ShearElement& e = elements.Elements[std::size_t(result.Element)];
    if (kind == 1 ? e.Group == a && e.Stiffener == b : e.StiffNumber == b)
      return static_cast<std::int16_t>(i);
  }
  return 0;
}

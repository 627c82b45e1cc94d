// The list operations of the section that several commands share: the
// strakes of a panel, the removal of a panel with every node reference
// re-pointed, and the default data of arc nodes.
#include "KespInState.h"
#include "MHyperShared.h"
#include "Mkespin.h"
#include "Outils.h"
#include "TextException.h"
#include "ZqUtil32.h"

namespace {
constexpr int RemoveStrakeFailure = 1063;
constexpr int InsertStrakeFailure = 1064;

// Item i of a list whose element 0 is unused; a failure outside it.
template <class T> T& listItem(std::vector<T>& list, int i)
{
  // Element 0 exists but is a placeholder, so number 0, which stands for "none current", fails
  // here instead of giving back that placeholder.
  require(i >= 1 && static_cast<std::size_t>(i) < list.size(), "Subscript out of range");
  return list[static_cast<std::size_t>(i)];
}

// A pair of record fields as one reference, shifted and written back.
void shiftRefFields(int p, std::int16_t& panel, std::int16_t& node)
{
  // The records keep a reference as two separate fields, so it is gathered into a NodeRef, shifted
  // by the one shared rule and written back.
  NodeRef ref{panel, node};
  Mkespin::ShiftNodeRef(p, ref);
  panel = ref.Ipan;
  node = ref.Inod;
}

// A zone runs between two nodes. Each end is shifted on its own, so one end can become (0, 0)
// while the other stays valid.
void shiftZoneRef(int p, ZoneLimits& zone)
{
  shiftRefFields(p, zone.Ipan1, zone.Inod1);
  shiftRefFields(p, zone.Ipan2, zone.Inod2);
}

// The record's count and the vector can differ in length; the loop stops at the shorter of the
// two.
template <class Zone> void shiftZoneRefs(int p, std::vector<Zone>& zones, int count)
{
  for (int i = 1; i <= count && static_cast<std::size_t>(i) < zones.size(); ++i)
    shiftZoneRef(p, zones[static_cast<std::size_t>(i)]);
}
} // namespace

// The new strake is a copy of the current one placed just after it, with half its width. The old
// one is halved too unless keepWidth is set: a strake 2.5 wide becomes 1.25 and 1.25, or 2.5 and
// 1.25. A failure is traced and does not reach the caller.
void Mkespin::InsertStrake(SectionRecord& section, bool keepWidth)
{
  try {
    PanelRecord& panel = listItem(section.Panels, section.CurPanel);
    const int c = panel.CurStrake;
    const std::int16_t count = static_cast<std::int16_t>(panel.NStrake + 1);
    SuiteList::resize(panel.NStrake, panel.Strakes, count);
    // In an empty panel there is no strake to split, so a fresh record is made and becomes the
    // current strake.
    if (count == 1) {
      StrakeRecord& first = panel.Strakes[1];
      first = StrakeRecord{};
      first.Cot = 4;
      first.Th = 0.0f;
      panel.CurStrake = 1;
      return;
    }
    require(c >= 1 && c < count, "Subscript out of range");
    // Copying runs from the end down so that nothing is overwritten before it has moved. With 4
    // strakes after the resize and c = 2, strake 4 takes 3, then 3 takes 2.
    for (int j = count; j > c; --j)
      panel.Strakes[static_cast<std::size_t>(j)] = panel.Strakes[static_cast<std::size_t>(j - 1)];
    const float half = Outils::RoundTo(panel.Strakes[static_cast<std::size_t>(c)].Wid / 2.0f, 2);
    panel.Strakes[static_cast<std::size_t>(c + 1)].Wid = half;
    if (!keepWidth)
      panel.Strakes[static_cast<std::size_t>(c)].Wid = half;
  } catch (const std::exception& failure) {
    MHyperShared::TraceMessage(InsertStrakeFailure, {failure.what(), static_cast<int>(section.CurPanel)});
  }
}

// Widths 2, 3, 4 become 2, 7 whether strake 2 or strake 3 is removed: normally the next strake
// takes the width, and for the last strake the one before it does.
void Mkespin::RemoveStrake(std::vector<PanelRecord>& panels, int p, int n)
{
  try {
    PanelRecord& panel = listItem(panels, p);
    // The width is read before the shift below overwrites the strake.
    const float width = listItem(panel.Strakes, n).Wid;
    require(n <= panel.NStrake, "Subscript out of range");
    for (int j = n; j < panel.NStrake; ++j)
      panel.Strakes[static_cast<std::size_t>(j)] = panel.Strakes[static_cast<std::size_t>(j + 1)];
    SuiteList::resize(panel.NStrake, panel.Strakes, static_cast<std::int16_t>(panel.NStrake - 1));
    // The last strake was removed, so its former neighbour, now the last, becomes the current one
    // and takes the width.
    if (n > panel.NStrake)
      n = panel.NStrake;
    panel.CurStrake = static_cast<std::int16_t>(n);
    // The neighbour takes the width, so the strakes still cover the panel.
    if (panel.NStrake > 0)
      panel.Strakes[static_cast<std::size_t>(n)].Wid += width;
    else
      panel.CurStrake = 0;
  } catch (const std::exception& failure) {
    MHyperShared::TraceMessage(RemoveStrakeFailure, {n, p, failure.what()});
  }
}

// With p = 3, (3, 2) becomes (0, 0), (5, 2) becomes (4, 2) and (2, 7) stays. A cleared reference
// has panel 0, so the second test leaves it alone.
void Mkespin::ShiftNodeRef(int p, NodeRef& ref)
{
  if (ref.Ipan == p)
    ref = NodeRef{};
  if (ref.Ipan > p)
    ref.Ipan = static_cast<std::int16_t>(std::max(1, ref.Ipan - 1));
}

// References are compared with the old numbering, so all of them are shifted first and the panel
// is erased last. The number of the current panel is not among the arguments and is left to the
// caller.
void Mkespin::DeletePanel(std::vector<PanelRecord>& panels, int p, std::int16_t& panelCount, std::vector<CompartmentRecord>& compartments,
                          int compartmentCount)
{
  // Element 0 is not a panel, hence the size less one. An empty vector gives -1, and the range
  // test then returns.
  const int count = std::min<int>(panelCount, static_cast<int>(panels.size()) - 1);
  if (p < 1 || p > count)
    return;
  for (int i = 1; i <= count; ++i) {
    if (i == p)
      continue;
    PanelRecord& panel = panels[static_cast<std::size_t>(i)];
    for (int n = 1; n <= panel.Nnode && static_cast<std::size_t>(n) < panel.Nodes.size(); ++n) {
      // The test on node.Ipan has to come before the shift, which clears the very field it reads.
      NodeRecord& node = panel.Nodes[static_cast<std::size_t>(n)];
      // A node placed on the removed panel becomes a free point.
      if (node.Ipan == p)
        node.Inter = 0;
      shiftRefFields(p, node.Ipan, node.Inod);
    }
    for (int g = 1; g <= panel.Nstigr && static_cast<std::size_t>(g) < panel.Groups.size(); ++g) {
      StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(g)];
      shiftRefFields(p, group.Ipan, group.Inod);
    }
    shiftZoneRefs(p, panel.Trans, panel.NTrans);
    shiftZoneRefs(p, panel.Spans, panel.NSpan);
    shiftZoneRefs(p, panel.DeckLoads, panel.NDeckL);
  }
  for (int c = 1; c <= compartmentCount && static_cast<std::size_t>(c) < compartments.size(); ++c) {
    std::vector<NodeRef>& circuit = compartments[static_cast<std::size_t>(c)].Np;
    for (std::size_t k = 1; k < circuit.size(); ++k)
      ShiftNodeRef(p, circuit[k]);
  }
  // Element 0 stays in place, so begin() + p is panel p itself. The resize then drops entries
  // beyond the panel count.
  panels.erase(panels.begin() + p);
  panelCount = static_cast<std::int16_t>(count - 1);
  panels.resize(static_cast<std::size_t>(panelCount) + 1);
}

// A radius already given is kept. Otherwise it becomes the chord length to one decimal: from (0,
// 0) to (3, 4) it is 5.0. An arc through both nodes needs at least half the chord, which this
// exceeds. The first node has no predecessor and is skipped.
void Mkespin::DefaultArcRadius(std::vector<NodeRecord>& nodes, int n, float tolerance)
{
  if (n < 2 || static_cast<std::size_t>(n) >= nodes.size())
    return;
  NodeRecord& node = nodes[static_cast<std::size_t>(n)];
  if (!Outils::IsZero(node.Shape.R, tolerance))
    return;
  const NodeRecord& previous = nodes[static_cast<std::size_t>(n - 1)];
  node.Shape.R = Outils::RoundTo(ZqUtil32::Distance(previous.y, previous.z, node.y, node.z), 1);
}

// Each of the three values is filled only when it is zero within the tolerance. For nodes (0, 0)
// and (2, 0) the tangent point is (1, -1), at equal distance from both.
void Mkespin::DefaultTangentCircle(std::vector<NodeRecord>& nodes, int n, float tolerance)
{
  if (n < 2 || static_cast<std::size_t>(n) >= nodes.size())
    return;
  NodeRecord& node = nodes[static_cast<std::size_t>(n)];
  const NodeRecord& previous = nodes[static_cast<std::size_t>(n - 1)];
  const float y1 = previous.y, z1 = previous.z, y2 = node.y, z2 = node.z;
  // The corner of the right isosceles triangle on the chord: both tangent
  // lines from it are perpendicular and of equal length.
  if (Outils::IsZero(node.Shape.yT, tolerance))
    node.Shape.yT = (y1 - z1 + y2 + z2) / 2.0f;
  if (Outils::IsZero(node.Shape.zT, tolerance))
    node.Shape.zT = (y1 + z1 - y2 + z2) / 2.0f;
  if (Outils::IsZero(node.Shape.R, tolerance))
    node.Shape.R = Kespin::state().Config.DefaultRadius;
}

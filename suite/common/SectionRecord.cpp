/*
 * Empties a section, looks up a node and counts what the panels hold. Lists are used from element
 * 1, with element 0 as a filler. The counts walk the panel list itself and do not read NPanels.
 */
#include "SectionRecord.h"

namespace {
template <class Count> int sumOverPanels(const SectionRecord& section, Count count)
{
  int sum = 0;
  for (std::size_t i = 1; i < section.Panels.size(); ++i)
    sum += count(section.Panels[i]);
  return sum;
}
} // namespace

void FIke2::ClearSection(SectionRecord& section)
{
  // A list with element 0 alone is the empty list: the next entry appended lands at index 1.
  section.Panels.assign(1, PanelRecord());
  section.NPanels = 0;
  section.CurPanel = 0;
  section.Compartments.assign(1, CompartmentRecord());
  section.NComp = 0;
  section.CurComp = 0;
  section.Tolerance = 0.001f;
}

NodeRecord FIke2::GetNode(const SectionRecord& section, const NodeRef& ref)
{
  // A reference outside the lists, 0 included, gives a default node. The result is a copy, so
  // changing it leaves the section as it was.
  if (ref.Ipan < 1 || ref.Ipan >= static_cast<int>(section.Panels.size()))
    return NodeRecord();
  const PanelRecord& panel = section.Panels[static_cast<std::size_t>(ref.Ipan)];
  if (ref.Inod < 1 || ref.Inod >= static_cast<int>(panel.Nodes.size()))
    return NodeRecord();
  return panel.Nodes[static_cast<std::size_t>(ref.Inod)];
}

int FIke2::CountStiffeners(const SectionRecord& section)
{
  return sumOverPanels(section, [](const PanelRecord& panel) {
    int n = 0;
    // Groups of 5 and 3 stiffeners count 8, by their Nstiff and not by the length of the stored
    // list.
    for (std::size_t g = 1; g < panel.Groups.size(); ++g)
      n += panel.Groups[g].Nstiff;
    return n;
  });
}

int FIke2::CountTransStiffenings(const SectionRecord& section)
{
  return sumOverPanels(section, [](const PanelRecord& panel) { return int(panel.NTrans); });
}

int FIke2::CountSpecialSpans(const SectionRecord& section)
{
  return sumOverPanels(section, [](const PanelRecord& panel) { return int(panel.NSpan); });
}

int FIke2::CountDeckLoads(const SectionRecord& section)
{
  return sumOverPanels(section, [](const PanelRecord& panel) { return int(panel.NDeckL); });
}

int FIke2::CountFatigueStiffeners(const SectionRecord& section)
{
  return sumOverPanels(section, [](const PanelRecord& panel) {
    int n = 0;
    // The stored stiffeners are walked here, since Nstiff does not tell which of them have fatigue
    // data.
    for (std::size_t g = 1; g < panel.Groups.size(); ++g)
      for (std::size_t k = 1; k < panel.Groups[g].Stiffeners.size(); ++k)
        n += panel.Groups[g].Stiffeners[k].Fatigue.has_value() ? 1 : 0;
    return n;
  });
}

/*
 * Sets the Selected flag of stiffeners from the section's current panel and group. Both functions
 * write the flag of each stiffener they visit, true or false, so an earlier selection is cleared
 * without a separate step.
 */
#include "StiffenerSelection.h"

#include <cstddef>

namespace {
template <class F> void forEachGroupStiffenerOf(SectionRecord& section, F f)
{
  // Bounded by the count and by the list, at each level: a count larger than its list would
  // otherwise index past the end.
  for (int p = 1; p <= section.NPanels && static_cast<std::size_t>(p) < section.Panels.size(); ++p) {
    PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    for (int g = 1; g <= panel.Nstigr && static_cast<std::size_t>(g) < panel.Groups.size(); ++g) {
      StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(g)];
      for (int k = 1; k <= group.Nstiff && static_cast<std::size_t>(k) < group.Stiffeners.size(); ++k)
        f(group.Stiffeners[static_cast<std::size_t>(k)], p, g, k);
    }
  }
}

std::int16_t stiffenerSelectionFlag(bool value)
{
  return value ? SuiteTrue : SuiteFalse;
}

// The current group of the panel, 0 for a panel the section does not have.
int currentGroupOfPanel(const SectionRecord& section, int p)
{
  return p >= 1 && static_cast<std::size_t>(p) < section.Panels.size() ? section.Panels[static_cast<std::size_t>(p)].CurGroup : 0;
}
} // namespace

void Minul::MarkGroupStiffeners(SectionRecord& section)
{
  // Group 0, given for a current panel that does not exist, matches no stiffener, as g starts at
  // 1.
  const int group = currentGroupOfPanel(section, section.CurPanel);
  forEachGroupStiffenerOf(section, [&](StiffenerRecord& stiffener, int p, int g, int) {
    stiffener.Selected = stiffenerSelectionFlag(p == section.CurPanel && g == group);
  });
}

void Minul::SelectStiffener(SectionRecord& section, int n, bool corrugation)
{
  const int group = currentGroupOfPanel(section, section.CurPanel);
  // With panel 2 and its group 1 current and n = 3, this marks Panels[2].Groups[1].Stiffeners[3].
  // For a corrugation it clears the group stiffeners, and the loop below marks
  // Panels[2].PanStiffeners[3].
  forEachGroupStiffenerOf(section, [&](StiffenerRecord& stiffener, int p, int g, int k) {
    stiffener.Selected = stiffenerSelectionFlag(!corrugation && k == n && p == section.CurPanel && g == group);
  });
  for (int p = 1; p <= section.NPanels && static_cast<std::size_t>(p) < section.Panels.size(); ++p) {
    PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    for (std::size_t k = 1; k < panel.PanStiffeners.size(); ++k)
      panel.PanStiffeners[k].Selected = stiffenerSelectionFlag(corrugation && p == section.CurPanel && static_cast<int>(k) == n);
  }
}

// The current items of a panel after a panel change, the stiffener
// selection flags and the section state read from the host's ship file.
#include "Minul.h"

#include "KespulState.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "Vbrt.h"

namespace {
template <class F> void forEachRuleGroupStiffener(SectionRecord& section, F f)
{
  for (int p = 1; p <= section.NPanels && static_cast<std::size_t>(p) < section.Panels.size(); ++p) {
    PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    for (int g = 1; g <= panel.Nstigr && static_cast<std::size_t>(g) < panel.Groups.size(); ++g) {
      StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(g)];
      for (int k = 1; k <= group.Nstiff && static_cast<std::size_t>(k) < group.Stiffeners.size(); ++k)
        f(group.Stiffeners[static_cast<std::size_t>(k)], p, g, k);
    }
  }
}

std::int16_t ruleSelectionFlag(bool value)
{
  return value ? SuiteTrue : SuiteFalse;
}

// The current group of the panel, 0 for a panel the section does not have.
int currentGroupOf(const SectionRecord& section, int p)
{
  return p >= 1 && static_cast<std::size_t>(p) < section.Panels.size() ? section.Panels[static_cast<std::size_t>(p)].CurGroup : 0;
}
} // namespace

void Minul::SelectStiffener(SectionRecord& section, std::int16_t n, bool corrugation)
{
  const int group = currentGroupOf(section, section.CurPanel);
  forEachRuleGroupStiffener(section, [&](StiffenerRecord& stiffener, int p, int g, int k) {
    stiffener.Selected = ruleSelectionFlag(!corrugation && k == n && p == section.CurPanel && g == group);
  });
  for (int p = 1; p <= section.NPanels && static_cast<std::size_t>(p) < section.Panels.size(); ++p) {
    PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    for (std::size_t k = 1; k < panel.PanStiffeners.size(); ++k)
      panel.PanStiffeners[k].Selected = ruleSelectionFlag(corrugation && p == section.CurPanel && static_cast<int>(k) == n);
  }
}

void Minul::MarkGroupStiffeners(SectionRecord& section)
{
  const int group = currentGroupOf(section, section.CurPanel);
  forEachRuleGroupStiffener(section, [&](StiffenerRecord& stiffener, int p, int g, int) {
    stiffener.Selected = ruleSelectionFlag(p == section.CurPanel && g == group);
  });
}

void Minul::CheckCurrentItems(SectionRecord& section, KespRule::RuleRunResults& results)
{
  const bool occurrences = !results.Occurrences.empty();
  const int p = section.CurPanel;
  if (p < 1 || p > section.NPanels || static_cast<std::size_t>(p) >= section.Panels.size()) {
    if (occurrences)
      for (std::int16_t& current : results.CurrentOccurrence)
        current = 0;
    return;
  }
  PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
  if (panel.Nnode > 0 && panel.CurNode < 1)
    panel.CurNode = 1;
  panel.CurGroup = panel.Nstigr > 0 ? std::int16_t(1) : std::int16_t(0);
  // Also without groups, so that no stiffener of the panel left stays drawn
  // as selected.
  MarkGroupStiffeners(section);
  panel.CurStrake = panel.NStrake > 0 ? std::int16_t(1) : std::int16_t(0);
  const auto at = static_cast<std::size_t>(p);
  // The first element of a shear path is occurrence 2.
  if (occurrences && at < results.Occurrences.size() && !results.Occurrences[at].empty() && at < results.CurrentOccurrence.size())
    results.CurrentOccurrence[at] = 2;
}

void Minul::ReadShipState(const std::string& databasePath, SectionMainData& main)
{
  if (!Kespul::state().HostMode)
    return;
  std::string file = Outils::AddBackslash(Outils::GetFolder(databasePath));
  file += "../../ship.ini";
  main.StateIndex = Vbrt::toInteger(Vbrt::val(Outils::GetIniString("General", "Current_State", "1", file)));
  std::string section = "State";
  {
    const NearestRounding nearest;
    section += Vbrt::format(static_cast<std::int32_t>(main.StateIndex), "00");
  }
  main.StateType = Vbrt::toLong(Vbrt::val(Outils::GetIniString(section, "Type", "1", file)));
}

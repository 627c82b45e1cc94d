// The current items of a panel after a panel change, the stiffener
// selection flags and the section state read from the host's ship file.
#include "Minul.h"

#include "KespulState.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "Vbrt.h"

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

/*
 * Decides panel by panel what the local chapters of the report print. PrintsEveryPanel settles
 * which of two rules holds: the flags of the dialog, or the presence of strakes or stiffeners in
 * the panel. The other functions on a choice ask it first, so they agree on the rule in force.
 */
#include "PanelSelection.h"

#include "SectionRecord.h"

#include <algorithm>
#include <cstddef>

namespace PrintManagerResult {

bool PanelHasElements(const SectionRecord& section, int panel, bool stiffeners)
{
  if (panel < 1 || static_cast<std::size_t>(panel) >= section.Panels.size())
    return false;
  const PanelRecord& record = section.Panels[static_cast<std::size_t>(panel)];
  if (!stiffeners)
    return record.NStrake >= 1 && record.Strakes.size() > 1;
  int count = 0;
  // Stops at the smaller of the stored count and the groups held. A negative Nstigr is raised to 0
  // first, since as an unsigned number it would become huge.
  for (std::size_t g = 1; g < record.Groups.size() && g <= static_cast<std::size_t>(std::max<int>(record.Nstigr, 0)); ++g)
    count += record.Groups[g].Nstiff;
  return count >= 1;
}

bool HasSelectedPanel(const SectionRecord& section, const std::vector<std::int16_t>& selection, bool stiffeners, int startPanel)
{
  for (std::size_t i = static_cast<std::size_t>(std::max(startPanel, 1)); i < selection.size(); ++i)
    if (selection[i] != 0 && PanelHasElements(section, static_cast<int>(i), stiffeners))
      return true;
  return false;
}

bool PrintsEveryPanel(const ReportPanelChoice& choice)
{
  // Slot 0 belongs to no panel and is skipped, but an empty list has no slot to step over.
  const bool flagged = std::any_of(choice.Selection.begin() + (choice.Selection.empty() ? 0 : 1), choice.Selection.end(),
                                   [](std::int16_t flag) { return flag != 0; });
  return choice.DetailLevel == 3 && !flagged;
}

bool PanelIsPrinted(const ReportPanelChoice& choice, const SectionRecord& section, int panel, bool stiffeners)
{
  if (PrintsEveryPanel(choice))
    return PanelHasElements(section, panel, stiffeners);
  return panel >= 1 && static_cast<std::size_t>(panel) < choice.Selection.size() &&
         static_cast<std::size_t>(panel) < section.Panels.size() && choice.Selection[static_cast<std::size_t>(panel)] != 0;
}

bool HasSelectedPanel(const ReportPanelChoice& choice, const SectionRecord& section, bool stiffeners, int startPanel)
{
  if (!PrintsEveryPanel(choice))
    return HasSelectedPanel(section, choice.Selection, stiffeners, startPanel);
  for (int p = std::max(startPanel, 1); static_cast<std::size_t>(p) < section.Panels.size(); ++p)
    if (PanelHasElements(section, p, stiffeners))
      return true;
  return false;
}

int LastChosenPanel(const ReportPanelChoice& choice, const SectionRecord& section)
{
  // Slot 0 is not a panel: 4 slots give 3, and an empty list gives 0.
  const std::size_t bound = PrintsEveryPanel(choice) ? section.Panels.size() : choice.Selection.size();
  return bound == 0 ? 0 : static_cast<int>(bound) - 1;
}

} // namespace PrintManagerResult

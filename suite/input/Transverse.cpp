/*
 * Each panel list is a vector numbered from 1, with a count and the number of the current element
 * beside it. Adding goes through appendCurrentElement, then the refresh; deleting goes through
 * removeCurrentElement, which refreshes the form itself. Both keep count, current number and
 * vector in step, so callers never change one alone.
 */
#include "Transverse.h"

#include "CtrlPhg.h"
#include "CtrlPhgKinds.h"
#include "Mkespin.h"

namespace {
// The new element made current, the docked form filled, the views redrawn.
template <class Element> Element& appendCurrentElement(std::int16_t& count, std::int16_t& current, std::vector<Element>& list)
{
  Element& added = SuiteList::append(count, list);
  // Read after the append, so that the new last element becomes current.
  current = count;
  return added;
}

void refreshAfterElementAdded()
{
  CtrlPhg::RefreshObjectForm();
  Mkespin::RefreshViews();
}

// The current element removed, the later ones moved down one place, the
// last one current (none when the list is now empty).
template <class Element> void removeCurrentElement(std::int16_t& count, std::int16_t& current, std::vector<Element>& list)
{
  // The move below reads up to entry count, so the vector must hold more than count entries.
  if (count < 1 || current < 1 || current > count || list.size() <= static_cast<std::size_t>(count))
    return;
  // With count 4 and current 2, entries 3 and 4 move to 2 and 3, then entry 3 becomes current.
  for (std::int16_t i = current; i < count; ++i)
    list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i) + 1];
  SuiteList::resize(count, list, static_cast<std::int16_t>(count - 1));
  current = count;
  CtrlPhg::RefreshObjectForm();
}
} // namespace

namespace Transverse {
void AddTransStiffening(PanelRecord& panel, const SectionRecord& section)
{
  // A full list is left as it is, with no refresh.
  if (panel.NTrans >= CtrlPhg::ElementLimit)
    return;
  TransStiffRecord& added = appendCurrentElement(panel.NTrans, panel.CurTrans, panel.Trans);
  added.Side = 1;
  added.Spac = panel.SpanL;
  added.Mater = section.Main.Mat[1];
  for (std::size_t line = 1; line <= 3; ++line)
    added.Scant[line].Type = 1;
  refreshAfterElementAdded();
}

void AddSpecialSpan(PanelRecord& panel)
{
  appendCurrentElement(panel.NSpan, panel.CurSpan, panel.Spans);
  refreshAfterElementAdded();
}

void AddDeckLoad(PanelRecord& panel)
{
  appendCurrentElement(panel.NDeckL, panel.CurDeckL, panel.DeckLoads);
  refreshAfterElementAdded();
}

void DeleteTransStiffening(PanelRecord& panel)
{
  removeCurrentElement(panel.NTrans, panel.CurTrans, panel.Trans);
}

void DeleteSpecialSpan(PanelRecord& panel)
{
  removeCurrentElement(panel.NSpan, panel.CurSpan, panel.Spans);
}

void DeleteDeckLoad(PanelRecord& panel)
{
  removeCurrentElement(panel.NDeckL, panel.CurDeckL, panel.DeckLoads);
}
} // namespace Transverse

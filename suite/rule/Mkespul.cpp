// The Next and Previous moves of the result windows over the current
// element: strake and plate panel, stiffener result, transverse stiffening
// and span. A move that would reach an element the section or the run does
// not have changes nothing.
#include "Mkespul.h"

#include "Minul.h"

#include <algorithm>

namespace {
// Moves the current strake, plate panel, stiffener result, transverse stiffening or span by one
// step, then has the result windows and views redrawn. The section holds the current panel, strake
// and stiffening; the run's results hold the current plate panel, stiffener result and span, so
// both must number the panels alike. Lists count from 1, and the helpers limit each index by the
// real length of the vector as well as by any stored count. SelectStiffenerResult works the other
// way, from a stiffener of the section to its result.
template <class T> T* navItem(std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

int navPanelCount(const SectionRecord& section)
{
  // The smaller of the stored count and the items really held: a count of 5 with a vector of size
  // 4 gives 3.
  return std::min<int>(section.NPanels, static_cast<int>(section.Panels.size()) - 1);
}

PanelRecord* navPanel(SectionRecord& section, int p)
{
  // Tested against the count as well as the vector, since the vector may hold more panels than the
  // section counts.
  return p <= navPanelCount(section) ? navItem(section.Panels, p) : nullptr;
}

int navStrakeCount(const PanelRecord& panel)
{
  return std::min<int>(panel.NStrake, static_cast<int>(panel.Strakes.size()) - 1);
}

int navTransverseCount(SectionRecord& section, int p)
{
  const PanelRecord* panel = navPanel(section, p);
  return panel ? std::min<int>(panel->NTrans, static_cast<int>(panel->Trans.size()) - 1) : 0;
}

KespRule::StrakeResult* navStrakeResult(KespRule::RuleRunResults& results, int p, int s)
{
  KespRule::PanelResultSet* set = navItem(results.PanelResults, p);
  return set ? navItem(set->Strakes, s) : nullptr;
}

KespRule::TransResult* navTransResult(KespRule::RuleRunResults& results, int p, int t)
{
  KespRule::PanelResultSet* set = navItem(results.PanelResults, p);
  return set ? navItem(set->Transverses, t) : nullptr;
}

int navEppCount(const KespRule::StrakeResult* result)
{
  // Never negative, because PreviousStrake stores this number as the current plate panel: 0 stands
  // for a strake without results.
  return result ? std::max(0, std::min<int>(result->EppCount, static_cast<int>(result->Epps.size()) - 1)) : 0;
}

bool stiffResultInBounds(const std::vector<KespRule::StiffResult>& list, int i)
{
  // 0 is accepted although it is no result: stepping back from result 1 must give 0, the "none
  // current" state.
  return i >= 0 && i < static_cast<int>(list.size());
}

// The result windows and every view follow the move.
void refreshAfterMove()
{
  Mkespul::RefreshResultForm();
  Mkespul::RefreshViews();
}

// The new current strake and plate panel stored.
void storeStrake(SectionRecord& section, KespRule::RuleRunResults& results, int p, int s, int e)
{
  section.CurPanel = static_cast<std::int16_t>(p);
  // The panel and strake numbers are not checked here; callers do it before the call. The plate
  // panel is stored only when the strake has a result to hold it.
  section.Panels[static_cast<std::size_t>(p)].CurStrake = static_cast<std::int16_t>(s);
  if (KespRule::StrakeResult* result = navStrakeResult(results, p, s))
    result->CurrentEpp = static_cast<std::int16_t>(e);
}

void storeTransverse(SectionRecord& section, KespRule::RuleRunResults& results, int p, int t)
{
  section.CurPanel = static_cast<std::int16_t>(p);
  section.Panels[static_cast<std::size_t>(p)].CurTrans = static_cast<std::int16_t>(t);
  // The span restarts at 1, since the number left from an earlier visit says nothing about this
  // move. Without a result only the selection moves.
  if (KespRule::TransResult* result = navTransResult(results, p, t))
    result->CurrentSpan = 1;
}

// The first panel from `from` towards `to` (inclusive) with transverse
// stiffenings, 0 when none.
int panelWithTransverse(SectionRecord& section, int from, int to)
{
  const int step = from <= to ? 1 : -1;
  for (int q = from; step > 0 ? q <= to : q >= to; q += step)
    if (navTransverseCount(section, q) > 0)
      return q;
  return 0;
}
} // namespace

void Mkespul::NextStrake(SectionRecord& section, KespRule::RuleRunResults& results, bool byEpp)
{
  const int n = navPanelCount(section);
  int p = section.CurPanel;
  PanelRecord* panel = navPanel(section, p);
  if (panel == nullptr)
    return;
  int s = panel->CurStrake;
  const KespRule::StrakeResult* result = navStrakeResult(results, p, s);
  // Without a result there is no plate panel to step through, so a move by plate panel becomes a
  // move by strake.
  int e = result ? result->CurrentEpp : 0;
  if (byEpp && e < navEppCount(result)) {
    ++e;
  } else if (s >= navStrakeCount(*panel)) {
    // Past the last strake comes the first of the next panel, and after the last panel the first
    // one: with 3 panels, 3 goes to 1.
    p = p >= n ? 1 : p + 1;
    s = 1;
    e = 1;
  } else {
    ++s;
    e = 1;
  }
  // Checked before anything is stored. A next panel without strakes is not skipped: the move ends
  // with the current strake unchanged.
  if (navStrakeCount(section.Panels[static_cast<std::size_t>(p)]) < s)
    return;
  storeStrake(section, results, p, s, e);
  refreshAfterMove();
}

void Mkespul::PreviousStrake(SectionRecord& section, KespRule::RuleRunResults& results, bool byEpp)
{
  const int n = navPanelCount(section);
  int p = section.CurPanel;
  PanelRecord* panel = navPanel(section, p);
  if (panel == nullptr)
    return;
  int s = panel->CurStrake;
  const KespRule::StrakeResult* result = navStrakeResult(results, p, s);
  int e = result ? result->CurrentEpp : 0;
  if (byEpp && e >= 2) {
    --e;
  } else {
    if (s < 2) {
      // The mirror of NextStrake: before the first strake comes the last one of the panel before,
      // and before panel 1 the last panel.
      p = p < 2 ? n : p - 1;
      s = navStrakeCount(section.Panels[static_cast<std::size_t>(p)]);
    } else {
      --s;
    }
    // The strake number is 0 or less when the panel reached has no strakes, and the move is then
    // dropped.
    if (s < 1 || s > navStrakeCount(section.Panels[static_cast<std::size_t>(p)]))
      return;
    // The last plate panel of the strake reached, whether moving by plate
    // panel or by strake.
    e = navEppCount(navStrakeResult(results, p, s));
  }
  storeStrake(section, results, p, s, e);
  refreshAfterMove();
}

// Looks beyond the given panel, not at it, and changes `panel` only when it returns true. `step`
// must not be 0; the callers here pass +1 or -1.
bool Mkespul::FindPanelWithStiffResults(const KespRule::RuleRunResults& results, std::int16_t& panel, int step)
{
  const int last = static_cast<int>(results.PanelResults.size()) - 1;
  if (panel < 0 || panel > last)
    return false;
  const int limit = step > 0 ? last : 1;
  for (int q = panel + step; step > 0 ? q <= limit : q >= limit; q += step) {
    // Slot 0 is no result, so a list needs more than one element to count.
    if (results.PanelResults[static_cast<std::size_t>(q)].Stiffeners.size() > 1) {
      panel = static_cast<std::int16_t>(q);
      return true;
    }
  }
  return false;
}

void Mkespul::NextStiffener(SectionRecord& section, KespRule::RuleRunResults& results)
{
  std::int16_t p = section.CurPanel;
  KespRule::PanelResultSet* set = navPanel(section, p) ? navItem(results.PanelResults, p) : nullptr;
  if (set == nullptr)
    return;
  int c = set->CurrentStiffener;
  c = stiffResultInBounds(set->Stiffeners, c + 1) ? c + 1 : 0;
  // Stored before the search, so the panel being left keeps no current stiffener. With results 1
  // to 3 and 3 current, 4 is out of bounds and 0 is stored.
  set->CurrentStiffener = static_cast<std::int16_t>(c);
  // No wrap: past the last panel with results no stiffener is current.
  std::int16_t q = p;
  // The results may cover panels the section does not have, hence the second check. If no panel is
  // found, the same panel stays with 0 current, and the next call starts again at its result 1.
  if (c == 0 && FindPanelWithStiffResults(results, q, +1) && navPanel(section, q)) {
    p = q;
    results.PanelResults[static_cast<std::size_t>(p)].CurrentStiffener = 1;
  }
  section.CurPanel = p;
  refreshAfterMove();
}

void Mkespul::PreviousStiffener(SectionRecord& section, KespRule::RuleRunResults& results)
{
  std::int16_t p = section.CurPanel;
  KespRule::PanelResultSet* set = navPanel(section, p) ? navItem(results.PanelResults, p) : nullptr;
  if (set == nullptr)
    return;
  int c = set->CurrentStiffener;
  // From result 1 this gives 0, and from 0 it stays 0; both lead to the search in the lower
  // panels.
  c = stiffResultInBounds(set->Stiffeners, c - 1) ? c - 1 : 0;
  set->CurrentStiffener = static_cast<std::int16_t>(c);
  std::int16_t q = p;
  if (c == 0 && FindPanelWithStiffResults(results, q, -1) && navPanel(section, q)) {
    p = q;
    KespRule::PanelResultSet& found = results.PanelResults[static_cast<std::size_t>(p)];
    // Entering a panel from above starts at its last result. The search accepts only lists with
    // more than one element, so this is at least 1.
    found.CurrentStiffener = static_cast<std::int16_t>(found.Stiffeners.size() - 1);
  }
  section.CurPanel = p;
  refreshAfterMove();
}

void Mkespul::NextTransverse(SectionRecord& section, KespRule::RuleRunResults& results)
{
  const int n = navPanelCount(section);
  int p = section.CurPanel;
  PanelRecord* panel = navPanel(section, p);
  if (panel == nullptr)
    return;
  int t = panel->CurTrans;
  if (t < navTransverseCount(section, p)) {
    ++t;
  } else {
    t = 1;
    int q = panelWithTransverse(section, p + 1, n);
    if (q == 0)
      q = panelWithTransverse(section, 1, p);
    if (q != 0)
      p = q;
  }
  // If no stiffening was found, the panel is unchanged and its count is below 1, so nothing is
  // stored or redrawn.
  if (t > navTransverseCount(section, p))
    return;
  storeTransverse(section, results, p, t);
  refreshAfterMove();
}

void Mkespul::PreviousTransverse(SectionRecord& section, KespRule::RuleRunResults& results)
{
  const int n = navPanelCount(section);
  int p = section.CurPanel;
  PanelRecord* panel = navPanel(section, p);
  if (panel == nullptr)
    return;
  int t = panel->CurTrans;
  if (t >= 2) {
    --t;
  } else {
    int q = panelWithTransverse(section, p - 1, 1);
    if (q == 0)
      q = panelWithTransverse(section, n, p);
    if (q != 0)
      p = q;
    t = navTransverseCount(section, p);
  }
  // Refuses a panel without stiffenings, and also a stored number so far past the list that one
  // step back is still outside it.
  if (t < 1 || t > navTransverseCount(section, p))
    return;
  storeTransverse(section, results, p, t);
  refreshAfterMove();
}

void Mkespul::NextSpan(SectionRecord& section, KespRule::RuleRunResults& results)
{
  const PanelRecord* panel = navPanel(section, section.CurPanel);
  KespRule::TransResult* result = panel ? navTransResult(results, section.CurPanel, panel->CurTrans) : nullptr;
  if (result == nullptr)
    return;
  // Spans stay within the current stiffening: at the last one the number is kept, but the windows
  // are still refreshed.
  if (result->CurrentSpan < result->SpanCount)
    ++result->CurrentSpan;
  refreshAfterMove();
}

void Mkespul::PreviousSpan(SectionRecord& section, KespRule::RuleRunResults& results)
{
  const PanelRecord* panel = navPanel(section, section.CurPanel);
  KespRule::TransResult* result = panel ? navTransResult(results, section.CurPanel, panel->CurTrans) : nullptr;
  if (result == nullptr)
    return;
  if (result->CurrentSpan > 1)
    --result->CurrentSpan;
  refreshAfterMove();
}

void Mkespul::SelectStiffenerResult(const SectionRecord& section, KespRule::RuleRunResults& results, std::int16_t n, std::int32_t kind)
{
  const int p = section.CurPanel;
  if (p < 1 || p > navPanelCount(section))
    return;
  KespRule::PanelResultSet* set = navItem(results.PanelResults, p);
  OccurrenceList* occurrences = navItem(results.Occurrences, p);
  if (set == nullptr || occurrences == nullptr)
    return;
  const int group = section.Panels[static_cast<std::size_t>(p)].CurGroup;
  // The first result that matches becomes current; without a match the former one stays. Nothing
  // is redrawn here, so the caller must do it if needed.
  for (int i = 1; i < static_cast<int>(set->Stiffeners.size()); ++i) {
    const KespRule::StiffResult& result = set->Stiffeners[static_cast<std::size_t>(i)];
    // A result of another kind, or one whose occurrence is not in the list, gives null and is
    // skipped.
    const OccurrenceRecord* o = result.Kind == kind ? navItem(*occurrences, result.Occur) : nullptr;
    if (o == nullptr)
      continue;
    // A group stiffener by its group and place in it; a corrugation
    // stiffener by the running number of its mid-point.
    if ((kind == 1 && o->I1 == group && o->I2 == n) || (kind == 2 && o->AbsNu == n)) {
      set->CurrentStiffener = static_cast<std::int16_t>(i);
      return;
    }
  }
}

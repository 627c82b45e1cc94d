// The Next and Previous moves of the result windows over the current
// element: strake and plate panel, stiffener result, transverse stiffening
// and span. A move that would reach an element the section or the run does
// not have changes nothing.
#include "Mkespul.h"

#include "Minul.h"

#include <algorithm>

namespace {
template <class T> T* listItem(std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

int panelCount(const SectionRecord& section)
{
  return std::min<int>(section.NPanels, static_cast<int>(section.Panels.size()) - 1);
}

PanelRecord* panelAt(SectionRecord& section, int p)
{
  return p <= panelCount(section) ? listItem(section.Panels, p) : nullptr;
}

int strakeCount(const PanelRecord& panel)
{
  return std::min<int>(panel.NStrake, static_cast<int>(panel.Strakes.size()) - 1);
}

int transverseCount(SectionRecord& section, int p)
{
  const PanelRecord* panel = panelAt(section, p);
  return panel ? std::min<int>(panel->NTrans, static_cast<int>(panel->Trans.size()) - 1) : 0;
}

KespRule::StrakeResult* strakeResult(KespRule::RuleRunResults& results, int p, int s)
{
  KespRule::PanelResultSet* set = listItem(results.PanelResults, p);
  return set ? listItem(set->Strakes, s) : nullptr;
}

KespRule::TransResult* transResult(KespRule::RuleRunResults& results, int p, int t)
{
  KespRule::PanelResultSet* set = listItem(results.PanelResults, p);
  return set ? listItem(set->Transverses, t) : nullptr;
}

int eppCount(const KespRule::StrakeResult* result)
{
  return result ? std::max(0, std::min<int>(result->EppCount, static_cast<int>(result->Epps.size()) - 1)) : 0;
}

bool inBounds(const std::vector<KespRule::StiffResult>& list, int i)
{
  return i >= 0 && i < static_cast<int>(list.size());
}

// The result windows and every view follow the move.
void moved()
{
  Mkespul::RefreshResultForm();
  Mkespul::RefreshViews();
}

// The new current strake and plate panel stored.
void storeStrake(SectionRecord& section, KespRule::RuleRunResults& results, int p, int s, int e)
{
  section.CurPanel = static_cast<std::int16_t>(p);
  section.Panels[static_cast<std::size_t>(p)].CurStrake = static_cast<std::int16_t>(s);
  if (KespRule::StrakeResult* result = strakeResult(results, p, s))
    result->CurrentEpp = static_cast<std::int16_t>(e);
}

void storeTransverse(SectionRecord& section, KespRule::RuleRunResults& results, int p, int t)
{
  section.CurPanel = static_cast<std::int16_t>(p);
  section.Panels[static_cast<std::size_t>(p)].CurTrans = static_cast<std::int16_t>(t);
  if (KespRule::TransResult* result = transResult(results, p, t))
    result->CurrentSpan = 1;
}

// The first panel from `from` towards `to` (inclusive) with transverse
// stiffenings, 0 when none.
int panelWithTransverse(SectionRecord& section, int from, int to)
{
  const int step = from <= to ? 1 : -1;
  for (int q = from; step > 0 ? q <= to : q >= to; q += step)
    if (transverseCount(section, q) > 0)
      return q;
  return 0;
}
} // namespace

void Mkespul::NextStrake(SectionRecord& section, KespRule::RuleRunResults& results, bool byEpp)
{
  const int n = panelCount(section);
  int p = section.CurPanel;
  PanelRecord* panel = panelAt(section, p);
  if (panel == nullptr)
    return;
  int s = panel->CurStrake;
  const KespRule::StrakeResult* result = strakeResult(results, p, s);
  int e = result ? result->CurrentEpp : 0;
  if (byEpp && e < eppCount(result)) {
    ++e;
  } else if (s >= strakeCount(*panel)) {
    p = p >= n ? 1 : p + 1;
    s = 1;
    e = 1;
  } else {
    ++s;
    e = 1;
  }
  if (strakeCount(section.Panels[static_cast<std::size_t>(p)]) < s)
    return;
  storeStrake(section, results, p, s, e);
  moved();
}

void Mkespul::PreviousStrake(SectionRecord& section, KespRule::RuleRunResults& results, bool byEpp)
{
  const int n = panelCount(section);
  int p = section.CurPanel;
  PanelRecord* panel = panelAt(section, p);
  if (panel == nullptr)
    return;
  int s = panel->CurStrake;
  const KespRule::StrakeResult* result = strakeResult(results, p, s);
  int e = result ? result->CurrentEpp : 0;
  if (byEpp && e >= 2) {
    --e;
  } else {
    if (s < 2) {
      p = p < 2 ? n : p - 1;
      s = strakeCount(section.Panels[static_cast<std::size_t>(p)]);
    } else {
      --s;
    }
    if (s < 1 || s > strakeCount(section.Panels[static_cast<std::size_t>(p)]))
      return;
    // The last plate panel of the strake reached, whether moving by plate
    // panel or by strake.
    e = eppCount(strakeResult(results, p, s));
  }
  storeStrake(section, results, p, s, e);
  moved();
}

bool Mkespul::FindPanelWithStiffResults(const KespRule::RuleRunResults& results, std::int16_t& panel, int step)
{
  const int last = static_cast<int>(results.PanelResults.size()) - 1;
  if (panel < 0 || panel > last)
    return false;
  const int limit = step > 0 ? last : 1;
  for (int q = panel + step; step > 0 ? q <= limit : q >= limit; q += step) {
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
  KespRule::PanelResultSet* set = panelAt(section, p) ? listItem(results.PanelResults, p) : nullptr;
  if (set == nullptr)
    return;
  int c = set->CurrentStiffener;
  c = inBounds(set->Stiffeners, c + 1) ? c + 1 : 0;
  set->CurrentStiffener = static_cast<std::int16_t>(c);
  // No wrap: past the last panel with results no stiffener is current.
  std::int16_t q = p;
  if (c == 0 && FindPanelWithStiffResults(results, q, +1) && panelAt(section, q)) {
    p = q;
    results.PanelResults[static_cast<std::size_t>(p)].CurrentStiffener = 1;
  }
  section.CurPanel = p;
  moved();
}

void Mkespul::PreviousStiffener(SectionRecord& section, KespRule::RuleRunResults& results)
{
  std::int16_t p = section.CurPanel;
  KespRule::PanelResultSet* set = panelAt(section, p) ? listItem(results.PanelResults, p) : nullptr;
  if (set == nullptr)
    return;
  int c = set->CurrentStiffener;
  c = inBounds(set->Stiffeners, c - 1) ? c - 1 : 0;
  set->CurrentStiffener = static_cast<std::int16_t>(c);
  std::int16_t q = p;
  if (c == 0 && FindPanelWithStiffResults(results, q, -1) && panelAt(section, q)) {
    p = q;
    KespRule::PanelResultSet& found = results.PanelResults[static_cast<std::size_t>(p)];
    found.CurrentStiffener = static_cast<std::int16_t>(found.Stiffeners.size() - 1);
  }
  section.CurPanel = p;
  moved();
}

void Mkespul::NextTransverse(SectionRecord& section, KespRule::RuleRunResults& results)
{
  const int n = panelCount(section);
  int p = section.CurPanel;
  PanelRecord* panel = panelAt(section, p);
  if (panel == nullptr)
    return;
  int t = panel->CurTrans;
  if (t < transverseCount(section, p)) {
    ++t;
  } else {
    t = 1;
    int q = panelWithTransverse(section, p + 1, n);
    if (q == 0)
      q = panelWithTransverse(section, 1, p);
    if (q != 0)
      p = q;
  }
  if (t > transverseCount(section, p))
    return;
  storeTransverse(section, results, p, t);
  moved();
}

void Mkespul::PreviousTransverse(SectionRecord& section, KespRule::RuleRunResults& results)
{
  const int n = panelCount(section);
  int p = section.CurPanel;
  PanelRecord* panel = panelAt(section, p);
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
    t = transverseCount(section, p);
  }
  if (t < 1 || t > transverseCount(section, p))
    return;
  storeTransverse(section, results, p, t);
  moved();
}

void Mkespul::NextSpan(SectionRecord& section, KespRule::RuleRunResults& results)
{
  const PanelRecord* panel = panelAt(section, section.CurPanel);
  KespRule::TransResult* result = panel ? transResult(results, section.CurPanel, panel->CurTrans) : nullptr;
  if (result == nullptr)
    return;
  if (result->CurrentSpan < result->SpanCount)
    ++result->CurrentSpan;
  moved();
}

void Mkespul::PreviousSpan(SectionRecord& section, KespRule::RuleRunResults& results)
{
  const PanelRecord* panel = panelAt(section, section.CurPanel);
  KespRule::TransResult* result = panel ? transResult(results, section.CurPanel, panel->CurTrans) : nullptr;
  if (result == nullptr)
    return;
  if (result->CurrentSpan > 1)
    --result->CurrentSpan;
  moved();
}

void Mkespul::SelectStiffenerResult(const SectionRecord& section, KespRule::RuleRunResults& results, std::int16_t n, std::int32_t kind)
{
  const int p = section.CurPanel;
  if (p < 1 || p > panelCount(section))
    return;
  KespRule::PanelResultSet* set = listItem(results.PanelResults, p);
  OccurrenceList* occurrences = listItem(results.Occurrences, p);
  if (set == nullptr || occurrences == nullptr)
    return;
  const int group = section.Panels[static_cast<std::size_t>(p)].CurGroup;
  for (int i = 1; i < static_cast<int>(set->Stiffeners.size()); ++i) {
    const KespRule::StiffResult& result = set->Stiffeners[static_cast<std::size_t>(i)];
    const OccurrenceRecord* o = result.Kind == kind ? listItem(*occurrences, result.Occur) : nullptr;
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

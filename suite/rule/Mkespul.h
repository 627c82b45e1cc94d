#pragma once
// Mkespul: the current element of the results (panel, strake and plate
// panel, stiffener result, transverse stiffening and span), moved by the
// Next and Previous buttons of the result windows; the result window of
// each view kind; the refresh of every view.
//
// The current indexes live in the section (panel; per panel its strake,
// group, transverse stiffening) and in the engine's run record (per strake
// its plate panel, per panel its stiffener result and occurrence, per
// transverse stiffening its span).

#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <cstdint>
#include <functional>

class QWidget;
struct ViewOptions;

namespace KespRule::Mkespul {
bool SetDaririvResultsAt(const TorResults& results, GlobalResults& global, float x);
}

namespace Mkespul {
// The torsion results of the station nearest to the section, as the run
// managers copy them (the rule engine's own procedure).
using KespRule::Mkespul::SetDaririvResultsAt;

void NextStrake(SectionRecord& section, KespRule::RuleRunResults& results, bool byEpp);
void PreviousStrake(SectionRecord& section, KespRule::RuleRunResults& results, bool byEpp);
void NextStiffener(SectionRecord& section, KespRule::RuleRunResults& results);
void PreviousStiffener(SectionRecord& section, KespRule::RuleRunResults& results);
void NextTransverse(SectionRecord& section, KespRule::RuleRunResults& results);
void PreviousTransverse(SectionRecord& section, KespRule::RuleRunResults& results);
void NextSpan(SectionRecord& section, KespRule::RuleRunResults& results);
void PreviousSpan(SectionRecord& section, KespRule::RuleRunResults& results);
// True and `panel` changed when a panel with stiffener results lies from
// panel + step towards the last (step +1) or the first (step -1).
bool FindPanelWithStiffResults(const KespRule::RuleRunResults& results, std::int16_t& panel, int step);
// The stiffener result of stiffener n of the current group (kind 1) or of
// corrugation stiffener n (kind 2) of the current panel made current; no
// refresh.
void SelectStiffenerResult(const SectionRecord& section, KespRule::RuleRunResults& results, std::int16_t n, std::int32_t kind);

// A result window of a view kind, as the result windows register
// themselves: created on first use, refreshed by `refresh`; a per-panel
// window keeps the panel chooser shown and on the current panel.
struct ResultForm
{
  std::function<QWidget*()> create;
  std::function<void(QWidget&, std::int32_t kind)> refresh;
  bool perPanel = false;
};
// A form without `create` takes the kind's registration away.
void RegisterResultForm(std::int32_t kind, ResultForm form);

// The parent of the result windows: the main window's client area, beside
// the section picture (null before the main window exists).
QWidget* ResultWindowParent();
// The kind's window closed, when it was created (its registration stays).
void UnloadResultForm(std::int32_t kind);
// The window of the kind (created when not yet), or null when the kind has
// no window of its own.
QWidget* GetResultForm(std::int32_t kind);
// The kind's window shown, the current items checked, every view refreshed.
void ShowResultForm(std::int32_t kind);
// The window of the current view kind refreshed.
void RefreshResultForm();
// Every view repainted: caption, drawing switches, colours, picture, help line.
void RefreshViews();
// The shear-flow diagram's component on the scantlings the run stored a
// shear flow for: a net component becomes its gross one when the run has
// only the gross flow (the design shear option off), and the other way.
void KeepStoredShearComponent(ViewOptions& view, const KespRule::RunOptions& options);
// The windows made for the kinds forgotten and deleted (a test's clean
// start); the registrations stay.
void ForgetResultForms();
} // namespace Mkespul

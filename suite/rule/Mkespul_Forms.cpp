// The result window of each view kind, its refresh, and the refresh of
// every view of the program.
#include "FM_Mat.h"
#include "FM_Main.h"
#include "FM_Ratio.h"
#include "FM_View.h"
#include "FiBSD2000.h"
#include "KespulHost.h"
#include "KespulState.h"
#include "Maffect.h"
#include "Mgeneral.h"
#include "McontrolsForms.h"
#include "MHyperSharedForms.h"
#include "Minul.h"
#include "Mkespul.h"
#include "OutilsForms.h"
#include "RuleDisplay.h"
#include "SectionWindows.h"
#include "Tracing.h"

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QPointer>
#include <map>

namespace {
// The kinds whose colours the legend window explains.
bool isLegendKind(std::int32_t kind)
{
  switch (kind) {
  case 7: case 8: case 10: case 12: case 14: case 15: case 23: case 25:
  case 27: case 28: case 29: case 30: case 31: case 35: case 36:
    return true;
  default:
    return false;
  }
}

// The kinds whose windows a result window registers; until one does, the
// kind is shown on the picture alone.
bool isResultWindowKind(std::int32_t kind)
{
  switch (kind) {
  case 16: case 18: case 19: case 20: case 26: case 32: case 33: case 34:
    return true;
  default:
    return false;
  }
}

struct ResultForms
{
  std::map<std::int32_t, Mkespul::ResultForm> registered;
  std::map<std::int32_t, QPointer<QWidget>> created;
  // The shared windows ownedWindow here, deleted when the program forgets them.
  std::vector<QPointer<QWidget>> owned;
};

ResultForms& resultForms()
{
  static ResultForms instance;
  return instance;
}

QWidget* resultParentWindow()
{
  return Mkespul::ResultWindowParent();
}

template <class W> W* ownedWindow(W* window)
{
  resultForms().owned.emplace_back(window);
  return window;
}

FM_Mat& legendWindow()
{
  FM_Mat*& legend = Kespul::windows().legend;
  if (legend == nullptr)
    legend = ownedWindow(new FM_Mat(Kespul::state().View, nullptr, resultParentWindow()));
  return *legend;
}

FM_Ratio& ratioWindow()
{
  FM_Ratio*& ratio = Kespul::windows().ratio;
  if (ratio == nullptr)
    ratio = ownedWindow(new FM_Ratio(resultParentWindow()));
  return *ratio;
}

FM_View& viewWindow()
{
  FM_View*& view = Kespul::windows().view;
  if (view == nullptr)
    view = ownedWindow(new FM_View(Kespul::host(), resultParentWindow()));
  return *view;
}

void hideOtherResultWindows(const QWidget* shown)
{
  ResultForms& forms = resultForms();
  for (auto& [kind, window] : forms.created)
    if (!window.isNull() && window.data() != shown)
      window->hide();
  // The shared windows (legend, ratio, view options) are the program's,
  // whoever made them.
  const Kespul::Windows& windows = Kespul::windows();
  for (QWidget* docked : {static_cast<QWidget*>(windows.view), static_cast<QWidget*>(windows.legend),
                          static_cast<QWidget*>(windows.ratio)})
    if (docked != nullptr && docked != shown)
      docked->hide();
}

// A docked window lies in the panel chooser's column: a column narrower than
// the window is widened to it, the section picture giving way, so that no
// value lies beyond the main window's edge.
void fitDockColumn(QWidget& window)
{
  const Kespul::Windows& w = Kespul::windows();
  if (w.panelChooser == nullptr || w.graph == nullptr || !window.property("Tag").isValid())
    return;
  QWidget& chooser = *w.panelChooser;
  if (chooser.width() < window.width()) {
    chooser.resize(window.width(), chooser.height());
    Mcontrols::ArrangeChildWindows(*w.graph, false);
    // The picture, narrower now, is laid out at once and shows the whole
    // section again.
    if (w.graph->layout() != nullptr)
      w.graph->layout()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (Kespul::state().SectionLent)
      Kespul::state().PictureFitPending = true;
    else
      Minul::ResetZoom(*w.graph);
  } else if (window.width() < chooser.width() && window.maximumWidth() >= chooser.width()) {
    // A narrower window fills the column, so that nothing of the window
    // behind it shows at its side.
    window.resize(chooser.width(), window.height());
  }
  MHyperShared::PositionForm(window, false);
}

const Mkespul::ResultForm* registeredForm(std::int32_t kind)
{
  const auto found = resultForms().registered.find(kind);
  return found == resultForms().registered.end() ? nullptr : &found->second;
}

bool isPerPanel(std::int32_t kind, const QWidget* window)
{
  if (window == nullptr)
    return false;
  if (const Mkespul::ResultForm* form = registeredForm(kind))
    return form->perPanel;
  return kind == Kespul::KindRatio;
}
} // namespace

// The result windows lie in the main window's client area, beside the
// section picture, not over its menus and toolbars.
QWidget* Mkespul::ResultWindowParent()
{
  FM_Main* main = Kespul::windows().main;
  if (main == nullptr)
    return nullptr;
  return main->client ? main->client : main;
}

void Mkespul::RegisterResultForm(std::int32_t kind, ResultForm form)
{
  ResultForms& forms = resultForms();
  if (QWidget* window = forms.created[kind].data())
    delete window;
  forms.created.erase(kind);
  if (form.create)
    forms.registered[kind] = std::move(form);
  else
    forms.registered.erase(kind);
}

void Mkespul::UnloadResultForm(std::int32_t kind)
{
  ResultForms& forms = resultForms();
  const auto found = forms.created.find(kind);
  if (found == forms.created.end())
    return;
  delete found->second.data();
  forms.created.erase(found);
}

QWidget* Mkespul::GetResultForm(std::int32_t kind)
{
  if (const ResultForm* form = registeredForm(kind)) {
    QPointer<QWidget>& window = resultForms().created[kind];
    if (window.isNull() && form->create)
      window = form->create();
    return window.data();
  }
  if (isLegendKind(kind))
    return &legendWindow();
  if (kind == Kespul::KindRatio)
    return &ratioWindow();
  if (isResultWindowKind(kind))
    return nullptr;
  return &viewWindow();
}

void Mkespul::ShowResultForm(std::int32_t kind)
{
  Kespul::State& state = Kespul::state();
  QWidget* window = GetResultForm(kind);
  const std::int32_t previousMode = state.MouseMode;
  state.MouseMode = (kind >= 18 && kind <= 22) || kind == 26 || (kind >= 32 && kind <= 34) ? Kespul::MousePick : Kespul::MouseNormal;
  if (window != nullptr) {
    // One result window at a time in the docked column: a narrower one
    // would leave the previous kind's showing beside it.
    hideOtherResultWindows(window);
    fitDockColumn(*window);
    window->show();
    window->raise();
    if (isPerPanel(kind, window)) {
      if (FM_CBPanel* chooser = Kespul::windows().panelChooser) {
        chooser->show();
        chooser->raise();
      }
    }
  }
  Minul::CheckCurrentItems(state.Section, state.Engine.Run);
  RefreshResultForm();
  RefreshViews();
  // The zoom button stays down across a change of view.
  if (previousMode == Kespul::MouseZoom)
    state.MouseMode = Kespul::MouseZoom;
}

void Mkespul::RefreshResultForm()
{
  const std::int32_t kind = Kespul::viewKind();
  QWidget* window = GetResultForm(kind);
  Kespul::setBusy(true);
  if (const ResultForm* form = registeredForm(kind)) {
    if (window != nullptr && form->refresh)
      form->refresh(*window, kind);
  } else if (kind == Kespul::KindRatio) {
    ratioWindow().RefreshLBStrake();
    ratioWindow().AffectBools();
  } else if (isLegendKind(kind) && kind != Kespul::KindCheckSpecialTypes) {
    // The special types check colours nothing the legend could explain.
    Minul::ShowLegend(Mgeneral::ObjectKindName(kind));
  }
  if (isPerPanel(kind, window)) {
    if (FM_CBPanel* chooser = Kespul::windows().panelChooser)
      Outils::SetListIndex(*chooser->CB_Panel, Kespul::state().Section.CurPanel - 1);
  }
  QApplication::processEvents();
  Kespul::setBusy(false);
}

void Mkespul::RefreshViews()
{
  Kespul::State& state = Kespul::state();
  Kespul::setBusy(false);
  RuleDisplay::Fill(state.Engine.Run, state.Section, state.Results, state.Ratios);
  KeepStoredShearComponent(state.View, state.Engine.Run.Options);
  Tracing::UpdateMainCaption(Kespul::host(), state.Title);
  if (state.PictureFitPending && !state.SectionLent) {
    state.PictureFitPending = false;
    if (FM_Graph* graph = Kespul::windows().graph)
      Minul::ResetZoom(*graph);
  }
  const std::int32_t kind = Kespul::viewKind();
  // The geometric properties window chooses the half section itself.
  if (kind != Kespul::KindGeometry)
    state.ShowHalfSection = FiBSD2000::IsSplitHopperDredger(state.Bsd);
  Mcontrols::ComposeViewOptions(state.View, state.Always, kind, state.GridStep);
  // The ratio view's "Fatigue Life" writes each longitudinal's fatigue life
  // beside it in place of the stiffener numbers; after a run without the
  // fatigue the numbers stay.
  const bool lives = kind == Kespul::KindRatio && state.RatioFatigueLifeMode && state.Engine.Run.Options.RunFlags[7];
  state.View.StiffenerLabels = lives ? SuiteTrue : SuiteFalse;
  Maffect::AffectColors(state.Section, state.View, kind, Tracing::ColourInputsOf(Kespul::host()));
  if (FM_Graph* graph = Kespul::windows().graph)
    Minul::RedrawSectionView(*graph);
  Minul::ShowHelpText(std::string());
}

void Mkespul::KeepStoredShearComponent(ViewOptions& view, const KespRule::RunOptions& options)
{
  std::int32_t& component = view.ShearComponent;
  if (component >= 0 && component <= 4 && !options.NetShearDone && options.GrossShearDone)
    component += 5;
  else if (component >= 5 && component <= 9 && !options.GrossShearDone && options.NetShearDone)
    component -= 5;
}

void Mkespul::ForgetResultForms()
{
  ResultForms& forms = resultForms();
  for (auto& entry : forms.created)
    delete entry.second.data();
  Kespul::Windows& windows = Kespul::windows();
  for (QPointer<QWidget>& window : forms.owned) {
    if (window.data() == windows.legend)
      windows.legend = nullptr;
    if (window.data() == windows.ratio)
      windows.ratio = nullptr;
    if (window.data() == windows.view)
      windows.view = nullptr;
    delete window.data();
  }
  forms.created.clear();
  forms.owned.clear();
}

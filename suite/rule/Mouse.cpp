/*
 * Turns mouse presses and moves over the section picture into selections, zooms, hints and a
 * coordinate readout. A press or a move runs inside mouseStep, and both look up the element under
 * the pointer through pickHitAt, with a tolerance that follows the visible width, so a hint and a
 * pick find their element in the same way. The kind of the hit then decides which hint is shown,
 * or which current index is written in the section and the run record. A pick writes its indexes
 * first and refreshes the result window and the views afterwards, because those read the indexes
 * back from the shared state.
 */
#include "Mouse.h"

#include "DLL_GrKesp.h"
#include "FM_Main.h"
#include "GetRatio.h"
#include "GrKesp_Geometry.h"
#include "KespulState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "McontrolsForms.h"
#include "Minul.h"
#include "Mkespul.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"
#include "Vbrt.h"

#include <QApplication>
#include <QLabel>
#include <QPointF>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
constexpr int MouseFailureText = 1088;
// These two defaults stand in when the configured value is zero or negative.
constexpr float DefaultRuleClickTolerance = 3.0f;
constexpr float DefaultRuleZoomFactor = 1.5f;

enum MouseText : int {
  StiffenerHelpText = 716,
  StrakeHelpText = 717,
  PanelHintText = 626,
  NodeHintText = 627,
  WeldHintText = 628,
  StrakeHintText = 629,
  CompartmentHintText = 630,
  StiffenerHintText = 631,
  TransverseHintText = 632,
  SpanHintText = 633,
  DeckLoadHintText = 634,
  ShearHintText = 636,
  EppHintText = 637,
  CorrugationHintText = 638,
};

// A handler whose failure is told in the message list and skipped.
void mouseStep(const char* handler, const std::function<void()>& step)
{
  // A std::exception stops only the rest of the step; whatever the step had already written to the
  // shared state stays written.
  try {
    step();
  } catch (const std::exception& failure) {
    MHyperShared::TraceMessage(MouseFailureText, {failure.what(), handler});
  }
}

std::string hintNumber(float value)
{
  // Not read by name, but it must stay in scope while FormatValue runs in the return statement.
  const NearestRounding nearest;
  return MHyperShared::FormatValue(value);
}

float pictureTolerance(const FM_Graph& view)
{
  // ScaleWidth is read afresh on each call, so the tolerance shrinks with the picture when the
  // user zooms in.
  return Mouse::ClickTolerance(view.PIC_Section->picture().ScaleWidth, Kespul::state().Config.ClickTolerance);
}

Minul::Hit pickHitAt(float x, float y, float tolerance)
{
  Kespul::State& state = Kespul::state();
  return Minul::FindObject(x, y, tolerance, state.Section, state.View, state.Engine.Run, Kespul::viewKind(), state.MouseMode);
}

PanelRecord& pickedPanel(int p)
{
  // An index outside the list, a negative one included, makes at() throw; under the mouse handlers
  // mouseStep reports it and the step ends there.
  return Kespul::state().Section.Panels.at(static_cast<std::size_t>(p));
}

int strakeNumberOf(int p, int k)
{
  return pickedPanel(p).Strakes.at(static_cast<std::size_t>(k)).AbsNo;
}

int stiffenerNumberOf(int p, int g, int k)
{
  return GrKesp::AbsStiff(pickedPanel(p), static_cast<std::int16_t>(g), static_cast<std::int16_t>(k));
}

// In the ratio view, "N.C." and its cause for an element whose ratio the
// run did not compute: it is drawn in the neutral colour, and the hint
// says why. Empty for any other element or view.
std::string ratioNotComputedTip(const Minul::Hit& hit)
{
  if (Kespul::viewKind() != Kespul::KindRatio)
    return {};
  // The indexes a and b depend on the kind: an extra stiffener passes its number in b and leaves a
  // at 0, while a strake uses a alone.
  int kind = 0, a = 0, b = 0;
  switch (hit.Kind) {
  case 3: kind = GetRatio::Strake; a = hit.Index; break;
  case 5: kind = GetRatio::Stiffener; a = hit.Index; b = hit.Sub; break;
  case 14: kind = GetRatio::Epp; a = hit.Index; b = hit.Sub; break;
  case 15: kind = GetRatio::ExtraStiffener; b = hit.Index; break;
  case 16: kind = GetRatio::TransverseSpan; a = hit.Index; b = hit.Sub; break;
  default: return {};
  }
  const Kespul::State& state = Kespul::state();
  // A copy, so that nothing done with it below can change the ratio view held in the state.
  RatioView view = state.Ratio;
  const int code = GetRatio::CriterionCode(state.RatioChoice, view);
  if (code < 0)
    return {};
  return GetRatio::NotComputedTip(GetRatio::RatioOf(code, state.Bsd, state.Section, state.Results, state.Ratios, view, kind, hit.Panel, a, b));
}

void showPickHint(const Minul::Hit& hit)
{
  const SectionRecord& section = Kespul::state().Section;
  switch (hit.Kind) {
  case 1:
    MHyperShared::ShowHint(PanelHintText, {static_cast<int>(hit.Panel), hintNumber(hit.Value)});
    break;
  case 2:
    MHyperShared::ShowHint(NodeHintText, {static_cast<int>(MCompute::AbsNode(MCompute::MakeNodeRef(hit.Panel, hit.Index), section))});
    break;
  case 3:
    MHyperShared::ShowHint(StrakeHintText, {strakeNumberOf(hit.Panel, hit.Index), hintNumber(hit.Value)});
    break;
  case 4:
    MHyperShared::ShowHint(CompartmentHintText, {static_cast<int>(hit.Index)});
    break;
  case 5:
    MHyperShared::ShowHint(StiffenerHintText, {stiffenerNumberOf(hit.Panel, hit.Index, hit.Sub), hintNumber(hit.Value)});
    break;
  case 6:
    MHyperShared::ShowHint(WeldHintText, {strakeNumberOf(hit.Panel, hit.Index), hintNumber(hit.Value)});
    break;
  case 7:
  case 16: // a span of the stiffening
    MHyperShared::ShowHint(TransverseHintText, {static_cast<int>(hit.Index)});
    break;
  case 8:
    MHyperShared::ShowHint(SpanHintText, {static_cast<int>(hit.Index), hintNumber(hit.Value)});
    break;
  case 9:
    MHyperShared::ShowHint(DeckLoadHintText, {static_cast<int>(hit.Index)});
    break;
  case 13:
    MHyperShared::ShowHint(ShearHintText, {static_cast<int>(hit.Index), hintNumber(hit.Value)});
    break;
  case 14:
    MHyperShared::ShowHint(EppHintText, {strakeNumberOf(hit.Panel, hit.Index), static_cast<int>(hit.Sub)});
    break;
  case 15:
    MHyperShared::ShowHint(CorrugationHintText, {static_cast<int>(hit.Index), hintNumber(hit.Value)});
    break;
  default:
    // Kinds without a hint text of their own, such as 10, pass 0 in place of a text number.
    MHyperShared::ShowHint(0);
    break;
  }
  // Must follow the switch: the tip is appended to the hint just shown, which is read back from
  // the main window.
  if (const std::string tip = ratioNotComputedTip(hit); !tip.empty())
    MHyperShared::ShowHint(MHyperShared::mainWindow().Hint + "  " + tip);
}

// The picked panel made current, the chooser following it.
void pickPanel(int p)
{
  // Written before the chooser is synchronised, since that call is not told which panel was
  // picked.
  Kespul::state().Section.CurPanel = static_cast<std::int16_t>(p);
  Mcontrols::SyncPanelCombo();
}

// Lists are counted from 1 here: with four entries, 1 to 3 give a pointer, while 0, negative
// numbers and 4 give null.
template <class T> T* pickedItem(std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// Makes the hit element current, then refreshes. Kinds without a case, and the kind 0 set below,
// return with nothing changed.
void pickElement(const Minul::Hit& found)
{
  Kespul::State& state = Kespul::state();
  SectionRecord& section = state.Section;
  KespRule::RuleRunResults& run = state.Engine.Run;
  // In the compartments view only compartments are picked.
  const std::int32_t kind = Kespul::viewKind() == 5 && found.Kind != 4 ? 0 : found.Kind;
  const int p = found.Panel;
  switch (kind) {
  case 1:
  case 2:
    pickPanel(p);
    Minul::CheckCurrentItems(section, run);
    Mkespul::RefreshResultForm();
    Mkespul::RefreshViews();
    break;
  case 3:
  case 6: {
    // The busy state lasts through the selection; RefreshResultForm ends it.
    Kespul::setBusy(true);
    QApplication::processEvents();
    const StrakeRecord& strake = pickedPanel(p).Strakes.at(static_cast<std::size_t>(found.Index));
    Minul::ShowHelpText(Outils::FormatMessage(DLL_GrKesp::GetResString(StrakeHelpText),
                                              {p, static_cast<int>(strake.AbsNo), hintNumber(strake.Yend), hintNumber(strake.Zend)}));
    pickPanel(p);
    // A weld hit (kind 6) carries a strake index too, so it selects that strake.
    pickedPanel(p).CurStrake = found.Index;
    Mkespul::RefreshResultForm();
    Mkespul::RefreshViews();
    break;
  }
  case 5: {
    const StiffenerCalc& c =
        pickedPanel(p).Groups.at(static_cast<std::size_t>(found.Index)).Stiffeners.at(static_cast<std::size_t>(found.Sub)).Calc;
    const int number = stiffenerNumberOf(p, found.Index, found.Sub);
    // The hover's hint, "N.C." and its cause included in the ratio view.
    showPickHint(found);
    Minul::ShowHelpText(
        Outils::FormatMessage(DLL_GrKesp::GetResString(StiffenerHelpText), {p, number, hintNumber(c.Y), hintNumber(c.Z)}));
    // Panel and group must be current before the stiffener is selected, because
    // SelectStiffenerResult looks in the current group of the current panel. It refreshes nothing
    // itself, hence the two calls after it.
    pickPanel(p);
    pickedPanel(p).CurGroup = found.Index;
    Minul::SelectStiffener(section, found.Sub, false);
    Mkespul::SelectStiffenerResult(section, run, found.Sub, 1);
    Mkespul::RefreshViews();
    Mkespul::RefreshResultForm();
    break;
  }
  case 7:
  case 10:
  case 13:
  case 14:
  case 15:
  case 16: {
    // The chooser is not synchronised here; RefreshResultForm moves it when the window of the view
    // kind is a per-panel one.
    section.CurPanel = static_cast<std::int16_t>(p);
    PanelRecord& panel = pickedPanel(p);
    // Null when the run holds no results for this panel; the section's own index still moves and
    // only the run's is skipped.
    KespRule::PanelResultSet* results = pickedItem(run.PanelResults, p);
    if (kind == 7 || kind == 16) {
      panel.CurTrans = found.Index;
      KespRule::TransResult* trans = results ? pickedItem(results->Transverses, found.Index) : nullptr;
      if (kind == 16 && trans)
        trans->CurrentSpan = found.Sub;
    } else if (kind == 10) {
      panel.CurWork3 = found.Index;
    } else if (kind == 13) {
      if (static_cast<std::size_t>(p) < run.CurrentOccurrence.size())
        run.CurrentOccurrence[static_cast<std::size_t>(p)] = found.Index;
    } else if (kind == 14) {
      panel.CurStrake = found.Index;
      if (KespRule::StrakeResult* strake = results ? pickedItem(results->Strakes, found.Index) : nullptr)
        strake->CurrentEpp = found.Sub;
    } else {
      Mkespul::SelectStiffenerResult(section, run, found.Index, 2);
    }
    Mkespul::RefreshResultForm();
    Mkespul::RefreshViews();
    break;
  }
  default:
    return;
  }
  QApplication::processEvents();
}

float pictureSectionSize()
{
  const SectionRecord& section = Kespul::state().Section;
  return std::max(std::fabs(section.DrawWidth), std::fabs(section.DrawHeight));
}

void zoomPicture(FM_Graph& view, int button, float x, float y)
{
  const Kespul::State& state = Kespul::state();
  const float setting = state.Config.ZoomFactor;
  // Button 2 zooms out, any other button in: with a factor of 1.5, a visible width of 30 becomes
  // 20 on zooming in and 45 on zooming out.
  const float zoomFactor = setting > 0.0f ? setting : DefaultRuleZoomFactor;
  const float factor = button == 2 ? 1.0f / zoomFactor : zoomFactor;
  Draw::PictureBox& picture = view.PIC_Section->picture();
  const double width = std::fabs(double(picture.ScaleWidth)) / factor;
  // The new width is tested before anything changes, so a click beyond either limit does nothing.
  // The negated form also turns away a width that is not a number.
  if (!(width >= Mouse::ZoomInLimit && width <= double(Mouse::ZoomOutLimit) * pictureSectionSize()))
    return;
  Kespul::setBusy(true);
  Mcontrols::ZoomView(*view.PIC_Section, x, y, factor);
  const SectionRecord& section = state.Section;
  // The reference now gives the scales after the zoom. One dimension smaller than the drawing is
  // enough to need the scroll bars.
  const bool partial =
      std::fabs(picture.ScaleWidth) < std::fabs(section.DrawWidth) || std::fabs(picture.ScaleHeight) < std::fabs(section.DrawHeight);
  if (partial) {
    // The view's grid lays the bars along the picture.
    view.HS_Section->show();
    view.VS_Section->show();
    view.HS_Section->setValue(static_cast<int>(std::lround(Minul::ScrollStepsPerUnit * double(x))));
    view.VS_Section->setValue(static_cast<int>(std::lround(Minul::ScrollStepsPerUnit * double(y))));
  } else {
    Minul::ResetZoom(view);
    // Set again after the reset so that the busy state holds until RefreshViews clears it.
    Kespul::setBusy(true);
  }
  QApplication::processEvents();
  Mkespul::RefreshViews();
}
} // namespace

float Mouse::ClickTolerance(float visibleWidth, float clickTolerance)
{
  // With a setting of 3, a visible width of 1200 gives a tolerance of 6 and a width of 200 gives
  // 1. The absolute value keeps the tolerance positive for a negative scale width.
  const float setting = clickTolerance > 0.0f ? clickTolerance : DefaultRuleClickTolerance;
  return std::fabs(visibleWidth) * setting / 600.0f;
}

QPointF Mouse::DrawingPoint(const FM_Graph& view, const QPoint& pixel)
{
  const Draw::PictureBox& picture = view.PIC_Section->picture();
  // At least 1, so that a picture without size does not divide by zero. Example: 400 pixels wide,
  // ScaleLeft -5 and ScaleWidth 20 put pixel 100 at -5 + 100 * 20 / 400 = 0.
  const double w = std::max(1, view.PIC_Section->width()), h = std::max(1, view.PIC_Section->height());
  return {picture.ScaleLeft + pixel.x() * picture.ScaleWidth / w, picture.ScaleTop + pixel.y() * picture.ScaleHeight / h};
}

void Mouse::MyMouseDown(FM_Graph& view, int button, int /*shift*/, float x, float y)
{
  // With an empty drawing a press neither picks nor zooms, whatever the mouse mode.
  if (Kespul::state().DrawingEmpty)
    return;
  mouseStep("MyMouseDown", [&] {
    const float tolerance = pictureTolerance(view);
    switch (Kespul::state().MouseMode) {
    case Kespul::MousePick:
      pickElement(pickHitAt(x, y, tolerance));
      break;
    case Kespul::MouseZoom:
      zoomPicture(view, button, x, y);
      break;
    default:
      break;
    }
  });
}

void Mouse::MyMouseMove(FM_Graph& view, int /*button*/, int /*shift*/, float x, float y)
{
  mouseStep("MyMouseMove", [&] {
    const float tolerance = pictureTolerance(view);
    // Only the readout depends on the main window and its label; the hint below is shown without
    // them. A point at 3.456 and -1.2 reads "3.46,-1.20".
    if (FM_Main* main = Kespul::windows().main; main && main->PAN_yz) {
      const NearestRounding nearest;
      std::string text = Vbrt::format(x, "#0.00");
      text += ",";
      text += Vbrt::format(y, "#0.00");
      main->PAN_yz->setText(QString::fromStdString(text));
    }
    showPickHint(pickHitAt(x, y, tolerance));
  });
}

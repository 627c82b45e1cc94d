// The stiffener form's edits: the group boxes and toolbars change the
// current group, every other control the stiffeners selected in the list.
// Each edit is one undo step, taken before its first change.
#include "FM_Stiff.h"

#include "CtrlStiff.h"
#include "DLL_GrKesp.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "MgeneralForms.h"
#include "Minul.h"
#include "Mkespin.h"
#include "OutilsForms.h"
#include "Vbrt.h"
#include "ZoneLimitInput.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {
// The current group of the current panel in the undo copy: the group as it
// was before the edit being typed, or null.
const StiffGroupRecord* stiffGroupBeforeTyping(const SectionRecord& section)
{
  const Kespin::State& s = Kespin::state();
  if (!s.UndoAvailable)
    return nullptr;
  const SectionRecord& before = s.UndoSection;
  const std::size_t p = static_cast<std::size_t>(section.CurPanel);
  if (p < 1 || p >= before.Panels.size())
    return nullptr;
  const PanelRecord& panel = before.Panels[p];
  const std::size_t g = static_cast<std::size_t>(section.Panels[p].CurGroup);
  if (g < 1 || g >= panel.Groups.size() || static_cast<int>(g) > panel.Nstigr)
    return nullptr;
  return &panel.Groups[g];
}

// The current group of the panel, or null.
StiffGroupRecord* currentStiffGroup(PanelRecord& panel)
{
  if (panel.CurGroup < 1 || panel.CurGroup > panel.Nstigr || static_cast<std::size_t>(panel.CurGroup) >= panel.Groups.size())
    return nullptr;
  return &panel.Groups[static_cast<std::size_t>(panel.CurGroup)];
}

std::string stiffChangeText(int number)
{
  return DLL_GrKesp::GetResString(number);
}


// A whole-number box's bounds: counts never below no stiffener, node
// numbers and efficiencies within 16 bits.
bool stiffWholeNumberBox(int index, double& low, double& high)
{
  high = std::numeric_limits<std::int16_t>::max();
  if (index == FM_Stiff::BoxNumber) {
    low = 0;
    return true;
  }
  low = std::numeric_limits<std::int16_t>::min();
  return index == FM_Stiff::BoxNode || index == FM_Stiff::BoxEfficiency;
}

void focusStiffBoxIfEnabled(ZqInput& box)
{
  if (box.isEnabled())
    box.setFocus();
}
} // namespace

std::optional<double> FM_Stiff::typed(int index) const
{
  const ZqInput& box = *FTX_Stiff[static_cast<std::size_t>(index)];
  if (Mgeneral::IsBlank(box) || !box.hasValue())
    return std::nullopt;
  double value = box.value();
  double low = 0.0, high = 0.0;
  if (stiffWholeNumberBox(index, low, high)) {
    value = Vbrt::roundHalfEven(value);
    if (!(value >= low && value <= high))
      return std::nullopt;
  } else if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
    return std::nullopt;
  }
  return value;
}

void FM_Stiff::rewriteLine(int number)
{
  PanelRecord* panel = Kespin::currentPanel();
  QListWidgetItem* item = LI_Stiff->item(number - 1);
  if (!panel || !item)
    return;
  std::int16_t g = 0, i = 0;
  const StiffenerRecord* stiffener = CtrlStiff::StiffenerOfNumber(*panel, number, &g, &i);
  if (!stiffener)
    return;
  // The line shows what the list's mode shows, whichever page was edited.
  item->setText(QString::fromStdString(CtrlStiff::StiffLineText(*stiffener, g, i, number, CB_Tab->currentIndex())));
}

void FM_Stiff::FTX_Stiff_Change(int index)
{
  SectionRecord& section = Kespin::state().Section;
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel || index < 0 || index >= BoxCount)
    return;
  StiffGroupRecord* group = currentStiffGroup(*panel);
  if (index <= BoxNode && !group)
    return;
  if (index == BoxNode) {
    // A node typed: the group starts from a node.
    Kespin::setFilling(true);
    chooseOption(OP_Fromnode, 0);
    Kespin::setFilling(false);
  }
  MHyperShared::TraceMessage(0);
  Mkespin::SaveUndo(stiffChangeText(959));

  if (index <= BoxNode) {
    if (const std::optional<double> start = typed(BoxStart))
      group->Start = static_cast<float>(*start);
    if (const std::optional<double> spacing = typed(BoxSpacing))
      group->Spac = static_cast<float>(*spacing);
    const std::optional<double> number = typed(BoxNumber);
    if (number)
      group->Nstiff = static_cast<std::int16_t>(*number);
    if (index == BoxNumber) {
      if (!number)
        return;
      // The stiffeners beyond the number go; new ones take the first one's
      // profile. All take the panel's efficiency and are selected. A number
      // is typed a key at a time ("12" passes through "1"): it applies to
      // the group as it was before this typing, so that a passing digit
      // does not drop the stiffeners the final number keeps.
      const std::int16_t wanted = group->Nstiff;
      if (const StiffGroupRecord* before = stiffGroupBeforeTyping(section); before && before->Nstiff >= 0 &&
                                                                            static_cast<std::size_t>(before->Nstiff) < before->Stiffeners.size()) {
        group->Stiffeners = before->Stiffeners;
        group->Nstiff = before->Nstiff;
      }
      SuiteList::resize(group->Nstiff, group->Stiffeners, wanted);
      for (int n = 1; n <= group->Nstiff; ++n) {
        StiffenerRecord& stiffener = group->Stiffeners[static_cast<std::size_t>(n)];
        stiffener.Beff = -1;
        stiffener.Selected = SuiteTrue;
        if (n >= 2 && stiffener.Scant.Type == 0)
          stiffener.Scant = group->Stiffeners[1].Scant;
      }
      CtrlStiff::ShowStiffForm(true);
    } else if (index == BoxNode) {
      const std::optional<double> node = typed(BoxNode);
      if (!node || *node == 0)
        return;
      NodeRef start;
      if (!ZoneLimitInput::NodeOnPanel(section, static_cast<std::int16_t>(*node), section.CurPanel, start)) {
        CtrlStiff::ShowStiffForm(false);
        MHyperShared::TraceMessage(1028);
        return;
      }
      group->Ipan = start.Ipan;
      group->Inod = start.Inod;
    }
  } else {
    // Every box that shows a value writes it into every selected
    // stiffener; a blank box (the stiffeners differ) leaves its field. A
    // typed efficiency chooses the special option.
    const bool special = OP_Eff[1]->isChecked() || index == BoxEfficiency;
    std::array<std::optional<double>, BoxCount> values;
    for (int b = BoxWebHeight; b < BoxCount; ++b)
      values[static_cast<std::size_t>(b)] = typed(b);
    auto set = [&](int box, auto& field) {
      if (const std::optional<double>& v = values[static_cast<std::size_t>(box)])
        field = static_cast<std::remove_reference_t<decltype(field)>>(*v);
    };
    CtrlStiff::ForEachSelectedStiffener(*LI_Stiff, *panel, [&](int number, std::int16_t, std::int16_t, StiffenerRecord& stiffener) {
      set(BoxWebHeight, stiffener.Scant.hweb);
      set(BoxWebThickness, stiffener.Scant.tweb);
      set(BoxFlangeWidth, stiffener.Scant.hflan);
      set(BoxFlangeThickness, stiffener.Scant.tflan);
      if (special)
        set(BoxEfficiency, stiffener.Beff);
      set(BoxSpanReduction, stiffener.SpanR);
      set(BoxBracketLength, stiffener.BrLen);
      set(BoxBracketWebHeight, stiffener.BrScant.hweb);
      set(BoxBracketWebThickness, stiffener.BrScant.tweb);
      set(BoxBracketFlangeWidth, stiffener.BrScant.hflan);
      set(BoxBracketFlangeThickness, stiffener.BrScant.tflan);
      rewriteLine(number);
      return true;
    });
    if (index == BoxEfficiency && values[BoxEfficiency]) {
      Kespin::setFilling(true);
      chooseOption(OP_Eff, 1);
      Kespin::setFilling(false);
    }
  }
  // Only the location and the scantling change the drawing's geometry.
  if (index < BoxEfficiency)
    CtrlStiff::RecomputeStiffeners();
}

void FM_Stiff::FTX_Stiff_KeyEnter()
{
  Outils::FocusNextControl(*this);
}

void FM_Stiff::groupToolbarClicked(ZqToolbar& toolbar, int index, int text, std::int32_t StiffGroupRecord::*field,
                                   std::initializer_list<std::int32_t> codes)
{
  PanelRecord* panel = Kespin::currentPanel();
  if (Kespin::filling() || !panel || index < 0 || index >= static_cast<int>(codes.size()) || !toolbar.BtnValue(index))
    return;
  StiffGroupRecord* group = currentStiffGroup(*panel);
  if (!group)
    return;
  Mkespin::SaveUndo(stiffChangeText(text));
  group->*field = codes.begin()[index];
  CtrlStiff::RecomputeStiffeners();
}

void FM_Stiff::SS_Cotation_ButtonClick(int index)
{
  groupToolbarClicked(*SS_Cotation, index, 962, &StiffGroupRecord::Cot, {4, 1, 2});
}

void FM_Stiff::SS_Direction_ButtonClick(int index)
{
  groupToolbarClicked(*SS_Direction, index, 963, &StiffGroupRecord::Dir, {0, 1, 2});
}

void FM_Stiff::SS_Side_ButtonClick(int index)
{
  groupToolbarClicked(*SS_Side, index, 965, &StiffGroupRecord::Side, {1, 2});
}

void FM_Stiff::SS_Flange_ButtonClick(int index)
{
  groupToolbarClicked(*SS_Flange, index, 964, &StiffGroupRecord::Flange, {-1, 1});
}

bool FM_Stiff::settleTypeClick(ZqToolbar& toolbar, int index)
{
  // A mixed selection shows several types pressed; a click leaves only the
  // clicked one. Releasing the only pressed button would leave the
  // stiffeners with a type the toolbar no longer shows: it stays pressed.
  bool othersPressed = false;
  for (int b = 0; b < toolbar.Btns(); ++b)
    othersPressed = othersPressed || (b != index && toolbar.BtnValue(b));
  const bool pressed = toolbar.BtnValue(index);
  Kespin::setFilling(true);
  for (int b = 0; b < toolbar.Btns(); ++b)
    if (b != index && toolbar.BtnValue(b))
      toolbar.setBtnValue(b, false);
  if (!pressed)
    toolbar.setBtnValue(index, true);
  Kespin::setFilling(false);
  return pressed || othersPressed;
}

void FM_Stiff::SS_type_ButtonClick(int index)
{
  PanelRecord* panel = Kespin::currentPanel();
  if (Kespin::filling() || !panel || index < 0 || index >= SS_type->Btns())
    return;
  if (!settleTypeClick(*SS_type, index))
    return;
  Mkespin::SaveUndo(stiffChangeText(966));
  AbleScantControls();
  CtrlStiff::ForEachSelectedStiffener(*LI_Stiff, *panel, [&](int number, std::int16_t, std::int16_t, StiffenerRecord& stiffener) {
    stiffener.Scant.Type = index + 1;
    rewriteLine(number);
    return true;
  });
  CtrlStiff::RecomputeStiffeners();
  focusStiffBoxIfEnabled(*FTX_Stiff[BoxWebHeight]);
}

void FM_Stiff::SS_Brack_ButtonClick(int index)
{
  constexpr std::int32_t codes[3] = {1, 3, 4}; // flat, angle, T bar
  PanelRecord* panel = Kespin::currentPanel();
  if (Kespin::filling() || !panel || index < 0 || index >= 3)
    return;
  if (!settleTypeClick(*SS_Brack, index))
    return;
  Mkespin::SaveUndo(stiffChangeText(966));
  AbleScantControls();
  CtrlStiff::ForEachSelectedStiffener(*LI_Stiff, *panel, [&](int number, std::int16_t, std::int16_t, StiffenerRecord& stiffener) {
    stiffener.BrScant.Type = codes[index];
    rewriteLine(number);
    return true;
  });
  focusStiffBoxIfEnabled(*FTX_Stiff[BoxBracketWebHeight]);
}

void FM_Stiff::CB_Brack_Click()
{
  PanelRecord* panel = Kespin::currentPanel();
  if (Kespin::filling() || !panel || CB_Brack->currentIndex() < 0)
    return;
  Mkespin::SaveUndo(stiffChangeText(959));
  AbleScantControls();
  std::int32_t choice = CB_Brack->currentIndex();
  bool refused = false;
  CtrlStiff::ForEachSelectedStiffener(*LI_Stiff, *panel, [&](int, std::int16_t, std::int16_t, StiffenerRecord& stiffener) {
    if ((choice == 1 || choice == 2) && stiffener.TypeConn == 1 && !Minul::SoftToeWithBracketsConfirmed()) {
      refused = true;
      return false;
    }
    stiffener.Bracket = choice;
    if (stiffener.Bracket == 0)
      stiffener.BrScant.Type = 0;
    return true;
  });
  if (refused) {
    // A No keeps the soft toe: every selected stiffener is left without
    // bracket, as choosing "No bracket" would (one undo step for both).
    choice = 0;
    Kespin::setFilling(true);
    CB_Brack->setCurrentIndex(0);
    Kespin::setFilling(false);
    AbleScantControls();
    CtrlStiff::ForEachSelectedStiffener(*LI_Stiff, *panel, [&](int, std::int16_t, std::int16_t, StiffenerRecord& stiffener) {
      stiffener.Bracket = 0;
      stiffener.BrScant.Type = 0;
      return true;
    });
  }
  CtrlStiff::ForEachSelectedStiffener(*LI_Stiff, *panel, [&](int number, std::int16_t, std::int16_t, StiffenerRecord&) {
    rewriteLine(number);
    return true;
  });
  focusStiffBoxIfEnabled(*FTX_Stiff[BoxBracketLength]);
  Mkespin::RefreshViews();
}

void FM_Stiff::CB_Mat_Click()
{
  PanelRecord* panel = Kespin::currentPanel();
  const int material = CB_Mat->currentIndex();
  if (Kespin::filling() || !panel || material < 0)
    return;
  Mkespin::SaveUndo(stiffChangeText(958));
  CtrlStiff::ForEachSelectedStiffener(*LI_Stiff, *panel, [&](int number, std::int16_t, std::int16_t, StiffenerRecord& stiffener) {
    stiffener.Mater = static_cast<std::int16_t>(material);
    rewriteLine(number);
    return true;
  });
}

void FM_Stiff::CB_typeConn_Click()
{
  PanelRecord* panel = Kespin::currentPanel();
  const int choice = CB_typeConn->currentIndex();
  if (Kespin::filling() || !panel || choice < 0)
    return;
  Mkespin::SaveUndo(stiffChangeText(911));
  // After a No the stiffeners not yet handled keep their connection.
  CtrlStiff::ForEachSelectedStiffener(*LI_Stiff, *panel, [&](int, std::int16_t, std::int16_t, StiffenerRecord& stiffener) {
    stiffener.TypeConn = choice;
    if (stiffener.Bracket != 0 && stiffener.TypeConn == 1 && !Minul::SoftToeWithBracketsConfirmed()) {
      stiffener.TypeConn = 0;
      FillCB_typeConn();
      return false;
    }
    return true;
  });
}

void FM_Stiff::OP_Eff_Click(int index)
{
  PanelRecord* panel = Kespin::currentPanel();
  if (Kespin::filling() || !panel || index < 0 || index > 1)
    return;
  ZqInput& box = *FTX_Stiff[BoxEfficiency];
  std::optional<double> efficiency = -1.0;
  Mkespin::SaveUndo(stiffChangeText(960));
  if (index == 0) {
    Outils::EnableCombo(box, false);
    box.setValue(panel->Bending);
  } else {
    Outils::EnableCombo(box, true);
    if (Mgeneral::IsBlank(box))
      box.setValue(80);
    efficiency = typed(BoxEfficiency);
  }
  if (!efficiency)
    return;
  CtrlStiff::ForEachSelectedStiffener(*LI_Stiff, *panel, [&](int number, std::int16_t, std::int16_t, StiffenerRecord& stiffener) {
    stiffener.Beff = static_cast<std::int16_t>(*efficiency);
    rewriteLine(number);
    return true;
  });
}

// The ordinary stiffener editor's two halves of editing many stiffeners at
// once: the inputs show what the selected stiffeners share (empty where they
// differ), and storing writes back only the inputs that hold a value.

#include "BhaExtent.h"
#include "BhaMethod.h"
#include "BhaNumberEntry.h"
#include "BhaProgram.h"
#include "BusyFlagScope.h"
#include "FM_Second.h"
#include "FiBSD2000.h"
#include "MCompute.h"
#include "OutilsForms.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <cmath>
#include <initializer_list>

namespace {
// Numbers count as shared within this distance.
constexpr double SecondSameValue = 0.001;

// The bound is strict and the same for metres and millimetres: 12.0 and 12.0005 count as equal,
// 12.0 and 12.002 do not. ApplyScantling also uses it to recognise the -1 of a part not entered.
bool secondSame(double a, double b)
{
  return std::abs(a - b) < SecondSameValue;
}

// A check box's value as the record reads it: 0 unchecked, 1 checked,
// 2 grey (the selected stiffeners differ).
int secondCheckValue(const QCheckBox& box)
{
  // StoreControls writes a flag only for a result below 2, so a grey box leaves each stiffener's
  // own flag alone.
  switch (box.checkState()) {
  case Qt::Checked:
    return 1;
  case Qt::PartiallyChecked:
    return 2;
  default:
    return 0;
  }
}

void secondSetCheck(QCheckBox& box, int value)
{
  if (value == 2) {
    // Qt makes a box three-state by itself when it is given the partial state, so no setTristate
    // call is needed here, while the other branch has to switch it off again.
    box.setCheckState(Qt::PartiallyChecked);
  } else {
    // A click on a box that is not grey only ticks or unticks it.
    box.setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
    box.setTristate(false);
  }
}

// The box's number, or -1 (not entered) when it is empty.
float secondEntered(const ZqInput& box)
{
  // Zero is a real entry and is stored; only an empty text gives the -1 that ApplyScantling skips.
  return box.text().isEmpty() ? -1.0f : static_cast<float>(box.value());
}
} // namespace

// A tool number outside the toolbar gives false instead of an out-of-range access. Callers pair
// this with BtnValue, so a hidden tool counts neither as pressed nor as a type to store.
bool FM_Second::ToolShown(int tool) const
{
  const QList<QAction*> tools = SS_type->actions();
  return tool >= 0 && tool < tools.size() && tools.at(tool)->isVisible();
}

void FM_Second::ShowAllProfileTypes(bool flag)
{
  const BusyFlagScope filling;
  const QList<QAction*> tools = SS_type->actions();
  for (const int tool : {BulbTool, NullTool}) {
    // A hidden tool cannot be seen pressed, so it is released and never
    // read as the type to store.
    if (!flag)
      SS_type->setBtnValue(tool, false);
    if (tool < tools.size())
      tools.at(tool)->setVisible(flag);
  }
}

// A disabled box is cleared even when its value is shared, so inputs have to be enabled or
// disabled before they are filled. The cleared text is what later makes StoreControls skip the
// box.
void FM_Second::ShowCommonValue(ZqInput& box, double value, bool mark)
{
  if (mark && box.isEnabled())
    box.setValue(value);
  else
    box.clear();
}

// Which dimensions are open follows from the tools pressed at the time of the call, so the tools
// must be set first. A flat opens web height and thickness only; an angle or T-bar opens the
// flange pair as well; the null tool alone opens none. With a flat and a T-bar both pressed, all
// four are open.
void FM_Second::EnableScantlingInputs(bool flag)
{
  const BusyFlagScope filling;
  const std::int32_t view = BhaProgram::currentDetail();
  SS_type->setEnabled(flag);
  if (!flag)
    for (int tool = 0; tool < SS_type->Btns(); ++tool)
      SS_type->setBtnValue(tool, false);
  LB_Type->setEnabled(flag);
  Outils::EnableCombo(*FTX_Stiff[4], flag && (view == UpperBracket || view == LowerBracket));
  // The two span bracket lengths ignore `flag`, because ShowSelection passes false throughout the
  // span bracket view, which has no scantling to edit.
  Outils::EnableCombo(*FTX_Stiff[5], view == SpanBracket);
  Outils::EnableCombo(*FTX_Stiff[6], view == SpanBracket);
  const auto pressed = [this](int tool) { return ToolShown(tool) && SS_type->BtnValue(tool); };
  const bool web = pressed(FlatTool) || pressed(BulbTool) || pressed(AngleTool) || pressed(TBarTool);
  const bool flange = pressed(AngleTool) || pressed(TBarTool);
  Outils::EnableCombo(*FTX_Stiff[0], flag && web);
  Outils::EnableCombo(*FTX_Stiff[1], flag && web);
  Outils::EnableCombo(*FTX_Stiff[2], flag && flange);
  Outils::EnableCombo(*FTX_Stiff[3], flag && flange);
}

// The first selected stiffener becomes the reference, and each selected one is compared with it to
// clear the marks of inputs that differ. The order afterwards matters: tools are pressed, then
// inputs enabled according to them, then values filled in. `bay` belongs to the caller and may be
// changed here.
void FM_Second::ShowSelection(std::vector<SecondaryStiffRecord>& stiffeners, std::int32_t& bay)
{
  const BusyFlagScope filling;
  const std::int32_t view = BhaProgram::currentDetail();
  const int n = CountSelected(stiffeners);
  Outils::EnableCombo(*FTX_m[0], n > 0);
  // An ordinary stiffener lies within the bulkhead, across its direction.
  if (const BulkheadRecord* bulkhead = BhaProgram::currentBulkhead()) {
    const BhaExtent::Range extent = BhaExtent::Of(*bulkhead, bulkhead->HV != 0);
    myPositions[0]->setBounds(extent.low, extent.high);
  }
  // Plain captions keep their look; LB_Type is the one label that is switched together with the
  // inputs.
  for (QWidget* panel : {PIC_Scant, PIC_Mat, PIC_Brack, PIC_SpanBrack, PIC_SpanBrack1})
    for (QWidget* control : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (!qobject_cast<QLabel*>(control) || control == LB_Type)
        Outils::EnableCombo(*control, n > 0);
  OP_Span->setEnabled(n > 0);
  myMarks.spacing = true;
  Outils::EnableCombo(*FTX_m[1], n > 1);
  if (SuiteList::upperBound(stiffeners) < 1)
    return;

  // Marks start true and the loop can only clear them, so a single selected stiffener shares
  // everything with itself.
  myMarks.stiff.fill(true);
  myMarks.material = true;
  myMarks.brack.fill(true);
  myMarks.span = true;
  if (bay == 0)
    bay = 1;
  // Brackets[1] is the lower end and Brackets[2] the upper. In the remaining views k is 1 but is
  // not used.
  const int k = view == UpperBracket ? 2 : 1; // the bracket of views 1 and 2

  SecondaryStiffRecord reference;
  const SecondaryStiffRecord* last = nullptr;
  bool present[11] = {};
  bool spacingCommon = true;
  bool measured = false;
  double distance = 0.0;
  for (int i = 1; i <= SuiteList::upperBound(stiffeners); ++i) {
    SecondaryStiffRecord& stiffener = stiffeners[static_cast<std::size_t>(i)];
    if (stiffener.ResultSwitch == 0)
      continue;
    if (!last) {
      // This is a copy, so the spans and scantlings looked up from `reference` below serve for
      // comparing and showing only; writing to them would not reach the bulkhead.
      reference = stiffener;
    } else {
      const double d = stiffener.Pos - stiffeners[static_cast<std::size_t>(i - 1)].Pos;
      // The first distance has nothing to be compared with, hence `measured`. Distances of 1.0,
      // 1.0 and 1.2 clear the flag at the third.
      if (measured && !secondSame(d, distance))
        spacingCommon = false;
      distance = d;
      measured = true;
    }
    last = &stiffener;
    if (!secondSame(stiffener.SpanRed, reference.SpanRed))
      myMarks.stiff[7] = false;

    BhaSpanRecord* span = BaySpan(stiffener, bay);
    const BhaSpanRecord* referenceSpan = BaySpan(reference, bay);
    switch (view) {
    case StiffenerScantling:
      myMarks.material = myMarks.material && stiffener.Material == reference.Material;
      break;
    case UpperBracket:
    case LowerBracket: {
      const BhaBracketRecord& bracket = stiffener.Brackets[k];
      const BhaBracketRecord& referenceBracket = reference.Brackets[k];
      myMarks.brack[0] = myMarks.brack[0] && bracket.Fixed == referenceBracket.Fixed;
      myMarks.brack[1] = myMarks.brack[1] && bracket.Enabled == referenceBracket.Enabled;
      myMarks.stiff[4] = myMarks.stiff[4] && secondSame(bracket.Length, referenceBracket.Length);
      break;
    }
    case SpanScantling:
      // If either stiffener has no span in this bay there is nothing to compare: the check box
      // mark is cleared, and `continue` goes to the next stiffener without touching the type tools
      // or dimension marks.
      if (!span || !referenceSpan) {
        myMarks.span = false;
        continue;
      }
      myMarks.span = myMarks.span && span->OwnScant == referenceSpan->OwnScant;
      myMarks.material = myMarks.material && span->Material == referenceSpan->Material;
      break;
    case SpanBracket:
      if (span && referenceSpan) {
        myMarks.stiff[5] = myMarks.stiff[5] && secondSame(span->LowerBrackLen, referenceSpan->LowerBrackLen);
        myMarks.stiff[6] = myMarks.stiff[6] && secondSame(span->UpperBrackLen, referenceSpan->UpperBrackLen);
      }
      break;
    default:
      break;
    }
    const ScantlingRecord* scantling = ViewScantling(stiffener, view, bay);
    const ScantlingRecord* referenceScantling = ViewScantling(reference, view, bay);
    if (scantling && referenceScantling) {
      myMarks.stiff[0] = myMarks.stiff[0] && secondSame(scantling->hweb, referenceScantling->hweb);
      myMarks.stiff[1] = myMarks.stiff[1] && secondSame(scantling->tweb, referenceScantling->tweb);
      myMarks.stiff[2] = myMarks.stiff[2] && secondSame(scantling->hflan, referenceScantling->hflan);
      myMarks.stiff[3] = myMarks.stiff[3] && secondSame(scantling->tflan, referenceScantling->tflan);
    }
    // The range test keeps the index inside the 11 entries of `present`. Every type met is
    // recorded, not only the reference's, so a mixed selection presses several tools.
    if (scantling && scantling->Type >= 0 && scantling->Type <= 10)
      present[scantling->Type] = true;
  }

  if (view == StiffenerScantling && last) {
    // The names are added once and kept for later calls. Materials count from 1 and combo rows
    // from 0, so row 0 is material 1.
    if (CB_Mat->count() == 0) {
      const BsdRecord& bsd = BhaProgram::state().Bsd;
      for (int m = 1; m <= bsd.SdN[9]; ++m)
        CB_Mat->addItem(QString::fromStdString(FiBSD2000::GetMaterialName(m, bsd)));
    }
    FillSecCB_typeConn();
    // The connection shown is that of the last selected stiffener, unlike the other inputs, which
    // show the first one's values.
    Outils::SetListIndex(*CB_typeConn, Outils::FindListItem(*CB_typeConn, QString::fromStdString(MCompute::SoftToeName(last->TypeConn))));
    fr_conn->setVisible(SuiteList::upperBound(last->SpanOfBay) < 2);
  }

  myMarks.spacing = spacingCommon;
  for (int tool = 0; tool < SS_type->Btns(); ++tool) {
    // Tool t stands for type t + 1: a stiffener of type 3 presses tool 2, the angle.
    const bool pressed = present[tool + 1] && ToolShown(tool);
    if (SS_type->BtnValue(tool) != pressed)
      SS_type->setBtnValue(tool, pressed);
  }

  // The position is shown even when several stiffeners are selected: it is the first one's, the
  // same stiffener whose position MoveSelected takes as its base.
  FTX_m[0]->setValue(reference.Pos);
  BhaSpanRecord* referenceSpan = BaySpan(reference, bay);
  const int referenceMaterial = view == SpanScantling && referenceSpan ? referenceSpan->Material : reference.Material;
  // Row -1 leaves the combo without a choice, which StoreControls reads as keeping each
  // stiffener's material.
  Outils::SetListIndex(*CB_Mat, myMarks.material ? referenceMaterial - 1 : -1);
  bool editable = false;
  switch (view) {
  case StiffenerScantling:
    editable = true;
    break;
  case UpperBracket:
  case LowerBracket: {
    const BhaBracketRecord& bracket = reference.Brackets[k];
    secondSetCheck(*OP_Brack[0], !myMarks.brack[0] ? 2 : (bracket.Fixed != 0 ? 1 : 0));
    // The box says "no bracket", so it is the inverse of Enabled: Enabled 0 shows it ticked. The
    // scantling inputs then follow the first selected stiffener's bracket alone.
    secondSetCheck(*OP_Brack[1], !myMarks.brack[1] ? 2 : (bracket.Enabled == 0 ? 1 : 0));
    editable = bracket.Enabled != 0;
    break;
  }
  case SpanScantling:
    if (referenceSpan) {
      // Ticked means the span has no scantling of its own, so OwnScant 0 shows as 1 and the
      // scantling inputs stay closed.
      secondSetCheck(*OP_Span, !myMarks.span ? 2 : (referenceSpan->OwnScant == 0 ? 1 : 0));
      editable = referenceSpan->OwnScant != 0;
    }
    break;
  default:
    break;
  }
  // With nothing selected, `reference` is still a default record, and its flags must not open the
  // inputs.
  if (n == 0)
    editable = false;
  LB_Span->setText(QStringLiteral("Span ") + QString::number(bay));
  // Has to stand between pressing the tools, which it reads, and the ShowCommonValue calls, which
  // clear any box that is disabled.
  EnableScantlingInputs(editable);
  if (view == StiffenerScantling || view == SpanScantling)
    Outils::EnableCombo(*CB_Mat, editable);

  ShowCommonValue(*FTX_m[1], distance, myMarks.spacing && measured);
  ShowCommonValue(*FTX_Stiff[7], reference.SpanRed, myMarks.stiff[7]);
  if (const ScantlingRecord* scantling = ViewScantling(reference, view, bay)) {
    ShowCommonValue(*FTX_Stiff[0], scantling->hweb, myMarks.stiff[0]);
    ShowCommonValue(*FTX_Stiff[1], scantling->tweb, myMarks.stiff[1]);
    ShowCommonValue(*FTX_Stiff[2], scantling->hflan, myMarks.stiff[2]);
    ShowCommonValue(*FTX_Stiff[3], scantling->tflan, myMarks.stiff[3]);
  } else {
    for (int i = 0; i < 4; ++i)
      FTX_Stiff[static_cast<std::size_t>(i)]->clear();
  }
  if (view == UpperBracket || view == LowerBracket)
    ShowCommonValue(*FTX_Stiff[4], reference.Brackets[k].Length, myMarks.stiff[4]);
  if (referenceSpan) {
    ShowCommonValue(*FTX_Stiff[5], referenceSpan->LowerBrackLen, myMarks.stiff[5]);
    ShowCommonValue(*FTX_Stiff[6], referenceSpan->UpperBrackLen, myMarks.stiff[6]);
    // The stiffener's own end brackets stand at its first and last spans.
    const int index = reference.SpanOfBay[static_cast<std::size_t>(bay)];
    if (index >= SuiteList::upperBound(reference.Spans))
      Outils::EnableCombo(*FTX_Stiff[6], false);
    if (index <= 1)
      Outils::EnableCombo(*FTX_Stiff[5], false);
  } else {
    // No span in this bay: nothing of another span stays shown.
    FTX_Stiff[5]->clear();
    FTX_Stiff[6]->clear();
  }
}

// An input with type 2, web height 200 and -1 elsewhere changes the type and web height of
// `target` and keeps its other three dimensions.
void FM_Second::ApplyScantling(ScantlingRecord& target, const ScantlingRecord& input)
{
  if (input.Type != -1)
    target.Type = input.Type;
  const auto apply = [](float& field, float value) {
    if (!secondSame(value, -1.0))
      field = value;
  };
  apply(target.hweb, input.hweb);
  apply(target.tweb, input.tweb);
  apply(target.hflan, input.hflan);
  apply(target.tflan, input.tflan);
}

// The inputs are read once into `input` and then written to every selected stiffener, but only
// into the part the current view edits. Empty boxes, grey check boxes and an unset material are
// passed over, which keeps the differences between stiffeners.
void FM_Second::StoreControls()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  const std::int32_t view = BhaProgram::currentDetail();
  // Level 0 means the first bay, as in ShowSelection, so the values go to the span that was shown.
  const std::int32_t bay = std::max<std::int32_t>(bulkhead->CurLevel, 1);
  const int k = view == UpperBracket ? 2 : 1;

  ScantlingRecord input;
  if (!SS_type->isEnabled()) {
    // The type tools are not offered: each stiffener keeps its type.
    input.Type = -1;
  } else {
    int pressed = 0;
    for (int tool = 0; tool < SS_type->Btns(); ++tool)
      if (ToolShown(tool) && SS_type->BtnValue(tool)) {
        ++pressed;
        input.Type = tool + 1;
      }
    // Several pressed tools mean the selection mixes types. With tools 0 and 3 pressed the loop
    // leaves type 4, which would otherwise be forced on all of them.
    if (pressed > 1)
      input.Type = -1;
  }
  input.hweb = secondEntered(*FTX_Stiff[0]);
  input.tweb = secondEntered(*FTX_Stiff[1]);
  input.hflan = secondEntered(*FTX_Stiff[2]);
  input.tflan = secondEntered(*FTX_Stiff[3]);
  const int material = CB_Mat->currentIndex();

  for (int i = 1; i <= SuiteList::upperBound(bulkhead->Stiffeners); ++i) {
    SecondaryStiffRecord& stiffener = bulkhead->Stiffeners[static_cast<std::size_t>(i)];
    if (stiffener.ResultSwitch == 0)
      continue;
    // The span reduction is stored whatever the view, just as it is compared in every view.
    if (!FTX_Stiff[7]->text().isEmpty())
      stiffener.SpanRed = static_cast<float>(FTX_Stiff[7]->value());
    BhaSpanRecord* span = BaySpan(stiffener, bay);
    switch (view) {
    case StiffenerScantling:
      ApplyScantling(stiffener.Scant, input);
      if (material >= 0)
        stiffener.Material = static_cast<std::int16_t>(material + 1);
      break;
    case UpperBracket:
    case LowerBracket: {
      BhaBracketRecord& bracket = stiffener.Brackets[k];
      ApplyScantling(bracket.Scant, input);
      if (const int fixed = secondCheckValue(*OP_Brack[0]); fixed < 2)
        bracket.Fixed = fixed != 0 ? SuiteTrue : SuiteFalse;
      if (const int absent = secondCheckValue(*OP_Brack[1]); absent < 2)
        bracket.Enabled = absent == 0 ? SuiteTrue : SuiteFalse;
      if (!FTX_Stiff[4]->text().isEmpty())
        bracket.Length = static_cast<float>(FTX_Stiff[4]->value());
      break;
    }
    case SpanScantling:
      if (span) {
        ApplyScantling(span->Scant, input);
        if (material >= 0)
          span->Material = static_cast<std::int16_t>(material + 1);
        if (const int byDefault = secondCheckValue(*OP_Span); byDefault < 2) {
          // The old flag is read before it is overwritten, because only the change from 0 to set
          // copies the stiffener's scantling and material. That copy replaces what the inputs
          // wrote to the span just above; a span that already had its own scantling keeps those
          // entries.
          const bool had = span->OwnScant != 0;
          span->OwnScant = byDefault == 0 ? SuiteTrue : SuiteFalse;
          // A span given its own scantling starts from the stiffener's.
          if (!had && span->OwnScant != 0) {
            span->Scant = stiffener.Scant;
            span->Material = stiffener.Material;
          }
        }
      }
      break;
    case SpanBracket:
      if (span) {
        if (!FTX_Stiff[5]->text().isEmpty())
          span->LowerBrackLen = static_cast<float>(FTX_Stiff[5]->value());
        if (!FTX_Stiff[6]->text().isEmpty())
          span->UpperBrackLen = static_cast<float>(FTX_Stiff[6]->value());
      }
      break;
    default:
      break;
    }
    // Runs last for each stiffener, because the switch may just have changed either the end
    // bracket's own length or the bracket lengths of a span.
    BhaMethod::SyncEndBracketLengths(stiffener);
  }
}

/*
 * Shows the current special span zone of the current panel in six boxes and writes the user's
 * edits back. An edit goes through spanChanged into a copy of the zone, which replaces the stored
 * one only when the limit just entered can be resolved; the zone limits are then recomputed and
 * the views refreshed. DisplaySSPan goes the other way and turns stored references into the
 * numbers the user types. While the busy flag is set, edits and steps are ignored.
 */
#include "FM_SSPan.h"

#include "BusyFlagScope.h"
#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "MgeneralForms.h"
#include "Mkespin.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "ZoneLimitInput.h"
#include "ZqInput.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <limits>

namespace {
// The pointer does not own the form. It turns null by itself when the form is destroyed, so form()
// cannot return a dangling pointer.
QPointer<FM_SSPan> theForm;

// The current zone of the current panel, or null.
SpecialSpanRecord* currentZone(PanelRecord& panel)
{
  return ZoneLimitInput::CurrentZone(panel.Spans, panel.NSpan, panel.CurSpan);
}
} // namespace

FM_SSPan* KespInSpans::form()
{
  return theForm.data();
}

void KespInSpans::setForm(FM_SSPan* form)
{
  theForm = form;
}

FM_SSPan::FM_SSPan(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_SSPan");
  // Shown under the panel chooser.
  setProperty("Tag", "-1");

  auto* grid = new QGridLayout(this);
  const char* const frames[2] = {"Start", "End"};
  const char* const nodeLabels[2] = {"&Node :", "N&ode :"};
  const char* const stiffenerLabels[2] = {"Sti&ffener No :", "St&iffener No :"};
  for (int k = 0; k < 2; ++k) {
    auto* frame = new QGroupBox(frames[k], this);
    frame->setObjectName(QString("Panel3D1_%1").arg(k));
    auto* limit = new QGridLayout(frame);
    for (int which = 0; which < 2; ++which) {
      // The index 2 * k + which is the layout the rest of the class relies on: which 0 is the node
      // and 1 the stiffener of limit k, so the stiffener of the end limit is 2 * 1 + 1 = 3.
      ZqInput*& box = FTX_Span[static_cast<std::size_t>(2 * k + which)];
      box = new ZqInput(frame);
      // The bounds only keep the number within std::int16_t; spanChanged finds out whether it
      // names something on the panel.
      box->setBounds(std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
      box->setWholeNumbers(true);
      auto* label = new QLabel(which == 0 ? nodeLabels[k] : stiffenerLabels[k], frame);
      label->setBuddy(box);
      // Label and box take columns 0 and 1 for the node, 3 and 4 for the stiffener; column 2 is
      // left for the "or".
      limit->addWidget(label, 0, 3 * which);
      limit->addWidget(box, 0, 3 * which + 1);
    }
    limit->addWidget(new QLabel("or", frame), 0, 2);
    grid->addWidget(frame, k, 0, 1, 4);
  }

  grid->addWidget(new QLabel("Leave blank to keep panel values :", this), 2, 0, 1, 4);
  const char* const spanLabels[2] = {"Local spacing of primary transverse structure :",
                                     "Reduced span by subdivision of the plate (strakes only) :"};
  for (int k = 0; k < 2; ++k) {
    ZqInput*& box = FTX_Span[static_cast<std::size_t>(SpanS + k)];
    box = new ZqInput(this);
    QString tip = spanLabels[k];
    // Drops the " :" that ends the caption.
    tip.chop(2);
    box->setToolTip(tip);
    auto* label = new QLabel(spanLabels[k], this);
    label->setWordWrap(true);
    label->setBuddy(box);
    // The two spans use rows 3 and 4, then 5 and 6. The panel value shares row 4 with the first
    // box, and the step buttons follow in row 7.
    grid->addWidget(label, 3 + 2 * k, 0, 1, 4);
    grid->addWidget(box, 4 + 2 * k, 0);
    grid->addWidget(new QLabel("m", this), 4 + 2 * k, 1);
  }
  for (int k = 0; k < 2; ++k) {
    LB_Span[static_cast<std::size_t>(k)] = new QLabel(k == 0 ? "Panel value :" : "", this);
    LB_Span[static_cast<std::size_t>(k)]->setObjectName(QString("LB_Span_%1").arg(k));
    grid->addWidget(LB_Span[static_cast<std::size_t>(k)], 4, 2 + k);
  }
  // A spacing and a span are lengths: greater than 0 (blank: the panel's).
  for (int k = 0; k < 2; ++k) {
    FTX_Span[static_cast<std::size_t>(SpanS + k)]->setBounds(0.0, std::numeric_limits<float>::max());
    FTX_Span[static_cast<std::size_t>(SpanS + k)]->setLowerBoundExcluded(true);
  }
  for (int i = 0; i < 6; ++i) {
    ZqInput* box = FTX_Span[static_cast<std::size_t>(i)];
    box->setObjectName(QString("FTX_Span_%1").arg(i));
    // A blank box has its meaning: no limit there, or the panel's value.
    box->setEmptyAccepted(true);
    connect(box, &ZqInput::changed, this, [this, i] { spanChanged(i); });
    connect(box, &ZqInput::enterPressed, this, &FM_SSPan::enterPressed);
  }

  auto* steps = new QHBoxLayout;
  const char* const stepCaptions[2] = {"&<", "&>"};
  for (int i = 0; i < 2; ++i) {
    QPushButton*& button = BT_SSPan[static_cast<std::size_t>(i)];
    button = new QPushButton(stepCaptions[i], this);
    button->setObjectName(QString("BT_SSPan_%1").arg(i));
    connect(button, &QPushButton::clicked, this, [this, i] { stepClicked(i); });
    steps->addWidget(button);
  }
  steps->addStretch(1);
  grid->addLayout(steps, 7, 0, 1, 4);
  grid->setRowStretch(8, 1);
}

// CurSpan counts from 1, and 0 means that no zone is current. With NSpan 3 and CurSpan 3 only the
// previous button is enabled; with both at 0 neither is, and the six boxes are disabled too.
void FM_SSPan::AbleSSPan()
{
  const PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  const bool live = panel->CurSpan > 0;
  for (ZqInput* box : FTX_Span)
    Outils::EnableCombo(*box, live);
  BT_SSPan[0]->setEnabled(panel->CurSpan > 1);
  BT_SSPan[1]->setEnabled(panel->CurSpan < panel->NSpan);
  LB_Span[1]->setText(QString::fromStdString(MHyperShared::FormatValue(panel->SpanS)));
}

void FM_SSPan::DisplaySSPan()
{
  PanelRecord* panel = Kespin::currentPanel();
  const SpecialSpanRecord* zone = panel ? currentZone(*panel) : nullptr;
  if (!zone)
    return;
  const SectionRecord& section = Kespin::state().Section;
  // A node is kept as panel and node, a stiffener as group and place in the group, while the boxes
  // show one number for each. A zero Inod or Igrp means that the limit is not given in that way,
  // so its box is blank.
  const NodeRef nodes[2] = {{zone->Ipan1, zone->Inod1}, {zone->Ipan2, zone->Inod2}};
  const std::int16_t groups[2] = {zone->Igrp1, zone->Igrp2};
  const std::int16_t stiffeners[2] = {zone->Istf1, zone->Istf2};
  for (int k = 0; k < 2; ++k) {
    ZqInput& nodeBox = *FTX_Span[static_cast<std::size_t>(2 * k)];
    ZqInput& stiffenerBox = *FTX_Span[static_cast<std::size_t>(2 * k + 1)];
    if (nodes[k].Inod != 0)
      nodeBox.setValue(MCompute::AbsNode(nodes[k], section));
    else
      nodeBox.clear();
    if (groups[k] != 0)
      stiffenerBox.setValue(GrKesp::AbsStiff(*panel, groups[k], stiffeners[k]));
    else
      stiffenerBox.clear();
  }
  const float spans[2] = {zone->SpanS, zone->SpanL};
  for (int k = 0; k < 2; ++k) {
    ZqInput& box = *FTX_Span[static_cast<std::size_t>(SpanS + k)];
    if (Outils::IsZero(spans[k]))
      box.clear();
    else
      box.setValue(spans[k]);
  }
}

// Reads all six boxes, not just the edited one, so the partner box has to be emptied before the
// loop. The partner is index ^ 1, which pairs 0 with 1 and 2 with 3: typing in EndNode (2) empties
// EndStiffener (3).
void FM_SSPan::spanChanged(int index)
{
  if (Kespin::filling() || index < StartNode || index > SpanL)
    return;
  SectionRecord& section = Kespin::state().Section;
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel || !currentZone(*panel))
    return;
  MHyperShared::TraceMessage(0);
  // A limit is a node or a stiffener, never both: what the user typed in
  // one box of a limit empties the other.
  if (index <= EndStiffener)
    FTX_Span[static_cast<std::size_t>(index ^ 1)]->clear();

  // The boxes are read into a copy; the zone takes it only when the limit
  // just entered names a node or a stiffener of the panel.
  SpecialSpanRecord zone = *currentZone(*panel);
  // The pointer arrays lead into the copy, so one loop can serve the start (k = 0) and the end (k
  // = 1).
  const std::int16_t p = section.CurPanel;
  std::int16_t* const ipan[2] = {&zone.Ipan1, &zone.Ipan2};
  std::int16_t* const inod[2] = {&zone.Inod1, &zone.Inod2};
  std::int16_t* const igrp[2] = {&zone.Igrp1, &zone.Igrp2};
  std::int16_t* const istf[2] = {&zone.Istf1, &zone.Istf2};
  // Only a failure in the box just edited refuses the edit: for EndNode (2) that is the node test
  // at k = 1. A number that fails in the other limit is reported, but that limit keeps its
  // reference in the copy and the edit goes on.
  bool refused = false;
  for (int k = 0; k < 2; ++k) {
    const ZqInput& nodeBox = *FTX_Span[static_cast<std::size_t>(2 * k)];
    if (!Mgeneral::IsBlank(nodeBox)) {
      const std::int16_t n = ZoneLimitInput::TypedNumber(nodeBox);
      NodeRef ref;
      if (ZoneLimitInput::NodeOnPanel(section, n, p, ref)) {
        *ipan[k] = ref.Ipan;
        *inod[k] = ref.Inod;
        *igrp[k] = *istf[k] = 0;
      } else {
        MHyperShared::TraceMessage(1056, {int(n), int(p), Outils::Trim(panel->Name)});
        refused = refused || index == 2 * k;
      }
    }
    const ZqInput& stiffenerBox = *FTX_Span[static_cast<std::size_t>(2 * k + 1)];
    if (!Mgeneral::IsBlank(stiffenerBox)) {
      // A zero left in either variable is taken as "no such stiffener".
      std::int16_t g = 0, st = 0;
      GrKesp::RelStiff(ZoneLimitInput::TypedNumber(stiffenerBox), *panel, g, st);
      if (g != 0 && st != 0) {
        *ipan[k] = *inod[k] = 0;
        *igrp[k] = g;
        *istf[k] = st;
      } else {
        MHyperShared::TraceMessage(1029);
        refused = refused || index == 2 * k + 1;
      }
    }
  }
  if (refused) {
    // Nothing is stored and no undo step is taken: the boxes show the
    // zone's limits again, the message says why.
    BusyFlagScope filling;
    DisplaySSPan();
    return;
  }
  // An empty box gives 0: the panel's value applies.
  zone.SpanS = static_cast<float>(FTX_Span[SpanS]->value());
  zone.SpanL = static_cast<float>(FTX_Span[SpanL]->value());

  // Taken before the zone is written, so that undoing brings back the values from before the edit.
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(985));
  // The zone is looked up afresh after the undo step, so the write does not depend on the pointer
  // fetched at the start.
  SpecialSpanRecord& stored = *currentZone(*Kespin::currentPanel());
  stored = zone;
  MCompute::ComputeZoneLimits(section, p, stored, Kespin::currentPanel()->CurSpan, DLL_GrKesp::GetResString(219));
  Mkespin::RefreshViews();
}

void FM_SSPan::enterPressed()
{
  Outils::FocusNextControl(*this);
}

// Moves CurSpan by 2 * index - 1, which is -1 for index 0 and +1 for index 1. Only the zone on
// show changes, so no undo step is taken.
void FM_SSPan::stepClicked(int index)
{
  if (Kespin::filling())
    return;
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  // The buttons are disabled at the ends of the list.
  panel->CurSpan = static_cast<std::int16_t>(panel->CurSpan + 2 * index - 1);
  CtrlPhg::RefreshSpanZoneForm();
  Mkespin::RefreshViews();
}

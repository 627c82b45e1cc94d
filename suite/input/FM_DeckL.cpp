/*
 * Builds the deck load form and moves values between its controls and the current deck load
 * record. The record is not kept: CurrentDeckLoad looks it up again whenever a handler needs it,
 * and handlers that write do so after saving an undo step. LoadKindOf turns a type code into a
 * load kind, which decides both which controls show and whether a load is raised to the ammunition
 * minimum. Stepping through the list changes only the panel's current index, then enables and
 * fills the controls for the new record.
 */
#include "FM_DeckL.h"

#include "BusyFlagScope.h"
#include "DLL_GrKesp.h"
#include "FM_Main.h"
#include "FM_Wheel.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Mkespin.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "Vbrt.h"
#include "ZoneLimitInput.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <limits>

namespace {
// The undo text shared by all edits made through this form.
const char* const DeckLoadChange = "Deck load changes";

// The stored load of an edit: the military rules ask at least 1.5 t/m² of
// an ammunition store.
float deckLoadStored(std::int32_t type, float load)
{
  // With the military switch on, type 6 and a load of 0.8 give 1.5, while 2.0 stays 2.0. Other
  // types, and type 6 with the switch off, keep the load as given.
  return FM_DeckL::LoadKindOf(type) == FM_DeckL::LoadKind::Ammunition ? std::max(load, FM_DeckL::AmmunitionMinimum) : load;
}

} // namespace

// The result depends on the switch as well as the code: type 6 is ammunition only in military
// mode, and type 7 is a wheel load there.
FM_DeckL::LoadKind FM_DeckL::LoadKindOf(std::int32_t type)
{
  if (type == 1)
    return LoadKind::Distributed;
  // The military codes are settled completely in this block, so the ordinary wheel code below is
  // not consulted in that mode.
  if (Kespin::state().MilitaryMode) {
    if (type == 6)
      return LoadKind::Ammunition;
    return type == 7 ? LoadKind::Wheel : LoadKind::None;
  }
  return type == DeckLoadRecord::WheelLoad ? LoadKind::Wheel : LoadKind::None;
}

// Callers must test the result, because it is null without a current panel.
DeckLoadRecord* FM_DeckL::CurrentDeckLoad()
{
  PanelRecord* panel = Kespin::currentPanel();
  return panel ? ZoneLimitInput::CurrentZone(panel->DeckLoads, panel->NDeckL, panel->CurDeckL) : nullptr;
}

FM_DeckL::FM_DeckL(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_DeckL");
  // Shown under the panel chooser.
  setProperty("Tag", "-1");
  // limitChanged handles node numbers as 16-bit integers, so the boxes are held to that range.
  // Whether a number names a node of the panel is checked later, once it has been typed.
  constexpr double int16Min = std::numeric_limits<std::int16_t>::min();
  constexpr double int16Max = std::numeric_limits<std::int16_t>::max();

  auto* layout = new QVBoxLayout(this);
  auto* location = new QGroupBox("Location", this);
  location->setObjectName("Panel3D1_0");
  auto* limits = new QGridLayout(location);
  const char* const limitLabels[2] = {"&From node :", "&to node :"};
  for (int i = 0; i < 2; ++i) {
    ZqInput*& box = FTX_inode[static_cast<std::size_t>(i)];
    box = new ZqInput(location);
    box->setObjectName(QString("FTX_inode_%1").arg(i));
    box->setFormat("0");
    box->setBounds(int16Min, int16Max);
    box->setWholeNumbers(true);
    auto* label = new QLabel(limitLabels[i], location);
    label->setBuddy(box);
    limits->addWidget(label, i, 0);
    limits->addWidget(box, i, 1);
    // The index is captured by value because the loop variable no longer exists when the signal
    // arrives.
    connect(box, &ZqInput::changed, this, [this, i] { limitChanged(i); });
    connect(box, &ZqInput::enterPressed, this, &FM_DeckL::enterPressed);
  }
  layout->addWidget(location);

  auto* steps = new QHBoxLayout;
  const char* const stepCaptions[2] = {"&<", "&>"};
  for (int i = 0; i < 2; ++i) {
    QPushButton*& button = BT_DeckL[static_cast<std::size_t>(i)];
    button = new QPushButton(stepCaptions[i], this);
    button->setObjectName(QString("BT_DeckL_%1").arg(i));
    connect(button, &QPushButton::clicked, this, [this, i] { stepClicked(i); });
    steps->addWidget(button);
  }
  steps->addStretch(1);
  layout->addLayout(steps);

  auto* typeFrame = new QGroupBox("Type", this);
  typeFrame->setObjectName("Panel3D1_1");
  auto* typeLayout = new QVBoxLayout(typeFrame);
  CB_Type = new QComboBox(typeFrame);
  CB_Type->setObjectName("CB_Type");
  // The list is built once, for the switch the program was started with.
  const int types = Kespin::state().MilitaryMode ? 7 : 5;
  for (int n = 1; n <= types; ++n)
    CB_Type->addItem(QString("%1 - %2").arg(n).arg(QString::fromStdString(MCompute::DeckLoadTypeText(n))));
  // Qt selects the first item when an empty list is filled, so this clears the choice until a
  // record is displayed.
  CB_Type->setCurrentIndex(-1);
  // The activated signal comes from the user's choice and not from setting the index in code, so
  // filling the form does not count as an edit.
  connect(CB_Type, QOverload<int>::of(&QComboBox::activated), this, &FM_DeckL::typeChosen);
  typeLayout->addWidget(CB_Type);
  typeLayout->addWidget(new QLabel("Full description :", typeFrame));
  LB_Description = new QLabel(typeFrame);
  LB_Description->setObjectName("LB_Description");
  LB_Description->setWordWrap(true);
  typeLayout->addWidget(LB_Description);
  layout->addWidget(typeFrame);

  auto* values = new QGridLayout;
  // The labels are indexed apart from their places: 1 stands before the load box, 0 after it as
  // the unit, and 2 before the wheel count.
  for (int i = 0; i < 3; ++i) {
    LB_1[static_cast<std::size_t>(i)] = new QLabel(this);
    LB_1[static_cast<std::size_t>(i)]->setObjectName(QString("LB_1_%1").arg(i));
  }
  FTX_Load = new ZqInput(this);
  FTX_Load->setObjectName("FTX_Load");
  FTX_Load->setFormat("0.000");
  // The text is set later by RefreshDeckLCtrl; its shortcut letter then moves the focus to this
  // box.
  LB_1[1]->setBuddy(FTX_Load);
  values->addWidget(LB_1[1], 0, 0);
  values->addWidget(FTX_Load, 0, 1);
  values->addWidget(LB_1[0], 0, 2);
  FTX_Wheel = new ZqInput(this);
  FTX_Wheel->setObjectName("FTX_Wheel");
  FTX_Wheel->setFormat("0");
  // A load is never negative; wheels are counted.
  FTX_Load->setBounds(0.0, std::numeric_limits<float>::max());
  FTX_Wheel->setBounds(0, int16Max);
  FTX_Wheel->setWholeNumbers(true);
  LB_1[2]->setText("&Number of wheels for the considered axle :");
  LB_1[2]->setWordWrap(true);
  LB_1[2]->setBuddy(FTX_Wheel);
  values->addWidget(LB_1[2], 1, 0);
  values->addWidget(FTX_Wheel, 1, 1);
  values->setColumnStretch(0, 1);
  layout->addLayout(values);
  connect(FTX_Load, &ZqInput::changed, this, &FM_DeckL::loadChanged);
  connect(FTX_Wheel, &ZqInput::changed, this, &FM_DeckL::wheelCountChanged);
  for (ZqInput* box : {FTX_Load, FTX_Wheel})
    connect(box, &ZqInput::enterPressed, this, &FM_DeckL::enterPressed);

  OP_LiftTrunck = new QCheckBox("Fork-lift trucks operating in harbour conditions", this);
  OP_LiftTrunck->setObjectName("OP_LiftTrunck");
  // Unlike toggled, clicked is not emitted by setChecked, so displaying a record does not write
  // the flag back.
  connect(OP_LiftTrunck, &QCheckBox::clicked, this, &FM_DeckL::liftTruckClicked);
  layout->addWidget(OP_LiftTrunck);
  BT_Wheel = new QPushButton("&Wheel load data...", this);
  BT_Wheel->setObjectName("BT_Wheel");
  connect(BT_Wheel, &QPushButton::clicked, this, &FM_DeckL::wheelDataClicked);
  auto* wheelRow = new QHBoxLayout;
  wheelRow->addWidget(BT_Wheel);
  wheelRow->addStretch(1);
  layout->addLayout(wheelRow);
  layout->addStretch(1);

  // Type 0 is also what DisplayDeckL passes when there is no deck load, so the form starts in that
  // same state.
  RefreshDeckLCtrl(0);
}

void FM_DeckL::AbleDeckL()
{
  const PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  // Index 0 means no current deck load. The wheel controls are left out here because DisplayDeckL
  // hides them in that case.
  const bool live = panel->CurDeckL != 0;
  for (QWidget* control : std::initializer_list<QWidget*>{FTX_inode[0], FTX_inode[1], FTX_Load, CB_Type})
    Outils::EnableCombo(*control, live);
  // With three deck loads, index 1 allows only the next button and index 3 only the previous one;
  // with none, 0 of 0 disables both.
  BT_DeckL[0]->setEnabled(panel->CurDeckL >= 2);
  BT_DeckL[1]->setEnabled(panel->CurDeckL < panel->NDeckL);
}

void FM_DeckL::DisplayDeckL()
{
  const DeckLoadRecord* load = CurrentDeckLoad();
  if (!load) {
    RefreshDeckLCtrl(0);
    return;
  }
  // Lives until the function returns, so it covers all the control changes below. typeChosen,
  // loadChanged and liftTruckClicked return early while Kespin::filling() holds.
  BusyFlagScope filling;
  const SectionRecord& section = Kespin::state().Section;
  const NodeRef nodes[2] = {{load->Ipan1, load->Inod1}, {load->Ipan2, load->Inod2}};
  // A node number of 0 marks a limit that is not set; it is shown as 0 without being converted to
  // an absolute number.
  for (int i = 0; i < 2; ++i)
    FTX_inode[static_cast<std::size_t>(i)]->setValue(nodes[i].Inod != 0 ? MCompute::AbsNode(nodes[i], section) : 0);
  Outils::SetListIndex(*CB_Type, load->Type - 1);
  LB_Description->setText(QString::fromStdString(MCompute::DeckLoadTypeText(load->Type)));
  RefreshDeckLCtrl(load->Type);
  // Shown as stored: the ammunition minimum is applied by the edits.
  FTX_Load->setValue(load->Load);
  FTX_Wheel->setValue(load->Wheel);
  // Any stored value other than SuiteFalse ticks the box.
  OP_LiftTrunck->setChecked(load->LiftTruck != SuiteFalse);
}

void FM_DeckL::RefreshDeckLCtrl(std::int32_t type)
{
  const LoadKind kind = LoadKindOf(type);
  switch (kind) {
  case LoadKind::Distributed:
    LB_1[1]->setText("&Distributed load :");
    break;
  case LoadKind::Ammunition:
    LB_1[1]->setText("Ammunition loa&d :");
    break;
  case LoadKind::Wheel:
    LB_1[1]->setText("&Axle load :");
    break;
  // The label keeps its old text, which does not matter because it is hidden below.
  case LoadKind::None:
    break;
  }
  LB_1[0]->setText(kind == LoadKind::Wheel ? "t" : QString::fromUtf8("t/m²"));
  const bool load = kind != LoadKind::None;
  const bool wheel = kind == LoadKind::Wheel;
  for (QWidget* control : std::initializer_list<QWidget*>{LB_1[0], LB_1[1], FTX_Load})
    control->setVisible(load);
  for (QWidget* control : std::initializer_list<QWidget*>{LB_1[2], FTX_Wheel, BT_Wheel, OP_LiftTrunck})
    control->setVisible(wheel);
}

void FM_DeckL::limitChanged(int index)
{
  // The box tells only of the user's typing, so no busy test is needed.
  DeckLoadRecord* load = CurrentDeckLoad();
  if (!load || index < 0 || index > 1)
    return;
  SectionRecord& section = Kespin::state().Section;
  PanelRecord& panel = *Kespin::currentPanel();
  const std::int16_t p = section.CurPanel;
  MHyperShared::TraceMessage(0);
  const std::int16_t n = ZoneLimitInput::TypedNumber(*FTX_inode[static_cast<std::size_t>(index)]);
  NodeRef ref;
  if (!ZoneLimitInput::NodeOnPanel(section, n, p, ref)) {
    // The limit stays as stored and its box shows it again.
    const NodeRef stored = index == 0 ? NodeRef{load->Ipan1, load->Inod1} : NodeRef{load->Ipan2, load->Inod2};
    FTX_inode[static_cast<std::size_t>(index)]->setValue(stored.Inod != 0 ? MCompute::AbsNode(stored, section) : 0);
    MHyperShared::TraceMessage(1056, {int(n), int(p), Outils::Trim(panel.Name)});
    return;
  }
  // Saved only after the node has been accepted, so a refused number leaves no undo step.
  Mkespin::SaveUndo(DeckLoadChange);
  // Fetched again so that the writes do not rely on a pointer taken before the undo step.
  load = CurrentDeckLoad();
  (index == 0 ? load->Ipan1 : load->Ipan2) = ref.Ipan;
  (index == 0 ? load->Inod1 : load->Inod2) = ref.Inod;
  // Runs after the new end is stored, since it works on the record's limits.
  MCompute::ComputeZoneLimits(section, p, *load, panel.CurDeckL, DLL_GrKesp::GetResString(221));
  Mkespin::RefreshViews();
}

void FM_DeckL::typeChosen(int item)
{
  // These tests come before the undo step, so a call that changes nothing does not add one.
  if (Kespin::filling() || item < 0 || !CurrentDeckLoad())
    return;
  Mkespin::SaveUndo(DeckLoadChange);
  DeckLoadRecord& load = *CurrentDeckLoad();
  load.Type = item + 1;
  // A store that becomes ammunition takes the minimum in the same step.
  load.Load = deckLoadStored(load.Type, load.Load);
  // The new type can change the description, the label, the visible boxes and the load itself, so
  // the whole form is filled again.
  DisplayDeckL();
}

void FM_DeckL::loadChanged()
{
  if (Kespin::filling() || !CurrentDeckLoad())
    return;
  Mkespin::SaveUndo(DeckLoadChange);
  DeckLoadRecord& load = *CurrentDeckLoad();
  // The box keeps what was typed; the next display shows the stored value.
  load.Load = deckLoadStored(load.Type, static_cast<float>(FTX_Load->value()));
}

void FM_DeckL::wheelCountChanged()
{
  if (!CurrentDeckLoad())
    return;
  Mkespin::SaveUndo(DeckLoadChange);
  // The record is looked up after the undo step, as in the other edits.
  CurrentDeckLoad()->Wheel = Vbrt::toInteger(FTX_Wheel->value());
}

void FM_DeckL::liftTruckClicked(bool ticked)
{
  if (Kespin::filling() || !CurrentDeckLoad())
    return;
  Mkespin::SaveUndo(DeckLoadChange);
  CurrentDeckLoad()->LiftTruck = ticked ? SuiteTrue : SuiteFalse;
}

// Index 0 gives a step of -1 and index 1 a step of +1. The new index is not range-checked here, so
// AbleDeckL must have set the buttons for the current position. Moving through the list saves no
// undo step.
void FM_DeckL::stepClicked(int index)
{
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  // The buttons are disabled at the ends of the list.
  panel->CurDeckL = static_cast<std::int16_t>(panel->CurDeckL + 2 * index - 1);
  AbleDeckL();
  DisplayDeckL();
  Mkespin::RefreshViews();
}

void FM_DeckL::wheelDataClicked()
{
  if (!CurrentDeckLoad())
    return;
  FM_Wheel dialog(Kespin::windows().main);
  Kespin::showModal(dialog);
}

void FM_DeckL::enterPressed()
{
  Outils::FocusNextControl(*this);
}

/*
 * Edits the current transverse stiffening of the current panel directly in the section data.
 * DisplayTrans fills the form from the record and ShowScantlingLine fills the part that depends on
 * the line chosen in CB_Scant: the stiffener or one of its two brackets. The handlers look the
 * record up again at each signal, save an undo step and then write their field. Filling runs under
 * a BusyFlagScope, and the handlers of the combos and buttons return early while Kespin::filling()
 * holds.
 */
#include "FM_Trans.h"

#include "BusyFlagScope.h"
#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "FiBSD2000.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Minul.h"
#include "Mkespin.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "ZoneLimitInput.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <limits>

namespace {
// The profile type written for each button of SS_type.
constexpr std::array<std::int32_t, 5> TransTypeOfButton = {1, 2, 3, 4, 6};

// The button that shows a stored profile type; a type the form does not
// offer (0 none, 5 null) shows as "Flat".
int transButtonOfType(std::int32_t type)
{
  // Type 6 is found at position 4, the fifth button; type 5 is not found and falls through to
  // Flat.
  for (std::size_t b = 0; b < TransTypeOfButton.size(); ++b)
    if (TransTypeOfButton[b] == type)
      return static_cast<int>(b);
  return FM_Trans::Flat;
}

// The current transverse stiffening of the current panel, or null.
TransStiffRecord* currentTransverse(PanelRecord* panel)
{
  // The panel is tested first because its fields are read to make the call; callers need to test
  // only the returned pointer.
  return panel ? ZoneLimitInput::CurrentZone(panel->Trans, panel->NTrans, panel->CurTrans) : nullptr;
}


// The limit boxes take the full 16-bit range. Numbers that name no node or stiffener are refused
// later, in nodeChanged and stiffenerChanged, which put the stored limit back.
constexpr std::int16_t TransLimitMin = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t TransLimitMax = std::numeric_limits<std::int16_t>::max();
} // namespace

// Builds the controls from top to bottom, with row counting the grid lines. The boxes hold no
// record data until DisplayTrans runs.
FM_Trans::FM_Trans(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Trans");
  // Shown under the panel chooser.
  setProperty("Tag", "-1");
  auto* grid = new QGridLayout(this);
  int row = 0;

  auto* frame = new QGroupBox("Location, spacing and side", this);
  frame->setObjectName("Panel3D1");
  auto* limits = new QGridLayout(frame);
  const char* const nodeLabels[2] = {"from &Node :", "to N&ode :"};
  const char* const stiffenerLabels[2] = {"or Sti&ffener :", "or St&iffener :"};
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    FTX_inode[k] = new ZqInput(frame);
    FTX_inode[k]->setObjectName(QString("FTX_inode_%1").arg(i));
    FTX_istiff[k] = new ZqInput(frame);
    FTX_istiff[k]->setObjectName(QString("FTX_istiff_%1").arg(i));
    for (ZqInput* box : {FTX_inode[k], FTX_istiff[k]}) {
      box->setBounds(TransLimitMin, TransLimitMax);
      box->setMaximumWidth(60);
      connect(box, &ZqInput::enterPressed, this, &FM_Trans::enterPressed);
    }
    // The index is captured by value, since the loop variable is gone when the signal arrives. 0
    // is the start limit and 1 the end limit.
    connect(FTX_inode[k], &ZqInput::changed, this, [this, i] { nodeChanged(i); });
    connect(FTX_istiff[k], &ZqInput::changed, this, [this, i] { stiffenerChanged(i); });
    auto* nodeLabel = new QLabel(nodeLabels[i], frame);
    nodeLabel->setBuddy(FTX_inode[k]);
    auto* stiffenerLabel = new QLabel(stiffenerLabels[i], frame);
    stiffenerLabel->setBuddy(FTX_istiff[k]);
    limits->addWidget(nodeLabel, i, 0);
    limits->addWidget(FTX_inode[k], i, 1);
    limits->addWidget(stiffenerLabel, i, 2);
    limits->addWidget(FTX_istiff[k], i, 3);
  }
  FTX_Spacing = new ZqInput(frame);
  FTX_Spacing->setObjectName("FTX_Spacing");
  FTX_Spacing->setFormat("0.000");
  // A spacing is greater than 0.
  FTX_Spacing->setBounds(0.0, std::numeric_limits<float>::max());
  FTX_Spacing->setLowerBoundExcluded(true);
  FTX_Spacing->setMaximumWidth(60);
  connect(FTX_Spacing, &ZqInput::changed, this, &FM_Trans::spacingChanged);
  connect(FTX_Spacing, &ZqInput::enterPressed, this, &FM_Trans::enterPressed);
  auto* spacingLabel = new QLabel("&Spacing (m) :", frame);
  spacingLabel->setBuddy(FTX_Spacing);
  limits->addWidget(spacingLabel, 2, 0);
  limits->addWidget(FTX_Spacing, 2, 1);
  SS_Side = new ZqToolbar(frame);
  SS_Side->setObjectName("SS_Side");
  SS_Side->addButton("Left");
  SS_Side->addButton("Right");
  SS_Side->setExclusive(true);
  connect(SS_Side, &ZqToolbar::buttonClicked, this, &FM_Trans::sideClicked);
  limits->addWidget(new QLabel("Side", frame), 3, 0);
  limits->addWidget(SS_Side, 3, 1, 1, 3);
  grid->addWidget(frame, row++, 0, 1, 4);

  CB_Scant = new QComboBox(this);
  CB_Scant->setObjectName("CB_Scant");
  CB_Scant->addItems({"Scantling", "Bracket at start", "Bracket at end"});
  // Connected after the entries are added: the first entry put into an empty combo becomes current
  // and emits this signal.
  connect(CB_Scant, qOverload<int>(&QComboBox::currentIndexChanged), this, &FM_Trans::lineChosen);
  grid->addWidget(CB_Scant, row++, 0, 1, 4);

  // Five buttons, one of them long: stacked, so that the docked column
  // shows every one of them.
  SS_type = new ZqToolbar(this);
  SS_type->setObjectName("SS_type");
  SS_type->setOrientation(Qt::Vertical);
  // The captions must keep the order of TransTypeOfButton, because typeClicked uses the button
  // number as an index into it.
  for (const char* caption : {"Flat", "Bulb", "Angle", "T bar", "Primary supporting member"})
    SS_type->addButton(caption);
  SS_type->setExclusive(true);
  connect(SS_type, &ZqToolbar::buttonClicked, this, &FM_Trans::typeClicked);
  grid->addWidget(new QLabel("Type", this), row, 0, Qt::AlignTop);
  grid->addWidget(SS_type, row++, 1, 1, 3, Qt::AlignLeft);

  const char* const scantLabels[2] = {"&Web (mm)", "Fl&ange (mm)"};
  for (int pair = 0; pair < 2; ++pair) {
    auto* label = new QLabel(scantLabels[pair], this);
    auto* boxes = new QHBoxLayout;
    for (int j = 0; j < 2; ++j) {
      // Pair 0 gives boxes 0 and 1, pair 1 gives boxes 2 and 3: web height, web thickness, flange
      // width, flange thickness. ShowScantlingLine and scantChanged rely on this same order.
      const int i = 2 * pair + j;
      // A reference to the array slot, so that the assignment below sets the member itself.
      ZqInput*& box = FTX_Scant[static_cast<std::size_t>(i)];
      box = new ZqInput(this);
      box->setObjectName(QString("FTX_Scant_%1").arg(i));
      box->setFormat("0.0");
      box->setMaximumWidth(60);
      // Profile dimensions, never negative (0: not given); each named
      // apart, the pair sharing one caption.
      box->setBounds(0.0, std::numeric_limits<float>::max());
      // Box 1 becomes "Web thickness (mm)" and box 2 "Flange width (mm)".
      box->setFieldName(QString(pair == 0 ? "Web " : "Flange ") + QString(j == 0 ? (pair == 0 ? "height" : "width") : "thickness") +
                        " (mm)");
      connect(box, &ZqInput::changed, this, [this, i] { scantChanged(i); });
      connect(box, &ZqInput::enterPressed, this, &FM_Trans::enterPressed);
      if (j == 1)
        boxes->addWidget(new QLabel("×", this));
      boxes->addWidget(box);
    }
    boxes->addStretch(1);
    // The caption's shortcut leads to the first box of the pair.
    label->setBuddy(FTX_Scant[static_cast<std::size_t>(2 * pair)]);
    grid->addWidget(label, row, 0);
    grid->addLayout(boxes, row++, 1, 1, 3);
  }

  LB_Length = new QLabel("&Length (m)", this);
  LB_Length->setObjectName("LB_Length");
  FTX_Length = new ZqInput(this);
  FTX_Length->setObjectName("FTX_Length");
  FTX_Length->setFormat("0.000");
  FTX_Length->setMaximumWidth(60);
  FTX_Length->setBounds(0.0, std::numeric_limits<float>::max());
  LB_Length->setBuddy(FTX_Length);
  connect(FTX_Length, &ZqInput::changed, this, &FM_Trans::lengthChanged);
  connect(FTX_Length, &ZqInput::enterPressed, this, &FM_Trans::enterPressed);
  grid->addWidget(LB_Length, row, 0);
  grid->addWidget(FTX_Length, row++, 1);

  LB_Mat = new QLabel("&Material :", this);
  LB_Mat->setObjectName("LB_Mat");
  CB_Mat = new QComboBox(this);
  CB_Mat->setObjectName("CB_Mat");
  CB_Mat->setToolTip("Def. material can be strake material (if set) or ship material (set in Main Sec. Data)");
  LB_Mat->setBuddy(CB_Mat);
  connect(CB_Mat, qOverload<int>(&QComboBox::currentIndexChanged), this, &FM_Trans::materialClicked);
  grid->addWidget(LB_Mat, row, 0);
  grid->addWidget(CB_Mat, row++, 1, 1, 3);

  fraC = new QGroupBox(this);
  fraC->setObjectName("fraC");
  auto* connection = new QVBoxLayout(fraC);
  lblc = new QLabel("Stiff. connection: (only for monospan)", fraC);
  lblc->setObjectName("lblc");
  CB_typeConn = new QComboBox(fraC);
  CB_typeConn->setObjectName("CB_typeConn");
  CB_typeConn->addItems({"No Soft Toe", "Soft Toe"});
  connect(CB_typeConn, qOverload<int>(&QComboBox::currentIndexChanged), this, &FM_Trans::connectionClicked);
  connection->addWidget(lblc);
  connection->addWidget(CB_typeConn);
  grid->addWidget(fraC, row++, 0, 1, 4);

  auto* steps = new QHBoxLayout;
  const char* const stepCaptions[2] = {"&<", "&>"};
  for (int i = 0; i < 2; ++i) {
    QPushButton*& button = BT_Trans[static_cast<std::size_t>(i)];
    button = new QPushButton(stepCaptions[i], this);
    button->setObjectName(QString("BT_Trans_%1").arg(i));
    connect(button, &QPushButton::clicked, this, [this, i] { stepClicked(i); });
    steps->addWidget(button);
  }
  LB_Nb = new QLabel(this);
  LB_Nb->setObjectName("LB_Nb");
  steps->addWidget(LB_Nb);
  steps->addStretch(1);
  grid->addLayout(steps, row++, 0, 1, 4);
  // By now row is one past the last line used; this empty row takes the spare height and keeps the
  // controls together at the top.
  grid->setRowStretch(row, 1);

  // The first line is chosen on loading; the busy flag keeps the choice
  // from acting as an edit.
  {
    BusyFlagScope filling;
    CB_Scant->setCurrentIndex(StiffenerLine);
  }
  // Called directly because lineChosen returns at once while the form is being filled, and so
  // would not set the visibility.
  showLineControls();
}

// Enables the controls by one test, whether a stiffening is current; CurTrans 0 means none. The
// profile type is not looked at here. ShowScantlingLine narrows the choice by type, so it has to
// run after this method, or flange boxes would be live for a flat bar.
void FM_Trans::AbleTrans()
{
  const PanelRecord* panel = Kespin::currentPanel();
  const bool live = panel && panel->CurTrans > 0;
  for (ZqInput* box : {FTX_inode[0], FTX_inode[1], FTX_istiff[0], FTX_istiff[1], FTX_Spacing, FTX_Scant[0], FTX_Scant[1],
                       FTX_Scant[2], FTX_Scant[3], FTX_Length})
    Outils::EnableCombo(*box, live);
  SS_Side->setEnabled(live);
  SS_type->setEnabled(live);
  // The chosen line stays chosen while the user moves between stiffenings.
  CB_Scant->setEnabled(live);
  Outils::EnableCombo(*CB_Mat, live);
  Outils::EnableCombo(*CB_typeConn, live);
  // With three stiffenings and the first one current, only the forward button is live; on the
  // third, only the back button.
  BT_Trans[0]->setEnabled(panel && panel->CurTrans > 1);
  BT_Trans[1]->setEnabled(panel && panel->CurTrans < panel->NTrans);
}

// Shows the current stiffening, or only clears its number when there is none. The scantling part
// is left to ShowScantlingLine at the end.
void FM_Trans::DisplayTrans()
{
  PanelRecord* panel = Kespin::currentPanel();
  const TransStiffRecord* trans = currentTransverse(panel);
  if (!trans) {
    LB_Nb->clear();
    return;
  }
  // The panel is not null here, as a null panel gives no stiffening.
  LB_Nb->setText(QString::number(panel->CurTrans));
  BusyFlagScope filling;
  const Kespin::State& state = Kespin::state();
  // Each limit is stored as a node or as a stiffener. The zero number of the unused kind empties
  // its box, and the used one is converted from its number within the panel or group to the
  // absolute number the user types.
  const NodeRef nodes[2] = {{trans->Ipan1, trans->Inod1}, {trans->Ipan2, trans->Inod2}};
  const std::int16_t groups[2] = {trans->Igrp1, trans->Igrp2};
  const std::int16_t stiffeners[2] = {trans->Istf1, trans->Istf2};
  for (std::size_t k = 0; k < 2; ++k) {
    if (nodes[k].Inod != 0)
      FTX_inode[k]->setValue(MCompute::AbsNode(nodes[k], state.Section));
    else
      FTX_inode[k]->clear();
    if (groups[k] != 0)
      FTX_istiff[k]->setValue(GrKesp::AbsStiff(*panel, groups[k], stiffeners[k]));
    else
      FTX_istiff[k]->clear();
  }
  FTX_Spacing->setValue(trans->Spac);
  // Sides are stored from 1 and buttons count from 0, so side 2 presses button 1, "Right".
  // sideClicked does the reverse.
  if (trans->Side == 1 || trans->Side == 2)
    SS_Side->setBtnValue(trans->Side - 1, true);

  // The materials of the ship; filled again only when the basic ship data
  // now hold another number of them.
  const int materials = state.Bsd.SdN[9];
  if (CB_Mat->count() != materials) {
    CB_Mat->clear();
    // Material numbers start at 1, so material m stands in row m - 1.
    for (int m = 1; m <= materials; ++m)
      CB_Mat->addItem(QString::fromStdString(FiBSD2000::GetMaterialName(m, state.Bsd)));
  }
  Outils::SetListIndex(*CB_typeConn, trans->TypeConn);
  // Material 3 selects row 2; materialClicked adds the 1 back.
  Outils::SetListIndex(*CB_Mat, trans->Mater - 1);
  ShowScantlingLine();
}

// Fills the type buttons, the four dimensions and the bracket length for the chosen line. It is
// called when the record, the line or the type changes, as each of them decides which boxes apply.
void FM_Trans::ShowScantlingLine()
{
  BusyFlagScope filling;
  const int line = CB_Scant->currentIndex() + 1;
  const TransStiffRecord* trans = currentTransverse(Kespin::currentPanel());
  if (!trans || line < 1 || line > 3)
    return;
  const ScantlingRecord& scant = trans->Scant[static_cast<std::size_t>(line)];
  const int button = transButtonOfType(scant.Type);
  SS_type->setBtnValue(button, true);

  // A flat or a bulb uses the two web boxes, an angle or a T bar all four, and a primary
  // supporting member none.
  const bool web = button != PrimaryMember;
  const bool flange = button == Angle || button == TBar;
  const float values[4] = {scant.hweb, scant.tweb, scant.hflan, scant.tflan};
  for (std::size_t i = 0; i < 4; ++i) {
    const bool enabled = i < 2 ? web : flange;
    Outils::EnableCombo(*FTX_Scant[i], enabled);
    // Only boxes that apply to the type receive the stored dimension.
    if (enabled)
      FTX_Scant[i]->setValue(values[i]);
  }
  // A primary supporting member has neither brackets nor material here.
  CB_Scant->setEnabled(web);
  CB_Mat->setEnabled(web);
  if (line == 1)
    FTX_Length->clear();
  else
    FTX_Length->setValue(trans->BrackLen[static_cast<std::size_t>(line)]);
}

// Swaps the controls by line alone, without reading the record. A bracket shows its length and
// hides material and connection, and its type cannot be bulb or primary supporting member.
void FM_Trans::showLineControls()
{
  const bool bracket = CB_Scant->currentIndex() != StiffenerLine;
  LB_Length->setVisible(bracket);
  FTX_Length->setVisible(bracket);
  LB_Mat->setVisible(!bracket);
  CB_Mat->setVisible(!bracket);
  fraC->setVisible(!bracket);
  SS_type->setBtnEnabled(Bulb, !bracket);
  SS_type->setBtnEnabled(PrimaryMember, !bracket);
}

void FM_Trans::lineChosen()
{
  if (Kespin::filling())
    return;
  const TransStiffRecord* trans = currentTransverse(Kespin::currentPanel());
  // A soft toe together with brackets needs the user's consent. Refusing returns to the stiffener
  // line, and the busy flag keeps that change of index from entering this method again.
  // connectionClicked asks the same question when the soft toe is chosen second.
  if (trans && trans->TypeConn == 1 && CB_Scant->currentIndex() != StiffenerLine && !Minul::SoftToeWithBracketsConfirmed()) {
    BusyFlagScope filling;
    CB_Scant->setCurrentIndex(StiffenerLine);
  }
  // Both calls follow whichever line now stands, the one chosen or the one returned to.
  showLineControls();
  ShowScantlingLine();
}

void FM_Trans::typeClicked(int button)
{
  // A button that is not pressed after the click is ignored, so releasing one does not write a
  // type.
  if (Kespin::filling() || button < 0 || button >= static_cast<int>(TransTypeOfButton.size()) || !SS_type->BtnValue(button))
    return;
  TransStiffRecord* trans = currentTransverse(Kespin::currentPanel());
  const int line = CB_Scant->currentIndex() + 1;
  if (!trans || line < 1 || line > 3)
    return;
  // The undo step is saved before the write, so that it holds the old state. The other handlers
  // keep this order too.
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(986));
  // The type is written to the chosen line only, so stiffener and brackets each keep their own;
  // button 4 stores type 6.
  trans->Scant[static_cast<std::size_t>(line)].Type = TransTypeOfButton[static_cast<std::size_t>(button)];
  // The new type may need other boxes: going from flat to angle brings in the two flange boxes.
  ShowScantlingLine();
}

void FM_Trans::connectionClicked()
{
  if (Kespin::filling())
    return;
  TransStiffRecord* trans = currentTransverse(Kespin::currentPanel());
  const int item = CB_typeConn->currentIndex();
  if (!trans || item < 0)
    return;
  // Entry 1 is "Soft Toe". The question comes only if at least one bracket has a length, and no
  // undo step is saved when the answer is no.
  if (item == 1 && (trans->BrackLen[2] != 0.0f || trans->BrackLen[3] != 0.0f) && !Minul::SoftToeWithBracketsConfirmed()) {
    // The stored connection stays, and shows again.
    BusyFlagScope filling;
    Outils::SetListIndex(*CB_typeConn, trans->TypeConn);
    return;
  }
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(986));
  trans->TypeConn = item;
}

// Sets limit i, 0 for the start and 1 for the end, to the typed node. A limit is held either as a
// node or as a stiffener, so accepting the node zeroes the stiffener fields and clears their box.
// Refused input changes nothing in the record and saves no undo step.
void FM_Trans::nodeChanged(int i)
{
  PanelRecord* panel = Kespin::currentPanel();
  TransStiffRecord* trans = currentTransverse(panel);
  if (!trans || i < 0 || i > 1)
    return;
  const auto k = static_cast<std::size_t>(i);
  MHyperShared::TraceMessage(0);
  SectionRecord& section = Kespin::state().Section;
  const std::int16_t p = section.CurPanel;
  const std::int16_t n = ZoneLimitInput::TypedNumber(*FTX_inode[k]);
  NodeRef ref;
  // NodeOnPanel both tests the typed number and delivers the reference stored below.
  if (!ZoneLimitInput::NodeOnPanel(section, n, p, ref)) {
    // The limit stays as stored and both its boxes show it again.
    BusyFlagScope filling;
    const std::int16_t storedNode = i == 0 ? trans->Inod1 : trans->Inod2;
    if (storedNode != 0)
      FTX_inode[k]->setValue(MCompute::AbsNode({i == 0 ? trans->Ipan1 : trans->Ipan2, storedNode}, section));
    else
      FTX_inode[k]->clear();
    const std::int16_t storedGroup = i == 0 ? trans->Igrp1 : trans->Igrp2;
    if (storedGroup != 0)
      FTX_istiff[k]->setValue(GrKesp::AbsStiff(*panel, storedGroup, i == 0 ? trans->Istf1 : trans->Istf2));
    else
      FTX_istiff[k]->clear();
    MHyperShared::TraceMessage(1056, {int(n), int(p), Outils::Trim(panel->Name)});
    return;
  }
  // Cleared only after the node is accepted, since a refusal has to show the stored stiffener.
  FTX_istiff[k]->clear();
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(986));
  (i == 0 ? trans->Ipan1 : trans->Ipan2) = ref.Ipan;
  (i == 0 ? trans->Inod1 : trans->Inod2) = ref.Inod;
  (i == 0 ? trans->Igrp1 : trans->Igrp2) = 0;
  (i == 0 ? trans->Istf1 : trans->Istf2) = 0;
  // Runs once all four fields agree, and before the redraw, so that the views are drawn after the
  // limits are recomputed.
  MCompute::ComputeZoneLimits(section, p, *trans, panel->CurTrans, DLL_GrKesp::GetResString(216));
  Mkespin::RefreshViews();
}

// The counterpart of nodeChanged: an accepted stiffener replaces the node of limit i.
void FM_Trans::stiffenerChanged(int i)
{
  PanelRecord* panel = Kespin::currentPanel();
  TransStiffRecord* trans = currentTransverse(panel);
  if (!trans || i < 0 || i > 1)
    return;
  const auto k = static_cast<std::size_t>(i);
  MHyperShared::TraceMessage(0);
  // Both start at 0, and a 0 left in either one after RelStiff counts as a refusal.
  std::int16_t group = 0, index = 0;
  GrKesp::RelStiff(ZoneLimitInput::TypedNumber(*FTX_istiff[k]), *panel, group, index);
  // References into the record: the refusal below reads the stored limit through them, and the
  // assignments after the undo step write it.
  std::int16_t& limitGroup = i == 0 ? trans->Igrp1 : trans->Igrp2;
  std::int16_t& limitIndex = i == 0 ? trans->Istf1 : trans->Istf2;
  // Only the stiffener box is put back, because the node box has not been touched yet.
  if (group == 0 || index == 0) {
    // The box shows the limit's stiffener again.
    BusyFlagScope filling;
    if (limitGroup != 0)
      FTX_istiff[k]->setValue(GrKesp::AbsStiff(*panel, limitGroup, limitIndex));
    else
      FTX_istiff[k]->clear();
    MHyperShared::TraceMessage(1029);
    return;
  }
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(986));
  FTX_inode[k]->clear();
  (i == 0 ? trans->Ipan1 : trans->Ipan2) = 0;
  (i == 0 ? trans->Inod1 : trans->Inod2) = 0;
  limitGroup = group;
  limitIndex = index;
  SectionRecord& section = Kespin::state().Section;
  MCompute::ComputeZoneLimits(section, section.CurPanel, *trans, panel->CurTrans, DLL_GrKesp::GetResString(216));
  Mkespin::RefreshViews();
}

void FM_Trans::spacingChanged()
{
  TransStiffRecord* trans = currentTransverse(Kespin::currentPanel());
  if (!trans)
    return;
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(986));
  // The value is stored in metres, as the caption says, and no limit is recomputed, since the
  // spacing does not move the ends of the zone.
  trans->Spac = static_cast<float>(FTX_Spacing->value());
}

void FM_Trans::sideClicked(int button)
{
  if (Kespin::filling() || button < 0 || button > 1)
    return;
  TransStiffRecord* trans = currentTransverse(Kespin::currentPanel());
  if (!trans)
    return;
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(986));
  // Button 0, "Left", stores side 1 and button 1, "Right", stores side 2.
  trans->Side = button + 1;
}

void FM_Trans::materialClicked()
{
  if (Kespin::filling())
    return;
  TransStiffRecord* trans = currentTransverse(Kespin::currentPanel());
  const int item = CB_Mat->currentIndex();
  // Emptying the combo leaves no current entry, index -1, which must not be stored as material 0.
  if (!trans || item < 0)
    return;
  MHyperShared::TraceMessage(0);
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(986));
  trans->Mater = static_cast<std::int16_t>(item + 1);
}

// Writes one dimension of the chosen line; box i is matched to its field by position.
void FM_Trans::scantChanged(int i)
{
  TransStiffRecord* trans = currentTransverse(Kespin::currentPanel());
  const int line = CB_Scant->currentIndex() + 1;
  if (!trans || i < 0 || i > 3 || line < 1 || line > 3)
    return;
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(986));
  ScantlingRecord& scant = trans->Scant[static_cast<std::size_t>(line)];
  float* const fields[4] = {&scant.hweb, &scant.tweb, &scant.hflan, &scant.tflan};
  *fields[i] = static_cast<float>(FTX_Scant[static_cast<std::size_t>(i)]->value());
}

void FM_Trans::lengthChanged()
{
  TransStiffRecord* trans = currentTransverse(Kespin::currentPanel());
  if (!trans)
    return;
  const int line = CB_Scant->currentIndex() + 1;
  if (line != 2 && line != 3) {
    // The box is hidden on the stiffener line.
    if (Kespin::state().DebugMode)
      Outils::MsgWarning("How can this happen?");
    return;
  }
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(986));
  trans->BrackLen[static_cast<std::size_t>(line)] = static_cast<float>(FTX_Length->value());
}

void FM_Trans::enterPressed()
{
  Outils::FocusNextControl(*this);
}

// Moves to the stiffening before or after the current one. Only the selection changes, so no undo
// step is saved.
void FM_Trans::stepClicked(int i)
{
  if (Kespin::filling())
    return;
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  // Button 0 gives -1 and button 1 gives +1: from stiffening 3 they lead to 2 and 4.
  const int index = panel->CurTrans + 2 * i - 1;
  // There is no wrapping around: a step past either end is ignored.
  if (index < 1 || index > panel->NTrans)
    return;
  // The new number has to be stored before the refresh, as the form is filled from the current
  // stiffening.
  panel->CurTrans = static_cast<std::int16_t>(index);
  CtrlPhg::RefreshTransverseForm();
  Mkespin::RefreshViews();
}

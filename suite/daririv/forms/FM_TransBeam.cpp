/*
 * Edits the model's library of beam models and the transverse beams of the current hold.
 * RefreshControls fills the lists and node boxes from the model; a typed or clicked node goes the
 * other way, through applyNodeBoxes and ReadNodeBoxes, after which program and window are
 * refreshed. The model's vectors are counted from 1 with entry 0 unused, while list rows count
 * from 0. Filling code holds a BusyFlagScope, and the handlers of the boxes and lists leave at
 * once while it is held, so that written values are not taken for input.
 */
#include "FM_TransBeam.h"

#include "BusyFlagScope.h"
#include "DaririvProgram.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "NamedControl.h"
#include "NumberField.h"
#include "OutilsForms.h"
#include "SuiteProgram.h"
#include "TorControls.h"
#include "TorModelMethods.h"
#include "Vbrt.h"
#include "WinPrompts.h"
#include "ZqInput.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The current hold, or null when CurrentHold is outside 1..upper bound. The pointer goes into
// Holds itself, so what is written through it changes the model.
DaririvHold* transBeamFormHold()
{
  DaririvModel& model = Daririv::program().Model;
  const int i = model.CurrentHold;
  if (i < 1 || i > SuiteList::upperBound(model.Holds))
    return nullptr;
  return &model.Holds[static_cast<std::size_t>(i)];
}

bool transBeamFormSectionLoaded(const DaririvHold& hold)
{
  // Entry 0 of Panels does not count, so a vector of size 1 holds no panel.
  return hold.Section.NPanels >= 1 && static_cast<int>(hold.Section.Panels.size()) > 1;
}

// The lines of a list, rewritten in place when their number is the same, so
// that the selection stays; the selected row is kept when it is still a line.
void transBeamFormSetLines(QListWidget& list, const QStringList& lines)
{
  // Read before the list may be cleared, because clearing drops the current row.
  const int row = list.currentRow();
  if (list.count() != lines.size())
    list.clear();
  for (int i = 0; i < lines.size(); ++i) {
    if (i < list.count()) {
      if (list.item(i)->text() != lines[i])
        list.item(i)->setText(lines[i]);
    } else {
      list.addItem(lines[i]);
    }
  }
  if (list.currentRow() != row)
    Outils::SetListIndex(list, row);
}

// A typed or clicked node number into a (panel, node) pair: 0 clears the
// pair, a number no node of the section bears leaves it as it was.
void transBeamFormReadNode(const ZqInput& box, NodeRef& pair, const SectionRecord& section)
{
  // An empty box says nothing about the node, so the stored pair stays; ShowNode relies on this.
  if (!box.hasValue())
    return;
  const double number = Vbrt::roundHalfEven(box.value());
  NodeRef found;
  // The lookup goes into a local pair first, so that a number matching no node cannot damage the
  // stored one.
  MCompute::RelNode(static_cast<std::int16_t>(number), found, section);
  if (number == 0.0 || (found.Ipan >= 1 && found.Inod >= 1))
    pair = found;
}

// The upper limit 32767 is the largest std::int16_t, the type transBeamFormReadNode casts the
// number to before its lookup.
ZqInput* transBeamFormNodeBox(QWidget* parent, const char* name, int index)
{
  // Whole node numbers only, never negative.
  ZqInput* box = indexed(NumberField::make(parent, name, 0.0, 32767.0, NumberField::Kind::Whole), name, index);
  box->setFormat("0");
  box->setMaximumWidth(80);
  return box;
}
} // namespace

namespace Daririv {

FM_TransBeam::FM_TransBeam(QWidget* parent) : TorObjectWindow(parent)
{
  setObjectName(QStringLiteral("FM_TransBeam"));
  auto* layout = new QVBoxLayout(this);
  LB_Title = named(new QLabel(QString::fromStdString(TorControls::ObjectKindName(TorControls::KindTransBeam)), this), "LB_Title");
  QFont bold = LB_Title->font();
  bold.setBold(true);
  LB_Title->setFont(bold);
  layout->addWidget(LB_Title);

  const char* frames[2] = {"&Beam models", "Beam in &Hold"};
  for (int k = 0; k < 2; ++k) {
    Frame1[k] = indexed(new QGroupBox(QString::fromLatin1(frames[k]), this), "Frame1", k);
    LI_Beam[k] = indexed(new QListWidget(Frame1[k]), "LI_Beam", k);
  }
  // At most six text lines high (3 + 3); the model list above takes the height left over, its
  // frame being the one widget added with a stretch.
  LI_Beam[1]->setMaximumHeight(LI_Beam[1]->fontMetrics().height() * (MaxBeamsInHold + 3));

  auto* modelLayout = new QVBoxLayout(Frame1[0]);
  modelLayout->addWidget(LI_Beam[0]);
  auto* modelButtons = new QHBoxLayout;
  const char* modelCaptions[3] = {"&Add", "&Edit", "&Delete"};
  for (int k = 0; k < 3; ++k) {
    BT_Model[k] = indexed(new QPushButton(QString::fromLatin1(modelCaptions[k]), Frame1[0]), "BT_Model", k);
    modelButtons->addWidget(BT_Model[k]);
  }
  modelLayout->addLayout(modelButtons);
  layout->addWidget(Frame1[0], 1);

  auto* setButtons = new QHBoxLayout;
  const char* setCaptions[2] = {"&>>", "&<<"};
  const char* setTips[2] = {"Put the selected beam model in the hold", "Remove the selected beam from the hold"};
  setButtons->addStretch();
  for (int k = 0; k < 2; ++k) {
    BT_Set[k] = indexed(new QPushButton(QString::fromLatin1(setCaptions[k]), this), "BT_Set", k);
    BT_Set[k]->setToolTip(QString::fromLatin1(setTips[k]));
    setButtons->addWidget(BT_Set[k]);
  }
  setButtons->addStretch();
  layout->addLayout(setButtons);

  auto* holdLayout = new QVBoxLayout(Frame1[1]);
  holdLayout->addWidget(LI_Beam[1]);
  // A caption too long for the window's column stands, wrapped, on lines
  // of its own above its box; a short one beside it.
  auto* grid = new QFormLayout;
  grid->setRowWrapPolicy(QFormLayout::WrapLongRows);
  const char* nodeCaptions[2] = {"&Start Node :", "End &Node :"};
  const char* pointCaptions[2] = {"&Point to calculate the elongation of the hatchway diagonal :",
                                  "Se&cond point to calculate the elongation :"};
  for (int k = 0; k < 2; ++k) {
    FTX_Node[k] = transBeamFormNodeBox(Frame1[1], "FTX_Node", k);
    LB_Node[k] = indexed(new QLabel(QString::fromLatin1(nodeCaptions[k]), Frame1[1]), "LB_Node", k);
    // The buddy lets the marked letter of the caption put the focus in the box.
    LB_Node[k]->setBuddy(FTX_Node[k]);
    grid->addRow(LB_Node[k], FTX_Node[k]);
  }
  for (int k = 0; k < 2; ++k) {
    FTX_Point[k] = transBeamFormNodeBox(Frame1[1], "FTX_Point", k);
    LB_Point[k] = indexed(new QLabel(QString::fromLatin1(pointCaptions[k]), Frame1[1]), "LB_Point", k);
    LB_Point[k]->setBuddy(FTX_Point[k]);
    LB_Point[k]->setWordWrap(true);
    grid->addRow(LB_Point[k]);
    grid->addRow(FTX_Point[k]);
  }
  holdLayout->addLayout(grid);
  layout->addWidget(Frame1[1]);

  for (ZqInput* box : {FTX_Node[0], FTX_Node[1], FTX_Point[0], FTX_Point[1]}) {
    box->installEventFilter(this);
    // ShowNode writes these same boxes; the busy test keeps a refresh from being applied to the
    // model as typed input.
    connect(box, &ZqInput::changed, this, [this] {
      if (!BusyFlagScope::busy())
        applyNodeBoxes();
    });
  }
  connect(BT_Model[0], &QPushButton::clicked, this, [this] {
    NewBeamModel();
    TorControls::RefreshAll();
  });
  // The refresh comes after the editor has closed, so that what was changed in it is shown.
  connect(BT_Model[1], &QPushButton::clicked, this, [this] {
    openBeamModel(SelectedModel());
    TorControls::RefreshAll();
  });
  connect(BT_Model[2], &QPushButton::clicked, this, [this] {
    DeleteBeamModel(SelectedModel());
    TorControls::RefreshAll();
  });
  connect(BT_Set[0], &QPushButton::clicked, this, &FM_TransBeam::SetBeamInHold);
  connect(BT_Set[1], &QPushButton::clicked, this, &FM_TransBeam::RemoveBeamFromHold);
  // This signal also comes when code sets the row, which is why both handlers test the busy flag.
  connect(LI_Beam[0], &QListWidget::currentRowChanged, this, &FM_TransBeam::modelClicked);
  connect(LI_Beam[1], &QListWidget::currentRowChanged, this, &FM_TransBeam::beamClicked);
}

int FM_TransBeam::SelectedModel() const
{
  // Row 0 is model 1, and no row (-1) gives 0. The check against the model covers a list that has
  // not been refilled yet.
  const int m = LI_Beam[0]->currentRow() + 1;
  return m >= 1 && m <= SuiteList::upperBound(program().Model.BeamModels) ? m : 0;
}

int FM_TransBeam::SelectedBeam() const
{
  const DaririvHold* hold = transBeamFormHold();
  const int j = LI_Beam[1]->currentRow() + 1;
  // The row means a beam only while the list shows the current hold: with the list filled for hold
  // 2 and hold 3 now current, the answer is 0 although a row is selected.
  return hold && myBeamListHold == program().Model.CurrentHold && j >= 1 && j <= SuiteList::upperBound(hold->TransBeams) ? j : 0;
}

void FM_TransBeam::RefreshControls()
{
  BusyFlagScope filling;
  DaririvModel& model = program().Model;
  if (SuiteList::upperBound(model.Holds) >= 1 && model.CurrentHold < 1)
    model.CurrentHold = 1;
  // The order matters: ShowBeamNodes and RefreshEnables read the selections that the two lists
  // have after filling.
  FillModelList();
  FillBeamList();
  ShowBeamNodes();
  RefreshEnables();
}

void FM_TransBeam::FillModelList()
{
  QStringList lines;
  for (int m = 1; m <= SuiteList::upperBound(program().Model.BeamModels); ++m)
    lines << QString::fromStdString(TorMethod::BeamLabel(m));
  transBeamFormSetLines(*LI_Beam[0], lines);
}

void FM_TransBeam::FillBeamList()
{
  // SetBeamInHold and RemoveBeamFromHold call this outside RefreshControls, so the flag is taken
  // here too.
  BusyFlagScope filling;
  const DaririvModel& model = program().Model;
  const DaririvHold* hold = transBeamFormHold();
  if (!hold) {
    LI_Beam[1]->clear();
    myBeamListHold = 0;
    return;
  }
  const int models = SuiteList::upperBound(model.BeamModels);
  QStringList lines;
  for (int j = 1; j <= SuiteList::upperBound(hold->TransBeams); ++j) {
    const int m = hold->TransBeams[static_cast<std::size_t>(j)].Model;
    // A beam whose model number is not in the library keeps a line, so that line j - 1 still
    // stands for beam j.
    lines << (m >= 1 && m <= models ? QString::fromStdString(TorMethod::BeamLabel(m)) : QStringLiteral("Deleted"));
  }
  // Another hold's beams start at the first one.
  if (myBeamListHold != model.CurrentHold)
    LI_Beam[1]->clear();
  myBeamListHold = model.CurrentHold;
  transBeamFormSetLines(*LI_Beam[1], lines);
  if (LI_Beam[1]->currentRow() < 0)
    Outils::SetListIndex(*LI_Beam[1], 0);
}

// AbsNode turns the pair into the number shown; RelNode in transBeamFormReadNode goes the other
// way.
void FM_TransBeam::ShowNode(ZqInput& box, const NodeRef& node, const SectionRecord& section)
{
  // A node the section does not bear shows empty, not as 0: storing the
  // boxes then leaves it as it is.
  const std::int16_t number = node.Ipan >= 1 && node.Inod >= 1 ? MCompute::AbsNode(node, section) : 0;
  if (number > 0)
    box.setValue(number);
  else
    box.clear();
}

void FM_TransBeam::ShowBeamNodes()
{
  const DaririvHold* hold = transBeamFormHold();
  if (!hold)
    return;
  const int j = SelectedBeam();
  // With no beam selected the two node boxes are not rewritten; RefreshEnables turns them off and
  // ReadNodeBoxes skips them.
  if (j >= 1) {
    const TransBeam& beam = hold->TransBeams[static_cast<std::size_t>(j)];
    ShowNode(*FTX_Node[0], beam.StartNode, hold->Section);
    ShowNode(*FTX_Node[1], beam.EndNode, hold->Section);
  }
  ShowNode(*FTX_Point[0], hold->ElongNode1, hold->Section);
  ShowNode(*FTX_Point[1], hold->ElongNode2, hold->Section);
}

void FM_TransBeam::RefreshEnables()
{
  DaririvModel& model = program().Model;
  const bool modelOK = SelectedModel() >= 1;
  BT_Model[0]->setEnabled(SuiteList::upperBound(model.BeamModels) < MaxBeamModels);
  BT_Model[1]->setEnabled(modelOK);
  BT_Model[2]->setEnabled(modelOK);
  if (SuiteList::upperBound(model.Holds) >= 1 && model.CurrentHold < 1)
    model.CurrentHold = 1;
  // Without a current hold these stay false: both hold buttons and the node boxes are turned off,
  // and the second boxes are hidden.
  bool loaded = false, beamOK = false, quasi = false, room = false;
  if (const DaririvHold* hold = transBeamFormHold()) {
    loaded = transBeamFormSectionLoaded(*hold);
    beamOK = loaded && SelectedBeam() >= 1;
    quasi = loaded && hold->Section.Main.SymFlag == 1;
    room = SuiteList::upperBound(hold->TransBeams) < MaxBeamsInHold;
  }
  BT_Set[0]->setEnabled(modelOK && loaded && room);
  BT_Set[1]->setEnabled(beamOK);
  Outils::EnableCombo(*FTX_Node[0], beamOK);
  Outils::EnableCombo(*FTX_Node[1], beamOK);
  // A symmetric section's beam ends on the centre line: one node is enough.
  FTX_Node[1]->setVisible(quasi);
  LB_Node[1]->setVisible(quasi);
  Outils::EnableCombo(*FTX_Point[0], loaded);
  FTX_Point[1]->setVisible(quasi);
  LB_Point[1]->setVisible(quasi);
}

// All four boxes are read, whichever of them changed. The beam's own pair is read only when a beam
// is selected.
void FM_TransBeam::ReadNodeBoxes()
{
  DaririvHold* hold = transBeamFormHold();
  if (!hold)
    return;
  const int j = SelectedBeam();
  if (j >= 1) {
    TransBeam& beam = hold->TransBeams[static_cast<std::size_t>(j)];
    transBeamFormReadNode(*FTX_Node[0], beam.StartNode, hold->Section);
    transBeamFormReadNode(*FTX_Node[1], beam.EndNode, hold->Section);
  }
  transBeamFormReadNode(*FTX_Point[0], hold->ElongNode1, hold->Section);
  transBeamFormReadNode(*FTX_Point[1], hold->ElongNode2, hold->Section);
}

void FM_TransBeam::applyNodeBoxes()
{
  if (!transBeamFormHold())
    return;
  // Recorded before the boxes reach the model, the same order as in the methods that add and
  // delete.
  TorControls::RecordChange("Hold Transverse Beam changes");
  ReadNodeBoxes();
  // The refresh checks the holds anew: only its messages are listed.
  MHyperShared::TraceMessage(0);
  TorControls::RefreshAll();
  // Where the typed number matched no node, this puts the stored node's number back in the box, or
  // empties it.
  RefreshControls();
}

void FM_TransBeam::ChangedNodeByClick(int absoluteNode)
{
  ZqInput* box = myLastNodeBox;
  // The second point box is hidden but not disabled when it does not apply, so both tests are
  // needed. Node 0 passes and clears the node, as a typed 0 does.
  if (!box || !box->isEnabled() || box->isHidden() || absoluteNode < 0)
    return;
  box->setValue(absoluteNode);
  applyNodeBoxes();
  box->setFocus(Qt::OtherFocusReason);
}

void FM_TransBeam::FocusHatchNode(int hatchNode)
{
  // Comes first because it settles which point boxes are enabled and visible, which the tests
  // below depend on.
  RefreshControls();
  if (hatchNode < 1 || hatchNode > static_cast<int>(FTX_Point.size()))
    return;
  ZqInput* box = FTX_Point[static_cast<std::size_t>(hatchNode - 1)];
  if (!box->isEnabled() || box->isHidden())
    return;
  box->setFocus(Qt::OtherFocusReason);
}

void FM_TransBeam::NewBeamModel()
{
  DaririvModel& model = program().Model;
  const int n = SuiteList::upperBound(model.BeamModels);
  if (n >= MaxBeamModels)
    return;
  TorControls::RecordChange("Beam Model creation");
  // Entry 0 is unused, hence + 2: with n = 0 the vector gets two entries and the new model is 1;
  // with n = 3 it gets five and the new model is 4.
  model.BeamModels.resize(static_cast<std::size_t>(n) + 2);
  RefreshControls();
  {
    // Row n is the new model n + 1, and it exists only after the refresh above. modelClicked does
    // nothing under the flag, so RefreshEnables is called directly.
    BusyFlagScope filling;
    Outils::SetListIndex(*LI_Beam[0], n);
    RefreshEnables();
  }
  openBeamModel(n + 1);
}

void FM_TransBeam::openBeamModel(int m)
{
  // SelectedModel gives 0 when nothing is selected, and that ends here.
  if (m < 1 || m > SuiteList::upperBound(program().Model.BeamModels) || !EditBeamModel)
    return;
  EditBeamModel(m);
}

void FM_TransBeam::DeleteBeamModel(int m)
{
  DaririvModel& model = program().Model;
  if (m >= 1 && m <= SuiteList::upperBound(model.BeamModels)) {
    const std::string question = "Are you sure to erase " + TorMethod::BeamLabel(m) + " ?";
    if (WinPrompts::message({question, SuiteProgram::state().Title, WinPrompts::Buttons::YesNo, WinPrompts::Icon::Question}) ==
        WinPrompts::Answer::Yes) {
      TorControls::RecordChange("Beam Model deletion");
      model.BeamModels.erase(model.BeamModels.begin() + m);
      // Only the unused entry 0 is left, so the vector is emptied: no models means no entries.
      if (model.BeamModels.size() == 1)
        model.BeamModels.clear();
      // The beams built on the model go with it; later models move up one.
      for (std::size_t h = 1; h < model.Holds.size(); ++h) {
        std::vector<TransBeam>& beams = model.Holds[h].TransBeams;
        for (std::size_t j = 1; j < beams.size(); ++j) {
          // Deleting model 2 turns the beams' numbers 1, 2, 3 into 1, 0, 2; the 0 marks a beam for
          // the removal below.
          if (beams[j].Model == m)
            beams[j].Model = 0;
          else if (beams[j].Model > m)
            --beams[j].Model;
        }
        // The removal starts after entry 0, which must stay whatever its Model is, or the
        // remaining beams would lose their numbering. The test keeps begin() + 1 valid.
        if (!beams.empty())
          beams.erase(std::remove_if(beams.begin() + 1, beams.end(), [](const TransBeam& beam) { return beam.Model == 0; }), beams.end());
        if (beams.size() == 1)
          beams.clear();
      }
    }
  }
  RefreshControls();
  {
    BusyFlagScope filling;
    // Row m - 2 is the model before the deleted one: deleting model 3 selects row 1, model 2.
    Outils::SetListIndex(*LI_Beam[0], m - 2);
    RefreshEnables();
  }
}

void FM_TransBeam::SetBeamInHold()
{
  DaririvHold* hold = transBeamFormHold();
  const int m = SelectedModel();
  // The same conditions that enable the button in RefreshEnables, tested again before anything is
  // recorded.
  if (!hold || m < 1 || !transBeamFormSectionLoaded(*hold) || SuiteList::upperBound(hold->TransBeams) >= MaxBeamsInHold)
    return;
  TorControls::RecordChange("Set Beam in hold");
  const int n = SuiteList::upperBound(hold->TransBeams) + 1;
  hold->TransBeams.resize(static_cast<std::size_t>(n) + 1);
  hold->TransBeams[static_cast<std::size_t>(n)].Model = static_cast<std::int16_t>(m);
  // The new beam needs its line in the list before it can be selected.
  FillBeamList();
  {
    BusyFlagScope filling;
    Outils::SetListIndex(*LI_Beam[1], n - 1);
    ShowBeamNodes();
    RefreshEnables();
  }
  // The refresh checks the hold: the new beam has no start node yet.
  MHyperShared::TraceMessage(0);
  TorControls::RefreshAll();
  RefreshControls();
}

void FM_TransBeam::RemoveBeamFromHold()
{
  DaririvHold* hold = transBeamFormHold();
  const int j = SelectedBeam();
  if (hold && j >= 1) {
    TorControls::RecordChange("Removing Beam in Hold");
    hold->TransBeams.erase(hold->TransBeams.begin() + j);
    if (hold->TransBeams.size() == 1)
      hold->TransBeams.clear();
  }
  FillBeamList();
  {
    BusyFlagScope filling;
    // Removing beam 3 selects row 1, beam 2.
    Outils::SetListIndex(*LI_Beam[1], j - 2);
    RefreshEnables();
  }
  TorControls::RefreshAll();
  RefreshControls();
}

void FM_TransBeam::modelClicked(int)
{
  if (BusyFlagScope::busy())
    return;
  // Another model changes only which buttons can be used; neither the boxes nor the drawing depend
  // on it.
  RefreshEnables();
}

void FM_TransBeam::beamClicked(int)
{
  if (BusyFlagScope::busy())
    return;
  {
    // The boxes are about to take another beam's nodes; without the flag their changed signal
    // would store them as typed.
    BusyFlagScope filling;
    RefreshEnables();
    ShowBeamNodes();
  }
  // The drawing shows the selected beam.
  TorControls::RefreshAll();
}

ZqInput* FM_TransBeam::nodeBox(QObject* watched) const
{
  for (ZqInput* box : {FTX_Node[0], FTX_Node[1], FTX_Point[0], FTX_Point[1]})
    if (watched == box)
      return box;
  return nullptr;
}

bool FM_TransBeam::eventFilter(QObject* watched, QEvent* event)
{
  if (ZqInput* box = nodeBox(watched)) {
    if (event->type() == QEvent::FocusIn) {
      // Kept when the focus leaves, so that ChangedNodeByClick still finds the box after a click
      // elsewhere.
      myLastNodeBox = box;
      if (OnNodePointer)
        OnNodePointer(true);
    } else if (event->type() == QEvent::FocusOut) {
      if (OnNodePointer)
        OnNodePointer(false);
    }
  }
  // Focus changes are only watched here; the base class decides whether an event is filtered.
  return TorObjectWindow::eventFilter(watched, event);
}

} // namespace Daririv

void Daririv::FM_TransBeam::SelectItem(int item)
{
  QListWidget* list = LI_Beam[1];
  // No busy flag is taken here, so a changed row reaches beamClicked, which updates the boxes and
  // the drawing. An item outside the list is ignored.
  if (item >= 1 && item <= list->count())
    list->setCurrentRow(item - 1);
}

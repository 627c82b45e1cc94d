/*
 * Connects the controls of a stress window to one program-wide state, and holds the helpers that
 * step through a section's elements and evaluate their stresses. ChooseSection loads a section,
 * Run computes it, and the selection methods then change only the load case, component, panel or
 * element within that state. They share one closing sequence: RefreshControls brings the widgets
 * and the drawing record in line with the state, then Redraw repaints from it. A new section or
 * abscissa discards the earlier run first, so that old stresses are not shown against new input.
 */
#include "FM_ShearResult.h"

#include "DaririvProgram.h"
#include "DatabaseError.h"
#include "FIBulbData.h"
#include "FIke2.h"
#include "GrKespDraw.h"
#include "GrKesp_Geometry.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "TorControls.h"
#include "TorPrint.h"
#include "ZqInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace Daririv {

ShearResultState& shearResults()
{
  // Created on the first call and kept until the program ends, so a window opened later finds the
  // earlier section, selection and results.
  static ShearResultState state;
  return state;
}

void ForgetShearResults()
{
  ShearResultState& s = shearResults();
  // The data must be marked invalid before the drawing is refilled, since the drawing is made from
  // it. The section, its item number, the abscissa and the chosen component and panel are kept, so
  // the same case can be run again.
  s.Data.Valid = false;
  FillShearDrawing(s.Data, s.Drawing);
  program().Model.StressesComputed = SuiteFalse;
}

float StressDiagramLength(const SectionRecord& section, float appearance)
{
  // A twentieth of the section at the appearance factor 1: clear of the
  // plating without hiding the section.
  constexpr float ShareOfSection = 0.05f;
  // A negative appearance counts as 0 and gives no length. A section 40 m wide and 20 m high at
  // appearance 1.5 gives 0.05 * 40 * 1.5 = 3 m.
  return ShareOfSection * std::max(section.DrawWidth, section.DrawHeight) * std::max(0.0f, appearance);
}

bool IsInHolds(const DaririvModel& model, float x)
{
  // Entry 0 is not a hold, so the search starts at 1. The ends of a hold may be stored in either
  // order: one from 30 to 10 accepts 9.999 to 30.001. Without holds the answer is false.
  for (std::size_t h = 1; h < model.Holds.size(); ++h) {
    const float a = std::min(model.Holds[h].Xst, model.Holds[h].Xend) - 0.001f;
    const float b = std::max(model.Holds[h].Xst, model.Holds[h].Xend) + 0.001f;
    if (x >= a && x <= b)
      return true;
  }
  return false;
}

int StepOccurrence(const OccurrenceList& list, int current, int direction)
{
  const int last = static_cast<int>(list.size()) - 1;
  // Stepping needs an entry at index 2 or above; a shorter list leaves the position unchanged.
  if (last < 2)
    return current;
  int c = current;
  // The limit ends the search in a list without a shear element, where the wrapping would go on
  // forever; the index reached last is then returned. With a last index of 5, a step of +1 from 5
  // goes to 2, and a step of -1 from 2 goes to 5.
  for (int steps = 0; steps < 1001; ++steps) {
    c += direction;
    if (c > last)
      c = 2;
    if (c < 2)
      c = last;
    if (CShear::IsShearElement(list[static_cast<std::size_t>(c)]))
      break;
  }
  return c;
}

ElementStresses StressesAt(const ShearResultState& state, int panel, int current)
{
  ElementStresses out;
  const ShearSectionData& data = state.Data;
  // Panel 0 stands for all panels and has no element of its own, so it gets zeros, as does a
  // number beyond either list. The occurrences and the section's panels are separate lists and
  // both are checked before they are indexed.
  if (panel < 1 || panel >= static_cast<int>(data.Occurrences.size()) || panel >= static_cast<int>(state.ShearSection.Panels.size()))
    return out;
  const OccurrenceList& list = data.Occurrences[static_cast<std::size_t>(panel)];
  if (current < 1 || current >= static_cast<int>(list.size()))
    return out;
  const int p = CShear::PreviousShearElement(list, current);
  const OccurrenceRecord& c = list[static_cast<std::size_t>(current)];
  out.From = list[static_cast<std::size_t>(p)].S;
  out.To = c.S;
  // Getting the same index back means there is no earlier shear element. The range then has no
  // length, From and To being equal, and the stresses stay 0.
  if (p == current)
    return out;
  // A strake without a result record carries nothing rather than a stray value.
  const float factor = StressFactor(data, state.ShearSection, static_cast<std::size_t>(panel), c);
  // The load case is written into a copy at the moment of asking. Another case therefore gives new
  // values without another run, and the drawing's own record is left as it was.
  HullGirderResults globals = state.Drawing.HullGirder;
  globals.TypeCode = data.LoadCase;
  // The two ends are read from different occurrences: the start from the earlier one with side
  // argument 1, the end from the current one with 0. Exchanging the arguments would read the wrong
  // side wherever the two sides differ.
  out.Start = OccurrenceStress(list[static_cast<std::size_t>(p)], state.ShearComponent, 1, globals, factor);
  out.End = OccurrenceStress(c, state.ShearComponent, 0, globals, factor);
  return out;
}

std::optional<StressRange> DiagramStressRange(const ShearResultState& state)
{
  const ShearSectionData& data = state.Data;
  if (!data.Valid)
    return std::nullopt;
  std::optional<StressRange> range;
  // Both lists are used from index 1, so the last usable panel is the smaller size less one: sizes
  // 4 and 3 give panels 1 and 2. The sizes are made int first, because an empty list must give -1
  // and skip the loop, where an unsigned 0 - 1 would wrap to a huge count.
  const int panels = std::min<int>(int(data.Occurrences.size()), int(state.ShearSection.Panels.size())) - 1;
  for (int p = 1; p <= panels; ++p) {
    if (state.CurrentPanel != 0 && p != state.CurrentPanel)
      continue;
    const OccurrenceList& list = data.Occurrences[static_cast<std::size_t>(p)];
    for (int c = 2; c < int(list.size()); ++c) {
      if (!CShear::IsShearElement(list[static_cast<std::size_t>(c)]))
        continue;
      const ElementStresses e = StressesAt(state, p, c);
      for (const double v : {e.Start, e.End}) {
        // The first value sets both limits. Starting from 0 instead would stretch a range of
        // purely negative or purely positive stresses to include 0.
        if (!range)
          range = StressRange{v, v};
        range->Smallest = std::min(range->Smallest, v);
        range->Largest = std::max(range->Largest, v);
      }
    }
  }
  return range;
}

QString FM_ShearResult::DisplayLabel(int component)
{
  return component == 10 || component == 11 ? QStringLiteral("Shear") : component == 12 ? QStringLiteral("Warping") : QString();
}

QString FM_ShearResult::InducedString(int component)
{
  switch (component) {
  case 10:
    return QStringLiteral("Horizontal shear force");
  case 11:
    return QStringLiteral("Total internal torque");
  case 12:
    return QStringLiteral("Warping Moment");
  default:
    return {};
  }
}

QString FM_ShearResult::WaveCaseString(int waveCase)
{
  switch (waveCase) {
  case 1:
    return QStringLiteral("Wave 60 deg.");
  case 2:
    return QStringLiteral("Wave 120 deg.");
  case 3:
    return QStringLiteral("Non uniform distribution of cargo (containers)");
  default:
    return {};
  }
}

QString FM_ShearResult::InducingQuantityText(int component, const TorsionBlock& globals, int loadCase)
{
  return TorPrint::LoadComponentText(component, globals, loadCase);
}

FM_ShearResult::FM_ShearResult(QWidget* parent) : TorObjectWindow(parent)
{
  auto* grid = new QGridLayout(this);
  LB_Title = new QLabel(this);
  LB_Title->setObjectName(QStringLiteral("LB_Title"));
  grid->addWidget(LB_Title, 0, 0, 1, 4);

  PAN_Section = new QGroupBox(QStringLiteral("&Section"), this);
  auto* sg = new QGridLayout(PAN_Section);
  CB_Section = new QComboBox(PAN_Section);
  BT_Run = new QPushButton(QStringLiteral("&Run"), PAN_Section);
  LB_X[0] = new QLabel(QStringLiteral("at &X ="), PAN_Section);
  FTX_X = new ZqInput(PAN_Section);
  FTX_X->setFormat("0.000");
  // A section's abscissa, of either sign; one outside the holds is said
  // beside it ("X is not in holds") and computes nothing.
  FTX_X->setRule(NumberRule::anySign());
  LB_X[0]->setBuddy(FTX_X);
  LB_X[1] = new QLabel(PAN_Section);
  sg->addWidget(CB_Section, 0, 0, 1, 3);
  sg->addWidget(BT_Run, 0, 3);
  sg->addWidget(LB_X[0], 1, 0);
  sg->addWidget(FTX_X, 1, 1);
  sg->addWidget(LB_X[1], 1, 2, 1, 2);
  LB_RunState = new QLabel(PAN_Section);
  LB_RunState->setObjectName(QStringLiteral("LB_RunState"));
  LB_RunState->setWordWrap(true);
  sg->addWidget(LB_RunState, 2, 0, 1, 4);
  grid->addWidget(PAN_Section, 1, 0, 1, 4);

  PIC_Shear = new QWidget(this);
  auto* pg = new QGridLayout(PIC_Shear);
  pg->setContentsMargins(0, 0, 0, 0);
  auto* caseLabel = new QLabel(QStringLiteral("&Case :"), PIC_Shear);
  CB_Case = new QComboBox(PIC_Shear);
  caseLabel->setBuddy(CB_Case);
  auto* panelLabel = new QLabel(QStringLiteral("&Panel :"), PIC_Shear);
  CB_Panel = new QComboBox(PIC_Shear);
  panelLabel->setBuddy(CB_Panel);
  OP_AllPanels = new QCheckBox(QStringLiteral("&All panels display"), PIC_Shear);
  BT_Move[0] = new QPushButton(QStringLiteral("&<"), PIC_Shear);
  BT_Move[1] = new QPushButton(QStringLiteral("&>"), PIC_Shear);
  LB_Current = new QLabel(PIC_Shear);
  pg->addWidget(caseLabel, 0, 0);
  pg->addWidget(CB_Case, 0, 1, 1, 3);
  pg->addWidget(panelLabel, 1, 0);
  pg->addWidget(CB_Panel, 1, 1, 1, 3);
  pg->addWidget(OP_AllPanels, 2, 0, 1, 4);
  pg->addWidget(BT_Move[0], 3, 0);
  pg->addWidget(LB_Current, 3, 1, 1, 2);
  pg->addWidget(BT_Move[1], 3, 3);
  const std::array<const char*, 2> ends{"Start", "End"};
  for (int i = 0; i < 2; ++i) {
    TXT_Gen[static_cast<std::size_t>(i)] = new QLineEdit(PIC_Shear);
    TXT_Gen[static_cast<std::size_t>(i)]->setReadOnly(true);
    pg->addWidget(new QLabel(QString::fromLatin1(ends[static_cast<std::size_t>(i)]), PIC_Shear), 4 + i, 0);
    pg->addWidget(TXT_Gen[static_cast<std::size_t>(i)], 4 + i, 1, 1, 2);
    pg->addWidget(new QLabel(QStringLiteral("N / mm²"), PIC_Shear), 4 + i, 3);
  }
  auto* scrollLabel = new QLabel(QStringLiteral("App&earance :"), PIC_Shear);
  HScroll1 = new QScrollBar(Qt::Horizontal, PIC_Shear);
  // The bar holds hundredths of the appearance factor, so its range stands for 0.01 to 10.00 and a
  // factor of 1 sits at position 100.
  HScroll1->setRange(1, 1000);
  scrollLabel->setBuddy(HScroll1);
  pg->addWidget(scrollLabel, 6, 0);
  pg->addWidget(HScroll1, 6, 1, 1, 3);
  grid->addWidget(PIC_Shear, 2, 0, 1, 4);

  PAN_Shear = new QGroupBox(QStringLiteral("&Display"), this);
  auto* dg = new QGridLayout(PAN_Shear);
  CB_Shear = new QComboBox(PAN_Shear);
  LB_Display[0] = new QLabel(QStringLiteral("Shear stress"), PAN_Shear);
  LB_Display[1] = new QLabel(QStringLiteral("Value ="), PAN_Shear);
  LB_Display[2] = new QLabel(PAN_Shear);
  dg->addWidget(LB_Display[0], 0, 0, 1, 2);
  dg->addWidget(CB_Shear, 1, 0, 1, 2);
  dg->addWidget(LB_Display[1], 2, 0);
  dg->addWidget(LB_Display[2], 2, 1);
  grid->addWidget(PAN_Shear, 3, 0, 1, 4);
  grid->setRowStretch(4, 1);

  ShearResultState& s = shearResults();
  for (int c = 10; c <= 12; ++c)
    CB_Shear->addItem(InducedString(c));
  const DaririvModel& model = program().Model;
  // The item number is stored as the entry's data, so ChooseSection receives the database item and
  // not the position in the list. Entry 0 of the sections is skipped.
  for (std::size_t i = 1; i < model.DatabaseSections.size(); ++i)
    // Named by its item number, as the hold editor names it.
    CB_Section->addItem(QString::number(model.DatabaseSections[i].Item) + QStringLiteral(" - ") +
                            QString::fromStdString(model.DatabaseSections[i].Name),
                        int(model.DatabaseSections[i].Item));
  CB_Section->setCurrentIndex(-1);
  // The initial values are set before the signals are connected, so filling the window does not
  // start a redraw.
  HScroll1->setValue(int(std::lround(s.ShearScale * 100.0f)));
  for (int c = 1; c <= 3; ++c)
    CB_Case->addItem(WaveCaseString(c));
  CB_Case->setCurrentIndex(std::clamp(int(s.Data.LoadCase) - 1, 0, 2));

  // The combo boxes are connected through activated, which Qt emits for a choice by the user and
  // not for setCurrentIndex. RefreshControls can therefore set them without starting another
  // selection.
  connect(CB_Section, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
    if (!myInRefresh && index >= 0)
      ChooseSection(CB_Section->itemData(index).toInt());
  });
  connect(FTX_X, &ZqInput::changed, this, [this]() { SetX(float(FTX_X->value())); });
  connect(BT_Run, &QPushButton::clicked, this, [this]() { Run(); });
  connect(CB_Case, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { SelectCase(i); });
  connect(CB_Shear, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { SelectComponent(i); });
  connect(CB_Panel, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { SelectPanel(i); });
  connect(OP_AllPanels, &QCheckBox::clicked, this, [this](bool on) { SetAllPanels(on); });
  connect(BT_Move[0], &QPushButton::clicked, this, [this]() { Move(-1); });
  connect(BT_Move[1], &QPushButton::clicked, this, [this]() { Move(+1); });
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    if (myInRefresh)
      return;
    shearResults().ShearScale = float(v) / 100.0f;
    Redraw();
  });
  // A window opened again shows the section chosen earlier without reading it again. If the item
  // is no longer listed, findData returns -1 and the box shows no choice.
  if (s.SectionItem > 0) {
    const int index = CB_Section->findData(s.SectionItem);
    CB_Section->setCurrentIndex(index);
  }
  RefreshControls();
}

void FM_ShearResult::Redraw()
{
  TorControls::RedrawShip();
}

void FM_ShearResult::ChooseSection(int item)
{
  ShearResultState& s = shearResults();
  if (item <= 0)
    return;
  // The old results go before the section is replaced, because they were computed for the old one
  // and its panels.
  ForgetShearResults();
  ProgramState& state = program();
  SectionRecord read;
  try {
    // The section is read into a local record, so the shared one stays whole while the database is
    // being read.
    bool quiet = true;
    FIke2::ReadSection(state.DatabasePath, item, read, true, quiet);
  } catch (const DatabaseError& failure) {
    MHyperShared::TraceMessage(std::string(failure.what()));
    // A failed read may have filled part of the record, so it is replaced by an empty one. The
    // item number is still stored below, and the window goes on to show the state of the empty
    // section.
    read = SectionRecord{};
  }
  s.ShearSection = std::move(read);
  s.SectionItem = item;
  // The former panel number may not exist in the new section, so the display goes back to all
  // panels.
  s.CurrentPanel = 0;
  // Only a section with panels is computed and brings its own abscissa; otherwise the abscissa
  // entered before stays.
  if (s.ShearSection.NPanels >= 1) {
    MCompute::ComputeSection(s.ShearSection, state.Bsd);
    GrKesp::QuickCompute(s.ShearSection, ViewOptions{});
    s.ShearX = s.ShearSection.Main.SectX;
    FTX_X->setValue(double(s.ShearX));
  }
  RefreshControls();
  Redraw();
}

void FM_ShearResult::SetX(float x)
{
  ShearResultState& s = shearResults();
  // Results hold for the abscissa they were run at, so any new value discards them, even one
  // outside the holds. The section itself is kept and need not be read again.
  ForgetShearResults();
  s.ShearX = x;
  RefreshControls();
  Redraw();
}

void FM_ShearResult::UpdateRunState()
{
  const ShearResultState& s = shearResults();
  const bool panels = s.ShearSection.NPanels >= 1;
  // The abscissa is tested only when there are panels. A section without panels is thus reported
  // as missing data, even if X lies outside the holds as well.
  const bool ready = panels && IsInHolds(program().Model, s.ShearX);
  myRunState = ready    ? QStringLiteral("Click Run to start Shear Stress Computation")
               : panels ? QStringLiteral("X is not in holds")
                        : QStringLiteral("No Vandrel Hull section data");
  CB_Section->setToolTip(myRunState);
  PAN_Section->setToolTip(myRunState);
  BT_Run->setToolTip(myRunState);
  LB_RunState->setText(myRunState);
  BT_Run->setEnabled(ready);
  // Valid data alone does not open the result controls: the section and abscissa must also still
  // allow a run.
  const bool results = ready && s.Data.Valid;
  PAN_Shear->setEnabled(results);
  PIC_Shear->setEnabled(results);
}

bool FM_ShearResult::Run()
{
  ShearResultState& s = shearResults();
  ProgramState& state = program();
  // Qt stacks override cursors, so this call needs its matching restoreOverrideCursor at the end,
  // on success and on failure.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The bulb table is loaded afresh for each run, so a changed BulbFolder takes effect with the
  // next one.
  BulbTable bulbs;
  if (BulbFolder.empty())
    FIBulbData::LoadBulbData(bulbs, state.Bsd);
  else
    FIBulbData::LoadBulbData(bulbs, state.Bsd, BulbFolder);
  const bool ok = ShearSectionRun(state.Bsd, s.ShearSection, state.Model.TorResults, s.ShearX, bulbs, s.Data, s.Drawing);
  // Only a successful run marks the model's stresses as computed and selects a panel: the first,
  // or 0 for a section without panels. After a failure the selection stays, and the window and
  // drawing are still brought up to date.
  if (ok) {
    s.CurrentPanel = std::min<int>(s.ShearSection.NPanels, 1);
    state.Model.StressesComputed = SuiteTrue;
  }
  RefreshControls();
  Redraw();
  QApplication::restoreOverrideCursor();
  return ok;
}

void FM_ShearResult::RefreshControls()
{
  // Filling the controls below can emit their signals. The handlers that test this flag return
  // while it is set, so they do not take these updates for input by the user and refresh again.
  myInRefresh = true;
  ShearResultState& s = shearResults();
  LB_Title->setText(QString::fromStdString(TorControls::ObjectKindName(TorControls::KindStresses)));
  UpdateRunState();
  // The abscissa of the stresses shown: that of the last run, or before one
  // the section's own.
  if (s.Data.Valid)
    LB_X[1]->setText(QStringLiteral("X = ") + QString::number(double(s.ShearX), 'f', 3) + QStringLiteral(" m"));
  else if (s.ShearSection.NPanels >= 1)
    LB_X[1]->setText(QStringLiteral("X = ") + QString::number(double(s.ShearSection.Main.SectX), 'f', 3) + QStringLiteral(" m"));
  else
    LB_X[1]->clear();
  // Components 10 to 12 map to entries 0 to 2, and load cases 1 to 3 likewise. The clamp keeps a
  // value outside these ranges from leaving the box without a choice.
  CB_Shear->setCurrentIndex(std::clamp(s.ShearComponent - 10, 0, 2));
  CB_Case->setCurrentIndex(std::clamp(int(s.Data.LoadCase) - 1, 0, 2));
  CB_Panel->clear();
  for (int i = 1; i <= s.ShearSection.NPanels && i < int(s.ShearSection.Panels.size()); ++i)
    CB_Panel->addItem(QString::number(i) + QStringLiteral(" - ") +
                      QString::fromStdString(s.ShearSection.Panels[static_cast<std::size_t>(i)].Name));
  // The list was rebuilt, so the choice has to be set again. Panel 0 becomes index -1, which shows
  // no entry while all panels are displayed.
  CB_Panel->setCurrentIndex(s.CurrentPanel - 1);
  // Values only from a valid run: after a new torsion calculation, or any
  // change, the former stresses are gone from the window too.
  if (s.CurrentPanel == 0 || s.ShearSection.NPanels < 1 || !s.Data.Valid) {
    OP_AllPanels->setChecked(s.CurrentPanel == 0 || s.ShearSection.NPanels < 1);
    TXT_Gen[0]->clear();
    TXT_Gen[1]->clear();
    LB_Current->clear();
  } else {
    OP_AllPanels->setChecked(false);
    const std::size_t p = static_cast<std::size_t>(s.CurrentPanel);
    if (p < s.Data.Occurrences.size() && p < s.Data.Current.size()) {
      // An element needs an earlier one to start from, so a position of 0 or 1 is raised to 2. It
      // is written back, so that the next Move starts from the element whose values are shown.
      const int c = std::max<int>(s.Data.Current[p], 2);
      s.Data.Current[p] = static_cast<std::int16_t>(c);
      const ElementStresses e = StressesAt(s, s.CurrentPanel, c);
      TXT_Gen[0]->setText(QString::number(e.Start, 'f', 3));
      TXT_Gen[1]->setText(QString::number(e.End, 'f', 3));
      LB_Current->setText(QStringLiteral("s = ") + QString::number(double(e.From), 'f', 3) + QStringLiteral(" to ") +
                          QString::number(double(e.To), 'f', 3));
    }
  }
  LB_Display[0]->setText(DisplayLabel(s.ShearComponent) + QStringLiteral(" stress induced by :"));
  if (s.Data.Valid)
    LB_Display[2]->setText(InducingQuantityText(s.ShearComponent, s.Data.GlobalsAtX, s.Data.LoadCase));
  else
    LB_Display[2]->clear();
  // The drawing record is refilled at each refresh, because the load case or the current element
  // may have changed. Callers therefore run RefreshControls before Redraw; the other way round the
  // ship would be painted from the former record.
  FillShearDrawing(s.Data, s.Drawing);
  myInRefresh = false;
}

void FM_ShearResult::SelectCase(int index)
{
  if (myInRefresh || index < 0 || index > 2)
    return;
  // The entry's index plus one is the load case, so entry 2 is case 3. The stresses are evaluated
  // for the case when they are read, so no new run is needed.
  shearResults().Data.LoadCase = static_cast<std::int16_t>(index + 1);
  RefreshControls();
  Redraw();
}

void FM_ShearResult::SelectComponent(int index)
{
  if (myInRefresh || index < 0 || index > 2)
    return;
  ShearResultState& s = shearResults();
  // Choosing the component already shown changes nothing, so the refresh and the redraw are
  // spared.
  if (s.ShearComponent == 10 + index)
    return;
  s.ShearComponent = 10 + index;
  RefreshControls();
  Redraw();
}

void FM_ShearResult::SelectPanel(int index)
{
  if (myInRefresh || index < 0)
    return;
  ShearResultState& s = shearResults();
  s.CurrentPanel = index + 1;
  const std::size_t p = static_cast<std::size_t>(s.CurrentPanel);
  // A position of 0 means that this panel has not been visited. Starting at 1 and moving by +1
  // tries index 2 first and goes on to the next shear element if 2 is not one. Move refreshes and
  // redraws itself, hence the return. A panel visited before keeps its position.
  if (p < s.Data.Current.size() && s.Data.Current[p] == 0) {
    s.Data.Current[p] = 1;
    Move(+1);
    return;
  }
  RefreshControls();
  Redraw();
}

void FM_ShearResult::SetAllPanels(bool all)
{
  if (myInRefresh)
    return;
  // Clearing the box needs some panel to show and takes the first, not the one shown before all
  // panels were chosen.
  shearResults().CurrentPanel = all ? 0 : 1;
  RefreshControls();
  Redraw();
}

void FM_ShearResult::Move(int direction)
{
  ShearResultState& s = shearResults();
  const std::size_t p = static_cast<std::size_t>(s.CurrentPanel);
  // While all panels are displayed there is no current element to step from, so the buttons have
  // no effect.
  if (s.CurrentPanel < 1 || p >= s.Data.Occurrences.size() || p >= s.Data.Current.size())
    return;
  // Each panel has its own entry in Current, so stepping in one leaves the positions in the others
  // unchanged.
  s.Data.Current[p] = static_cast<std::int16_t>(StepOccurrence(s.Data.Occurrences[p], s.Data.Current[p], direction));
  RefreshControls();
  Redraw();
}

} // namespace Daririv

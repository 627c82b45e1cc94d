// The run dialog's controls, its opening state and the rules that tie its
// check boxes together. The compute and reassessment buttons are in
// FM_Prerun_Compute.cpp.
#include "FM_Prerun.h"

#include "KespulState.h"
#include "MHyperSharedForms.h"
#include "NamedControl.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>

namespace {
QString prerunControlName(const char* name, int i)
{
  // The base name and the index are joined by an underscore, so "OP_HGS" and 2 give the object
  // name "OP_HGS_2".
  return QString::fromLatin1("%1_%2").arg(QLatin1String(name)).arg(i);
}

// The widget passed in comes back, so a control can be created, named and stored in its array slot
// in one expression. It has no parent yet; the layout it is added to later gives it one.
template <class Widget> Widget* prerunIndexed(Widget* widget, const char* name, int i)
{
  widget->setObjectName(prerunControlName(name, i));
  return widget;
}

// Blanks between "Hull girder loads" and what that check covers.
QString prerunHullGirderLoadsCaption()
{
  return QStringLiteral("&Hull girder loads") + QString(23, QLatin1Char(' ')) + QStringLiteral("Check of section modulus and inertia");
}

// The handlers call this on each other's boxes. A box that already has the value emits nothing,
// and that is where a cascade ends: ticking plating ticks the hull girder loads, which tick the
// geometric properties, whose handler does nothing on a tick.
void setPrerunBox(QCheckBox* box, bool v)
{
  box->setChecked(v); // toggled, and so the handler, only on a change
}
} // namespace

FM_Prerun::FM_Prerun(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_Prerun");
  setWindowTitle(tr("Compute section"));
  setModal(true);
  // The controls and their connections must exist before load, which fills them and counts on the
  // handlers to bring dependent boxes into line.
  buildControls();
  load();
}

FM_Prerun::~FM_Prerun() = default;

// Controls are made without a parent and become children of the dialog when their layouts are
// installed, so Qt deletes them with it. The connections come last, when each control a handler
// may reach has been created.
void FM_Prerun::buildControls()
{
  LB_RuleEdition = named(new QLabel, "LB_RuleEdition");
  LB_Corroded = {prerunIndexed(new QLabel(tr("As built section")), "LB_Corroded", 0), prerunIndexed(new QLabel(tr("Corroded section")), "LB_Corroded", 1)};
  for (QLabel* label : LB_Corroded) {
    label->setAlignment(Qt::AlignCenter);
    // A label paints its palette's background only with this switched on.
    label->setAutoFillBackground(true);
    label->setMargin(3);
  }

  // The reassessment panel.
  Pan_Reassess = named(new QGroupBox(tr("REASSESSMENT OPTION")), "Pan_Reassess");
  OP_Reassess = {prerunIndexed(new QRadioButton(tr("Full reassessment calculation (needs the as built section)")), "OP_Reassess", 0),
                 prerunIndexed(new QRadioButton(tr("Partial calculation")), "OP_Reassess", 1)};
  // One of the pair is ticked from the start. The buttons exclude each other once they share the
  // group box as parent, so the readers only need to test the first.
  OP_Reassess[0]->setChecked(true);
  Label1 = named(new QLabel(tr("As built reference section :")), "Label1");
  CB_Reassess = named(new QComboBox, "CB_Reassess");
  // This option stands in the reassessment panel, apart from the other four of its array, because
  // it only decides the run kind of a survey section.
  OP_Options[4] = prerunIndexed(new QCheckBox(tr("Vodu class")), "OP_Options", 4);
  BT_OK = named(new QPushButton(tr("OK")), "BT_OK");
  BT_CancelReassess = named(new QPushButton(tr("&Cancel")), "BT_CancelReassess");
  {
    auto* layout = new QGridLayout(Pan_Reassess);
    layout->addWidget(OP_Reassess[0], 0, 0, 1, 2);
    layout->addWidget(Label1, 1, 0);
    layout->addWidget(CB_Reassess, 1, 1);
    layout->addWidget(OP_Reassess[1], 2, 0, 1, 2);
    layout->addWidget(OP_Options[4], 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BT_OK);
    buttons->addWidget(BT_CancelReassess);
    layout->addLayout(buttons, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);
  }

  // The compute panel: the calculations.
  Pan_Compute = named(new QGroupBox(tr("Compute :")), "Pan_Compute");
  OP_Geopro = named(new QCheckBox(tr("&Geometric properties")), "OP_Geopro");
  Frame1 = named(new QGroupBox(tr("HULL GIRDER STRENGTH CRITERIA")), "Frame1");
  OP_HGS = {prerunIndexed(new QCheckBox(prerunHullGirderLoadsCaption()), "OP_HGS", 0), prerunIndexed(new QCheckBox(tr("&Yielding check")), "OP_HGS", 1),
            prerunIndexed(new QCheckBox(tr("&Ultimate strength check")), "OP_HGS", 2)};
  Frame4 = named(new QGroupBox(tr("HULL SCANTLING")), "Frame4");
  OP_HS = {prerunIndexed(new QCheckBox(tr("&Plating and longitudinal ordinary stiffeners")), "OP_HS", 0),
           prerunIndexed(new QCheckBox(tr("&Transverse ordinary stiffeners")), "OP_HS", 1),
           prerunIndexed(new QCheckBox(tr("Structural details (&fatigue)")), "OP_HS", 2)};
  Frame5 = named(new QGroupBox(tr("MISCELLANEOUS")), "Frame5");
  OP_Misc = {prerunIndexed(new QCheckBox(tr("&Replacement thickness")), "OP_Misc", 0), prerunIndexed(new QCheckBox(tr("&Shear (gross scantling)")), "OP_Misc", 1)};
  {
    auto* hgs = new QVBoxLayout(Frame1);
    for (QCheckBox* box : OP_HGS)
      hgs->addWidget(box);
    auto* hs = new QVBoxLayout(Frame4);
    for (QCheckBox* box : OP_HS)
      hs->addWidget(box);
    auto* misc = new QVBoxLayout(Frame5);
    for (QCheckBox* box : OP_Misc)
      misc->addWidget(box);
  }

  // The options of the calculations, one tab each.
  TAB_Options = named(new QTabWidget, "TAB_Options");
  LB_Options = named(new QLabel(tr("&Load cases (a,b,c,d) for hull scantling :")), "LB_Options");
  for (int i = 0; i < 4; ++i)
    CB_Options[static_cast<std::size_t>(i)] = prerunIndexed(new QComboBox, "CB_Options", i);
  // The mnemonic in the label's text moves the focus to the load case list.
  LB_Options->setBuddy(CB_Options[1]);
  // The position in this list is stored unchanged as the load case choice: 0 is all cases, 1 is
  // case a, 4 is case d. Items must not be reordered or inserted without changing what the engine
  // receives.
  CB_Options[1]->addItems({tr("All cases"), tr("case a"), tr("case b"), tr("case c"), tr("case d"), tr("Resonance - Roll"), tr("Resonance - Sway")});
  CB_Options[0]->setPlaceholderText(tr("No model for torsion computed"));
  // The engine's solution number is the position plus 1, so "Standard control" at position 1 is
  // solution 2. RefreshUltimateOptions also selects that item by its position.
  CB_Options[2]->addItems({tr("Elastic ideally plastic behaviour"), tr("Standard control"), tr("Plate failure mode"), tr("Beam-column failure mode"),
                           tr("Flexural-torsional failure mode"), tr("Local (web) failure mode")});
  // The moment option is numbered in the same way, position plus 1: the horizontal/vertical
  // curvatures ratio at position 4 is option 5.
  CB_Options[3]->addItems({tr("Fixed vertical   bending moment"), tr("Fixed horizontal bending moment"), tr("Fixed horizontal/vertical bending moments ratio"),
                           tr("Fixed vertical/horizontal bending moments ratio"), tr("Fixed horizontal/vertical curvatures ratio"),
                           tr("Fixed vertical/horizontal curvatures ratio")});
  OP_Options[0] = prerunIndexed(new QCheckBox(tr("I&nput of design still water shear force taken into account")), "OP_Options", 0);
  OP_Options[1] = prerunIndexed(new QCheckBox(tr("Stress due to &torque moment taken into account")), "OP_Options", 1);
  OP_Options[2] = prerunIndexed(new QCheckBox(tr("Rule calculation")), "OP_Options", 2);
  OP_Options[3] = prerunIndexed(new QCheckBox(tr("Gross scantling calculation")), "OP_Options", 3);
  OP_MVWave = {prerunIndexed(new QRadioButton(tr("Rule value")), "OP_MVWave", 0), prerunIndexed(new QRadioButton(tr("User defined value")), "OP_MVWave", 1)};
  // The opening state is not read from the previous run for this pair, so the dialog starts on the
  // rule value each time.
  OP_MVWave[0]->setChecked(true);
  FTX_Options = named(new ZqInput, "FTX_Options");
  // The ratio is any number a single-precision value holds.
  FTX_Options->setBounds(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  LB_Ultimate = {named(new QLabel(tr("Solution")), "LB_Solution"), named(new QLabel(tr("Moment")), "LB_Moment"), named(new QLabel(tr("Ratio")), "LB_Ratio")};
  LB_Ultimate[2]->setBuddy(FTX_Options);
  // The default button (Compute, or Ok while the reassessment panel is
  // shown) is the dialog's accept key: Enter in the ratio box presses it once
  // the ratio is taken.
  ZqInput::setEnterPressesDefault(*this);
  {
    auto* scantling = new QWidget;
    auto* layout = new QVBoxLayout(scantling);
    layout->addWidget(LB_Options);
    layout->addWidget(CB_Options[1]);
    layout->addStretch();
    TAB_Options->addTab(scantling, tr("Hull scantling"));

    auto* girder = new QWidget;
    auto* grid = new QVBoxLayout(girder);
    auto* shear = new QGroupBox(tr("SHEAR FORCE"));
    (new QVBoxLayout(shear))->addWidget(OP_Options[0]);
    auto* torque = new QGroupBox(tr("TORQUE"));
    auto* torqueLayout = new QVBoxLayout(torque);
    torqueLayout->addWidget(OP_Options[1]);
    torqueLayout->addWidget(CB_Options[0]);
    // A group box of their own keeps these two radio buttons exclusive between themselves.
    auto* wave = new QGroupBox(tr("VERTICAL WAVE BENDING MOMENT"));
    auto* waveLayout = new QHBoxLayout(wave);
    waveLayout->addWidget(OP_MVWave[0]);
    waveLayout->addWidget(OP_MVWave[1]);
    grid->addWidget(shear);
    grid->addWidget(torque);
    grid->addWidget(wave);
    grid->addStretch();
    TAB_Options->addTab(girder, tr("Hull girder"));

    auto* ultimate = new QGroupBox(tr("ULTIMATE STRENGTH CHECK"));
    auto* u = new QGridLayout(ultimate);
    u->addWidget(OP_Options[2], 0, 0, 1, 2);
    u->addWidget(LB_Ultimate[0], 1, 0);
    u->addWidget(CB_Options[2], 1, 1);
    u->addWidget(LB_Ultimate[1], 2, 0);
    u->addWidget(CB_Options[3], 2, 1);
    u->addWidget(LB_Ultimate[2], 3, 0);
    u->addWidget(FTX_Options, 3, 1);
    u->addWidget(OP_Options[3], 4, 0, 1, 2);
    u->setColumnStretch(1, 1);
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(ultimate);
    pageLayout->addStretch();
    TAB_Options->addTab(page, tr("Ultimate strength"));
  }

  BT_Compute = named(new QPushButton(tr("Compute")), "BT_Compute");
  BT_Cancel = named(new QPushButton(tr("&Cancel")), "BT_Cancel");
  {
    auto* layout = new QGridLayout(Pan_Compute);
    layout->addWidget(OP_Geopro, 0, 0);
    layout->addWidget(Frame1, 1, 0);
    layout->addWidget(Frame4, 2, 0);
    layout->addWidget(Frame5, 3, 0);
    // The tabs span the four rows taken on the left by the geometric properties box and the three
    // groups; the buttons follow in row 4 under both columns.
    layout->addWidget(TAB_Options, 0, 1, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BT_Compute);
    buttons->addWidget(BT_Cancel);
    layout->addLayout(buttons, 4, 0, 1, 2);
  }

  auto* kinds = new QHBoxLayout;
  kinds->addWidget(LB_Corroded[0]);
  kinds->addWidget(LB_Corroded[1]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LB_RuleEdition);
  layout->addLayout(kinds);
  layout->addWidget(Pan_Reassess);
  layout->addWidget(Pan_Compute);
  // The form is as high as the panels shown.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The option boxes start as a cleared "Ultimate strength check" leaves
  // them.
  OP_Options[2]->setEnabled(false);

  // The connections are in place before load runs, so the boxes it ticks trigger the same rules as
  // a user's click. The lambdas carry the index, which lets one handler serve a whole array.
  connect(OP_Geopro, &QCheckBox::toggled, this, &FM_Prerun::onGeopro);
  for (int i = 0; i < 3; ++i) {
    connect(OP_HGS[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i](bool v) { onHgs(i, v); });
    connect(OP_HS[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i](bool v) { onHs(i, v); });
  }
  for (int i = 0; i < 2; ++i)
    connect(OP_Misc[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i](bool v) { onMisc(i, v); });
  for (int i = 0; i < 5; ++i)
    connect(OP_Options[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i](bool v) { onOptions(i, v); });
  connect(BT_Compute, &QPushButton::clicked, this, &FM_Prerun::BT_Compute_Click);
  connect(BT_Cancel, &QPushButton::clicked, this, &FM_Prerun::BT_Cancel_Click);
  connect(BT_OK, &QPushButton::clicked, this, &FM_Prerun::BT_OK_Click);
  connect(BT_CancelReassess, &QPushButton::clicked, this, &FM_Prerun::BT_CancelReassess_Click);
}

void FM_Prerun::load()
{
  Kespul::State& s = Kespul::state();
  KespRule::RunOptions& options = s.Engine.Run.Options;

  LB_RuleEdition->setText(s.MilitaryMode ? tr("Pelk Rules 2005 for Naval Ships") : tr("Pelk Rules 2001"));
  // State type 3 marks the survey section. The same value makes BT_OK_Click refuse a section as
  // the as-built reference.
  myCorrodedMode = s.Section.Main.StateType == 3;
  myLongShip = Outils::IsLongShip(s.Bsd.Sd[1]);

  Outils::SetLabelHighlight(*LB_Corroded[0], !myCorrodedMode);
  Outils::SetLabelHighlight(*LB_Corroded[1], myCorrodedMode);
  Pan_Reassess->setVisible(myCorrodedMode);

  if (myCorrodedMode) {
    MHyperShared::FillModelList(*CB_Reassess, s.DatabasePath, 0);
    // Fatigue and replacement thickness cannot be picked by hand for a survey section.
    OP_HS[2]->setEnabled(false);
    OP_Misc[0]->setEnabled(false);
    OP_Misc[1]->setText(tr("&Shear (measured scantling)"));
    OP_Options[3]->setVisible(false);
  } else {
    // Without a survey section the run kind is 1 whatever this box says, so it is not shown.
    OP_Options[4]->setVisible(false);
  }

  TAB_Options->setCurrentIndex(0);
  // A zero value counts as not entered. checkOptions uses this flag to refuse a run that asks for
  // the design shear force without one.
  options.DesignShearGiven = !Outils::IsZero(s.Section.Main.ShearStrength[1]);

  // The ultimate strength options the engine holds (the start-up's
  // defaults, or the previous run's choices).
  Outils::SetListIndex(*CB_Options[2], s.Engine.UltOptions.Solution - 1);
  // The engine counts from 1 and the list from 0; readOptions adds the 1 back.
  Outils::SetListIndex(*CB_Options[3], s.Engine.UltOptions.MomentOption - 1);
  FTX_Options->setValue(s.Engine.UltOptions.Ratio);
  // The box says gross while the engine's flag says net, so the value is turned round here and
  // again in readOptions.
  setPrerunBox(OP_Options[3], s.Engine.UltOptions.NetScantling == 0);

  // The previous run's calculations; transverse stiffeners always.
  setPrerunBox(OP_Geopro, options.RunFlags[1]);
  // The flags are laid out in blocks: 2 to 4 for the hull girder boxes, 5 to 7 for the hull
  // scantling boxes, then 8 and 9 for the miscellaneous ones. At i = 1 the transverse stiffeners
  // box goes from clear to ticked, and its handler ticks the hull girder loads and through them
  // the geometric properties. Both are therefore ticked when the dialog opens, even if flags 1 and
  // 2 were false.
  for (std::size_t i = 0; i < 3; ++i) {
    setPrerunBox(OP_HGS[i], options.RunFlags[i + 2]);
    setPrerunBox(OP_HS[i], i == 1 ? true : options.RunFlags[i + 5]);
  }
  setPrerunBox(OP_Misc[0], options.RunFlags[8]);
  setPrerunBox(OP_Misc[1], options.RunFlags[9]);

  CB_Options[1]->setCurrentIndex(0);
  // The design shear force applies to long ships only. For others the box stays disabled, and the
  // handlers that would enable it test the same condition.
  if (myLongShip)
    setPrerunBox(OP_Options[0], KespRule::DesignShearAtOpening);
  else
    OP_Options[0]->setEnabled(false);

  MHyperShared::FillModelList(*CB_Options[0], s.DatabasePath, 2);
  const bool models = CB_Options[0]->count() > 0;
  // The hull girder handler has already run during the flags above, when this list was still
  // empty, and disabled the box. Its state has to be set again now that the models are known.
  OP_Options[1]->setEnabled(models);
  if (models)
    setPrerunBox(OP_Options[1], options.UseDaririvResults);
  // If the torque box kept its value no handler ran, so the list's state is set explicitly.
  CB_Options[0]->setEnabled(options.UseDaririvResults);
  // With no model there is no selection, and the list shows its placeholder text.
  Outils::SetListIndex(*CB_Options[0], models ? 0 : -1);

  // When the ultimate strength box was not toggled above its handler did not run, and the controls
  // would still be enabled as they were created.
  RefreshUltimateOptions();
  // A survey section starts on the reassessment panel and reaches the calculations through its OK
  // button; other sections start on them directly.
  ShowComputePanel(!myCorrodedMode);
  Outils::CenterForm(*this);
  Outils::MouseDefault();
}

// The fatigue box does not count: it needs neither the load cases nor the design shear force
// offered for these two.
bool FM_Prerun::IsLocalCriteriaChecked() const
{
  return OP_HS[0]->isChecked() || OP_HS[1]->isChecked();
}

// The controls are free only when the ultimate check is on and the rule calculation is off. The
// rule calculation also forces its own values, which readOptions stores as solution 2, moment
// option 5, ratio 0 and net scantling. Clearing it later frees the controls but leaves those
// values in them.
void FM_Prerun::RefreshUltimateOptions()
{
  const bool rule = OP_Options[2]->isChecked();
  const bool free = OP_HGS[2]->isChecked() && !rule;
  // The casts give the list a single element type, which the loop over a braced list needs.
  for (QWidget* control : {static_cast<QWidget*>(CB_Options[2]), static_cast<QWidget*>(CB_Options[3]), static_cast<QWidget*>(FTX_Options),
                           static_cast<QWidget*>(OP_Options[3]), static_cast<QWidget*>(LB_Ultimate[0]), static_cast<QWidget*>(LB_Ultimate[1]),
                           static_cast<QWidget*>(LB_Ultimate[2])})
    control->setEnabled(free);
  if (rule) {
    CB_Options[2]->setCurrentIndex(1); // "Standard control"
    CB_Options[3]->setCurrentIndex(4); // "Fixed horizontal/vertical curvatures ratio"
    FTX_Options->setValue(0.0);
    setPrerunBox(OP_Options[3], false);
  }
}

void FM_Prerun::ShowComputePanel(bool show)
{
  // Without a survey section there is no other panel to go back to, so a request to hide this one
  // is overruled.
  show = show || !myCorrodedMode;
  Pan_Compute->setVisible(show);
  // The reassessment panel stays in view but locked while the calculations are chosen, so its
  // answer cannot change after it was checked.
  Pan_Reassess->setEnabled(!show);
  BT_Compute->setDefault(show);
  BT_Compute->setAutoDefault(show);
  BT_OK->setDefault(!show);
  BT_OK->setAutoDefault(!show);
  // Buttons in a dialog are auto-default unless told otherwise, and one with the focus would then
  // take the Enter key from the default button.
  BT_Cancel->setAutoDefault(false);
  BT_CancelReassess->setAutoDefault(false);
  // The size must be brought up to date before centring, which would otherwise work from the old
  // one.
  adjustSize();
  // Grown by the compute panel, the dialog is centred again so that its
  // Compute button stays on the screen.
  if (isVisible())
    Outils::CenterForm(*this);
}

void FM_Prerun::reject()
{
  // Visibility is asked relative to the dialog, so the answer is right even when the dialog itself
  // is not on the screen. In a survey section Escape on the compute panel therefore steps back
  // instead of closing.
  if (Pan_Compute->isVisibleTo(this))
    BT_Cancel_Click();
  else
    BT_CancelReassess_Click();
}

// The hull girder loads build on the geometric properties. Clearing them clears the loads, whose
// own handler then clears the checks that depend on them.
void FM_Prerun::onGeopro(bool v)
{
  if (!v)
    setPrerunBox(OP_HGS[0], false);
}

void FM_Prerun::onHgs(int i, bool v)
{
  switch (i) {
  case 0:
    if (v) {
      setPrerunBox(OP_Geopro, true);
      const bool models = CB_Options[0]->count() > 0;
      // The torsion choices make sense only with at least one model in the list.
      OP_Options[1]->setEnabled(models);
      CB_Options[0]->setEnabled(models);
    } else {
      // These checks switch the loads on when ticked, so they cannot stay ticked without them.
      // Clearing plating below also clears the replacement thickness through onHs.
      setPrerunBox(OP_HGS[1], false);
      setPrerunBox(OP_HGS[2], false);
      setPrerunBox(OP_Misc[1], false);
      setPrerunBox(OP_HS[0], false);
      setPrerunBox(OP_HS[1], true);
      setPrerunBox(OP_HS[2], false);
      OP_Options[1]->setEnabled(false);
      CB_Options[0]->setEnabled(false);
    }
    break;
  case 1:
    // Either the yielding check or a local criterion is enough to offer the design shear force.
    // The argument v is the yielding box's new state; onHs applies the same rule from the other
    // side.
    if (myLongShip)
      OP_Options[0]->setEnabled(IsLocalCriteriaChecked() || v);
    if (v)
      setPrerunBox(OP_HGS[0], true);
    break;
  case 2:
    // The rule calculation is a variant of the ultimate check and is offered only with it. The
    // refresh then settles the remaining ultimate controls.
    OP_Options[2]->setEnabled(v);
    RefreshUltimateOptions();
    if (v)
      setPrerunBox(OP_HGS[0], true);
    break;
  default: break;
  }
}

void FM_Prerun::onHs(int i, bool v)
{
  // Each of the three scantling calculations needs the hull girder loads.
  if (v)
    setPrerunBox(OP_HGS[0], true);
  CB_Options[1]->setEnabled(IsLocalCriteriaChecked());
  if (myLongShip)
    OP_Options[0]->setEnabled(OP_HGS[1]->isChecked() || IsLocalCriteriaChecked());
  // The replacement thickness depends on the plating calculation; onMisc keeps the other half of
  // this rule by ticking plating when the replacement thickness is ticked.
  if (i == 0 && !v)
    setPrerunBox(OP_Misc[0], false);
}

void FM_Prerun::onMisc(int i, bool v)
{
  // With all boxes clear, one click here ticks four: replacement thickness, plating, hull girder
  // loads and geometric properties.
  if (i == 0 && v)
    setPrerunBox(OP_HS[0], true);
  // The shear stresses are the shear flow under the hull girder's shear
  // forces: without the loads the run would show stresses of 0.
  if (i == 1 && v)
    setPrerunBox(OP_HGS[0], true);
}

// The other options have no dependents and are simply read when Compute is clicked.
void FM_Prerun::onOptions(int i, bool v)
{
  if (i == 1)
    CB_Options[0]->setEnabled(v);
  else if (i == 2)
    RefreshUltimateOptions();
}

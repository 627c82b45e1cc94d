/*
 * Fills the loads window's controls from the model and carries edits back. RefreshControls writes
 * the boxes and notes in myShown the text each one then displays. A click or an entry reaches
 * LoadChanged, which has GetLoadControls build a LoadData from the controls and compares it with
 * the model's; a difference is recorded for undo, stored and settled against the results, and then
 * the window and the rest of the program are refreshed. myFilling stops the handlers while the
 * program itself writes the controls, and myViewCase holds the load case shown.
 */
#include "FM_Loads.h"

#include "DaririvProgram.h"
#include "MHyperShared.h"
#include "NamedControl.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "TorControls.h"
#include "TorEdit.h"
#include "TorRunHvr.h"
#include "Vbrt.h"
#include "ZqInput.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The extremes of the rule curves, as people read large forces.
constexpr const char* LoadsExtremeFormat = "# ### ##0.";

// The buddy gives an ampersand in the caption its effect: Alt with that letter moves the focus to
// the box. The text is read as UTF-8, so captions may hold signs such as the degree.
QLabel* loadsLabel(const char* text, QWidget* parent, QWidget* buddy = nullptr)
{
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  if (buddy)
    label->setBuddy(buddy);
  return label;
}

// A box the window only shows a value in: not editable, with the
// background of a disabled field, its text readable.
void loadsDisplayOnly(ZqInput* box)
{
  // Read-only alone would still let the box take the focus; without focus the Tab key passes it
  // by, and its text changes only when the program sets a value.
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
  box->setPalette(palette);
}
} // namespace

namespace Daririv {

// Builds both tabs and connects the handlers, but fills in no model values; the boxes stay without
// them until RefreshControls runs.
FM_Loads::FM_Loads(QWidget* parent) : TorObjectWindow(parent)
{
  setObjectName(QStringLiteral("FM_Loads"));
  setWindowTitle(QStringLiteral("Loads"));
  auto* layout = new QVBoxLayout(this);
  LB_Title = named(new QLabel(this), "LB_Title");
  QFont bold = LB_Title->font();
  bold.setBold(true);
  LB_Title->setFont(bold);
  layout->addWidget(LB_Title);

  TAB_Loads = named(new QTabWidget(this), "TAB_Loads");
  layout->addWidget(TAB_Loads);
  layout->addStretch(1);

  // --- Wave 60° / 120° ---
  auto* waves = new QWidget(TAB_Loads);
  auto* wavesLayout = new QVBoxLayout(waves);

  auto* view = named(new QGroupBox(QStringLiteral("View"), waves), "FR_View");
  auto* viewLayout = new QHBoxLayout(view);
  auto* viewGroup = new QButtonGroup(this);
  const char* const viewCaptions[2] = {"Case 60°", "Case 120°"};
  for (int i = 0; i < 2; ++i) {
    // A reference to the array slot, so that the new button is stored in the member and not in a
    // local copy.
    QRadioButton*& option = OP_View[static_cast<std::size_t>(i)];
    option = indexed(new QRadioButton(QString::fromUtf8(viewCaptions[i]), view), "OP_View", i);
    viewGroup->addButton(option, i);
    viewLayout->addWidget(option);
    // clicked is raised by the user, not by setChecked, so the refresh can set the options without
    // coming back through the handler. The other options and the check box are connected the same
    // way.
    connect(option, &QRadioButton::clicked, this, &FM_Loads::OP_View_Click);
  }
  viewLayout->addStretch(1);
  for (int i = 0; i < 3; ++i)
    BT_View[static_cast<std::size_t>(i)] = indexed(new QPushButton(QStringLiteral("View"), waves), "BT_View", i);
  // The three View buttons start as children of the tab page. Adding each to a group's layout
  // gives it that group as parent: 0 here, 1 beside the wave parameter, 2 beside the coefficient.
  viewLayout->addWidget(BT_View[0]);
  wavesLayout->addWidget(view);

  auto* wave = named(new QGroupBox(QStringLiteral("Wave parameter"), waves), "FR_Wave");
  auto* waveLayout = new QGridLayout(wave);
  auto* waveGroup = new QButtonGroup(this);
  const char* const waveCaptions[2] = {"Rule Wave parameter", "User Wave parameter"};
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    OP_RuleWave[k] = indexed(new QRadioButton(QString::fromLatin1(waveCaptions[i]), wave), "OP_RuleWave", i);
    waveGroup->addButton(OP_RuleWave[k], i);
    connect(OP_RuleWave[k], &QRadioButton::clicked, this, &FM_Loads::optionClicked);
    // For the wave parameter index 0 is the rule value and index 1 the user's, in line with the
    // option of the same index.
    FTX_RuleWave[k] = makeBox(wave, "FTX_RuleWave", i, "0.00");
    waveLayout->addWidget(OP_RuleWave[k], i, 0);
    waveLayout->addWidget(loadsLabel("H =", wave, FTX_RuleWave[k]), i, 1);
    waveLayout->addWidget(FTX_RuleWave[k], i, 2);
  }
  waveLayout->addWidget(BT_View[1], 0, 3);
  loadsDisplayOnly(FTX_RuleWave[0]);
  makeUserEntry(FTX_RuleWave[1], 0.0, 30.0, false);
  wavesLayout->addWidget(wave);

  auto* coefficient = named(new QGroupBox(QStringLiteral("&Waterplane coefficient (Cw)"), waves), "FR_Coef");
  auto* coefficientLayout = new QGridLayout(coefficient);
  // The order is the reverse of the wave boxes: index 0 takes the user's coefficient and index 1
  // shows the rule value next to the check box.
  FTX_Coef[0] = makeBox(coefficient, "FTX_Coef", 0, "0.00");
  FTX_Coef[1] = makeBox(coefficient, "FTX_Coef", 1, "0.00");
  OP_Rule = named(new QCheckBox(QStringLiteral("&Use rule value :"), coefficient), "OP_Rule");
  connect(OP_Rule, &QCheckBox::clicked, this, &FM_Loads::optionClicked);
  coefficientLayout->addWidget(loadsLabel("Cw =", coefficient, FTX_Coef[0]), 0, 0);
  coefficientLayout->addWidget(FTX_Coef[0], 0, 1);
  coefficientLayout->addWidget(OP_Rule, 1, 0);
  coefficientLayout->addWidget(FTX_Coef[1], 1, 1);
  coefficientLayout->addWidget(BT_View[2], 0, 2);
  loadsDisplayOnly(FTX_Coef[1]);
  makeUserEntry(FTX_Coef[0], 0.0, 1.0, false);
  wavesLayout->addWidget(coefficient);

  auto* extremes = named(new QGroupBox(QStringLiteral("Rule loads"), waves), "FR_Extremes");
  auto* extremesLayout = new QGridLayout(extremes);
  // Maximum before minimum, as the labels are filled.
  extremesLayout->addWidget(loadsLabel("Max", extremes), 0, 1, Qt::AlignRight);
  extremesLayout->addWidget(loadsLabel("Min", extremes), 0, 2, Qt::AlignRight);
  // The captions take what the values leave of the window's column, on
  // two lines where one is too short, never cut.
  for (int row = 1; row <= 2; ++row) {
    QLabel* caption = loadsLabel(row == 1 ? "Torque                (kNm)" : "Horiz. Shear Force (kN)", extremes);
    caption->setWordWrap(true);
    extremesLayout->addWidget(caption, row, 0);
  }
  extremesLayout->setColumnStretch(0, 1);
  for (int i = 0; i < 4; ++i) {
    // Labels run along the rows: i = 0 and 1 fill row 1 (torque maximum, minimum), i = 2 and 3
    // fill row 2 (shear maximum, minimum). For i = 3, 1 + 3 / 2 gives row 2 and 1 + 3 % 2 gives
    // column 2. RefreshControls lists its values in this same order.
    QLabel*& label = LB_View[static_cast<std::size_t>(i)];
    label = indexed(new QLabel(extremes), "LB_View", i);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the largest forces the rule gives, "-9 999 999." and a margin.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-9 999 999.")) + 8);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    extremesLayout->addWidget(label, 1 + i / 2, 1 + i % 2);
  }
  wavesLayout->addWidget(extremes);
  wavesLayout->addStretch(1);
  TAB_Loads->addTab(waves, QString::fromUtf8("Wave 60° / 120°"));

  // --- Containers ---
  auto* containers = new QWidget(TAB_Loads);
  auto* containersLayout = new QGridLayout(containers);
  auto* torqueGroup = new QButtonGroup(this);
  const char* const torqueCaptions[2] = {"&Rule Still Water Torque", "User Still Water Torque"};
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    OP_RuleTorque[k] = indexed(new QRadioButton(QString::fromLatin1(torqueCaptions[i]), containers), "OP_RuleTorque", i);
    torqueGroup->addButton(OP_RuleTorque[k], i);
    connect(OP_RuleTorque[k], &QRadioButton::clicked, this, &FM_Loads::optionClicked);
  }
  const char* const slotCaptions[2] = {
      "Nb. of container &stacks over the breadth :",
      "Nb. of container &tiers in cargo hold amidships (excluding containers on deck or hatch covers) :"};
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    FTX_Slot[k] = makeBox(containers, "FTX_Slot", i, "0");
    // The bounds 0 to 99 also keep the count well within the 16-bit field GetLoadControls stores
    // it in.
    makeUserEntry(FTX_Slot[k], 0.0, 99.0, true);
  }
  for (int i = 0; i < 4; ++i)
    FTX_Torque[static_cast<std::size_t>(i)] = makeBox(containers, "FTX_Torque", i, i % 2 == 0 ? "0.000" : "0");
  // Boxes 0 and 1 are the rule's abscissa and torque, 2 and 3 the user's. Even indices are
  // abscissas with three decimals, odd ones torques shown as whole numbers.
  loadsDisplayOnly(FTX_Torque[0]);
  loadsDisplayOnly(FTX_Torque[1]);
  makeUserEntry(FTX_Torque[2], 0.0, 9999.0, false);
  // The user's torque may be negative, unlike the abscissa, which starts at 0.
  makeUserEntry(FTX_Torque[3], -1.0e9, 1.0e9, false);

  // row counts up as lines are placed: the rule option on 0, the two counts on 1 and 2, the rule
  // pair on 3 and 4, the user option on 5 and the user pair on 6 and 7. It ends at 8, the empty
  // row that takes the spare height.
  int row = 0;
  containersLayout->addWidget(OP_RuleTorque[0], row++, 0, 1, 3);
  for (int i = 0; i < 2; ++i) {
    QLabel* label = loadsLabel(slotCaptions[i], containers, FTX_Slot[static_cast<std::size_t>(i)]);
    label->setWordWrap(true);
    containersLayout->addWidget(label, row, 0);
    containersLayout->addWidget(FTX_Slot[static_cast<std::size_t>(i)], row++, 1);
  }
  for (int pair = 0; pair < 2; ++pair) {
    if (pair == 1)
      containersLayout->addWidget(OP_RuleTorque[1], row++, 0, 1, 3);
    // Pair 0 gives boxes 0 and 1, pair 1 gives boxes 2 and 3.
    const auto x = static_cast<std::size_t>(2 * pair), torque = x + 1;
    containersLayout->addWidget(loadsLabel("X maximum", containers, FTX_Torque[x]), row, 0);
    containersLayout->addWidget(FTX_Torque[x], row++, 1);
    containersLayout->addWidget(loadsLabel("Maximum torque", containers, FTX_Torque[torque]), row, 0);
    // row stays as it is here because the unit label still has to go on the same line; the label's
    // call moves it on.
    containersLayout->addWidget(FTX_Torque[torque], row, 1);
    containersLayout->addWidget(loadsLabel("kNm", containers), row++, 2);
  }
  containersLayout->setRowStretch(row, 1);
  containersLayout->setColumnStretch(0, 1);
  TAB_Loads->addTab(containers, QStringLiteral("Containers"));
  // Connected after both tabs are in place: adding the first tab makes it current and raises
  // currentChanged, which would otherwise reach the handler during construction.
  connect(TAB_Loads, &QTabWidget::currentChanged, this, &FM_Loads::TAB_Loads_Click);
}

ZqInput* FM_Loads::makeBox(QWidget* parent, const char* name, int index, const char* format)
{
  auto* box = indexed(new ZqInput(parent), name, index);
  box->setFormat(format);
  box->setAlignment(Qt::AlignRight);
  box->setMaximumWidth(110);
  return box;
}

// Sets up a box whose entries go to the model. A display-only box does not pass through here, so
// its changes are not listened to.
void FM_Loads::makeUserEntry(ZqInput* box, double minimum, double maximum, bool whole)
{
  // The box takes only a number within its bounds, when it is entered.
  box->setBounds(minimum, maximum);
  box->setWholeNumbers(whole);
  connect(box, &ZqInput::changed, this, [this] { entryFinished(); });
}

// The text is read back after the value is set, so myShown holds the formatted form.
// GetLoadControls compares texts: a stored 7.256 shown as 7.26 counts as untouched and is not cut
// down to 7.26 by a click elsewhere in the window.
void FM_Loads::showValue(ZqInput* box, double value)
{
  box->setValue(value);
  myShown[box] = box->text();
}

// The values follow the order in which LoadData declares its members. Neighbours of the same type,
// such as the row and tier counts, would change places without a compiler error if either order
// were altered.
FM_Loads::LoadData FM_Loads::loadDataOf(const DaririvModel& model)
{
  return {model.HIsUser, model.HUser, model.CwIsUser, model.CwUser, model.CtnIsUser,
          model.CtnNRow, model.CtnNTier, model.XUser, model.CtnUser};
}

// Counterpart of loadDataOf: a member added to LoadData has to be handled in both, or an edit of
// it would be compared but not stored, or the reverse.
void FM_Loads::storeLoadData(const LoadData& data, DaririvModel& model)
{
  model.HIsUser = data.HIsUser;
  model.HUser = data.HUser;
  model.CwIsUser = data.CwIsUser;
  model.CwUser = data.CwUser;
  model.CtnIsUser = data.CtnIsUser;
  model.CtnNRow = data.CtnNRow;
  model.CtnNTier = data.CtnNTier;
  model.XUser = data.XUser;
  model.CtnUser = data.CtnUser;
}

void FM_Loads::RefreshControls()
{
  ProgramState& state = program();
  DaririvModel& model = state.Model;
  // The rule curves divide by the ship's length: without one there are
  // none to show.
  const bool hasHolds = SuiteList::upperBound(model.Holds) > 0;
  if (hasHolds && state.Bsd.Sd[1] > 0.0f)
    TorRunHvr::ComputeRuleLoads(state.Bsd, model);
  // The former state is put back at the end instead of false, so a refresh called from within a
  // guarded stretch does not lift the guard early.
  const bool kept = myFilling;
  myFilling = true;
  // With case 3, the containers, the options are left alone and keep the wave case to return to.
  if (myViewCase == 1 || myViewCase == 2) {
    OP_View[0]->setChecked(myViewCase == 1);
    OP_View[1]->setChecked(myViewCase == 2);
  }
  // The button group is exclusive, so checking one option releases the other.
  OP_RuleWave[model.HIsUser ? 1 : 0]->setChecked(true);
  showValue(FTX_RuleWave[0], model.HRule);
  showValue(FTX_RuleWave[1], model.HUser);
  showValue(FTX_Coef[0], model.CwUser);
  showValue(FTX_Coef[1], model.CwRule);
  // The check box stands for the rule value, so it is the opposite of CwIsUser; GetLoadControls
  // turns it round again.
  OP_Rule->setChecked(model.CwIsUser == SuiteFalse);
  if (myViewCase != 3) {
    // The case is 1 or 2 here and is used directly as the index. In the extremes of a case, entry
    // 1 is the maximum and entry 2 the minimum.
    const auto c = static_cast<std::size_t>(myViewCase);
    const float values[4] = {model.RuleTorqueExtremes[c][1], model.RuleTorqueExtremes[c][2], model.RuleShearExtremes[c][1],
                             model.RuleShearExtremes[c][2]};
    // A value that is infinite or not a number leaves its label blank instead of being formatted.
    for (std::size_t i = 0; i < 4; ++i)
      LB_View[i]->setText(std::isfinite(values[i]) ? QString::fromStdString(Vbrt::format(values[i], LoadsExtremeFormat)).trimmed()
                                                   : QString());
  }
  OP_RuleTorque[model.CtnIsUser ? 1 : 0]->setChecked(true);
  showValue(FTX_Slot[0], model.CtnNRow);
  showValue(FTX_Slot[1], model.CtnNTier);
  // Sd[1] is used as the length and Sd[2] as the breadth. A ship 200 m long and 30 m broad with 10
  // stacks and 5 tiers shows X = 100 m and a torque of 15.7 x 5 x 10 x 30 = 23550 kNm.
  const float length = state.Bsd.Sd[1], breadth = state.Bsd.Sd[2];
  showValue(FTX_Torque[0], length / 2.0f);
  // The rule container torque peaks at half of 31.4 B rows tiers.
  showValue(FTX_Torque[1], 31.4f / 2.0f * static_cast<float>(model.CtnNTier) * static_cast<float>(model.CtnNRow) * breadth);
  showValue(FTX_Torque[2], model.XUser);
  showValue(FTX_Torque[3], model.CtnUser);
  EnableLoadControls();
  myFilling = kept;
}

// Goes by the model, not by the option buttons, so an edit must be stored before this runs. Each
// user box is open while its own value applies; the two container counts are open under the rule
// torque, which is computed from them.
void FM_Loads::EnableLoadControls()
{
  const DaririvModel& model = program().Model;
  Outils::EnableCombo(*FTX_RuleWave[1], model.HIsUser != SuiteFalse);
  Outils::EnableCombo(*FTX_Coef[0], model.CwIsUser != SuiteFalse);
  Outils::EnableCombo(*FTX_Slot[0], model.CtnIsUser == SuiteFalse);
  Outils::EnableCombo(*FTX_Slot[1], model.CtnIsUser == SuiteFalse);
  Outils::EnableCombo(*FTX_Torque[2], model.CtnIsUser != SuiteFalse);
  Outils::EnableCombo(*FTX_Torque[3], model.CtnIsUser != SuiteFalse);
  const bool hasHolds = SuiteList::upperBound(model.Holds) > 0;
  for (QPushButton* button : BT_View)
    button->setEnabled(hasHolds);
}

// An empty result keeps a box without a number apart from one holding 0; the caller then leaves
// the stored value as it is.
std::optional<double> FM_Loads::readEntry(const ZqInput* box) const
{
  if (!box->hasValue())
    return std::nullopt;
  return box->value();
}

FM_Loads::LoadData FM_Loads::GetLoadControls() const
{
  // Starting from the stored data means that a field whose box is not read comes out unchanged and
  // does not count as a difference.
  LoadData data = loadDataOf(program().Model);
  // A box is read when it is enabled and the user changed what it shows; a
  // disabled one keeps the user's last value for when it applies again.
  const auto entered = [this](const ZqInput* box) -> std::optional<double> {
    // When the user option has just been clicked, its box is still disabled from the last refresh,
    // so the stored user value is taken over and the box opens in the refresh that follows.
    if (!box->isEnabled())
      return std::nullopt;
    // A box without a note in myShown has not been filled by a refresh yet and is read as it
    // stands.
    const auto shown = myShown.find(box);
    if (shown != myShown.end() && shown->second == box->text())
      return std::nullopt;
    return readEntry(box);
  };
  data.HIsUser = OP_RuleWave[1]->isChecked() ? SuiteTrue : SuiteFalse;
  if (const auto h = entered(FTX_RuleWave[1]))
    data.HUser = static_cast<float>(*h);
  if (const auto cw = entered(FTX_Coef[0]))
    data.CwUser = static_cast<float>(*cw);
  data.CwIsUser = OP_Rule->isChecked() ? SuiteFalse : SuiteTrue;
  data.CtnIsUser = OP_RuleTorque[1]->isChecked() ? SuiteTrue : SuiteFalse;
  if (const auto rows = entered(FTX_Slot[0]))
    data.CtnNRow = Vbrt::toInteger(*rows);
  if (const auto tiers = entered(FTX_Slot[1]))
    data.CtnNTier = Vbrt::toInteger(*tiers);
  if (const auto x = entered(FTX_Torque[2]))
    data.XUser = static_cast<float>(*x);
  if (const auto torque = entered(FTX_Torque[3]))
    data.CtnUser = static_cast<float>(*torque);
  return data;
}

// On the containers tab the choice is left at 3, so an edit made there does not bring a wave case
// back into the drawing.
void FM_Loads::takeViewChoice()
{
  if (TAB_Loads->currentIndex() == 0)
    myViewCase = OP_View[0]->isChecked() ? 1 : 2;
}

void FM_Loads::LoadChanged()
{
  DaririvModel& model = program().Model;
  // The controls are read before anything is refreshed, because RefreshControls overwrites what
  // the user entered.
  const LoadData entered = GetLoadControls();
  takeViewChoice();
  // A click or an entry that leaves the data as they are changes nothing:
  // the results stay valid. A change holds them aside, and loads set back
  // to those they were computed for give them back.
  TorEdit::LoadsOutcome outcome = TorEdit::LoadsOutcome::NoResults;
  if (entered != loadDataOf(model)) {
    // The step is recorded before the store, while the model still holds the old loads.
    TorControls::RecordLoadChange("Load changes");
    storeLoadData(entered, program().Model);
    outcome = TorEdit::SettleLoadChange(program());
  }
  // Runs even when nothing differs: an entry equal to the stored value but typed in another form
  // is shown again in the box's own format.
  RefreshControls();
  TorControls::RefreshAll();
  // After the refresh, which empties the message list of a recomputed model.
  if (const std::string told = TorEdit::LoadsOutcomeText(outcome); !told.empty())
    MHyperShared::AddMessageLine(told);
}

void FM_Loads::entryFinished()
{
  if (!myFilling)
    LoadChanged();
}

void FM_Loads::optionClicked()
{
  // Called for the rule and user options of the three load groups. GetLoadControls reads them
  // together, so the handler need not know which was clicked.
  if (!myFilling)
    LoadChanged();
}

void FM_Loads::OP_View_Click()
{
  if (myFilling)
    return;
  // The case is set before the refresh, which picks the extremes by it. No undo step is recorded
  // and the results are not touched, since the load data stay the same.
  takeViewChoice();
  RefreshControls();
  TorControls::RedrawShip();
}

void FM_Loads::TAB_Loads_Click(int tab)
{
  if (myFilling)
    return;
  // Back on the first tab the wave case comes from its options again; on the other tab the case is
  // 3 whatever they show.
  if (tab == 0)
    takeViewChoice();
  else
    myViewCase = 3;
  TorControls::RedrawShip();
}

} // namespace Daririv

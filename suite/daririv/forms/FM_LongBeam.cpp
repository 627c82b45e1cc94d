/*
 * Lists the longitudinal beams of the current hold and edits the selected one in four boxes.
 * myCurrent is the beam that is shown, stored and removed; FillList brings it into range before
 * ShowBeam and EnableBoxes use it. An entry goes through valueEntered to StoreBeam and then back
 * through a refresh, and myShown keeps the text last written so that untouched boxes leave the
 * stored numbers alone. The beam list counts from 1, with entry 0 a placeholder, and BusyFlagScope
 * keeps the program's own writes from being taken as edits.
 */
#include "FM_LongBeam.h"

#include "BusyFlagScope.h"
#include "DaririvProgram.h"
#include "NamedControl.h"
#include "NumberField.h"
#include "OutilsForms.h"
#include "SuiteProgram.h"
#include "TorControls.h"
#include "Vbrt.h"
#include "WinPrompts.h"
#include "ZqInput.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <limits>

namespace {

// Null when no hold is current or the number lies past the list, so callers test it before use.
// The pointer leads into the model's list and is fetched anew by each method, as a change of that
// list could leave a kept one dangling.
DaririvHold* longBeamFormHold()
{
  DaririvModel& model = Daririv::program().Model;
  const int i = model.CurrentHold;
  if (i < 1 || i > SuiteList::upperBound(model.Holds))
    return nullptr;
  return &model.Holds[static_cast<std::size_t>(i)];
}

// The box's number: the stored value while the box still shows what the
// refresh wrote or holds no number.
double longBeamFormRead(const ZqInput& box, const QString& shown, double stored)
{
  // Equal text means the user did not edit this box. An area of 0.12346 shown as 0.1235 thus stays
  // 0.12346 when another box is changed.
  if (box.text() == shown)
    return stored;
  return NumberField::value(box, stored);
}

// Entries are doubles but the record keeps floats; this bound keeps the conversion in StoreBeam
// within the float range.
constexpr double LongBeamLargest = std::numeric_limits<float>::max();
} // namespace

namespace Daririv {

FM_LongBeam::FM_LongBeam(QWidget* parent) : TorObjectWindow(parent)
{
  setObjectName(QStringLiteral("FM_LongBeam"));
  auto* layout = new QVBoxLayout(this);
  LB_Title = named(new QLabel(QString::fromStdString(TorControls::ObjectKindName(TorControls::KindLongBeam)), this), "LB_Title");
  QFont bold = LB_Title->font();
  bold.setBold(true);
  LB_Title->setFont(bold);
  layout->addWidget(LB_Title);

  LI_Beam = named(new QListWidget(this), "LI_Beam");
  QFont courier(QStringLiteral("Courier New"));
  courier.setStyleHint(QFont::Monospace);
  LI_Beam->setFont(courier);
  // Height for five lines of text: the three beams a hold may have and two more.
  LI_Beam->setMaximumHeight(LI_Beam->fontMetrics().height() * (MaxBeams + 2));
  layout->addWidget(LI_Beam);

  auto* grid = new QGridLayout;
  // One line for each box; the order Y, Z, area, efficiency is relied on by ShowBeam and
  // StoreBeam.
  struct BoxSpec
  {
    const char* caption;
    const char* unit;
    const char* format;
    NumberField::Kind kind;
    double minimum, maximum;
  };
  // The efficiency is a percentage the record keeps as a 16-bit whole number.
  const BoxSpec specs[4] = {
      {"&Y :", "m", "0.000", NumberField::Kind::SignedDecimal, -LongBeamLargest, LongBeamLargest},
      {"&Z :", "m", "0.000", NumberField::Kind::SignedDecimal, -LongBeamLargest, LongBeamLargest},
      {"&Area :", "m\u00B2", "0.0000", NumberField::Kind::Decimal, 0.0, LongBeamLargest},
      {"&Bending efficiency :", "%", "0", NumberField::Kind::Whole, 0.0, 32767.0},
  };
  for (int k = 0; k < 4; ++k) {
    const BoxSpec& spec = specs[k];
    FTX_m[k] = indexed(NumberField::make(this, "FTX_m", spec.minimum, spec.maximum, spec.kind), "FTX_m", k);
    FTX_m[k]->setFormat(spec.format);
    FTX_m[k]->setMinimumWidth(90);
    auto* label = new QLabel(QString::fromUtf8(spec.caption), this);
    label->setBuddy(FTX_m[k]);
    grid->addWidget(label, k, 0);
    grid->addWidget(FTX_m[k], k, 1);
    grid->addWidget(new QLabel(QString::fromUtf8(spec.unit), this), k, 2);
    // k is captured by value, since the loop variable is gone when the signal arrives.
    connect(FTX_m[k], &ZqInput::changed, this, [this, k] { valueEntered(k); });
  }
  layout->addLayout(grid);
  layout->addStretch();
  connect(LI_Beam, &QListWidget::currentRowChanged, this, &FM_LongBeam::beamClicked);
}

// A list can have a current row that is not selected, so both are checked. The row must also still
// match a beam of the hold, and 1 is added because rows count from 0 and beams from 1.
int FM_LongBeam::SelectedBeam() const
{
  const DaririvHold* hold = longBeamFormHold();
  const int row = LI_Beam->currentRow();
  if (!hold || row < 0 || !LI_Beam->item(row) || !LI_Beam->item(row)->isSelected() || row + 1 > SuiteList::upperBound(hold->LongBeams))
    return 0;
  return row + 1;
}

void FM_LongBeam::FillList()
{
  const DaririvHold* hold = longBeamFormHold();
  const int n = hold ? SuiteList::upperBound(hold->LongBeams) : 0;
  // Rewritten in place when the count is the same: the selection stays.
  if (LI_Beam->count() != n)
    LI_Beam->clear();
  // After a clear the list is empty and lines are appended; otherwise each line's text is
  // replaced. Going from two beams to three clears the list and adds three lines.
  for (int i = 1; i <= n; ++i) {
    const QString text = QString::number(i) + QStringLiteral(" - ") +
                         QString::fromStdString(Vbrt::format(hold->LongBeams[static_cast<std::size_t>(i)].Area, "#0.0000"));
    if (i <= LI_Beam->count())
      LI_Beam->item(i - 1)->setText(text);
    else
      LI_Beam->addItem(text);
  }
  if (n > 0) {
    // The beam after the last one removed: the first becomes current.
    if (myCurrent < 1 || myCurrent > n)
      myCurrent = 1;
    // This may raise the row signal; the caller's busy flag makes beamClicked ignore it.
    Outils::SetListIndex(*LI_Beam, myCurrent - 1);
  } else {
    myCurrent = 0;
  }
}

void FM_LongBeam::ShowBeam()
{
  const DaririvHold* hold = longBeamFormHold();
  if (!hold || myCurrent < 1 || myCurrent > SuiteList::upperBound(hold->LongBeams))
    return;
  const LongBeam& beam = hold->LongBeams[static_cast<std::size_t>(myCurrent)];
  const double values[4] = {beam.Y, beam.Z, beam.Area, static_cast<double>(beam.Eff)};
  for (int k = 0; k < 4; ++k) {
    FTX_m[k]->setValue(values[k]);
    // The text is noted after the box has formatted the value, as the later comparisons are
    // between texts.
    myShown[static_cast<std::size_t>(k)] = FTX_m[k]->text();
  }
}

// The boxes are open only for a beam that exists. When they close, the noted texts are dropped
// too, since they belonged to a beam no longer shown.
void FM_LongBeam::EnableBoxes()
{
  const DaririvHold* hold = longBeamFormHold();
  const bool enable = hold && myCurrent >= 1 && myCurrent <= SuiteList::upperBound(hold->LongBeams);
  for (int k = 0; k < 4; ++k) {
    Outils::EnableCombo(*FTX_m[k], enable);
    if (!enable) {
      myShown[static_cast<std::size_t>(k)].clear();
    }
  }
}

void FM_LongBeam::RefreshControls()
{
  // Holds the busy flag until the method returns, so changes to the list and boxes below do not
  // come back as clicks or entries.
  BusyFlagScope filling;
  if (longBeamFormHold()) {
    // FillList comes first because it corrects myCurrent, from which ShowBeam takes the beam.
    FillList();
    ShowBeam();
  } else {
    LI_Beam->clear();
  }
  EnableBoxes();
}

bool FM_LongBeam::CanAdd() const
{
  const DaririvHold* hold = longBeamFormHold();
  return hold && SuiteList::upperBound(hold->LongBeams) < MaxBeams;
}

bool FM_LongBeam::CanRemove() const
{
  const DaririvHold* hold = longBeamFormHold();
  // Asks for a selected line in the list, while RemoveItem works on myCurrent.
  return hold && SuiteList::upperBound(hold->LongBeams) >= 1 && SelectedBeam() >= 1;
}

void FM_LongBeam::AddItem()
{
  if (!CanAdd())
    return;
  DaririvHold& hold = *longBeamFormHold();
  const int n = SuiteList::upperBound(hold.LongBeams) + 1;
  // One entry more than the number of beams, because entry 0 is not a beam. Adding a second beam
  // makes n = 2 and the size 3.
  hold.LongBeams.resize(static_cast<std::size_t>(n) + 1);
  // Taken after the resize, which may move the entries and would leave an earlier reference
  // dangling.
  LongBeam& beam = hold.LongBeams[static_cast<std::size_t>(n)];
  beam.Eff = 100;
  beam.Z = program().Bsd.Sd[5];
  if (n > 1) {
    const LongBeam& previous = hold.LongBeams[static_cast<std::size_t>(n - 1)];
    // With the previous beam at Y = 2.5 the new one starts at 3.5. A first beam has none before it
    // and keeps its initial Y and area.
    beam.Y = previous.Y + 1.0f;
    beam.Area = previous.Area;
  }
  // The controls are not touched here; the next refresh selects the new beam through FillList.
  myCurrent = n;
}

void FM_LongBeam::RemoveItem()
{
  DaririvHold* hold = longBeamFormHold();
  if (!hold || myCurrent < 1 || myCurrent > SuiteList::upperBound(hold->LongBeams))
    return;
  const std::string question =
      "Are you sure to erase " + TorControls::ObjectKindName(TorControls::KindLongBeam) + " " + std::to_string(myCurrent) + " ?";
  if (WinPrompts::message({question, SuiteProgram::state().Title, WinPrompts::Buttons::YesNo, WinPrompts::Icon::Question}) !=
      WinPrompts::Answer::Yes)
    return;
  // The placeholder at entry 0 makes the beam's number its offset from the start.
  hold->LongBeams.erase(hold->LongBeams.begin() + myCurrent);
  // When only the placeholder remains the list is emptied, so a hold without beams has an empty
  // list.
  if (hold->LongBeams.size() == 1)
    hold->LongBeams.clear();
  // Of three beams, removing the second leaves number 2 current, which is now the former third.
  // Removing the third leaves 3 out of range, so it becomes 0 and FillList moves to the first.
  if (myCurrent > SuiteList::upperBound(hold->LongBeams))
    myCurrent = 0;
}

void FM_LongBeam::StoreBeam()
{
  DaririvHold* hold = longBeamFormHold();
  if (!hold || myCurrent < 1 || myCurrent > SuiteList::upperBound(hold->LongBeams))
    return;
  LongBeam& beam = hold->LongBeams[static_cast<std::size_t>(myCurrent)];
  // All four boxes are read although one was edited; longBeamFormRead gives back the stored number
  // for the others.
  beam.Y = static_cast<float>(longBeamFormRead(*FTX_m[0], myShown[0], beam.Y));
  beam.Z = static_cast<float>(longBeamFormRead(*FTX_m[1], myShown[1], beam.Z));
  beam.Area = static_cast<float>(longBeamFormRead(*FTX_m[2], myShown[2], beam.Area));
  // Half values go to the even neighbour, so 2.5 gives 2. The box's bounds of 0 to 32767 keep the
  // result within 16 bits.
  beam.Eff = static_cast<std::int16_t>(Vbrt::roundHalfEven(longBeamFormRead(*FTX_m[3], myShown[3], beam.Eff)));
}

void FM_LongBeam::valueEntered(int k)
{
  const std::size_t index = static_cast<std::size_t>(k);
  // An entry that leaves the text as the refresh wrote it is no change and records no undo step.
  if (BusyFlagScope::busy() || FTX_m[k]->text() == myShown[index])
    return;
  // Recorded before StoreBeam, while the model still holds the beam's old values.
  TorControls::RecordChange("Beam data changes");
  StoreBeam();
  TorControls::RefreshAll();
  RefreshControls();
}

void FM_LongBeam::beamClicked(int row)
{
  // The row is -1 when the list loses its current line, as when it is cleared.
  if (BusyFlagScope::busy() || row < 0)
    return;
  myCurrent = row + 1;
  {
    // The flag covers just the filling of the boxes and is released before the program-wide
    // refresh.
    BusyFlagScope filling;
    EnableBoxes();
    ShowBeam();
  }
  // The drawing shows the selected beam.
  TorControls::RefreshAll();
}

} // namespace Daririv

// Moving the current row raises the list's signal, so beamClicked fills the boxes and refreshes
// the drawing as for a click. A number outside the list is ignored.
void Daririv::FM_LongBeam::SelectItem(int item)
{
  QListWidget* list = LI_Beam;
  if (item >= 1 && item <= list->count())
    list->setCurrentRow(item - 1);
}

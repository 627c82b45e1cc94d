/*
 * Moves the model's name and the current hold's section and limits between the shared program
 * model and the window's controls. RefreshControls fills the controls under a busy flag that
 * silences their handlers; a user's entry goes the other way through ApplyHoldChanges, which
 * records the change, stores it, then refreshes everything. A name entry takes its own shorter
 * path. AddItem and RemoveItem change only the list and the current hold's number, and do no
 * recording or refreshing themselves.
 */
#include "FM_Hold.h"

#include "BusyFlagScope.h"
#include "DaririvProgram.h"
#include "NamedControl.h"
#include "NumberField.h"
#include "OutilsForms.h"
#include "SectionMap.h"
#include "SuiteProgram.h"
#include "TorControls.h"
#include "TorModelMethods.h"
#include "WinPrompts.h"
#include "ZqInput.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <limits>

namespace {

// The current hold of the model, or null when it has none of that number.
DaririvHold* holdFormCurrent(DaririvModel& model)
{
  // Holds count from 1 and entry 0 of the list is a filler, so 0 means that no hold is current.
  const int i = model.CurrentHold;
  if (i < 1 || i > SuiteList::upperBound(model.Holds))
    return nullptr;
  return &model.Holds[static_cast<std::size_t>(i)];
}

// The box's number: the stored value while the box still shows what the
// refresh wrote, the stored value too when the box holds no number.
float holdFormRead(const ZqInput& box, const QString& shown, float stored)
{
  // A stored 12.3456 is shown as 12.346; while that text stands, 12.3456 is returned, so storing
  // another field does not round this one.
  if (box.text() == shown)
    return stored;
  return static_cast<float>(NumberField::value(box, stored));
}

// The boxes start with practically open bounds; RefreshControls narrows them once the ship's
// length can be read.
constexpr double HoldFormLargest = std::numeric_limits<float>::max();
} // namespace

namespace Daririv {

FM_Hold::FM_Hold(QWidget* parent) : TorObjectWindow(parent)
{
  setObjectName(QStringLiteral("FM_Hold"));
  auto* layout = new QVBoxLayout(this);
  LB_Title = named(new QLabel(QString::fromStdString(TorControls::ObjectKindName(TorControls::KindHold)), this), "LB_Title");
  QFont bold = LB_Title->font();
  bold.setBold(true);
  LB_Title->setFont(bold);
  layout->addWidget(LB_Title);

  auto* modelFrame = named(new QGroupBox(QStringLiteral("Daririv Model"), this), "Frame1_0");
  auto* modelGrid = new QGridLayout(modelFrame);
  FTX_Name = named(new QLineEdit(modelFrame), "FTX_Name");
  Outils::AddGridRow(*modelGrid, 0, "&Name :", FTX_Name);
  layout->addWidget(modelFrame);

  auto* holdFrame = named(new QGroupBox(QStringLiteral("Hold"), this), "Frame1_1");
  auto* holdGrid = new QGridLayout(holdFrame);
  CB_Section = named(new QComboBox(holdFrame), "CB_Section");
  // The width follows the minimum length set below, so a long section name does not widen the
  // window.
  CB_Section->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  CB_Section->setMinimumContentsLength(28);
  Outils::AddGridRow(*holdGrid, 0, "Se&ction :", CB_Section);
  const char* captions[2] = {"X &start :", "X &end :"};
  for (int k = 0; k < 2; ++k) {
    // Limits may lie aft of the aft perpendicular: a sign is allowed.
    FTX_m[k] =
        indexed(NumberField::make(holdFrame, "FTX_m", -HoldFormLargest, HoldFormLargest, NumberField::Kind::SignedDecimal), "FTX_m", k);
    FTX_m[k]->setFormat("0.000");
    FTX_m[k]->setMinimumWidth(90);
    Outils::AddGridRow(*holdGrid, k + 1, captions[k], FTX_m[k], "m");
    connect(FTX_m[k], &ZqInput::changed, this, [this, k] { limitEntered(k); });
  }
  layout->addWidget(holdFrame);
  layout->addStretch();

  // textEdited comes only from the user's typing, not from setText, so a refresh does not mark the
  // name as edited.
  connect(FTX_Name, &QLineEdit::textEdited, this, [this] { myNameEdited = true; });
  connect(FTX_Name, &QLineEdit::editingFinished, this, &FM_Hold::nameEntered);
  connect(CB_Section, QOverload<int>::of(&QComboBox::activated), this, &FM_Hold::sectionChosen);
}

void FM_Hold::FillSectionList()
{
  const std::vector<DatabaseSection>& sections = program().Model.DatabaseSections;
  QString key;
  // The line breaks keep neighbouring texts apart: \"A\" with \"BC\" and \"AB\" with \"C\" give
  // different keys.
  for (std::size_t i = 1; i < sections.size(); ++i)
    key += QString::fromStdString(sections[i].ID) + QLatin1Char('\n') + QString::fromStdString(sections[i].Name) + QLatin1Char('\n');
  if (key == mySectionListKey && CB_Section->count() > 0)
    return;
  mySectionListKey = key;
  CB_Section->clear();
  for (std::size_t i = 1; i < sections.size(); ++i) {
    // An item that did not read has no ID: no hold can find it.
    if (sections[i].ID.empty())
      continue;
    const QString text = QString::number(sections[i].Item) + QStringLiteral(" - ") + QString::fromStdString(sections[i].Name);
    // The item's data is the index in the database list, not the row: if entry 2 is skipped, entry
    // 3 sits in row 1 and still carries 3.
    Outils::AddListItem(*CB_Section, text, static_cast<long>(i));
  }
}

void FM_Hold::RefreshControls()
{
  // Held to the end of the function: without it, change signals set off by the filling would be
  // stored as if the user had typed them.
  BusyFlagScope filling;
  DaririvModel& model = program().Model;
  // Setting equal text again would still move the cursor to the end, so it is left alone.
  if (FTX_Name->text() != QString::fromStdString(model.Name))
    FTX_Name->setText(QString::fromStdString(model.Name));
  myNameEdited = false;
  FillSectionList();
  if (SuiteList::upperBound(model.Holds) < 1) {
    CB_Section->setEnabled(false);
    CB_Section->setCurrentIndex(-1);
    for (ZqInput* box : FTX_m) {
      box->setEnabled(false);
      box->clear();
    }
    myShownLimit = {};
    return;
  }
  // RemoveItem leaves 0 after the last hold is deleted; the first hold then becomes current.
  if (model.CurrentHold < 1)
    model.CurrentHold = 1;
  const DaririvHold* hold = holdFormCurrent(model);
  if (!hold)
    return;
  CB_Section->setEnabled(true);
  // Every hold after the first starts where the one before it ends.
  FTX_m[0]->setEnabled(model.CurrentHold == 1);
  FTX_m[1]->setEnabled(true);
  // A hold without an ID asks for 0, which no item carries, since the list's data start at 1.
  const int index = hold->SectionID.empty() ? 0 : SectionMap::FindSection(model.DatabaseSections, hold->SectionID);
  const std::optional<long> selected = Outils::GetSelectedItemData(*CB_Section);
  if (!selected || *selected != index)
    Outils::SelectItemData(*CB_Section, index);
  const double length = program().Bsd.Sd[1];
  const float limits[2] = {hold->Xst, hold->Xend};
  for (int k = 0; k < 2; ++k) {
    // The bounds are set before the value. For a length of 200 they run from -50 to 250.
    FTX_m[k]->setBounds(-50.0, length + 50.0);
    FTX_m[k]->setValue(limits[k]);
    // The text is read back from the box, so later comparisons use exactly what it displays.
    myShownLimit[k] = FTX_m[k]->text();
  }
}

bool FM_Hold::CanAdd() const
{
  return SuiteList::upperBound(program().Model.Holds) < MaxHolds;
}

bool FM_Hold::CanRemove() const
{
  return SuiteList::upperBound(program().Model.Holds) >= 1;
}

void FM_Hold::AddItem()
{
  if (!CanAdd())
    return;
  DaririvModel& model = program().Model;
  const std::int16_t n = static_cast<std::int16_t>(SuiteList::upperBound(model.Holds) + 1);
  // With two holds the list has three entries; n is 3 and the list grows to four.
  model.Holds.resize(static_cast<std::size_t>(n) + 1);
  model.CurrentHold = n;
  if (n > 1) {
    // Both references are taken after the resize, which may move the entries in memory.
    const DaririvHold& previous = model.Holds[static_cast<std::size_t>(n - 1)];
    DaririvHold& added = model.Holds[static_cast<std::size_t>(n)];
    added.SectionID = previous.SectionID;
    added.Xst = previous.Xend;
  }
}

void FM_Hold::RemoveItem()
{
  DaririvModel& model = program().Model;
  const int i = model.CurrentHold;
  if (!holdFormCurrent(model))
    return;
  const WinPrompts::Answer answer =
      WinPrompts::message({"Are you sure to erase " + TorMethod::HoldLabel(i) + " ?", SuiteProgram::state().Title,
                           WinPrompts::Buttons::YesNo, WinPrompts::Icon::Question});
  if (answer != WinPrompts::Answer::Yes)
    return;
  // The filler at entry 0 makes the hold's number its offset too.
  model.Holds.erase(model.Holds.begin() + i);
  // Only the filler is left, so the list is emptied and counts as having no hold.
  if (model.Holds.size() == 1)
    model.Holds.clear();
  // Deleting hold 3 of 3 gives 0; deleting hold 2 of 3 keeps 2, which is now the former hold 3.
  if (model.CurrentHold > SuiteList::upperBound(model.Holds))
    model.CurrentHold = 0;
}

void FM_Hold::StoreHold()
{
  DaririvModel& model = program().Model;
  // The name is stored before the hold is looked up, so it is kept even when the model has no
  // hold.
  model.Name = FTX_Name->text().toStdString();
  DaririvHold* hold = holdFormCurrent(model);
  if (!hold)
    return;
  const long s = Outils::GetSelectedItemData(*CB_Section).value_or(0);
  if (s >= 1 && s <= SuiteList::upperBound(model.DatabaseSections)) {
    const DatabaseSection& entry = model.DatabaseSections[static_cast<std::size_t>(s)];
    // The same ID again leaves the loaded section in place, so changing only a limit does not
    // cause it to be read again.
    if (entry.ID != hold->SectionID) {
      // Another section: the model's update reads it.
      hold->SectionLoaded = SuiteFalse;
      hold->SectionNo = 0;
    }
    hold->SectionID = entry.ID;
    hold->SectionName = entry.Name;
  } else {
    // No section chosen: the update finds the hold's section again by its ID.
    hold->SectionLoaded = SuiteFalse;
    hold->SectionNo = 0;
  }
  hold->Xst = holdFormRead(*FTX_m[0], myShownLimit[0], hold->Xst);
  hold->Xend = holdFormRead(*FTX_m[1], myShownLimit[1], hold->Xend);
}

void FM_Hold::ApplyHoldChanges()
{
  // The change is recorded while the model still holds the old values, so this must stay ahead of
  // StoreHold. The final refresh renews the shown texts that the next comparison needs.
  TorControls::RecordChange("Hold data changes");
  StoreHold();
  TorControls::RefreshAll();
  RefreshControls();
}

void FM_Hold::sectionChosen()
{
  if (BusyFlagScope::busy())
    return;
  ApplyHoldChanges();
}

void FM_Hold::limitEntered(int k)
{
  if (BusyFlagScope::busy())
    return;
  // Text equal to what the refresh wrote is no entry, and nothing is recorded.
  if (FTX_m[k]->text() == myShownLimit[static_cast<std::size_t>(k)])
    return;
  ApplyHoldChanges();
}

void FM_Hold::nameEntered()
{
  // editingFinished also comes when the box merely loses focus, and again after Enter; the flag
  // lets one edit through once.
  if (!myNameEdited)
    return;
  myNameEdited = false;
  if (FTX_Name->text().toStdString() == program().Model.Name)
    return;
  // The calculation does not read the name: the results stay with the
  // model, and KespRule2000 still finds its torque stresses once it is saved.
  TorControls::RecordNameChange("Model name change");
  program().Model.Name = FTX_Name->text().toStdString();
  TorControls::RefreshAll();
  RefreshControls();
}

} // namespace Daririv

/*
 * Lets the user edit the general values of the bulkhead arrangement in a modal dialog with three
 * tabs. The constructor builds the pages, copies the values out of the program state into myWork
 * and shows them through FillControls. Some edits reach myWork at once, while Ok first has
 * inputRefused check the name and commit the numbers still being typed, and then reads the boxes
 * with GetControls. Only after that does the copy go back into the arrangement, behind an undo
 * step, so a cancelled dialog leaves no trace.
 */
#include "FM_MainData.h"

#include "BhaExtent.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BusyFlagScope.h"
#include "DLL_GrKesp.h"
#include "FIke2_Storable.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "NamedControl.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "Vbrt.h"
#include "ZqInput.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {
// The name length limits typing only; FillControls raises it for a longer name that is already
// there.
enum : int { MainDataInputOfText = 3755, MainDataNameLength = 26 };

// The state index is kept in 16 bits, so its box accepts -32768 to 32767 and the conversion in
// GetControls cannot overflow.
constexpr double MainDataStateMin = std::numeric_limits<std::int16_t>::min();
constexpr double MainDataStateMax = std::numeric_limits<std::int16_t>::max();

ZqInput* mainDataBox(const char* name)
{
  // Created without a parent; the page takes ownership when the box is placed in its layout.
  auto* box = named(new ZqInput, name);
  box->setFixedWidth(box->fontMetrics().horizontalAdvance("-000000000.000") + 16);
  return box;
}

// A label, its box and its unit on a row of the grid.
void mainDataRow(QGridLayout& grid, int row, const QString& caption, QWidget* box, const QString& unit = {})
{
  // The buddy makes the letter after "&" in the caption move the focus to the box.
  auto* label = new QLabel(caption);
  label->setBuddy(box);
  grid.addWidget(label, row, 0);
  grid.addWidget(box, row, 1);
  if (!unit.isEmpty())
    grid.addWidget(new QLabel(unit), row, 2);
}

} // namespace

FM_MainData::MainData FM_MainData::MainData::of(const BhaRecord& bha)
{
  // ID has no control in the dialog and only passes through the copy. A new field must be added
  // here and in storeInto, or Ok would write its default over the arrangement's value.
  MainData m;
  m.Name = bha.Name;
  m.ID = bha.ID;
  m.X = bha.X;
  m.SymFlag = bha.SymFlag;
  m.StoolVol = bha.StoolVol;
  m.ForeHopBreadth = bha.ForeHopBreadth;
  m.ForeHopTop = bha.ForeHopTop;
  m.AftHopBreadth = bha.AftHopBreadth;
  m.AftHopTop = bha.AftHopTop;
  m.StateType = bha.StateType;
  m.StateIndex = bha.StateIndex;
  return m;
}

void FM_MainData::MainData::storeInto(BhaRecord& bha) const
{
  bha.Name = Name;
  bha.ID = ID;
  bha.X = X;
  bha.SymFlag = SymFlag;
  bha.StoolVol = StoolVol;
  bha.ForeHopBreadth = ForeHopBreadth;
  bha.ForeHopTop = ForeHopTop;
  bha.AftHopBreadth = AftHopBreadth;
  bha.AftHopTop = AftHopTop;
  bha.StateType = StateType;
  bha.StateIndex = StateIndex;
}

FM_MainData::FM_MainData(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_MainData");
  setModal(true);
  setWindowTitle("Main Bulkhead Arrangement Data");
  // The pages come first, because the rest of the constructor fills lists and labels that the
  // build methods create.
  TAB_Prop = named(new QTabWidget, "TAB_Prop");
  TAB_Prop->addTab(buildMainTab(), "Main Data");
  TAB_Prop->addTab(buildHoldTab(), "Hold Data");
  TAB_Prop->addTab(buildStateTab(), "Ship State");
  BT_Ok = named(new QPushButton("&Ok"), "BT_Ok");
  BT_Cancel = named(new QPushButton("&Cancel"), "BT_Cancel");
  // Enter moves on from box to box; only the buttons close the dialog.
  BT_Ok->setAutoDefault(false);
  BT_Cancel->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BT_Ok);
  buttons->addWidget(BT_Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TAB_Prop);
  layout->addLayout(buttons);
  connect(BT_Ok, &QPushButton::clicked, this, &FM_MainData::okClicked);
  connect(BT_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  Outils::CenterForm(*this);
  // The entries are added in the order of the symmetry flag, 0 to 2, so a list index can be stored
  // as the flag without conversion.
  CB_Sym->clear();
  for (std::int32_t n = 0; n <= 2; ++n)
    CB_Sym->addItem(QString::fromStdString(MHyperShared::SymmetryText(n)));
  // Turns the number held as caption into its text. This works only once, as afterwards the
  // caption is no longer a number.
  LB_Sym->setText(QString::fromStdString(DLL_GrKesp::GetResString(LB_Sym->text().toInt())));
  const BhaProgram::State& state = BhaProgram::state();
  // On a disabled tab the hold values cannot be edited, but they are still filled in and read back
  // on Ok.
  TAB_Prop->setTabEnabled(TabHold, FiBSD2000::IsHoldShipType(state.Bsd));
  // State types start at 1 and list indexes at 0, so index 0 is type 1; FillControls and
  // GetControls shift by one accordingly.
  CB_State->clear();
  for (std::int32_t n = 1; n <= 3; ++n)
    CB_State->addItem(QString::fromStdString(MHyperShared::ShipStateText(n)));
  // On behalf of the outside program the ship state is its own.
  CB_State->setEnabled(!state.SolandixMode);
  TX_State->setEnabled(!state.SolandixMode);
  LB_Solandix->setVisible(state.SolandixMode);

  myWork = MainData::of(state.Bha);
  FillControls(myWork);
}

QWidget* FM_MainData::buildMainTab()
{
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  FTX_Ident = named(new QLineEdit, "FTX_Ident");
  FTX_Ident->setMaxLength(MainDataNameLength);
  FTX_Ident->setMinimumWidth(FTX_Ident->fontMetrics().horizontalAdvance(QString(MainDataNameLength + 4, 'n')));
  mainDataRow(*grid, 0, "&Identification :", FTX_Ident);
  // Placed a second time to let the name box span the unit column too, which this row does not
  // use.
  grid->addWidget(FTX_Ident, 0, 1, 1, 2);
  FTX_m = mainDataBox("FTX_m");
  mainDataRow(*grid, 1, "&Longitudinal Location (from APP)", FTX_m, "m");
  // Its caption is the number of its text until the dialog is loaded.
  LB_Sym = named(new QLabel(QString::number(MainDataInputOfText)), "LB_Sym");
  CB_Sym = named(new QComboBox, "CB_Sym");
  LB_Sym->setBuddy(CB_Sym);
  grid->addWidget(LB_Sym, 2, 0);
  grid->addWidget(CB_Sym, 2, 1, 1, 2);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(3, 1);

  // textEdited reports only the user's typing, not setText, so filling the box does not write back
  // into the copy. The blanks at the ends are trimmed later, in GetControls.
  connect(FTX_Ident, &QLineEdit::textEdited, this, [this](const QString& text) { myWork.Name = text.toStdString(); });
  connect(FTX_m, &ZqInput::changed, this, [this] { myWork.X = static_cast<float>(FTX_m->value()); });
  connect(FTX_m, &ZqInput::enterPressed, this, [this] { Outils::FocusNextControl(*this); });
  // This is the only place where a choice of symmetry reaches the copy; GetControls does not read
  // this list.
  connect(CB_Sym, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
    if (!BhaProgram::busy())
      myWork.SymFlag = index;
  });
  return page;
}

QWidget* FM_MainData::buildHoldTab()
{
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  for (int i = 0; i < 5; ++i)
    FTX_Hold[std::size_t(i)] = mainDataBox(QString("FTX_Hold_%1").arg(i).toLatin1().constData());

  auto* stool = new QGroupBox("Stool");
  auto* stoolGrid = new QGridLayout(stool);
  mainDataRow(*stoolGrid, 0, "&Volume", FTX_Hold[0], QString::fromUtf8("m³"));
  stoolGrid->setRowStretch(1, 1);
  auto* fore = new QGroupBox("Fore Hold Hopper");
  auto* foreGrid = new QGridLayout(fore);
  mainDataRow(*foreGrid, 0, "&Breadth", FTX_Hold[1], "m");
  mainDataRow(*foreGrid, 1, "&Ztop / BL", FTX_Hold[2], "m");
  auto* aft = new QGroupBox("Aft Hold Hopper");
  auto* aftGrid = new QGridLayout(aft);
  mainDataRow(*aftGrid, 0, "B&readth", FTX_Hold[3], "m");
  mainDataRow(*aftGrid, 1, "Z&top / BL", FTX_Hold[4], "m");
  layout->addWidget(stool);
  layout->addWidget(fore);
  layout->addWidget(aft);

  // A volume, a breadth and a height above the base line are never
  // negative (0: not given).
  for (ZqInput* box : FTX_Hold) {
    // The upper bound is the largest float because GetControls narrows the box's double to float.
    box->setBounds(0.0, std::numeric_limits<float>::max());
    connect(box, &ZqInput::enterPressed, this, [this] { Outils::FocusNextControl(*this); });
  }
  return page;
}

QWidget* FM_MainData::buildStateTab()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  SSPanel1 = named(new QGroupBox("Used for \"corroded\" calculation for RULE calculation"), "SSPanel1");
  auto* grid = new QGridLayout(SSPanel1);
  CB_State = named(new QComboBox, "CB_State");
  mainDataRow(*grid, 0, "State type :", CB_State);
  TX_State = mainDataBox("TX_State");
  TX_State->setBounds(MainDataStateMin, MainDataStateMax);
  TX_State->setWholeNumbers(true);
  mainDataRow(*grid, 1, "State index :", TX_State);
  LB_Solandix = named(new QLabel("(SolanDIX State)"), "LB_Solandix");
  grid->addWidget(LB_Solandix, 2, 0, 1, 2);
  grid->setColumnStretch(2, 1);
  layout->addWidget(SSPanel1);
  layout->addStretch(1);
  connect(TX_State, &ZqInput::enterPressed, this, [this] { Outils::FocusNextControl(*this); });
  return page;
}

void FM_MainData::FillControls(MainData& data)
{
  // Keeps the handlers that test the busy flag from taking these values for input.
  const BusyFlagScope busy;
  // The limit holds what is typed: a longer name read or imported (an
  // arrangement named after its section) is shown and kept whole.
  const QString name = QString::fromStdString(Outils::Trim(data.Name));
  // Raised before the text is set, since a line edit cuts text beyond its limit. A name of 40
  // characters gives a limit of 40, one of 10 leaves it at 26.
  FTX_Ident->setMaxLength(std::max<int>(MainDataNameLength, name.size()));
  FTX_Ident->setText(name);
  const AlongTheShipRange alongShip = AlongTheShip(BhaProgram::state().Bsd, data.X);
  FTX_m->setBounds(alongShip.low, alongShip.high);
  FTX_m->setValue(data.X);
  Outils::SetListIndex(*CB_Sym, data.SymFlag);
  FTX_Hold[1]->setValue(data.ForeHopBreadth);
  FTX_Hold[2]->setValue(data.ForeHopTop);
  FTX_Hold[3]->setValue(data.AftHopBreadth);
  FTX_Hold[4]->setValue(data.AftHopTop);
  FTX_Hold[0]->setValue(data.StoolVol);
  if (data.StateType > 3)
    data.StateType = 3;
  // Type 3 selects index 2. A type below 1 selects nothing (-1), and GetControls turns -1 back
  // into 0, so an unset type stays unset.
  Outils::SetListIndex(*CB_State, data.StateType >= 1 ? data.StateType - 1 : -1);
  TX_State->setValue(data.StateIndex);
}

void FM_MainData::GetControls(MainData& data) const
{
  // Expects that inputRefused has run, so that no number is still pending in its box. ID and
  // SymFlag are left as the copy has them.
  data.Name = Outils::Trim(FTX_Ident->text().toStdString());
  data.X = static_cast<float>(FTX_m->value());
  data.ForeHopBreadth = static_cast<float>(FTX_Hold[1]->value());
  data.ForeHopTop = static_cast<float>(FTX_Hold[2]->value());
  data.AftHopBreadth = static_cast<float>(FTX_Hold[3]->value());
  data.AftHopTop = static_cast<float>(FTX_Hold[4]->value());
  data.StoolVol = static_cast<float>(FTX_Hold[0]->value());
  data.StateType = CB_State->currentIndex() + 1;
  data.StateIndex = Vbrt::toInteger(TX_State->value());
}

bool FM_MainData::inputRefused()
{
  try {
    FIke2::Detail::checkLineText(Outils::Trim(FTX_Ident->text().toStdString()), "arrangement name");
  } catch (const DatabaseError& refused) {
    // The page is brought forward before the focus is set, because a box on a hidden page cannot
    // show it.
    TAB_Prop->setCurrentIndex(TabMain);
    FTX_Ident->setFocus();
    DLL_GrKesp::ShowErrorRes(std::string(refused.what()));
    return true;
  }
  // A number still being typed counts; the box refuses one that is not a
  // number within its bounds, on its own page.
  const std::pair<ZqInput*, Tab> boxes[] = {{FTX_m, TabMain},      {FTX_Hold[0], TabHold}, {FTX_Hold[1], TabHold}, {FTX_Hold[2], TabHold},
                                            {FTX_Hold[3], TabHold}, {FTX_Hold[4], TabHold}, {TX_State, TabState}};
  for (const auto& [box, tab] : boxes) {
    // Only boxes with text not yet taken are checked; the others keep their value without a new
    // test.
    if (!box->pending())
      continue;
    // The page changes before the commit, so that a refusal is seen beside its box. The first
    // refused box ends the search, and the ones after it stay pending.
    TAB_Prop->setCurrentIndex(tab);
    if (!box->commit())
      return true;
  }
  return false;
}

void FM_MainData::okClicked()
{
  // A refused input changes nothing and takes no undo step.
  if (inputRefused())
    return;
  // Taken before the copy is stored, so that the undo step holds the old values. The main window
  // is refreshed from the new ones before the dialog closes.
  BhaProgramControls::SaveUndo("Main data changes");
  GetControls(myWork);
  myWork.storeInto(BhaProgram::state().Bha);
  BhaProgramControls::RefreshAll();
  accept();
}

/*
 * Edits the main data of a section in a dialog of tabs: name, dimensions, materials, moments and
 * shear, fatigue, ship state, hold and damaged conditions. The dialog works on myWork, a copy of
 * the section taken when it is built; ShowMainData fills the controls from the copy and
 * ReadMainData takes them back. The moment boxes show one row at a time, named by NavDredRow, so
 * ReadMoments has to run before the row or a flag changes and ShowMoments after it. OK checks the
 * name and the typed numbers, saves an undo step, writes the main data to the shared state and
 * refreshes the views, while Cancel drops the copy. HoldPicture is the sketch on the hold page.
 */
#include "FM_MainData.h"

#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "DialogButtons.h"
#include "FIke2_Storable.h"
#include "FM_Weld.h"
#include "FiBSD2000.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Minul.h"
#include "Mkespin.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "Vbrt.h"
#include "ZqInput.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {
QString mainDataText(int n)
{
  return QString::fromStdString(DLL_GrKesp::GetResString(n));
}

ZqInput* mainDataBox(QWidget* parent, const QString& name, const char* format = "###0.0##")
{
  auto* box = new ZqInput(parent);
  box->setObjectName(name);
  box->setFormat(format);
  // The width is measured in the box's own font for a sign, nine digits and three decimals, plus
  // 16 pixels, so the boxes of a column line up whatever their format.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance("-000000000.000") + 16);
  return box;
}

// A label, its box and its unit on row `row` of `grid`; returns the label.
QLabel* mainDataRow(QGridLayout& grid, int row, const QString& caption, QWidget* box, const QString& unit = {})
{
  // A grid that isn't on a widget yet, such as the weld grid, has a null parentWidget(); its
  // labels get their parent when the grid is added to the page's layout.
  auto* label = new QLabel(caption, grid.parentWidget());
  label->setBuddy(box);
  grid.addWidget(label, row, 0);
  grid.addWidget(box, row, 1);
  if (!unit.isEmpty())
    grid.addWidget(new QLabel(unit, grid.parentWidget()), row, 2);
  // Callers keep the label when it must be hidden or disabled together with its box, as the moment
  // and fatigue rows are.
  return label;
}

QComboBox* mainDataSignList(QWidget* parent, const char* name)
{
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  // The order is a contract: entry 0 is plus and entry 1 is minus, both for mainDataSignEntry and
  // for mainDataSigned.
  list->addItems({"+", "-"});
  return list;
}

// The entry of a signed value's sign: (1 - sign) / 2 rounded half to even,
// "+" for a positive or zero value, "-" for a negative one.
int mainDataSignEntry(float value)
{
  // For 250 the sign is 1 and (1 - 1) / 2 gives entry 0; for -250 it is -1 and (1 + 1) / 2 gives
  // entry 1. Zero gives 0.5, which half-to-even rounding takes to 0, so zero shows as "+".
  const double sign = value > 0.0f ? 1.0 : value < 0.0f ? -1.0 : 0.0;
  return Vbrt::toInteger(Vbrt::roundHalfEven((1.0 - sign) / 2.0));
}

// Joins a magnitude box and its sign list into one value: 250 with "-" gives -250. Any index other
// than 1, even no selection, counts as plus.
float mainDataSigned(const ZqInput& magnitude, const QComboBox& sign)
{
  return static_cast<float>(magnitude.value() * (sign.currentIndex() == 1 ? -1.0 : 1.0));
}

// The busy flag held while the controls are filled, so that the handlers of
// the check boxes and lists leave the working copy alone; cleared at every
// exit.
struct MainDataFilling
{
  // Fillings must not be nested: the destructor sets the flag to false instead of restoring its
  // former value, so an inner one would end the outer one early.
  MainDataFilling() { Kespin::setFilling(true); }
  ~MainDataFilling() { Kespin::setFilling(false); }
  // Copying is barred because the copy's destructor would clear the flag while the original is
  // still in use.
  MainDataFilling(const MainDataFilling&) = delete;
  MainDataFilling& operator=(const MainDataFilling&) = delete;
};
} // namespace

// The pages are built first, since declareRules and ShowMainData dereference their boxes. The
// lists have to be filled before ShowMainData, which picks entries in them.
FM_MainData::FM_MainData(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_MainData");
  setWindowTitle("Main Section Data");
  auto* layout = new QVBoxLayout(this);
  TAB_Prop = new QTabWidget(this);
  TAB_Prop->setObjectName("TAB_Prop");
  TAB_Prop->addTab(buildMainTab(), "Main Data");
  TAB_Prop->addTab(buildStrengthTab(), "Strength");
  TAB_Prop->addTab(buildFatigueTab(), "Fatigue");
  TAB_Prop->addTab(buildStateTab(), "Ship State");
  TAB_Prop->addTab(buildHoldTab(), "Hold Data");
  TAB_Prop->addTab(buildDamagedTab(), "Damaged");
  layout->addWidget(TAB_Prop);
  layout->addLayout(DialogButtons::OkCancelRow(*this, BT_Ok, BT_Cancel, DialogButtons::Enter::NextBox));
  // Enter in a hold-data box moves on; no box closes the dialog by Enter.
  connect(BT_Ok, &QPushButton::clicked, this, &FM_MainData::okClicked);
  declareRules();
  // Cancel, Escape and the close box discard the working copy.
  connect(BT_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  const Kespin::State& s = Kespin::state();
  // Hidden pages are still built, so their controls exist and code that touches them needs no null
  // checks.
  TAB_Prop->setTabVisible(TabDamaged, s.KvbMode);
  TAB_Prop->setTabVisible(TabHold, FiBSD2000::IsHoldShipType(s.Bsd));

  // The first entry stands for 0, so the list index is the symmetry flag itself. The state list
  // below starts at 1, so there the index is the state type less one.
  for (int n = 0; n <= 2; ++n)
    CB_Sym->addItem(QString::fromStdString(MHyperShared::SymmetryText(n)));
  for (int n = 1; n <= 3; ++n)
    CB_State->addItem(QString::fromStdString(MHyperShared::ShipStateText(n)));
  // Under "/V" the ship state comes from the ship file.
  CB_State->setEnabled(!s.HostedMode);
  TX_State->setEnabled(!s.HostedMode);
  LB_Solandix->setVisible(s.HostedMode);

  OP_UseCalcMoments->setText(mainDataText(3756));
  LB_Shear[0]->setText(mainDataText(3757));
  LB_Shear[1]->setText(mainDataText(3758).trimmed());
  LB_Sym->setText(mainDataText(3755));

  // The copy is taken only after CB_Sym was filled: adding its first item makes Qt report a new
  // current index, and the handler of that list can then write 0 into the copy's SymFlag. This
  // assignment overwrites it.
  myWork = s.Section;
  ShowMainData();
  Outils::CenterForm(*this);
}

void FM_MainData::declareRules()
{
  // The boxes deliver doubles but the record stores floats. Bounding them by the largest float
  // keeps the conversions in ReadMainData and ReadMoments within range.
  constexpr double Largest = std::numeric_limits<float>::max();
  // Signed: the section's abscissa (a stern section lies aft of the aft
  // perpendicular), bending moments (hogging and sagging keep their sign),
  // and the figure shown, never typed.
  for (ZqInput* box : {FTX_m[0], FTX_m[6], FTX_m[7], FTX_m[8], FTX_m[9], FTX_m[10], DAM_m_H, DAM_m_S, FTX_Lambda})
    box->setBounds(-Largest, Largest);
  for (ZqInput* box : FAT_Swbm_Val)
    box->setBounds(-Largest, Largest);
  // Never negative: breadth and depths, zone heights, the shear force
  // (its sign is chosen beside it), hold dimensions, speed, wave height and
  // air draught.
  for (ZqInput* box : {FTX_m[1], FTX_m[2], FTX_m[3], FTX_m[4], FTX_m[5], FTX_Shear, DAM_Shear})
    box->setBounds(0.0, Largest);
  for (ZqInput* box : FTX_Hold)
    box->setBounds(0.0, Largest);
  // Speed, wave height and air draught are not stored: an empty box is
  // simply no value.
  for (ZqInput* box : FTX_Data) {
    box->setBounds(0.0, Largest);
    box->setEmptyAccepted(true);
  }
  // Weld toe angles, in degrees.
  FTX_m[15]->setBounds(0.0, 90.0);
  FTX_m[11]->setBounds(0.0, 90.0);
  // The range of this box is set in buildStateTab; here it is only kept to whole numbers.
  TX_State->setWholeNumbers(true);
}

QWidget* FM_MainData::buildMainTab()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);

  auto* names = new QGroupBox("Name Location Dimensions", page);
  auto* grid = new QGridLayout(names);
  FTX_Ident = new QLineEdit(names);
  FTX_Ident->setObjectName("FTX_Ident");
  // A first text only; the constructor's call of ShowMainData replaces it with the section's name.
  FTX_Ident->setText("LocName");
  FTX_Ident->setMinimumWidth(FTX_Ident->fontMetrics().horizontalAdvance(QString(40, 'n')));
  mainDataRow(*grid, 0, "Identification :", FTX_Ident);
  // mainDataRow has already put the box into a single column. Adding it again makes Qt move it,
  // now over columns 1 and 2.
  grid->addWidget(FTX_Ident, 0, 1, 1, 2);
  const char* const captions[4] = {"Longitudinal Location (from APP)", "Breadth moulded", "Depth moulded",
                                    "Depth at top of continuous member"};
  // Boxes 0 to 3 are the abscissa, breadth, depth and depth at the top continuous member. Their
  // order on the page isn't the order of the record's array; ShowMainData and ReadMainData hold
  // the mapping.
  for (int i = 0; i <= 3; ++i) {
    FTX_m[std::size_t(i)] = mainDataBox(names, QString("FTX_m_%1").arg(i));
    mainDataRow(*grid, i + 1, captions[i], FTX_m[std::size_t(i)], "m");
  }
  // Column 3 is empty and takes the spare width, so captions, boxes and units stay together at the
  // left. The other grids use the same device.
  grid->setColumnStretch(3, 1);
  layout->addWidget(names);

  auto* materials = new QGroupBox("Materials", page);
  auto* materialGrid = new QGridLayout(materials);
  for (int z = 0; z < 3; ++z) {
    CB_Mat[std::size_t(z)] = new QComboBox(materials);
    CB_Mat[std::size_t(z)]->setObjectName(QString("CB_Mat_%1").arg(z));
    CB_Mat[std::size_t(z)]->setMinimumContentsLength(14);
    LB_Zone[std::size_t(z)] = new QLabel(materials);
    LB_Zone[std::size_t(z)]->setObjectName(QString("LB_Zone_%1").arg(z));
    materialGrid->addWidget(CB_Mat[std::size_t(z)], z, 0);
    materialGrid->addWidget(LB_Zone[std::size_t(z)], z, 1, 1, 3);
  }
  materialGrid->addWidget(new QLabel("Extension heights :", materials), 3, 0);
  // Each height says which zone it delimits: the deck zone reaches this
  // depth below the strength deck, the bottom zone this height above the
  // base line.
  const char* const zoneLimits[2] = {"Deck zone depth :", "Bottom zone height :"};
  for (int i = 4; i <= 5; ++i) {
    FTX_m[std::size_t(i)] = mainDataBox(materials, QString("FTX_m_%1").arg(i));
    auto* caption = new QLabel(zoneLimits[i - 4], materials);
    caption->setObjectName(QString("LB_Extension_%1").arg(i - 4));
    caption->setBuddy(FTX_m[std::size_t(i)]);
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(FTX_m[std::size_t(i)]);
    row->addWidget(new QLabel("m", materials));
    // Box 4 lands in row 3, beside the caption "Extension heights", and box 5 in row 4; rows 0 to
    // 2 hold the three material lists.
    materialGrid->addLayout(row, i - 1, 1, 1, 3);
  }
  materialGrid->setColumnStretch(3, 1);
  layout->addWidget(materials);

  auto* bottom = new QHBoxLayout;
  LB_Sym = new QLabel(page);
  LB_Sym->setObjectName("LB_Sym");
  CB_Sym = new QComboBox(page);
  CB_Sym->setObjectName("CB_Sym");
  LB_Sym->setBuddy(CB_Sym);
  Command1 = new QPushButton("&Default (BSD)", page);
  Command1->setObjectName("Command1");
  // In a QDialog, Enter can press an auto-default button. Turned off here so that Enter in a box
  // doesn't overwrite data with the ship's defaults.
  Command1->setAutoDefault(false);
  Command1->setToolTip("Click here to affec Main Data with Basic Ship Data");
  bottom->addWidget(LB_Sym);
  bottom->addWidget(CB_Sym);
  bottom->addStretch(1);
  bottom->addWidget(Command1);
  layout->addLayout(bottom);
  layout->addStretch(1);

  // textEdited fires for the user's typing only, not for setText, so filling the box from the copy
  // doesn't write back. Name and abscissa are stored as they change because defaultFromBsd tests
  // them in the working copy.
  connect(FTX_Ident, &QLineEdit::textEdited, this, [this](const QString& text) { myWork.Main.Name = text.toStdString(); });
  connect(FTX_m[0], &ZqInput::changed, this, [this] { myWork.Main.SectX = static_cast<float>(FTX_m[0]->value()); });
  // This handler is the only way from the symmetry list to the working copy, as ReadMainData
  // doesn't read the list. The flag check keeps ShowMainData's own selection from being taken for
  // a user's choice.
  connect(CB_Sym, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
    if (!Kespin::filling())
      myWork.Main.SymFlag = index;
  });
  connect(Command1, &QPushButton::clicked, this, &FM_MainData::defaultFromBsd);
  return page;
}

QWidget* FM_MainData::buildStrengthTab()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);

  auto* swbm = new QGroupBox("Still Water Bending Moments (SWBM) at X", page);
  auto* grid = new QGridLayout(swbm);
  auto* conditions = new QHBoxLayout;
  const char* const conditionNames[2] = {"Navigation", "Dredging"};
  auto* conditionGroup = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    OP_NavDred[std::size_t(i)] = new QRadioButton(conditionNames[i], swbm);
    OP_NavDred[std::size_t(i)]->setObjectName(QString("OP_NavDred_%1").arg(i));
    conditionGroup->addButton(OP_NavDred[std::size_t(i)], i);
    conditions->addWidget(OP_NavDred[std::size_t(i)]);
    // clicked comes from the user only, so setChecked in ShowMainData doesn't start a change of
    // row. The index i is captured by value: 0 for navigation, 1 for dredging.
    connect(OP_NavDred[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { navDredChosen(i); });
  }
  conditions->addStretch(1);
  grid->addLayout(conditions, 0, 0, 1, 4);
  OP_UseCalcMoments = new QCheckBox(swbm);
  OP_UseCalcMoments->setObjectName("OP_UseCalcMoments");
  grid->addWidget(OP_UseCalcMoments, 1, 0, 1, 4);
  const char* const momentCaptions[2] = {"Hogging condition :", "Sagging condition :"};
  for (int i = 0; i < 2; ++i) {
    // A reference to the array element, so the assignment below stores the new box in the member
    // itself.
    ZqInput*& box = FTX_m[std::size_t(6 + i)];
    box = mainDataBox(swbm, QString("FTX_m_%1").arg(6 + i), "");
    // Caption and unit are stored in pairs: hogging at 0 and 1, sagging at 2 and 3. ShowMoments
    // hides all four with the boxes when the moments are calculated.
    myMomentRows[std::size_t(2 * i)] = mainDataRow(*grid, 2 + i, momentCaptions[i], box);
    auto* unit = new QLabel("kN.m", swbm);
    grid->addWidget(unit, 2 + i, 2);
    myMomentRows[std::size_t(2 * i + 1)] = unit;
  }
  grid->addWidget(new QLabel("Ship behavior :", swbm), 4, 0);
  LB_Behavior = new QLabel(swbm);
  LB_Behavior->setObjectName("LB_Behavior");
  grid->addWidget(LB_Behavior, 4, 1, 1, 3);
  FTX_m[8] = mainDataBox(swbm, "FTX_m_8", "");
  LB_MinHogging = mainDataRow(*grid, 5, "Min SWBM in Hogging condition :", FTX_m[8], "kN.m");
  LB_MinHogging->setObjectName("LB_MinHogging");
  grid->setColumnStretch(3, 1);
  layout->addWidget(swbm);

  PAN_Wave = new QGroupBox("Vertical Wave Bending Moments", page);
  PAN_Wave->setObjectName("PAN_Wave");
  auto* waveGrid = new QGridLayout(PAN_Wave);
  auto* note = new QLabel("Theses values lead to a non rule calculation", PAN_Wave);
  note->setStyleSheet("color: red");
  waveGrid->addWidget(note, 0, 0, 1, 4);
  for (int i = 0; i < 2; ++i) {
    FTX_m[std::size_t(9 + i)] = mainDataBox(PAN_Wave, QString("FTX_m_%1").arg(9 + i), "");
    mainDataRow(*waveGrid, 1 + i, momentCaptions[i], FTX_m[std::size_t(9 + i)], "kN.m");
  }
  waveGrid->setColumnStretch(3, 1);
  // The check box is a child of the page, not of PAN_Wave: ShowMoments hides the group when the
  // rule moments are used, and the box must remain visible to bring it back.
  OP_UseCalcWaveMoments = new QCheckBox("Rule vertical wave bending moments", page);
  OP_UseCalcWaveMoments->setObjectName("OP_UseCalcWaveMoments");
  layout->addWidget(OP_UseCalcWaveMoments);
  layout->addWidget(PAN_Wave);

  auto* shear = new QHBoxLayout;
  LB_Shear[0] = new QLabel(page);
  LB_Shear[0]->setObjectName("LB_Shear_0");
  CB_Sign = mainDataSignList(page, "CB_Sign");
  FTX_Shear = mainDataBox(page, "FTX_Shear", "");
  LB_Shear[1] = new QLabel(page);
  LB_Shear[1]->setObjectName("LB_Shear_1");
  shear->addWidget(LB_Shear[0]);
  shear->addWidget(CB_Sign);
  shear->addWidget(FTX_Shear);
  shear->addWidget(LB_Shear[1]);
  shear->addStretch(1);
  layout->addLayout(shear);
  layout->addStretch(1);

  // All three flag boxes share flagClicked, which tells them apart by pointer. They listen to
  // clicked and not to toggled, so setting them from the copy runs no handler.
  connect(OP_UseCalcMoments, &QCheckBox::clicked, this, [this] { flagClicked(OP_UseCalcMoments); });
  connect(OP_UseCalcWaveMoments, &QCheckBox::clicked, this, [this] { flagClicked(OP_UseCalcWaveMoments); });
  return page;
}

QWidget* FM_MainData::buildFatigueTab()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* weld = new QGridLayout;
  weld->addWidget(new QLabel("Weld configuration :", page), 0, 0);
  BT_Weld = new QPushButton("Weld configuration", page);
  BT_Weld->setObjectName("BT_Weld");
  BT_Weld->setAutoDefault(false);
  weld->addWidget(BT_Weld, 0, 1);
  // The weld lines are numbered from 1 to 4, in the grid as in the array, and showWeld writes them
  // by the same numbers.
  for (int i = 1; i <= 4; ++i) {
    LB_Weld[std::size_t(i)] = new QLabel(page);
    LB_Weld[std::size_t(i)]->setObjectName(QString("LB_Weld_%1").arg(i));
    LB_Weld[std::size_t(i)]->setStyleSheet("color: navy");
    weld->addWidget(LB_Weld[std::size_t(i)], i, 1, 1, 3);
  }
  FTX_Lambda = mainDataBox(page, "FTX_Lambda", "0.00");
  // Lambda is a result: showWeld works it out from the weld and grinding options, and ReadMainData
  // doesn't store it.
  FTX_Lambda->setReadOnly(true);
  mainDataRow(*weld, 5, "Lambda :", FTX_Lambda);
  FTX_m[15] = mainDataBox(page, "FTX_m_15");
  mainDataRow(*weld, 6, "Mean weld toe &angle for butt joints :", FTX_m[15], "deg");
  FTX_m[11] = mainDataBox(page, "FTX_m_11");
  mainDataRow(*weld, 7, "Mean weld toe &angle for T joints and cruciform joints :", FTX_m[11], "deg");
  weld->setColumnStretch(3, 1);
  layout->addLayout(weld);

  FRM_Swbm = new QGroupBox("Still Water Bending Moment at X", page);
  FRM_Swbm->setObjectName("FRM_Swbm");
  auto* grid = new QGridLayout(FRM_Swbm);
  FAT_Swbm_UseRule = new QCheckBox("Rule SWBM", FRM_Swbm);
  FAT_Swbm_UseRule->setObjectName("FAT_Swbm_UseRule");
  grid->addWidget(FAT_Swbm_UseRule, 0, 0, 1, 5);
  const char* const rows[4] = {"Full Load Homog.", "Normal Ballast", "Heavy Ballast", "Full Load Alt."};
  for (int k = 0; k < 4; ++k) {
    const auto u = std::size_t(k);
    FAT_Swbm_Val[u] = mainDataBox(FRM_Swbm, QString("FAT_Swbm_Val_%1").arg(k), "");
    LB_FatRow[u] = mainDataRow(*grid, k + 1, rows[k], FAT_Swbm_Val[u], "kN.m");
    // Each row needs a group of its own. The eight options share one parent, and without groups Qt
    // would let only one of them be marked in the whole frame.
    myFatKinds[u] = new QButtonGroup(this);
    for (int j = 0; j < 2; ++j) {
      // Two options per row in one flat array: Sag (j = 1) of Heavy Ballast (k = 2) is element 2 *
      // 2 + 1 = 5. ShowFatigueMoments and ReadFatigueMoments count the same way.
      QRadioButton*& option = FAT_Swbm_Opt[std::size_t(2 * k + j)];
      option = new QRadioButton(j == 0 ? "Hog" : "Sag", FRM_Swbm);
      option->setObjectName(QString("FAT_Swbm_Opt_%1").arg(2 * k + j));
      myFatKinds[u]->addButton(option, j);
      grid->addWidget(option, k + 1, 3 + j);
    }
  }
  grid->setColumnStretch(5, 1);
  layout->addWidget(FRM_Swbm);
  layout->addStretch(1);

  connect(BT_Weld, &QPushButton::clicked, this, &FM_MainData::chooseWeld);
  connect(FAT_Swbm_UseRule, &QCheckBox::clicked, this, [this] { flagClicked(FAT_Swbm_UseRule); });
  return page;
}

QWidget* FM_MainData::buildStateTab()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  // Only the state type and index are on this page. Both are disabled in hosted mode by the
  // constructor, and then LB_Solandix is shown below them.
  auto* frame = new QGroupBox("Used for \"corroded\" calculation for RULE calculation", page);
  // The style measures this title a letter short and cuts its end.
  frame->setStyleSheet("QGroupBox::title { padding-right: 6px; }");
  auto* grid = new QGridLayout(frame);
  CB_State = new QComboBox(frame);
  CB_State->setObjectName("CB_State");
  mainDataRow(*grid, 0, "State type :", CB_State);
  TX_State = mainDataBox(frame, "TX_State", "0");
  // The state index is a 16-bit whole number.
  TX_State->setBounds(std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
  mainDataRow(*grid, 1, "State index :", TX_State);
  LB_Solandix = new QLabel("(Solandix State)", frame);
  LB_Solandix->setObjectName("LB_Solandix");
  grid->addWidget(LB_Solandix, 2, 1);
  grid->setColumnStretch(3, 1);
  layout->addWidget(frame);
  layout->addStretch(1);
  return page;
}

QWidget* FM_MainData::buildHoldTab()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* note = new QLabel("These values have to be filled to calculate bulk pressure in case of hold having a geometry as follows :", page);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* picture = new HoldPicture(page);
  picture->setObjectName("PIC_Hold");
  layout->addWidget(picture);

  auto* frames = new QHBoxLayout;
  auto* dimensions = new QGroupBox("Dimensions", page);
  auto* grid = new QGridLayout(dimensions);
  const char* const holdNames[3] = {"&Stool volume", "&Hopper breadth (b", "Hopper heigth / BL (h"};
  const char* const holdUnits[3] = {"m³", "m", "m"};
  for (int i = 0; i < 3; ++i) {
    // The boxes follow the order stool volume, hopper breadth, hopper height, by which
    // ShowMainData and ReadMainData address them.
    FTX_Hold[std::size_t(i)] = mainDataBox(dimensions, QString("FTX_Hold_%1").arg(i));
    auto* caption = new QHBoxLayout;
    caption->setSpacing(0);
    auto* label = new QLabel(holdNames[i], dimensions);
    label->setBuddy(FTX_Hold[std::size_t(i)]);
    caption->addWidget(label);
    if (i > 0) {
      // The subscript of b and h is a label of its own inside the brackets.
      auto* subscript = new QLabel("<sub>HT</sub>", dimensions);
      caption->addWidget(subscript);
      caption->addWidget(new QLabel(")", dimensions));
    }
    caption->addStretch(1);
    grid->addLayout(caption, i, 0);
    grid->addWidget(FTX_Hold[std::size_t(i)], i, 1);
    grid->addWidget(new QLabel(holdUnits[i], dimensions), i, 2);
  }
  frames->addWidget(dimensions);

  auto* data = new QGroupBox("Data", page);
  auto* dataGrid = new QGridLayout(data);
  const char* const dataNames[3] = {"&Ship speed", "Significant wave height", "Air draught"};
  const char* const dataUnits[3] = {"Knots", "m", "m"};
  for (int i = 0; i < 3; ++i) {
    FTX_Data[std::size_t(i)] = mainDataBox(data, QString("FTX_Data_%1").arg(i));
    mainDataRow(*dataGrid, i, dataNames[i], FTX_Data[std::size_t(i)], dataUnits[i]);
  }
  BT_compute = new QPushButton("C&ompute", data);
  BT_compute->setObjectName("BT_compute");
  BT_compute->setAutoDefault(false);
  dataGrid->addWidget(BT_compute, 3, 1);
  frames->addWidget(data);
  layout->addLayout(frames);

  // Enter in a hold-data box moves on to the next control.
  for (ZqInput* box : FTX_Hold)
    connect(box, &ZqInput::enterPressed, this, [this] { Outils::FocusNextControl(*this); });
  for (ZqInput* box : FTX_Data)
    connect(box, &ZqInput::enterPressed, this, [this] { Outils::FocusNextControl(*this); });
  // Compute fills only the air draught, box 2 of the data frame; the other two stay as typed.
  connect(BT_compute, &QPushButton::clicked, this, &FM_MainData::compute);
  return page;
}

// The page is always built, but its tab is visible and its boxes are shown and read in KvbMode
// only, so in other modes the stored damaged values stay as they were.
QWidget* FM_MainData::buildDamagedTab()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* frame = new QGroupBox("Still Water Bending Moments at X in Damaged Conditions", page);
  auto* grid = new QGridLayout(frame);
  // The sign list stands before the shear force's box, in a column of
  // its own, so that the three boxes and their units line up.
  DAM_m_H = mainDataBox(frame, "DAM_m_H", "");
  DAM_m_S = mainDataBox(frame, "DAM_m_S", "");
  DAM_Sign = mainDataSignList(frame, "DAM_Sign");
  DAM_Shear = mainDataBox(frame, "DAM_Shear", "");
  const std::array<std::pair<const char*, ZqInput*>, 3> rows{
      {{"Hogging condition :", DAM_m_H}, {"Sagging condition :", DAM_m_S}, {"Still Water Shear Force:", DAM_Shear}}};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(rows[std::size_t(i)].first, frame);
    label->setBuddy(rows[std::size_t(i)].second);
    grid->addWidget(label, i, 0);
    grid->addWidget(rows[std::size_t(i)].second, i, 2);
    // The first two rows are moments in kN.m, the last one a force in kN.
    grid->addWidget(new QLabel(i < 2 ? "kN.m" : "kN", frame), i, 3);
  }
  grid->addWidget(DAM_Sign, 2, 1);
  grid->addWidget(new QLabel("Ship behavior:", frame), 3, 0);
  LB_DAM_Behavior = new QLabel(frame);
  LB_DAM_Behavior->setObjectName("LB_DAM_Behavior");
  grid->addWidget(LB_DAM_Behavior, 3, 1, 1, 3);
  grid->setColumnStretch(4, 1);
  layout->addWidget(frame);
  layout->addStretch(1);
  return page;
}

void FM_MainData::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  Outils::MouseDefault();
}

// Fills all pages from the working copy. It runs at the start and again after defaultFromBsd, so
// whatever it adds to must be cleared first, as the material lists are.
void FM_MainData::ShowMainData()
{
  const MainDataFilling busy;
  const BsdRecord& bsd = Kespin::state().Bsd;
  SectionMainData& m = myWork.Main;
  FTX_Ident->setText(QString::fromStdString(Outils::Trim(m.Name)));
  FTX_m[0]->setValue(m.SectX);
  // Box and array numbers differ: breadth is SdX[3], depth SdX[1] and the depth at the top member
  // SdX[2]. ReadMainData uses the same pairs; changing one side alone would swap dimensions.
  FTX_m[1]->setValue(m.SdX[3]);
  FTX_m[2]->setValue(m.SdX[1]);
  FTX_m[3]->setValue(m.SdX[2]);
  FTX_m[4]->setValue(m.Mext[1]);
  FTX_m[5]->setValue(m.Mext[2]);
  Outils::SetListIndex(*CB_Sym, m.SymFlag);

  // The ship's count of materials is held within 0 to 6. Entry 0 is listed too, so the list index
  // is the material number: a count of 3 gives four entries, 0 to 3.
  const int materials = std::clamp<int>(bsd.SdN[9], 0, 6);
  for (int z = 1; z <= 3; ++z) {
    // The record numbers the zones from 1, the control arrays from 0.
    QComboBox& list = *CB_Mat[std::size_t(z - 1)];
    list.clear();
    for (int n = 0; n <= materials; ++n)
      list.addItem(QString::fromStdString(FiBSD2000::GetMaterialName(n, bsd)));
    Outils::SetListIndex(list, m.Mat[std::size_t(z)]);
    std::string zone = "in ";
    zone += FiBSD2000::GetMaterialZoneText(z);
    LB_Zone[std::size_t(z - 1)]->setText(QString::fromStdString(zone));
  }

  // Every fill starts on the navigation row, and the row has to be set before ShowMoments reads
  // it. For a ship that is no dredger the two options are hidden, so row 1 stays the one in use.
  NavDredRow = 1;
  OP_NavDred[0]->setChecked(true);
  OP_UseCalcMoments->setChecked(m.UseCalcMoments != 0);
  OP_UseCalcWaveMoments->setChecked(m.UseCalcWaveMoments != 0);

  const QString behaviour = QString::fromStdString(FiBSD2000::GetBehaviourText(1, bsd));
  LB_Behavior->setText(behaviour);
  LB_DAM_Behavior->setText(behaviour);
  const bool dredger = FiBSD2000::IsDredger(bsd);
  OP_NavDred[0]->setVisible(dredger);
  OP_NavDred[1]->setVisible(dredger);
  // A behaviour code of 1 asks for no minimum hogging moment.
  const bool minimumHogging = bsd.ShipBehaviours[1] != 1;
  // This has to come before ShowMoments: there and in ReadMoments, the enabled state of box 8
  // decides whether the minimum moment is touched.
  Outils::EnableCombo(*FTX_m[8], minimumHogging);
  LB_MinHogging->setEnabled(minimumHogging);
  ShowMoments();

  FAT_Swbm_UseRule->setChecked(m.FatSwbmUseRule != 0);
  ShowFatigueMoments();
  showWeld();
  FTX_m[15]->setValue(m.ToeAngle[1]);
  FTX_m[11]->setValue(m.ToeAngle[2]);

  // The list has three states only, so a higher type is brought down to 3 in the working copy, and
  // OK then stores 3.
  if (m.StateType > 3)
    m.StateType = 3;
  Outils::SetListIndex(*CB_State, m.StateType - 1);
  TX_State->setValue(m.StateIndex);

  // ReadMainData makes the same test, so for other ship types the hold values are neither shown
  // nor overwritten.
  if (FiBSD2000::IsHoldShipType(bsd)) {
    FTX_Hold[0]->setValue(m.StoolVol);
    FTX_Hold[1]->setValue(m.HopperBreadth);
    FTX_Hold[2]->setValue(m.HopperHeight);
  }
}

void FM_MainData::ShowMoments()
{
  const bool kvb = Kespin::state().KvbMode;
  // In BS the first index is the kind: 1 hogging, 2 sagging, 3 minimum hogging. The second is the
  // condition: 1 navigation, 2 dredging, 3 damaged.
  const SectionMainData& m = myWork.Main;
  const auto row = std::size_t(NavDredRow);
  // The boxes always hold the row shown, also while hidden by the
  // calculated moments: a later read stores them into that row.
  const bool typed = m.UseCalcMoments == 0;
  FTX_m[6]->setValue(std::fabs(m.BS[1][row]));
  FTX_m[7]->setValue(std::fabs(m.BS[2][row]));
  FTX_m[6]->setVisible(typed);
  FTX_m[7]->setVisible(typed);
  // Caption and unit labels go with their boxes, or they would stand alone beside the ticked check
  // box.
  for (QWidget* widget : myMomentRows)
    widget->setVisible(typed);
  if (kvb) {
    DAM_m_H->setValue(std::fabs(m.BS[1][3]));
    DAM_m_S->setValue(std::fabs(m.BS[2][3]));
  }
  // A disabled box is left as it is, since this ship has no minimum to show.
  if (FTX_m[8]->isEnabled())
    FTX_m[8]->setValue(std::fabs(m.BS[3][row]));
  FTX_m[9]->setValue(m.BWav1);
  FTX_m[10]->setValue(m.BWav2);
  PAN_Wave->setVisible(m.UseCalcWaveMoments == 0);
  // The shear force is split into magnitude and sign: -800 shows as 800 with "-", and
  // mainDataSigned puts it together again as -800.
  FTX_Shear->setValue(std::fabs(m.ShearStrength[1]));
  CB_Sign->setCurrentIndex(mainDataSignEntry(m.ShearStrength[1]));
  if (kvb) {
    DAM_Shear->setValue(std::fabs(m.ShearStrength[2]));
    DAM_Sign->setCurrentIndex(mainDataSignEntry(m.ShearStrength[2]));
  }
  ShowFatigueMoments();
}

// Stores the boxes into the row named by NavDredRow, so it has to run while that is still the row
// on display. It is used before each switch of row or flag as well as by ReadMainData.
void FM_MainData::ReadMoments()
{
  const bool kvb = Kespin::state().KvbMode;
  SectionMainData& m = myWork.Main;
  const auto row = std::size_t(NavDredRow);
  m.BS[1][row] = static_cast<float>(FTX_m[6]->value());
  m.BS[2][row] = static_cast<float>(FTX_m[7]->value());
  // A box cleared because the ship's behaviour asks for no minimum keeps
  // the stored value.
  if (FTX_m[8]->isEnabled())
    m.BS[3][row] = static_cast<float>(FTX_m[8]->value());
  if (kvb) {
    m.BS[1][3] = static_cast<float>(DAM_m_H->value());
    m.BS[2][3] = static_cast<float>(DAM_m_S->value());
    // The damaged page has no box for a minimum moment, so its place in the row is set to zero.
    m.BS[3][3] = 0.0f;
  }
  m.BWav1 = static_cast<float>(FTX_m[9]->value());
  m.BWav2 = static_cast<float>(FTX_m[10]->value());
  m.ShearStrength[1] = mainDataSigned(*FTX_Shear, *CB_Sign);
  if (kvb)
    m.ShearStrength[2] = mainDataSigned(*DAM_Shear, *DAM_Sign);
  ReadFatigueMoments();
}

// The fatigue moments can be edited only in KvbMode and with the rule moments off. The values are
// shown in any case, greyed when they can't be changed.
void FM_MainData::ShowFatigueMoments()
{
  const Kespin::State& s = Kespin::state();
  const SectionMainData& m = myWork.Main;
  FRM_Swbm->setEnabled(s.KvbMode);
  FAT_Swbm_UseRule->setEnabled(s.KvbMode);
  const bool byRule = m.FatSwbmUseRule != 0;
  for (int k = 1; k <= 4; ++k) {
    // The record counts the loading conditions from 1, the control arrays from 0; k serves the one
    // and u the other.
    const auto u = std::size_t(k - 1);
    bool enabled = s.KvbMode && !byRule;
    // The full load alternate condition applies to the notation "BC-A" only.
    if (k == 4 && s.Bsd.SdN[10] != 0)
      enabled = false;
    FAT_Swbm_Val[u]->setValue(m.FatSwbmVal[std::size_t(k)]);
    FAT_Swbm_Val[u]->setEnabled(enabled);
    LB_FatRow[u]->setEnabled(enabled);
    QRadioButton& hog = *FAT_Swbm_Opt[2 * u];
    QRadioButton& sag = *FAT_Swbm_Opt[2 * u + 1];
    hog.setEnabled(enabled);
    sag.setEnabled(enabled);
    // Neither is set for a kind other than hogging or sagging.
    myFatKinds[u]->setExclusive(false);
    // An exclusive group doesn't let its marked button be unmarked, so an old mark would remain
    // for a kind of 0. That is why exclusivity is lifted around these two calls and then restored.
    hog.setChecked(m.FatSwbmOpt[std::size_t(k)] == 1);
    sag.setChecked(m.FatSwbmOpt[std::size_t(k)] == 2);
    myFatKinds[u]->setExclusive(true);
  }
}

void FM_MainData::ReadFatigueMoments()
{
  // Outside KvbMode the fatigue controls are disabled, and the values in the working copy are left
  // untouched.
  if (!Kespin::state().KvbMode)
    return;
  SectionMainData& m = myWork.Main;
  m.FatSwbmUseRule = FAT_Swbm_UseRule->isChecked() ? SuiteTrue : SuiteFalse;
  for (int k = 1; k <= 4; ++k) {
    const auto u = std::size_t(k - 1);
    m.FatSwbmVal[std::size_t(k)] = static_cast<float>(FAT_Swbm_Val[u]->value());
    // A marked Hog stores 1; anything else stores 2, also a row in which neither option is marked.
    m.FatSwbmOpt[std::size_t(k)] = FAT_Swbm_Opt[2 * u]->isChecked() ? 1 : 2;
  }
}

// The counterpart of ShowMainData, run once on OK. The symmetry flag is missing on purpose in this
// list, since its list's handler has already stored it; the weld options come from chooseWeld.
void FM_MainData::ReadMainData()
{
  SectionMainData& m = myWork.Main;
  // Trimmed just as in nameRefused, so the name stored is the one that was checked.
  m.Name = Outils::Trim(FTX_Ident->text().toStdString());
  m.SectX = static_cast<float>(FTX_m[0]->value());
  m.SdX[3] = static_cast<float>(FTX_m[1]->value());
  m.SdX[1] = static_cast<float>(FTX_m[2]->value());
  m.SdX[2] = static_cast<float>(FTX_m[3]->value());
  m.Mext[1] = static_cast<float>(FTX_m[4]->value());
  m.Mext[2] = static_cast<float>(FTX_m[5]->value());
  for (int z = 1; z <= 3; ++z)
    m.Mat[std::size_t(z)] = static_cast<std::int16_t>(CB_Mat[std::size_t(z - 1)]->currentIndex());
  ReadMoments();
  m.ToeAngle[1] = static_cast<float>(FTX_m[15]->value());
  m.ToeAngle[2] = static_cast<float>(FTX_m[11]->value());
  // Entry 0 is state type 1. With no entry chosen the index is -1 and the type becomes 0.
  m.StateType = CB_State->currentIndex() + 1;
  m.StateIndex = Vbrt::toInteger(TX_State->value());
  if (FiBSD2000::IsHoldShipType(Kespin::state().Bsd)) {
    m.StoolVol = static_cast<float>(FTX_Hold[0]->value());
    m.HopperBreadth = static_cast<float>(FTX_Hold[1]->value());
    m.HopperHeight = static_cast<float>(FTX_Hold[2]->value());
  }
}

// Handles a click on any of the three flag boxes: stores the flag, saves the typed numbers and
// refills the controls for the new setting. It does nothing while the controls are being filled.
void FM_MainData::flagClicked(QCheckBox* box)
{
  if (Kespin::filling())
    return;
  SectionMainData& m = myWork.Main;
  const std::int16_t ticked = box->isChecked() ? SuiteTrue : SuiteFalse;
  if (box == OP_UseCalcMoments)
    m.UseCalcMoments = ticked;
  else if (box == OP_UseCalcWaveMoments)
    m.UseCalcWaveMoments = ticked;
  else
    m.FatSwbmUseRule = ticked;
  // ShowMoments at the end refills every moment box from the working copy, so numbers typed but
  // not yet stored would be lost without this read.
  ReadMoments();
  // The rule flag was read back from its box with the fatigue moments.
  if (box == FAT_Swbm_UseRule)
    m.FatSwbmUseRule = ticked;
  ShowMoments();
}

void FM_MainData::navDredChosen(int index)
{
  // Both rows are kept: the row shown so far takes the boxes first.
  ReadMoments();
  // Option 0 is row 1 and option 1 is row 2. On a click on Dredging, the boxes go into row 1, then
  // the row becomes 2 and the boxes are filled from it.
  NavDredRow = index + 1;
  ShowMoments();
}

// Rebuilds the four weld lines and Lambda from the working copy. NoValue takes the place of the
// default options, here and in chooseWeld, so the result rests on the section's own weld data.
void FM_MainData::showWeld()
{
  const SectionMainData& m = myWork.Main;
  LB_Weld[1]->setText(QString::fromStdString(MCompute::JointTypeText(m.OptFull, FM_Weld::NoValue)));
  LB_Weld[2]->setText(QString::fromStdString(MCompute::StressDirectionText(m.OptFull, FM_Weld::NoValue)));
  LB_Weld[3]->setText(QString::fromStdString(MCompute::PenetrationText(m.OptFull, FM_Weld::NoValue)));
  LB_Weld[4]->setText(QString::fromStdString(MCompute::GrindText(m.OptGrind, FM_Weld::NoValue)));
  FTX_Lambda->setValue(MCompute::WeldClassFactor(m.OptFull, m.OptGrind, FM_Weld::NoValue, FM_Weld::NoValue));
}

void FM_MainData::chooseWeld()
{
  FM_Weld dialog(this);
  // The present options are handed over before the dialog runs, so it opens on the current choice.
  dialog.setWeldConfig(myWork.Main.OptFull);
  dialog.setOptGrind(myWork.Main.OptGrind);
  dialog.setDefJointWeld(FM_Weld::NoValue);
  dialog.setDefOptGrind(FM_Weld::NoValue);
  Kespin::showModal(dialog);
  // Only OK hands the choice back: Cancel leaves the weld data as they were.
  if (dialog.Tag() == "Ok") {
    myWork.Main.OptFull = dialog.WeldConfig();
    myWork.Main.OptGrind = dialog.OptGrind();
  }
  showWeld();
}

// Fills only what is missing: a dimension below 0.001 or a material of 0 takes the ship's value,
// anything already given stays. The working copy alone changes, so Cancel still undoes it.
void FM_MainData::defaultFromBsd()
{
  const BsdRecord& bsd = Kespin::state().Bsd;
  SectionMainData& m = myWork.Main;
  const std::string name = Outils::Trim(m.Name);
  // A name counts as missing when it is empty or equals resource string 102 in any letter case;
  // string 161 then replaces it.
  if (name.empty() || QString::fromStdString(name).compare(mainDataText(102), Qt::CaseInsensitive) == 0)
    m.Name = DLL_GrKesp::GetResString(161);
  // The abscissa is set to half of Sd[1], rounded to two decimals: 183.3 gives 91.65.
  if (m.SectX < 0.001f)
    m.SectX = Outils::RoundTo(bsd.Sd[1] / 2.0f, 2);
  if (m.SdX[1] < 0.001f)
    m.SdX[1] = bsd.Sd[3];
  if (m.SdX[2] < 0.001f)
    m.SdX[2] = bsd.Sd[5];
  if (m.SdX[3] < 0.001f)
    m.SdX[3] = bsd.Sd[2];
  for (int z = 1; z <= 3; ++z)
    if (Outils::IsZero(m.Mat[std::size_t(z)], 0.001))
      m.Mat[std::size_t(z)] = bsd.MatIndexes[std::size_t(z)];
  ShowMainData();
}

// Collects the heights of the nodes on segments with the given code and takes their maximum. With
// heights 0, 5 and 12, code 1 at node 2 and another code at node 3, heights 0 and 5 are collected.
double FM_MainData::HighestNodeOfCode(const SectionRecord& section, std::int32_t code)
{
  std::vector<double> heights;
  // Panels count from 1 and element 0 isn't read. The stored count is limited to what the vector
  // holds; an empty vector gives -1 and the loop doesn't run.
  const int panels = std::min<int>(section.NPanels, static_cast<int>(section.Panels.size()) - 1);
  for (int p = 1; p <= panels; ++p) {
    const PanelRecord& panel = section.Panels[std::size_t(p)];
    // The same limit for the nodes. A panel with fewer than two nodes has no segment and is
    // skipped, which also guards the access to Nodes[2] below.
    const int nodes = std::min<int>(panel.Nnode, static_cast<int>(panel.Nodes.size()) - 1);
    if (nodes < 2)
      continue;
    // A node's position code describes the segment that ends at it.
    if (panel.Nodes[2].PCod == code)
      heights.push_back(panel.Nodes[1].z);
    for (int n = 2; n <= nodes; ++n)
      if (panel.Nodes[std::size_t(n)].PCod == code)
        heights.push_back(panel.Nodes[std::size_t(n)].z);
  }
  return Outils::ArrayMax(0.0, heights);
}

void FM_MainData::compute()
{
  // The height is taken from the section in the shared state, as the dialog doesn't edit panels or
  // nodes. The result goes to a box that isn't stored.
  FTX_Data[2]->setValue(HighestNodeOfCode(Kespin::state().Section, 1));
}

bool FM_MainData::nameRefused()
{
  try {
    // The check reports a bad name by throwing DatabaseError. Catching it here turns it into a
    // message and a return value, so no exception leaves the click handler.
    FIke2::Detail::checkLineText(Outils::Trim(FTX_Ident->text().toStdString()), "section name");
  } catch (const DatabaseError& refused) {
    // The name's page is brought to the front first, because a box on a hidden page can't take the
    // focus.
    TAB_Prop->setCurrentIndex(TabMain);
    FTX_Ident->setFocus();
    DLL_GrKesp::ShowErrorRes(std::string(refused.what()));
    return true;
  }
  return false;
}

void FM_MainData::okClicked()
{
  // A name the database cannot hold would fail the next save, after the
  // dialog is gone: it is refused here, and the dialog stays open.
  if (nameRefused())
    return;
  // A number still being typed counts; a refused one keeps the dialog open.
  if (!ZqInput::commitAll(*this))
    return;
  hide();
  ReadMainData();
  // The undo step has to be saved before the shared section is overwritten, or it would hold the
  // new data and undo would bring nothing back.
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(957));
  Kespin::State& s = Kespin::state();
  // The dialog edits the main data only.
  s.Section.Main = myWork.Main;
  // The dimensions may have changed, so the view is computed anew after the section was written.
  // Without an open section view only the extent is computed.
  if (FM_Graph* graph = Kespin::windows().graph)
    Minul::FitView(*graph, s.Bsd);
  else
    Minul::ComputeViewExtent(s.Bsd);
  Mkespin::RefreshViews();
  CtrlPhg::RefreshObjectForm();
  // Accepting comes last: the caller then finds the section, the views and the object form already
  // up to date.
  accept();
}

HoldPicture::HoldPicture(QWidget* parent) : QWidget(parent)
{
  setMinimumSize(240, 130);
}

QSize HoldPicture::sizeHint() const
{
  return {360, 170};
}

void HoldPicture::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().window());
  // Half a hold, centre line to side shell, in a 100 x 56 frame.
  const double scale = std::min(width() / 125.0, height() / 66.0);
  painter.translate((width() - 115.0 * scale) / 2.0, (height() - 64.0 * scale) / 2.0);
  painter.scale(scale, scale);
  // Dividing by the scale cancels the painter's own scaling, so the line stays 1.8 pixels wide at
  // any size; the dashed pen below comes to 0.9 in the same way.
  QPen hull(palette().windowText().color(), 1.2 / scale * 1.5);
  painter.setPen(hull);
  // Base line, side shell and deck; the inner bottom, the hopper rising to
  // the side shell at hHT over the breadth bHT; the top wing tank.
  painter.drawLine(QPointF(0, 52), QPointF(100, 52));
  painter.drawLine(QPointF(100, 52), QPointF(100, 4));
  painter.drawLine(QPointF(0, 4), QPointF(100, 4));
  painter.drawLine(QPointF(0, 44), QPointF(55, 44));
  painter.drawLine(QPointF(55, 44), QPointF(100, 26));
  painter.drawLine(QPointF(68, 4), QPointF(100, 16));
  QPen dimension(palette().windowText().color(), 0.6 / scale * 1.5, Qt::DashLine);
  painter.setPen(dimension);
  // The dashed lines are the centre line and the two dimensions. They repeat the hopper's corners,
  // 55 to 100 across and 26 to 52 in height, so they must be moved if the hopper line is. The
  // vertical coordinate grows downwards.
  painter.drawLine(QPointF(0, 56), QPointF(0, 0));
  painter.drawLine(QPointF(55, 57), QPointF(100, 57));
  painter.drawLine(QPointF(104, 26), QPointF(104, 52));
  QFont font = painter.font();
  // The font size is set under the painter's scaling, so the labels grow and shrink with the
  // drawing.
  font.setPointSizeF(4.0);
  painter.setFont(font);
  painter.setPen(palette().windowText().color());
  painter.drawText(QPointF(74, 62), "bHT");
  painter.drawText(QPointF(106, 41), "hHT");
  painter.drawText(QPointF(2, 50), "BL");
  painter.drawText(QPointF(2, 10), "CL");
}

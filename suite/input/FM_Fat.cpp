#include "FM_Fat.h"

#include "CtrlStiff.h"
#include "DLL_GrKesp.h"
#include "DockedForm.h"
#include "FM_DeflectionImage.h"
#include "FM_HelpPicture.h"
#include "FM_Pic.h"
#include "FM_Weld.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "MgeneralForms.h"
#include "Mkespin.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

// The helpers have a namespace of their own: the sources of a target are
// compiled in batches, where file-local names meet.
namespace {
namespace FatigueForm {
// The fields of a fatigue record in the order the form compares them: b,
// connection type, weld class, grind option, Km, the four full-load and the
// four ballast deflections, the watertight flag and Xf.
constexpr int FatigueFieldCount = 15;
enum FatigueField {
  FieldB = 0,
  FieldType = 1,
  FieldWeld = 2,
  FieldGrind = 3,
  FieldKm = 4,
  FieldFullLoad = 5,
  FieldBallast = 9,
  FieldWatertight = 13,
  FieldXf = 14
};

std::array<double, FatigueFieldCount> fieldsOf(const FatigueDataRecord& r)
{
  return {r.b,         double(r.CoTyp), double(r.OptFull), double(r.OptGrind), r.Km,        r.DeflFL[1],          r.DeflFL[2], r.DeflFL[3],
          r.DeflFL[4], r.DeflBa[1],     r.DeflBa[2],       r.DeflBa[3],        r.DeflBa[4], double(r.Watertight), r.FatExtra};
}

bool comparedExactly(int field)
{
  return field == FieldType || field == FieldWeld || field == FieldGrind;
}

// The common values of the selected stiffeners: the first gives the
// reference, each further one clears the flag of every field it differs in.
struct Common
{
  std::array<double, FatigueFieldCount> value{};
  std::array<bool, FatigueFieldCount> same{};
  bool first = true;

  Common() { same.fill(true); }

  void add(const FatigueDataRecord& record)
  {
    const std::array<double, FatigueFieldCount> fields = fieldsOf(record);
    if (first) {
      value = fields;
      first = false;
      return;
    }
    for (int f = 0; f < FatigueFieldCount; ++f) {
      const std::size_t i = static_cast<std::size_t>(f);
      const bool differs = comparedExactly(f) ? fields[i] != value[i] : !Outils::IsZero(fields[i] - value[i]);
      if (differs)
        same[i] = false;
    }
  }
};

// Each selected line's stiffener, first line to last.
void forEachSelected(const QListWidget& list, PanelRecord& panel, const std::function<void(StiffenerRecord&)>& visit)
{
  CtrlStiff::ForEachSelectedStiffener(list, panel, [&](int, std::int16_t, std::int16_t, StiffenerRecord& stiffener) {
    visit(stiffener);
    return true;
  });
}

// The record a stiffener gets when the form gives it fatigue data.
FatigueDataRecord newFatigueRecord()
{
  FatigueDataRecord record;
  record.Km = 1.0f;
  return record;
}

// For connection type "no fatigue" (0) the selected stiffeners lose their
// fatigue data; for any other type those without data get a new record,
// which `change` then edits. True when some stiffener gained or lost data.
bool giveOrRemoveSelectedData(const QListWidget& list, PanelRecord& panel, int type,
                              const std::function<void(FatigueDataRecord&)>& change)
{
  bool changed = false;
  forEachSelected(list, panel, [&](StiffenerRecord& stiffener) {
    if (type == 0) {
      stiffener.Fatigue.reset();
      changed = true;
      return;
    }
    if (!stiffener.Fatigue) {
      stiffener.Fatigue = newFatigueRecord();
      changed = true;
    }
    change(*stiffener.Fatigue);
  });
  return changed;
}

std::string fatigueChangeText()
{
  return DLL_GrKesp::FormatRes(975);
}

// The lower bound of the Km and Xf boxes.
constexpr double SmallestFactor = 0.001;

// A box that already holds the value keeps its text, so that a value
// being typed is not rewritten under the user's cursor. A value below the
// box's bound cannot be shown without changing it: the box stays blank,
// and a store leaves it in the record.
void showValue(ZqInput& box, bool shown, double value, const ZqInput* typed, double minimum = -std::numeric_limits<double>::max())
{
  if (&box == typed)
    return;
  if (!shown || value < minimum)
    box.clear();
  else if (Mgeneral::IsBlank(box) || static_cast<float>(box.value()) != static_cast<float>(value))
    box.setValue(value);
}

// The typed value of a box into `field`; a blank box leaves it.
void takeBox(const ZqInput& box, float& field)
{
  if (!Mgeneral::IsBlank(box))
    field = static_cast<float>(box.value());
}

const std::array<const char*, 4> CaseLetters = {"a", "b", "c", "d"};
} // namespace FatigueForm
} // namespace

FM_Fat::FM_Fat(QWidget* parent) : QWidget(parent), myWeldClass(FM_Weld::NoValue), myGrind(FM_Weld::NoValue)
{
  setObjectName("FM_Fat");
  // Shown under the panel chooser.
  setProperty("Tag", "-1");
  const bool kvb = Kespin::state().KvbMode;

  // The list keeps ten lines at least; the fields below it scroll into
  // sight where the dock is too short for them all.
  auto* layout = DockedForm::ScrolledContent(*this, "ScrollFat");
  LI_Stiff = new QListWidget(this);
  LI_Stiff->setObjectName("LI_Stiff");
  LI_Stiff->setSelectionMode(QAbstractItemView::MultiSelection);
  LI_Stiff->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  LI_Stiff->setMinimumHeight(10 * (QFontMetrics(LI_Stiff->font()).lineSpacing() + 2) + 2 * LI_Stiff->frameWidth());
  connect(LI_Stiff, &QListWidget::itemSelectionChanged, this, &FM_Fat::listClicked);
  layout->addWidget(LI_Stiff, 1);

  auto* typeRow = new QHBoxLayout;
  CB_Type = new QComboBox(this);
  CB_Type->setObjectName("CB_Type");
  auto* typeLabel = new QLabel("&Connection type :", this);
  typeLabel->setBuddy(CB_Type);
  CB_Type->addItem(QString::fromStdString(DLL_GrKesp::GetResString(290)));
  for (int k = 1; k <= (kvb ? 21 : 13); ++k)
    CB_Type->addItem(QString::number(k));
  connect(CB_Type, qOverload<int>(&QComboBox::activated), this, &FM_Fat::typeClicked);
  BT_Choose = new QPushButton("&Details...", this);
  BT_Choose->setObjectName("BT_Choose");
  connect(BT_Choose, &QPushButton::clicked, this, &FM_Fat::chooseClicked);
  typeRow->addWidget(typeLabel);
  typeRow->addWidget(CB_Type, 1);
  typeRow->addWidget(BT_Choose);
  layout->addLayout(typeRow);

  CK_Watertight = new QCheckBox("Watertight", this);
  CK_Watertight->setObjectName("CK_Watertight");
  connect(CK_Watertight, &QCheckBox::clicked, this, &FM_Fat::watertightClicked);
  layout->addWidget(CK_Watertight);

  // The profile types of the selected stiffeners, shown only: a click on
  // the toolbar changes nothing.
  SS_type = new ZqToolbar(this);
  SS_type->setObjectName("SS_type");
  for (const char* caption : {"Flat", "Bulb", "Angle", "T bar", "Null"})
    SS_type->addButton(caption);
  SS_type->setAttribute(Qt::WA_TransparentForMouseEvents);
  SS_type->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(SS_type);

  auto* values = new QGridLayout;
  Picture1 = new PictureBox(this);
  Picture1->setObjectName("Picture1");
  Picture1->setPicture({FM_Pic::Set::Pic_b, 0});
  Picture1->setMinimumSize(120, 80);
  values->addWidget(Picture1, 0, 0, 1, 3);
  for (int i = 0; i < 3; ++i) {
    ZqInput*& box = FTX_Fat[static_cast<std::size_t>(i)];
    box = new ZqInput(this);
    box->setObjectName(QString("FTX_Fat_%1").arg(i));
    connect(box, &ZqInput::changed, this, &FM_Fat::boxChanged);
    connect(box, &ZqInput::enterPressed, this, &FM_Fat::enterPressed);
  }
  FTX_Fat[BoxB]->setFormat("0.000");
  // A blank box stands for the selected stiffeners' differing values:
  // entered blank, it leaves them as they are.
  for (ZqInput* box : FTX_Fat)
    box->setEmptyAccepted(true);
  FTX_Fat[BoxKm]->setBounds(FatigueForm::SmallestFactor, std::numeric_limits<double>::max());
  FTX_Fat[BoxXf]->setBounds(FatigueForm::SmallestFactor, std::numeric_limits<double>::max());
  // A profile dimension is never negative.
  FTX_Fat[BoxB]->setBounds(0.0, std::numeric_limits<float>::max());
  auto* bLabel = new QLabel("&b :", this);
  bLabel->setBuddy(FTX_Fat[BoxB]);
  values->addWidget(bLabel, 1, 0);
  values->addWidget(FTX_Fat[BoxB], 1, 1);
  values->addWidget(new QLabel("mm", this), 1, 2);
  LB_Km = new QLabel("Factor Km for misalignment :", this);
  LB_Km->setObjectName("LB_Km_1");
  LB_Km->setBuddy(FTX_Fat[BoxKm]);
  values->addWidget(LB_Km, 2, 0);
  values->addWidget(FTX_Fat[BoxKm], 2, 1);
  LB_Xf[0] = new QLabel("Distance Xf to the hot spot :", this);
  LB_Xf[0]->setObjectName("LB_Xf_0");
  LB_Xf[0]->setBuddy(FTX_Fat[BoxXf]);
  LB_Xf[1] = new QLabel("m", this);
  LB_Xf[1]->setObjectName("LB_Xf_3");
  values->addWidget(LB_Xf[0], 3, 0);
  values->addWidget(FTX_Fat[BoxXf], 3, 1);
  values->addWidget(LB_Xf[1], 3, 2);
  values->setColumnStretch(1, 1);
  layout->addLayout(values);

  TB_Fatigue = new QTabWidget(this);
  TB_Fatigue->setObjectName("TB_Fatigue");
  const char* const tabs[2] = {"Full Load", "Ballast"};
  for (int t = 0; t < 2; ++t) {
    auto* page = new QWidget(TB_Fatigue);
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel("Relative Deflection Range", page), 0, 0, 1, 3);
    std::array<ZqInput*, 4>& boxes = t == 0 ? FTX_FullLoad : FTX_Ballast;
    int row = 1;
    for (int k = 0; k < 4; ++k) {
      if (k % 2 == 0)
        grid->addWidget(new QLabel(k == 0 ? "Upright conditions" : "Inclined conditions", page), row++, 0, 1, 3);
      ZqInput*& box = boxes[static_cast<std::size_t>(k)];
      box = new ZqInput(page);
      box->setObjectName(QString(t == 0 ? "FTX_FullLoad_%1" : "FTX_Ballast_%1").arg(FatigueForm::CaseLetters[static_cast<std::size_t>(k)]));
      box->setEmptyAccepted(true);
      // A relative deflection keeps its sign.
      box->setBounds(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
      connect(box, &ZqInput::changed, this, &FM_Fat::boxChanged);
      auto* caseLabel = new QLabel(QString("Case %1:").arg(FatigueForm::CaseLetters[static_cast<std::size_t>(k)]), page);
      caseLabel->setBuddy(box);
      grid->addWidget(caseLabel, row, 0);
      grid->addWidget(box, row, 1);
      grid->addWidget(new QLabel("(mm)", page), row++, 2);
    }
    QPushButton*& details = t == 0 ? BT_FullLoad_Details : BT_Ballast_Details;
    details = new QPushButton("De&tails...", page);
    details->setObjectName(t == 0 ? "BT_FullLoad_Details" : "BT_Ballast_Details");
    connect(details, &QPushButton::clicked, this, &FM_Fat::deflectionDetailsClicked);
    grid->addWidget(details, row++, 0, 1, 3, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    TB_Fatigue->addTab(page, tabs[t]);
  }
  auto* weldPage = new QWidget(TB_Fatigue);
  auto* weldLayout = new QVBoxLayout(weldPage);
  for (int i = 0; i < 5; ++i) {
    QLabel*& label = LB_Weld[static_cast<std::size_t>(i)];
    label = new QLabel(i == 0 ? "Default" : "", weldPage);
    label->setObjectName(QString("LB_Weld_%1").arg(i));
    label->setWordWrap(true);
    weldLayout->addWidget(label);
  }
  // The marker in red while the tab is usable, greyed with it otherwise.
  QPalette marker = LB_Weld[0]->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    marker.setColor(group, QPalette::WindowText, Qt::red);
  LB_Weld[0]->setPalette(marker);
  BT_Weld = new QPushButton("&Settings...", weldPage);
  BT_Weld->setObjectName("BT_Weld");
  connect(BT_Weld, &QPushButton::clicked, this, &FM_Fat::weldClicked);
  weldLayout->addWidget(BT_Weld, 0, Qt::AlignLeft);
  weldLayout->addStretch(1);
  TB_Fatigue->addTab(weldPage, "Weld configuration");
  layout->addWidget(TB_Fatigue);

  if (kvb) {
    // The rules of bulk carriers take no misalignment factor, deflection
    // ranges or weld data from here.
    for (int t = 0; t < TB_Fatigue->count(); ++t)
      TB_Fatigue->setTabEnabled(t, false);
    TB_Fatigue->setCurrentIndex(0);
    FTX_Fat[BoxKm]->hide();
    LB_Km->hide();
    for (ZqInput* box : FTX_FullLoad)
      box->setEnabled(false);
    for (ZqInput* box : FTX_Ballast)
      box->setEnabled(false);
    BT_FullLoad_Details->hide();
    BT_Ballast_Details->hide();
    BT_Weld->hide();
  }
}

void FM_Fat::DisplayStiffFat()
{
  const bool kvb = Kespin::state().KvbMode;
  FTX_Fat[BoxXf]->setVisible(kvb);
  CK_Watertight->setVisible(kvb);
  LB_Xf[0]->setVisible(kvb);
  LB_Xf[1]->setVisible(kvb);
  std::array<bool, 6> types{};

  PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  const NearestRounding nearest;
  Kespin::setFilling(true);
  FatigueForm::Common common;
  bool anySelected = false;
  bool hasData = false;
  for (int line = 0; line < LI_Stiff->count(); ++line) {
    StiffenerRecord* stiffener = CtrlStiff::StiffenerOfNumber(*panel, line + 1);
    if (!stiffener)
      continue;
    const bool selected = LI_Stiff->item(line)->isSelected();
    stiffener->Selected = selected ? SuiteTrue : SuiteFalse;
    if (!selected)
      continue;
    anySelected = true;
    // A stiffener without fatigue data takes part with a record of zeros.
    common.add(stiffener->Fatigue.value_or(FatigueDataRecord{}));
    hasData = hasData || stiffener->Fatigue.has_value();
    const std::int32_t type = stiffener->Scant.Type;
    if (type >= 0 && type <= 5)
      types[static_cast<std::size_t>(type)] = true;
  }

  if (types[0])
    std::fill(types.begin() + 1, types.end(), false);
  for (int k = 0; k < 5; ++k)
    SS_type->setBtnValue(k, types[static_cast<std::size_t>(k + 1)]);

  AbleFat(hasData);
  CB_Type->setEnabled(anySelected);
  const auto shown = [&](int field) { return hasData && common.same[static_cast<std::size_t>(field)]; };
  const auto value = [&](int field) { return common.value[static_cast<std::size_t>(field)]; };
  FatigueForm::showValue(*FTX_Fat[BoxB], shown(FatigueForm::FieldB), value(FatigueForm::FieldB), myTypedBox, 0.0);
  // "no fatigue" shows for a selection without fatigue data.
  Outils::SetListIndex(*CB_Type, common.same[FatigueForm::FieldType] ? static_cast<int>(value(FatigueForm::FieldType)) : -1);
  FatigueForm::showValue(*FTX_Fat[BoxKm], shown(FatigueForm::FieldKm), value(FatigueForm::FieldKm), myTypedBox,
                         FatigueForm::SmallestFactor);

  const SectionMainData& main = Kespin::state().Section.Main;
  if (shown(FatigueForm::FieldWeld)) {
    myWeldClass = static_cast<std::int32_t>(value(FatigueForm::FieldWeld));
    LB_Weld[1]->setText(QString::fromStdString(MCompute::JointTypeText(myWeldClass, main.OptFull)));
    LB_Weld[2]->setText(QString::fromStdString(MCompute::StressDirectionText(myWeldClass, main.OptFull)));
    LB_Weld[3]->setText(QString::fromStdString(MCompute::PenetrationText(myWeldClass, main.OptFull)));
  } else {
    myWeldClass = FM_Weld::NoValue;
    for (int i = 1; i <= 3; ++i)
      LB_Weld[static_cast<std::size_t>(i)]->clear();
  }
  if (shown(FatigueForm::FieldGrind)) {
    myGrind = static_cast<std::int32_t>(value(FatigueForm::FieldGrind));
    LB_Weld[4]->setText(QString::fromStdString(MCompute::GrindText(myGrind, main.OptGrind)));
  } else {
    myGrind = FM_Weld::NoValue;
    LB_Weld[4]->clear();
  }

  for (int k = 0; k < 4; ++k) {
    FatigueForm::showValue(*FTX_FullLoad[static_cast<std::size_t>(k)], shown(FatigueForm::FieldFullLoad + k),
                           value(FatigueForm::FieldFullLoad + k), myTypedBox);
    FatigueForm::showValue(*FTX_Ballast[static_cast<std::size_t>(k)], shown(FatigueForm::FieldBallast + k),
                           value(FatigueForm::FieldBallast + k), myTypedBox);
  }
  if (kvb) {
    if (!shown(FatigueForm::FieldWatertight)) {
      CK_Watertight->setCheckState(Qt::PartiallyChecked);
    } else {
      // The user's click on a box that shows a common value only ticks or
      // clears it.
      CK_Watertight->setTristate(false);
      CK_Watertight->setCheckState(value(FatigueForm::FieldWatertight) != 0 ? Qt::Checked : Qt::Unchecked);
    }
    FatigueForm::showValue(*FTX_Fat[BoxXf], shown(FatigueForm::FieldXf), value(FatigueForm::FieldXf), myTypedBox,
                           FatigueForm::SmallestFactor);
  }
  LB_Weld[0]->setVisible(myWeldClass == 0 && myGrind == 0);
  Kespin::setFilling(false);
}

void FM_Fat::AbleFat(bool enabled)
{
  for (ZqInput* box : FTX_Fat)
    Outils::EnableCombo(*box, enabled);
  BT_Choose->setEnabled(enabled);
  BT_Weld->setEnabled(enabled);
  for (ZqInput* box : FTX_FullLoad)
    box->setReadOnly(!enabled);
  for (ZqInput* box : FTX_Ballast)
    box->setReadOnly(!enabled);
  BT_FullLoad_Details->setEnabled(enabled);
  BT_Ballast_Details->setEnabled(enabled);
}

void FM_Fat::listClicked()
{
  // The list is hidden while it is refilled.
  if (LI_Stiff->isHidden() || Kespin::filling())
    return;
  DisplayStiffFat();
  Mkespin::RefreshViews();
}

void FM_Fat::storeIntoSelected()
{
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  MHyperShared::TraceMessage(0);
  const bool kvb = Kespin::state().KvbMode;
  const int type = CB_Type->currentIndex();
  FatigueForm::forEachSelected(*LI_Stiff, *panel, [&](StiffenerRecord& stiffener) {
    if (!stiffener.Fatigue)
      return;
    FatigueDataRecord& fatigue = *stiffener.Fatigue;
    // Neither "no fatigue" nor an empty choice is written.
    if (type > 0)
      fatigue.CoTyp = static_cast<std::int16_t>(type);
    FatigueForm::takeBox(*FTX_Fat[BoxB], fatigue.b);
    // Under "/KVB" Km is not edited: its hidden box must not round the
    // records' values to the one it shows.
    if (!kvb)
      FatigueForm::takeBox(*FTX_Fat[BoxKm], fatigue.Km);
    for (int k = 0; k < 4; ++k) {
      FatigueForm::takeBox(*FTX_FullLoad[static_cast<std::size_t>(k)], fatigue.DeflFL[static_cast<std::size_t>(k + 1)]);
      FatigueForm::takeBox(*FTX_Ballast[static_cast<std::size_t>(k)], fatigue.DeflBa[static_cast<std::size_t>(k + 1)]);
    }
    // NoValue: the selected stiffeners differ, each keeps its own.
    if (myWeldClass >= 0)
      fatigue.OptFull = myWeldClass;
    if (myGrind >= 0)
      fatigue.OptGrind = myGrind;
    if (kvb) {
      // A greyed box shows that the stiffeners differ: each keeps its flag.
      if (CK_Watertight->checkState() != Qt::PartiallyChecked)
        fatigue.Watertight = CK_Watertight->checkState() == Qt::Checked ? SuiteTrue : SuiteFalse;
      FatigueForm::takeBox(*FTX_Fat[BoxXf], fatigue.FatExtra);
    }
  });
}

void FM_Fat::StoreFatigueData()
{
  if (!Kespin::currentPanel())
    return;
  MHyperShared::TraceMessage(0);
  Mkespin::SaveUndo(FatigueForm::fatigueChangeText());
  storeIntoSelected();
  DisplayStiffFat();
}

void FM_Fat::boxChanged()
{
  // The box just entered keeps the user's text while the others are shown
  // again: a selection whose values differ would blank it.
  myTypedBox = qobject_cast<ZqInput*>(sender());
  StoreFatigueData();
  myTypedBox = nullptr;
}

void FM_Fat::enterPressed()
{
  Outils::FocusNextControl(*this);
}

void FM_Fat::applyType(int index)
{
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel || index < 0)
    return;
  Mkespin::SaveUndo(FatigueForm::fatigueChangeText());
  const bool changed = FatigueForm::giveOrRemoveSelectedData(
      *LI_Stiff, *panel, index, [index](FatigueDataRecord& data) { data.CoTyp = static_cast<std::int16_t>(index); });
  if (changed)
    Mkespin::RefreshViews();
  // The other values shown go with the new type, in the same undo step.
  storeIntoSelected();
  DisplayStiffFat();
}

void FM_Fat::typeClicked(int index)
{
  if (Kespin::filling())
    return;
  applyType(index);
}

void FM_Fat::watertightClicked()
{
  if (Kespin::filling())
    return;
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  Mkespin::SaveUndo(FatigueForm::fatigueChangeText());
  const int type = CB_Type->currentIndex();
  const bool ticked = CK_Watertight->checkState() == Qt::Checked;
  const bool changed = FatigueForm::giveOrRemoveSelectedData(
      *LI_Stiff, *panel, type, [ticked](FatigueDataRecord& data) { data.Watertight = ticked ? SuiteTrue : SuiteFalse; });
  if (changed)
    Mkespin::RefreshViews();
  DisplayStiffFat();
}

void FM_Fat::chooseClicked()
{
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  const StiffenerRecord* first = nullptr;
  for (int line = 0; line < LI_Stiff->count() && !first; ++line) {
    if (LI_Stiff->item(line)->isSelected())
      first = CtrlStiff::StiffenerOfNumber(*panel, line + 1);
  }
  if (!first)
    return;
  FM_HelpPicture dialog(this);
  dialog.setPCurPic(first->Fatigue ? first->Fatigue->CoTyp : std::int16_t(0));
  dialog.setPHelpType(FM_HelpPicture::ConnectionTypes);
  dialog.setIsWatertight(Kespin::state().KvbMode && CK_Watertight->checkState() == Qt::Checked);
  dialog.UpdateControls();
  Kespin::showModal(dialog);
  if (dialog.Tag() == "Cancel")
    return;
  const int chosen = dialog.PCurPic();
  // A type the list does not hold is no choice: nothing is written.
  if (chosen < 0 || chosen >= CB_Type->count())
    return;
  Kespin::setFilling(true);
  Outils::SetListIndex(*CB_Type, chosen);
  Kespin::setFilling(false);
  applyType(chosen);
}

void FM_Fat::weldClicked()
{
  if (!Kespin::currentPanel())
    return;
  const SectionMainData& main = Kespin::state().Section.Main;
  FM_Weld dialog(this);
  dialog.setWeldConfig(myWeldClass);
  dialog.setOptGrind(myGrind);
  dialog.setDefJointWeld(main.OptFull);
  dialog.setDefOptGrind(main.OptGrind);
  Kespin::showModal(dialog);
  // Cancel leaves the stiffeners as they were.
  if (dialog.Tag() != "Ok")
    return;
  myWeldClass = dialog.WeldConfig();
  myGrind = dialog.OptGrind();
  StoreFatigueData();
}

void FM_Fat::deflectionDetailsClicked()
{
  ShowDeflectionImage(this);
}

/*
 * Edits the load type and load values of one compartment through a private copy, myCopy, taken
 * from myEditing.current() at construction. A click on a type stores it in the copy and
 * RefreshControls then fills, enables and shows the fields to suit. Typed values stay in the
 * fields until okClicked gathers them into the copy, takes an undo point and writes the copy back.
 * BusyFlagScope marks the times when the code itself fills the controls, and the click handlers do
 * nothing then.
 */
#include "FM_LcmKesp.h"

#include "BusyFlagScope.h"
#include "DLL_GrKesp.h"
#include "NamedControl.h"
#include "NearestRounding.h"
#include "NumberField.h"
#include "OutilsForms.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Text numbers for DLL_GrKesp. LoadTypeTexts is the first of seven in a row, one for each load
// type: type 3 takes its caption from 250 + 3 = 253.
enum : int { CompartmentLoadTitleText = 270, LoadTypeTexts = 250, LoadingUndoText = 974 };

// One row of the field table. The caption is passed through tr() when the form is built, the unit
// is shown untranslated.
struct LoadField
{
  const char* caption;
  const char* unit;
  const char* format;
  // Also sets the lower bound of the field: 0 for Decimal, -1.0e6 for SignedDecimal, so the two
  // heights may lie below the base line.
  NumberField::Kind kind;
};
// Fields 1 to 10 (element 0 unused).
const LoadField LoadFields[11] = {{},
                                  {"Load test height :", "m/BL", "0.000", NumberField::Kind::SignedDecimal},
                                  {"Air pipe Deck :", "m/BL", "0.000", NumberField::Kind::SignedDecimal},
                                  {"Density liquid :", "", "0.000", NumberField::Kind::Decimal},
                                  {"Setting pressure :", "bar", "0.000", NumberField::Kind::Decimal},
                                  {"Load in hold :", "t", "0.00", NumberField::Kind::Decimal},
                                  {"Density bulk / spoil :", "", "0.000", NumberField::Kind::Decimal},
                                  {"Friction angle :", "deg", "0.0", NumberField::Kind::Decimal},
                                  {"Load in hold :", "t", "0.00", NumberField::Kind::Decimal},
                                  {"Density bulk / spoil :", "", "0.000", NumberField::Kind::Decimal},
                                  {"Friction angle :", "deg", "0.0", NumberField::Kind::Decimal}};

// Read from the program state at each call and not stored, so RefreshControls and okClicked each
// go by the mode at that moment.
bool kvbMode()
{
  return SuiteProgram::state().KvbMode;
}

// The rounding object has to live through setValue, so it is a named local and not a temporary,
// which would be gone before the value is set.
void showLoadValue(ZqInput& field, float value)
{
  const NearestRounding nearest;
  field.setValue(value);
}
} // namespace

FM_LcmKesp::FM_LcmKesp(CompartmentEditing editing, QWidget* parent) : QDialog(parent), myEditing(std::move(editing))
{
  setObjectName("FM_LcmKesp");
  setModal(true);
  auto* types = named(new QGroupBox(tr("Type")), "FR_Type");
  auto* typesLayout = new QVBoxLayout(types);
  for (int i = 0; i < 7; ++i) {
    QRadioButton* option = named(new QRadioButton(QString::fromStdString(DLL_GrKesp::GetResString(LoadTypeTexts + i))),
                                 ("OP_Type_" + std::to_string(i)).c_str());
    OP_Type[static_cast<std::size_t>(i)] = option;
    typesLayout->addWidget(option);
    // The type goes into the copy first, because RefreshControls reads myCopy.VloaT and not the
    // radio buttons.
    connect(option, &QRadioButton::clicked, this, [this, i] {
      if (BusyFlagScope::busy())
        return;
      myCopy.VloaT = i;
      RefreshControls();
    });
  }
  FR_Liquid = named(new QGroupBox, "FR_Liquid");
  FR_Hold = named(new QGroupBox, "FR_Hold");
  FR_Alternate = named(new QGroupBox, "FR_Alternate");
  // The order counts: the loop below picks a form by index, fields 1 to 4 going to the liquid
  // panel, 5 to 7 to the hold panel and 8 to 10 to the alternate one.
  QFormLayout* forms[] = {new QFormLayout(FR_Liquid), new QFormLayout(FR_Hold), new QFormLayout(FR_Alternate)};
  Check1 = named(new QCheckBox(tr("Alternate")), "Check1");
  forms[2]->addRow(Check1);
  for (int i = 1; i <= 10; ++i) {
    const LoadField& spec = LoadFields[i];
    ZqInput* field = NumberField::make(nullptr, ("FTX_m_" + std::to_string(i)).c_str(), spec.kind == NumberField::Kind::Decimal ? 0.0 : -1.0e6,
                                       1.0e9, spec.kind);
    field->setFormat(spec.format);
    FTX_m[static_cast<std::size_t>(i)] = field;
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addWidget(new QLabel(QString::fromLatin1(spec.unit)));
    forms[i <= 4 ? 0 : i <= 7 ? 1 : 2]->addRow(tr(spec.caption), row);
    connect(field, &ZqInput::enterPressed, this, [this, field] { NumberField::FocusNextField(*this, *field); });
  }
  LB_Note = named(new QLabel(tr("Check Hold data in Main Section data")), "LB_Note");
  BT_ok = named(new QPushButton(tr("&Ok")), "BT_ok");
  BT_cancel = named(new QPushButton(tr("&Cancel")), "BT_cancel");
  // Ok is the dialog's accept key; Enter in a field only moves on.
  BT_ok->setDefault(true);

  auto* hold = new QVBoxLayout;
  hold->addWidget(FR_Hold);
  hold->addWidget(FR_Alternate);
  hold->addWidget(LB_Note);
  hold->addStretch();
  auto* panels = new QHBoxLayout;
  panels->addWidget(types);
  panels->addWidget(FR_Liquid);
  panels->addLayout(hold);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BT_ok);
  buttons->addWidget(BT_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(panels);
  layout->addLayout(buttons);
  // Ties the dialog to its size hint, so the window shrinks or grows as RefreshControls hides or
  // shows panels.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The tick is not stored here; okClicked reads it from the box.
  connect(Check1, &QCheckBox::clicked, this, [this] {
    if (!BusyFlagScope::busy())
      refreshAlternate();
  });
  connect(BT_ok, &QPushButton::clicked, this, &FM_LcmKesp::okClicked);
  connect(BT_cancel, &QPushButton::clicked, this, &FM_LcmKesp::reject);

  // With no current compartment the copy keeps its default values and the dialog still opens.
  if (const CompartmentRecord* compartment = myEditing.current ? myEditing.current() : nullptr)
    myCopy = *compartment;
  setWindowTitle(QString::fromStdString(DLL_GrKesp::FormatRes(CompartmentLoadTitleText, {myCopy.Name})));
  {
    const BusyFlagScope filling;
    // A type outside 0 to 6 would index past OP_Type, so it leaves no option chosen.
    if (myCopy.VloaT >= 0 && myCopy.VloaT <= 6)
      OP_Type[static_cast<std::size_t>(myCopy.VloaT)]->setChecked(true);
    Check1->setChecked(myCopy.LoadFlag6 != 0);
  }
  RefreshControls();
  Outils::CenterForm(*this);
}

// Shows myCopy in the controls. Type 0 empties and disables fields 1 to 7, but their values remain
// in the copy and come back when another type is chosen.
void FM_LcmKesp::RefreshControls()
{
  const BusyFlagScope filling;
  for (int i = 1; i <= 7; ++i) {
    ZqInput& field = *FTX_m[static_cast<std::size_t>(i)];
    field.setEnabled(myCopy.VloaT != 0);
    if (myCopy.VloaT != 0)
      showLoadValue(field, myCopy.Vload[static_cast<std::size_t>(i)]);
    else
      field.clear();
  }
  const bool kvb = kvbMode();
  FR_Alternate->setVisible(kvb);
  LB_Note->setVisible(kvb);
  FR_Hold->setTitle(kvb ? tr("Homogeneous") : tr("Load Data"));
  if (kvb) {
    Check1->setChecked(myCopy.LoadFlag6 != 0);
    refreshAlternate();
  }
  // The hold data show only for a ship with holds carrying bulk.
  const bool wide = myEditing.holdShip && myEditing.holdShip() && (myCopy.VloaT == 4 || myCopy.VloaT == 5);
  // Type 4 on a ship with holds shows FR_Hold, and in KVB mode the alternate panel and the note as
  // well; type 1 hides all three.
  FR_Hold->setVisible(wide);
  FR_Alternate->setVisible(wide && kvb);
  LB_Note->setVisible(wide && kvb);
}

// Unticking clears fields 8 to 10 on screen only: Vload2 is untouched, so ticking again brings its
// values back.
void FM_LcmKesp::refreshAlternate()
{
  const bool on = Check1->isChecked();
  for (int i = 8; i <= 10; ++i) {
    ZqInput& field = *FTX_m[static_cast<std::size_t>(i)];
    field.setEnabled(on);
    if (on)
      showLoadValue(field, myCopy.Vload2[static_cast<std::size_t>(i)]);
    else
      field.clear();
  }
}

void FM_LcmKesp::okClicked()
{
  // A value still being typed counts; a refused one keeps the dialog open.
  if (!ZqInput::commitAll(*this))
    return;
  // The undo point comes before the write-back, while the compartment still has its old values.
  if (myEditing.saveUndo)
    myEditing.saveUndo(DLL_GrKesp::GetResString(LoadingUndoText));
  // A field left empty keeps the value it stands for.
  for (int i = 1; i <= 7; ++i)
    myCopy.Vload[static_cast<std::size_t>(i)] =
        static_cast<float>(NumberField::value(*FTX_m[static_cast<std::size_t>(i)], myCopy.Vload[static_cast<std::size_t>(i)]));
  // Fields 1 to 7 go into Vload2 as well as Vload: 200 in field 5 ends up in both element 5s,
  // while field 8 goes to Vload2 alone. Outside KVB mode Vload2 and LoadFlag6 are written back as
  // they were read.
  if (kvbMode()) {
    for (int i = 1; i <= 10; ++i)
      myCopy.Vload2[static_cast<std::size_t>(i)] =
          static_cast<float>(NumberField::value(*FTX_m[static_cast<std::size_t>(i)], myCopy.Vload2[static_cast<std::size_t>(i)]));
    myCopy.LoadFlag6 = Check1->isChecked() ? SuiteTrue : SuiteFalse;
  }
  // The compartment is asked for again after saveUndo instead of keeping a pointer from the
  // constructor. If there is none, nothing is written and the dialog still closes as accepted.
  if (CompartmentRecord* compartment = myEditing.current ? myEditing.current() : nullptr)
    *compartment = myCopy;
  accept();
}

/*
 * Edits the dimensions, centre of gravity, levels and highest points of one compartment in a
 * private copy, myCopy. Each change in a field goes straight into the copy, and the two check
 * boxes change its flags and then call FillControls, which shows the copy again. okClicked checks
 * the three dimensions, takes an undo point and writes the copy back; Cancel simply drops it.
 * While FillControls runs, BusyFlagScope keeps the handlers from taking its own filling for the
 * user's input.
 */
#include "FM_LemKesp.h"

#include "BusyFlagScope.h"
#include "DLL_GrKesp.h"
#include "NamedControl.h"
#include "NearestRounding.h"
#include "NumberField.h"
#include "OutilsForms.h"
#include "WinPrompts.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Text numbers for DLL_GrKesp: two captions and the name of the undo point.
enum : int { HighestPointText = 3751, RuleValuesText = 3752, DimensionsUndoText = 953 };

QString catalogue(int number)
{
  return QString::fromStdString(DLL_GrKesp::GetResString(number));
}
} // namespace

FM_LemKesp::FM_LemKesp(CompartmentEditing editing, QWidget* parent) : QDialog(parent), myEditing(std::move(editing))
{
  setObjectName("FM_LemKesp");
  setModal(true);
  for (int i = 1; i <= 19; ++i) {
    // Skipped numbers leave a null pointer in FTX_vcog, as do elements 0 and 20; a loop over the
    // array has to test for it.
    if (i == 2 || i == 4)
      continue;
    // A length, a breadth or a height is a dimension: greater than 0.
    const bool dimension = i == 1 || i == 3 || i == 10;
    ZqInput* field = NumberField::make(nullptr, ("FTX_vcog_" + std::to_string(i)).c_str(), dimension ? 0.0 : -1.0e6, 1.0e6,
                                       dimension ? NumberField::Kind::Decimal : NumberField::Kind::SignedDecimal);
    // With the bound excluded, a typed 0 is refused for a dimension, while the other fields accept
    // 0 and negative values.
    field->setLowerBoundExcluded(dimension);
    field->setFormat("###0.0##");
    FTX_vcog[static_cast<std::size_t>(i)] = field;
    // An emptied field falls back on the value already in the copy. The busy test matters for
    // precision too: the format shows at most three decimals, and filling a field must not put the
    // shortened number back into VcoG.
    connect(field, &ZqInput::changed, this, [this, i, field] {
      if (BusyFlagScope::busy())
        return;
      myCopy.VcoG[static_cast<std::size_t>(i)] = static_cast<float>(NumberField::value(*field, myCopy.VcoG[static_cast<std::size_t>(i)]));
    });
    connect(field, &ZqInput::enterPressed, this, [this, field] { NumberField::FocusNextField(*this, *field); });
  }
  // Gives null for 2 and 4, so the layout below must not ask for them.
  auto field = [this](int i) { return FTX_vcog[static_cast<std::size_t>(i)]; };
  OP_UseCalcYZ = named(new QCheckBox(tr("Always use computed values")), "OP_UseCalcYZ");
  OP_UseCalcRoll = named(new QCheckBox(catalogue(RuleValuesText) + " for " + catalogue(HighestPointText)), "OP_UseCalcRoll");

  auto* dimensions = named(new QGroupBox(tr("Dimensions")), "FR_Dimensions");
  auto* dimensionsForm = new QFormLayout(dimensions);
  dimensionsForm->addRow(tr("Length"), field(1));
  dimensionsForm->addRow(tr("Breadth"), field(3));
  dimensionsForm->addRow(tr("Height"), field(10));
  dimensionsForm->addRow(tr("X start from APP"), field(19));
  dimensionsForm->addRow(tr("Xg from APP"), field(5));
  auto* centre = named(new QGroupBox(tr("Centre of gravity")), "FR_Centre");
  auto* centreForm = new QFormLayout(centre);
  centreForm->addRow(OP_UseCalcYZ);
  centreForm->addRow(tr("Yg"), field(6));
  centreForm->addRow(tr("Zg"), field(7));
  auto* levels = named(new QGroupBox(tr("Levels")), "FR_Levels");
  auto* levelsForm = new QFormLayout(levels);
  levelsForm->addRow(tr("Zmin/BL"), field(8));
  levelsForm->addRow(tr("Ztop/BL"), field(9));
  PAN_Roll = named(new QGroupBox(catalogue(HighestPointText)), "PAN_Roll");
  auto* roll = new QGridLayout(PAN_Roll);
  roll->addWidget(new QLabel(tr("Yh")), 0, 2);
  roll->addWidget(new QLabel(tr("Zh")), 0, 3);
  const char* cases[] = {"'c'", "'c'", "'d'", "'d'"};
  const char* signs[] = {"aTY positive (+)", "aTY negative (-)", "aTY positive (+)", "aTY negative (-)"};
  // Each row takes two consecutive fields, Yh then Zh: row 0 has 11 and 12, row 3 has 17 and 18.
  for (int row = 0; row < 4; ++row) {
    roll->addWidget(new QLabel(QString::fromLatin1(cases[row])), row + 1, 0);
    roll->addWidget(new QLabel(tr(signs[row])), row + 1, 1);
    roll->addWidget(field(11 + 2 * row), row + 1, 2);
    roll->addWidget(field(12 + 2 * row), row + 1, 3);
    // The column heads name these boxes, with the case and sign of their row.
    const QString rowName = QStringLiteral(", case %1, %2").arg(QString::fromLatin1(cases[row]), tr(signs[row]));
    field(11 + 2 * row)->setFieldName(tr("Yh") + rowName);
    field(12 + 2 * row)->setFieldName(tr("Zh") + rowName);
  }
  BT_ok = named(new QPushButton(tr("&Ok")), "BT_ok");
  BT_cancel = named(new QPushButton(tr("&Cancel")), "BT_cancel");
  // Ok is the dialog's accept key; Enter in a field only moves on.
  BT_ok->setDefault(true);

  auto* top = new QHBoxLayout;
  top->addWidget(dimensions);
  auto* right = new QVBoxLayout;
  right->addWidget(centre);
  right->addWidget(levels);
  top->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BT_ok);
  buttons->addWidget(BT_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(OP_UseCalcRoll);
  layout->addWidget(PAN_Roll);
  layout->addLayout(buttons);
  // The buttons and the window's height follow the last visible panel.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Ticking hides the highest points but leaves their values in the copy, so they are there again
  // after unticking.
  connect(OP_UseCalcRoll, &QCheckBox::clicked, this, [this](bool ticked) {
    if (BusyFlagScope::busy())
      return;
    myCopy.UseCalcRoll = ticked ? SuiteTrue : SuiteFalse;
    FillControls();
  });
  connect(OP_UseCalcYZ, &QCheckBox::clicked, this, [this](bool ticked) {
    if (BusyFlagScope::busy())
      return;
    // The flag is set before computeCentroid gets the copy, and FillControls comes last so that
    // the computed values are the ones shown. Unticking computes nothing: the last values stay and
    // can be edited.
    myCopy.UseCalcYZ = ticked ? SuiteTrue : SuiteFalse;
    if (ticked && myEditing.computeCentroid)
      myEditing.computeCentroid(myCopy);
    FillControls();
  });
  connect(BT_ok, &QPushButton::clicked, this, &FM_LemKesp::okClicked);
  connect(BT_cancel, &QPushButton::clicked, this, &FM_LemKesp::reject);

  // With no current compartment the copy keeps its default values.
  if (const CompartmentRecord* compartment = myEditing.current ? myEditing.current() : nullptr)
    myCopy = *compartment;
  FillControls();
  Outils::CenterForm(*this);
}

// Brings the controls in line with myCopy; call it after changing the copy in code, since the
// fields do not follow by themselves.
void FM_LemKesp::FillControls()
{
  const BusyFlagScope filling;
  {
    // The inner block ends the rounding scope as soon as the values are set, before the check
    // boxes and the layout are dealt with.
    const NearestRounding nearest;
    for (std::size_t i = 1; i < FTX_vcog.size(); ++i)
      if (FTX_vcog[i])
        FTX_vcog[i]->setValue(myCopy.VcoG[i]);
  }
  OP_UseCalcYZ->setChecked(myCopy.UseCalcYZ != 0);
  OP_UseCalcRoll->setChecked(myCopy.UseCalcRoll != 0);
  // Yg, Zg, Zmin and Ztop (6 to 9) can be typed only while computed values are off.
  for (int i = 6; i <= 9; ++i)
    FTX_vcog[static_cast<std::size_t>(i)]->setEnabled(myCopy.UseCalcYZ == 0);
  PAN_Roll->setVisible(myCopy.UseCalcRoll == 0);
  adjustSize();
}

// Nothing outside the dialog changes until the checks have passed: a refused value returns before
// the undo point, so it leaves no empty undo step.
void FM_LemKesp::okClicked()
{
  // A value still being typed counts; a refused one keeps the dialog open.
  if (!ZqInput::commitAll(*this))
    return;
  // A compartment of no length, breadth or height is no compartment: a
  // dimension left at 0 (a new compartment's) is asked for, not saved.
  for (const int i : {1, 3, 10}) {
    // Written as a test for greater than 0, so a value that is not a number is asked for too.
    if (myCopy.VcoG[static_cast<std::size_t>(i)] > 0.0f)
      continue;
    ZqInput& field = *FTX_vcog[static_cast<std::size_t>(i)];
    std::string text = field.fieldName().toStdString();
    text += ": \"";
    text += field.text().trimmed().toStdString();
    text += "\" is out of bounds: the value must be greater than 0.";
    WinPrompts::message({text, "", WinPrompts::Buttons::OK, WinPrompts::Icon::Exclamation});
    // The field at fault gets the focus with its text selected, ready to be typed over. Only the
    // first one is reported; the next comes up at the next Ok.
    field.setFocus(Qt::OtherFocusReason);
    field.selectAll();
    return;
  }
  // The undo point has to precede the write-back, or it would hold the new values.
  if (myEditing.saveUndo)
    myEditing.saveUndo(DLL_GrKesp::GetResString(DimensionsUndoText));
  // Asked for again here, after saveUndo, and not kept from the constructor. Without a compartment
  // nothing is written and the dialog is still accepted.
  if (CompartmentRecord* compartment = myEditing.current ? myEditing.current() : nullptr)
    *compartment = myCopy;
  accept();
}

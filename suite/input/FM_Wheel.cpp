/*
 * Edits the wheel data of a deck load through controls that serve as a working copy. The
 * constructor creates the controls and ends by loading the record into them; RefreshControls()
 * then shows or hides the two optional rows whenever the axle case or the configuration changes.
 * Ok first commits the typed numbers, then records the undo step, and only then copies the
 * controls to the record. The record is looked up again at each load and save instead of being
 * kept, and with no current deck load the dialog shows a default record and saves nothing.
 */
#include "FM_Wheel.h"

#include "DialogButtons.h"
#include "FM_DeckL.h"
#include "FM_HelpPicture.h"
#include "KespInState.h"
#include "Mkespin.h"
#include "OutilsForms.h"
#include "Vbrt.h"
#include "ZqInput.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {
// A numeric box with its label and, when given, its unit on one row of
// `grid`; returns the row's widgets.
std::vector<QWidget*> wheelRow(QGridLayout& grid, int row, const char* caption, ZqInput* box, const char* unit)
{
  // The grid must already be installed on its group box, as the new labels take their parent from
  // it.
  auto* parent = grid.parentWidget();
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setBuddy(box);
  grid.addWidget(label, row, 0);
  // The unit right after its box.
  auto* boxAndUnit = new QHBoxLayout;
  boxAndUnit->addWidget(box);
  // The label comes first, and the constructor relies on that when it casts front() to QLabel. The
  // list lets RefreshControls() hide the row as a whole, unit included.
  std::vector<QWidget*> widgets{label, box};
  if (unit) {
    auto* unitLabel = new QLabel(QString::fromUtf8(unit), parent);
    boxAndUnit->addWidget(unitLabel);
    widgets.push_back(unitLabel);
  }
  boxAndUnit->addStretch(1);
  grid.addLayout(boxAndUnit, row, 1);
  return widgets;
}

ZqInput* wheelBox(QWidget* parent, const char* name, const char* format)
{
  auto* box = new ZqInput(parent);
  box->setObjectName(name);
  box->setFormat(format);
  // Sized from a sample number instead of the content, so the boxes of both frames get the same
  // width.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance("00000.000") + 16);
  return box;
}
} // namespace

FM_Wheel::FM_Wheel(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_Wheel");
  setWindowTitle("Wheel load data");
  auto* layout = new QVBoxLayout(this);
  // The dialog fits its rows as they show and hide.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* strake = new QGroupBox("Strake scantling", this);
  strake->setObjectName("Frame_Strake");
  auto* strakeGrid = new QGridLayout(strake);
  FTX_TyrArea = wheelBox(strake, "FTX_TyrArea", "0.000");
  FTX_nWhEpp = wheelBox(strake, "FTX_nWhEpp", "0");
  // A tyre print is an area greater than 0; wheels are counted.
  FTX_TyrArea->setBounds(0.0, std::numeric_limits<float>::max());
  FTX_TyrArea->setLowerBoundExcluded(true);
  FTX_nWhEpp->setBounds(0, std::numeric_limits<std::int16_t>::max());
  FTX_nWhEpp->setWholeNumbers(true);
  wheelRow(*strakeGrid, 0, "&Tyre print area (At) :", FTX_TyrArea, "m²");
  wheelRow(*strakeGrid, 1, "&Number of wheels on the plate panel (Epp) :", FTX_nWhEpp, nullptr);
  layout->addWidget(strake);

  auto* stiffeners = new QGroupBox("Stiffeners scantling", this);
  stiffeners->setObjectName("Frame_Stiffeners");
  auto* grid = new QGridLayout(stiffeners);
  grid->addWidget(new QLabel("Calculation case (axle) :", stiffeners), 0, 0);
  const char* const cases[2] = {"&Single axle case", "&Double axle case"};
  auto* caseColumn = new QVBoxLayout;
  for (int i = 0; i < 2; ++i) {
    QRadioButton*& option = OP_Stiff[static_cast<std::size_t>(i)];
    option = new QRadioButton(cases[i], stiffeners);
    option->setObjectName(QString("OP_Stiff_%1").arg(i));
    // The toggled signal also fires when LoadWheelData() sets the option, not just on a user's
    // click.
    connect(option, &QRadioButton::toggled, this, &FM_Wheel::RefreshControls);
    caseColumn->addWidget(option);
  }
  grid->addLayout(caseColumn, 0, 1, 1, 2);
  FTX_dAxle = wheelBox(stiffeners, "FTX_dAxle", "0.000");
  // The axles are apart; the wheels' group centre lies at a distance.
  FTX_dAxle->setBounds(0.0, std::numeric_limits<float>::max());
  FTX_dAxle->setLowerBoundExcluded(true);
  myAxleRow = wheelRow(*grid, 1, "D&istance between the two axles (d) :", FTX_dAxle, "m");

  CB_WhConfig = new QComboBox(stiffeners);
  CB_WhConfig->setObjectName("CB_WhConfig");
  CB_WhConfig->addItems({"1 - Single wheel configuration", "2 - Double wheel configuration", "3 - Triple wheel configuration"});
  // Connected after the items are added: filling an empty combo box moves its index from -1 to 0,
  // which would already signal here.
  connect(CB_WhConfig, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FM_Wheel::RefreshControls);
  auto* configLabel = new QLabel("&Wheel configuration :", stiffeners);
  configLabel->setBuddy(CB_WhConfig);
  Command1 = new QPushButton("?", stiffeners);
  Command1->setObjectName("Command1");
  // Push buttons in a dialog are auto-default, so with the focus here Enter would open the chooser
  // instead of pressing Ok.
  Command1->setAutoDefault(false);
  Command1->setFixedWidth(Command1->fontMetrics().horizontalAdvance("?") + 24);
  connect(Command1, &QPushButton::clicked, this, &FM_Wheel::chooseConfiguration);
  grid->addWidget(configLabel, 2, 0);
  grid->addWidget(CB_WhConfig, 2, 1);
  grid->addWidget(Command1, 2, 2);
  FTX_dWhGroup = wheelBox(stiffeners, "FTX_dWhGroup", "0.000");
  FTX_dWhGroup->setBounds(0.0, std::numeric_limits<float>::max());
  myGroupRow = wheelRow(*grid, 3, "Dist&ance from the external wheel to the center of the group of wheels (y) :",
                        FTX_dWhGroup, "m");
  layout->addWidget(stiffeners);
  // The boxes of both frames stand in one column, after the labels of the
  // plating rows; the longer labels of the stiffener rows wrap there.
  int labelWidth = 0;
  for (const QLabel* label : strake->findChildren<QLabel*>())
    labelWidth = std::max(labelWidth, label->sizeHint().width());
  for (QWidget* label : {myAxleRow.front(), myGroupRow.front()}) {
    static_cast<QLabel*>(label)->setWordWrap(true);
    label->setFixedWidth(labelWidth);
  }
  // Both grids get the same minimum widths for label and box columns, which lines their boxes up;
  // the empty column 3 takes the spare width.
  for (QGridLayout* frameGrid : {strakeGrid, grid}) {
    frameGrid->setColumnMinimumWidth(0, labelWidth);
    frameGrid->setColumnMinimumWidth(1, CB_WhConfig->sizeHint().width());
    frameGrid->setColumnStretch(3, 1);
  }

  layout->addLayout(DialogButtons::OkCancelRow(*this, BT_Ok, BT_cancel, DialogButtons::Enter::Ok, "BT_cancel"));
  // BT_Ok and BT_cancel are null until the button row above is made, so the connections must
  // follow it.
  connect(BT_Ok, &QPushButton::clicked, this, &FM_Wheel::okClicked);
  // Cancel, Escape and the close box write nothing.
  connect(BT_cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Must stay last: it fills the controls and calls RefreshControls(), which reads both axle
  // options and the configuration list.
  LoadWheelData();
}

void FM_Wheel::LoadWheelData()
{
  const DeckLoadRecord* load = FM_DeckL::CurrentDeckLoad();
  const DeckLoadRecord shown = load ? *load : DeckLoadRecord{};
  FTX_TyrArea->setValue(shown.TyrArea);
  FTX_nWhEpp->setValue(shown.nWhEpp);
  FTX_dAxle->setValue(shown.dAxle);
  FTX_dWhGroup->setValue(shown.dWhGroup);
  // Another axle case than single or double shows neither option.
  for (int i = 0; i < 2; ++i) {
    QRadioButton& option = *OP_Stiff[static_cast<std::size_t>(i)];
    // Qt does not let the checked button of an exclusive group be unchecked by code, so exclusion
    // is lifted while the state is set. A stored AxleCase of 2 thus clears both options, even if
    // one was checked before.
    option.setAutoExclusive(false);
    option.setChecked(shown.AxleCase == i);
    option.setAutoExclusive(true);
  }
  Outils::SetListIndex(*CB_WhConfig, shown.WhConfig);
  RefreshControls();
}

void FM_Wheel::RefreshControls()
{
  const bool doubleAxle = OP_Stiff[1]->isChecked();
  for (QWidget* widget : myAxleRow)
    widget->setVisible(doubleAxle);
  // Index 0, the single wheel, and -1, no selection, both hide the group distance.
  const bool group = CB_WhConfig->currentIndex() == 1 || CB_WhConfig->currentIndex() == 2;
  for (QWidget* widget : myGroupRow)
    widget->setVisible(group);
}

void FM_Wheel::SaveWheelData()
{
  DeckLoadRecord* load = FM_DeckL::CurrentDeckLoad();
  if (!load)
    return;
  load->TyrArea = static_cast<float>(FTX_TyrArea->value());
  load->nWhEpp = Vbrt::toInteger(FTX_nWhEpp->value());
  load->dAxle = static_cast<float>(FTX_dAxle->value());
  load->dWhGroup = static_cast<float>(FTX_dWhGroup->value());
  // With neither option checked the stored axle case stays as it was, so a value other than 0 or 1
  // survives an Ok.
  if (OP_Stiff[0]->isChecked())
    load->AxleCase = 0;
  else if (OP_Stiff[1]->isChecked())
    load->AxleCase = 1;
  // No configuration chosen keeps the stored one: -1 is no configuration
  // the rules know.
  if (CB_WhConfig->currentIndex() >= 0)
    load->WhConfig = CB_WhConfig->currentIndex();
}

void FM_Wheel::chooseConfiguration()
{
  FM_HelpPicture chooser(this);
  chooser.setPCurPic(static_cast<std::int16_t>(CB_WhConfig->currentIndex()));
  chooser.setPHelpType(FM_HelpPicture::WheelConfigurations);
  chooser.UpdateControls();
  Kespin::showModal(chooser);
  if (chooser.Tag() == "Cancel")
    return;
  // The earlier state is restored instead of plain false, so a fill already under way around this
  // call is not ended early.
  const bool was = Kespin::filling();
  Kespin::setFilling(true);
  Outils::SetListIndex(*CB_WhConfig, chooser.PCurPic());
  Kespin::setFilling(was);
  // Called outright, since choosing the configuration already listed changes no index and sends no
  // signal.
  RefreshControls();
}

void FM_Wheel::okClicked()
{
  // A number still being typed counts; a refused one keeps the dialog open.
  if (!ZqInput::commitAll(*this))
    return;
  if (FM_DeckL::CurrentDeckLoad()) {
    // The undo step is taken before the write, while the record still holds the old values.
    Mkespin::SaveUndo("wheel load data");
    SaveWheelData();
  }
  accept();
}

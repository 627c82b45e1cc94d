/*
 * Keeps a combo box and the model's current hold in step, in both directions. A refresh writes the
 * hold labels and the selection from the model into the combo; a user's choice goes back into the
 * model, then out to the object window, the menus and the ship drawing. The shared updating() flag
 * tells the two apart, so filling the combo is not taken for a choice.
 */
#include "FM_CBPanel.h"

#include "DaririvProgram.h"
#include "DaririvRecord.h"
#include "OutilsForms.h"
#include "TorControls.h"
#include "TorModelMethods.h"
#include "TorObjectWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace Daririv {

FM_CBPanel::FM_CBPanel(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("FM_CBPanel"));
  setWindowTitle(QStringLiteral("FM_CBPanel"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  Label1 = new QLabel(QStringLiteral("Hold :"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  CB_Panel = new QComboBox(this);
  CB_Panel->setObjectName(QStringLiteral("CB_Panel"));
  CB_Panel->setToolTip(QStringLiteral("Use F5 and F6 to navigate through Holds"));
  layout->addWidget(Label1);
  layout->addWidget(CB_Panel, 1);
  connect(CB_Panel, qOverload<int>(&QComboBox::currentIndexChanged), this, &FM_CBPanel::CB_Panel_Click);
}

void FM_CBPanel::RefreshControls()
{
  DaririvModel& model = program().Model;
  const int holds = SuiteList::upperBound(model.Holds);
  // The earlier value is put back rather than false, so a refresh run inside another guarded one
  // leaves the outer guard on.
  const bool kept = updating();
  updating() = true;
  if (holds < 1) {
    CB_Panel->clear();
    Outils::EnableControls(*this, false, true);
    updating() = kept;
    return;
  }
  Outils::EnableControls(*this, true);
  if (model.CurrentHold == 0)
    model.CurrentHold = 1;
  if (CB_Panel->count() != holds) {
    // Adding the first item to an empty combo selects it and emits the index signal; unguarded,
    // that would set the current hold back to 1.
    CB_Panel->clear();
    for (int i = 1; i <= holds; ++i)
      CB_Panel->addItem(QString::fromStdString(TorMethod::HoldLabel(i)));
  } else {
    for (int i = 1; i <= holds; ++i)
      CB_Panel->setItemText(i - 1, QString::fromStdString(TorMethod::HoldLabel(i)));
  }
  // Holds count from 1 and rows from 0: hold 3 is row 2.
  Outils::SetListIndex(*CB_Panel, model.CurrentHold - 1);
  updating() = kept;
}

void FM_CBPanel::CB_Panel_Click(int index)
{
  if (updating() || index < 0)
    return;
  program().Model.CurrentHold = static_cast<std::int16_t>(index + 1);
  if (TorObjectWindow* window = TorControls::GetObjectForm()) {
    const bool kept = updating();
    updating() = true;
    window->RefreshControls();
    updating() = kept;
  }
  TorControls::RefreshMenuToolBar();
  TorControls::RedrawShip();
}

} // namespace Daririv

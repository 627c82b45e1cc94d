/*
 * Lets the user enter up to ten centres of gravity in a grid and writes them to the shared ship
 * record on Ok. The constructor fills the grid from the record, whose arrays count from 1 while
 * the grid counts from 0. Ok commits the cell being edited, checks that no row is half filled,
 * then stores and closes. StoreCentres depends on that check, since it judges a row by its ZG cell
 * alone. Cancel closes without storing.
 */
#include "FM_CG.h"

#include "BsdRecord.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "Vbrt.h"
#include "YarbState.h"
#include "YarbWidgets.h"
#include "ZqInput.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTableWidget>

FM_CG::FM_CG(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_CG");
  setWindowTitle("Coordinates of Gravity Center (m)");
  auto* layout = new QGridLayout(this);
  SPR_CG = new QTableWidget(10, 3, this);
  SPR_CG->setObjectName("SPR_CG");
  SPR_CG->setHorizontalHeaderLabels({"XG", "YG", "ZG"});
  // XG lies within the ship's length, YG and ZG may be of either sign; an
  // empty row is no centre, a row begun needs all three.
  YarbNumberCells(*SPR_CG, [](int column) { return column == 0 ? YarbAlongTheShip() : CellBounds::anySign().orEmpty(); });
  // A new table has no items and returns null for such cells; the other methods use the items
  // without testing, so all are created here.
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 3; ++column)
      SPR_CG->setItem(row, column, new QTableWidgetItem);
  BT_OK = new QPushButton("&Ok", this);
  BT_OK->setObjectName("BT_OK");
  BT_Cancel = new QPushButton("&Cancel", this);
  BT_Cancel->setObjectName("BT_Cancel");
  layout->addWidget(SPR_CG, 0, 0, 1, 2);
  layout->addWidget(BT_OK, 1, 0);
  layout->addWidget(BT_Cancel, 1, 1);
  connect(BT_OK, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(BT_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  if (Yarb::state().Bsd.NbCg > 0)
    ShowCentres();
  resize(400, 380);
  Outils::CenterForm(*this);
}

void FM_CG::ShowCentres()
{
  const BsdRecord& r = Yarb::state().Bsd;
  for (int k = 1; k <= std::min<int>(r.NbCg, 10); ++k) {
    const auto i = static_cast<std::size_t>(k);
    SPR_CG->item(k - 1, 0)->setText(QString::fromStdString(Vbrt::generalNumber(r.Cg1[i])));
    SPR_CG->item(k - 1, 1)->setText(QString::fromStdString(Vbrt::generalNumber(r.Cg2[i])));
    SPR_CG->item(k - 1, 2)->setText(QString::fromStdString(Vbrt::generalNumber(r.Cg3[i])));
  }
}

void FM_CG::StoreCentres()
{
  BsdRecord& r = Yarb::state().Bsd;
  // Empty rows are skipped, so centres in rows 1 and 3 become entries 1 and 2. Entries past the
  // new count keep their old values, so a reader must stop at NbCg.
  r.NbCg = 0;
  for (int row = 0; row < 10; ++row) {
    const auto value = [&](int column) { return static_cast<float>(YarbCellNumber(SPR_CG->item(row, column)->text())); };
    if (SPR_CG->item(row, 2)->text().trimmed().isEmpty())
      continue;
    ++r.NbCg;
    const auto i = static_cast<std::size_t>(r.NbCg);
    r.Cg1[i] = value(0);
    r.Cg2[i] = value(1);
    r.Cg3[i] = value(2);
  }
  Yarb::state().BsdModified = true;
}

bool FM_CG::RowsComplete()
{
  for (int row = 0; row < SPR_CG->rowCount(); ++row) {
    int given = 0;
    // Stays -1 until the first empty cell is met, then keeps that column for the warning and the
    // cursor.
    int empty = -1;
    for (int column = 0; column < 3; ++column) {
      if (SPR_CG->item(row, column)->text().trimmed().isEmpty())
        empty = empty < 0 ? column : empty;
      else
        ++given;
    }
    if (given == 0 || given == 3)
      continue;
    const QString caption = SPR_CG->horizontalHeaderItem(empty)->text();
    Outils::MsgWarning(QStringLiteral("%1, row %2: the cell is empty; a centre of gravity needs XG, YG and ZG.\rNothing is stored.")
                           .arg(caption)
                           .arg(row + 1)
                           .toStdString());
    SPR_CG->setCurrentCell(row, empty);
    SPR_CG->setFocus();
    return false;
  }
  return true;
}

void FM_CG::OkClicked()
{
  // The cell still being edited is entered; a row begun and left
  // incomplete is refused, never stored with a 0 or dropped.
  if (!ZqInput::commitAll(*this) || !RowsComplete())
    return;
  StoreCentres();
  accept();
}

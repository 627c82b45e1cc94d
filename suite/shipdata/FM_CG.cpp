#include "FM_CG.h"

#include "BsdRecord.h"
#include "OutilsForms.h"
#include "Vbrt.h"
#include "YarbState.h"
#include "YarbWidgets.h"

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
  // Coordinates of either sign; a row without ZG is no centre.
  YarbNumberCells(*SPR_CG, [](int) { return CellBounds::anySign().orEmpty(); });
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

void FM_CG::OkClicked()
{
  StoreCentres();
  accept();
}

#pragma once
// The centres of gravity at which the accelerations are computed: ten rows
// of XG, YG and ZG; a row counts when its ZG is given.

#include <QDialog>

class QPushButton;
class QTableWidget;

class FM_CG : public QDialog
{
  Q_OBJECT

public:
  explicit FM_CG(QWidget* parent = nullptr);

  void ShowCentres();
  void StoreCentres();
  void OkClicked();

  QTableWidget* SPR_CG = nullptr;
  QPushButton* BT_OK = nullptr;
  QPushButton* BT_Cancel = nullptr;
};

#pragma once
// The centres of gravity at which the accelerations are computed: ten rows
// of XG, YG and ZG; a row is empty or gives all three.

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
  // Every row is empty or complete; otherwise a warning names the first
  // empty cell of a row begun.
  bool RowsComplete();

  QTableWidget* SPR_CG = nullptr;
  QPushButton* BT_OK = nullptr;
  QPushButton* BT_Cancel = nullptr;
};

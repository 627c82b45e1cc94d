#pragma once
// The calculation points of the hull girder load distributions: frames
// chosen in a list and free abscissae typed in a grid. Nothing reaches the
// record until OK, and then the whole selection or, past a limit, nothing.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class FM_Point : public QDialog
{
  Q_OBJECT

public:
  explicit FM_Point(QWidget* parent = nullptr);

  void FillFrameList();
  void ShowStoredPoints();
  // Writes the dialog into the record; false (record untouched) when a
  // limit is exceeded.
  bool StorePoints();
  // OK: the grid sorted, the points stored, the dialog closed when stored.
  void OkClicked();

  QListWidget* LI_Frame = nullptr;
  QListWidget* LI_Sel = nullptr;
  QLabel* LB_Sel = nullptr;
  QTableWidget* SPR_Point = nullptr;
  QPushButton* BT_OK = nullptr;
  QPushButton* BT_Cancel = nullptr;

  static constexpr int GridRows = 40;

private:
  void frameClicked();
  void sortPoints();

  bool myFilling = false;
  int myFirstFrame = 0;
};

#pragma once
// FM_Wheel: the modal dialog "Wheel load data" of the current deck load:
// the tyre print area and the number of wheels on the plate panel (used for
// the plating), the axle case, the distance between the axles, the wheel
// configuration and the distance from the external wheel to the centre of
// the group (used for the stiffeners). The dialog edits its own controls;
// Ok writes them back as one undo step, Cancel writes nothing.

#include <QDialog>
#include <array>
#include <vector>

class QComboBox;
class QPushButton;
class QRadioButton;
class ZqInput;

class FM_Wheel : public QDialog
{
  Q_OBJECT

public:
  // Loads the current deck load of the current panel.
  explicit FM_Wheel(QWidget* parent = nullptr);

  // The current deck load's wheel data into the controls.
  void LoadWheelData();
  // The distance between the axles shown only for the double axle case,
  // the distance to the centre of the wheel group only for the double and
  // triple configurations.
  void RefreshControls();
  // The controls into the current deck load, hidden rows included.
  void SaveWheelData();

  ZqInput* FTX_TyrArea = nullptr;
  ZqInput* FTX_nWhEpp = nullptr;
  std::array<QRadioButton*, 2> OP_Stiff{}; // single, double axle case
  ZqInput* FTX_dAxle = nullptr;
  QComboBox* CB_WhConfig = nullptr; // item i is configuration i
  ZqInput* FTX_dWhGroup = nullptr;
  QPushButton* Command1 = nullptr;  // the wheel-configuration chooser
  QPushButton* BT_Ok = nullptr;
  QPushButton* BT_cancel = nullptr;

public slots:
  // The picture chooser on the wheel configurations; its choice, unless
  // cancelled, becomes the configuration of the list.
  void chooseConfiguration();
  void okClicked();

private:
  std::vector<QWidget*> myAxleRow;  // label, box and unit of the axle distance
  std::vector<QWidget*> myGroupRow; // those of the wheel-group distance
};

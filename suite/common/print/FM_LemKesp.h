#pragma once
// The compartment geometry and motion dialog: dimensions, centre of
// gravity, levels and the highest points of one compartment. It edits a copy
// of the compartment and writes it back on Ok, after an undo point.

#include "CompartmentEditing.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class ZqInput;

class FM_LemKesp : public QDialog
{
  Q_OBJECT

public:
  explicit FM_LemKesp(CompartmentEditing editing, QWidget* parent = nullptr);

  void FillControls();
  const CompartmentRecord& compartment() const { return myCopy; }

  // FTX_vcog(i) shows VcoG(i); 2, 4 and 20 have none.
  std::array<ZqInput*, 21> FTX_vcog{};
  QCheckBox* OP_UseCalcYZ;
  QCheckBox* OP_UseCalcRoll;
  QGroupBox* PAN_Roll;
  QPushButton* BT_ok;
  QPushButton* BT_cancel;

private:
  void okClicked();

  CompartmentEditing myEditing;
  CompartmentRecord myCopy;
};

#pragma once
// The compartment load dialog: the load type of a compartment and the
// values the rule calculation needs for it; in KVB mode also the alternate
// load. It edits a copy of the compartment and writes it back on Ok, after
// an undo point.

#include "CompartmentEditing.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ZqInput;

class FM_LcmKesp : public QDialog
{
  Q_OBJECT

public:
  explicit FM_LcmKesp(CompartmentEditing editing, QWidget* parent = nullptr);

  void RefreshControls();
  const CompartmentRecord& compartment() const { return myCopy; }

  std::array<QRadioButton*, 7> OP_Type{};
  std::array<ZqInput*, 11> FTX_m{}; // 1 to 10
  QCheckBox* Check1;
  QGroupBox* FR_Liquid;
  QGroupBox* FR_Hold;
  QGroupBox* FR_Alternate;
  QLabel* LB_Note;
  QPushButton* BT_ok;
  QPushButton* BT_cancel;

private:
  void refreshAlternate();
  void okClicked();

  CompartmentEditing myEditing;
  CompartmentRecord myCopy;
};

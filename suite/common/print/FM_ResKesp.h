#pragma once
// The compartment resonance dialog: effective free-surface length and
// breadth, the table of free surfaces by filling level, the risks of
// resonance to examine and the smoothness of the tank. It edits a copy of
// the compartment and writes it back on Ok only when something changed.

#include "CompartmentEditing.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTableWidget;
class ZqInput;
class ZqToolbar;

class FM_ResKesp : public QDialog
{
  Q_OBJECT

public:
  explicit FM_ResKesp(CompartmentEditing editing, QWidget* parent = nullptr);

  void FillControls();
  void RefreshTable();
  void ReadTable();
  void SetChanged(bool changed);

  const CompartmentRecord& compartment() const { return myCopy; }
  bool changed() const { return myChanged; }
  int currentRow() const { return myCurrentRow; }

  ZqInput* FTX_el;
  ZqInput* FTX_eb;
  QTableWidget* SS_Res;
  ZqToolbar* SS_AddDel;
  QPushButton* BT_default;
  std::array<QCheckBox*, 4> OP_Risk{}; // 1 to 3
  std::array<QRadioButton*, 2> OP_LongiSmooth{};
  std::array<QRadioButton*, 2> OP_TransSmooth{};
  QPushButton* BT_ok;
  QPushButton* BT_cancel;

  // Cancel, the window's close box and Escape: with changes, only when the
  // user confirms.
  void reject() override;

private:
  void addRow();
  void deleteRow();
  void defaultRows();
  void okClicked();
  // False, after a warning naming it, when a row holds no value.
  bool rowsHoldValues();
  bool cancelConfirmed();

  CompartmentEditing myEditing;
  CompartmentRecord myCopy;
  bool myChanged = false;
  int myCurrentRow = 0;
};

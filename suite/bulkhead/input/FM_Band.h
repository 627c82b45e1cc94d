#pragma once
// FM_Band: the editor of the plating of the current bulkhead. Vertically
// the plating is a stack of strake bands, each reaching from the top of the
// band below (the plating's lower limit for the first) up to its own level;
// inside the current band, horizontally, a row of strakes, each reaching
// from the previous strake's end (the plating's left edge for the first) to
// its own end, with its thickness and material. The main window's Add and
// Delete insert and remove bands; the form's own toolbar adds and removes
// strakes. The level of the last band and the end of the last strake are
// the plating's limits, which the geometry step sets: their boxes are
// disabled.

#include "BhaEditorForm.h"

class BhaNumberEntry;
class QComboBox;
class QGroupBox;
class QListWidget;
class ZqInput;
class ZqToolbar;

class FM_Band : public BhaEditorForm
{
  Q_OBJECT

public:
  explicit FM_Band(QWidget* parent = nullptr);

  // Both lists rebuilt.
  void RefreshControls() override { RefreshControls(false, false); }
  // The current band and strake shown; a list is rebuilt unless it is kept.
  void RefreshControls(bool keepBandList, bool keepStrakeList);
  bool CanAdd() override { return true; }
  // True when the current bulkhead has two bands or more: a bulkhead keeps
  // at least one.
  bool CanRemove() override;
  bool CanInsert() override { return false; }
  // A new band below the current one, halfway down to the band below it
  // (or the plating's lower limit), holding a copy of the current band's
  // strakes; the new band is current.
  void AddItem() override;
  // The current band removed with its strakes once the user confirms.
  void RemoveItem() override;

  // Toolbar buttons.
  enum : int { AddStrakeButton = 0, RemoveStrakeButton = 1 };

  QGroupBox* PAN_Band = nullptr;
  QListWidget* LI_Band = nullptr;
  ZqInput* FTX_m = nullptr; // Z of the current band
  QGroupBox* PAN_Strake = nullptr;
  QListWidget* LI_Strake = nullptr;
  ZqInput* FTX_Y = nullptr;
  ZqInput* FTX_Th = nullptr;
  QComboBox* CB_Mat = nullptr;
  ZqToolbar* SS_AddDel = nullptr;

private:
  // "<number> - <value>", the number without leading zeros, the value with
  // three decimals.
  static QString ItemText(int number, double value);
  void GetControls();
  // A new strake before the current one, halfway back to the previous
  // strake's end (or the plating's left edge), with the current strake's
  // thickness and material.
  void AddStrake();
  // The current strake removed once the user confirms; false when nothing
  // was removed.
  bool RemoveStrake();

  void bandClicked(int row);
  void strakeClicked(int row);
  void valueEntered(const char* label);
  void materialClicked();
  void toolClicked(int index);

  BhaNumberEntry* myZ = nullptr; // owned by their boxes
  BhaNumberEntry* myY = nullptr;
  BhaNumberEntry* myThickness = nullptr;
  // What the refresh wrote into each box (Z, Y, thickness): a box still
  // showing it keeps the stored value whole instead of its rounded text.
  QString myShownZ, myShownY, myShownThickness;
};

#pragma once
// FM_SecondWiz: creates a row of ordinary stiffeners on the current
// bulkhead at a regular spacing, after the stiffeners it already has. It
// proposes a start one spacing beyond the last stiffener and as many
// stiffeners as fit up to the plating's upper (or right) limit; a new
// stiffener that would stand on a primary member of the same orientation is
// moved one spacing further.

#include <QDialog>
#include <array>

class BhaNumberEntry;
class QCheckBox;
class QPushButton;
class ZqInput;

class FM_SecondWiz : public QDialog
{
  Q_OBJECT

public:
  explicit FM_SecondWiz(QWidget* parent = nullptr);

  // Start position, spacing, number of stiffeners.
  std::array<ZqInput*, 3> FTX_m{};
  // Shown only: overlapping primary members is always avoided.
  QCheckBox* Check1 = nullptr;
  QPushButton* BT_Ok = nullptr;
  QPushButton* BT_Cancel = nullptr;

private:
  // The number of stiffeners that fit from the start to the upper limit.
  void ComputeCount();
  void valueEntered(int index);
  void okClicked();

  std::array<BhaNumberEntry*, 3> myEntries{}; // owned by their boxes
  std::array<double, 3> myValues{};           // what each box last held
};

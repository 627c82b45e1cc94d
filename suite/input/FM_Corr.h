#pragma once
// FM_Corr: the modal dialog of the corrugation of the current node: the
// dimensions of the trapezoidal corrugation and its number of segments,
// beside a sketch that shows what each dimension measures. Ok writes them
// into the node's corrugation as one undo step; Cancel changes nothing.

#include <QDialog>
#include <array>

class QPushButton;
class QWidget;
class ZqInput;

class FM_Corr : public QDialog
{
  Q_OBJECT

public:
  // The boxes filled from the corrugation of the current node.
  explicit FM_Corr(QWidget* parent = nullptr);

  // The boxes written into the corrugation of the current node of the
  // current panel; nothing without a valid current node.
  void StoreCorrugation();

  std::array<ZqInput*, 3> FTX_x{}; // x0, x1, x2
  std::array<ZqInput*, 2> FTX_h{}; // h0, h1
  ZqInput* FTX_N = nullptr;        // Ncorr, 4 to 499
  QWidget* PIC_Corr = nullptr;
  QPushButton* BT_Ok = nullptr;
  QPushButton* BT_Cancel = nullptr;

public slots:
  void okClicked();
  void cancelClicked();
  void reject() override;
};

// The corrugation dialog of the current node shown modally.
void ShowCorrugation();

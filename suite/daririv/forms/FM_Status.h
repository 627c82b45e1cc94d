#pragma once
// FM_Status: the confirmation of the torsion calculation and its progress.
// LB_Run says what the calculation computes; Start runs it, its progress texts shown in
// TX_Status, and closes the dialog; Cancel closes it with nothing
// calculated.

#include "NumText.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Daririv {

class FM_Status : public QDialog
{
  Q_OBJECT

public:
  // The calculation: its progress texts go to the window handle it is
  // given; true when it gave results.
  using Calculation = std::function<bool(NumUtil::WindowHandle)>;

  explicit FM_Status(Calculation calculation, QWidget* parent = nullptr);

  // The handle under which TX_Status receives the calculation's texts.
  NumUtil::WindowHandle statusHandle() const;
  // Whether Start ran the calculation, and what it answered.
  bool started() const { return myStarted; }
  bool succeeded() const { return mySucceeded; }

  // What Start runs, said before it is pressed.
  QLabel* LB_Run = nullptr;
  QLineEdit* TX_Status = nullptr;
  QPushButton* BT_YES = nullptr;
  QPushButton* BT_NO = nullptr;

  // Escape and the close box do nothing while the calculation runs.
  void reject() override;

private:
  void startClicked();

  Calculation myCalculation;
  bool myStarted = false;
  bool mySucceeded = false;
  bool myRunning = false;
};

} // namespace Daririv

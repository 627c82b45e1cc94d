#pragma once
// FM_Trans: the docked form of the transverse stiffenings of the current
// panel: their limits, spacing and side, material, the scantlings of the
// stiffener and of its two end brackets, and the end connection.

#include <QWidget>

class FM_Trans : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Trans(QWidget* parent = nullptr);

  // The inputs enabled when the panel has a current transverse stiffening.
  void AbleTrans();
  // The current transverse stiffening into the controls.
  void DisplayTrans();
};

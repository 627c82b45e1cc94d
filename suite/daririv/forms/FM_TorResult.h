#pragma once
// FM_TorResult: the object window of the torsion results. It holds no
// results: it chooses which of the three load cases the result curves of
// the drawing window show, and its option captions are the names of the
// load cases wherever the program lists them.

#include "TorObjectWindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace Daririv {

class FM_TorResult : public TorObjectWindow
{
  Q_OBJECT

public:
  explicit FM_TorResult(QWidget* parent = nullptr);

  // The chosen load case: 1 wave 60 deg., 2 wave 120 deg., 3 containers;
  // 1 when the window is made.
  int WaveCase() const { return myWaveCase; }
  // Chooses the case without redrawing (RefreshControls shows it); a value
  // outside 1..3 is not taken.
  void setWaveCase(int waveCase);

  void RefreshControls() override;

  // The caption of the option of load case 1..3 (the load case's name).
  static QString WaveCaseCaption(int waveCase);

  QLabel* LB_Title = nullptr;
  QGroupBox* Frame1 = nullptr;
  // Option i stands for load case i + 1.
  std::array<QRadioButton*, 3> OP_Wave{};

private:
  void OP_Wave_Click(int index);

  int myWaveCase = 1;
  bool myFilling = false;
};

} // namespace Daririv

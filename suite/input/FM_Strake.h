#pragma once
// FM_Strake: the docked strake form of the section input program: the
// strakes of the current panel, and the width, thickness, hole, material
// and placing of the current one (filled by CtrlPhg::RefreshStrakeForm).

#include <QWidget>
#include <array>

class QComboBox;
class QListWidget;
class QPushButton;
class ZqInput;
class ZqToolbar;

class FM_Strake : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Strake(QWidget* parent = nullptr);

  // The next strake of the current panel made current, the first after the
  // last.
  void NextStrake();

  // Boxes of FTX_m: width, thickness, hole location, hole breadth.
  enum Box { BoxWidth = 0, BoxThickness = 1, BoxHoleLocation = 2, BoxHoleBreadth = 3 };
  // Buttons of SS_Cotation.
  enum Placing { AlongCurve = 0, YOffset = 1, ZOffset = 2 };

  QListWidget* LI_Strake = nullptr;
  ZqToolbar* SS_Cotation = nullptr;
  std::array<ZqInput*, 4> FTX_m{};
  QComboBox* CB_Mat = nullptr;
  QPushButton* BT_Choose = nullptr;

private:
  void strakeClicked(int row);
  void materialClicked(int index);
  void boxChanged();
  void boxEnter(int index);
  void placingClicked(int button);
};

#pragma once
// FM_Trans: the docked form of the transverse stiffenings of the current
// panel: their limits, spacing and side, material, the scantlings of the
// stiffener and of its two end brackets, and the end connection. Every
// edit writes the current transverse stiffening at once as one undo step;
// a limit the panel lacks is refused and writes nothing.

#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class ZqInput;
class ZqToolbar;

class FM_Trans : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Trans(QWidget* parent = nullptr);

  // The items of CB_Scant: the scantling line shown and edited.
  enum Line { StiffenerLine = 0, StartBracket = 1, EndBracket = 2 };
  // The buttons of SS_type.
  enum TypeButton { Flat = 0, Bulb = 1, Angle = 2, TBar = 3, PrimaryMember = 4 };

  // The inputs enabled when the panel has a current transverse stiffening.
  void AbleTrans();
  // The current transverse stiffening into the controls.
  void DisplayTrans();

  std::array<ZqInput*, 2> FTX_inode{};  // limit 1 and 2 as a node
  std::array<ZqInput*, 2> FTX_istiff{}; // limit 1 and 2 as a stiffener
  ZqInput* FTX_Spacing = nullptr;
  ZqToolbar* SS_Side = nullptr; // "Left", "Right"
  QComboBox* CB_Scant = nullptr;
  ZqToolbar* SS_type = nullptr;
  std::array<ZqInput*, 4> FTX_Scant{}; // web height and thickness, flange width and thickness
  QLabel* LB_Length = nullptr;
  ZqInput* FTX_Length = nullptr;
  QLabel* LB_Mat = nullptr;
  QComboBox* CB_Mat = nullptr;
  QGroupBox* fraC = nullptr;
  QLabel* lblc = nullptr;
  QComboBox* CB_typeConn = nullptr;
  std::array<QPushButton*, 2> BT_Trans{}; // previous, next
  QLabel* LB_Nb = nullptr;

public slots:
  // The user typed a node (nodeChanged) or a stiffener (stiffenerChanged)
  // for limit i + 1.
  void nodeChanged(int i);
  void stiffenerChanged(int i);
  void spacingChanged();
  void sideClicked(int button);
  void materialClicked();
  // The scantling line chosen in CB_Scant.
  void lineChosen();
  void typeClicked(int button);
  // Web height and thickness, flange width and thickness: i = 0 to 3.
  void scantChanged(int i);
  void lengthChanged();
  void connectionClicked();
  // Enter in a box: the focus moves on; nothing is written.
  void enterPressed();
  // Previous (0) or next (1) transverse stiffening of the panel.
  void stepClicked(int i);

private:
  // The chosen scantling line of the current transverse stiffening into
  // the type buttons and the boxes.
  void ShowScantlingLine();
  // What the chosen line offers: the bracket length on a bracket line, the
  // material, the connection and the bulb and primary member types on the
  // stiffener line.
  void showLineControls();
};

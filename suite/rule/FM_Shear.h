#pragma once
// FM_Shear: the shear or warping stresses at both ends of one element of
// the shear path of the current panel under a unit inducing load; it also
// chooses the component and the scale of the shear-flow diagram drawn over
// the section.
//
// The window keeps no state of its own: the component, the scale, the
// current panel and the panels' current occurrences live in the program
// state; only the gross or net choice is read back from its buttons. It
// reads the run's options when it is made and again at its first refresh
// after every run that ends while it is open.

#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

class FM_Shear : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Shear(QWidget* parent = nullptr);
  ~FM_Shear() override;

  // The current element of the current panel shown.
  void RefreshControls();
  // The quantity and the inducing load of a result code.
  void UpdateLabels(std::int32_t code);
  // The result code of an inducing load kind (0 to 4) on net or gross
  // scantlings; 0 for any other kind.
  static std::int32_t ResultCode(bool net, int kind);

  // What a user's change of each control does; nothing while the views are
  // busy.
  void CB_Shear_Click();
  void OP_GrossNet_Click(int index);
  void BT_Move_Click(int index);
  void HScroll1_Change();
  void OP_AllPanels_Click();

  QLabel* LB_Shear = nullptr;
  QCheckBox* OP_AllPanels = nullptr;
  std::array<QRadioButton*, 2> OP_GrossNet{};
  QGroupBox* Frame1 = nullptr;
  QComboBox* CB_Shear = nullptr;
  std::array<QLabel*, 4> LB_Display{};
  std::array<QPushButton*, 2> BT_Move{};
  QLabel* Label1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  std::array<QLabel*, 3> LB_Gen{}; // 1 and 2 used
  std::array<QLabel*, 2> TXT_Gen{};
  std::array<QLabel*, 2> Label2{};
  QLabel* LB_Current = nullptr;

private:
  void buildControls();
  void Form_Load();
  // The component chosen as a load chooses it: the vertical shear force,
  // on net scantlings when the run has the net shear flow.
  void chooseFromRun();
  // The component of the controls made the diagram's, when it changed.
  void componentChosen();
  void clearValues();

  // The runs ended since start-up when the run's options were last read.
  std::uint32_t myRunsRead = 0;
};

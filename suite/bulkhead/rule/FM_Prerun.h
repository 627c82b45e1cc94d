#pragma once
// FM_Prerun: the run dialog "Compute Bulkhead Arrangement". The user chooses
// the bulkheads, plating and/or ordinary stiffeners, the load cases and the
// replacement thickness; for an arrangement in the survey state, first the
// kind of reassessment and its as-built reference. Compute stores the
// choices in the run options, prepares the as-built arrangement and runs the
// calculation.
//
// The dialog opens on the previous run's choices (the load cases always on
// "All cases") and is unloaded at its end, so that every opening starts
// afresh.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace Septrule {

class FM_Prerun : public QDialog
{
  Q_OBJECT

public:
  explicit FM_Prerun(QWidget* parent = nullptr);
  ~FM_Prerun() override;

  // The space left under the panel shown, in twips.
  static constexpr int BottomMarginTwips = 500;

  // `Chosen` brought to the arrangement's bulkhead count (1..count, element
  // 0 unused): dimensioned with every bulkhead chosen when it is not yet,
  // new bulkheads chosen when it holds fewer, the surplus dropped when it
  // holds more. Nothing is read or written beyond the count.
  static void FitChosen(std::vector<bool>& chosen, int count);

  void Form_Load();
  // The compute panel (true) or the reassessment panel; outside the
  // reassessment mode always the compute panel.
  void ShowComputePanel(bool show);

  void BT_OK_Click();
  void BT_CancelReassess_Click();
  void BT_Cancel_Click();
  void BT_All_Click(int index);
  void OP_Misc_Click(int index);
  void BT_Compute_Click();

  // The arrangement is a survey (state 3).
  bool reassessMode() const { return ReassessMode; }
  // The calculation ran (the compute button went through).
  bool computed() const { return myComputed; }
  // The panel the buttons and Escape act on.
  bool computePanelShown() const { return myComputeShown; }
  // Where a window's frame goes to lie on the screen's available area.
  static QPoint OnScreen(const QRect& frame, const QRect& area);

  QLabel* LB_RuleEdition;
  QLabel* Label1;
  std::array<QLabel*, 2> LB_Corroded;
  QGroupBox* Pan_Reassess;
  std::array<QRadioButton*, 2> OP_Reassess;
  QCheckBox* OP_Options4; // "Vodu class" (control OP_Options_4)
  QLabel* Label2;
  QComboBox* CB_Reassess;
  QPushButton* BT_OK;
  QPushButton* BT_CancelReassess;
  QGroupBox* Pan_Compute;
  QGroupBox* Frame4;
  std::array<QCheckBox*, 2> OP_Calc;
  QGroupBox* Frame1;
  std::array<QLabel*, 2> LB_Options;
  QComboBox* CB_Options;
  QListWidget* LI_Bhead;
  std::array<QPushButton*, 2> BT_All;
  QGroupBox* Pan_Misc;
  std::array<QCheckBox*, 1> OP_Misc;
  QPushButton* BT_Compute;
  QPushButton* BT_Cancel;

public slots:
  // Escape: the cancel button of the panel shown.
  void reject() override;

protected:
  // Closing the window unloads the dialog whatever the panel.
  void closeEvent(QCloseEvent* event) override;

private:
  void buildControls();
  // The panels placed and the dialog sized for the panel shown.
  void arrange();
  // The panels placed; the dialog's height they need with that space under
  // them.
  int placePanels(int bottomMargin);
  QRect availableArea() const;
  // What the window's frame and title bar add to its size.
  QSize frameExtra() const;
  // The whole dialog, frame included, on the screen's available area.
  void keepOnScreen();
  int twips(int value) const;

  bool ReassessMode = false;
  bool myComputeShown = true;
  bool myComputed = false;
};

// The run dialog shown modally; after a calculation the results are marked
// as those of the arrangement shown.
void ShowRunDialog(QWidget* parent);

} // namespace Septrule

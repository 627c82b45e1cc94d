#pragma once
// FM_Stiff: the docked form of the longitudinal stiffeners of the current
// panel: the current stiffener group above, the list of every stiffener of
// the panel below, and the scantling, material and efficiency, and bracket
// of the stiffeners selected in the list, merged into one display when
// several are selected (a field they differ on is shown blank).
//
// Group edits change the current group; stiffener edits change every
// stiffener selected in the list, of whatever group. Each edit is one undo
// step; an edit with no current panel (or, for a group edit, no current
// group) changes nothing and takes none.

#include "SectionRecord.h"

#include <QWidget>
#include <array>
#include <initializer_list>
#include <optional>

class QComboBox;
class QFrame;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class ZqInput;
class ZqToolbar;

class FM_Stiff : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Stiff(QWidget* parent = nullptr);

  // The boxes of FTX_Stiff.
  enum Box {
    BoxStart = 0,
    BoxSpacing = 1,
    BoxNumber = 2,
    BoxNode = 3,
    BoxWebHeight = 4,
    BoxWebThickness = 5,
    BoxFlangeWidth = 6,
    BoxFlangeThickness = 7,
    BoxEfficiency = 8,
    BoxSpanReduction = 9,
    BoxBracketLength = 10,
    BoxBracketWebHeight = 11,
    BoxBracketWebThickness = 12,
    BoxBracketFlangeWidth = 13,
    BoxBracketFlangeThickness = 14,
  };
  static constexpr int BoxCount = 15;

  // The current group into the group part.
  void DisplayStiffGroup();
  // The list's selection into the stiffeners, and their common data shown.
  void DisplayStiffScant();
  // The connection types listed again, none chosen.
  void FillCB_typeConn();
  // The group part enabled when the panel has a current group.
  void AbleGroupControls();
  // The scantling and bracket boxes enabled for the types and the bracket
  // kind shown.
  void AbleScantControls();

  // Group part.
  std::array<QPushButton*, 2> BT_Group{};   // previous, next group
  std::array<ZqInput*, BoxCount> FTX_Stiff{};
  std::array<QRadioButton*, 2> OP_Fromnode{}; // from a node, from the previous stiffener
  ZqToolbar* SS_Cotation = nullptr;
  ZqToolbar* SS_Direction = nullptr;
  ZqToolbar* SS_Side = nullptr;
  ZqToolbar* SS_Flange = nullptr;

  // List part.
  QComboBox* CB_Tab = nullptr;     // list mode: "Scantling", "Special", "Brackets"
  QListWidget* LI_Stiff = nullptr; // every stiffener of the panel
  QTabWidget* TAB_Stiff = nullptr; // pages "Scant", "Special", "Bracket"
  ZqToolbar* SS_type = nullptr;
  QPushButton* BT_Choose = nullptr;
  QComboBox* CB_Mat = nullptr;
  std::array<QRadioButton*, 2> OP_Eff{}; // the panel's efficiency, a special one
  QComboBox* CB_Brack = nullptr;
  ZqToolbar* SS_Brack = nullptr;
  QFrame* fraTypeConn = nullptr;
  QComboBox* CB_typeConn = nullptr;

public slots:
  // Display and navigation.
  void CB_Tab_Click();
  void LI_Stiff_Click();
  void BT_Group_Click(int index);
  void BT_Choose_Click();
  void OP_Fromnode_Click(int index);

  // Edits.
  void FTX_Stiff_Change(int index);
  void FTX_Stiff_KeyEnter();
  void SS_Cotation_ButtonClick(int index);
  void SS_Direction_ButtonClick(int index);
  void SS_Side_ButtonClick(int index);
  void SS_Flange_ButtonClick(int index);
  void SS_type_ButtonClick(int index);
  void SS_Brack_ButtonClick(int index);
  void CB_Brack_Click();
  void CB_Mat_Click();
  void CB_typeConn_Click();
  void OP_Eff_Click(int index);

private:
  // The number typed in box i; nothing when the box is blank or holds no
  // number, or when a whole-number box holds one beyond its bounds.
  std::optional<double> typed(int index) const;
  // A group toolbar's pressed button written into the current group.
  void groupToolbarClicked(ZqToolbar& toolbar, int index, int changeText, std::int32_t StiffGroupRecord::*field,
                           std::initializer_list<std::int32_t> codes);
  // One option of a pair chosen, or neither (index -1).
  static void chooseOption(const std::array<QRadioButton*, 2>& options, int index);
  // A click on a type toolbar settled: the clicked button left the only
  // pressed one; false when the click released the only pressed button,
  // which is pressed again and writes nothing.
  bool settleTypeClick(ZqToolbar& toolbar, int index);
  // The line of stiffener `number` rewritten in the list's mode.
  void rewriteLine(int number);
};

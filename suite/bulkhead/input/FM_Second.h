#pragma once
// FM_Second: the editor of the ordinary stiffeners of the current bulkhead.
// Nearly every input applies to all selected stiffeners at once: an input
// shows a value only when every selected stiffener shares it, and an input
// left empty leaves each stiffener's own value as it is when the others are
// stored. Five views choose what the inputs edit: the stiffeners' own
// scantling, their upper or lower end bracket, or the scantling or bracket
// lengths of their span in the current bay.

#include "BhaEditorForm.h"
#include "BhaRecord.h"

#include <array>
#include <cstdint>
#include <vector>

class BhaNumberEntry;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class ZqInput;
class ZqToolbar;

class FM_Second : public BhaEditorForm
{
  Q_OBJECT

public:
  // The views of CB_Tab (the program's current detail).
  enum View : std::int32_t { StiffenerScantling = 0, UpperBracket = 1, LowerBracket = 2, SpanScantling = 3, SpanBracket = 4 };
  // The SS_type tools, each standing for the profile type one above it.
  enum Tool : int { FlatTool = 0, BulbTool = 1, AngleTool = 2, TBarTool = 3, NullTool = 4 };

  explicit FM_Second(QWidget* parent = nullptr);

  // The list, the view's panels and the selection's values, for the
  // current bulkhead and bay.
  void RefreshControls() override;
  bool CanAdd() override { return true; }
  // True when the current bulkhead's stiffener list is dimensioned.
  bool CanRemove() override;
  bool CanInsert() override { return false; }
  // One stiffener after the last (1 m further), or at the lower or left
  // limit of the plating for the first; it alone is selected.
  void AddItem() override;
  // The selected stiffeners removed once the user confirms.
  void RemoveItem() override;
  // The connection types, "No Soft toe" then "Soft toe".
  void FillSecCB_typeConn();

  // What every selected stiffener shares, input by input: a box left
  // empty where they differ.
  struct CommonMarks
  {
    std::array<bool, 8> stiff{}; // FTX_Stiff(0..7)
    bool spacing = false;        // FTX_m(1)
    bool material = false;       // CB_Mat
    std::array<bool, 2> brack{}; // OP_Brack(0..1)
    bool span = false;           // OP_Span
  };
  const CommonMarks& Marks() const { return myMarks; }

  // The number of selected stiffeners (items 1..n).
  static int CountSelected(const std::vector<SecondaryStiffRecord>& stiffeners);
  // Every selected stiffener moved by the distance that brings the first
  // selected one to `position`.
  static void MoveSelected(std::vector<SecondaryStiffRecord>& stiffeners, double position);
  // The first selected stiffener kept, each following selected one placed
  // `spacing` beyond the previous selected one.
  static void RespaceSelected(std::vector<SecondaryStiffRecord>& stiffeners, double spacing);
  // The entered parts of `input` copied into `target`: a type of -1 and
  // dimensions of -1 stand for parts not entered.
  static void ApplyScantling(ScantlingRecord& target, const ScantlingRecord& input);

  QListWidget* LI_Stiff = nullptr;
  QComboBox* CB_Tab = nullptr;
  std::array<QLabel*, 2> LB_yz{};  // position, spacing
  std::array<ZqInput*, 2> FTX_m{}; // position, spacing
  QWidget* PIC_Scant = nullptr;
  QLabel* LB_Type = nullptr;
  ZqToolbar* SS_type = nullptr;
  // Web height and thickness, flange width and thickness (mm), bracket
  // length, span lower and upper bracket lengths, span reduction (m).
  std::array<ZqInput*, 8> FTX_Stiff{};
  QWidget* PIC_Mat = nullptr;
  QComboBox* CB_Mat = nullptr;
  QWidget* PIC_Brack = nullptr;
  std::array<QCheckBox*, 2> OP_Brack{}; // fixed support, no bracket
  QWidget* PIC_Span = nullptr;
  std::array<QPushButton*, 2> BT_Span{}; // previous, next bay
  QLabel* LB_Span = nullptr;
  QCheckBox* OP_Span = nullptr;
  QWidget* PIC_SpanBrack = nullptr;
  QWidget* PIC_SpanBrack1 = nullptr;
  QGroupBox* fr_conn = nullptr;
  QComboBox* CB_typeConn = nullptr;
  QPushButton* BT_Wizard = nullptr;

private:
  // The stiffener's span in the bay, null when the bay names none of its
  // spans.
  static BhaSpanRecord* BaySpan(SecondaryStiffRecord& stiffener, std::int32_t bay);
  // The scantling a view edits: the stiffener's, a bracket's or the span's
  // in the bay (null without that span, or in the span bracket view).
  static ScantlingRecord* ViewScantling(SecondaryStiffRecord& stiffener, std::int32_t view, std::int32_t bay);

  void FillStiffenerList(std::vector<SecondaryStiffRecord>& stiffeners, std::int32_t& bay);
  void ShowSelection(std::vector<SecondaryStiffRecord>& stiffeners, std::int32_t& bay);
  void ShowCommonValue(ZqInput& box, double value, bool mark);
  void EnableScantlingInputs(bool flag);
  void ShowAllProfileTypes(bool flag);
  void StoreControls();
  bool ToolShown(int tool) const;
  // The list and inputs of the current bulkhead shown again.
  void ShowCurrent(bool list, bool selection);
  bool SoftToeAccepted();

  void listClicked();
  void viewChosen(int index);
  void stepClicked(int index);
  void toolClicked(int index);
  void dimensionEntered(int index);
  void materialClicked();
  void bracketClicked(int index);
  void spanClicked();
  void positionEntered(int index, double value);
  void connectionChosen(int index);
  void wizardClicked();

  CommonMarks myMarks;
  std::int32_t myListBay = 0;                   // the bay the list was last filled for
  std::int32_t myListView = -1;                 // and the view
  std::array<BhaNumberEntry*, 2> myPositions{}; // owned by their boxes
  std::array<BhaNumberEntry*, 8> myDimensions{};
};

#pragma once
// FM_TransBeam: the object window of transverse beams. It keeps the model's
// library of beam models (at most 20 reached with Add; each edited in the
// beam model editor) and, for the current hold, its transverse beams (at
// most three), each a beam model between two nodes of the hold's section,
// with the one or two nodes where the elongation of the hatchway diagonal is
// taken. Nodes are shown and typed as the section's absolute node numbers, or
// picked with a click on the section drawing while a node box has the focus.
// The main window's Add and Delete do not act here: the window's own buttons
// add and remove models and beams.

#include "TorObjectWindow.h"

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class ZqInput;
struct NodeRef;
struct SectionRecord;

namespace Daririv {

class FM_TransBeam : public TorObjectWindow
{
  Q_OBJECT

public:
  static constexpr int MaxBeamModels = 20;
  static constexpr int MaxBeamsInHold = 3;

  explicit FM_TransBeam(QWidget* parent = nullptr);

  // Both lists, the selected beam's end nodes, the elongation points and
  // what can be done now. The selections stay where they still mean the
  // same model and the same beam of the same hold.
  void RefreshControls() override;
  bool PerHold() const override { return true; }

  // The node of that absolute number written into the node box that has (or
  // last had) the focus, and the boxes applied to the model as if typed; the
  // box gets the focus back. Nothing when no node box is enabled to take it.
  void ChangedNodeByClick(int absoluteNode);
  // The window filled again and the box of elongation point `hatchNode`
  // (1 or 2) given the focus, as a click on that hatch node of the section
  // asks; nothing more when the box is hidden or disabled.
  void FocusHatchNode(int hatchNode);

  // The beam model selected in the model list, from 1; 0 when none is.
  int SelectedModel() const;
  // The transverse beam of the current hold selected in its list, from 1; 0
  // when none is.
  int SelectedBeam() const;
  // Beam `item` (from 1) of the current hold selected, as a pick on a
  // drawing asks.
  void SelectItem(int item) override;

  // Opens the beam model editor on model n (from 1), modally; set by the
  // program. Without it Add only appends the empty model.
  std::function<void(int beamModel)> EditBeamModel;
  // Told true when a node box takes the focus (a click on a node of the
  // section drawing now fills it: the drawing shows the finger pointer), false
  // when it leaves.
  std::function<void(bool finger)> OnNodePointer;

  QLabel* LB_Title = nullptr;
  std::array<QGroupBox*, 2> Frame1{};     // 0 "&Beam models", 1 "Beam in &Hold"
  std::array<QListWidget*, 2> LI_Beam{};  // 0 the models, 1 the hold's beams
  std::array<QPushButton*, 3> BT_Model{}; // "&Add", "&Edit", "&Delete"
  std::array<QPushButton*, 2> BT_Set{};   // "&>>", "&<<"
  std::array<QLabel*, 2> LB_Node{};
  std::array<ZqInput*, 2> FTX_Node{}; // start and end node of the selected beam
  std::array<QLabel*, 2> LB_Point{};
  std::array<ZqInput*, 2> FTX_Point{}; // the two elongation points

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FillModelList();
  void FillBeamList();
  void ShowBeamNodes();
  static void ShowNode(ZqInput& box, const NodeRef& node, const SectionRecord& section);
  void RefreshEnables();
  void ReadNodeBoxes();
  // The boxes applied: the change recorded, the nodes read, the program
  // refreshed (which checks the holds and reports a beam without a start
  // node).
  void applyNodeBoxes();

  void NewBeamModel();
  void openBeamModel(int m);
  void DeleteBeamModel(int m);
  void SetBeamInHold();
  void RemoveBeamFromHold();

  void modelClicked(int row);
  void beamClicked(int row);
  ZqInput* nodeBox(QObject* watched) const;

  int myBeamListHold = 0; // the hold whose beams the list shows
  ZqInput* myLastNodeBox = nullptr;
};

} // namespace Daririv

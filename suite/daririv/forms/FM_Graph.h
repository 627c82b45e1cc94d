#pragma once
// The torsion program's section window: the current hold's section with its
// beams and elongation nodes, or the rule loads or the results as curves
// along the ship. Under the mouse it shows the coordinates and names the
// object there; a click selects it in the window of its kind, and a click on
// a node while transverse beams are edited hands the node to that editor.

#include "DaririvRecord.h"
#include "DrawingRecords.h"
#include "PictureBox.h"

#include <QWidget>
#include <functional>
#include <string>

class PictureBoxControl;
class QLabel;
struct RuleRunResults;

namespace Daririv {

// An object of the section window under a point.
struct GraphHit
{
  enum : int { HitNothing = 0, HitPanel = 1, HitNode = 2, HitTransBeam = 7, HitLongBeam = 9, HitHatchNode = 12 };
  int Kind = HitNothing;
  int Panel = 0;   // the panel, of a panel or a node
  int Index = 0;   // panel number, node in its panel, beam in the hold, hatch node 1 or 2
  int AbsNode = 0; // of a node
};

class FM_Graph : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Graph(QWidget* parent = nullptr);

  // Draws what the program's object kind shows: kinds 1 to 3 the current
  // hold's section, 4 the rule loads and 5 the results along the ship, for
  // the load case (1 to 3) the loads or results window shows.
  void PIC_Section_Paint(int loadCase = 1);

  // The picture fitted to the current hold's section when the section, its
  // extent, the window's size or the section's item changed.
  void FitHold();
  // A hold's beams, elongation nodes and section in a picture scaled in the
  // section's metres; the selected beam of the kind edited in colour 17 of
  // the view options, the elongation nodes in colour 23.
  static void DrawHold(Draw::PictureBox& picture, DaririvModel& model, int hold, const ViewOptions& view, int kind, int selectedTransBeam,
                       int selectedLongBeam);

  // The object at (y, z) of the current hold: its elongation nodes, its
  // longitudinal beams, its transverse beams, then its section's nodes (when
  // the view shows them; never one standing in for another) and panels.
  static GraphHit HitTest(const DaririvModel& model, const ViewOptions& view, float y, float z, float tolerance);
  static GraphHit HoldPickTest(const DaririvHold& hold, float y, float z);
  static GraphHit SectionHitTest(const SectionRecord& section, const ViewOptions& view, float y, float z, float tolerance);
  // The picture fitted to the section of the stresses with room round it
  // for its node numbers and the whole stress diagram of that drawing.
  static void FitShearPicture(Draw::PictureBox& picture, const SectionRecord& section, const ViewOptions& view,
                              const RuleRunResults& drawing);
  // "Panel 3", "Node 12", "Tr. beam 1", "Lg. beam 2", "Hatch nd. 1"; empty for nothing.
  static std::string HintOf(const GraphHit& hit);

  ViewOptions View;            // the section drawing's switches and colours
  float MouseTolerance = 5.0f; // the mouse tolerance setting
  float PickTolerance = 0.0f;  // in drawing units, set by every paint
  float ExtentKey = -1111.0f;  // the last key of the picture's fit
  int SelectedTransBeam = -1;  // list position from 0 in the transverse beam window
  int SelectedLongBeam = 0;    // from 1 in the longitudinal beam window
  // The ship profile's picture above this one, for the curves to line up with it.
  const Draw::PictureBox* ShipPicture = nullptr;

  void SetStatusPanels(QLabel* yz, QLabel* object);

  // A click on a node while transverse beams are edited: its absolute number.
  std::function<void(int absoluteNode)> OnNodeClicked;
  // A click on a beam (kind 2 transverse, 3 longitudinal) of the current
  // hold, once the program shows that kind: for its window to select it.
  std::function<void(int kind, int hold, int item)> OnPicked;
  // A click on elongation node 1 or 2: for the transverse beam window to
  // focus its box.
  std::function<void(int hatchNode)> OnHatchNodeClicked;

  void MouseMoveAt(float y, float z);
  void MouseDownAt(float y, float z);
  float UnitX(int px) const;
  float UnitY(int py) const;

  PictureBoxControl* PIC_Section = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  // The section of the stresses window with its shear distribution.
  void PaintShear(Draw::PictureBox& picture);
  int myLoadCase = 1;
  QLabel* myYz = nullptr;
  QLabel* myObject = nullptr;
};

} // namespace Daririv
